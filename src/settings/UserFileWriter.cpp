/*
 * Replaces a file through a temporary one in the same folder. open() resolves links and creates
 * the temporary file, write() appends to it, and commit() syncs, closes and renames it over the
 * target. The descriptor, the temporary name and the first error carry the state between calls:
 * once an error is set, later writes are refused and commit() fails. Each open() starts afresh, so
 * one writer can serve several files in turn.
 */
#include "UserFileWriter.h"

#include "WriteNotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace UserFile {

namespace {

QString reason(int error)
{
    return qt_error_string(error);
}

// The file a link leads to, as QSaveFile writes it: the link stays a link.
QString followed(const QString &path)
{
    QString at = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(at);
        if (!info.isSymLink())
            break;
        at = info.symLinkTarget();
    }
    return at;
}

// A name beside `path` that no file has, created on the spot with the
// permissions the umask gives.
int createBeside(const QString &path, QString *name)
{
    // The array's closing NUL is left out by `sizeof letters - 1`, and bounded() excludes its
    // limit, so the index runs from 0 to 61.
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        QString suffix(6, Qt::Uninitialized);
        for (QChar &c : suffix)
            c = QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        *name = path + u'.' + suffix;
        // O_EXCL makes a taken name fail with EEXIST instead of opening another's file. Only that
        // error is worth a new name; others return at once.
        const int fd = ::open(QFile::encodeName(*name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// For a writer that puts its bytes to a QIODevice.
class WriterDevice : public QIODevice
{
public:
    explicit WriterDevice(Writer &writer)
        : m_writer(writer)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        // Writer::write() takes all the bytes or fails, so a partial count is never reported.
        return m_writer.write(QByteArrayView(data, size)) ? size : -1;
    }

private:
    Writer &m_writer;
};

} // namespace

Writer::Writer(Report report)
    : m_report(report)
{
}

QIODevice &Writer::device()
{
    if (!m_device)
        m_device = std::make_unique<WriterDevice>(*this);
    return *m_device;
}

Writer::~Writer()
{
    drop();
}

bool Writer::open(const QString &path)
{
    drop();
    m_path = path;
    m_error.clear();
    m_final = followed(path);
    const QByteArray final = QFile::encodeName(m_final);
    QDir().mkpath(QFileInfo(m_final).absolutePath());
    struct stat old {};
    const bool existed = ::stat(final.constData(), &old) == 0;
    // rename() asks for write permission on the folder, not on the file it replaces, so without
    // this test a read-only file would be overwritten.
    if (existed && ::access(final.constData(), W_OK) != 0) {
        fail(reason(errno));
        return false;
    }
    m_fd = createBeside(m_final, &m_partial);
    if (m_fd < 0) {
        m_partial.clear();
        fail(reason(errno));
        return false;
    }
    if (existed && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    return true;
}

bool Writer::write(QByteArrayView bytes)
{
    if (m_fd < 0 || failed())
        return false;
    const char *at = bytes.data();
    qsizetype left = bytes.size();
    // The system may take fewer bytes than asked: of 10000, if 4096 go out, `at` moves on by 4096
    // and 5904 are left for the next round.
    while (left > 0) {
        const ssize_t n = ::write(m_fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? reason(errno) : reason(ENOSPC));
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

bool Writer::commit(QString *error)
{
    if (m_fd < 0 && !failed())
        fail(QCoreApplication::translate("UserFile", "the file was not opened"));
    // The sync comes before the rename, so that the final name never leads to bytes not yet sent
    // to disk.
    if (!failed()) {
        // Some file systems only say at the sync or the close that the
        // bytes did not fit.
        if (::fsync(m_fd) != 0) {
            fail(reason(errno));
        } else {
            // The descriptor is given up before close(), whatever that returns; otherwise drop()
            // would close the same number again, which might by then belong to another file.
            const int fd = std::exchange(m_fd, -1);
            if (::close(fd) != 0)
                fail(reason(errno));
            else if (::rename(QFile::encodeName(m_partial).constData(), QFile::encodeName(m_final).constData()) != 0)
                fail(reason(errno));
            else
                m_partial.clear();
        }
    }
    if (failed()) {
        if (error)
            *error = m_error;
        drop();
        return false;
    }
    if (m_report == Noted)
        WriteNotes::instance().succeeded(m_path);
    return true;
}

void Writer::cancel()
{
    drop();
}

void Writer::fail(const QString &why)
{
    // The first failure is kept, as the later ones mostly follow from it, and a file is noted at
    // most once per open().
    if (failed())
        return;
    m_error = why;
    if (m_report == Noted)
        WriteNotes::instance().failed(m_path, why);
}

void Writer::drop()
{
    // Both members are reset as they are used, so a repeated call does nothing; after a successful
    // commit both are already empty and the renamed file is left alone.
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_partial.isEmpty())
        ::unlink(QFile::encodeName(std::exchange(m_partial, QString())).constData());
}

} // namespace UserFile
