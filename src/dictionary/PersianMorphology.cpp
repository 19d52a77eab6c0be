/*
 * Decides whether a Persian word can be built from a known stem, and which endings may follow a
 * ZWNJ. derives() takes endings off by the suffix table, then verb prefixes by calling itself,
 * until the caller's knownStem accepts what is left. joinerSuffixes() picks endings by the stem's
 * last letter, and restAfterJoiner() looks them up to tell whether a completion goes on from a
 * written ZWNJ. The tables are constant, so calls share no changing state.
 */
#include "PersianMorphology.h"

#include "ScriptChars.h"

#include <algorithm>

namespace PersianMorphology {

namespace {

struct Affix {
    QString text;
    bool pronoun; // a possessive, copula or indefinite ending, which may follow a plural
};
// Compounds such as هایشان stand here whole and marked false, so derives() takes them off in one
// step and looks for no second ending beneath them.
const Affix suffixes[] = {
    {QStringLiteral("هایشان"), false}, {QStringLiteral("هایتان"), false}, {QStringLiteral("هایمان"), false},
    {QStringLiteral("هایی"), false}, {QStringLiteral("هایم"), false}, {QStringLiteral("هایت"), false},
    {QStringLiteral("هایش"), false}, {QStringLiteral("های"), false}, {QStringLiteral("ها"), false},
    {QStringLiteral("ترین"), false}, {QStringLiteral("تر"), false}, {QStringLiteral("گان"), false},
    {QStringLiteral("ان"), false},
    {QStringLiteral("شان"), true}, {QStringLiteral("تان"), true}, {QStringLiteral("مان"), true},
    {QStringLiteral("ست"), true}, {QStringLiteral("ای"), true}, {QStringLiteral("ام"), true},
    {QStringLiteral("ات"), true}, {QStringLiteral("اش"), true}, {QStringLiteral("ی"), true},
    {QStringLiteral("م"), true}, {QStringLiteral("ت"), true}, {QStringLiteral("ش"), true},
};

const QString prefixes[] = {QStringLiteral("می\u200C"), QStringLiteral("نمی\u200C"), QStringLiteral("بی\u200C")};

bool isJoiner(QChar c)
{
    return c.unicode() == ScriptChars::zwnj || c.unicode() == ScriptChars::zwj;
}

// A unit the words are compared by: not a joiner, mark or tatweel.
bool counts(QChar c)
{
    return !isJoiner(c) && !ScriptChars::isMarkOrTatweel(c.unicode());
}

qsizetype letters(QStringView text)
{
    return std::count_if(text.begin(), text.end(), counts);
}

} // namespace

QList<JoinerSuffix> joinerSuffixes(QStringView stem)
{
    QList<JoinerSuffix> out{{QStringLiteral("ها"), true}, {QStringLiteral("های"), true}, {QStringLiteral("هایی"), false},
                            {QStringLiteral("هایم"), false}, {QStringLiteral("هایت"), false}, {QStringLiteral("هایش"), false},
                            {QStringLiteral("هایمان"), false}, {QStringLiteral("هایتان"), false}, {QStringLiteral("هایشان"), false},
                            {QStringLiteral("تر"), false}, {QStringLiteral("ترین"), false}};
    // An empty stem gives a null QChar, which matches neither letter, so only the endings that fit
    // any word are returned.
    const QChar last = stem.isEmpty() ? QChar() : stem.back();
    if (last == u'ه' || last == u'ی') {
        const bool heh = last == u'ه';
        out += {{QStringLiteral("ای"), heh}, {QStringLiteral("ام"), false}, {QStringLiteral("ات"), false},
                {QStringLiteral("اش"), false}, {QStringLiteral("ایم"), false}, {QStringLiteral("اید"), false},
                {QStringLiteral("اند"), false}};
        if (heh)
            out.append({QStringLiteral("ی"), true});
    }
    return out;
}

QString restAfterJoiner(QStringView prefix, QStringView word)
{
    const qsizetype zwnjAt = prefix.lastIndexOf(QChar(ScriptChars::zwnj));
    if (zwnjAt < 0)
        return {};
    const qsizetype stemLetters = letters(prefix.first(zwnjAt));
    const qsizetype written = letters(prefix);
    // Where the word's letters reach the written ZWNJ, and the written prefix's end.
    qsizetype at = 0, seen = 0, stemEnd = -1;
    for (; at < word.size() && seen < written; ++at) {
        if (!counts(word[at]))
            continue;
        if (++seen == stemLetters)
            stemEnd = at + 1;
    }
    // The word has fewer letters than were written, so nothing is left to add.
    if (seen < written)
        return {};
    // With no letter before the ZWNJ the loop never meets a count of 0, and stemEnd would stay at
    // -1, which the slices below cannot take.
    if (stemLetters == 0)
        stemEnd = 0;
    // Its own joiner (and marks) where the prefix has its ZWNJ are the prefix's.
    if (stemLetters == written)
        while (at < word.size() && !counts(word[at]))
            ++at;
    QString rest = word.mid(at).toString();
    if (rest.isEmpty())
        return {};
    qsizetype after = stemEnd;
    while (after < word.size() && ScriptChars::isMarkOrTatweel(word[after].unicode()))
        ++after;
    if (after < word.size() && isJoiner(word[after]))
        return rest;
    // Joined in the list: the ending after the stem decides.
    QString ending;
    for (QChar c : word.mid(stemEnd))
        if (counts(c))
            ending.append(c);
    QString stem;
    for (QChar c : word.first(stemEnd))
        if (counts(c))
            stem.append(c);
    for (const JoinerSuffix &s : joinerSuffixes(stem))
        if (s.text == ending)
            return rest;
    return {};
}

std::span<const QString> zwnjPrefixes()
{
    return prefixes;
}

// The word itself is tried first, then one ending, then a pronoun with another ending before it,
// and verb prefixes last.
bool derives(const QString &w, const std::function<bool(const QString &)> &knownStem, bool verbPrefixes)
{
    if (knownStem(w))
        return true;
    for (const Affix &a : suffixes) {
        // At least two units must remain as the stem, so the one-letter م needs a word of three or
        // more.
        if (w.size() < a.text.size() + 2 || !w.endsWith(a.text))
            continue;
        QString stem = w.chopped(a.text.size());
        if (a.text == u"گان") // نویسنده -> نویسندگان
            stem += u'ه';
        if (knownStem(stem))
            return true;
        if (!a.pronoun)
            continue;
        // For دوستانم the outer loop takes off م, and this one takes ان off دوستان to reach دوست.
        // Pronoun endings are passed over here, so two of them never stack.
        for (const Affix &b : suffixes) { // a plural before a pronoun: دوستانم
            if (!b.pronoun && stem.size() >= b.text.size() + 2 && stem.endsWith(b.text) && knownStem(stem.chopped(b.text.size())))
                return true;
        }
    }
    if (!verbPrefixes)
        return false;
    // Verb prefixes: می and its compounds, and the negative ن of a verb
    // whose form with ب or می is known.
    if (w.startsWith(QStringLiteral("نمی")) || w.startsWith(QStringLiteral("برمی")) || w.startsWith(QStringLiteral("درمی")))
        return derives(w.mid(w.indexOf(QStringLiteral("می"))), knownStem, true);
    // نمیروم comes back here as میروم. The call then tries روم with endings only, where م leaves
    // رو; passing false also ends the recursion.
    if (w.startsWith(QStringLiteral("می")))
        return w.size() > 3 && derives(w.mid(2), knownStem, false);
    if (w.size() > 3 && w.startsWith(u'ن')) {
        const QString rest = w.mid(1);
        // نرود is tried as برود and as میرود. Endings may still come off these, but no further
        // prefix.
        return derives(QChar(u'ب') + rest, knownStem, false) || derives(QStringLiteral("می") + rest, knownStem, false);
    }
    return false;
}

} // namespace PersianMorphology
