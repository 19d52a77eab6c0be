#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include "ScriptChars.h"

// Words of the Arabic script as the dictionary code needs them; the
// character classes themselves are ScriptChars'.
namespace ArabicScript {

using ScriptChars::isLetter;
using ScriptChars::isMark;
using ScriptChars::isMarkOrTatweel;
using ScriptChars::isNonJoining;
using ScriptChars::tatweel;
using ScriptChars::zwj;
using ScriptChars::zwnj;

// A letter, mark or tatweel.
inline bool isWordChar(char16_t c)
{
    return isLetter(c) || isMark(c) || c == tatweel;
}

bool isLatinLetter(char16_t c);

// The word without marks and tatweel: what both dictionaries store.
QString stripMarks(QStringView word);
// The word without ZWNJ and ZWJ.
QString withoutJoiners(QStringView word);
// The key words are compared under: no marks, no tatweel, no ZWNJ or ZWJ,
// Arabic yeh and alef maksura as Persian yeh, Arabic kaf as keheh.
QString foldKey(QStringView word);
// The same key written to out, which has room for word.size() units; returns
// the units written.
qsizetype foldKeyInto(QStringView word, char16_t *out);

// A completion put in place of the partial word written: every unit written
// stays (its letters, marks and joiners), with the joiners the word has
// between them and the rest of the word after them. The word as it is when
// its letters do not go on from the written ones (under foldKey()).
QString keepWritten(QStringView written, QStringView word);

struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Span &, const Span &) = default;
};

// Words of Arabic script in a paragraph: letters with their marks and
// tatweel, joined across a ZWNJ or ZWJ that has letters on both sides.
QList<Span> words(QStringView text);
// The word that contains position pos or ends right at it; empty when none.
Span wordAt(QStringView text, qsizetype pos);

} // namespace ArabicScript
