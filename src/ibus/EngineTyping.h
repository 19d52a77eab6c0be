#pragma once

#include "KeyLayout.h"
#include "Language.h"
#include "TypingMode.h"
#include "WordCompleter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DictionaryService;
class Transliterator;

// What the engine makes of the physical keys, apart from IBus: in one
// language, the words spelled in Latin letters (shown as preedit; offered:
// its spellings, then the completions of the first as the window's strip
// gives them; 1-9 choose, Space takes the first, Escape gives the Latin
// back), the keys as the language's layout, or the keys left alone.
// Ctrl+Shift+Space goes to the next of the three.
class EngineTyping
{
public:
    enum class Mode { FromLatin, Keys, Latin };

    struct Key {
        char32_t character = 0;    // what the key types in the user's layout, or 0
        quint32 xkbKeycode = 0;    // IBus's keycode + 8
        // Modifier: Shift, Ctrl, Alt and the like pressed alone, which change nothing.
        enum Named { Other, Space, BackSpace, Return, Escape, Tab, Modifier } named = Other;
        bool shift = false;
        bool control = false;      // Ctrl, Alt or Super: a shortcut, never ours
    };

    struct Outcome {
        bool taken = false;        // false: the key goes on to the program
        QString commit;            // committed before the key goes on, if it does
    };

    // The spellings come from whatever `words` gives at the time (learned
    // choices are read again when they change). `layout` may be empty (the
    // layout could not be compiled): the keys mode is then skipped.
    using Words = std::function<Transliterator &()>;
    EngineTyping(Language language, DictionaryService &service, Words words, std::optional<KeyLayout> layout);

    // The most the desktop's list offers at once, numbered 1-9.
    static constexpr int kOffered = 9;
    // Places kept for completions when there are that many.
    static constexpr int kCompletionPlaces = 4;

    Outcome press(const Key &key);
    // The word under way goes as it is shown, at a focus change or a reset.
    QString finish();
    // The caret moved or the field changed: what was committed before is no
    // longer the text before the word (which ranks completions).
    void forgetContext()
    {
        m_before.clear();
        m_unsure = false;
        if (m_mode == Mode::Keys)
            m_completions.clear();
    }
    // The same, for a program that tells the text before the caret: what
    // was committed is kept until it tells (textBeforeCaret()), and offers
    // nothing meanwhile. Programs reset after each commit of ours too.
    void caretMayHaveMoved();
    // What the program says is before the caret (`selected`: a selection is
    // made): the words committed here are still known only if it ends with
    // them.
    void textBeforeCaret(QStringView before, bool selected);
    // What choosing offered word `index` (as a click on it) commits.
    Outcome choose(int index);

    Mode mode() const { return m_mode; }
    // The mode as the window's typing modes name it.
    TypingMode typingMode() const;
    // The word under way, and its spellings, best first.
    const QString &latin() const { return m_latin; }
    const QStringList &spellings() const { return m_spellings; }
    // The completions of the word shown, after the spellings in the list; in
    // the keys mode, of the word typed (chosen by a click or Tab), each as
    // the whole word.
    const QList<WordCompleter::Completion> &completions() const { return m_completions; }
    // What the desktop's list shows: the spellings, then the completions.
    QStringList offered() const;
    QString preedit() const { return m_spellings.value(0, m_latin); }

private:
    Outcome modeKey(const Key &key);
    Outcome fromLatin(const Key &key);
    // `ends`: the word is finished (Return), though nothing is written after it.
    Outcome take(int index, const QString &after = {}, bool ends = false);
    Outcome committed(const QString &text, const QString &word = {});
    void clearWord();
    // The keys mode's word under way, as committed here, or empty.
    QString typedWord() const;
    void completeTyped();
    void respell();
    void switchMode();

    Language m_language;
    Words m_words;
    WordCompleter m_completer;
    std::optional<KeyLayout> m_layout;
    Mode m_mode = Mode::FromLatin;
    QString m_latin;
    QStringList m_spellings;
    QList<WordCompleter::Completion> m_completions;
    QString m_before; // what this engine committed lately in this field
    bool m_unsure = false; // the caret may have moved; the program has not told where
};
