// Any bytes as a kept lexicon: the reader takes a sound image and refuses
// any other without reading outside it, and what it takes answers lookups
// and completions. Then more and more of the image's end is zeroed, as a
// file cut short under its mapping reads, and the same questions are asked
// again.
#include "LexiconFile.h"
#include "PrefixIndex.h"
#include "SpellingIndex.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const QByteArray identity = QByteArrayLiteral("fuzz");

void require(bool ok, const char *what)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void ask(const PrefixIndex &index, const SpellingIndex &spellings)
{
    const std::size_t n = std::size_t(index.size());
    QStringList prefixes = {QStringLiteral("ک"), QStringLiteral("زرن"), QStringLiteral("ال"), QStringLiteral("a")};
    for (std::size_t i : {std::size_t(0), n / 2, n ? n - 1 : 0}) {
        const QString key = i < n ? index.keyAt(i).toString() : QString();
        prefixes << key << key.left(1) << key.left(2) << index.wordAt(i < n ? i : 0);
    }
    for (const QString &p : std::as_const(prefixes)) {
        for (const int max : {1, 5, 20}) {
            const QStringList found = index.complete(p, max);
            require(found.size() <= max, "more completions than asked for");
        }
        index.complete(p, 8, true);
        index.use(p);
    }
    if (spellings.isEmpty())
        return;
    for (const QString &p : std::as_const(prefixes)) {
        SpellingIndex::Range range = spellings.all();
        for (const QChar c : SpellingIndex::key(p)) {
            const SpellingIndex::Range inner = spellings.next(range, c.unicode());
            require(inner.begin >= range.begin && inner.end <= range.end, "a range widened");
            range = inner;
            spellings.hasWord(range);
            require(spellings.words(range).size() <= qsizetype(range.end - range.begin), "more words than the range");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // 8-byte aligned, as a mapping is, with the checksum put right so that
    // the arrays behind it are explored too.
    std::vector<std::uint64_t> image((size + 7) / 8);
    char *bytes = reinterpret_cast<char *>(image.data());
    if (size)
        std::memcpy(bytes, data, size);
    LexiconFile::reseal(bytes, size, identity);

    LexiconReader in;
    QByteArray encoding;
    PrefixIndex index;
    SpellingIndex spellings;
    if (!in.open(bytes, size, identity) || !in.take(&encoding) || !index.read(in))
        return 0;
    if (!spellings.read(in, index))
        spellings = SpellingIndex();
    ask(index, spellings);

    // Cut further and further: zeros, as past the end of a mapped file
    // truncated underneath.
    for (const std::size_t quarter : {3, 2, 1, 0}) {
        const std::size_t cut = size * quarter / 4;
        std::memset(bytes + cut, 0, size - cut);
        ask(index, spellings);
    }
    return 0;
}
