#include "CompletionStrip.h"

#include "ArabicScript.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "KeyOutlet.h"
#include "Settings.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const QColor kBackground(241, 243, 251);
const QColor kRule(200, 205, 232);
const QColor kBox(255, 255, 255);
const QColor kText(30, 30, 40);
constexpr int kGap = 6;
constexpr int kPadding = 10;

} // namespace

CompletionStrip::CompletionStrip(CompositionArea *field, DictionaryService *service)
    : QWidget(field), m_field(field), m_completer(*service),
      m_enabled(Settings().completion())
{
    setObjectName(QStringLiteral("CompletionStrip"));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Word completions"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(14);
    setFont(f);
    hide();
    field->installEventFilter(this);
    connect(field, &QPlainTextEdit::cursorPositionChanged, this, &CompletionStrip::refresh);
    connect(field->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { noteFinishedWord(position, added); });
    connect(service, &DictionaryService::dictionaryReady, this, &CompletionStrip::refresh);
    place();
}

void CompletionStrip::setEnabled(bool on)
{
    m_enabled = on;
    Settings().setCompletion(on);
    refresh();
}

void CompletionStrip::refresh()
{
    m_completions.clear();
    m_partial.clear();
    const QTextCursor caret = m_field->textCursor();
    // Not while a word is being spelled in Latin letters: its candidates are shown.
    const bool spelling = caret.block().layout() && !caret.block().layout()->preeditAreaText().isEmpty();
    if (m_enabled && !caret.hasSelection() && !spelling) {
        const QTextBlock block = caret.block();
        const QString text = block.text();
        m_partial = WordCompleter::partialWordBefore(text, caret.positionInBlock());
        if (!m_partial.isEmpty())
            m_completions = m_completer.complete(m_partial, kMax,
                                                 QStringView(text).first(caret.positionInBlock() - m_partial.size()));
        // A completion that is just the word written offers nothing.
        if (m_completions.size() == 1 && m_completions.first().word == m_partial)
            m_completions.clear();
    }
    if (m_completions.isEmpty()) {
        hide();
        return;
    }
    place();
    raise();
    show();
    QWidget::update();
}

void CompletionStrip::noteFinishedWord(int position, int added)
{
    // One character after a word that ends it: the word counts as written.
    if (added != 1)
        return;
    const QTextBlock block = m_field->document()->findBlock(position);
    const QString text = block.text();
    const int at = position - block.position();
    if (at <= 0 || at >= text.size() || ArabicScript::isWordChar(text[at].unicode())
        || text[at].unicode() == ArabicScript::zwnj)
        return;
    const QString word = WordCompleter::partialWordBefore(text, at);
    if (!word.isEmpty())
        m_completer.noteWritten(word);
}

void CompletionStrip::choose(int index)
{
    if (index < 0 || index >= m_completions.size())
        return;
    const WordCompleter::Completion c = m_completions[index];
    QTextCursor cursor = m_field->textCursor();
    if (WordCompleter::partialWordBefore(cursor.block().text(), cursor.positionInBlock()) != m_partial)
        return; // the text moved on under the strip
    // The vowel marks written in the word are kept where the completion
    // only goes on from it.
    const QString bare = ArabicScript::stripMarks(m_partial);
    const QString word = bare != m_partial && c.word.startsWith(bare) ? m_partial + c.word.mid(bare.size()) : c.word;
    if (KeyOutlet::isOn()) {
        // Another program has the partial word too: finish it there first.
        const bool extends = word.startsWith(m_partial);
        bool sent = true;
        for (qsizetype i = 0; sent && !extends && i < m_partial.size(); ++i) {
            if (!m_partial[i].isLowSurrogate())
                sent = KeyOutlet::send(KeyOutlet::Edit::DeleteBack);
        }
        const QString rest = (extends ? word.mid(m_partial.size()) : word) + c.after;
        if (!sent || (!rest.isEmpty() && !KeyOutlet::send(KeyOutlet::Edit::Text, rest)))
            return;
    }
    cursor.beginEditBlock();
    // Back by code units: a step on screen would take a ZWNJ or a mark
    // together with its letter, and eat into the word before.
    cursor.setPosition(cursor.position() - int(m_partial.size()), QTextCursor::KeepAnchor);
    cursor.insertText(word + c.after);
    cursor.endEditBlock();
    m_field->setTextCursor(cursor);
    if (c.after == u' ' && !KeyOutlet::isOn())
        m_field->markSoftSpace();
    m_completer.noteWritten(c.word);
    refresh();
}

QList<QRect> CompletionStrip::segments() const
{
    // Right to left, as the words read.
    QList<QRect> out;
    const QFontMetrics fm(font());
    int right = width() - kGap;
    for (const WordCompleter::Completion &c : m_completions) {
        const int w = fm.horizontalAdvance(c.word) + 2 * kPadding;
        if (right - w < kGap && !out.isEmpty())
            break;
        out.append(QRect(right - w, 2, w, height() - 4));
        right -= w + kGap;
    }
    return out;
}

void CompletionStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(kRule);
    p.drawLine(0, 0, width(), 0);
    const QList<QRect> boxes = segments();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < boxes.size(); ++i) {
        p.setPen(kRule);
        p.setBrush(kBox);
        p.drawRoundedRect(QRectF(boxes[i]).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setPen(kText);
        p.drawText(boxes[i], Qt::AlignCenter, m_completions[i].word);
    }
}

void CompletionStrip::mousePressEvent(QMouseEvent *event)
{
    const QList<QRect> boxes = segments();
    for (int i = 0; i < boxes.size(); ++i) {
        if (boxes[i].contains(event->position().toPoint())) {
            choose(i);
            return;
        }
    }
}

bool CompletionStrip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void CompletionStrip::place()
{
    const QRect inside = m_field->contentsRect();
    setGeometry(inside.left(), inside.bottom() + 1 - kHeight, inside.width(), kHeight);
}
