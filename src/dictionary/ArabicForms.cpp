/*
 * Completes a prefix by splitting it into clitic, stem and begun pronoun and asking the dictionary
 * about the stem alone. The matches are ranked by the stem's use and cut to the number wanted.
 */
#include "ArabicForms.h"

#include "Dictionary.h"

#include <algorithm>

namespace {

constexpr char16_t tehMarbuta = 0x0629, teh = 0x062A;

const QString pronouns[] = {
    QStringLiteral("ه"), QStringLiteral("ها"), QStringLiteral("هم"), QStringLiteral("هما"), QStringLiteral("هن"),
    QStringLiteral("ك"), QStringLiteral("كم"), QStringLiteral("كما"), QStringLiteral("كن"), QStringLiteral("ي"),
    QStringLiteral("نا"),
};


} // namespace

namespace ArabicForms {

// The list is static, so the views withPronouns() takes of its strings stay valid.
const QList<QString> &clitics()
{
    static const QList<QString> list = {
        QStringLiteral("وبال"), QStringLiteral("فبال"), QStringLiteral("وال"), QStringLiteral("فال"),
        QStringLiteral("بال"), QStringLiteral("كال"), QStringLiteral("ولل"), QStringLiteral("فلل"),
        QStringLiteral("لل"), QStringLiteral("ال"), QStringLiteral("وب"), QStringLiteral("فب"),
        QStringLiteral("ول"), QStringLiteral("فل"), QStringLiteral("وك"), QStringLiteral("و"),
        QStringLiteral("ف"), QStringLiteral("ب"), QStringLiteral("ل"), QStringLiteral("ك"),
    };
    return list;
}

bool joins(QStringView clitic, QStringView stem)
{
    return !(clitic.endsWith(u'ل') && stem.startsWith(u"ال")); // لل, not لال
}

QList<Formed> withPronouns(const Dictionary &dictionary, QStringView prefix, int max)
{
    QList<Formed> out;
    // The empty view stands for no clitic: the bare prefix is tried first.
    QList<QStringView> before{QStringView()};
    // At least two letters must be left after the clitic, the shortest stem tried below.
    for (const QString &c : clitics())
        if (prefix.size() > c.size() + 1 && prefix.startsWith(c) && !c.endsWith(u"ال") && !c.endsWith(u"لل"))
            before.append(c);
    for (const QStringView clitic : before) {
        const QStringView body = prefix.sliced(clitic.size());
        // The stem ends at one of the last few letters; what follows begins a pronoun.
        for (qsizetype k = body.size(); k >= std::max<qsizetype>(2, body.size() - 3); --k) {
            const QStringView rest = body.sliced(k);
            QString stem = body.first(k).toString();
            float use = dictionary.use(stem);
            // Only the lookup uses the teh marbuta; the word offered keeps its teh. The larger of
            // the two uses counts.
            if (stem.back() == teh) { // مدرست for مدرسة
                QString whole = stem;
                whole.back() = QChar(tehMarbuta);
                use = std::max(use, dictionary.use(whole));
            }
            // No pronoun after the article, nor on a teh marbuta.
            if (use < 0 || stem.back() == tehMarbuta || stem.startsWith(u"ال"))
                continue;
            // A finished pronoun is not offered back: كتابه split into كتاب and ه gives كتابها,
            // كتابهم, كتابهما and كتابهن. With nothing after the stem, each pronoun fits.
            for (const QString &p : pronouns)
                if (p.size() > rest.size() && p.startsWith(rest))
                    out.append({clitic.toString() + stem + p, use});
        }
    }
    // Stable, so equal uses stay in the order found: no clitic first, then the longer stem.
    std::stable_sort(out.begin(), out.end(), [](const Formed &a, const Formed &b) { return a.use > b.use; });
    if (out.size() > max)
        out.resize(max);
    return out;
}

} // namespace ArabicForms
