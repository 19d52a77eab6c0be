#include "CompositionArea.h"

#include "ArabicFonts.h"
#include "DisplayLines.h"
#include "KeyPipeline.h"
#include "ShapedTextKeeper.h"
#include "SlicedInsert.h"
#include "SoftSpace.h"
#include "UndoSteps.h"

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

// A long text in pieces of about a megabyte or more, each cut after a line
// break off its end in turn: the text gives back what each piece took, so
// that it is never held twice, and each piece is let go of once it is in the
// field. A text shared with someone else is left whole: cutting would copy it.
QStringList inPieces(QString text)
{
    constexpr qsizetype kPiece = 1 << 20;
    if (!text.isDetached())
        return {text};
    QStringList pieces;
    while (text.size() > kPiece) {
        const qsizetype cut = text.lastIndexOf(u'\n', text.size() - kPiece) + 1;
        if (cut <= 0)
            break;
        pieces.prepend(text.sliced(cut));
        text.truncate(cut);
        text.squeeze();
    }
    pieces.prepend(std::move(text));
    return pieces;
}
} // namespace

CompositionArea::CompositionArea(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_keyPipeline(new KeyPipeline(this))
    , m_lines(std::make_unique<DisplayLines>(*this))
    , m_shapedText(std::make_unique<ShapedTextKeeper>(*document()))
    , m_undoSteps(std::make_unique<UndoSteps>(*document()))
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
        m_lines->changedFrom(from);
        if (document()->characterCount() <= 1)
            m_shapedText->forgetAll();
    });
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (textCursor().position() != m_softSpace || textCursor().hasSelection())
            m_softSpace = -1;
    });
    // A relayout (new width, font or text option) clears every block's
    // layout, the first one's included, and says so through update().
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this, [this] {
        if (document()->firstBlock().layout()->lineCount() == 0)
            m_lines->relaidOut();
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
    if (!source || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // A long text is asked for once: each ask of another program's
    // clipboard copies all of it over again.
    QString text = source->text();
    if (text.size() < SlicedInsert::kSlicedFrom) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    beforeEdit();
    m_slicedInsert->start(textCursor(), inPieces(std::move(text)), false);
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

bool CompositionArea::writeOverSoftSpace(const QString &text)
{
    return !textCursor().hasSelection() && typeOverSoftSpace(textCursor().position(), text);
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
    const bool ownStep = !m_undoSteps->continuesLastAdd(c.position(), varchar);
    if (ownStep)
        c.beginEditBlock();
    c.insertText(varchar);
    if (ownStep)
        c.endEditBlock();
    m_undoSteps->added(c.position(), varchar);
    setTextCursor(c);
    scrollToEnd();
}

bool CompositionArea::isOneChar(QStringView text)
{
    return UndoSteps::isOneChar(text);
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
    if (!isReadOnly() && !textCursor().hasSelection() && m_undoSteps->startsWord(caret, typed)) {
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

int CompositionArea::lineCount() const
{
    return m_lines->count();
}

void CompositionArea::forEachDisplayLine(const std::function<bool(QStringView)> &visit) const
{
    m_lines->forEach(visit);
}

QString CompositionArea::joinedDisplayLines(LineEncoder encode, QLatin1StringView separator) const
{
    return m_lines->joined(encode, separator);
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
    return m_lines->line(i);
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
    m_shapedText->keep(onScreen);
    QPlainTextEdit::paintEvent(event);
}

void CompositionArea::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    Q_EMIT contextMenuAboutToShow(menu);
    menu->exec(event->globalPos());
    delete menu;
}
