/*
 * Judges words against the ignored words, the user's own words and the dictionaries of the
 * languages a word may belong to. misspelt() runs check() over each word of a paragraph, and
 * check() remembers firm verdicts in m_seen. suggestions() asks the same dictionaries but
 * remembers nothing.
 */
#include "SpellChecker.h"

#include "DictionaryService.h"

namespace {

// At this many verdicts the whole table is emptied and fills again from the words checked next.
constexpr qsizetype maxRemembered = 200'000;
// Verdicts of longer words are not kept: no dictionary holds such a word,
// and a key held down makes one ever longer, each step a new word that
// would be kept whole.
constexpr qsizetype longestRemembered = 64;

} // namespace

SpellChecker::SpellChecker(DictionaryService &service) : m_service(service) { }

SpellChecker::Verdict SpellChecker::check(QStringView word)
{
    const QString w = ArabicScript::stripMarks(word);
    if (w.isEmpty())
        return Verdict::Unknown;
    // Asked before m_seen, so a word remembered as misspelt turns correct as soon as it is ignored
    // or added. Ignoring goes by folded key and so covers every spelling that shares it.
    if (m_ignored.contains(ArabicScript::foldKey(w)) || m_service.userWords().contains(w))
        return Verdict::Correct;
    if (const auto it = m_seen.constFind(w); it != m_seen.cend())
        return *it ? Verdict::Correct : Verdict::Misspelt;

    const WordLanguage guess = guessLanguage(word);
    bool decided = true;
    bool correct = false;
    for (Language language : allLanguages) {
        if (!mayBe(guess, language))
            continue;
        const auto dictionary = m_service.checker(language);
        // One absent dictionary leaves the word open, unless another language accepts it.
        if (!dictionary)
            decided = false;
        else if (dictionary->spell(w))
            correct = true;
    }
    // Returned without being remembered, so the word is asked again once the dictionary is there.
    if (!correct && !decided)
        return Verdict::Unknown;
    if (w.size() <= longestRemembered) {
        if (m_seen.size() >= maxRemembered)
            m_seen.clear();
        m_seen.insert(w, correct);
    }
    return correct ? Verdict::Correct : Verdict::Misspelt;
}

QList<ArabicScript::Span> SpellChecker::misspelt(QStringView paragraph)
{
    QList<ArabicScript::Span> out;
    for (const ArabicScript::Span &span : ArabicScript::words(paragraph)) {
        if (check(paragraph.mid(span.start, span.length)) == Verdict::Misspelt)
            out.append(span);
    }
    return out;
}

QStringList SpellChecker::suggestions(QStringView word, int max)
{
    QStringList out;
    const WordLanguage guess = guessLanguage(word);
    QList<QStringList> perLanguage;
    for (Language language : allLanguages) {
        if (!mayBe(guess, language))
            continue;
        if (const auto dictionary = m_service.checker(language))
            perLanguage.append(dictionary->suggest(word, max));
    }
    // Taken in turn from each language, so neither crowds the other out.
    for (qsizetype i = 0; out.size() < max; ++i) {
        bool any = false;
        for (const QStringList &list : std::as_const(perLanguage)) {
            if (i < list.size()) {
                any = true;
                if (out.size() < max && !out.contains(list[i]))
                    out.append(list[i]);
            }
        }
        // Every list is used up, so the loop ends with fewer than max.
        if (!any)
            break;
    }
    return out;
}

void SpellChecker::addToDictionary(QStringView word)
{
    m_service.userWords().add(word);
    m_service.saveUserData();
}

void SpellChecker::ignore(QStringView word)
{
    // Must be the same fold that check() looks up.
    m_ignored.insert(ArabicScript::foldKey(word));
}
