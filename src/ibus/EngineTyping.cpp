#include "EngineTyping.h"

#include "Transliterator.h"

EngineTyping::EngineTyping(Language language, Words words, std::optional<KeyLayout> layout)
    : m_language(language)
    , m_words(std::move(words))
    , m_layout(std::move(layout))
{
}

EngineTyping::Outcome EngineTyping::press(const Key &key)
{
    if (key.control && key.shift && key.named == Key::Space) {
        Outcome out{true, finish()};
        switchMode();
        return out;
    }
    if (key.control)
        return {false, finish()};
    switch (m_mode) {
    case Mode::FromLatin:
        return fromLatin(key);
    case Mode::Keys:
        // Space too: Shift+Space is the Persian layout's ZWNJ.
        if ((key.named == Key::Other || key.named == Key::Space) && key.character) {
            const QString text = lettersOfLigatures(m_layout->text(key.xkbKeycode, key.shift));
            if (!text.isEmpty())
                return {true, text};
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
            return {true, own};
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
        Outcome out{true, m_latin};
        m_latin.clear();
        m_spellings.clear();
        return out;
    }
    case Key::Return:
        return {false, take(0).commit};
    case Key::Other:
        break;
    }
    if (c >= u'1' && c <= u'9' && c.unicode() - u'1' < m_spellings.size())
        return take(c.unicode() - u'1');
    // A sign ends the word, and is written in the language's form.
    Outcome out = take(0, c.isNull() ? QString() : Transliterator::punctuation(m_language, c));
    out.taken = !c.isNull();
    return out;
}

EngineTyping::Outcome EngineTyping::take(int index, const QString &after)
{
    const QString chosen = m_spellings.value(index, m_latin);
    if (chosen != m_latin)
        m_words().learn(m_language, m_latin, chosen);
    m_latin.clear();
    m_spellings.clear();
    return {true, chosen + after};
}

QString EngineTyping::finish()
{
    const QString shown = m_latin.isEmpty() ? QString() : preedit();
    m_latin.clear();
    m_spellings.clear();
    return shown;
}

void EngineTyping::respell()
{
    m_spellings = m_latin.isEmpty() ? QStringList() : m_words().candidates(m_language, m_latin);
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
