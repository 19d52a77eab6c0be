#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include "UserFileWriter.h"

#include <atomic>

// The one way the program reads and writes the files it keeps for the user.
// A file is written whole through Writer, so a crash or a full disk leaves
// the old one; a file that cannot be trusted is renamed aside, never
// overwritten, and SetAsideNotes tells the window.
namespace UserFile {

struct Read {
    enum Status { Missing, Ok, Failed } status = Missing;
    QByteArray bytes;
    QString error; // why it could not be read (Failed)
};

// Reads the whole file; one larger than `maxSize` bytes is Failed, unread.
// Never waits: only a regular file is read (a named pipe, a device such as
// /dev/zero, or a link to one, is Failed, "not a regular file"), and the
// read stops when `cancelled` is set.
Read read(const QString &path, qint64 maxSize, const std::atomic_bool *cancelled = nullptr);

// Whether `path` is a regular file that can be opened for reading (Ok),
// is not there (Missing), or is not one to read (Failed, with why): for a
// reader that opens the file itself, such as QSettings.
Read check(const QString &path);

// Opens a QFile (its fileName()) ReadOnly and `mode` as read() opens a
// file: without waiting on a named pipe, and only a regular file.
[[nodiscard]] bool openRegular(QFile &file, QIODevice::OpenMode mode, QString *error = nullptr);

// Writes `bytes` through a Writer, making the folder if need be. On any
// failure the file on disk is left as it was, the reason goes to `error`
// and the failure is noted for the window.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// The same for text, as UTF-8.
bool writeText(const QString &path, QStringView text, QString *error = nullptr);

// A list kept for the user, one entry a line: a first line naming its kind
// ("zarnab-words 1"), the entries, then "end N" with their number, so that a
// file cut short is told from a short list.
struct List {
    Read::Status status = Read::Missing;
    QStringList lines; // the entries (Ok)
    QString error;     // why it cannot be trusted (Failed)
};
List readList(const QString &path, QByteArrayView kind, qint64 maxSize);
// Writes `lines` (none may hold a line break) as such a list, as write() does.
bool writeList(const QString &path, QByteArrayView kind, const QStringList &lines, QString *error = nullptr);

// Renames a damaged file to "<path>.damaged-<date>" beside it (never over an
// earlier one) and notes it for the user with `why`. Returns the new path,
// or empty when it could not be moved; either way it is noted.
QString setAside(const QString &path, const QString &why);

// The same, but a copy is kept aside and the file stays where it is, for a
// reader that uses what it could read of it (QSettings).
QString keepCopy(const QString &path, const QString &why);

} // namespace UserFile
