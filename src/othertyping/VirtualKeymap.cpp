/*
 * Keeps an ordered list of keysyms and turns it into an XKB keymap in which a keysym's place in
 * the list decides its key code. cover() extends or rebuilds the list, keycode() looks a keysym up
 * in it, and source() writes the list out as text. Codes from keycode() fit the list as it is now,
 * so the keymap has to be sent again once cover() has returned true.
 */
#include "VirtualKeymap.h"

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

namespace {

constexpr std::uint32_t kFirstKeycode = 9; // evdev code 1: 0 means no key

const QList<std::uint32_t> &fixedKeysyms()
{
    // Modifiers first: the paste keys press them, and the modifier map names them.
    static const QList<std::uint32_t> fixed = {XKB_KEY_Control_L, XKB_KEY_Shift_L, XKB_KEY_BackSpace,
                                               XKB_KEY_Return,    XKB_KEY_Tab,     XKB_KEY_Insert,
                                               XKB_KEY_v};
    return fixed;
}

QByteArray keyName(qsizetype index)
{
    return "<K" + QByteArray::number(qlonglong(kFirstKeycode) + index) + '>';
}

} // namespace

VirtualKeymap::VirtualKeymap()
    : m_keysyms(fixedKeysyms())
{
}

bool VirtualKeymap::cover(const QList<std::uint32_t> &keysyms)
{
    QList<std::uint32_t> missing;
    for (std::uint32_t sym : keysyms) {
        // The second test keeps a repeated character to one key: "aab" adds at most two keysyms.
        if (!m_keysyms.contains(sym) && !missing.contains(sym))
            missing.append(sym);
    }
    if (missing.isEmpty())
        return false;
    // Codes 9 to 255 make 247 keys; the 7 fixed ones leave 240 for characters.
    const qsizetype room = qsizetype(kMaxKeycode - kFirstKeycode + 1);
    if (m_keysyms.size() + missing.size() > room) {
        // Full: only what this text needs, which always fits unless a single
        // text holds more different characters than there are keys.
        m_keysyms = fixedKeysyms();
        for (std::uint32_t sym : keysyms) {
            if (!m_keysyms.contains(sym) && m_keysyms.size() < room)
                m_keysyms.append(sym);
        }
        return true;
    }
    m_keysyms.append(missing);
    return true;
}

std::optional<std::uint32_t> VirtualKeymap::keycode(std::uint32_t keysym) const
{
    const qsizetype i = m_keysyms.indexOf(keysym);
    if (i < 0)
        return std::nullopt;
    // XKB_KEY_Return is at index 3, so its code is 9 + 3 = 12.
    return kFirstKeycode + std::uint32_t(i);
}

QByteArray VirtualKeymap::source() const
{
    QByteArray keycodes = "xkb_keycodes \"zarnab\" {\n  minimum = 8;\n  maximum = "
                          + QByteArray::number(kMaxKeycode) + ";\n";
    QByteArray symbols = "xkb_symbols \"zarnab\" {\n";
    char name[64];
    for (qsizetype i = 0; i < m_keysyms.size(); ++i) {
        keycodes += "  " + keyName(i) + " = " + QByteArray::number(qlonglong(kFirstKeycode) + i) + ";\n";
        // A keysym without a name leaves its code without a symbol; the keys after it keep their
        // codes.
        if (xkb_keysym_get_name(m_keysyms[i], name, sizeof name) < 0)
            continue;
        symbols += "  key " + keyName(i) + " { [ " + QByteArray(name) + " ] };\n";
    }
    // Places 0 and 1 are Control_L and Shift_L: reordering fixedKeysyms() would give the modifiers
    // to other keys.
    symbols += "  modifier_map Control { " + keyName(0) + " };\n";
    symbols += "  modifier_map Shift { " + keyName(1) + " };\n";
    return "xkb_keymap {\n" + keycodes + "};\n"
           + "xkb_types \"zarnab\" { include \"complete\" };\n"
           + "xkb_compatibility \"zarnab\" { include \"complete\" };\n" + symbols + "};\n};\n";
}

std::uint32_t VirtualKeymap::keysymFor(char32_t character)
{
    switch (character) {
    case U'\n':
    case U'\r':
        return XKB_KEY_Return;
    case U'\t':
        return XKB_KEY_Tab;
    case U'\b':
        return XKB_KEY_BackSpace;
    default:
        return xkb_utf32_to_keysym(character);
    }
}
