#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

class Dictionary;

// "Fix Persian text": finds what to change and says why, change by change,
// so a preview can show each one before anything is applied.
namespace PersianFixer {

enum class Rule : char {
    Letters,     // Arabic yeh, alef maksura and kaf as Persian yeh and keheh
    HalfSpace,   // ZWNJ after می / نمی and before ها / های / تر / ترین / ام / ای
    Spacing,     // doubled spaces and ZWNJs, a ZWNJ beside a space or after a non-joining letter
    Punctuation, // no space before ، ؛ ؟ . : ! and one after
    Quotes,      // « » for straight quotes
    Digits,      // Arabic-Indic and ASCII digits in Persian text as Persian digits (optional)
};

struct RuleInfo {
    Rule rule;
    const char *name;
    const char *description;
};
std::span<const RuleInfo> rules();

struct Change {
    qsizetype position = 0; // in the text given, UTF-16 units
    QString before;         // empty for an insertion
    QString after;          // empty for a removal
    Rule rule = Rule::Letters;
    friend bool operator==(const Change &, const Change &) = default;
};

struct Options {
    bool digits = false;
};

// Changes in text order, none overlapping. Without a Persian dictionary the
// half-space rule is applied only where it is certain. Marks are never removed.
QList<Change> find(QStringView text, const Options &options = {}, const Dictionary *persian = nullptr);
QString apply(QStringView text, const QList<Change> &changes);

} // namespace PersianFixer
