/*
 * Builds a table of the text that each key types in an XKB layout, then answers lookups both ways,
 * from key to text and from text to key. Compiling sets up two keyboard states, one with nothing
 * held and one with Shift, and asks both for the text of each keycode. Ligatures are split into
 * letters before they are stored, so a search must be made with the letters. Built without
 * libxkbcommon, compiling gives an empty result.
 */
#include "KeyLayout.h"

#if ZARNAB_HAVE_XKBCOMMON
#include <xkbcommon/xkbcommon.h>
#endif

#include <memory>

namespace {

// X11 keycodes stop at 255, and no printable key lies beyond on Wayland.
constexpr quint32 kLastKeycode = 255;

bool isPrintable(const QString &text)
{
    // The first character decides for the whole text. Keys such as Escape or Backspace give
    // control characters and are turned down; the space passes.
    if (text.isEmpty())
        return false;
    const QChar::Category c = text.at(0).category();
    return c != QChar::Other_Control && c != QChar::Other_NotAssigned;
}

} // namespace

QString lettersOfLigatures(const QString &text)
{
    // Arabic Presentation Forms-B; Forms-A is left alone, it holds the rial
    // sign, which must stay one character.
    QString out;
    for (const QChar c : text) {
        // The lam-alef ligature U+FEFB, for one, comes out as the two letters U+0644 and U+0627.
        if (c.unicode() >= 0xFE70 && c.unicode() <= 0xFEFF)
            out += QString(c).normalized(QString::NormalizationForm_KC);
        else
            out += c;
    }
    return out;
}

std::optional<KeyLayout> KeyLayout::compile(const char *layout, const char *variant,
                                            const QString &configRoot)
{
#if ZARNAB_HAVE_XKBCOMMON
    // The user's own XKB_DEFAULT_* settings must not change the layout.
    int flags = layout ? XKB_CONTEXT_NO_ENVIRONMENT_NAMES : XKB_CONTEXT_NO_FLAGS;
    // With the default folders shut out, configRoot, appended below, is the one place the data can
    // come from.
    if (!configRoot.isEmpty())
        flags |= XKB_CONTEXT_NO_DEFAULT_INCLUDES;
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(xkb_context_flags(flags)), &xkb_context_unref);
    if (!context)
        return std::nullopt;
    xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
    if (!configRoot.isEmpty()
        && !xkb_context_include_path_append(context.get(), configRoot.toLocal8Bit().constData()))
        return std::nullopt;

    const xkb_rule_names names{nullptr, nullptr, layout, variant, nullptr};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
        &xkb_keymap_unref);
    if (!keymap)
        return std::nullopt;

    using State = std::unique_ptr<xkb_state, decltype(&xkb_state_unref)>;
    State plain(xkb_state_new(keymap.get()), &xkb_state_unref);
    State shifted(xkb_state_new(keymap.get()), &xkb_state_unref);
    if (!plain || !shifted)
        return std::nullopt;
    // This is a bit position that depends on the keymap, so it is looked up by name and turned
    // into a mask below.
    const xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_SHIFT);
    if (shift == XKB_MOD_INVALID)
        return std::nullopt;
    // The key types of the layout decide which level Shift selects.
    xkb_state_update_mask(shifted.get(), xkb_mod_mask_t(1) << shift, 0, 0, 0, 0, 0);

    KeyLayout result;
    const quint32 last = qMin<quint32>(kLastKeycode, xkb_keymap_max_keycode(keymap.get()));
    // Slot 0 is keycode 8, so a last code of 255 makes 248 slots. A keymap that ends below 8 gets
    // an empty table instead of an unsigned wrap-around.
    result.m_keys.resize(last >= kFirstKeycode ? last - kFirstKeycode + 1 : 0);
    bool any = false;
    for (quint32 code = kFirstKeycode; code <= last; ++code) {
        auto &key = result.m_keys[code - kFirstKeycode];
        xkb_state *states[2] = {plain.get(), shifted.get()};
        for (int level = 0; level < 2; ++level) {
            char utf8[64];
            // A key without text leaves an empty string in the buffer, which isPrintable() then
            // refuses.
            xkb_state_key_get_utf8(states[level], code, utf8, sizeof utf8);
            const QString text = QString::fromUtf8(utf8);
            if (isPrintable(text)) {
                key[level] = lettersOfLigatures(text);
                any = true;
            }
        }
    }
    // A keymap in which no key types anything printable counts as a failure, so a layout that is
    // returned has at least one text to find.
    if (!any)
        return std::nullopt;
    return result;
#else
    Q_UNUSED(layout);
    Q_UNUSED(variant);
    Q_UNUSED(configRoot);
    return std::nullopt;
#endif
}

QString KeyLayout::text(quint32 keycode, bool shift) const
{
    // Codes outside the table give the same empty text as a key that types nothing.
    if (keycode < kFirstKeycode || keycode - kFirstKeycode >= m_keys.size())
        return {};
    return m_keys[keycode - kFirstKeycode][shift ? 1 : 0];
}

std::optional<KeyLayout::Place> KeyLayout::find(const QString &text) const
{
    // Keys that type nothing are stored as empty strings, so an empty search would match the first
    // of them.
    if (text.isEmpty())
        return std::nullopt;
    // The level is the outer loop, so a plain key late in the table still wins over a Shift key
    // near its start.
    for (int level = 0; level < 2; ++level) {
        for (std::size_t i = 0; i < m_keys.size(); ++i) {
            if (m_keys[i][level] == text)
                return Place{quint32(i + kFirstKeycode), level == 1};
        }
    }
    return std::nullopt;
}
