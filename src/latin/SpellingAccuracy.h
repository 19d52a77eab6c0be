#pragma once

#include "Language.h"

#include <QList>
#include <QString>

class Transliterator;

// How often the word meant comes first (top-1) or among the first five
// (top-5) for a list of Latin spellings, each with the word meant.
namespace SpellingAccuracy {

struct Pair {
    QString latin;
    QString word;
};

// "latin<TAB>word" lines; '#' starts a comment line. Empty when unreadable.
QList<Pair> readPairs(const QString &path);

struct Result {
    qsizetype pairs = 0;
    qsizetype top1 = 0;
    qsizetype top5 = 0;
    QList<Pair> missed; // not first, in list order
    double top1Percent() const { return pairs ? 100.0 * double(top1) / double(pairs) : 0.0; }
    double top5Percent() const { return pairs ? 100.0 * double(top5) / double(pairs) : 0.0; }
};

Result measure(Transliterator &transliterator, Language language, const QList<Pair> &pairs);

} // namespace SpellingAccuracy
