#pragma once

#include <QFile>
#include <QString>

namespace RegularFile {

// Opens `path` for reading into `file` (unbuffered) only when it is a
// regular file of at most `maxSize` bytes, and without waiting on the way:
// a FIFO, a device or a link to /dev/zero is refused at once, with the
// reason in `error`.
bool open(QFile &file, const QString &path, qint64 maxSize, QString *error = nullptr);

} // namespace RegularFile
