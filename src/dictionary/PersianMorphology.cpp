#include "PersianMorphology.h"

namespace PersianMorphology {

namespace {

struct Affix {
    QString text;
    bool pronoun; // a possessive, copula or indefinite ending, which may follow a plural
};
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

} // namespace

std::span<const QString> zwnjPrefixes()
{
    return prefixes;
}

bool derives(const QString &w, const std::function<bool(const QString &)> &knownStem, bool verbPrefixes)
{
    if (knownStem(w))
        return true;
    for (const Affix &a : suffixes) {
        if (w.size() < a.text.size() + 2 || !w.endsWith(a.text))
            continue;
        QString stem = w.chopped(a.text.size());
        if (a.text == u"گان") // نویسنده -> نویسندگان
            stem += u'ه';
        if (knownStem(stem))
            return true;
        if (!a.pronoun)
            continue;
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
    if (w.startsWith(QStringLiteral("می")))
        return w.size() > 3 && derives(w.mid(2), knownStem, false);
    if (w.size() > 3 && w.startsWith(u'ن')) {
        const QString rest = w.mid(1);
        return derives(QChar(u'ب') + rest, knownStem, false) || derives(QStringLiteral("می") + rest, knownStem, false);
    }
    return false;
}

} // namespace PersianMorphology
