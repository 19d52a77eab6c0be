/*
 * Models a text field on a plain string. Text coming in has its breaks turned into CR LF before it
 * is stored, and positions from callers pass through fixPosition, so neither end of a selection
 * splits a break. The editing methods leave selLength at 0, which deleteBack relies on to tell a
 * selection from a bare caret.
 */
#include "PlainText.h"

namespace {
bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0)
           || c == QChar(0xFDD1);
}
} // namespace

QString PlainText::withCrLfBreaks(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!isBreak(c)) {
            out.append(c);
            continue;
        }
        // The LF of a pair is skipped, so CR LF counts once while LF CR gives two breaks.
        if (c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n')
            ++i;
        out.append(u"\r\n");
    }
    return out;
}

qsizetype PlainText::fixPosition(qsizetype pos) const
{
    pos = qBound<qsizetype>(0, pos, text.size());
    // In "a\r\nb" position 2 becomes 1; 1 and 3 stay.
    if (pos > 0 && pos < text.size() && text[pos - 1] == u'\r' && text[pos] == u'\n')
        --pos;
    return pos;
}

void PlainText::removeSelection()
{
    text.remove(selStart, selLength);
    selLength = 0;
}

void PlainText::addLetter(QStringView s)
{
    // Goes to the end of the text wherever the caret was, and a selection is dropped, not
    // replaced.
    text += withCrLfBreaks(s);
    selStart = text.size();
    selLength = 0;
}

void PlainText::deleteBack()
{
    if (selLength > 0) {
        removeSelection();
        return;
    }
    if (selStart == 0)
        return;
    qsizetype n = 1;
    const QChar before = text[selStart - 1];
    if (selStart >= 2) {
        const QChar first = text[selStart - 2];
        // A break or a surrogate pair goes whole, so no half is left behind.
        if ((first == u'\r' && before == u'\n') || (first.isHighSurrogate() && before.isLowSurrogate()))
            n = 2;
    }
    selStart -= n;
    text.remove(selStart, n);
}

void PlainText::newLine()
{
    insertAtCaret(u"\r\n");
}

void PlainText::clear()
{
    text.clear();
    selStart = selLength = 0;
}

void PlainText::selectAll()
{
    selStart = 0;
    selLength = text.size();
}

void PlainText::setSelStart(qsizetype pos)
{
    selStart = fixPosition(pos);
    selLength = 0;
}

void PlainText::setSelection(qsizetype start, qsizetype length)
{
    const qsizetype a = fixPosition(start);
    const qsizetype b = fixPosition(start + length);
    // A negative length selects backwards: start 5 with length -2 gives start 3, length 2.
    selStart = qMin(a, b);
    selLength = qAbs(a - b);
}

void PlainText::insertAtCaret(QStringView s)
{
    removeSelection();
    const QString added = withCrLfBreaks(s);
    text.insert(selStart, added);
    selStart += added.size();
}
