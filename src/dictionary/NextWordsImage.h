#pragma once

#include <cstdint>

// The layout of a next-word table as NextWordsBuilder writes it and
// NextWords reads it in place: little-endian 32-bit numbers, in order
//   header
//   keyOffsets[keys + 1], key units (UTF-16, padded to 4 bytes)
//   wordOffsets[words + 1], word units (padded)
//   contexts[contexts + 1] (the last one only ends the one before)
//   continuations[continuations]
// Keys are the folded words the context is looked up by, in code-unit
// order; words are the spellings offered, as the counted text wrote them.
namespace NextWordsImage {

inline constexpr std::uint32_t kMagic = 0x5758'4e5a; // "ZNXW"
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::uint32_t kNone = 0xFFFF'FFFF; // no word in that place of a context
inline constexpr char16_t kStart[] = u"^";          // the start of a line or sentence

struct Header {
    std::uint32_t magic, version, keys, keyUnits, words, wordUnits, contexts, continuations;
};

// The word two before and the word just before (keys, or kNone): kNone
// twice is every word, counted alone. Sorted by (older, last).
struct Context {
    std::uint32_t older, last, first, total; // first continuation; times the context was counted
};

struct Continuation {
    std::uint32_t word, count;
};

} // namespace NextWordsImage
