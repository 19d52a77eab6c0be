#include "FileWatch.h"

#include "SerialPool.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QThreadPool>

#include <sys/stat.h>

namespace {

// Inode, size and change time: a file renamed into place is a new inode.
QByteArray identity(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArrayLiteral("missing");
    return QByteArray::number(qulonglong(st.st_dev)) + ':' + QByteArray::number(qulonglong(st.st_ino)) + ':'
         + QByteArray::number(qlonglong(st.st_size)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.'
         + QByteArray::number(qlonglong(st.st_mtim.tv_nsec)) + ':' + QByteArray::number(qlonglong(st.st_ctim.tv_sec))
         + '.' + QByteArray::number(qlonglong(st.st_ctim.tv_nsec));
}

// Reads on a worker, one at a time: a read is a small file, and never holds
// up the dictionaries' own loading for long.
struct Readers;

} // namespace

// What a read under way shares with the watch, which may be gone when it ends.
struct FileWatch::Shared {
    QMutex lock;
    FileWatch *watch = nullptr;
};

FileWatch::FileWatch(QString path, Read read, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_read(std::move(read)), m_shared(std::make_shared<Shared>())
{
    m_shared->watch = this;
    const QString folder = QFileInfo(m_path).absolutePath();
    QDir().mkpath(folder);
    m_watcher.addPath(folder);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatch::check);
    // What the owner read before the watch began may be older already.
    QMetaObject::invokeMethod(this, &FileWatch::check, Qt::QueuedConnection);
}

FileWatch::~FileWatch()
{
    QMutexLocker locker(&m_shared->lock);
    m_shared->watch = nullptr;
}

void FileWatch::wroteHere()
{
    ++m_generation;
    m_known = identity(m_path);
}

bool FileWatch::isKnown() const
{
    return identity(m_path) == m_known;
}

void FileWatch::check()
{
    if (m_reading) {
        m_again = true;
        return;
    }
    const QByteArray now = identity(m_path);
    if (now == m_known || now == m_seen)
        return;
    m_reading = true;
    m_again = false;
    serialPool<Readers>().start([shared = m_shared, read = m_read, generation = m_generation, now] {
        std::function<void()> adopt = read();
        QMutexLocker locker(&shared->lock);
        if (FileWatch *watch = shared->watch)
            QMetaObject::invokeMethod(watch, [watch, generation, adopt = std::move(adopt), now] {
                watch->m_seen = now;
                // Only what was taken in is known: a damaged file is read
                // again by the owner when it writes, and set aside there.
                if (generation == watch->m_generation && adopt)
                    watch->m_known = now;
                watch->readDone(generation, adopt);
            }, Qt::QueuedConnection);
    });
}

void FileWatch::readDone(unsigned generation, const std::function<void()> &adopt)
{
    m_reading = false;
    // Written here meanwhile: what was read is older than what is held.
    if (generation == m_generation && adopt)
        adopt();
    if (m_again)
        check();
}
