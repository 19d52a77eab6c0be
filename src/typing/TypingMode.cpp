/*
 * Holds the fixed table of typing modes and the lookups on it. The order of kRows is the order in
 * which the switch key steps through the modes, and the menu and the strip list them the same way.
 */
#include "TypingMode.h"

#include <QCoreApplication>

namespace {

// "ir" with no variant is ISIRI 9147 in xkeyboard-config, Shift+Space
// giving the zero-width non-joiner; "ara" is the common Arabic (101) layout.
constexpr TypingModeRow kRows[] = {
    {TypingMode::Latin, QT_TRANSLATE_NOOP("TypingModes", "Latin"), u"", nullptr, nullptr},
    {TypingMode::Arabic, QT_TRANSLATE_NOOP("TypingModes", "Arabic"), u"\u0639\u0631\u0628\u064A", "ara", ""},
    {TypingMode::Persian, QT_TRANSLATE_NOOP("TypingModes", "Persian"), u"\u0641\u0627\u0631\u0633\u06CC", "ir", ""},
    {TypingMode::ArabicFromLatin, QT_TRANSLATE_NOOP("TypingModes", "Arabic from Latin"), u"\u0639\u0631\u0628\u064A",
     nullptr, nullptr, true},
    {TypingMode::PersianFromLatin, QT_TRANSLATE_NOOP("TypingModes", "Persian from Latin"),
     u"\u0641\u0627\u0631\u0633\u06CC", nullptr, nullptr, true},
};

} // namespace

namespace TypingModes {

std::span<const TypingModeRow> rows()
{
    return kRows;
}

// The table lives as long as the program, so the reference may be kept. A mode without a row gets
// the first one, Latin.
const TypingModeRow &row(TypingMode mode)
{
    for (const TypingModeRow &r : kRows) {
        if (r.mode == mode)
            return r;
    }
    return kRows[0];
}

QString shownName(const TypingModeRow &row)
{
    return QCoreApplication::translate("TypingModes", row.name);
}

QString nativeAside(const TypingModeRow &row)
{
    // "Persian" gets its native name beside it, but a translation that starts in Arabic script
    // would only say it twice.
    const QString shown = shownName(row);
    if (!shown.isEmpty() && shown.front().script() == QChar::Script_Arabic)
        return {};
    return QString::fromUtf16(row.native);
}

} // namespace TypingModes
