#pragma once

#include <QStringList>

// The dotted circle that carries a vowel mark shown alone.
inline constexpr char16_t kDottedCircle = u'\u25CC';

// Installed fonts that cover every Arabic and Persian character of the
// keyboard, best first. Whoever asks for a font by name puts it before them
// ("Tahoma" as designed) and a font for Latin text after them.
QStringList arabicFontFamilies();
