#pragma once

#include <QList>
#include <QString>
#include <QStringView>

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

// An ending Persian writes after a ZWNJ: the plural and its possessives and
// the comparative after any word, the copula, possessive, ezafe and
// indefinite endings after a final heh (خانه‌ام, خانه‌ی) or yeh.
struct JoinerSuffix {
    QString text;
    bool productive; // offered on any known stem, not only where real text has the form
};
// The endings that may follow the stem (letters only, no marks or joiners).
QList<JoinerSuffix> joinerSuffixes(QStringView stem);

// What a completion adds to the written prefix when that holds a ZWNJ and
// the word goes on from it: the word has a joiner where the last ZWNJ was
// written, or its letters after that point are one of joinerSuffixes(). A
// null string otherwise (فرمانده does not go on from «فرمان‌»). The prefix
// and the word carry no marks.
QString restAfterJoiner(QStringView prefix, QStringView word);

} // namespace PersianMorphology
