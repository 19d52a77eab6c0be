#pragma once

#include <QByteArrayView>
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
bool write(const QString &path, const QStringList &texts);

struct Decoded {
    bool utf8 = true;  // false: not text at all
    bool whole = true; // false: it may be short
    QStringList texts = {};
};
Decoded decode(QByteArrayView bytes);

} // namespace DraftFile
