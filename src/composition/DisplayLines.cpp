#include "DisplayLines.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

DisplayLines::DisplayLines(const QPlainTextEdit &field)
    : m_field(field)
{
}

void DisplayLines::changedFrom(int docPos)
{
    // Blocks before the change keep their layout; the changed ones and any
    // that a paste or a break added may have none yet.
    const QTextBlock block = m_field.document()->findBlock(docPos);
    staleFrom(block.isValid() ? block.blockNumber() : 0, qMax(0, docPos));
}

void DisplayLines::relaidOut()
{
    staleFrom(0, 0);
}

void DisplayLines::staleFrom(int blockNumber, int docPos)
{
    m_firstUnsureBlock = qMin(m_firstUnsureBlock, blockNumber);
    m_joined.firstStaleBlock = qMin(m_joined.firstStaleBlock, blockNumber);
    m_joined.firstChange = qMin(m_joined.firstChange, docPos);
}

void DisplayLines::layoutAll()
{
    // QPlainTextEdit lays out only what it shows; display lines need every
    // block. Only blocks changed since the last call are looked at.
    if (m_field.viewport()->width() != m_laidOutWidth) {
        m_laidOutWidth = m_field.viewport()->width();
        relaidOut();
    }
    const QTextDocument *doc = m_field.document();
    const auto *layout = qobject_cast<QPlainTextDocumentLayout *>(doc->documentLayout());
    for (QTextBlock b = doc->findBlockByNumber(m_firstUnsureBlock); b.isValid(); b = b.next()) {
        if (b.layout()->lineCount() == 0)
            layout->ensureBlockLayout(b);
    }
    m_firstUnsureBlock = doc->blockCount();
}

int DisplayLines::count()
{
    // With every block laid out, the document's own running total is exact.
    layoutAll();
    const QTextDocument *doc = m_field.document();
    int lines = doc->lineCount();
    if (doc->lastBlock().length() <= 1)
        --lines; // the empty line after a final break is not counted
    return qMax(0, lines);
}

QString DisplayLines::line(int i)
{
    if (i < 0 || i >= count())
        return {};
    const QTextBlock b = m_field.document()->findBlockByLineNumber(i);
    const QTextLine l = b.layout()->lineAt(i - b.firstLineNumber());
    return b.text().mid(l.textStart(), l.textLength());
}

void DisplayLines::forEach(const std::function<bool(QStringView)> &visit)
{
    layoutAll();
    const QTextBlock last = m_field.document()->lastBlock();
    for (QTextBlock b = m_field.document()->begin(); b.isValid(); b = b.next()) {
        const QString blockText = b.text();
        if (b == last && blockText.isEmpty())
            return; // the empty line after a final break is not counted
        const QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine l = layout->lineAt(i);
            if (!visit(QStringView(blockText).mid(l.textStart(), l.textLength())))
                return;
        }
    }
}

QString DisplayLines::joined(LineEncoder encode, QLatin1StringView separator)
{
    layoutAll();
    const QTextDocument *doc = m_field.document();
    Joined &j = m_joined;
    if (j.encode != encode || j.separator != separator) {
        j.encode = encode;
        j.separator = separator;
        j.firstStaleBlock = 0;
        j.firstChange = 0;
    }
    // Keep the part written for the blocks before the first changed one.
    const std::size_t first = std::min<std::size_t>(j.firstStaleBlock, j.blockEnds.size());
    const std::size_t firstLine = first > 0 ? j.blockLines[first - 1] : 0;
    const std::size_t oldEnd = first < j.blockLines.size() ? j.blockLines[first] : firstLine;
    QTextBlock b = doc->findBlockByNumber(int(first));
    // In the first changed block, the lines that end before the change and
    // still break where they did hold the same text: their part is kept.
    std::size_t kept = firstLine;
    if (b.isValid()) {
        const int unchangedUpTo = j.firstChange - b.position();
        const QTextLayout *layout = b.layout();
        for (; kept < oldEnd && int(kept - firstLine) < layout->lineCount(); ++kept) {
            const QTextLine l = layout->lineAt(int(kept - firstLine));
            const Line &was = j.lines[kept];
            if (was.start != l.textStart() || was.length != l.textLength() || was.start + was.length > unchangedUpTo)
                break;
        }
    }
    j.lines.resize(kept);
    j.blockLines.resize(first);
    j.blockEnds.resize(first);
    j.text.truncate(kept > 0 ? j.lines.back().end : 0);

    const QTextBlock last = doc->lastBlock();
    for (; b.isValid(); b = b.next()) {
        const std::size_t keptOfBlock = j.lines.size() - (j.blockLines.empty() ? 0 : j.blockLines.back());
        const QString blockText = b.text();
        if (!(b == last && blockText.isEmpty())) { // the empty line after a final break
            const QTextLayout *layout = b.layout();
            for (int i = int(keptOfBlock); i < layout->lineCount(); ++i) {
                if (b.blockNumber() > 0 || i > 0)
                    j.text += j.separator;
                const QTextLine l = layout->lineAt(i);
                encode(j.text, QStringView(blockText).mid(l.textStart(), l.textLength()));
                j.lines.push_back({l.textStart(), l.textLength(), j.text.size()});
            }
        }
        j.blockLines.push_back(j.lines.size());
        j.blockEnds.push_back(j.text.size());
    }
    j.firstStaleBlock = doc->blockCount();
    j.firstChange = INT_MAX;
    return j.text;
}
