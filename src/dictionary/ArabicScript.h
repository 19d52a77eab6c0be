#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Letter classes of the Arabic script as the dictionary code needs them.
namespace ArabicScript {

inline constexpr char16_t zwnj = 0x200C;
inline constexpr char16_t zwj = 0x200D;
inline constexpr char16_t tatweel = 0x0640;

bool isLetter(char16_t c);      // a letter of the Arabic script, tatweel excluded
bool isMark(char16_t c);        // a combining mark written over or under a letter
bool isWordChar(char16_t c);    // letter, mark or tatweel
bool isNonJoining(char16_t c);  // a letter that never joins the next one (ا د ذ ر ز ژ و ...)
bool isLatinLetter(char16_t c);

// The word without marks and tatweel: what both dictionaries store.
QString stripMarks(QStringView word);
// The word without ZWNJ and ZWJ.
QString withoutJoiners(QStringView word);
// The key words are compared under: no marks, no tatweel, no ZWNJ or ZWJ,
// Arabic yeh and alef maksura as Persian yeh, Arabic kaf as keheh.
QString foldKey(QStringView word);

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
