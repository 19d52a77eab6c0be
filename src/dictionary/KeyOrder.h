#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace KeyOrder {

// Keys compared as they are.
struct Same {
    char16_t operator()(char16_t c) const { return c; }
};

// The first sixteen letters of a UTF-16 key, each as fold gives it, as two
// numbers that sort as the key does: a byte a letter while the Arabic block
// (U+0620 to U+071C) lasts, one byte for any other unit and nothing after
// it. A shorter key sorts first, as its end is a zero byte.
struct Head {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend bool operator==(const Head &, const Head &) = default;
    bool operator<(const Head &o) const { return high != o.high ? high < o.high : low < o.low; }
};

template<typename Fold = Same>
Head head(std::u16string_view key, Fold fold = {})
{
    Head out;
    int bytes = 0;
    for (const char16_t unit : key) {
        if (bytes == 16)
            break;
        const char16_t c = fold(unit);
        const bool arabic = c >= 0x0620 && c < 0x0620 + 253;
        const std::uint64_t byte = arabic ? std::uint64_t(c - 0x0620 + 2) : c < 0x0620 ? 1u : 255u;
        std::uint64_t &half = bytes < 8 ? out.high : out.low;
        half |= byte << (8 * (7 - bytes % 8));
        ++bytes;
        if (!arabic)
            break; // several units share that byte: what follows is compared whole
    }
    return out;
}

template<typename Fold>
int compare(std::u16string_view a, std::u16string_view b, Fold fold)
{
    if constexpr (std::is_same_v<Fold, Same>) {
        return a.compare(b);
    } else {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const char16_t x = fold(a[i]), y = fold(b[i]);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    }
}

// Sorts ids by their keys, unit by unit as fold gives them, and equal keys
// by `tie`. Most comparisons end at the numbers of the keys' first letters,
// without reading a key from memory.
template<typename KeyOf, typename Tie, typename Fold = Same>
void sort(std::vector<std::uint32_t> &ids, KeyOf keyOf, Tie tie, Fold fold = {})
{
    struct Item {
        Head head;
        std::uint32_t id;
    };
    std::vector<Item> items;
    items.reserve(ids.size());
    for (const std::uint32_t id : ids)
        items.push_back({head(keyOf(id), fold), id});
    std::sort(items.begin(), items.end(), [&](const Item &a, const Item &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = compare(keyOf(a.id), keyOf(b.id), fold);
        return c < 0 || (c == 0 && tie(a.id, b.id));
    });
    for (std::size_t i = 0; i < items.size(); ++i)
        ids[i] = items[i].id;
}

} // namespace KeyOrder
