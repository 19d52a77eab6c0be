/*
 * Reads a Latin word in the ways the spelling rules allow, depth first, narrowing a range of the
 * spelling index with the letters of each rule, so that a reading ends as soon as no dictionary
 * word fits it. walk() sets up one reading and starts step(), which calls itself along the text;
 * endings() branches off where a dictionary word is already complete. What they find meets in
 * add(). The hits are not cleared between walks, so readings with different beginnings compete on
 * cost.
 */
#include "LatticeWalk.h"

#include "ArabicScript.h"
#include "RankingWeights.h"
#include "SpellingRules.h"

using namespace SpellingRules;

LatticeWalk::LatticeWalk(Language language, const SpellingIndex &index, const RankingWeights &weights,
                         QStringView text)
    : m_language(language), m_index(index), m_weights(weights), m_text(text)
{
}

void LatticeWalk::walk(qsizetype from, const QString &before, float cost)
{
    m_stemStart = from;
    m_before = before;
    m_steps = 0;
    m_vowels = 0;
    // Counts runs, not letters: with a and i as vowels, "kitaab" has two.
    for (qsizetype i = from; i < m_text.size(); ++i)
        if (isVowel(m_text[i]) && (i == from || !isVowel(m_text[i - 1])))
            ++m_vowels;
    step(from, m_index.all(), cost, 0);
}

// Cost, breadth and affixed are replaced together, so they describe the same reading; on equal
// cost the first one found stays.
void LatticeWalk::add(const QString &word, float cost, int breadth, bool affixed)
{
    auto it = m_hits.find(word);
    if (it == m_hits.end())
        m_hits.insert(word, {cost, breadth, affixed});
    else if (cost < it->cost)
        *it = {cost, breadth, affixed};
}

void LatticeWalk::step(qsizetype pos, SpellingIndex::Range range, float cost, int skipped)
{
    // Bounds the branching for one walk; the hits found before the limit are kept.
    if (++m_steps > m_weights.maxSteps)
        return;
    const qsizetype n = m_text.size();
    if (pos == n) {
        if (m_index.hasWord(range)) {
            const int breadth = int(range.end - range.begin);
            for (const QString &w : m_index.words(range))
                add(m_before + w, cost, breadth, !m_before.isEmpty());
        }
        return;
    }
    if (range.depth >= 2 && m_index.hasWord(range))
        endings(pos, range, cost);
    // A doubled consonant is one letter with a shadda, seldom two.
    const QChar c = m_text[pos];
    // The first of the pair is passed over at no cost and without narrowing, and the second is
    // then read as usual. The loop below still tries the pair as two letters, with doubledAsTwo
    // added to one-letter rules.
    const bool doubled = pos + 1 < n && m_text[pos + 1] == c && !isVowel(c) && c.isLetter();
    if (doubled)
        step(pos + 1, range, cost, skipped);
    const bool atStart = pos == m_stemStart;
    for (const Rule *r : rulesFrom(m_language, c.unicode())) {
        if (!matchesAt(m_text, pos, r->latin))
            continue;
        const qsizetype len = qsizetype(qstrlen(r->latin));
        float next = cost + r->cost + (doubled && r->latin[1] == 0 ? m_weights.doubledAsTwo : 0.0f);
        if (m_language == Language::Arabic && r->latin[1] == 0 && isVowel(c) && !atStart && pos + 1 < n
            && closedAt(m_text, pos + 1))
            next += *r->letters ? m_weights.closedVowelWritten : m_weights.closedVowelLeftOut;
        // A rule without letters leaves the vowel unwritten. The first such vowel in an open
        // syllable costs nothing extra; from the second on vowelsLeftOut is added, but only in
        // words with at least vowelsLeftOutFrom runs of vowels.
        const bool leftOut = !*r->letters && isVowel(c) && !(pos + 1 < n && closedAt(m_text, pos + 1));
        if (leftOut && skipped >= 1 && m_vowels >= m_weights.vowelsLeftOutFrom)
            next += m_weights.vowelsLeftOut;
        if (next > m_weights.maxCost || !fits(r->where, atStart, pos + len == n))
            continue;
        SpellingIndex::Range narrowed = range;
        // A letter that folds to 0 does not narrow the range, and a rule without letters passes it
        // on as it is.
        for (const char16_t *l = r->letters; *l && !narrowed.isEmpty(); ++l) {
            if (const char16_t f = SpellingIndex::foldLetter(*l))
                narrowed = m_index.next(narrowed, f);
        }
        if (!narrowed.isEmpty())
            step(pos + len, narrowed, next, skipped + (leftOut ? 1 : 0));
    }
}

void LatticeWalk::endings(qsizetype pos, SpellingIndex::Range range, float cost)
{
    const QStringView rest = m_text.mid(pos);
    for (const Affix &a : suffixes()) {
        // The ending must be all of the remaining text, not just the start of it.
        if (!inLanguage(a.lang, m_language) || rest != QLatin1StringView(a.latin))
            continue;
        for (QString w : m_index.words(range)) {
            if (w.endsWith(u'\u0629')) // teh marbuta opens before an ending
                w.back() = u'\u062A';
            QString letters = QString::fromUtf16(a.letters);
            // After a letter that does not join to the next one, the non-joiner would change
            // nothing, so it is left out.
            if (letters.startsWith(QChar(ArabicScript::zwnj)) && ArabicScript::isNonJoining(w.back().unicode()))
                letters.remove(0, 1);
            add(m_before + w + letters, cost + a.cost, 1, true);
        }
    }
    if (m_language == Language::Arabic && rest.size() > 1 && rest.front() == u't')
        tehMarbutaBeforeEnding(rest.mid(1), range, cost);
}

// An Arabic teh marbuta is spoken as t before an ending: "sayyarti" is
// سيارة + ي, written سيارتي.
void LatticeWalk::tehMarbutaBeforeEnding(QStringView rest, SpellingIndex::Range range, float cost)
{
    // For "sayyarti" the range stands after "sayyar" and `rest` is "i", the t being taken off by
    // endings(). The teh marbuta has to be added to the range here to reach the word.
    const SpellingIndex::Range withTeh = m_index.next(range, SpellingIndex::foldLetter(u'\u0629'));
    if (withTeh.isEmpty() || !m_index.hasWord(withTeh))
        return;
    for (const Affix &a : suffixes()) {
        if (!inLanguage(a.lang, m_language) || rest != QLatin1StringView(a.latin) || a.letters[0] == u'\u0629')
            continue;
        for (QString w : m_index.words(withTeh)) {
            // The range was narrowed by the folded letter, so the word's real last letter is
            // checked before it is replaced.
            if (!w.endsWith(u'\u0629'))
                continue;
            w.back() = u'\u062A';
            add(m_before + w + QString::fromUtf16(a.letters), cost + a.cost + m_weights.tehBeforeEnding, 1, true);
        }
    }
}
