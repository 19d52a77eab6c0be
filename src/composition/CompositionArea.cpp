#include "CompositionArea.h"

#include "ArabicFonts.h"
#include "KeyPipeline.h"
#include "SlicedInsert.h"
#include "SoftSpace.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <utility>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Qt drops a paragraph's shaped text once it is laid out, so every repaint
// shapes each paragraph on screen again: half of a click's cost, and most of
// it in one long paragraph. Paragraphs that have been on screen keep it
// instead; past this length the memory is not worth it, their layout costing
// far more than the repaint.
constexpr int kShapedTextKeptUpTo = 200000;
// Shaped text takes about 40 bytes a unit: the paragraphs seen longest ago
// give theirs up beyond this many units (or paragraphs), so scrolling
// through a long text does not keep all of it.
constexpr qint64 kShapedUnitsKept = 250000;
constexpr std::size_t kShapedParagraphsKept = 2000;
} // namespace

CompositionArea::CompositionArea(QWidget *parent)
    : QPlainTextEdit(parent), m_keyPipeline(new KeyPipeline(this))
{
    setObjectName(QStringLiteral("Memo1"));

    // Tahoma first as designed; the Noto families cover every Arabic and
    // Persian glyph of the keyboard where Tahoma is missing.
    QFont f(QStringLiteral("Tahoma"));
    f.setFamilies(QStringList{QStringLiteral("Tahoma")} + arabicFontFamilies() + QStringList{QStringLiteral("DejaVu Sans")});
    f.setPixelSize(21);
    setFont(f);

    // The widget direction only moves the scroll bar; the document's own
    // option is what right-aligns the text.
    setLayoutDirection(Qt::RightToLeft);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);

    // Always shown, so the wrap width never changes on its own.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
    setFocusPolicy(Qt::StrongFocus);

    m_slicedInsert = new SlicedInsert(this);
    connect(m_slicedInsert, &SlicedInsert::finished, this, &CompositionArea::insertFinished);

    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int) {
        m_softSpace = -1;
        markChangedFrom(from);
        // Emptied: nothing keeps shaped text any more. The list is dropped at
        // the next paint: the document may be clearing itself right now, and
        // cursors must not go away under it.
        if (document()->characterCount() <= 1)
            m_shapedStale = true;
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (textCursor().position() != m_softSpace || textCursor().hasSelection())
            m_softSpace = -1;
    });
    // A relayout (new width, font or text option) clears every block's
    // layout, the first one's included, and says so through update().
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] {
        if (document()->firstBlock().layout()->lineCount() == 0)
            markStaleFrom(0);
    });
}

QString CompositionArea::text() const
{
    // toRawText keeps no-break spaces that toPlainText would turn into spaces.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, kCrLf);
    return raw;
}

void CompositionArea::setText(const QString &text)
{
    beforeEdit();
    setPlainText(text);
}

void CompositionArea::beforeEdit()
{
    // An edit during a long insert goes after it, as it would have at once.
    m_slicedInsert->finishNow();
    Q_EMIT aboutToEdit();
}

void CompositionArea::putText(const QString &text)
{
    putText(QStringList{text});
}

void CompositionArea::putText(QStringList pieces)
{
    beforeEdit();
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    m_slicedInsert->start(c, std::move(pieces), false);
}

bool CompositionArea::isInserting() const
{
    return m_slicedInsert->isRunning();
}

void CompositionArea::cancelInsert()
{
    m_slicedInsert->cancel();
}

void CompositionArea::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText() || isReadOnly() || source->text().size() < SlicedInsert::kSlicedFrom) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    beforeEdit();
    m_slicedInsert->start(textCursor(), source->text(), false);
}

qsizetype CompositionArea::textLength() const
{
    const QTextDocument *doc = document();
    return qsizetype(doc->characterCount() - 1) + (doc->blockCount() - 1);
}

qsizetype CompositionArea::fromDocPosition(int docPos) const
{
    const QTextBlock block = document()->findBlock(docPos);
    return qsizetype(docPos) + (block.isValid() ? block.blockNumber() : 0);
}

int CompositionArea::toDocPosition(qsizetype crlfPos) const
{
    const QTextDocument *doc = document();
    crlfPos = qBound<qsizetype>(0, crlfPos, textLength());
    // Largest block whose start (in CR LF units) is at or before crlfPos.
    int lo = 0;
    int hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo + 1) / 2;
        const qsizetype start = qsizetype(doc->findBlockByNumber(mid).position()) + mid;
        if (start <= crlfPos)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const qsizetype blockStart = qsizetype(block.position()) + lo;
    // A position between CR and LF falls back to before the break.
    const qsizetype offset = qMin<qsizetype>(crlfPos - blockStart, block.length() - 1);
    return int(block.position() + offset);
}

int CompositionArea::selStart() const
{
    return int(fromDocPosition(textCursor().selectionStart()));
}

int CompositionArea::selLength() const
{
    const QTextCursor c = textCursor();
    return int(fromDocPosition(c.selectionEnd()) - fromDocPosition(c.selectionStart()));
}

void CompositionArea::setSelStart(int pos)
{
    QTextCursor c = textCursor();
    c.setPosition(toDocPosition(pos));
    setTextCursor(c);
}

void CompositionArea::setSelection(int start, int length)
{
    QTextCursor c = textCursor();
    c.setPosition(toDocPosition(start));
    c.setPosition(toDocPosition(qsizetype(start) + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void CompositionArea::markSoftSpace()
{
    const int caret = textCursor().position();
    m_softSpace = caret > 0 && !textCursor().hasSelection() && document()->characterAt(caret - 1) == u' ' ? caret : -1;
}

bool CompositionArea::typeOverSoftSpace(int position, const QString &text)
{
    // Another program given the same keys has the space where it was.
    if (m_softSpace < 0 || position != m_softSpace || !isOneChar(text) || m_outlet.isOn()
        || document()->characterAt(position - 1) != u' ')
        return false;
    const SoftSpace rule = softSpaceBefore(QStringView(text).toUcs4().value(0));
    if (rule == SoftSpace::Stays)
        return false;
    QTextCursor c(document());
    c.setPosition(position - 1);
    if (rule == SoftSpace::Replaces)
        c.setPosition(position, QTextCursor::KeepAnchor);
    c.beginEditBlock();
    c.insertText(text);
    c.endEditBlock();
    if (rule == SoftSpace::GoesOver) {
        // "word) " then "." gives "word). ": the space stays soft.
        c.setPosition(position + int(text.size()));
        setTextCursor(c);
        m_softSpace = c.position();
    } else {
        setTextCursor(c);
    }
    ensureCursorVisible();
    return true;
}

void CompositionArea::AddLetter(const QString &varchar)
{
    beforeEdit();
    if (typeOverSoftSpace(document()->characterCount() - 1, varchar))
        return;
    // Appending through a cursor keeps a click's cost flat in the text's
    // length and keeps undo, where re-setting the whole text would not.
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // Qt merges inserts made in a row into one undo step; an edit block of
    // their own keeps a new word or a phrase apart from what came before,
    // and the next letters of a word join the block of its first.
    const bool ownStep = !continuesStep(c.position(), varchar);
    if (ownStep)
        c.beginEditBlock();
    c.insertText(varchar);
    if (ownStep)
        c.endEditBlock();
    m_lastAdd = {document()->revision(), c.position(), isOneChar(varchar)};
    setTextCursor(c);
    scrollToEnd();
}

bool CompositionArea::isOneChar(QStringView text)
{
    return text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate());
}

bool CompositionArea::isWordPart(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == 0x200C || c == 0x200D;
}

bool CompositionArea::continuesStep(int position, QStringView text) const
{
    // Only a letter straight after the last click's letter, with nothing
    // done in between, and not the first letter of a new word.
    if (!isOneChar(text) || !m_lastAdd.single || m_lastAdd.position != position
        || m_lastAdd.revision != document()->revision() || position == 0)
        return false;
    const char32_t added = QStringView(text).toUcs4().value(0);
    QChar before = document()->characterAt(position - 1);
    char32_t previous = before.unicode();
    if (before.isLowSurrogate() && position >= 2)
        previous = QChar::surrogateToUcs4(document()->characterAt(position - 2), before);
    return !(isWordPart(added) && !isWordPart(previous));
}

void CompositionArea::finishInput() const
{
    // A long insert under way is put in whole first. The signal only lets an
    // input method commit its word; it is const to whoever merely reads.
    m_slicedInsert->finishNow();
    Q_EMIT const_cast<CompositionArea *>(this)->aboutToRead();
}

void CompositionArea::deleteBack()
{
    beforeEdit();
    // Removes a selection, else one code unit (a mark alone, not its letter);
    // a block separator is the whole CR LF, and a surrogate pair goes whole.
    QTextCursor c = textCursor();
    const int pos = c.position();
    // Qt joins the two halves of a pair only when they lie in one fragment of
    // its document; text put in piece by piece can split them, and half a
    // pair left behind is corrupt text.
    if (!c.hasSelection() && pos >= 2 && document()->characterAt(pos - 1).isLowSurrogate()
        && document()->characterAt(pos - 2).isHighSurrogate()) {
        c.setPosition(pos - 2, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    } else {
        c.deletePreviousChar();
    }
    setTextCursor(c);
}

void CompositionArea::keyPressEvent(QKeyEvent *event)
{
    // A word typed on the physical keyboard is one undo step too.
    const QString typed = event->text();
    const int caret = textCursor().position();
    if (!isReadOnly() && !textCursor().hasSelection()
        && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier))
        && typeOverSoftSpace(caret, typed)) {
        event->accept();
        return;
    }
    if (!isReadOnly() && isOneChar(typed) && isWordPart(QStringView(typed).toUcs4().value(0))
        && !textCursor().hasSelection()
        && (caret == 0 || !isWordPart(document()->characterAt(caret - 1).unicode()))) {
        QTextCursor step(document());
        step.beginEditBlock();
        keyPress(event);
        step.endEditBlock();
        return;
    }
    keyPress(event);
}

void CompositionArea::keyPress(QKeyEvent *event)
{
    // Backspace typed in the field deletes as the Delete-back key does.
    if (event->key() == Qt::Key_Backspace && !isReadOnly()
        && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        deleteBack();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CompositionArea::newLine()
{
    beforeEdit();
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    c.insertBlock();
    c.endEditBlock();
    setTextCursor(c);
}

CompositionArea::~CompositionArea()
{
    // The document is one of our children and outlives our members; what it
    // says while it is being destroyed must not reach them.
    disconnect(document(), nullptr, this, nullptr);
    disconnect(document()->documentLayout(), nullptr, this, nullptr);
}

void CompositionArea::clearText()
{
    beforeEdit();
    // Through a cursor rather than setPlainText so that Ctrl+Z brings the
    // text back after a slip on the Clear key.
    Q_EMIT aboutToClear();
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    setTextCursor(c);
    verticalScrollBar()->setValue(0);
}

void CompositionArea::selectWholeText()
{
    beforeEdit();
    selectAll();
}

void CompositionArea::scrollToEnd()
{
    ensureCursorVisible();
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}

void CompositionArea::markChangedFrom(int docPos)
{
    // Blocks before the change keep their layout; the changed ones and any
    // that a paste or a break added may have none yet.
    const QTextBlock block = document()->findBlock(docPos);
    markStaleFrom(block.isValid() ? block.blockNumber() : 0);
}

void CompositionArea::markStaleFrom(int blockNumber) const
{
    m_firstUnsureBlock = qMin(m_firstUnsureBlock, blockNumber);
    m_joined.firstStaleBlock = qMin(m_joined.firstStaleBlock, blockNumber);
}

void CompositionArea::layoutAllBlocks() const
{
    // QPlainTextEdit lays out only what it shows; display lines need every
    // block. Only blocks changed since the last call are looked at.
    if (viewport()->width() != m_laidOutWidth) {
        m_laidOutWidth = viewport()->width();
        markStaleFrom(0);
    }
    const auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    for (QTextBlock b = document()->findBlockByNumber(m_firstUnsureBlock); b.isValid(); b = b.next()) {
        if (b.layout()->lineCount() == 0)
            layout->ensureBlockLayout(b);
    }
    m_firstUnsureBlock = document()->blockCount();
}

int CompositionArea::lineCount() const
{
    // With every block laid out, the document's own running total is exact.
    layoutAllBlocks();
    int count = document()->lineCount();
    if (document()->lastBlock().length() <= 1)
        --count; // the empty line after a final break is not counted
    return qMax(0, count);
}

void CompositionArea::forEachDisplayLine(const std::function<bool(QStringView)> &visit) const
{
    layoutAllBlocks();
    const QTextBlock last = document()->lastBlock();
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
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

QString CompositionArea::joinedDisplayLines(LineEncoder encode, QLatin1StringView separator) const
{
    layoutAllBlocks();
    JoinedLines &j = m_joined;
    if (j.encode != encode || j.separator != separator) {
        j.encode = encode;
        j.separator = separator;
        j.firstStaleBlock = 0;
    }
    // Keep the part written for the blocks before the first changed one.
    const int first = qMin<qsizetype>(j.firstStaleBlock, qsizetype(j.blockEnds.size()));
    j.blockEnds.resize(first);
    j.text.truncate(first > 0 ? j.blockEnds.back() : 0);

    const QTextBlock last = document()->lastBlock();
    for (QTextBlock b = document()->findBlockByNumber(first); b.isValid(); b = b.next()) {
        const QString blockText = b.text();
        if (!(b == last && blockText.isEmpty())) { // the empty line after a final break
            const QTextLayout *layout = b.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                if (b.blockNumber() > 0 || i > 0)
                    j.text += j.separator;
                const QTextLine l = layout->lineAt(i);
                encode(j.text, QStringView(blockText).mid(l.textStart(), l.textLength()));
            }
        }
        j.blockEnds.push_back(j.text.size());
    }
    j.firstStaleBlock = document()->blockCount();
    return j.text;
}

QStringList CompositionArea::displayLines() const
{
    QStringList lines;
    forEachDisplayLine([&lines](QStringView l) {
        lines.append(l.toString());
        return true;
    });
    return lines;
}

QString CompositionArea::line(int i) const
{
    if (i < 0 || i >= lineCount())
        return {};
    const QTextBlock b = document()->findBlockByLineNumber(i);
    const QTextLine l = b.layout()->lineAt(i - b.firstLineNumber());
    return b.text().mid(l.textStart(), l.textLength());
}

void CompositionArea::paintEvent(QPaintEvent *event)
{
    QList<QTextBlock> onScreen;
    const qreal bottom = viewport()->height();
    for (QTextBlock b = firstVisibleBlock(); b.isValid(); b = b.next()) {
        onScreen.append(b);
        if (blockBoundingGeometry(b).translated(contentOffset()).bottom() >= bottom)
            break;
    }
    keepShapedText(onScreen);
    QPlainTextEdit::paintEvent(event);
}

void CompositionArea::keepShapedText(const QList<QTextBlock> &onScreen)
{
    if (std::exchange(m_shapedStale, false)) {
        m_shaped.clear();
        m_shapedUnits = 0;
    }
    // A paragraph newly on screen is laid out once more, keeping its shaped
    // text from then on; its display lines stay the same.
    for (const QTextBlock &b : onScreen) {
        QTextLayout *layout = b.layout();
        if (!layout->cacheEnabled() && b.length() <= kShapedTextKeptUpTo) {
            layout->setCacheEnabled(true);
            layout->clearLayout();
            QTextCursor start(document());
            start.setPosition(b.position());
            m_shaped.push_back({start, b.length()});
            m_shapedUnits += b.length();
        }
    }
    // The oldest give it up, laid out again without it; those on screen stay.
    for (std::size_t looked = 0, n = m_shaped.size();
         looked < n && (m_shapedUnits > kShapedUnitsKept || m_shaped.size() > kShapedParagraphsKept); ++looked) {
        Shaped oldest = m_shaped.front();
        m_shaped.pop_front();
        // The paragraph may have changed or gone since: whichever now
        // starts there gives its shaped text up (or keeps it, on screen).
        const QTextBlock b = oldest.start.block();
        if (onScreen.contains(b)) {
            m_shaped.push_back(oldest);
            continue;
        }
        m_shapedUnits -= oldest.length;
        QTextLayout *layout = b.layout();
        if (layout && layout->cacheEnabled()) {
            layout->setCacheEnabled(false);
            layout->clearLayout();
            document()->documentLayout()->blockBoundingRect(b);
        }
    }
}

void CompositionArea::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    Q_EMIT contextMenuAboutToShow(menu);
    menu->exec(event->globalPos());
    delete menu;
}
