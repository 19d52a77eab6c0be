/*
 * Guesses the next word from a table of counts held in the program's resources. The text before
 * the caret goes to contextOf(), which folds its last two tokens into keys. after() turns those
 * into ids by binary search, finds the runs of continuations for both words, for the last word and
 * for no context, and adds up their weighted shares. The constructor works out where each block of
 * the image lies and sets m_valid, which after() tests before any lookup. The object holds only a
 * view, so the image must outlive it.
 */
#include "NextWords.h"

#include "ArabicScript.h"
#include "NextWordsImage.h"

#include <QHash>
#include <QResource>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace NextWordsImage;

namespace {

// Rounds up to a multiple of 4: 14 bytes take 16, and 16 stay 16. It must agree with the padding
// append() writes in NextWordsBuilder, or the blocks that follow are looked for in the wrong
// place.
std::size_t padded(std::size_t bytes)
{
    return (bytes + 3) & ~std::size_t(3);
}

// A token is a word when it is Arabic-script letters and marks, joined by ZWNJ.
bool isWordUnit(char16_t c)
{
    return ArabicScript::isWordChar(c) || c == ArabicScript::zwnj;
}

std::unique_ptr<NextWords> open(Language language)
{
    // Kept uncompressed in the program, so the data is read where it lies.
    static QResource resource[2];
    QResource &r = resource[language == Language::Persian ? 0 : 1];
    r.setFileName(language == Language::Persian ? QStringLiteral(":/dictionary/next-fa.bin")
                                                : QStringLiteral(":/dictionary/next-ar.bin"));
    // A compressed resource does not hold the image's bytes as they are, so it is treated as
    // missing.
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression)
        return nullptr;
    return std::make_unique<NextWords>(QByteArrayView(reinterpret_cast<const char *>(r.data()), r.size()));
}

} // namespace

const NextWords *NextWords::of(Language language)
{
    static const std::unique_ptr<NextWords> persian = open(Language::Persian);
    static const std::unique_ptr<NextWords> arabic = open(Language::Arabic);
    const NextWords *table = (language == Language::Persian ? persian : arabic).get();
    // A table that failed its checks is hidden like a missing one, so callers need only test for
    // null.
    return table && table->isValid() ? table : nullptr;
}

NextWords::NextWords(QByteArrayView image) : m_image(image)
{
    Header h{};
    if (std::size_t(image.size()) < sizeof h)
        return;
    std::memcpy(&h, image.data(), sizeof h);
    if (h.magic != kMagic || h.version != kVersion)
        return;
    // The offsets follow from the counts alone. With 3 keys of 7 units in all, the header ends at
    // 32, four key offsets take 16 bytes and the units 14 padded to 16, so the word offsets begin
    // at 64.
    std::size_t at = sizeof h;
    m_keyOffsets = at;
    at += padded((std::size_t(h.keys) + 1) * 4);
    m_keyUnits = at;
    at += padded(std::size_t(h.keyUnits) * 2);
    m_wordOffsets = at;
    at += padded((std::size_t(h.words) + 1) * 4);
    m_wordUnits = at;
    at += padded(std::size_t(h.wordUnits) * 2);
    m_contextAt = at;
    at += (std::size_t(h.contexts) + 1) * sizeof(NextWordsImage::Context);
    m_nextAt = at;
    at += std::size_t(h.continuations) * sizeof(Continuation);
    if (at != std::size_t(image.size()))
        return;
    m_keys = h.keys;
    m_words = h.words;
    m_contexts = h.contexts;
    m_continuations = h.continuations;
    m_keyUnitCount = h.keyUnits;
    m_wordUnitCount = h.wordUnits;
    // Only the ends are checked here, so that opening reads a few pages;
    // each lookup checks what it reads.
    m_valid = number(m_keyOffsets) == 0 && number(m_keyOffsets + 4 * std::size_t(m_keys)) == m_keyUnitCount
        && number(m_wordOffsets) == 0 && number(m_wordOffsets + 4 * std::size_t(m_words)) == m_wordUnitCount;
}

std::uint32_t NextWords::number(std::size_t offset) const
{
    std::uint32_t n;
    std::memcpy(&n, m_image.data() + offset, 4);
    return n;
}

QStringView NextWords::string(std::size_t offsets, std::size_t units, std::uint32_t count, std::uint32_t i) const
{
    if (i >= count)
        return {};
    const std::uint32_t from = number(offsets + 4 * std::size_t(i)), to = number(offsets + 4 * std::size_t(i + 1));
    const std::uint32_t end = offsets == m_keyOffsets ? m_keyUnitCount : m_wordUnitCount;
    // Offsets out of order or past the last unit give an empty string, which after() skips.
    if (from > to || to > end)
        return {};
    return QStringView(reinterpret_cast<const char16_t *>(m_image.data() + units) + from, to - from);
}

std::uint32_t NextWords::keyId(QStringView key) const
{
    // A lower-bound search, which relies on the builder having sorted the keys by code unit.
    std::uint32_t low = 0, high = m_keys;
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        if (string(m_keyOffsets, m_keyUnits, m_keys, mid) < key)
            low = mid + 1;
        else
            high = mid;
    }
    return low < m_keys && string(m_keyOffsets, m_keyUnits, m_keys, low) == key ? low : kNone;
}

NextWords::Run NextWords::run(std::uint32_t older, std::uint32_t last) const
{
    std::uint32_t low = 0, high = m_contexts;
    const auto at = [this](std::uint32_t i) { return m_contextAt + i * sizeof(NextWordsImage::Context); };
    while (low < high) {
        const std::uint32_t mid = low + (high - low) / 2;
        const std::pair<std::uint32_t, std::uint32_t> here{number(at(mid)), number(at(mid) + 4)};
        if (here < std::pair(older, last))
            low = mid + 1;
        else
            high = mid;
    }
    if (low >= m_contexts || number(at(low)) != older || number(at(low) + 4) != last)
        return {};
    // A run ends where the next context's begins; the extra context at the end of the block gives
    // the last real one its end.
    const Run found{number(at(low) + 8), number(at(low + 1) + 8), number(at(low) + 12)};
    return found.first <= found.end && found.end <= m_continuations ? found : Run{};
}

// Fills last, then older. For a single word on its line, last is that word's key and older is "^";
// straight after a full stop, last is "^" and older stays empty.
NextWords::Context NextWords::contextOf(QStringView before)
{
    // The last two tokens, read back from the end.
    Context context;
    QString *slot = &context.last;
    qsizetype end = before.size();
    while (slot) {
        // isSpace() is true for a newline too, so it is left out here for the next test to see.
        while (end > 0 && before[end - 1].isSpace() && before[end - 1] != u'\n')
            --end;
        if (end > 0 && before[end - 1] == u'\n') { // a line ends: a new sentence
            *slot = QString::fromUtf16(kStart);
            break;
        }
        qsizetype start = end;
        while (start > 0 && !before[start - 1].isSpace())
            --start;
        if (start == end) { // the start of the line
            *slot = QString::fromUtf16(kStart);
            break;
        }
        const QStringView token = before.sliced(start, end - start);
        if (!std::all_of(token.begin(), token.end(), [](QChar c) { return isWordUnit(c.unicode()); })) {
            // A sign after the word, or a token that is no word: a new sentence.
            *slot = QString::fromUtf16(kStart);
            break;
        }
        *slot = ArabicScript::foldKey(token);
        slot = slot == &context.last ? &context.older : nullptr;
        end = start;
    }
    return context;
}

QList<NextWords::Scored> NextWords::after(const Context &context, int max, QStringView prefixKey) const
{
    QList<Scored> out;
    if (!m_valid || max <= 0)
        return out;
    // The shares of the word after the triple, the pair and alone, added, each shorter context weighing less.
    const std::uint32_t last = context.last.isEmpty() ? kNone : keyId(context.last);
    const std::uint32_t older = context.older.isEmpty() ? kNone : keyId(context.older);
    struct Level {
        Run run;
        float weight;
    };
    // The kNone tests keep the levels apart. An unknown last word passed to run() as kNone would
    // match the context of words counted alone, and an unknown older word would match the pair's,
    // so the same counts would be added again at a higher weight.
    Level levels[3] = {{older != kNone && last != kNone ? run(older, last) : Run{}, 1.0f},
                       {last != kNone ? run(kNone, last) : Run{}, 0.4f},
                       {prefixKey.isEmpty() ? run(kNone, kNone) : Run{}, 0.16f}};
    QHash<std::uint32_t, float> best;
    QList<std::uint32_t> order;
    char16_t key[64];
    for (const Level &level : levels) {
        for (std::uint32_t i = level.run.first; i < level.run.end && level.run.total; ++i) {
            const std::uint32_t word = number(m_nextAt + 8 * std::size_t(i));
            if (word >= m_words)
                continue;
            // For a word counted 30 times of 100 after both words, 50 of 200 after the last and 10
            // of 1000 alone, the sum is 0.3 + 0.1 + 0.0016 = 0.4016. A run with a total of 0 never
            // gets here, so nothing is divided by zero.
            const float score = level.weight * float(number(m_nextAt + 8 * std::size_t(i) + 4)) / float(level.run.total);
            const QStringView w = string(m_wordOffsets, m_wordUnits, m_words, word);
            if (w.isEmpty()) // damaged
                continue;
            if (!prefixKey.isEmpty()) {
                if (w.size() > qsizetype(std::size(key)))
                    continue;
                const QStringView folded(key, ArabicScript::foldKeyInto(w, key));
                // A word whose key equals the prefix is dropped too, as it would add nothing to
                // what is typed.
                if (folded.size() <= prefixKey.size() || !folded.startsWith(prefixKey))
                    continue;
            }
            auto it = best.find(word);
            if (it == best.end()) {
                best.insert(word, score);
                order.append(word);
            } else {
                *it += score;
            }
        }
    }
    // Equal scores keep the order in which the words were met, so those from the longer context
    // come first.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return best[a] > best[b]; });
    for (qsizetype i = 0; i < order.size() && out.size() < max; ++i)
        out.append({string(m_wordOffsets, m_wordUnits, m_words, order[i]).toString(), best[order[i]]});
    return out;
}
