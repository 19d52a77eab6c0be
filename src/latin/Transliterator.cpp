#include "Transliterator.h"

#include "ArabicScript.h"
#include "Dictionary.h"
#include "DictionaryService.h"
#include "MergeLock.h"
#include "SetAsideNotes.h"
#include "SpellingIndex.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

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

// clang-format off
const Rule rules[] = {
    // Consonants.
    {"b", u"ب", 0, Any, Both},
    {"p", u"پ", 0, Any, Fa}, {"p", u"ب", 0.3f, Any, Ar},
    {"t", u"ت", 0, Any, Both}, {"t", u"ط", 0.8f, Any, Both}, {"t", u"ث", 0.8f, Any, Ar}, {"t", u"ة", 0.5f, End, Ar},
    {"th", u"ث", 0.1f, Any, Ar}, {"th", u"ذ", 0.8f, Any, Ar}, {"th", u"ث", 0.6f, Any, Fa},
    {"s", u"س", 0, Any, Both}, {"s", u"ص", 0.7f, Any, Both}, {"s", u"ث", 1.0f, Any, Both},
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

struct Affix {
    const char *latin;
    const char16_t *letters;
    float cost;
    quint8 lang;
};

// Endings written after a whole word; a result must pass the spell checker.
const Affix suffixes[] = {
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

// Beginnings written before a whole Arabic word: the article and the
// one-letter conjunctions and prepositions.
const Affix prefixes[] = {
    {"al", u"ال", 0.3f, Ar}, {"el", u"ال", 0.4f, Ar}, {"il", u"ال", 0.5f, Ar}, {"l", u"ال", 0.8f, Ar},
    {"wal", u"وال", 0.4f, Ar}, {"wel", u"وال", 0.5f, Ar}, {"bil", u"بال", 0.4f, Ar}, {"bel", u"بال", 0.5f, Ar},
    {"fil", u"في ال", 0.8f, Ar}, {"lil", u"لل", 0.5f, Ar}, {"fal", u"فال", 0.6f, Ar},
    {"wa", u"و", 0.5f, Ar}, {"w", u"و", 0.6f, Ar}, {"bi", u"ب", 0.6f, Ar}, {"b", u"ب", 0.7f, Ar},
    {"li", u"ل", 0.7f, Ar}, {"fa", u"ف", 0.8f, Ar}, {"ka", u"ك", 0.9f, Ar},
    {"mi", u"می\u200C", 0.9f, Fa}, {"nemi", u"نمی\u200C", 0.9f, Fa},
};
// clang-format on

constexpr float maxCost = 4.0f;
constexpr float useWeight = 0.12f; // cost taken off per unit of use in real text
constexpr int maxSteps = 40000; // nodes walked per word: bounds the time of an odd input

bool inLanguage(quint8 lang, Language language)
{
    return lang & (language == Language::Persian ? Fa : Ar);
}

// The rules starting with each ASCII character, for one language.
struct RuleTable {
    std::array<std::vector<const Rule *>, 128> byFirst;
    explicit RuleTable(Language language)
    {
        for (const Rule &r : rules) {
            if (inLanguage(r.lang, language))
                byFirst[uchar(r.latin[0])].push_back(&r);
        }
    }
};

const RuleTable &ruleTable(Language language)
{
    static const RuleTable persian(Language::Persian);
    static const RuleTable arabic(Language::Arabic);
    return language == Language::Persian ? persian : arabic;
}

bool matchesAt(QStringView text, qsizetype pos, const char *latin)
{
    for (qsizetype i = 0; latin[i]; ++i) {
        if (pos + i >= text.size() || text[pos + i] != QLatin1Char(latin[i]))
            return false;
    }
    return true;
}

bool fits(quint8 where, bool atStart, bool atEnd)
{
    if (atStart)
        return where & Start;
    return where & (atEnd ? End : Middle);
}

bool isVowel(QChar c)
{
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

// Whether two consonants follow at pos, a closed syllable: an Arabic vowel
// before them is short, and so not written (قلب, مصر, سيّارة). A letter
// pair that spells one sound (sh, kh...) is one consonant.
bool closedAt(QStringView text, qsizetype pos)
{
    int consonants = 0;
    while (pos < text.size() && consonants < 2) {
        const QChar c = text[pos];
        if (isVowel(c) || c == u'y' || c == u'w' || !(c.isLetterOrNumber() || c == u'\''))
            return false;
        const bool pair = pos + 1 < text.size() && text[pos + 1] == u'h' && QStringView(u"sktgdcz").contains(c);
        pos += pair ? 2 : 1;
        ++consonants;
    }
    return consonants == 2;
}

QString normalised(QStringView latin)
{
    QString s = latin.toString().toLower();
    s.remove(u'-');
    return s;
}

int languageSlot(Language language)
{
    return language == Language::Persian ? 0 : 1;
}

} // namespace

// A walk of the spelling lattice over the dictionary's index.
struct Transliterator::Found {
    struct Hit {
        float cost;
        int breadth; // index entries under the word's key: how productive it is
        bool affixed;
    };
    QHash<QString, Hit> hits;

    void add(const QString &word, float cost, int breadth, bool affixed)
    {
        auto it = hits.find(word);
        if (it == hits.end())
            hits.insert(word, {cost, breadth, affixed});
        else if (cost < it->cost)
            *it = {cost, breadth, affixed};
    }
};

namespace {

struct Walk {
    Language language;
    const SpellingIndex &index;
    const Dictionary &dictionary;
    QStringView text;
    qsizetype stemStart = 0;
    QString before; // letters of a prefix already written
    Transliterator *owner = nullptr;
    int steps = 0;

    template<typename Add>
    void run(qsizetype pos, SpellingIndex::Range range, float cost, Add &add)
    {
        if (++steps > maxSteps)
            return;
        const qsizetype n = text.size();
        if (pos == n) {
            if (index.hasWord(range)) {
                const int breadth = int(range.end - range.begin);
                for (const QString &w : index.words(range))
                    add(before + w, cost, breadth, !before.isEmpty());
            }
            return;
        }
        if (range.depth >= 2 && index.hasWord(range)) {
            const QStringView rest = text.mid(pos);
            for (const Affix &a : suffixes) {
                if (!inLanguage(a.lang, language) || rest != QLatin1StringView(a.latin))
                    continue;
                for (QString w : index.words(range)) {
                    if (w.endsWith(u'\u0629')) // teh marbuta opens before an ending
                        w.back() = u'\u062A';
                    QString letters = QString::fromUtf16(a.letters);
                    if (letters.startsWith(QChar(ArabicScript::zwnj)) && ArabicScript::isNonJoining(w.back().unicode()))
                        letters.remove(0, 1);
                    add(before + w + letters, cost + a.cost, 1, true);
                }
            }
            // An Arabic teh marbuta is spoken as t before an ending: "sayyarti"
            // is سيارة + ي, written سيارتي.
            if (language == Language::Arabic && rest.size() > 1 && rest.front() == u't') {
                const SpellingIndex::Range withTeh = index.next(range, SpellingIndex::foldLetter(u'\u0629'));
                if (!withTeh.isEmpty() && index.hasWord(withTeh)) {
                    for (const Affix &a : suffixes) {
                        if (!inLanguage(a.lang, language) || rest.mid(1) != QLatin1StringView(a.latin)
                            || a.letters[0] == u'\u0629')
                            continue;
                        for (QString w : index.words(withTeh)) {
                            if (!w.endsWith(u'\u0629'))
                                continue;
                            w.back() = u'\u062A';
                            add(before + w + QString::fromUtf16(a.letters), cost + a.cost + 0.1f, 1, true);
                        }
                    }
                }
            }
        }
        // A doubled consonant is one letter with a shadda, seldom two.
        const QChar c = text[pos];
        const bool doubled = pos + 1 < n && text[pos + 1] == c && !isVowel(c) && c.isLetter();
        if (doubled)
            run(pos + 1, range, cost, add);
        if (c.unicode() >= 128)
            return;
        const bool atStart = pos == stemStart;
        for (const Rule *r : ruleTable(language).byFirst[c.unicode()]) {
            if (!matchesAt(text, pos, r->latin))
                continue;
            const qsizetype len = qsizetype(qstrlen(r->latin));
            float next = cost + r->cost + (doubled && r->latin[1] == 0 ? 0.3f : 0.0f);
            if (language == Language::Arabic && r->latin[1] == 0 && isVowel(c) && !atStart && pos + 1 < n
                && closedAt(text, pos + 1))
                next += *r->letters ? 0.3f : -0.1f;
            if (next > maxCost || !fits(r->where, atStart, pos + len == n))
                continue;
            SpellingIndex::Range narrowed = range;
            for (const char16_t *l = r->letters; *l && !narrowed.isEmpty(); ++l) {
                if (const char16_t f = SpellingIndex::foldLetter(*l))
                    narrowed = index.next(narrowed, f);
            }
            if (!narrowed.isEmpty())
                run(pos + len, narrowed, next, add);
        }
    }
};

} // namespace

Transliterator::Transliterator(DictionaryService &service) : m_service(service) { }

Transliterator::~Transliterator() = default;

bool Transliterator::isSpellingChar(Language language, QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '\'')
        return true;
    return language == Language::Arabic && u >= '2' && u <= '9' && u != '4';
}

QString Transliterator::punctuation(Language, QChar c)
{
    switch (c.unicode()) {
    case ',': return QStringLiteral("،");
    case '?': return QStringLiteral("؟");
    case ';': return QStringLiteral("؛");
    case '%': return QStringLiteral("٪");
    default: return QString(c);
    }
}

QString Transliterator::letterByLetter(Language language, QStringView latin)
{
    const QString text = normalised(latin);
    QString out;
    const qsizetype n = text.size();
    qsizetype pos = 0;
    while (pos < n) {
        const QChar c = text[pos];
        if (pos + 1 < n && text[pos + 1] == c && !isVowel(c) && c.isLetter()) {
            ++pos; // a doubled consonant is written once
            continue;
        }
        const Rule *best = nullptr;
        qsizetype bestLen = 0;
        if (c.unicode() < 128) {
            for (const Rule *r : ruleTable(language).byFirst[c.unicode()]) {
                const qsizetype len = qsizetype(qstrlen(r->latin));
                if (len > bestLen && matchesAt(text, pos, r->latin) && fits(r->where, pos == 0, pos + len == n)) {
                    best = r;
                    bestLen = len;
                }
            }
        }
        if (!best) {
            out += c;
            ++pos;
            continue;
        }
        out += QString::fromUtf16(best->letters);
        pos += bestLen;
    }
    return out;
}

int Transliterator::frequencyRank(Language language, const QString &word)
{
    const int slot = languageSlot(language);
    if (!m_commonLoaded[slot]) {
        m_commonLoaded[slot] = true;
        QFile file(language == Language::Persian ? QStringLiteral(":/dictionary/common-fa.txt")
                                                 : QStringLiteral(":/dictionary/common-ar.txt"));
        if (file.open(QIODevice::ReadOnly)) {
            int rank = 0;
            for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                const QString w = line.trimmed();
                if (!w.isEmpty() && !w.startsWith(u'#'))
                    m_common[slot].insert(ArabicScript::foldKey(w), rank++);
            }
        }
    }
    return m_common[slot].value(ArabicScript::foldKey(word), -1);
}

QStringList Transliterator::candidates(Language language, QStringView latin, int max)
{
    QStringList out;
    if (max <= 0)
        return out;
    const QString text = normalised(latin);
    const QString literal = letterByLetter(language, latin);
    if (text.isEmpty())
        return out;
    loadLearned();
    const QString learned = m_learned.value(languageCode(language) + u'\t' + text);

    const std::shared_ptr<const Dictionary> dictionary = m_service.use(language);
    Found found;
    if (dictionary && !dictionary->spellingIndex().isEmpty()) {
        const SpellingIndex &index = dictionary->spellingIndex();
        Walk walk{language, index, *dictionary, text, 0, {}};
        auto add = [&](const QString &w, float cost, int breadth, bool affixed) { found.add(w, cost, breadth, affixed); };
        walk.run(0, index.all(), 0, add);
        for (const Affix &p : prefixes) {
            if (!inLanguage(p.lang, language) || !matchesAt(text, 0, p.latin))
                continue;
            const qsizetype len = qsizetype(qstrlen(p.latin));
            if (len + 2 > text.size())
                continue;
            walk.before = QString::fromUtf16(p.letters);
            walk.stemStart = len;
            walk.steps = 0;
            walk.run(len, index.all(), p.cost, add);
        }
        // The article before a sun letter is spoken as that letter doubled: "assalam".
        if (language == Language::Arabic && text.size() > 4 && text[0] == u'a' && text[1] == text[2]
            && QStringLiteral("tdrzsnl").contains(text[1])) {
            walk.before = QStringLiteral("ال");
            walk.stemStart = 2;
            walk.steps = 0;
            walk.run(2, index.all(), 0.3f, add);
        }
    }

    struct Ranked {
        QString word;
        float score;
    };
    std::vector<Ranked> ranked;
    const WordStore &counts = m_service.wordCounts();
    for (auto it = found.hits.cbegin(); it != found.hits.cend(); ++it) {
        const QString &w = it.key();
        if (it->affixed && !dictionary->known(w))
            continue;
        float score = it->cost;
        // Use in real text, and our own list of everyday words when it is wanted.
        const float use = dictionary->use(w);
        const int rank = dictionary->ownLists() ? frequencyRank(language, w) : -1;
        if (rank >= 0)
            score -= 1.2f - 0.6f * std::min(1.0f, float(rank) / 400.0f);
        else if (use > 0.5f)
            score -= std::min(1.2f, useWeight * use);
        else
            score += 0.4f - 0.1f * std::log2(float(std::max(1, it->breadth)));
        score -= 0.01f * std::max(0.0f, use); // of two spellings of one key, the one used more
        // The index does not tell ي from ى; a final "i" is ي (حبيبي), as the rules say.
        if (w.endsWith(u'\u0649') && (text.endsWith(u'i') || text.endsWith(u'y')))
            score += 0.3f;
        // Nor ة from ه: an Arabic word ending in a spoken "a" is ة (مدرسة) or
        // ى (على), not ه, spoken "h", "uh" or "o" (كتابه), nor ي, spoken "i".
        if (language == Language::Arabic && text.endsWith(u'a') && (w.endsWith(u'\u0647') || w.endsWith(u'\u064A')))
            score += 0.3f;
        else if (language == Language::Arabic && text.endsWith(u'a') && !text.endsWith(QLatin1String("aa"))
                 && w.endsWith(u'\u0649'))
            score += 0.15f; // ى is mostly a long "aa"; a short one is ة more often
        if (it->affixed)
            score += 0.3f;
        if (const int used = counts.count(w); used > 0)
            score -= std::min(1.2f, 0.4f * std::log2(1.0f + float(used)));
        ranked.push_back({w, score});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.score != b.score)
            return a.score < b.score;
        if (a.word.size() != b.word.size())
            return a.word.size() < b.word.size();
        return a.word < b.word;
    });
    if (!learned.isEmpty())
        out.append(learned);
    // One form of a word found both with and without a ZWNJ: the one with it.
    // Only the plural ending takes the ZWNJ always; بهتر and بیشتر stay joined.
    QHash<QString, QString> byPlain;
    for (const Ranked &r : ranked) {
        QString &form = byPlain[ArabicScript::withoutJoiners(r.word)];
        if (form.isEmpty() || (form.size() < r.word.size() && r.word.contains(QStringLiteral("\u200Cها"))))
            form = r.word;
    }
    for (const Ranked &r : ranked) {
        if (out.size() >= max)
            break;
        const QString &w = byPlain.value(ArabicScript::withoutJoiners(r.word));
        if (!out.contains(w))
            out.append(w);
    }
    if (!out.contains(literal)) {
        if (out.size() >= max)
            out.removeLast();
        out.append(literal);
    }
    return out;
}

QString Transliterator::learnedPath() const
{
    return m_service.dataFolder() + QStringLiteral("/spellings.txt");
}

namespace {

constexpr QByteArrayView learnedHeader = "zarnab-spellings 1";
constexpr qint64 kMaxLearnedSize = 16 * 1024 * 1024;

bool isPrintableAscii(QStringView s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 128 && c.isPrint(); });
}

} // namespace

void Transliterator::loadLearned()
{
    if (m_learnedLoaded)
        return;
    m_learnedLoaded = true;
    readLearned(m_learned);
}

bool Transliterator::readLearned(QHash<QString, QString> &learned)
{
    learned.clear();
    const UserFile::List list = UserFile::readList(learnedPath(), learnedHeader, kMaxLearnedSize);
    if (list.status == UserFile::Read::Missing)
        return true;
    QString why = list.error;
    QHash<QString, QString> read;
    for (const QString &line : list.lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() != 3 || (f[0] != u"fa" && f[0] != u"ar") || f[1].isEmpty() || f[2].isEmpty()
            || f[1] != normalised(f[1]) || !isPrintableAscii(f[1])) {
            why = QCoreApplication::translate("Transliterator", "a line that is not a language, a spelling and a word");
            break;
        }
        read.insert(f[0] + u'\t' + f[1], f[2]);
    }
    if (why.isEmpty()) {
        learned = read;
        return true;
    }
    const QString aside = UserFile::setAside(learnedPath(), why);
    m_damage.append(SetAsideNotes::message({learnedPath(), aside, why}));
    return false;
}

bool Transliterator::saveLearned()
{
    // Another copy's choices since are kept; this copy's latest win. When the
    // lock or the write fails, they wait for the next choice.
    const MergeLock lock(learnedPath());
    QHash<QString, QString> merged;
    if (!lock.isLocked())
        return false;
    if (!readLearned(merged))
        merged = m_learned;
    for (auto it = m_learnedHere.cbegin(); it != m_learnedHere.cend(); ++it)
        merged.insert(it.key(), it.value());
    QStringList keys = merged.keys();
    keys.sort();
    QStringList lines;
    lines.reserve(keys.size());
    for (const QString &k : std::as_const(keys))
        lines.append(k + u'\t' + merged.value(k));
    if (!UserFile::writeList(learnedPath(), learnedHeader, lines))
        return false;
    m_learned = std::move(merged);
    m_learnedHere.clear();
    return true;
}

void Transliterator::learn(Language language, QStringView latin, const QString &chosen)
{
    const QString text = normalised(latin);
    if (text.isEmpty() || chosen.isEmpty() || chosen.contains(u'\t') || chosen.contains(u'\n')
        || !isPrintableAscii(text))
        return;
    loadLearned();
    const QString key = languageCode(language) + u'\t' + text;
    if (m_learned.value(key) == chosen)
        return;
    m_learned.insert(key, chosen);
    m_learnedHere.insert(key, chosen);
    saveLearned();
}
