/*
 * Maps words to values through three arrays: the text block, the items that each mark out a
 * stretch of it, and the slots that lead from a hash to an item. Nothing is removed, so an item
 * keeps its index and probing needs no marks for deleted places.
 */
#pragma once

#include "Fnv1a.h"

#include <QStringView>

#include <cstdint>
#include <vector>

// Words with a value each, kept in one block of text and found by an open
// hash over it: tens of thousands of words without a string apiece. Walked
// in the order the words were first added.
template<typename Value>
class ViewTable
{
public:
    struct Item {
        quint32 from = 0;
        quint32 size = 0;
        Value value{};
    };

    ViewTable() : ViewTable(0, 0) { }
    ViewTable(std::size_t expected, std::size_t units = 0)
    {
        m_items.reserve(expected);
        m_text.reserve(units);
        // A power of two, so that size minus 1 works as a mask, and at least twice the words
        // expected: 100 gives 64, 128, then 256.
        std::size_t places = 64;
        while (places < 2 * expected)
            places *= 2;
        m_slots.assign(places, 0);
    }

    Value *find(QStringView word)
    {
        const std::size_t mask = m_slots.size() - 1;
        // Ends because the table is kept at most half full, so a probe reaches an empty slot.
        for (std::size_t at = hash(word) & mask;; at = (at + 1) & mask) {
            const quint32 slot = m_slots[at];
            if (slot == 0)
                return nullptr;
            if (key(m_items[slot - 1]) == word)
                return &m_items[slot - 1].value;
        }
    }
    // Adds a missing word with a default value. An addition may move m_items, so pointers and
    // references handed out earlier may not outlive it.
    Value &operator[](QStringView word)
    {
        if (Value *v = find(word))
            return *v;
        if (2 * (m_items.size() + 1) > m_slots.size())
            grow();
        m_items.push_back({quint32(m_text.size()), quint32(word.size()), Value{}});
        m_text.insert(m_text.end(), word.utf16(), word.utf16() + word.size());
        place(quint32(m_items.size()));
        return m_items.back().value;
    }
    QStringView key(const Item &item) const { return QStringView(m_text.data() + item.from, qsizetype(item.size)); }
    const std::vector<Item> &items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }

private:
    static std::size_t hash(QStringView word)
    {
        std::uint64_t h = Fnv1a::offset;
        for (const QChar c : word)
            h = Fnv1a::step(h, c.unicode());
        return std::size_t(h ^ (h >> 29));
    }
    void place(quint32 slot)
    {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = hash(key(m_items[slot - 1])) & mask;
        while (m_slots[at] != 0)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
    void grow()
    {
        // A slot's place depends on the mask, so the items are placed afresh; their order and text
        // stay.
        m_slots.assign(m_slots.size() * 2, 0);
        for (quint32 i = 1; i <= m_items.size(); ++i)
            place(i);
    }

    std::vector<char16_t> m_text;
    std::vector<Item> m_items;
    std::vector<quint32> m_slots; // an item's index + 1, 0 where empty
};
