#pragma once

#include "Packed.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <vector>

class LexiconWriter;
class LexiconReader;
class PrefixIndex;

// The words of a PrefixIndex under a coarse key that keeps only what a
// Latin spelling can tell apart: one alef for all its hamza forms, one yeh,
// one kaf, teh marbuta as heh, no marks or joiners. The coarse key folds
// the index's own key letter for letter, so it is worked out as it is read;
// all that is kept is the order of the index's entries by it. A spelling
// typed letter by letter narrows a range of that order instead of searching anew.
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

    // The index must outlive this one.
    void build(const PrefixIndex &words);
    bool isEmpty() const { return m_order.empty(); }

    Range all() const { return {0, std::uint32_t(m_order.size()), 0}; }
    // The part of the range whose keys go on with the folded letter c.
    Range next(Range range, char16_t c) const;
    // Words whose key is exactly the range's prefix.
    QStringList words(Range range) const;
    bool hasWord(Range range) const;

    // Into and out of a lexicon file; read() points into the reader's memory,
    // which must outlive the index, and is false on a damaged image.
    void write(LexiconWriter &out) const;
    bool read(LexiconReader &in, const PrefixIndex &words);

private:
    int charAt(std::uint32_t i, std::uint32_t depth) const;
    int keyLength(std::uint32_t i) const;

    const PrefixIndex *m_words = nullptr;
    Packed<std::uint32_t> m_order; // the index's entries by coarse key
};
