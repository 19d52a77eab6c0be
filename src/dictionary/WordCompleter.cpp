#include "WordCompleter.h"

#include "ArabicForms.h"
#include "ArabicScript.h"
#include "DictionaryService.h"
#include "PersianMorphology.h"
#include "NextWords.h"

#include <QSet>

#include <algorithm>
#include <vector>

WordCompleter::WordCompleter(DictionaryService &service) : m_service(service) { }

bool WordCompleter::isPersianPrefix(QStringView word)
{
    const QString w = ArabicScript::foldKey(word);
    return w == u"می" || w == u"نمی" || w == u"بی";
}

QString WordCompleter::partialWordBefore(QStringView text, qsizetype caret)
{
    qsizetype from = qBound<qsizetype>(0, caret, text.size());
    const qsizetype to = from;
    while (from > 0) {
        const char16_t c = text[from - 1].unicode();
        if (!ArabicScript::isWordChar(c) && c != ArabicScript::zwnj && c != ArabicScript::zwj)
            break;
        --from;
    }
    return text.mid(from, to - from).toString();
}

WordLanguage WordCompleter::languageBefore(QStringView text)
{
    // A few words back at most: a quotation in the other language ends soon.
    const auto spans = ArabicScript::words(text);
    for (qsizetype i = spans.size() - 1, seen = 0; i >= 0 && seen < 12; --i, ++seen) {
        const WordLanguage guess = guessLanguage(text.mid(spans[i].start, spans[i].length));
        if (guess != WordLanguage::Either)
            return guess;
    }
    return WordLanguage::Either;
}

WordLanguage WordCompleter::textLanguage(QStringView before)
{
    if (const WordLanguage shown = languageBefore(before); shown != WordLanguage::Either)
        return shown;
    // A keyboard turned to a language says more than words both write.
    if (m_keyboard)
        return WordLanguage::Either;
    const auto persian = m_service.use(Language::Persian);
    const auto arabic = m_service.use(Language::Arabic);
    if (!persian || !arabic)
        return WordLanguage::Either;
    // Each word weighs by how much more one language uses it (its use is a
    // log of its count): a word of both, as من, counts little against one
    // of one, as خانه, which the other's table has seen by chance.
    const auto spans = ArabicScript::words(before);
    float lean = 0; // above 0: Persian
    for (qsizetype i = spans.size() - 1, seen = 0; i >= 0 && seen < 12; --i, ++seen) {
        const QString word = ArabicScript::stripMarks(before.mid(spans[i].start, spans[i].length));
        const float p = persian->use(word), a = arabic->use(word);
        if (p >= 0 || a >= 0)
            lean += std::clamp(std::max(p, 0.0f) - std::max(a, 0.0f), -5.0f, 5.0f);
    }
    if (lean >= 2)
        return WordLanguage::Persian;
    if (lean <= -2)
        return WordLanguage::Arabic;
    return WordLanguage::Either;
}

QStringList WordCompleter::following(QStringView prefix, QStringView before, int max)
{
    WordLanguage language = guessLanguage(prefix);
    if (language == WordLanguage::Either)
        language = textLanguage(before);
    if (language != WordLanguage::Either)
        m_writing = language;
    // Nothing written shows it yet: the keyboard's language.
    WordLanguage writing = m_writing;
    if (writing == WordLanguage::Either && m_keyboard)
        writing = *m_keyboard == Language::Persian ? WordLanguage::Persian : WordLanguage::Arabic;
    QStringList out;
    const QString prefixKey = ArabicScript::foldKey(prefix);
    // What this user wrote after the same word, in the language being written.
    if (const auto seen = m_nextWords ? m_written.constFind(NextWords::contextOf(before).last) : m_written.cend();
        seen != m_written.cend())
        for (const Written &w : *seen) {
            if (out.size() >= max)
                break;
            if (w.count > 0 && w.key.size() > prefixKey.size() && w.key.startsWith(prefixKey) && w.word.startsWith(prefix)
                && (w.language == WordLanguage::Either || writing == WordLanguage::Either || w.language == writing))
                out.append(w.word);
        }
    const NextWords *table = writing == WordLanguage::Either || !m_nextWords ? nullptr
                                                            : NextWords::of(writing == WordLanguage::Persian ? Language::Persian : Language::Arabic);
    if (table)
        for (const auto &s : table->after(NextWords::contextOf(before), max, prefixKey))
            if (out.size() < max && s.word.startsWith(prefix) && !out.contains(s.word)) // never a letter or ZWNJ written taken back
                out.append(s.word);
    return out;
}

void WordCompleter::setKeyboardLanguage(std::optional<Language> language)
{
    if (language && language != m_keyboard)
        m_writing = *language == Language::Persian ? WordLanguage::Persian : WordLanguage::Arabic;
    m_keyboard = language;
}

void WordCompleter::noteWritten(QStringView word, std::optional<QString> before)
{
    if (const WordLanguage language = guessLanguage(word); language != WordLanguage::Either)
        m_writing = language;
    m_service.wordCounts().add(word);
    const QString bare = ArabicScript::stripMarks(word);
    if (!before || bare.isEmpty())
        return;
    std::vector<Written> &after = m_written[NextWords::contextOf(*before).last];
    auto it = std::find_if(after.begin(), after.end(), [&](const Written &w) { return w.word == bare; });
    if (it == after.end()) {
        if (m_writtenPairs >= kWrittenPairsMost || qsizetype(after.size()) >= kWrittenAfterMost)
            return;
        ++m_writtenPairs;
        after.push_back({bare, ArabicScript::foldKey(bare), guessLanguage(bare), 0});
        it = after.end() - 1;
    }
    ++it->count;
    // Kept the most written first: the word moves up past those written less.
    for (; it != after.begin() && (it - 1)->count < it->count; --it)
        std::iter_swap(it, it - 1);
}

void WordCompleter::forgetWritten(QStringView word, const QString &before)
{
    const auto seen = m_written.find(NextWords::contextOf(before).last);
    if (seen == m_written.end())
        return;
    const QString bare = ArabicScript::stripMarks(word);
    auto it = std::find_if(seen->begin(), seen->end(), [&](const Written &w) { return w.word == bare; });
    if (it == seen->end() || it->count <= 0)
        return;
    --it->count;
    for (; it + 1 != seen->end() && (it + 1)->count > it->count; ++it)
        std::iter_swap(it, it + 1);
}

QList<WordCompleter::Completion> WordCompleter::complete(QStringView partial, int max, QStringView before)
{
    QList<Completion> out;
    const QString prefix = ArabicScript::stripMarks(partial);
    if (max <= 0)
        return out;
    if (ArabicScript::foldKey(prefix).isEmpty()) {
        // The next word: after a space, or at the start of the line.
        if (!partial.isEmpty() || (!before.isEmpty() && !before.back().isSpace()))
            return out;
        for (const QString &w : following({}, before, max))
            out.append({w, isPersianPrefix(w) ? QChar(ArabicScript::zwnj) : QChar(u' ')});
        return out;
    }
    QStringList words;
    QSet<QString> spelt; // one spelling of a word: the first, with or without a ZWNJ
    auto add = [&](const QString &w) {
        const QString plain = ArabicScript::withoutJoiners(w);
        if (!spelt.contains(plain)) {
            spelt.insert(plain);
            words.append(w);
        }
    };
    // More than shown is asked of each list: the word as written and other
    // spellings of one word are left out. The index keeps this many ready.
    const int asked = max + 4;
    // After a ZWNJ written, the user's own words too only where they go on
    // from it, and begin with the ZWNJ as written (کتابهای as کتاب‌های).
    const bool afterJoiner = prefix.contains(QChar(ArabicScript::zwnj));
    const auto goOn = [&](const QString &w) {
        if (!afterJoiner)
            return w;
        const QString rest = PersianMorphology::restAfterJoiner(prefix, w);
        return rest.isNull() ? rest : prefix + rest;
    };
    for (const QString &w : following(prefix, before, max))
        add(w);
    // A Persian prefix is offered whole, since it takes a ZWNJ and not a space.
    for (const QString &w : m_service.wordCounts().complete(prefix, asked, true))
        if (ArabicScript::foldKey(w).size() > ArabicScript::foldKey(prefix).size() || isPersianPrefix(w))
            if (const QString g = goOn(w); !g.isNull())
                add(g);
    for (const QString &w : m_service.userWords().complete(prefix, max))
        if (const QString g = goOn(w); !g.isNull())
            add(g);

    if (words.size() < max) {
        // The dictionaries' words by use, then the forms made by putting a
        // clitic before an Arabic stem: a derived form never hides a word.
        struct Found {
            QString word;
            float use;
            bool likely; // in the language the word or the text before it shows
        };
        std::vector<Found> found, derived;
        const WordLanguage guess = guessLanguage(prefix);
        WordLanguage context = guess == WordLanguage::Either ? textLanguage(before) : guess;
        if (context == WordLanguage::Either && m_keyboard)
            context = *m_keyboard == Language::Persian ? WordLanguage::Persian : WordLanguage::Arabic;
        for (Language language : allLanguages) {
            if (!mayBe(guess, language))
                continue;
            const auto dictionary = m_service.use(language);
            if (!dictionary)
                continue;
            const bool likely = mayBe(context, language);
            for (const QString &w : dictionary->complete(prefix, asked, language == Language::Persian))
                if (ArabicScript::foldKey(w).size() > ArabicScript::foldKey(prefix).size() || isPersianPrefix(w))
                    found.push_back({w, dictionary->use(w), likely});
            if (language != Language::Arabic)
                continue;
            for (const auto &f : ArabicForms::withPronouns(*dictionary, prefix, max))
                derived.push_back({f.word, f.use, likely});
            for (const QString &clitic : ArabicForms::clitics()) {
                if (prefix.size() <= clitic.size() || !prefix.startsWith(clitic))
                    continue;
                for (const QString &stem : dictionary->complete(prefix.mid(clitic.size()), max)) {
                    const QString w = clitic + stem;
                    if (dictionary->known(w) || ArabicForms::joins(clitic, stem))
                        derived.push_back({w, dictionary->use(stem), likely});
                }
            }
        }
        // Where the word or the words before it show the language, the other
        // language's words only when this one has none (no Arabic ملف among
        // Persian words).
        const auto unlikely = [](const Found &f) { return !f.likely; };
        if (!std::all_of(found.begin(), found.end(), unlikely)) {
            std::erase_if(found, unlikely);
            std::erase_if(derived, unlikely);
        }
        const auto byUse = [](const Found &a, const Found &b) {
            return a.likely != b.likely ? a.likely : a.use > b.use;
        };
        std::stable_sort(found.begin(), found.end(), byUse);
        std::stable_sort(derived.begin(), derived.end(), byUse);
        for (const auto *list : {&found, &derived})
            for (const Found &f : *list)
                add(f.word);
    }
    for (qsizetype i = 0; i < words.size() && out.size() < max; ++i)
        out.append({words[i], isPersianPrefix(words[i]) ? QChar(ArabicScript::zwnj) : QChar(u' ')});
    return out;
}
