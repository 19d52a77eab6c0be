#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

// The text each physical key types in one keyboard layout, at the plain and
// the Shift level, compiled by libxkbcommon from the system's keyboard data.
// Keys are XKB keycodes: what QKeyEvent::nativeScanCode() gives on X11 and
// Wayland, whatever layout the system itself is set to.
class KeyLayout
{
public:
    // Compiles an XKB layout ("ara", "ir", ...) with the default rules and
    // model; a null layout is the user's own default (XKB_DEFAULT_LAYOUT, else
    // the system's). Empty when the keyboard data or libxkbcommon is missing. A
    // configRoot replaces the system's data folder (tests).
    static std::optional<KeyLayout> compile(const char *layout, const char *variant = "",
                                            const QString &configRoot = {});

    // Empty when the key types nothing printable at that level.
    QString text(quint32 keycode, bool shift) const;

    struct Place {
        quint32 keycode;
        bool shift;
    };
    // The first key typing exactly `text`, plain level before Shift.
    std::optional<Place> find(const QString &text) const;

private:
    static constexpr quint32 kFirstKeycode = 8;
    std::vector<std::array<QString, 2>> m_keys; // from kFirstKeycode up
};

// Layout data gives ligatures such as lam-alef as one presentation-form
// character; text wants the letters themselves, as the on-screen keys write.
QString lettersOfLigatures(const QString &text);
