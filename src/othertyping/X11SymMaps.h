#pragma once

#include <QList>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

// Keys as XKB holds them, read and written whole: their types and groups
// with their symbols, so that a key written back is exactly as it was.
namespace X11SymMaps {

struct SymMap {
    unsigned char kt[XkbNumKbdGroups]{}; // the key type of each group
    unsigned char groupInfo = 0;
    unsigned char width = 0;
    QList<KeySym> syms;
    bool operator==(const SymMap &) const = default;
};

// The keymap's key types and symbols, freed with it.
struct Xkb {
    explicit Xkb(Display *dpy, unsigned which = XkbKeyTypesMask | XkbKeySymsMask);
    ~Xkb();
    Xkb(const Xkb &) = delete;
    Xkb &operator=(const Xkb &) = delete;
    bool holds(int code) const;
    XkbDescPtr desc;
};

// What makes a key one the sender may lend, besides having nothing on it:
// a name in the keymap (what reads the keymap by key names, xkbcomp, would
// not see a key without), and no modifier on it.
class LendableKeys
{
public:
    explicit LendableKeys(Display *dpy);
    ~LendableKeys();
    LendableKeys(const LendableKeys &) = delete;
    LendableKeys &operator=(const LendableKeys &) = delete;
    bool mayLend(int code) const;

private:
    XkbDescPtr m_named;
    XModifierKeymap *m_mods;
};

// One level: the same character with Shift or Caps Lock.
SymMap lentMap(KeySym sym);
SymMap symMap(XkbDescPtr xkb, int code);
void setSymMap(XkbDescPtr xkb, int code, const SymMap &m);
bool isEmpty(const SymMap &m);

} // namespace X11SymMaps
