#pragma once

#include <cstdint>

// 64-bit FNV-1a: the hash of the word tables and the checksum of kept files.
// Each step takes one value, whatever its width (a unit, or eight bytes).
namespace Fnv1a {

inline constexpr std::uint64_t offset = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t prime = 0x100000001b3ULL;

constexpr std::uint64_t step(std::uint64_t hash, std::uint64_t value)
{
    return (hash ^ value) * prime;
}

} // namespace Fnv1a
