/*
 * Reads tab-separated pairs of a Latin spelling and the word meant, then asks a Transliterator for
 * its candidates and tallies where that word lands.
 */
#include "SpellingAccuracy.h"

#include "Transliterator.h"

#include <QFile>

namespace SpellingAccuracy {

QList<Pair> readPairs(const QString &path)
{
    QList<Pair> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList f = line.split(u'\t');
        if (f.size() == 2 && !line.startsWith(u'#'))
            out.append({f[0], f[1]});
    }
    return out;
}

Result measure(Transliterator &transliterator, Language language, const QList<Pair> &pairs)
{
    Result r;
    r.pairs = pairs.size();
    for (const Pair &p : pairs) {
        // indexOf gives -1 for an absent word, which then counts only as missed; index 3 counts in
        // top5 and is missed too.
        const qsizetype at = transliterator.candidates(language, p.latin).indexOf(p.word);
        r.top1 += at == 0;
        r.top5 += at >= 0 && at < 5;
        if (at != 0)
            r.missed.append(p);
    }
    return r;
}

} // namespace SpellingAccuracy
