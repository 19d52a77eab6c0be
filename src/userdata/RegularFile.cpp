/*
 * Opens a path first and judges the descriptor afterwards, so the file that was checked is the
 * very one read. openFd() refuses what is not a regular file and otherwise hands its caller an
 * open descriptor to close; open() adds the size cap and passes the descriptor on to a QFile.
 */
#include "RegularFile.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

// Why a file that is there is not one to read, in words.
QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("UserFile", "a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("UserFile", "not a regular file (a named pipe)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("UserFile", "not a regular file (a device)");
    return QCoreApplication::translate("UserFile", "not a regular file");
}

} // namespace

QString tooLarge(qint64 maxSize)
{
    // Whole megabytes, rounded down: a cap of 1572864 bytes reads as 1 MB.
    return QCoreApplication::translate("UserFile", "larger than %1 MB").arg(QLocale().toString(maxSize / (1024 * 1024)));
}

Opened openFd(const QString &path)
{
    Opened o;
    // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the process's controlling one.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        o.missing = errno == ENOENT;
        o.error = qt_error_string(errno);
        return o;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        o.error = qt_error_string(errno);
    else if (!S_ISREG(st.st_mode))
        o.error = notRegular(st.st_mode);
    if (!o.error.isEmpty()) {
        ::close(fd);
        return o;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    o.fd = fd;
    o.size = st.st_size;
    return o;
}

bool open(QFile &file, const QString &path, qint64 maxSize, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const Opened o = openFd(path);
    if (o.fd < 0)
        return fail(o.error);
    // A file of exactly maxSize bytes passes. The size is the one at opening, so a file may still
    // grow past the cap while it is read.
    if (o.size > maxSize) {
        ::close(o.fd);
        return fail(tooLarge(maxSize));
    }
    // With AutoCloseHandle the QFile closes the descriptor, but only once this open succeeds;
    // until then it is closed here.
    if (!file.open(o.fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(o.fd);
        return fail(file.errorString());
    }
    return true;
}

} // namespace RegularFile
