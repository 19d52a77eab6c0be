#include "ScanLayout.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// Characters by how often they are written, the most used first: counted
// over every word of the program's word-use tables (use-fa.tsv and
// use-ar.tsv, words of Debian's translations), each word as often as it was
// seen, a space after each. Persian: space 17.8 %, alef 11.9, yeh 8.4, ...
constexpr char16_t kPersianByUse[] = u" \u0627\u06CC\u0631\u0646\u062F\u0647\u062A\u0648\u0645\u0628\u0633"
                                     u"\u0634\u06A9\u200C\u0644\u0632\u0641\u06AF\u062E\u067E\u062C\u0639\u062D"
                                     u"\u0642\u0635\u0637\u0630\u0622\u0686\u063A\u0638\u0636\u064A\u0698\u062B"
                                     u"\u0643\u0626\u0623\u0621\u0624";
// Arabic: space 17.4 %, alef 12.3, lam 9.8, meem 5.6, ...
constexpr char16_t kArabicByUse[] = u" \u0627\u0644\u0645\u064A\u062A\u0631\u0648\u0646\u062F\u0629\u0639"
                                    u"\u0641\u0628\u0633\u062D\u0642\u0643\u0623\u0647\u062C\u062E\u0635\u0637"
                                    u"\u0625\u0634\u0630\u0649\u063A\u0636\u0632\u062B\u0626\u0638\u0621\u0622"
                                    u"\u0624";

constexpr int kSeldom = std::numeric_limits<int>::max() / 2;

int rankIn(QStringView byUse, const QString &text)
{
    if (text.size() != 1)
        return kSeldom;
    const qsizetype at = byUse.indexOf(text.front());
    return at < 0 ? kSeldom : int(at);
}

} // namespace

namespace ScanLayout {

int useRank(const QString &text, Use use)
{
    const int persian = rankIn(kPersianByUse, text);
    const int arabic = rankIn(kArabicByUse, text);
    switch (use) {
    case Use::Persian: return persian;
    case Use::Arabic: return arabic;
    case Use::Both: break;
    }
    return std::min(persian, arabic);
}

std::vector<ScanModel::Group> keyboard(const std::vector<Key> &keys, Use use)
{
    std::vector<ScanModel::Item> items;
    std::vector<const Key *> ranked;
    for (const Key &k : keys) {
        items.push_back({k.id, k.rect});
        if (useRank(k.text, use) < kSeldom)
            ranked.push_back(&k);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [use](const Key *a, const Key *b) { return useRank(a->text, use) < useRank(b->text, use); });
    std::vector<ScanModel::Group> groups;
    ScanModel::Group first;
    first.apart = true;
    // One key for each of the most used: the first in the table of those
    // writing it.
    QStringList taken;
    for (const Key *k : ranked) {
        if (int(first.items.size()) == kMostUsed)
            break;
        if (taken.contains(k->text))
            continue;
        taken.append(k->text);
        first.items.push_back({k->id, k->rect});
    }
    groups.push_back(std::move(first));
    for (ScanModel::Group &row : ScanModel::rowsOf(std::move(items), true))
        groups.push_back(std::move(row));
    return groups;
}

} // namespace ScanLayout
