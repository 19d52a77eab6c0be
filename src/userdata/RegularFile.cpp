#include "RegularFile.h"

#include <QCoreApplication>
#include <QLocale>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFile {

bool open(QFile &file, const QString &path, qint64 maxSize, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
#ifdef Q_OS_UNIX
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(QCoreApplication::translate("RegularFile", "not a regular file"));
    }
    if (st.st_size > maxSize) {
        ::close(fd);
        return fail(QCoreApplication::translate("RegularFile", "larger than %1 bytes").arg(QLocale().toString(maxSize)));
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return true;
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    if (file.size() > maxSize) {
        file.close();
        return fail(QCoreApplication::translate("RegularFile", "larger than %1 bytes").arg(QLocale().toString(maxSize)));
    }
    return true;
#endif
}

} // namespace RegularFile
