#pragma once

#include "Language.h"
#include "ViewTable.h"

#include <QString>

#include <atomic>
#include <cmath>
#include <limits>

// What being in the dictionary's list counts for against use in real text.
inline constexpr float listedWeight = 0.5f;

// How much a word is used, from the table scripts/make-word-use makes of
// text that Debian packages ship.
struct WordUse {
    int count = 0;
    bool ocr = false;     // in the OCR word list, taken from web text
    bool listed = false;  // in the dictionary's own list
    bool common() const { return ocr || count >= 3; }
    // A word counted again (its forms with and without marks are one word):
    // the counts add up to the largest an int holds.
    void add(int more, bool listedByOcr)
    {
        count = more > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max() : count + more;
        ocr = ocr || listedByOcr;
    }
    float weight() const { return std::log1p(float(count)) + (ocr ? 2.5f : 0.0f) + (listed ? listedWeight : 0.0f); }
};

namespace WordUseTable {

// The table built into the program for the language.
QString path(Language language);
// Lines "word<TAB>count<TAB>0|1", '#' for a note. Words are stored without
// marks and tatweel, in Persian with Persian yeh and keheh; a Persian verb
// prefix written with a ZWNJ is counted as a word of its own too. Empty when
// cancelled.
ViewTable<WordUse> parse(QByteArrayView text, Language language, const std::atomic_bool *cancelled);
// The built-in table of the language, parsed.
ViewTable<WordUse> read(Language language, const std::atomic_bool *cancelled);

} // namespace WordUseTable
