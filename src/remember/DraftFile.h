#pragma once

#include "UserFileWriter.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QString>
#include <QStringList>

// What a draft file holds: one or more texts (the field's, and those still
// waiting for the history) in UTF-8, one after the other, then a last line
//   NUL "zarnab-draft 1 " sizes " " sha1 LF
// giving each text's size in bytes and the SHA-1 of them all, so that a file
// cut short is told from a whole one. A file without that line is a draft of
// an older version (or one cut before it): its whole content is one text,
// which may be short.
namespace DraftFile {

// Through UserFile: the old file stays whole when this one cannot be written.
// With no text in it, the file goes instead.
bool write(const QString &path, const QStringList &texts);

// The same a part at a time, so that a big text is never held whole for it:
// the texts one after the other, each given whole or in parts that end after
// a line break, then commit().
class Stream
{
public:
    explicit Stream(const QString &path);
    void add(QStringView part);
    void endText();
    bool commit();

private:
    QString m_path;
    UserFile::Writer m_file;
    QCryptographicHash m_sha1{QCryptographicHash::Sha1};
    QStringList m_sizes;
    qint64 m_size = 0;  // of the text being written
    qint64 m_total = 0; // of all of them
};

struct Decoded {
    bool utf8 = true;  // false: not text at all
    bool whole = true; // false: it may be short
    QStringList texts = {};
};
Decoded decode(QByteArrayView bytes);

} // namespace DraftFile
