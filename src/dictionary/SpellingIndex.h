#pragma once

#include "Packed.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

class LexiconWriter;
class LexiconReader;

// The words under a coarse key that keeps only what a Latin spelling can
// tell apart: one alef for all its hamza forms, one yeh, one kaf, teh
// marbuta as heh, no marks or joiners. All keys in one sorted array, so a
// spelling typed letter by letter narrows a range instead of searching anew.
class SpellingIndex
{
public:
    struct Range {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::uint32_t depth = 0; // letters of the key matched so far
        bool isEmpty() const { return begin >= end; }
    };

    static QString key(QStringView word);
    static char16_t foldLetter(char16_t c); // 0 for a character left out of keys

    void build(const QStringList &words);
    bool isEmpty() const { return m_entries.empty(); }

    Range all() const { return {0, std::uint32_t(m_entries.size()), 0}; }
    // The part of the range whose keys go on with the folded letter c.
    Range next(Range range, char16_t c) const;
    // Words whose key is exactly the range's prefix.
    QStringList words(Range range) const;
    bool hasWord(Range range) const;

    // Into and out of a lexicon file; read() points into the reader's memory,
    // which must outlive the index, and is false on a damaged image.
    void write(LexiconWriter &out) const;
    bool read(LexiconReader &in);

private:
    struct Entry { // no padding: written to files as it is
        std::uint32_t keyStart;
        std::uint32_t wordStart;
        std::uint16_t keyLength;
        std::uint16_t wordLength;
    };
    QStringView keyOf(const Entry &e) const { return QStringView(m_keys.data() + e.keyStart, e.keyLength); }
    int charAt(std::uint32_t i, std::uint32_t depth) const
    {
        const Entry &e = m_entries[i];
        return depth < e.keyLength ? int(m_keys[e.keyStart + depth]) : -1;
    }

    Packed<Entry> m_entries; // sorted by key
    Packed<char16_t> m_keys;
    Packed<char16_t> m_words;
};
