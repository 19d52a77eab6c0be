/*
 * Copies a key's whole XKB entry out of a client-side keymap into a plain value and back, so that
 * entries can be compared, kept and restored. symMap() and lentMap() build values of the same
 * form, and so can be compared with ==. setSymMap() alters only the local description; the caller
 * then sends it to the server.
 */
#include "X11SymMaps.h"

#include <algorithm>

namespace X11SymMaps {

Xkb::Xkb(Display *dpy, unsigned which)
    : desc(XkbGetMap(dpy, which, XkbUseCoreKbd))
{
}

Xkb::~Xkb()
{
    if (desc)
        XkbFreeKeyboard(desc, 0, True);
}

// False also when the map could not be fetched. symMap() indexes the key table unchecked, so ask
// this first.
bool Xkb::holds(int code) const
{
    return desc && desc->map && code >= desc->min_key_code && code <= desc->max_key_code;
}

LendableKeys::LendableKeys(Display *dpy)
    : m_named(XkbGetMap(dpy, 0, XkbUseCoreKbd))
    , m_mods(XGetModifierMapping(dpy))
{
    // Only key names are needed, so no types or symbols are fetched. Without names the description
    // is dropped, and mayLend() then refuses every key.
    if (m_named && XkbGetNames(dpy, XkbKeyNamesMask, m_named) != Success) {
        XkbFreeKeyboard(m_named, 0, True);
        m_named = nullptr;
    }
}

LendableKeys::~LendableKeys()
{
    if (m_named)
        XkbFreeKeyboard(m_named, 0, True);
    if (m_mods)
        XFreeModifiermap(m_mods);
}

bool LendableKeys::mayLend(int code) const
{
    for (int i = 0; m_mods && i < 8 * m_mods->max_keypermod; ++i) {
        if (m_mods->modifiermap[i] == code)
            return false;
    }
    return m_named && m_named->names && m_named->names->keys && code >= m_named->min_key_code
        && code <= m_named->max_key_code && m_named->names->keys[code].name[0] != '\0';
}

SymMap lentMap(KeySym sym)
{
    SymMap m;
    // The other groups' types stay 0, as symMap() sets them for groups a key lacks, so a lent key
    // read back compares equal.
    m.kt[0] = XkbOneLevelIndex;
    m.groupInfo = XkbSetGroupInfo(1, XkbWrapIntoRange, 0);
    m.width = 1;
    m.syms = {sym};
    return m;
}

SymMap symMap(XkbDescPtr xkb, int code)
{
    SymMap m;
    const XkbSymMapRec &rec = xkb->map->key_sym_map[code];
    std::copy(std::begin(rec.kt_index), std::end(rec.kt_index), std::begin(m.kt));
    m.groupInfo = rec.group_info;
    m.width = rec.width;
    const KeySym *syms = XkbKeySymsPtr(xkb, code);
    for (int i = 0; i < XkbKeyNumSyms(xkb, code); ++i)
        m.syms.append(syms[i]);
    // Types of groups the key does not have mean nothing.
    for (int g = XkbNumGroups(m.groupInfo); g < XkbNumKbdGroups; ++g)
        m.kt[g] = 0;
    return m;
}

void setSymMap(XkbDescPtr xkb, int code, const SymMap &m)
{
    // Resized first: the resize copies what the key has now.
    KeySym *syms = XkbResizeKeySyms(xkb, code, int(m.syms.size()));
    XkbSymMapRec &rec = xkb->map->key_sym_map[code];
    std::copy(std::begin(m.kt), std::end(m.kt), std::begin(rec.kt_index));
    rec.group_info = m.groupInfo;
    rec.width = m.width;
    if (syms)
        std::copy(m.syms.cbegin(), m.syms.cend(), syms);
}

// True with no symbols at all, and also when every level holds NoSymbol.
bool isEmpty(const SymMap &m)
{
    return std::all_of(m.syms.cbegin(), m.syms.cend(), [](KeySym k) { return k == NoSymbol; });
}

} // namespace X11SymMaps
