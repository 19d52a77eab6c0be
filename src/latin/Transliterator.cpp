#include "Transliterator.h"

#include "ArabicScript.h"
#include "Dictionary.h"
#include "DictionaryService.h"
#include "SpellingIndex.h"
#include "SpellingRules.h"

#include <QFile>

#include <algorithm>
#include <cmath>

using namespace SpellingRules;

namespace {

int languageSlot(Language language)
{
    return language == Language::Persian ? 0 : 1;
}

// The ways a whole word may be read: as it is, as a stem after each
// beginning it starts with, and with the article spoken as the sun letter
// after it ("assalam" is السلام).
QHash<QString, LatticeWalk::Hit> readings(Language language, const SpellingIndex &index,
                                          const RankingWeights &weights, const QString &text)
{
    LatticeWalk walk(language, index, weights, text);
    walk.walk(0, {}, 0);
    for (const Affix &p : prefixes()) {
        if (!inLanguage(p.lang, language) || !matchesAt(text, 0, p.latin))
            continue;
        const qsizetype len = qsizetype(qstrlen(p.latin));
        if (len + 2 <= text.size())
            walk.walk(len, QString::fromUtf16(p.letters), p.cost);
    }
    if (language == Language::Arabic && text.size() > 4 && text[0] == u'a' && text[1] == text[2]
        && QStringLiteral("tdrzsnl").contains(text[1]))
        walk.walk(2, QStringLiteral("ال"), weights.sunLetterArticle);
    return walk.hits();
}

// What use in real text takes off a reading's cost: in proportion up to a
// knee, much less past it, so that a very common word does not push out a
// closer spelling but two common words keep their order (إلى before إلا).
float useGain(float use, const RankingWeights &k)
{
    if (use <= k.useGainFrom)
        return 0;
    const float knee = k.useGainMost / k.useGainPerUnit;
    return std::min(use, knee) * k.useGainPerUnit + std::max(0.0f, use - knee) * k.useGainPastMost;
}

// What the index cannot tell: the last letter's form, from the Latin ending.
float endingLoss(Language language, QStringView text, const QString &word, const RankingWeights &weights)
{
    if (word.endsWith(u'\u0649') && (text.endsWith(u'i') || text.endsWith(u'y')))
        return weights.finalAlefMaksuraForI;
    if (language != Language::Arabic || !text.endsWith(u'a'))
        return 0;
    // A spoken "a" is ة (مدرسة) or ى (على), not ه, spoken "h", "uh" or "o"
    // (كتابه), nor ي, spoken "i".
    if (word.endsWith(u'\u0647') || word.endsWith(u'\u064A'))
        return weights.finalHehOrYehForA;
    if (!text.endsWith(QLatin1String("aa")) && word.endsWith(u'\u0649'))
        return weights.finalAlefMaksuraForShortA;
    return 0;
}

} // namespace

Transliterator::Transliterator(DictionaryService &service, const RankingWeights &weights)
    : m_service(service), m_weights(weights), m_learned(service)
{
}

Transliterator::~Transliterator() = default;

bool Transliterator::isSpellingChar(Language language, QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '\'')
        return true;
    // The Arabic rules spell with these digits, so LatinSpelling takes them as letters while a
    // word is typed; there a plain 1 or 4 still picks a candidate, and the others need Alt. In
    // Persian no digit is a spelling character, so 1 to 9 all pick.
    return language == Language::Arabic && u >= '2' && u <= '9' && u != '4';
}

bool Transliterator::continuesWord(Language language, QStringView pending, QChar c)
{
    if (isSpellingChar(language, c))
        return true;
    if (c != u'-')
        return false;
    // A beginning that ends in the article: "al-", "wal-", "bil-", "lil-"...
    const QString before = pending.toString().toLower();
    for (const Affix &p : prefixes()) {
        const QStringView letters(p.letters);
        if (inLanguage(p.lang, language) && before == QLatin1StringView(p.latin)
            && (letters.endsWith(u"ال") || letters.endsWith(u"لل")))
            return true;
    }
    return false;
}

QString Transliterator::punctuation(Language, QChar c)
{
    // A character without a form of its own comes back unchanged. LatinSpelling compares the
    // result with the key typed to decide whether to write it or leave the key to the field.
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
    return SpellingRules::letterByLetter(language, latin);
}

int Transliterator::frequencyRank(Language language, const QString &word)
{
    const int slot = languageSlot(language);
    // The flag is set before the file is opened, so a list that cannot be read is tried once and
    // not at every word.
    if (!m_commonLoaded[slot]) {
        m_commonLoaded[slot] = true;
        QFile file(language == Language::Persian ? QStringLiteral(":/dictionary/common-fa.txt")
                                                 : QStringLiteral(":/dictionary/common-ar.txt"));
        if (file.open(QIODevice::ReadOnly)) {
            int rank = 0;
            for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                const QString w = line.trimmed();
                // Blank lines and # lines take no rank. When two words fold to the same key, the
                // later one's rank replaces the earlier.
                if (!w.isEmpty() && !w.startsWith(u'#'))
                    m_common[slot].insert(ArabicScript::foldKey(w), rank++);
            }
        }
    }
    return m_common[slot].value(ArabicScript::foldKey(word), -1);
}

std::vector<Transliterator::Ranked> Transliterator::rank(Language language, const Dictionary &dictionary,
                                                         const QString &text,
                                                         const QHash<QString, LatticeWalk::Hit> &hits)
{
    const RankingWeights &k = m_weights;
    std::vector<Ranked> ranked;
    const WordStore &counts = m_service.wordCounts();
    for (auto it = hits.cbegin(); it != hits.cend(); ++it) {
        const QString &w = it.key();
        if (it->affixed && !dictionary.known(w))
            continue;
        float score = it->cost;
        // Use in real text, or our own list of everyday words when it is wanted and says more.
        const float use = dictionary.use(w);
        const int rank = dictionary.ownLists() ? frequencyRank(language, w) : -1;
        const float listed = rank >= 0 ? k.listedGain - k.listedRankLoss * std::min(1.0f, float(rank) / k.listedRanks) : 0;
        if (rank >= 0 || use > k.useGainFrom)
            score -= std::max(listed, useGain(use, k));
        else
            score += k.unusedLoss - k.unusedBreadthGain * std::log2(float(std::max(1, it->breadth)));
        score -= k.useTieBreak * std::max(0.0f, use);
        score += endingLoss(language, text, w, k);
        if (it->affixed)
            score += k.affixed;
        if (const int used = counts.count(w); used > 0)
            score -= std::min(k.writtenGainMost, k.writtenGainPerDoubling * std::log2(1.0f + float(used)));
        ranked.push_back({w, score});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.score != b.score)
            return a.score < b.score;
        if (a.word.size() != b.word.size())
            return a.word.size() < b.word.size();
        return a.word < b.word;
    });
    return ranked;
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
    const QString learned = m_learned.chosen(language, text);

    std::vector<Ranked> ranked;
    const std::shared_ptr<const Dictionary> dictionary = m_service.use(language);
    if (dictionary && !dictionary->spellingIndex().isEmpty())
        ranked = rank(language, *dictionary, text, readings(language, dictionary->spellingIndex(), m_weights, text));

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

QString Transliterator::learn(Language language, QStringView latin, const QString &chosen)
{
    return m_learned.learn(language, normalised(latin), chosen);
}

void Transliterator::forget(Language language, QStringView latin, const QString &chosen, const QString &previous)
{
    m_learned.forget(language, normalised(latin), chosen, previous);
}
