#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

// The keymap of a keyboard that exists only to type: one key per keysym,
// each with that keysym alone, so that every character arrives as itself
// whatever layout the user has. Control and Shift are on keys of their own,
// for the paste keys. The keymap grows as new characters come; when it is
// full it starts again with the characters at hand.
class VirtualKeymap
{
public:
    // X11 programs under XWayland cannot read higher key codes.
    static constexpr std::uint32_t kMaxKeycode = 255;

    VirtualKeymap();

    // Gives each keysym a key. True when the keymap changed and must be
    // sent again; the keys of keysyms put on before may then have moved.
    bool cover(const QList<std::uint32_t> &keysyms);

    // The XKB key code of a keysym, if it is on a key.
    std::optional<std::uint32_t> keycode(std::uint32_t keysym) const;

    // The keymap as XKB source, for xkb_keymap_new_from_string.
    QByteArray source() const;

    // The keysym that types a character: its own name where XKB has one,
    // else its Unicode keysym. Line breaks and tabs are keys.
    static std::uint32_t keysymFor(char32_t character);

private:
    QList<std::uint32_t> m_keysyms; // the key with code kFirstKeycode + i has m_keysyms[i]
};
