/*
 * Turns one table of Latin-to-Arabic-script rows into a lookup by language and first letter, and
 * supplies the small text tests used to apply those rows. The order of the rows matters: the
 * letter-by-letter form takes the first fitting row of the longest Latin group and does not look
 * at the cost. Latin text is expected in normalised form, because the rows, the vowel test and the
 * matching know lower case only. The endings and beginnings are separate tables, handed out as
 * views, and share the language bits with the rules. The tables are constant and the lookups are
 * built once, so the pointers and references given out stay valid while the program runs.
 */
#include "SpellingRules.h"

#include <QtGlobal>

#include <array>

namespace SpellingRules {

namespace {

// clang-format off
const Rule rules[] = {
    // Consonants.
    {"b", u"ب", 0, Any, Both},
    {"p", u"پ", 0, Any, Fa}, {"p", u"ب", 0.3f, Any, Ar},
    {"t", u"ت", 0, Any, Both}, {"t", u"ط", 0.8f, Any, Both}, {"t", u"ث", 0.8f, Any, Ar}, {"t", u"ة", 0.5f, End, Ar},
    {"th", u"ث", 0.1f, Any, Ar}, {"th", u"ذ", 0.8f, Any, Ar}, {"th", u"ث", 0.6f, Any, Fa},
    {"s", u"س", 0, Any, Both}, {"s", u"ص", 0.7f, Any, Fa}, {"s", u"ص", 0.4f, Any, Ar}, {"s", u"ث", 1.0f, Any, Both},
    {"sh", u"ش", 0, Any, Both}, {"ch", u"چ", 0, Any, Fa}, {"ch", u"ش", 0.4f, Any, Ar},
    {"j", u"ج", 0, Any, Both},
    {"h", u"ه", 0, Any, Both}, {"h", u"ح", 0.4f, Any, Both}, {"h", u"ة", 0.1f, End, Ar},
    {"kh", u"خ", 0, Any, Both}, {"x", u"خ", 0.3f, Any, Fa}, {"x", u"کس", 0.5f, Any, Fa},
    {"d", u"د", 0, Any, Both}, {"d", u"ض", 0.8f, Any, Ar}, {"d", u"ذ", 0.6f, Any, Ar},
    {"dh", u"ذ", 0.1f, Any, Ar}, {"dh", u"ض", 0.4f, Any, Ar}, {"dh", u"ظ", 0.7f, Any, Ar},
    {"z", u"ز", 0, Any, Both}, {"z", u"ذ", 0.7f, Any, Both}, {"z", u"ظ", 0.8f, Any, Both}, {"z", u"ض", 0.9f, Any, Both},
    {"zh", u"ژ", 0, Any, Fa},
    {"r", u"ر", 0, Any, Both},
    {"gh", u"غ", 0, Any, Both}, {"gh", u"ق", 0.1f, Any, Fa}, {"gh", u"ق", 0.5f, Any, Ar},
    {"q", u"ق", 0, Any, Both}, {"q", u"غ", 0.6f, Any, Fa},
    {"f", u"ف", 0, Any, Both},
    {"k", u"ک", 0, Any, Fa}, {"k", u"ك", 0, Any, Ar}, {"k", u"ق", 0.9f, Any, Ar},
    {"g", u"گ", 0, Any, Fa}, {"g", u"ج", 0.3f, Any, Ar}, {"g", u"غ", 0.5f, Any, Ar}, {"g", u"ق", 0.5f, Any, Ar},
    {"l", u"ل", 0, Any, Both}, {"m", u"م", 0, Any, Both}, {"n", u"ن", 0, Any, Both},
    {"v", u"و", 0, Any, Fa}, {"v", u"ف", 0.5f, Any, Ar}, {"v", u"و", 0.5f, Any, Ar},
    {"w", u"و", 0, Any, Both},
    {"y", u"ی", 0, Any, Fa}, {"y", u"ي", 0, Any, Ar},
    {"c", u"س", 0.2f, Any, Fa}, {"c", u"ک", 0.4f, Any, Fa}, {"c", u"ك", 0.5f, Any, Ar}, {"c", u"س", 0.5f, Any, Ar},
    {"'", u"ع", 0.2f, Any, Both}, {"'", u"ء", 0.3f, Any, Both}, {"'", u"ئ", 0.5f, Middle, Both},
    // Chat digits, for letters Latin has no look-alike for.
    {"2", u"ء", 0, Any, Both}, {"2", u"أ", 0.1f, Any, Both}, {"2", u"ئ", 0.2f, Any, Both},
    {"2", u"ؤ", 0.3f, Any, Both}, {"2", u"إ", 0.3f, Any, Both}, {"2", u"آ", 0.5f, Any, Both},
    {"3'", u"غ", 0, Any, Both}, {"3", u"ع", 0, Any, Both}, {"5", u"خ", 0, Any, Both},
    {"6'", u"ظ", 0, Any, Both}, {"6", u"ط", 0, Any, Both}, {"7'", u"خ", 0, Any, Both}, {"7", u"ح", 0, Any, Both},
    {"8", u"ق", 0, Any, Both}, {"8", u"غ", 0.6f, Any, Both},
    {"9'", u"ض", 0, Any, Both}, {"9", u"ص", 0, Any, Both},

    // Persian vowels: short ones are mostly not written inside a word.
    {"a", u"ا", 0, Start, Fa}, {"a", u"آ", 0.4f, Start, Fa}, {"a", u"ع", 0.7f, Start, Fa},
    {"a", u"ا", 0.4f, Middle, Fa}, {"a", u"", 0.3f, Middle, Fa}, {"a", u"ع", 1.2f, Middle, Fa},
    {"a", u"ا", 0.3f, End, Fa}, {"a", u"ه", 0.3f, End, Fa}, {"a", u"ی", 1.0f, End, Fa}, {"a", u"", 1.2f, End, Fa},
    {"aa", u"آ", 0, Start, Fa}, {"aa", u"ا", 0, Middle | End, Fa},
    {"a", u"عا", 0.7f, Start, Fa}, {"an", u"ا", 0.6f, End, Fa}, // ع before alef; the tanween of loanwords: لطفا
    {"kha", u"خوا", 0.3f, Any, Fa}, {"oo", u"وع", 0.6f, End, Fa}, // the silent و of خواهر; a final ع
    {"e", u"ا", 0, Start, Fa}, {"e", u"ع", 0.7f, Start, Fa},
    {"e", u"", 0, Middle, Fa}, {"e", u"ی", 0.9f, Middle, Fa}, {"e", u"ع", 1.0f, Middle, Fa}, {"e", u"ه", 1.2f, Middle, Fa},
    {"e", u"ه", 0, End, Fa}, {"e", u"ی", 0.8f, End, Fa}, {"e", u"", 0.9f, End, Fa}, {"e", u"ع", 1.2f, End, Fa},
    {"i", u"ای", 0, Start, Fa}, {"i", u"ا", 0.4f, Start, Fa}, {"i", u"عی", 0.8f, Start, Fa},
    {"i", u"ی", 0, Middle | End, Fa}, {"i", u"", 0.6f, Middle, Fa},
    {"ee", u"ای", 0, Start, Fa}, {"ee", u"ی", 0, Middle | End, Fa},
    {"o", u"ا", 0, Start, Fa}, {"o", u"او", 0.3f, Start, Fa}, {"o", u"ع", 0.8f, Start, Fa},
    {"o", u"و", 0.3f, Middle, Fa}, {"o", u"", 0.3f, Middle, Fa}, {"o", u"ع", 1.0f, Middle, Fa},
    {"o", u"و", 0.1f, End, Fa}, {"o", u"ه", 0.5f, End, Fa}, {"o", u"", 1.0f, End, Fa},
    {"u", u"او", 0, Start, Fa}, {"u", u"و", 0, Middle | End, Fa}, {"u", u"", 0.7f, Middle, Fa},
    {"oo", u"او", 0, Start, Fa}, {"oo", u"و", 0, Middle | End, Fa},
    {"ou", u"او", 0, Start, Fa}, {"ou", u"و", 0, Middle | End, Fa},
    {"ei", u"ی", 0.1f, Middle | End, Fa}, {"ey", u"ی", 0.1f, Middle | End, Fa}, {"ow", u"و", 0.2f, Middle | End, Fa},

    // Arabic vowels.
    {"a", u"ا", 0, Start, Ar}, {"a", u"أ", 0, Start, Ar}, {"a", u"إ", 0.5f, Start, Ar}, {"a", u"ع", 0.6f, Start, Ar},
    {"a", u"ا", 0.2f, Middle, Ar}, {"a", u"", 0.3f, Middle, Ar}, {"a", u"ع", 1.2f, Middle, Ar},
    {"a", u"ا", 0.3f, End, Ar}, {"a", u"ة", 0.3f, End, Ar}, {"a", u"ى", 0.5f, End, Ar}, {"a", u"", 0.8f, End, Ar},
    {"a", u"اء", 1.0f, End, Ar},
    {"aa", u"ا", 0, Any, Ar}, {"a", u"عا", 0.7f, Start, Ar}, {"aa", u"آ", 0.2f, Start, Ar}, {"aa", u"ى", 0.3f, End, Ar}, {"aa", u"اء", 0.5f, End, Ar},
    {"an", u"ا", 0.6f, End, Ar},
    {"e", u"إ", 0, Start, Ar}, {"e", u"ا", 0.1f, Start, Ar}, {"e", u"ع", 0.6f, Start, Ar},
    {"e", u"", 0.1f, Middle, Ar}, {"e", u"ي", 0.8f, Middle, Ar},
    {"e", u"ة", 0.5f, End, Ar}, {"e", u"ي", 0.6f, End, Ar}, {"e", u"ه", 0.7f, End, Ar}, {"e", u"", 0.8f, End, Ar},
    {"i", u"إ", 0, Start, Ar}, {"i", u"ا", 0.2f, Start, Ar}, {"i", u"ع", 0.7f, Start, Ar},
    {"i", u"ي", 0.15f, Middle, Ar}, {"i", u"", 0.3f, Middle, Ar}, {"i", u"ي", 0, End, Ar}, {"i", u"ى", 0.5f, End, Ar},
    {"ee", u"ي", 0, Middle | End, Ar}, {"ee", u"إي", 0, Start, Ar},
    {"o", u"أ", 0, Start, Ar}, {"o", u"ا", 0.1f, Start, Ar}, {"o", u"ع", 0.6f, Start, Ar},
    {"o", u"و", 0.3f, Middle, Ar}, {"o", u"", 0.2f, Middle, Ar}, {"o", u"و", 0.2f, End, Ar}, {"o", u"ه", 0.6f, End, Ar},
    {"o", u"", 0.8f, End, Ar},
    {"u", u"أ", 0, Start, Ar}, {"u", u"ا", 0.1f, Start, Ar}, {"u", u"ع", 0.6f, Start, Ar},
    {"u", u"و", 0.15f, Middle, Ar}, {"u", u"", 0.3f, Middle, Ar}, {"u", u"و", 0.2f, End, Ar}, {"u", u"", 0.8f, End, Ar},
    {"oo", u"و", 0, Middle | End, Ar}, {"ou", u"و", 0, Middle | End, Ar}, {"uu", u"و", 0, Middle | End, Ar},
    {"oo", u"أو", 0, Start, Ar}, {"ou", u"أو", 0, Start, Ar},
    {"ai", u"ي", 0.1f, Middle | End, Ar}, {"ay", u"ي", 0.1f, Middle | End, Ar}, {"ei", u"ي", 0.1f, Middle | End, Ar},
    {"aw", u"و", 0.1f, Middle | End, Ar}, {"ow", u"و", 0.1f, Middle | End, Ar}, {"au", u"و", 0.1f, Middle | End, Ar},
};

const Affix suffixTable[] = {
    {"ha", u"\u200Cها", 0.1f, Fa}, {"haye", u"\u200Cهای", 0.2f, Fa}, {"hay", u"\u200Cهای", 0.2f, Fa},
    {"hash", u"\u200Cهایش", 0.3f, Fa}, {"ham", u"\u200Cهایم", 0.4f, Fa}, {"hamun", u"\u200Cهایمان", 0.4f, Fa},
    {"tar", u"\u200Cتر", 0.2f, Fa}, {"tarin", u"\u200Cترین", 0.2f, Fa},
    {"an", u"ان", 0.3f, Fa}, {"i", u"ی", 0.2f, Fa}, {"am", u"م", 0.3f, Fa},
    {"et", u"ت", 0.3f, Fa}, {"at", u"ت", 0.3f, Fa}, {"esh", u"ش", 0.3f, Fa}, {"ash", u"ش", 0.3f, Fa},
    {"man", u"مان", 0.3f, Fa}, {"tan", u"تان", 0.3f, Fa}, {"shan", u"شان", 0.3f, Fa},
    {"emun", u"مان", 0.4f, Fa}, {"etun", u"تان", 0.4f, Fa}, {"eshun", u"شان", 0.4f, Fa},
    {"i", u"ي", 0.1f, Ar}, {"y", u"ي", 0.2f, Ar}, {"ak", u"ك", 0.2f, Ar}, {"ek", u"ك", 0.2f, Ar}, {"ik", u"ك", 0.2f, Ar},
    {"ki", u"ك", 0.3f, Ar}, {"ka", u"ك", 0.3f, Ar}, {"k", u"ك", 0.4f, Ar},
    {"ha", u"ها", 0.2f, Ar}, {"na", u"نا", 0.2f, Ar}, {"hu", u"ه", 0.2f, Ar}, {"uh", u"ه", 0.3f, Ar},
    {"o", u"ه", 0.4f, Ar}, {"ou", u"ه", 0.4f, Ar},
    {"hum", u"هم", 0.2f, Ar}, {"hom", u"هم", 0.2f, Ar}, {"kum", u"كم", 0.2f, Ar}, {"kom", u"كم", 0.2f, Ar},
    {"at", u"ات", 0.3f, Ar}, {"aat", u"ات", 0.2f, Ar}, {"un", u"ون", 0.3f, Ar}, {"oun", u"ون", 0.3f, Ar},
    {"oon", u"ون", 0.3f, Ar}, {"in", u"ين", 0.3f, Ar}, {"een", u"ين", 0.3f, Ar}, {"an", u"ان", 0.4f, Ar},
    {"a", u"ة", 0.3f, Ar},
};

// Transliterator tries each row that matches, not just the longest: "walkitab" is read after
// "wal", after "wa" and after "w", each with its own cost. It also looks at the letters here to
// decide whether a hyphen may follow: only rows ending in ال or لل allow one, so editing a row's
// letters can change what may be typed.
const Affix prefixTable[] = {
    {"al", u"ال", 0.3f, Ar}, {"el", u"ال", 0.4f, Ar}, {"il", u"ال", 0.5f, Ar}, {"l", u"ال", 0.8f, Ar},
    {"wal", u"وال", 0.4f, Ar}, {"wel", u"وال", 0.5f, Ar}, {"bil", u"بال", 0.4f, Ar}, {"bel", u"بال", 0.5f, Ar},
    {"fil", u"في ال", 0.8f, Ar}, {"lil", u"لل", 0.5f, Ar}, {"fal", u"فال", 0.6f, Ar},
    {"wa", u"و", 0.5f, Ar}, {"w", u"و", 0.6f, Ar}, {"bi", u"ب", 0.6f, Ar}, {"b", u"ب", 0.7f, Ar},
    {"li", u"ل", 0.7f, Ar}, {"fa", u"ف", 0.8f, Ar}, {"ka", u"ك", 0.9f, Ar},
    {"mi", u"می\u200C", 0.9f, Fa}, {"nemi", u"نمی\u200C", 0.9f, Fa},
};
// clang-format on
// The rules starting with each ASCII character, for one language.
struct RuleTable {
    // Each bucket keeps the order of the rules table, which letterByLetter relies on to choose
    // between rows of equal length. The pointers lead into that constant table, so nothing here
    // owns a rule.
    std::array<std::vector<const Rule *>, 128> byFirst;
    explicit RuleTable(Language language)
    {
        for (const Rule &r : rules) {
            if (inLanguage(r.lang, language))
                byFirst[uchar(r.latin[0])].push_back(&r);
        }
    }
};

} // namespace

// Both tables are built on the first call, whichever language is asked for, and then kept. An
// upper-case letter finds an empty list, since no rule starts with one.
const std::vector<const Rule *> &rulesFrom(Language language, char16_t c)
{
    static const RuleTable persian(Language::Persian);
    static const RuleTable arabic(Language::Arabic);
    // The function returns a reference, so the empty answer has to be an object that outlives the
    // call.
    static const std::vector<const Rule *> none;
    // This must come before the array access: a character that is already Arabic script would
    // index far past the 128 buckets.
    if (c >= 128)
        return none;
    return (language == Language::Persian ? persian : arabic).byFirst[c];
}

std::span<const Affix> suffixes()
{
    return suffixTable;
}

std::span<const Affix> prefixes()
{
    return prefixTable;
}

// Tests a bit, not equality: Both is 3, so 3 & Ar (2) is non-zero and the row belongs to Arabic as
// well as Persian. A language other than Persian is taken as Arabic.
bool inLanguage(quint8 lang, Language language)
{
    return lang & (language == Language::Persian ? Fa : Ar);
}

// Compares case-sensitively, so the text should be normalised first. An empty Latin string would
// match at every position.
bool matchesAt(QStringView text, qsizetype pos, const char *latin)
{
    for (qsizetype i = 0; latin[i]; ++i) {
        // The length is tested before the character is read, so a group running past the end of
        // the text fails: "sh" does not match at the last letter of "as".
        if (pos + i >= text.size() || text[pos + i] != QLatin1Char(latin[i]))
            return false;
    }
    return true;
}

// The start wins over the end: a group that is the whole word counts as Start only. A lone Persian
// "u" therefore takes the Start row او, not the End row و.
bool fits(quint8 where, bool atStart, bool atEnd)
{
    if (atStart)
        return where & Start;
    return where & (atEnd ? End : Middle);
}

// Knows lower case only. "y" and "w" are not vowels here, so letterByLetter writes "yy" once,
// while closedAt has to rule them out by itself.
bool isVowel(QChar c)
{
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// An Arabic vowel before two consonants is short, and so not written (قلب,
// مصر, سيّارة). A letter pair that spells one sound (sh, kh...) is one
// consonant.
bool closedAt(QStringView text, qsizetype pos)
{
    // In "qalb" from position 2, "l" and "b" make two, so the syllable is closed; a doubled letter
    // such as the "ll" of "kallam" also counts as two.
    int consonants = 0;
    while (pos < text.size() && consonants < 2) {
        const QChar c = text[pos];
        // "y" and "w" may belong to the vowel, as in "ay" and "aw", so they end the search like a
        // vowel does. Digits and the apostrophe count as consonants because they spell letters in
        // the rules.
        if (isVowel(c) || c == u'y' || c == u'w' || !(c.isLetterOrNumber() || c == u'\''))
            return false;
        // From position 2, "nasha" has just one consonant, "sh", and is open; "nashra" has "sh"
        // and "r" and is closed.
        const bool pair = pos + 1 < text.size() && text[pos + 1] == u'h' && QStringView(u"sktgdcz").contains(c);
        pos += pair ? 2 : 1;
        ++consonants;
    }
    // Running out of text after one consonant means open: "bab" from position 2 gives false.
    return consonants == 2;
}

// Transliterator looks up, stores and takes back the learned choices under this form, so changing
// it would leave choices already saved under keys that no longer match. Apostrophes and digits
// stay, as rules are spelt with them.
QString normalised(QStringView latin)
{
    QString s = latin.toString().toLower();
    s.remove(u'-');
    return s;
}

// Goes left to right, takes the longest group that fits at each position and never goes back.
// Persian "shab" reads "sh" before "s" is considered alone, then "a" and "b", giving شاب.
QString letterByLetter(Language language, QStringView latin)
{
    const QString text = normalised(latin);
    QString out;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const QChar c = text[pos];
        // Skips the first of the pair and lets the next round handle the second, so "tth" still
        // finds the group "th". Vowels are left out because "aa", "ee" and "oo" are groups with
        // rules of their own, and digits because isLetter is false for them.
        if (pos + 1 < n && text[pos + 1] == c && !isVowel(c) && c.isLetter()) {
            ++pos; // a doubled consonant is written once
            continue;
        }
        const Rule *best = nullptr;
        qsizetype bestLen = 0;
        for (const Rule *r : rulesFrom(language, c.unicode())) {
            const qsizetype len = qsizetype(qstrlen(r->latin));
            // The strict comparison keeps the earlier of two rows of equal length: a Persian "a"
            // inside a word gives ا at cost 0.4, though the later empty row costs 0.3. The end is
            // judged from where the whole group stops, not from its first letter.
            if (len > bestLen && matchesAt(text, pos, r->latin) && fits(r->where, pos == 0, pos + len == n)) {
                best = r;
                bestLen = len;
            }
        }
        // A character without a fitting rule is copied unchanged, such as "x" in Arabic; stepping
        // past it keeps the loop moving.
        if (!best) {
            out += c;
            ++pos;
            continue;
        }
        // The letters may be empty, for a short vowel that is not written: Persian "ketab" drops
        // its "e" and becomes کتاب.
        out += QString::fromUtf16(best->letters);
        // bestLen is at least 1 here, since a rule had to be longer than 0 to be chosen, so the
        // loop ends.
        pos += bestLen;
    }
    return out;
}

} // namespace SpellingRules
