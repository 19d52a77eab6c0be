#include "Draft.h"

#include "UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace {

// A draft is the field's text; past this it is not one of ours.
constexpr qint64 kMaxDraftSize = qint64(1) << 31;
constexpr int kMaxCopies = 64;

QString draftName(int n)
{
    return n == 1 ? QStringLiteral("draft.txt") : QStringLiteral("draft-%1.txt").arg(n);
}

bool writeText(const QString &path, const QString &text)
{
    if (text.isEmpty())
        return !QFileInfo::exists(path) || QFile::remove(path);
    return UserFile::writeText(path, text);
}

} // namespace

Draft::Draft(std::function<QString()> text, QString folder)
    : m_text(std::move(text))
    , m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : folder)
{
    m_writer.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &Draft::writeLater);
}

Draft::~Draft()
{
    m_timer.stop();
    m_writer.waitForDone();
}

// Claimed at the first change, not at the start: a start that is never
// written in leaves no lock behind, and costs no file.
void Draft::claim()
{
    // Tried once: a folder that cannot be written is not tried at every key.
    if (m_claimTried)
        return;
    m_claimTried = true;
    QDir().mkpath(m_folder);
    // The first draft name no other running copy holds.
    for (int n = 1; n <= kMaxCopies && !m_lock; ++n) {
        const QString path = m_folder + u'/' + draftName(n);
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        // Free, but a draft is there: an earlier run's, to be given back first.
        if (QFileInfo::exists(path)) {
            lock->unlock();
            continue;
        }
        m_lock = std::move(lock);
        m_path = path;
    }
}

void Draft::touch()
{
    claim();
    // Not restarted by each change: steady typing is still written every moment.
    if (!m_path.isEmpty() && !m_timer.isActive())
        m_timer.start();
}

void Draft::writeLater()
{
    if (!m_collect) {
        m_writer.start([path = m_path, text = m_text()] { writeText(path, text); });
        return;
    }
    QPointer<Draft> self(this);
    m_collect([self, generation = m_generation](const QString &text) {
        if (self && self->m_generation == generation)
            self->m_writer.start([path = self->m_path, text] { writeText(path, text); });
    });
}

bool Draft::saveNow()
{
    claim();
    ++m_generation;
    m_timer.stop();
    m_writer.clear();
    m_writer.waitForDone();
    return !m_path.isEmpty() && writeText(m_path, m_text());
}

void Draft::discard()
{
    ++m_generation;
    m_timer.stop();
    m_writer.clear();
    m_writer.waitForDone();
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

QList<Draft::LeftOver> Draft::leftOvers() const
{
    QList<LeftOver> out;
    QFileInfoList found;
    for (int n = 1; n <= kMaxCopies; ++n) {
        const QString path = m_folder + u'/' + draftName(n);
        if (path == m_path || !QFileInfo::exists(path))
            continue;
        // A running copy holds its lock; one that ended left it free.
        QLockFile lock(path + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        found.append(QFileInfo(path));
    }
    std::sort(found.begin(), found.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &info : std::as_const(found)) {
        const UserFile::Read read = UserFile::read(info.filePath(), kMaxDraftSize);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = read.status == UserFile::Read::Ok ? utf8(read.bytes) : QString();
        if (read.status != UserFile::Read::Ok || utf8.hasError()) {
            UserFile::setAside(info.filePath(), read.status != UserFile::Read::Ok
                                                    ? read.error
                                                    : QCoreApplication::translate("Draft", "not UTF-8 text"));
            continue;
        }
        if (text.trimmed().isEmpty())
            QFile::remove(info.filePath());
        else
            out.append({text, info.filePath()});
    }
    return out;
}

void Draft::removeLeftOver(const LeftOver &leftOver)
{
    QFile::remove(leftOver.path);
}
