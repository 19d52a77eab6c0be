#pragma once

#include "KeyLayout.h"
#include "Language.h"
#include "TypingMode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Transliterator;

// What the engine makes of the physical keys, apart from IBus: in one
// language, the words spelled in Latin letters (shown as preedit, their
// spellings offered: 1-9 choose, Space takes the first, Escape gives the
// Latin back), the keys as the language's layout, or the keys left alone.
// Ctrl+Shift+Space goes to the next of the three.
class EngineTyping
{
public:
    enum class Mode { FromLatin, Keys, Latin };

    struct Key {
        char32_t character = 0;    // what the key types in the user's layout, or 0
        quint32 xkbKeycode = 0;    // IBus's keycode + 8
        enum Named { Other, Space, BackSpace, Return, Escape } named = Other;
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
    EngineTyping(Language language, Words words, std::optional<KeyLayout> layout);

    Outcome press(const Key &key);
    // The word under way goes as it is shown, at a focus change or a reset.
    QString finish();

    Mode mode() const { return m_mode; }
    // The mode as the window's typing modes name it.
    TypingMode typingMode() const;
    // The word under way, and its spellings, best first.
    const QString &latin() const { return m_latin; }
    const QStringList &spellings() const { return m_spellings; }
    QString preedit() const { return m_spellings.value(0, m_latin); }

private:
    Outcome fromLatin(const Key &key);
    Outcome take(int index, const QString &after = {});
    void respell();
    void switchMode();

    Language m_language;
    Words m_words;
    std::optional<KeyLayout> m_layout;
    Mode m_mode = Mode::FromLatin;
    QString m_latin;
    QStringList m_spellings;
};
