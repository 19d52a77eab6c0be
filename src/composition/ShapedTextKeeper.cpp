#include "ShapedTextKeeper.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

#include <utility>

namespace {
// Past this length the memory is not worth it, a paragraph's layout costing
// far more than its repaint.
constexpr int kKeptUpTo = 200000;
// Shaped text takes about 40 bytes a unit: the paragraphs seen longest ago
// give theirs up beyond this many units (or paragraphs), so scrolling
// through a long text does not keep all of it.
constexpr qint64 kUnitsKept = 250000;
constexpr std::size_t kParagraphsKept = 2000;
} // namespace

ShapedTextKeeper::ShapedTextKeeper(QTextDocument &document)
    : m_document(document)
{
}

void ShapedTextKeeper::keep(const QList<QTextBlock> &onScreen)
{
    if (std::exchange(m_stale, false)) {
        m_shaped.clear();
        m_units = 0;
    }
    // A paragraph newly on screen is laid out once more, keeping its shaped
    // text from then on.
    for (const QTextBlock &b : onScreen) {
        QTextLayout *layout = b.layout();
        if (!layout->cacheEnabled() && b.length() <= kKeptUpTo) {
            layout->setCacheEnabled(true);
            layout->clearLayout();
            QTextCursor start(&m_document);
            start.setPosition(b.position());
            m_shaped.push_back({start, b.length()});
            m_units += b.length();
        }
    }
    // The oldest give it up, laid out again without it; those on screen stay.
    for (std::size_t looked = 0, n = m_shaped.size();
         looked < n && (m_units > kUnitsKept || m_shaped.size() > kParagraphsKept); ++looked) {
        Shaped oldest = m_shaped.front();
        m_shaped.pop_front();
        // The paragraph may have changed or gone since: whichever now
        // starts there gives its shaped text up (or keeps it, on screen).
        const QTextBlock b = oldest.start.block();
        if (onScreen.contains(b)) {
            m_shaped.push_back(oldest);
            continue;
        }
        m_units -= oldest.length;
        QTextLayout *layout = b.layout();
        if (layout && layout->cacheEnabled()) {
            layout->setCacheEnabled(false);
            layout->clearLayout();
            m_document.documentLayout()->blockBoundingRect(b);
        }
    }
}
