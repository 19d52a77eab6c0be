#include "EngineTyping.h"

#include "ArabicScript.h"
#include "Transliterator.h"

#include <algorithm>

namespace {

// Enough of the text before for the words that come next to be known.
constexpr qsizetype kBeforeKept = 200;

} // namespace

EngineTyping::EngineTyping(Language language, DictionaryService &service, Words words, std::optional<KeyLayout> layout)
    : m_language(language)
    , m_words(std::move(words))
    , m_completer(service)
    , m_layout(std::move(layout))
{
    m_completer.setKeyboardLanguage(language);
    m_completer.setWriting(language);
}

QStringList EngineTyping::offered() const
{
    QStringList out = m_spellings;
    for (const WordCompleter::Completion &c : m_completions)
        out.append(c.word);
    return out;
}

EngineTyping::Outcome EngineTyping::committed(const QString &text, const QString &word)
{
    // A finished word counts as written, as in the window: it ranks first
    // among the completions and spellings next time, here and there.
    if (!word.isEmpty())
        m_completer.noteWritten(word);
    m_before = (m_before + text).right(kBeforeKept);
    return {true, text};
}

EngineTyping::Outcome EngineTyping::press(const Key &key)
{
    // Shift on its way to a capital letter, a mark or the ZWNJ ends nothing.
    if (key.named == Key::Modifier)
        return {};
    if (key.control && key.shift && key.named == Key::Space) {
        Outcome out{true, finish()};
        switchMode();
        m_completions.clear();
        return out;
    }
    if (key.control) {
        const QString shown = finish();
        forgetContext();
        return {false, shown};
    }
    // The program did not say where the caret went: nothing before it is known.
    if (m_unsure)
        forgetContext();
    // Tab takes the first completion of a word typed on the layout's keys,
    // where the digits are letters' keys; with none offered it goes on.
    if (m_mode == Mode::Keys && key.named == Key::Tab && !key.shift && !m_completions.isEmpty())
        return choose(0);
    const Outcome out = modeKey(key);
    if (!out.taken) {
        // A key that goes on types itself, or moves or deletes what this
        // engine cannot see: then the text before is no longer known.
        if ((key.named == Key::Other || key.named == Key::Space) && key.character >= 0x20)
            m_before = (m_before + QString::fromUcs4(&key.character, 1)).right(kBeforeKept);
        else
            forgetContext();
    }
    if (m_mode == Mode::Keys)
        completeTyped();
    return out;
}

void EngineTyping::caretMayHaveMoved()
{
    // The list stays while the program is asked (no flicker after each
    // commit), but nothing is taken from it until the program has told.
    m_unsure = !m_before.isEmpty();
}

void EngineTyping::textBeforeCaret(QStringView before, bool selected)
{
    // The word under way with the sign or space before it, as committed here.
    const qsizetype shown = std::min(m_before.size(), WordCompleter::partialWordBefore(m_before, m_before.size()).size() + 1);
    const bool same = !selected && before.endsWith(QStringView(m_before).last(shown));
    if (!same)
        forgetContext();
    m_unsure = false;
}

QString EngineTyping::typedWord() const
{
    // Only a word whose beginning this engine saw: before it, a space or a
    // sign it committed or let through. A word begun before the caret came
    // here (a click, a focus change) may go on to the left, unseen.
    const QString word = WordCompleter::partialWordBefore(m_before, m_before.size());
    return word.size() < m_before.size() ? word : QString();
}

void EngineTyping::completeTyped()
{
    m_completions.clear();
    const QString typed = typedWord();
    if (typed.isEmpty())
        return;
    const QStringView before = QStringView(m_before).first(m_before.size() - typed.size());
    for (const WordCompleter::Completion &c : m_completer.complete(typed, kOffered, before)) {
        // What was written stays as it is: only a completion that goes on
        // from it, code unit for code unit, is offered, so that choosing it
        // adds to the field and deletes nothing.
        const QString word = ArabicScript::keepWritten(typed, c.word);
        if (word.size() > typed.size() && word.startsWith(typed))
            m_completions.append({word, c.after});
    }
}

EngineTyping::Outcome EngineTyping::modeKey(const Key &key)
{
    switch (m_mode) {
    case Mode::FromLatin:
        return fromLatin(key);
    case Mode::Keys:
        // Space too: Shift+Space is the Persian layout's ZWNJ.
        if ((key.named == Key::Other || key.named == Key::Space) && key.character) {
            const QString text = lettersOfLigatures(m_layout->text(key.xkbKeycode, key.shift));
            if (!text.isEmpty())
                return committed(text);
        }
        break;
    case Mode::Latin:
        break;
    }
    return {};
}

EngineTyping::Outcome EngineTyping::fromLatin(const Key &key)
{
    const QChar c = key.character < 0x10000 ? QChar(char16_t(key.character)) : QChar();
    if (key.named == Key::Other && !c.isNull() && Transliterator::isSpellingChar(m_language, c)) {
        m_latin += c;
        respell();
        return {true, {}};
    }
    if (m_latin.isEmpty()) {
        const QString own = c.isNull() ? QString() : Transliterator::punctuation(m_language, c);
        if (key.named == Key::Other && !own.isEmpty() && own != QString(c))
            return committed(own);
        return {};
    }
    switch (key.named) {
    case Key::Space:
        return take(0, QStringLiteral(" "));
    case Key::BackSpace:
        m_latin.chop(1);
        respell();
        return {true, {}};
    case Key::Escape: {
        const QString latin = m_latin;
        clearWord();
        return committed(latin);
    }
    case Key::Return: {
        Outcome out = take(0, {}, true);
        out.taken = false;
        return out;
    }
    case Key::Other:
    case Key::Tab:
    case Key::Modifier:
        break;
    }
    if (c >= u'1' && c <= u'9' && c.unicode() - u'1' < offered().size())
        return choose(c.unicode() - u'1');
    // A sign ends the word, and is written in the language's form.
    Outcome out = take(0, c.isNull() ? QString() : Transliterator::punctuation(m_language, c));
    out.taken = !c.isNull();
    return out;
}

EngineTyping::Outcome EngineTyping::take(int index, const QString &after, bool ends)
{
    const QString chosen = m_spellings.value(index, m_latin);
    // Only a real choice is remembered, as in the window: taking the first
    // teaches nothing.
    if (index > 0 && chosen != m_latin)
        m_words().learn(m_language, m_latin, chosen);
    clearWord();
    // What ends the word counts it as written; the Latin kept does not.
    const bool counts = (ends || !after.isEmpty()) && chosen != m_latin;
    return committed(chosen + after, counts ? chosen : QString());
}

EngineTyping::Outcome EngineTyping::choose(int index)
{
    if (m_unsure && m_mode == Mode::Keys)
        return {}; // the word typed may no longer be before the caret
    if (m_mode == Mode::Keys && index >= 0 && index < m_completions.size()) {
        // The rest of the word after what was typed, then what follows it.
        const WordCompleter::Completion c = m_completions.at(index);
        const QString typed = typedWord();
        m_completions.clear();
        if (typed.isEmpty() || !c.word.startsWith(typed))
            return {};
        Outcome out = committed(c.word.mid(typed.size()) + c.after, c.after == u' ' ? c.word : QString());
        completeTyped();
        return out;
    }
    if (m_mode != Mode::FromLatin || m_latin.isEmpty() || index < 0 || index >= offered().size())
        return {};
    if (index < m_spellings.size())
        return take(index);
    // A completion goes whole, with the space (or after a Persian prefix,
    // the ZWNJ) that follows it, as the window's strip writes it.
    const WordCompleter::Completion c = m_completions.at(index - m_spellings.size());
    clearWord();
    return committed(c.word + c.after, c.after == u' ' ? c.word : QString());
}

QString EngineTyping::finish()
{
    const QString shown = m_latin.isEmpty() ? QString() : preedit();
    clearWord();
    if (!shown.isEmpty())
        committed(shown);
    return shown;
}

void EngineTyping::clearWord()
{
    m_latin.clear();
    m_spellings.clear();
    m_completions.clear();
}

void EngineTyping::respell()
{
    m_completions.clear();
    m_spellings = m_latin.isEmpty() ? QStringList() : m_words().candidates(m_language, m_latin, kOffered);
    if (m_spellings.isEmpty())
        return;
    const QString shown = m_spellings.first();
    QList<WordCompleter::Completion> found;
    for (const WordCompleter::Completion &c : m_completer.complete(shown, kOffered, m_before)) {
        // As it will be written: the ZWNJs of the word shown kept.
        const QString word = ArabicScript::keepWritten(shown, c.word);
        const bool twice = std::any_of(found.cbegin(), found.cend(), [&](const auto &f) { return f.word == word; });
        if (word != shown && !twice && !m_spellings.contains(word) && !m_spellings.contains(c.word))
            found.append({word, c.after});
    }
    // The spellings first, with places kept for a few completions; the
    // letter-by-letter form stays among the spellings, last.
    const qsizetype room = kOffered - std::min<qsizetype>(found.size(), kCompletionPlaces);
    if (m_spellings.size() > room) {
        const QString literal = Transliterator::letterByLetter(m_language, m_latin);
        const bool hadLiteral = m_spellings.contains(literal);
        m_spellings = m_spellings.first(room);
        if (hadLiteral && !m_spellings.contains(literal))
            m_spellings.last() = literal;
    }
    m_completions = found.first(std::min<qsizetype>(found.size(), kOffered - m_spellings.size()));
}

void EngineTyping::switchMode()
{
    switch (m_mode) {
    case Mode::FromLatin:
        m_mode = m_layout ? Mode::Keys : Mode::Latin;
        break;
    case Mode::Keys:
        m_mode = Mode::Latin;
        break;
    case Mode::Latin:
        m_mode = Mode::FromLatin;
        break;
    }
}

TypingMode EngineTyping::typingMode() const
{
    const bool arabic = m_language == Language::Arabic;
    switch (m_mode) {
    case Mode::FromLatin:
        return arabic ? TypingMode::ArabicFromLatin : TypingMode::PersianFromLatin;
    case Mode::Keys:
        return arabic ? TypingMode::Arabic : TypingMode::Persian;
    case Mode::Latin:
        break;
    }
    return TypingMode::Latin;
}
