/*
 * Keeps a pointer and a size that reads go through, whether the items lie in its own vector or
 * elsewhere; adopt() and view() set which, and a move carries it over.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A read-only array that either owns its items (when built here) or points
// into memory owned elsewhere (a mapped lexicon file), read the same way.
template<typename T>
class Packed
{
public:
    Packed() = default;
    Packed(const Packed &) = delete;
    Packed &operator=(const Packed &) = delete;
    Packed(Packed &&other) noexcept { *this = std::move(other); }
    Packed &operator=(Packed &&other) noexcept
    {
        // Asked before the vector moves, since afterwards other.m_own no longer holds the items; a
        // view just hands its pointer on.
        const bool owned = other.m_data == other.m_own.data();
        m_own = std::move(other.m_own);
        m_data = owned ? m_own.data() : other.m_data;
        m_size = other.m_size;
        other.m_data = nullptr;
        other.m_size = 0;
        return *this;
    }

    void adopt(std::vector<T> items)
    {
        m_own = std::move(items);
        m_own.shrink_to_fit();
        // Taken after shrink_to_fit, which may move the items.
        m_data = m_own.data();
        m_size = m_own.size();
    }
    void view(const T *data, std::size_t size)
    {
        // Items owned until now are freed; the memory viewed must last as long as it is read
        // through here.
        m_own = {};
        m_data = data;
        m_size = size;
    }

    const T *data() const { return m_data; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const T &operator[](std::size_t i) const { return m_data[i]; }
    const T &back() const { return m_data[m_size - 1]; }
    const T *begin() const { return m_data; }
    const T *end() const { return m_data + m_size; }

private:
    std::vector<T> m_own;
    const T *m_data = nullptr;
    std::size_t m_size = 0;
};
