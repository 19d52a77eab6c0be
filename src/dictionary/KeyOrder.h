#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace KeyOrder {

// Keys compared as they are.
struct Same {
    char16_t operator()(char16_t c) const { return c; }
};

// A unit as one byte that sorts as the unit does: each letter of the Arabic
// block (U+0620 to U+071C) its own byte, 1 for any unit before it and 255
// for any after. Those two stand for many units, so a key's head ends there.
constexpr std::uint8_t byteOf(char16_t c)
{
    return c >= 0x0620 && c < 0x0620 + 253 ? std::uint8_t(c - 0x0620 + 2) : c < 0x0620 ? 1 : 255;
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
// by `tie`. The first twelve units of each key are packed into numbers that
// sort as the keys do, so most comparisons read no key from memory; the ids
// are first dealt into buckets by their first two letters, and the buckets
// sorted each on its own, half of them on a second core.
template<typename KeyOf, typename Tie, typename Fold = Same>
void sort(std::vector<std::uint32_t> &ids, KeyOf keyOf, Tie tie, Fold fold = {})
{
    struct Item {
        std::uint64_t high; // units 0 to 7, a byte each, the first highest
        std::uint32_t low;  // units 8 to 11
        std::uint32_t id;
    };
    std::array<std::uint8_t, 256> arabic; // the byte of each unit from U+0600 to U+06FF, folded
    for (int i = 0; i < 256; ++i)
        arabic[std::size_t(i)] = byteOf(fold(char16_t(0x0600 + i)));
    const auto head = [&](std::uint32_t id) {
        Item item{0, 0, id};
        int n = 0;
        for (const char16_t unit : keyOf(id)) {
            const std::uint8_t b = unit >= 0x0600 && unit <= 0x06FF ? arabic[unit - 0x0600] : byteOf(fold(unit));
            if (n < 8)
                item.high |= std::uint64_t(b) << (8 * (7 - n));
            else
                item.low |= std::uint32_t(b) << (8 * (11 - n));
            if (++n == 12 || b == 1 || b == 255)
                break;
        }
        return item;
    };
    const auto less = [&](const Item &a, const Item &b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const int c = compare(keyOf(a.id), keyOf(b.id), fold);
        return c < 0 || (c == 0 && tie(a.id, b.id));
    };

    constexpr std::size_t buckets = 1 << 16;
    std::vector<std::uint32_t> start(buckets + 1, 0);
    std::vector<Item> heads;
    heads.reserve(ids.size());
    for (const std::uint32_t id : ids) {
        heads.push_back(head(id));
        ++start[(heads.back().high >> 48) + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b)
        start[b + 1] += start[b];
    std::vector<Item> items(heads.size());
    {
        std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
        for (const Item &item : heads)
            items[next[item.high >> 48]++] = item;
    }
    heads = {};
    const auto sortBuckets = [&](std::size_t from, std::size_t to) {
        for (std::size_t b = from; b < to; ++b) {
            if (start[b + 1] - start[b] > 1)
                std::sort(items.begin() + start[b], items.begin() + start[b + 1], less);
        }
    };
    const std::size_t half = std::size_t(std::upper_bound(start.begin(), start.end(), std::uint32_t(items.size() / 2)) - start.begin()) - 1;
    bool done = false;
    if (items.size() >= 65536 && std::thread::hardware_concurrency() > 1) {
        try {
            std::thread other(sortBuckets, 0, half);
            sortBuckets(half, buckets);
            other.join();
            done = true;
        } catch (const std::system_error &) { // no thread to be had
        }
    }
    if (!done)
        sortBuckets(0, buckets);
    for (std::size_t i = 0; i < items.size(); ++i)
        ids[i] = items[i].id;
}

} // namespace KeyOrder
