#pragma once

#include "Language.h"

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

// How Latin letters spell Arabic-script ones: the letter rules, the endings
// and beginnings of a word, and the tests the walk makes on the Latin text.
namespace SpellingRules {

enum Where : quint8 { Start = 1, Middle = 2, End = 4, Any = 7 };
enum Lang : quint8 { Fa = 1, Ar = 2, Both = 3 };

// One way of writing a Latin letter or letter group. The cost says how
// unusual the spelling is; the first rule of a group that fits its place is
// the letter-by-letter form.
struct Rule {
    const char *latin;
    const char16_t *letters;
    float cost;
    quint8 where;
    quint8 lang;
};

// An ending or beginning written whole with a word.
struct Affix {
    const char *latin;
    const char16_t *letters;
    float cost;
    quint8 lang;
};

// The language's rules whose Latin starts with the ASCII character c.
const std::vector<const Rule *> &rulesFrom(Language language, char16_t c);
// Endings written after a whole word; a result must pass the spell checker.
std::span<const Affix> suffixes();
// Beginnings written before a whole Arabic word: the article and the
// one-letter conjunctions and prepositions (and the Persian verb prefixes).
std::span<const Affix> prefixes();

bool inLanguage(quint8 lang, Language language);
bool matchesAt(QStringView text, qsizetype pos, const char *latin);
bool fits(quint8 where, bool atStart, bool atEnd);
bool isVowel(QChar c);
// Whether two consonants follow at pos, a closed syllable.
bool closedAt(QStringView text, qsizetype pos);
// Lower case, hyphens gone: "Al-Madrasa" is "almadrasa".
QString normalised(QStringView latin);
// Each Latin letter or letter group as its usual Arabic-script letter.
QString letterByLetter(Language language, QStringView latin);

} // namespace SpellingRules
