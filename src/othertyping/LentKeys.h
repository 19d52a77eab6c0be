#pragma once

#include <QByteArray>
#include <QList>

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

// The note, one line per key: display, keycode, our keysym, the originals.
// `display`'s lines replaced by `keys`, every other display's kept.
QByteArray noteWith(const QByteArray &note, const QByteArray &display, const QList<Key> &keys);
// `display`'s keys in the note; malformed lines are left out.
QList<Key> noteKeys(const QByteArray &note, const QByteArray &display);

} // namespace LentKeys
