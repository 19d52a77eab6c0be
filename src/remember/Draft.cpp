#include "Draft.h"

#include "DraftFile.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include "UserFolders.h"

#include <algorithm>
#include <atomic>

namespace {

// A draft is the field's text; past this it is not one of ours.
constexpr qint64 kMaxDraftSize = qint64(1) << 31;
constexpr int kMaxCopies = 64;

QString draftName(int n)
{
    return n == 1 ? QStringLiteral("draft.txt") : QStringLiteral("draft-%1.txt").arg(n);
}

// While a text's slices are taken, no more than this many units of them
// wait for the writer.
constexpr qsizetype kQueuedUnits = 4 << 20;

// A draft written a slice at a time, on the writer's thread; each step runs
// there, in order.
struct SlicedWrite {
    std::unique_ptr<DraftFile::Stream> stream;
    std::atomic<qsizetype> queued{0};

    void begin(const QString &path, const QStringList &waiting)
    {
        stream = std::make_unique<DraftFile::Stream>(path); // one begun before is dropped
        for (const QString &text : waiting) {
            stream->add(text);
            stream->endText();
        }
    }
    void part(const QString &text)
    {
        if (stream)
            stream->add(text);
        queued -= text.size();
    }
    void end()
    {
        if (!stream)
            return;
        stream->endText();
        stream->commit();
        stream.reset();
    }
};
} // namespace

Draft::Draft(std::function<QString()> text, QString folder)
    : m_text(std::move(text))
    , m_folder(folder.isEmpty() ? UserFolders::data() : folder)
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
        if (!lock->tryLock(0)) {
            // A folder that cannot be written: the draft is still tried, so
            // that its failure is told, not kept quiet.
            if (lock->error() == QLockFile::PermissionError) {
                m_path = path;
                return;
            }
            continue;
        }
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

void Draft::write(const QString &text)
{
    m_writer.start([path = m_path, texts = m_waiting + QStringList{text}] { DraftFile::write(path, texts); });
}

void Draft::writeLater()
{
    if (m_collectSlices)
        writeInSlices();
    else
        write(m_text());
}

void Draft::writeInSlices()
{
    // Each step is queued for the writer while this draft still stands as
    // it was asked for; one abandoned (saveNow, discard) leaves no file.
    auto write = std::make_shared<SlicedWrite>();
    QPointer<Draft> self(this);
    const auto live = [self, generation = m_generation] { return self && self->m_generation == generation; };
    const auto queue = [self, live, write](std::function<void()> step) {
        if (live()) {
            self->m_writer.start(std::move(step));
            return true;
        }
        if (self)
            self->m_writer.start([write] { write->stream.reset(); });
        return false;
    };
    TextSnapshot::Slices slices;
    // The waiting texts as they are when the text is taken from its start.
    slices.begin = [queue, write, self] {
        if (self)
            queue([write, path = self->m_path, waiting = self->m_waiting] { write->begin(path, waiting); });
    };
    slices.part = [queue, write](const QString &text) {
        write->queued += text.size();
        if (!queue([write, text] { write->part(text); }))
            write->queued -= text.size();
    };
    slices.end = [queue, write] { queue([write] { write->end(); }); };
    // Steps dropped by saveNow() never run: an abandoned draft waits for none.
    slices.ready = [live, write] { return !live() || write->queued < kQueuedUnits; };
    m_collectSlices(std::move(slices));
}

void Draft::setWaiting(const QStringList &texts)
{
    m_waiting = texts;
}

void Draft::release()
{
    m_timer.stop();
    m_writer.waitForDone();
    if (m_lock)
        m_lock->unlock();
}

bool Draft::saveNow()
{
    claim();
    ++m_generation;
    m_timer.stop();
    m_writer.clear();
    m_writer.waitForDone();
    return !m_path.isEmpty() && DraftFile::write(m_path, m_waiting + QStringList{m_text()});
}

void Draft::discard()
{
    if (!m_waiting.isEmpty()) {
        saveNow(); // the waiting texts stay
        return;
    }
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
        const DraftFile::Decoded draft = read.status == UserFile::Read::Ok ? DraftFile::decode(read.bytes)
                                                                           : DraftFile::Decoded{false};
        if (read.status != UserFile::Read::Ok || !draft.utf8) {
            UserFile::setAside(info.filePath(), read.status != UserFile::Read::Ok
                                                    ? read.error
                                                    : QCoreApplication::translate("Draft", "not UTF-8 text"));
            continue;
        }
        bool any = false;
        for (const QString &text : draft.texts) {
            if (text.trimmed().isEmpty())
                continue;
            out.append({text, info.filePath(), draft.whole});
            any = true;
        }
        if (!any)
            QFile::remove(info.filePath());
    }
    return out;
}

void Draft::removeLeftOver(const LeftOver &leftOver)
{
    QFile::remove(leftOver.path);
}
