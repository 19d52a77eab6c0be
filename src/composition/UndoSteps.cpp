/*
 * Judges whether a typed character joins the previous undo step by comparing the document with the
 * revision and position that added() stored, so added() has to run after the insert is complete.
 */
#include "UndoSteps.h"

#include <QTextDocument>

bool UndoSteps::isOneChar(QStringView text)
{
    return text.size() == 1 || (text.size() == 2 && text[0].isHighSurrogate());
}

bool UndoSteps::isWordPart(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == 0x200C || c == 0x200D;
}

char32_t UndoSteps::charBefore(int position) const
{
    const QChar before = m_document.characterAt(position - 1);
    if (before.isLowSurrogate() && position >= 2)
        return QChar::surrogateToUcs4(m_document.characterAt(position - 2), before);
    return before.unicode();
}

bool UndoSteps::continuesLastAdd(int position, QStringView text) const
{
    if (!isOneChar(text) || !m_last.single || m_last.position != position
        || m_last.revision != m_document.revision() || position == 0)
        return false;
    const char32_t added = text.toUcs4().value(0);
    // Just a word character after a non-word one is refused: after "ab" both "c" and a space join,
    // but a "d" after that space does not.
    return !(isWordPart(added) && !isWordPart(charBefore(position)));
}

void UndoSteps::added(int position, QStringView text)
{
    m_last = {m_document.revision(), position, isOneChar(text)};
}

bool UndoSteps::startsWord(int caret, QStringView typed) const
{
    return isOneChar(typed) && isWordPart(typed.toUcs4().value(0))
        && (caret == 0 || !isWordPart(m_document.characterAt(caret - 1).unicode()));
}
