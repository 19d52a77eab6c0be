#include "SpellingIndex.h"

#include "ArabicScript.h"
#include "KeyOrder.h"
#include "LexiconFile.h"
#include "PrefixIndex.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// A letter of a key as a Latin spelling tells it apart.
char16_t coarse(char16_t c)
{
    switch (c) {
    case 0x0622: case 0x0623: case 0x0625: case 0x0671: return 0x0627; // آ أ إ ٱ -> ا
    case 0x0626: return 0x06CC;                                        // ئ -> ی
    case 0x0629: case 0x06C0: return 0x0647;                           // ة ۀ -> ه
    case 0x0624: return 0x0648;                                        // ؤ -> و
    default: return ScriptChars::persianLetter(c);                     // ي ى -> ی, ك -> ک
    }
}

} // namespace

char16_t SpellingIndex::foldLetter(char16_t c)
{
    if (ArabicScript::isMarkOrTatweel(c) || c == ArabicScript::zwnj || c == ArabicScript::zwj)
        return 0;
    return coarse(c);
}

QString SpellingIndex::key(QStringView word)
{
    QString out;
    out.reserve(word.size());
    for (QChar ch : word) {
        if (const char16_t c = foldLetter(ch.unicode()))
            out.append(QChar(c));
    }
    return out;
}

// The order is read where it lies in a mapped lexicon: an entry out of
// range (the file cut short underneath) reads as an empty key (keyAt()).
int SpellingIndex::charAt(std::uint32_t i, std::uint32_t depth) const
{
    const QStringView k = m_words->keyAt(m_order[i]);
    return depth < std::uint32_t(k.size()) ? int(foldLetter(k[depth].unicode())) : -1;
}

int SpellingIndex::keyLength(std::uint32_t i) const
{
    return int(m_words->keyAt(m_order[i]).size());
}

void SpellingIndex::build(const PrefixIndex &words)
{
    m_words = &words;
    // The index's own keys, which hold no marks nor joiners, each letter
    // folded as it is compared.
    // Most keys hold no letter the fold changes: they are their own coarse
    // key, and already in order. Only the others are sorted, and the two
    // runs merged.
    const std::size_t n = std::size_t(words.size());
    const auto key = [&](std::uint32_t i) {
        const QStringView k = words.keyAt(i);
        return std::u16string_view(k.utf16(), std::size_t(k.size()));
    };
    const auto fold = [](char16_t c) { return coarse(c); };
    std::vector<std::uint32_t> same, folded;
    same.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::u16string_view k = key(i);
        (std::all_of(k.begin(), k.end(), [&](char16_t c) { return fold(c) == c; }) ? same : folded).push_back(i);
    }
    KeyOrder::sort(folded, key, std::less<std::uint32_t>(), fold);
    std::vector<std::uint32_t> order(n);
    std::merge(same.begin(), same.end(), folded.begin(), folded.end(), order.begin(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = KeyOrder::compare(key(a), key(b), fold);
        return c < 0 || (c == 0 && a < b);
    });
    m_order.adopt(std::move(order));
}

void SpellingIndex::write(LexiconWriter &out) const
{
    out.add(m_order);
}

bool SpellingIndex::read(LexiconReader &in, const PrefixIndex &words)
{
    m_words = &words;
    if (!in.take(m_order) || m_order.size() != std::size_t(words.size()))
        return false;
    for (const std::uint32_t i : m_order) {
        if (i >= std::size_t(words.size()))
            return false;
    }
    return true;
}

SpellingIndex::Range SpellingIndex::next(Range range, char16_t c) const
{
    // Within the range all keys share the first `depth` letters, so they are
    // sorted by the letter at `depth` (a key that ends there sorts first).
    std::uint32_t lo = range.begin, hi = range.end;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (charAt(mid, range.depth) < int(c))
            lo = mid + 1;
        else
            hi = mid;
    }
    const std::uint32_t first = lo;
    hi = range.end;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (charAt(mid, range.depth) <= int(c))
            lo = mid + 1;
        else
            hi = mid;
    }
    return {first, lo, range.depth + 1};
}

bool SpellingIndex::hasWord(Range range) const
{
    return !range.isEmpty() && keyLength(range.begin) == int(range.depth);
}

QStringList SpellingIndex::words(Range range) const
{
    QStringList out;
    for (std::uint32_t i = range.begin; i < range.end && keyLength(i) == int(range.depth); ++i)
        out.append(m_words->wordAt(m_order[i]));
    return out;
}
