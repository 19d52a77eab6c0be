/*
 * Turns text into variants for use elsewhere and offers them through one table that pairs an
 * object name and a label with a converter. A caller walks copyAsEntries(), takes the shown words
 * from copyAsLabel() and runs the entry's convert on its text. The converters share no state and
 * can be called in any order.
 */
#include "CopyAs.h"

#include "ScriptChars.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

bool isDroppedMark(char16_t c)
{
    return ScriptChars::isVowelMark(c) || c == ScriptChars::superscriptAlef || c == ScriptChars::tatweel;
}

bool isLineBreak(char16_t c)
{
    return c == u'\r' || c == u'\n' || c == u'\u2029';
}

// QT_TRANSLATE_NOOP only marks the words; copyAsLabel() looks them up later, so the context must
// be the same in both places.
constexpr std::array<CopyAsEntry, 3> kEntries = {{
    {"copyWithoutVowelMarks", QT_TRANSLATE_NOOP("CopyAs", "Without vowel marks and tatweel"), withoutVowelMarks},
    {"copyWithPersianLetters", QT_TRANSLATE_NOOP("CopyAs", "With Persian letters (%1)"), withPersianLetters},
    {"copyForLeftToRight", QT_TRANSLATE_NOOP("CopyAs", "For left-to-right programs"), forLeftToRightPrograms},
}};

} // namespace

QString withoutVowelMarks(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!isDroppedMark(c.unicode()))
            out.append(c);
    }
    return out;
}

QString withPersianLetters(QStringView text)
{
    // One code unit replaces one, so the loop fills the uninitialised buffer exactly.
    QString out(text.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (QChar c : text)
        *dst++ = QChar(ScriptChars::persianLetter(c.unicode()));
    return out;
}

QString forLeftToRightPrograms(QStringView text)
{
    QString out;
    out.reserve(text.size() + 16);
    qsizetype i = 0;
    // For "ab", CR LF, CR LF, "cd", the first pass wraps "ab" and copies all four break units, so
    // the empty line gets no isolates; the second wraps "cd".
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && !isLineBreak(text[end].unicode()))
            ++end;
        if (end > i) {
            out.append(QChar(kRightToLeftIsolate));
            out.append(text.mid(i, end - i));
            out.append(QChar(kPopDirectionalIsolate));
        }
        // The break itself, as it was.
        i = end;
        while (i < text.size() && isLineBreak(text[i].unicode()))
            out.append(text[i++]);
    }
    return out;
}

std::span<const CopyAsEntry> copyAsEntries()
{
    return kEntries;
}

QString copyAsLabel(const CopyAsEntry &entry)
{
    QString label = QCoreApplication::translate("CopyAs", entry.label);
    // The Persian letters themselves, whatever the language of the words.
    if (entry.convert == withPersianLetters)
        label = label.arg(QStringLiteral("\u06CC \u06A9"));
    return label;
}
