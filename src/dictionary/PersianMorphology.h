#pragma once

#include <QString>

#include <functional>
#include <span>

// The Persian forms a word list leaves out: plural, comparative, possessive,
// copula and indefinite endings on a stem it has (دوستانم, کتاب‌هایشان), the
// verb prefixes می and نمی, and the negative ن. Which stems are known is the
// caller's to say, so the same rules serve Hunspell and the lexicon alone.
namespace PersianMorphology {

// Whether the word (without joiners) is a known stem, or one the rules
// derive from a known stem; prefixes: verb prefixes may be taken off.
bool derives(const QString &word, const std::function<bool(const QString &)> &knownStem, bool prefixes = true);

// The verb prefixes a writer follows with a ZWNJ (می‌, نمی‌, بی‌).
std::span<const QString> zwnjPrefixes();

} // namespace PersianMorphology
