/*
 * Moves bytes through the process's standard streams and turns each failure to read or write them
 * into a translated message. guard() has to run first, before other code opens a file: it fills
 * closed descriptors and records them in a shared table. writeOut() and readIn() consult that
 * table, and answer() builds on writeOut(), sending its error to stderr.
 */
#include "StandardStreams.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StandardStreams {

namespace {

// Indexed by descriptor, 0 to 2. Once guard() has put /dev/null there the descriptor looks open,
// so only this tells a closed stream from a working one.
bool closedAtStart[3] = {};

QString closedText(int fd)
{
    return fd == STDIN_FILENO ? QCoreApplication::translate("StandardStreams", "standard input is closed")
                              : QCoreApplication::translate("StandardStreams", "standard output is closed");
}

} // namespace

void guard()
{
    // Ascending order matters, since open() returns the lowest free number: with 0 and 1 closed, 0
    // is filled first, then 1. Left free, a number could go to a file opened later, and output
    // would land in it.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        closedAtStart[fd] = true;
        // Taken by the lowest free number: this one.
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

bool writeOut(QByteArrayView bytes, QString *error)
{
    if (closedAtStart[STDOUT_FILENO]) {
        *error = closedText(STDOUT_FILENO);
        return false;
    }
    errno = 0;
    // fwrite() may only fill the buffer, so a full disk can first show at the flush. ferror() also
    // catches an earlier failed write.
    const bool ok = std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!ok)
        *error = QCoreApplication::translate("StandardStreams", "standard output could not be written: %1")
                     .arg(qt_error_string(errno ? errno : EIO));
    return ok;
}

bool readIn(QByteArray *bytes, QString *error)
{
    bytes->clear();
    struct stat st {};
    if (closedAtStart[STDIN_FILENO] || ::fstat(STDIN_FILENO, &st) != 0) {
        *error = closedText(STDIN_FILENO);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        *error = QCoreApplication::translate("StandardStreams", "standard input is a folder, not text");
        return false;
    }
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        // A signal came before any data: read again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = QCoreApplication::translate("StandardStreams", "standard input could not be read: %1")
                         .arg(qt_error_string(errno));
            // Text read before the failure is dropped, so a caller never gets half an input.
            bytes->clear();
            return false;
        }
        if (n == 0)
            return true;
        bytes->append(chunk, n);
    }
}

int answer(const QString &text)
{
    QString error;
    if (writeOut(text.toUtf8(), &error))
        return 0;
    sayError(error);
    return 1;
}

void sayError(const QString &message)
{
    const QByteArray line = (QStringLiteral("zarnab: ") + message + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace StandardStreams
