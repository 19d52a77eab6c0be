#pragma once

#include <QFile>
#include <QString>

// Opening the files the program reads without ever waiting on them: a
// named pipe's open would wait for a writer, and /dev/zero never ends.
namespace RegularFile {

struct Opened {
    int fd = -1;          // open for reading, blocking again; -1 when refused
    bool missing = false; // refused because nothing is there
    QString error;        // why it was refused, in words
    qint64 size = 0;      // the size when it was opened
};

// Opens `path` without waiting, then checks the file opened, not the name:
// a link to /dev/zero is a device, and is refused, saying what it is.
Opened openFd(const QString &path);

// Opens `path` for reading into `file` (unbuffered) only when it is a
// regular file of at most `maxSize` bytes, with the reason in `error`.
[[nodiscard]] bool open(QFile &file, const QString &path, qint64 maxSize, QString *error = nullptr);

// "larger than N MB", for a file over its cap.
QString tooLarge(qint64 maxSize);

} // namespace RegularFile
