#pragma once

#include "KeyLayout.h"

#include <QString>
#include <QStringView>

#include <optional>

class DictionaryService;

// Text typed with the wrong keyboard layout, converted key for key: each
// character is looked up in the layout it was typed with and replaced by
// what the same key types in the other.
namespace LayoutFix {

enum class Direction { ToArabicScript, ToLatin };

// Characters no key of `from` types are kept as they are.
QString convert(QStringView text, const KeyLayout &from, const KeyLayout &to);

struct Layouts {
    std::optional<KeyLayout> latin;   // "us"
    std::optional<KeyLayout> persian; // "ir"
    std::optional<KeyLayout> arabic;  // "ara"
    static Layouts compile();
    bool usable() const { return latin && persian && arabic; }
};

struct Result {
    QString text;
    Direction direction = Direction::ToArabicScript;
    bool decided = false; // false when no dictionary could tell the directions apart
    QString toArabicScript; // both readings, for asking the user
    QString toLatin;
};

// Which way the text was mistyped, by which reading has more dictionary
// words: Latin typed on an Arabic-script layout or the reverse. Persian is
// tried before Arabic for Latin text. Blocks while dictionaries load.
Result fix(QStringView text, const Layouts &layouts, DictionaryService &service);

} // namespace LayoutFix
