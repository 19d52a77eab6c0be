#include "TextKeeper.h"

#include <QFileInfo>

TextKeeper::TextKeeper(std::function<QString()> text, std::unique_ptr<History> history, const QString &draftFolder,
                       QObject *parent)
    : QObject(parent)
    , m_history(history ? std::move(history) : std::make_unique<History>())
    , m_draft(std::move(text), draftFolder)
{
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (keepWaiting())
            m_retry.stop();
    });
}

bool TextKeeper::keepWaiting()
{
    QStringList waiting = m_draft.waiting();
    waiting.removeIf([this](const QString &text) { return m_history->add(text); });
    if (waiting != m_draft.waiting()) {
        m_draft.setWaiting(waiting);
        m_draft.touch();
    }
    return waiting.isEmpty();
}

bool TextKeeper::keep(const QString &text)
{
    keepWaiting();
    if (m_history->add(text)) {
        m_draft.discard(); // or what still waits, when anything does
        return true;
    }
    // The history could not take it now: it waits in the draft, whatever
    // becomes of the field (a clear, an open), and is tried again.
    QStringList waiting = m_draft.waiting();
    if (!waiting.contains(text))
        waiting.append(text);
    m_draft.setWaiting(waiting);
    m_retry.start();
    return m_draft.saveNow();
}

int TextKeeper::recover()
{
    // Read now rather than at the first menu: a damaged history is set aside
    // and the user told at the start.
    m_history->entries();
    int count = 0;
    QStringList files, failed; // a file may hold several texts
    bool cut = false;
    for (const Draft::LeftOver &left : m_draft.leftOvers()) {
        if (m_history->add(left.text, QFileInfo(left.path).lastModified())) {
            ++count;
            cut |= !left.whole;
        } else {
            failed.append(left.path); // left where it is, for the next start
        }
        if (!files.contains(left.path))
            files.append(left.path);
    }
    for (const QString &file : std::as_const(files)) {
        if (!failed.contains(file))
            Draft::removeLeftOver({QString(), file});
    }
    if (count > 0)
        Q_EMIT textsRecovered(count);
    if (cut)
        Q_EMIT told(tr("A text kept from the last run was cut short on the disk: what was left of it is first in "
                       "Recent texts, but its end may be missing."));
    return count;
}
