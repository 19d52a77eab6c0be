#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Letter classes of the Arabic script as the dictionary code needs them.
namespace ArabicScript {

inline constexpr char16_t zwnj = 0x200C;
inline constexpr char16_t zwj = 0x200D;
inline constexpr char16_t tatweel = 0x0640;

// Inline: the dictionary's loader asks these of every unit of its word lists.

// A letter of the Arabic script, tatweel excluded.
inline bool isLetter(char16_t c)
{
    if (c >= 0x0621 && c <= 0x064A) // the common case first
        return c != tatweel;
    return c == 0x0620 || (c >= 0x066E && c <= 0x066F) || (c >= 0x0671 && c <= 0x06D3)
        || c == 0x06D5 || (c >= 0x06EE && c <= 0x06EF) || (c >= 0x06FA && c <= 0x06FC) || c == 0x06FF
        || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08C9) || (c >= 0xFB50 && c <= 0xFDFB)
        || (c >= 0xFE70 && c <= 0xFEFC);
}

// A combining mark written over or under a letter.
inline bool isMark(char16_t c)
{
    if (c < 0x064B) // letters, most of all
        return c >= 0x0610 && c <= 0x061A;
    if (c <= 0x065F)
        return true;
    if (c < 0x06D6) // more letters
        return c == 0x0670;
    return (c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || (c >= 0x06E7 && c <= 0x06E8)
        || (c >= 0x06EA && c <= 0x06ED) || (c >= 0x08CA && c <= 0x08FF && c != 0x08E2);
}

// A letter, mark or tatweel.
inline bool isWordChar(char16_t c)
{
    return isLetter(c) || isMark(c) || c == tatweel;
}

bool isNonJoining(char16_t c);  // a letter that never joins the next one (ا د ذ ر ز ژ و ...)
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
