/*
 * Lists Arabic font families by name, without checking which are installed.
 */
#include "ArabicFonts.h"

QStringList arabicFontFamilies()
{
    return {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
            QStringLiteral("Noto Naskh Arabic")};
}
