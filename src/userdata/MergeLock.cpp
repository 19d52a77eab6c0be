#include "MergeLock.h"

#include "WriteNotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// A lock older than this is from a copy that stopped while holding it (a
// dead copy's lock is broken at once, by its process id).
constexpr int kStaleMs = 10 * 1000;
} // namespace

MergeLock::MergeLock(const QString &path, int waitMs)
    : m_path(path)
    , m_lock(path + QStringLiteral(".lock"))
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_lock.setStaleLockTime(kStaleMs);
    m_lock.tryLock(waitMs);
}

QString MergeLock::noteIfUnwritable() const
{
    if (m_lock.isLocked() || m_lock.error() == QLockFile::LockFailedError)
        return {};
    const QString why = QCoreApplication::translate("Settings", "the file or its folder cannot be written");
    WriteNotes::instance().failed(m_path, why);
    return why;
}
