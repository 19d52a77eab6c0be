/*
 * Compiles the text table of next-word counts into the binary image that NextWords reads. build()
 * first gathers all lines into contexts keyed by folded words, adding up those that fold alike.
 * Only then can it number the keys, choose one spelling for each word across the whole table and
 * write out the contexts in id order, each with its run of continuations. The order of the blocks,
 * their padding and the sorting must stay in step with the NextWords constructor and its binary
 * searches.
 */
#include "NextWordsBuilder.h"

#include "ArabicScript.h"
#include "NextWordsImage.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using namespace NextWordsImage;

// The start mark bypasses the fold, so it stays equal to the one NextWords::contextOf() puts in a
// context.
QString keyOf(QStringView word)
{
    return word == QStringView(kStart) ? QString::fromUtf16(kStart) : ArabicScript::foldKey(word);
}

void append(QByteArray &out, const void *data, qsizetype size)
{
    // Padding goes by the size of the whole output, which equals padding the block itself as long
    // as each block starts at a multiple of 4.
    out.append(static_cast<const char *>(data), size);
    while (out.size() % 4)
        out.append('\0');
}

// Offsets then units of a list of strings.
void appendStrings(QByteArray &out, const QStringList &strings)
{
    // Offsets count UTF-16 units, not bytes, and there is one more than there are strings: lengths
    // 2 and 3 give 0, 2, 5.
    std::vector<std::uint32_t> offsets{0};
    QString units;
    for (const QString &s : strings) {
        units += s;
        offsets.push_back(std::uint32_t(units.size()));
    }
    append(out, offsets.data(), qsizetype(offsets.size() * sizeof(std::uint32_t)));
    append(out, units.constData(), units.size() * 2);
}

// The word with the fold's letters (Persian yeh and keheh), its ZWNJs kept.
QString inPersianLetters(QStringView word)
{
    // Each part between ZWNJs is folded by itself and the joins are put back afterwards.
    QStringList parts;
    for (QStringView part : word.tokenize(QChar(ArabicScript::zwnj)))
        parts.append(ArabicScript::foldKey(part));
    return parts.join(QChar(ArabicScript::zwnj));
}

// One spelling of each word, the one counted most: the counted text writes
// some words with a ZWNJ and without, or with Arabic yeh and kaf in Persian.
template<typename Contexts>
QHash<QString, QString> spellings(const Contexts &contexts)
{
    QHash<QString, std::uint64_t> counted;
    for (const auto &entry : contexts)
        for (auto it = entry.second.second.begin(); it != entry.second.second.end(); ++it)
            counted[it.key()] += it.value();
    QHash<QString, QString> best; // by key
    for (auto it = counted.begin(); it != counted.end(); ++it) {
        QString &chosen = best[ArabicScript::foldKey(it.key())];
        // On equal counts the smaller string wins, so the choice does not depend on the hash's
        // iteration order.
        const std::uint64_t had = chosen.isEmpty() ? 0 : counted.value(chosen);
        if (chosen.isEmpty() || it.value() > had || (it.value() == had && it.key() < chosen))
            chosen = it.key();
    }
    QHash<QString, QString> out;
    for (auto it = counted.begin(); it != counted.end(); ++it)
        out.insert(it.key(), best.value(ArabicScript::foldKey(it.key())));
    return out;
}

} // namespace

QByteArray NextWordsBuilder::build(QStringView table, QString *error, bool persianLetters)
{
    // Contexts by their keys; spellings that fold alike share a context.
    using Counted = std::pair<std::uint32_t, QMap<QString, std::uint32_t>>; // total, count of each next word
    std::map<std::pair<QString, QString>, Counted> contexts;
    QSet<QString> keySet;
    QHash<QString, std::uint32_t> wordIds;
    QStringList words;
    qsizetype lineNumber = 0;
    for (QStringView line : table.tokenize(u'\n')) {
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const auto parts = line.split(u'\t');
        bool ok = false;
        // Any number of fields but three leaves ok false, which also keeps parts[2] from being
        // read below.
        const std::uint32_t total = parts.size() == 3 ? parts[1].toUInt(&ok) : 0;
        const auto before = parts[0].isEmpty() ? QList<QStringView>() : parts[0].split(u' ');
        const auto next = ok ? parts[2].split(u' ') : QList<QStringView>();
        // A line "a b", tab, "10", tab, "c 6 d 4" passes: older a, last b, total 10, two next
        // words. An empty first field is the context of words counted alone; a doubled space
        // between context words is refused.
        ok = ok && before.size() <= 2 && !before.contains(QStringView()) && next.size() % 2 == 0;
        QString older, last;
        if (!before.isEmpty())
            last = keyOf(before.back());
        if (before.size() == 2)
            older = keyOf(before.front());
        auto &context = contexts[{older, last}];
        context.first += total;
        for (qsizetype i = 0; ok && i < next.size(); i += 2) {
            const std::uint32_t count = next[i + 1].toUInt(&ok);
            const QString word = persianLetters ? inPersianLetters(next[i]) : next[i].toString();
            ok = ok && !word.isEmpty();
            context.second[word] += count;
        }
        if (!ok) {
            *error = QStringLiteral("line %1 is not: context words, tab, total, tab, words and counts").arg(lineNumber);
            return {};
        }
        for (const QString &k : {older, last})
            if (!k.isEmpty())
                keySet.insert(k);
    }
    QStringList keys(keySet.begin(), keySet.end());
    // A key's id is its place in this order, which NextWords::keyId() searches.
    std::sort(keys.begin(), keys.end());
    QHash<QString, std::uint32_t> keyIds;
    for (qsizetype i = 0; i < keys.size(); ++i)
        keyIds.insert(keys[i], std::uint32_t(i));
    const auto idOf = [&](const QString &k) { return k.isEmpty() ? kNone : keyIds.value(k); };

    // Contexts in the order of their key ids (kNone last), each with its run.
    std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, const Counted *>> order;
    for (const auto &[key, context] : contexts)
        order.push_back({{idOf(key.first), idOf(key.second)}, &context});
    // The map cannot be written as it stands: an empty string sorts first there, while its id
    // kNone is the largest and must come last for NextWords::run() to find contexts.
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Context> outContexts;
    std::vector<Continuation> outNext;
    const QHash<QString, QString> spelt = spellings(contexts);
    for (const auto &[ids, context] : order) {
        QMap<QString, std::uint32_t> merged;
        // Spellings of one word become a single entry: counts of 5 and 3 in the same context give
        // 8.
        for (auto it = context->second.begin(); it != context->second.end(); ++it)
            merged[spelt.value(it.key())] += it.value();
        std::vector<Continuation> next;
        std::uint32_t sum = 0;
        for (auto it = merged.begin(); it != merged.end(); ++it) {
            if (!wordIds.contains(it.key())) {
                wordIds.insert(it.key(), std::uint32_t(words.size()));
                words.append(it.key());
            }
            next.push_back({wordIds.value(it.key()), it.value()});
            sum += it.value();
        }
        if (next.empty())
            continue;
        std::stable_sort(next.begin(), next.end(), [](const Continuation &a, const Continuation &b) { return a.count > b.count; });
        // The total is raised to the sum of the counts when it is smaller, so the shares of a
        // context never add up to more than 1. With a total of 10 and counts 6 and 3, it stays 10
        // and the shares are 0.6 and 0.3.
        outContexts.push_back({ids.first, ids.second, std::uint32_t(outNext.size()), std::max(sum, context->first)});
        outNext.insert(outNext.end(), next.begin(), next.end());
    }
    // Counted before the closing entry is added, because the reader allows for that one itself.
    const std::uint32_t contextCount = std::uint32_t(outContexts.size());
    outContexts.push_back({kNone, kNone, std::uint32_t(outNext.size()), 0});
    QByteArray out;
    Header header{kMagic, kVersion, std::uint32_t(keys.size()), 0, std::uint32_t(words.size()), 0,
                  contextCount, std::uint32_t(outNext.size())};
    // These sums must equal the last offset appendStrings() writes for each list; NextWords
    // rejects the image otherwise.
    for (const QString &k : keys)
        header.keyUnits += std::uint32_t(k.size());
    for (const QString &w : words)
        header.wordUnits += std::uint32_t(w.size());
    append(out, &header, sizeof header);
    appendStrings(out, keys);
    appendStrings(out, words);
    append(out, outContexts.data(), qsizetype(outContexts.size() * sizeof(Context)));
    append(out, outNext.data(), qsizetype(outNext.size() * sizeof(Continuation)));
    return out;
}
