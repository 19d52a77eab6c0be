#include "LentKeyNotes.h"

#include "UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kMaxNote = 64 * 1024;
constexpr int kWriteTries = 4;
constexpr int kRetryMs = 1000;
const QString kSuffix = QStringLiteral(".keys");

// A lock of `path` taken without waiting, or -1: held by a running copy
// (`error` EWOULDBLOCK), or not to be had (`error` says why). `create`: a
// missing lock file is made (a note without one is a dead copy's).
int takeLock(const QString &path, bool create, int *error = nullptr)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    int why = fd < 0 ? errno : 0;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        why = errno;
        ::close(fd);
    }
    if (error)
        *error = why;
    return why ? -1 : fd;
}

bool isHeld(const QString &lockPath)
{
    const int fd = takeLock(lockPath, false);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return QFile::exists(lockPath);
}

QString lockOf(const QString &notePath)
{
    return notePath.chopped(kSuffix.size()) + QStringLiteral(".lock");
}

QStringList notesIn(const QString &folder)
{
    QStringList paths;
    // Regular files only: a FIFO or a device in its place is never opened.
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.keys")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        paths.append(dir.filePath(name));
    return paths;
}

} // namespace

LentKeyNotes::LentKeyNotes(const QString &folder, const QString &legacy, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_legacy(legacy)
    , m_token(QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        QString error;
        if (tryWrite(&error))
            return;
        if (++m_tries < kWriteTries) {
            m_retry.start();
        } else if (!m_told) {
            m_told = true;
            Q_EMIT failed(tr("Zarnab cannot note the keys it lends in %1 (%2). If it is killed now, those keys "
                             "stay changed until you load your layout again.")
                              .arg(QDir::toNativeSeparators(notePath()), error));
        }
    });
}

LentKeyNotes::~LentKeyNotes()
{
    if (m_lines.isEmpty() && m_onDisk)
        m_onDisk = !QFile::remove(notePath());
    if (m_lockFd >= 0) {
        // The lock file goes with the note; one left beside a note is taken
        // by the next start.
        if (!m_onDisk)
            QFile::remove(lockOf(notePath()));
        ::close(m_lockFd);
    }
}

QString LentKeyNotes::notePath() const
{
    return m_folder + u'/' + m_token + kSuffix;
}

// Taken before the first note is written, never given up while we run.
bool LentKeyNotes::takeOwnLock()
{
    if (m_lockFd >= 0)
        return true;
    QDir().mkpath(m_folder);
    const QByteArray path = QFile::encodeName(lockOf(notePath()));
    for (int tries = 0; tries < 3 && m_lockFd < 0; ++tries) {
        m_lockFd = takeLock(lockOf(notePath()), true);
        // A copy clearing the lock files of dead ones may have removed it
        // between its making and its locking: ours must be the one named.
        struct stat held {}, named {};
        if (m_lockFd >= 0 && (::fstat(m_lockFd, &held) != 0 || ::stat(path.constData(), &named) != 0
                              || held.st_ino != named.st_ino || held.st_dev != named.st_dev)) {
            ::close(m_lockFd);
            m_lockFd = -1;
        }
    }
    return m_lockFd >= 0;
}

void LentKeyNotes::write(const QList<LentKeys::Line> &lines)
{
    if (lines == m_lines && !m_pending)
        return;
    m_lines = lines;
    m_pending = true;
    if (m_retry.isActive())
        return; // the next try writes these
    m_tries = 0;
    QString error;
    if (!tryWrite(&error))
        m_retry.start();
}

bool LentKeyNotes::tryWrite(QString *error)
{
    if (m_lines.isEmpty() && !m_onDisk) {
        m_pending = false;
        return true;
    }
    // Without our lock, another copy would take the note for a dead one's.
    if (!takeOwnLock()) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    if (m_lines.isEmpty()) {
        QFile note(notePath());
        if (m_onDisk && !note.remove() && note.exists()) {
            *error = note.errorString();
            return false;
        }
        m_onDisk = false;
    } else {
        // Quiet: the user is told here, once the tries are over, not at
        // the first failure.
        UserFile::Writer file(UserFile::Writer::Quiet);
        if (file.open(notePath()))
            file.write(LentKeys::noteText(m_lines));
        if (!file.commit(error))
            return false;
        m_onDisk = true;
    }
    m_pending = false;
    m_told = false;
    return true;
}

QList<LentKeyNotes::Claimed> LentKeyNotes::claimDead()
{
    QStringList paths = notesIn(m_folder);
    paths.removeAll(notePath());
    if (!m_legacy.isEmpty() && QFileInfo(m_legacy).isFile())
        paths.append(m_legacy);
    removeStrayLocks();
    QList<Claimed> dead;
    for (const QString &path : std::as_const(paths)) {
        Claimed c{path, path == m_legacy ? path + QStringLiteral(".lock") : lockOf(path), {}, {}, -1};
        int error = 0;
        c.lockFd = takeLock(c.lockPath, true, &error);
        if (c.lockFd < 0) {
            // A running copy's, else one that cannot be told from it: its
            // keys stay as they are, and the user is told why.
            if (error != EWOULDBLOCK && error != EINTR)
                Q_EMIT failed(tr("Zarnab cannot check whether the keys noted in %1 are still lent (%2): they "
                                 "are left as they are, and stay changed until you load your layout again.")
                                  .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(strerror(error))));
            continue;
        }
        const UserFile::Read read = UserFile::read(path, kMaxNote);
        if (read.status == UserFile::Read::Missing) {
            // Released by another copy meanwhile.
            ::close(c.lockFd);
            continue;
        }
        if (read.status == UserFile::Read::Failed) {
            c.damage = read.error;
        } else {
            c.note = LentKeys::parseNote(read.bytes);
            if (c.note.damaged)
                c.damage = tr("lines that are not as Zarnab writes them");
        }
        m_claimed.insert(path);
        dead.append(c);
    }
    return dead;
}

// The lock files of copies killed before they noted anything.
void LentKeyNotes::removeStrayLocks() const
{
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::NoSymLinks | QDir::Hidden)) {
        const QString lock = dir.filePath(name);
        if (QFile::exists(lock.chopped(5) + kSuffix))
            continue;
        if (const int fd = takeLock(lock, false); fd >= 0) {
            QFile::remove(lock);
            ::close(fd);
        }
    }
}

void LentKeyNotes::release(Claimed &claimed, const QList<LentKeys::Line> &keep)
{
    bool gone = false;
    if (!claimed.damage.isEmpty())
        gone = !UserFile::setAside(claimed.path, claimed.damage).isEmpty();
    if (!keep.isEmpty()) {
        UserFile::write(claimed.path, LentKeys::noteText(keep));
        gone = !QFile::exists(claimed.path);
    } else if (!gone) {
        gone = QFile::remove(claimed.path) || !QFile::exists(claimed.path);
    }
    if (gone)
        QFile::remove(claimed.lockPath);
    ::close(claimed.lockFd);
    claimed.lockFd = -1;
    m_claimed.remove(claimed.path);
}

QList<LentKeys::Line> LentKeyNotes::liveLines() const
{
    QList<LentKeys::Line> lines;
    for (const QString &path : notesIn(m_folder)) {
        // Ours, and the dead copies' we hold, are no running copy's.
        if (path == notePath() || m_claimed.contains(path) || !isHeld(lockOf(path)))
            continue;
        const UserFile::Read read = UserFile::read(path, kMaxNote);
        if (read.status == UserFile::Read::Ok)
            lines += LentKeys::parseNote(read.bytes).lines;
    }
    return lines;
}
