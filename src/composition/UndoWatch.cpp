#include "UndoWatch.h"

#include <QTextDocument>

namespace {

// A long session's choices are not all kept: the oldest can no longer be
// taken back by undoing them.
constexpr std::size_t kMaxWatched = 1000;

} // namespace

UndoWatch::UndoWatch(QTextDocument *document, QObject *parent) : QObject(parent), m_document(document)
{
    connect(document, &QTextDocument::contentsChanged, this, &UndoWatch::check);
    connect(document, &QTextDocument::undoAvailable, this, &UndoWatch::check);
}

void UndoWatch::watchLastStep(std::function<void()> undone)
{
    const int steps = m_document->availableUndoSteps();
    if (steps <= 0)
        return;
    if (m_watched.size() >= kMaxWatched)
        m_watched.erase(m_watched.begin());
    m_watched.push_back({steps, std::move(undone)});
}

void UndoWatch::check()
{
    const int steps = m_document->availableUndoSteps();
    // No history at all, not even to redo: it was dropped, not undone.
    if (steps == 0 && m_document->availableRedoSteps() == 0) {
        m_watched.clear();
        return;
    }
    // Newest first; a call may edit the document again, so each is taken
    // off the list before it is called.
    while (!m_watched.empty() && m_watched.back().steps > steps) {
        const std::function<void()> undone = std::move(m_watched.back().undone);
        m_watched.pop_back();
        undone();
    }
}
