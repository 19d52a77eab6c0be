#pragma once

#include <QKeyCombination>
#include <QString>
#include <QStringList>

#include <span>

// How the physical keyboard types into the composition area.
// The last two take Latin letters and offer the words they spell in Arabic
// script (see LatinSpelling).
enum class TypingMode : char { Latin, Arabic, Persian, ArabicFromLatin, PersianFromLatin };

struct TypingModeRow {
    TypingMode mode;
    const char *name;        // English name; the menu and the strip show shownName()
    const char16_t *native;  // the name in its own script, or empty
    const char *xkbLayout;   // nullptr: keys type what the system layout gives
    const char *xkbVariant;
    bool fromLatin = false;  // letters are spelled in Latin and offered as words
};

namespace TypingModes {

// In switching order.
std::span<const TypingModeRow> rows();
const TypingModeRow &row(TypingMode mode);

// The mode's name in the user's language.
QString shownName(const TypingModeRow &row);
// The name in its own script, to show beside shownName(); empty when there is
// none or the shown name is already in Arabic script.
QString nativeAside(const TypingModeRow &row);
// The keys that cycle the modes.
constexpr QKeyCombination kSwitchShortcut(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Space);

// The mode after `current` in switching order, skipping those `usable` rejects.
template <typename Usable>
TypingMode next(TypingMode current, Usable usable)
{
    const auto all = rows();
    std::size_t at = 0;
    while (at < all.size() && all[at].mode != current)
        ++at;
    for (std::size_t step = 1; step <= all.size(); ++step) {
        const TypingMode candidate = all[(at + step) % all.size()].mode;
        if (usable(candidate))
            return candidate;
    }
    return current;
}

} // namespace TypingModes
