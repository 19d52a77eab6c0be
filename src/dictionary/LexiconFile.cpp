/*
 * Lays a lexicon's arrays out as one image and opens such an image in place. The image is a
 * 64-byte header, a table of offset and size pairs, then the arrays padded to 8 bytes. The writer
 * works out table and checksum before it puts out a byte, so the header can go first. The reader
 * checks the header, then hands the arrays out in the order they were added, so both sides must
 * keep the same order. The file checks read through QFile and need no mapping.
 */
#include "LexiconFile.h"

#include <QBuffer>
#include <QCryptographicHash>

#include <cstring>

namespace {

constexpr char magic[8] = {'Z', 'R', 'N', 'B', 'L', 'E', 'X', '1'};

struct Header {
    char magic[8];
    unsigned char identity[32]; // SHA-256 of what the lexicon was built from
    std::uint64_t count;        // arrays in the table
    std::uint64_t payloadSize;  // table and arrays
    std::uint64_t checksum;     // of the payload
};
// The header is copied as raw bytes, so its layout is the file format; 64 is also a multiple of 8,
// which keeps the table aligned after it.
static_assert(sizeof(Header) == 64);

QByteArray identityHash(const QByteArray &identity)
{
    return QCryptographicHash::hash(identity, QCryptographicHash::Sha256);
}

} // namespace

namespace LexiconFile {

// A short tail is hashed as a full word filled up with zeros: 11 bytes take two steps, the second
// with 3 bytes and 5 zeros. Chaining through `from` therefore matches one pass over the padded
// whole.
std::uint64_t checksum(const char *data, std::size_t size, std::uint64_t from)
{
    std::uint64_t h = from;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, 8);
        h = Fnv1a::step(h, w);
    }
    if (i < size) {
        std::uint64_t w = 0;
        std::memcpy(&w, data + i, size - i);
        h = Fnv1a::step(h, w);
    }
    return h;
}

// Magic, count and payload size stay as the image has them; an image shorter than a header is left
// untouched.
void reseal(char *image, std::size_t size, const QByteArray &identity)
{
    Header header;
    if (size < sizeof header)
        return;
    std::memcpy(&header, image, sizeof header);
    std::memcpy(header.identity, identityHash(identity).constData(), sizeof header.identity);
    header.checksum = checksum(image + sizeof header, size - sizeof header);
    std::memcpy(image, &header, sizeof header);
}

namespace {

bool readHeader(QFile &file, Header *header)
{
    // The read fails first on a file shorter than a header, so the subtraction cannot wrap. It
    // leaves the file at the payload, where checksumHolds() reads on. Magic and identity are left
    // to LexiconReader::open().
    return file.seek(0) && file.read(reinterpret_cast<char *>(header), sizeof *header) == qint64(sizeof *header)
        && header->payloadSize == std::uint64_t(file.size()) - sizeof *header;
}

} // namespace

bool sizeHolds(QFile &file)
{
    Header header;
    return readHeader(file, &header);
}

bool checksumHolds(QFile &file)
{
    Header header;
    if (!readHeader(file, &header))
        return false;
    std::uint64_t h = Fnv1a::offset;
    QByteArray piece(1 << 18, Qt::Uninitialized); // a multiple of 8, so pieces chain
    std::uint64_t left = header.payloadSize;
    while (left > 0) {
        const qint64 want = qint64(std::min<std::uint64_t>(left, std::uint64_t(piece.size())));
        if (file.read(piece.data(), want) != want)
            return false;
        h = checksum(piece.constData(), std::size_t(want), h);
        left -= std::uint64_t(want);
    }
    return h == header.checksum;
}

} // namespace LexiconFile

QByteArray LexiconWriter::image(const QByteArray &identity) const
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, identity);
    return out;
}

bool LexiconWriter::write(QIODevice &out, const QByteArray &identity) const
{
    // Rounds up to a multiple of 8: 11 gives 16, while 8 and 0 stay.
    const auto padded = [](std::size_t n) { return (n + 7) / 8 * 8; };
    std::vector<std::uint64_t> table;
    std::size_t payload = 0; // from the end of the table
    for (const Piece &p : m_pieces) {
        // Offsets count from the table's end. Pieces of 11 and 8 bytes give (0, 11) and (16, 8), a
        // payload of 24 and, with the 32-byte table, a payloadSize of 56.
        table.push_back(payload);
        table.push_back(p.size);
        payload = padded(payload + p.size);
    }
    const std::size_t tableBytes = table.size() * sizeof(std::uint64_t);
    // A piece's padding is zeros, as the checksum reads a short last word.
    std::uint64_t h = LexiconFile::checksum(reinterpret_cast<const char *>(table.data()), tableBytes);
    for (const Piece &p : m_pieces)
        h = LexiconFile::checksum(p.data, p.size, h);

    Header header;
    std::memcpy(header.magic, magic, sizeof magic);
    const QByteArray id = identityHash(identity);
    std::memcpy(header.identity, id.constData(), sizeof header.identity);
    header.count = m_pieces.size();
    header.payloadSize = tableBytes + payload;
    header.checksum = h;
    const auto put = [&out](const char *data, std::size_t size) { return size == 0 || out.write(data, qint64(size)) == qint64(size); };
    // False can come after part of the output is written, so the caller must discard it then.
    if (!put(reinterpret_cast<const char *>(&header), sizeof header) || !put(reinterpret_cast<const char *>(table.data()), tableBytes))
        return false;
    const char zeros[8] = {};
    for (const Piece &p : m_pieces) {
        if (!put(p.data, p.size) || !put(zeros, padded(p.size) - p.size))
            return false;
    }
    return true;
}

bool LexiconReader::open(const char *data, std::size_t size, const QByteArray &identity, bool checksumChecked)
{
    // Cleared first, so that after a failed open next() refuses; atEnd() is true then, so open()'s
    // own result must be checked.
    m_payload = nullptr;
    m_count = m_next = 0;
    Header header;
    if (!data || size < sizeof header || reinterpret_cast<std::uintptr_t>(data) % 8 != 0)
        return false;
    std::memcpy(&header, data, sizeof header);
    const QByteArray id = identityHash(identity);
    // Bounding count by payloadSize / 16 keeps the table inside the payload and count * 16 from
    // overflowing: 56 bytes allow at most 3 entries.
    if (std::memcmp(header.magic, magic, sizeof magic) != 0 || std::memcmp(header.identity, id.constData(), sizeof header.identity) != 0
        || header.payloadSize != size - sizeof header || header.count > header.payloadSize / 16)
        return false;
    const char *body = data + sizeof header;
    if (!checksumChecked && LexiconFile::checksum(body, std::size_t(header.payloadSize)) != header.checksum)
        return false;
    m_table = reinterpret_cast<const std::uint64_t *>(body);
    m_count = std::size_t(header.count);
    m_payload = body + m_count * 16;
    m_payloadSize = std::size_t(header.payloadSize) - m_count * 16;
    return true;
}

bool LexiconReader::next(const char **data, std::size_t *size, std::size_t align)
{
    if (!m_payload || m_next >= m_count)
        return false;
    const std::uint64_t offset = m_table[2 * m_next];
    const std::uint64_t bytes = m_table[2 * m_next + 1];
    ++m_next;
    // The offset is tested first so that the subtraction cannot wrap. Testing the offset's
    // alignment is enough up to 8, as the arrays start at a multiple of 8.
    if (offset > m_payloadSize || bytes > m_payloadSize - offset || offset % align != 0)
        return false;
    *data = m_payload + offset;
    *size = std::size_t(bytes);
    return true;
}

bool LexiconReader::take(QByteArray *out)
{
    const char *data = nullptr;
    std::size_t size = 0;
    if (!next(&data, &size, 1))
        return false;
    *out = QByteArray(data, qsizetype(size));
    return true;
}
