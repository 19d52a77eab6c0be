#include "UndoWatch.h"

#include <QTextDocument>

namespace {

// A long session's choices are not all kept: the oldest can no longer be
// taken back by undoing them.
constexpr std::size_t kMaxWatched = 1000;

} // namespace

UndoWatch::UndoWatch(QTextDocument *document, QObject *parent) : QObject(parent), m_document(document)
{
    // A new edit drops what could be redone; Qt says so before it says the
    // text changed.
    connect(document, &QTextDocument::undoCommandAdded, this, [this] { m_undone.clear(); });
    connect(document, &QTextDocument::contentsChanged, this, &UndoWatch::check);
}

void UndoWatch::watchLastStep(std::function<void()> undone, std::function<void()> redone)
{
    const int steps = m_document->availableUndoSteps();
    if (steps <= 0)
        return;
    if (m_done.size() >= kMaxWatched)
        m_done.erase(m_done.begin());
    m_done.push_back({steps, std::move(undone), std::move(redone)});
}

void UndoWatch::check()
{
    const int steps = m_document->availableUndoSteps();
    // No history at all, not even to redo: it was dropped, not undone.
    if (steps == 0 && m_document->availableRedoSteps() == 0) {
        m_done.clear();
        m_undone.clear();
        return;
    }
    // Each is moved, and its call copied, before it is called: a call may
    // edit the document and come back here.
    while (!m_done.empty() && m_done.back().steps > steps) {
        m_undone.push_back(std::move(m_done.back()));
        m_done.pop_back();
        if (const std::function<void()> call = m_undone.back().undone)
            call();
    }
    while (!m_undone.empty() && m_undone.back().steps <= steps) {
        m_done.push_back(std::move(m_undone.back()));
        m_undone.pop_back();
        if (const std::function<void()> call = m_done.back().redone)
            call();
    }
}
