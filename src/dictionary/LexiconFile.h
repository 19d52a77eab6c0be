#pragma once

#include "Fnv1a.h"
#include "Packed.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <list>
#include <type_traits>
#include <vector>

// A lexicon's indexes as one file image: a header naming what it was built
// from, a table of arrays, and the arrays, each 8-byte aligned so that they
// can be used in place from a mapped file. A checksum over everything after
// the header tells a damaged file from a sound one.
class LexiconWriter
{
public:
    // The arrays are not copied: they must stay as they are until image().
    template<typename T>
    void add(const T *data, std::size_t count)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        m_pieces.push_back({reinterpret_cast<const char *>(data), count * sizeof(T)});
    }
    template<typename T>
    void add(const Packed<T> &items) { add(items.data(), items.size()); }
    // For arrays that go out of scope before image().
    template<typename T>
    void addCopy(const std::vector<T> &items)
    {
        m_copies.emplace_back(reinterpret_cast<const char *>(items.data()), qsizetype(items.size() * sizeof(T)));
        add(m_copies.back().constData(), std::size_t(m_copies.back().size()));
    }
    void addCopy(const QByteArray &bytes)
    {
        m_copies.push_back(bytes);
        add(m_copies.back().constData(), std::size_t(bytes.size()));
    }

    // The whole file, for what `identity` names (files, their sizes and times, program).
    QByteArray image(const QByteArray &identity) const;
    // The same written out a piece at a time, never whole in memory.
    bool write(QIODevice &out, const QByteArray &identity) const;

private:
    struct Piece {
        const char *data;
        std::size_t size;
    };
    std::vector<Piece> m_pieces;
    std::list<QByteArray> m_copies; // stay where they are as more are added
};

class LexiconReader
{
public:
    // False unless the image is whole, for this identity, and its checksum
    // holds (left unchecked when the caller has checked it already).
    bool open(const char *data, std::size_t size, const QByteArray &identity, bool checksumChecked = false);
    // The next array; false when it is missing or its size is no whole number of items.
    template<typename T>
    bool take(Packed<T> &out)
    {
        const char *data = nullptr;
        std::size_t size = 0;
        if (!next(&data, &size, alignof(T)) || size % sizeof(T) != 0)
            return false;
        out.view(reinterpret_cast<const T *>(data), size / sizeof(T));
        return true;
    }
    bool take(QByteArray *out);
    bool atEnd() const { return m_next == m_count; }

private:
    bool next(const char **data, std::size_t *size, std::size_t align);
    const char *m_payload = nullptr;
    std::size_t m_payloadSize = 0;
    const std::uint64_t *m_table = nullptr;
    std::size_t m_count = 0;
    std::size_t m_next = 0;
};

namespace LexiconFile {

// 64-bit FNV-1a over 8-byte words (the image is padded to them), going on
// from the hash of what came before when given.
std::uint64_t checksum(const char *data, std::size_t size, std::uint64_t from = Fnv1a::offset);
// Writes the identity and checksum that the image's bytes call for into its
// header: for a fuzzer, whose inputs would seldom get past them otherwise.
void reseal(char *image, std::size_t size, const QByteArray &identity);
// Whether an open file is the size its header gives: checked before it is
// mapped, so that a file cut short is never mapped.
bool sizeHolds(QFile &file);
// Whether an open file's checksum holds, read a piece at a time rather than
// mapped, so that checking it makes none of it resident.
bool checksumHolds(QFile &file);

} // namespace LexiconFile
