#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// The bookkeeping of keys lent to characters, apart from the X server: the
// keysyms that type a character, which spare key to lend next, and the note
// that lets a later run put the keys back.
namespace LentKeys {

struct Key {
    int code = 0;
    quint32 sym = 0;              // ours, while lent
    QList<quint32> original;      // the key's own keysyms, one per level
    bool operator==(const Key &) const = default;
};

// The keysyms that type `cp`, the keymaps' usual one first (Arabic_beh
// before the Unicode keysym of U+0628). Empty for control characters.
QList<quint32> keysymsFor(char32_t cp);

// Keycodes in runs of consecutive codes.
struct Run {
    int first = 0;
    int count = 0;
    bool operator==(const Run &) const = default;
};
QList<Run> runs(QList<int> codes);

// The spare key to lend next, so that the lent keys lie close together and
// the one request that writes them spans few of the user's keys: one next
// to a lent key, else one at the top of the longest run of spare keys; the
// highest code of those. 0 when `spare` is empty.
int nextSpare(const QList<int> &spare, const QList<int> &lent);

// Whether the sender ever puts `sym` on a lent key: the keysym it types a
// character with (the last of keysymsFor(), the Unicode one of a control
// character), or one of the few keys it presses itself (Return, Tab,
// BackSpace, Insert).
bool isLendable(quint32 sym);

// A note of lent keys, one line per key: the display, the keycode, our
// keysym, then the key's own keysyms, in hexadecimal. Only keys with nothing
// on them are lent, so the key's own keysyms are all NoSymbol.
struct Line {
    QByteArray display;
    Key key;
    bool operator==(const Line &) const = default;
};
QByteArray lineText(const Line &line); // without the line break

// A line as the sender writes it, else nothing: a display name, a keycode
// X can have (8 to 255), a keysym the sender lends, and 1 to 255 keysyms of
// the key's own, all NoSymbol, nothing else.
std::optional<Line> parseLine(QByteArrayView text);

struct Note {
    QList<Line> lines;
    int damaged = 0; // lines that are not as the sender writes them, or repeat a key
};
// Every line must end in a line break (the last one too: a note cut short
// is damaged); blank lines are passed over.
Note parseNote(QByteArrayView bytes);
QByteArray noteText(const QList<Line> &lines);

} // namespace LentKeys
