/*
 * Reads the file of kept drawings in two steps. readHeader checks and decodes the header and
 * leaves the device at the first pixel; readPixels, given that header's pieces, reads on from
 * there and must finish at the end of the file. Each compares a stored Checksum with one computed
 * from the bytes read. reseal walks the same layout in memory to rewrite both sums.
 */
#include "ArtworkFile.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPixmap>

#include <cstring>

namespace {

// Qt's own reading of a list reserves room for the count it reads, however
// large: a count is taken only when the bytes left could hold it.
bool readStrings(QDataStream &in, QStringList &out)
{
    quint32 count = 0;
    in >> count;
    // Each string takes at least the 4 bytes of its length, so with 40 bytes left a count of 11 is
    // refused before anything is reserved.
    if (in.status() != QDataStream::Ok || count > in.device()->bytesAvailable() / 4)
        return false;
    out.clear();
    out.reserve(qsizetype(count));
    for (quint32 i = 0; i < count; ++i) {
        QString s;
        in >> s;
        if (in.status() != QDataStream::Ok)
            return false;
        out.append(s);
    }
    return true;
}

template<typename T>
bool readRaw(QIODevice &file, T *value)
{
    // The value is taken in the machine's own byte order, unlike the header's fields, which
    // QDataStream reads as big-endian.
    return file.read(reinterpret_cast<char *>(value), sizeof *value) == qint64(sizeof *value);
}

} // namespace

namespace ArtworkFile {

// The lanes start afresh and the size is folded in on every call, so two calls do not equal one
// call over the joined bytes. Whoever checks or writes a sum must split the data alike: readPixels
// and reseal both add once per piece.
void Checksum::add(const char *data, qsizetype size)
{
    quint64 lane[4] = {Fnv1a::offset, 0x84222325cbf29ce4ULL, 0x9ce484222325cbf2ULL, 0x2325cbf29ce48422ULL};
    qsizetype i = 0;
    // Whole 32-byte blocks give each lane one word, and the rest goes bytewise into the first
    // lane: 70 bytes make two blocks and 6 single steps.
    for (; i + 32 <= size; i += 32) {
        quint64 w[4];
        std::memcpy(w, data + i, sizeof w);
        for (int k = 0; k < 4; ++k)
            lane[k] = Fnv1a::step(lane[k], w[k]);
    }
    for (; i < size; ++i)
        lane[0] = Fnv1a::step(lane[0], quint8(data[i]));
    for (const quint64 l : lane)
        m_sum = Fnv1a::step(m_sum, l);
    m_sum = Fnv1a::step(m_sum, quint64(size));
}

std::optional<Header> readHeader(QIODevice &file)
{
    quint32 headerSize = 0;
    if (!file.seek(0) || file.size() > kMaxFileBytes || !readRaw(file, &headerSize) || headerSize > kMaxHeaderBytes
        || headerSize > file.size())
        return std::nullopt;
    const QByteArray bytes = file.read(headerSize);
    quint64 stored = 0;
    if (bytes.size() != qsizetype(headerSize) || !readRaw(file, &stored))
        return std::nullopt;
    Checksum sum;
    sum.add(bytes.constData(), bytes.size());
    if (stored != sum.value())
        return std::nullopt;

    // Decoding starts only once the sum matches; the fixed stream version keeps the encoding the
    // same under a later Qt.
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    Header h;
    quint32 magic = 0, format = 0, count = 0;
    in >> magic >> format >> h.program >> h.dpr;
    if (in.status() != QDataStream::Ok || magic != kMagic || format != kFormat || !readStrings(in, h.fonts))
        return std::nullopt;
    in >> h.setup;
    if (!readStrings(in, h.fontFiles))
        return std::nullopt;
    in >> h.fontStamps >> h.widths >> count;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    // What the pieces may use: all that follows the header's sum, less the 8 bytes of the closing
    // one. In a file cut short this is negative, and the checks below then fail.
    qint64 left = file.size() - file.pos() - qint64(sizeof(quint64));
    for (quint32 i = 0; i < count; ++i) {
        Piece piece;
        in >> piece.name >> piece.size >> piece.pixels;
        // The side limit comes before bytes() is used, which keeps one piece to at most 16384 *
        // 16384 * 4 bytes, or 1 GiB, before it is compared with what is left.
        if (in.status() != QDataStream::Ok || piece.size.isEmpty() || piece.pixels.isEmpty()
            || piece.pixels.width() > kMaxSide || piece.pixels.height() > kMaxSide || piece.bytes() > left)
            return std::nullopt;
        left -= piece.bytes();
        h.pieces.push_back(std::move(piece));
    }
    if (!in.atEnd() || left != 0)
        return std::nullopt;
    return h;
}

std::optional<QHash<QString, ArtPiece>> readPixels(QIODevice &file, const std::vector<Piece> &pieces, qreal dpr)
{
    Checksum sum;
    QHash<QString, ArtPiece> out;
    for (const Piece &p : pieces) {
        const qsizetype bytes = p.bytes();
        // Owned here until the image takes it over, so a short read has to delete it.
        auto *bits = new QByteArray(bytes, Qt::Uninitialized);
        if (file.read(bits->data(), bytes) != bytes) {
            delete bits;
            return std::nullopt;
        }
        sum.add(bits->constData(), bytes);
        // The image adopts the bytes read (the pixmap may keep sharing them).
        QImage image(reinterpret_cast<uchar *>(bits->data()), p.pixels.width(), p.pixels.height(), p.pixels.width() * 4,
                     QImage::Format_ARGB32_Premultiplied, [](void *info) { delete static_cast<QByteArray *>(info); },
                     bits);
        image.setDevicePixelRatio(dpr);
        const QPixmap sheet = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
        out.insert(p.name, ArtPiece{sheet, sheet.rect(), p.size});
    }
    quint64 stored = 0;
    // The sum is known only after the last piece, so a mismatch discards drawings already made.
    if (!readRaw(file, &stored) || stored != sum.value() || !file.atEnd())
        return std::nullopt;
    return out;
}

void reseal(QByteArray &bytes)
{
    quint32 headerSize = 0;
    if (bytes.size() < 4)
        return;
    std::memcpy(&headerSize, bytes.constData(), sizeof headerSize);
    if (headerSize > bytes.size() - 4 - 8)
        return;
    Checksum headerSum;
    headerSum.add(bytes.constData() + 4, headerSize);
    const quint64 h = headerSum.value();
    // Must be written before readHeader runs below, which would otherwise refuse the header.
    std::memcpy(bytes.data() + 4 + headerSize, &h, sizeof h);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<Header> header = readHeader(buffer);
    if (!header)
        return;
    Checksum pixelsSum;
    // readHeader has made sure that the pieces fill the file exactly, so this ends 8 bytes before
    // the end, where the pixels' sum goes.
    qint64 at = buffer.pos();
    for (const Piece &p : header->pieces) {
        pixelsSum.add(bytes.constData() + at, p.bytes());
        at += p.bytes();
    }
    const quint64 v = pixelsSum.value();
    std::memcpy(bytes.data() + at, &v, sizeof v);
}

} // namespace ArtworkFile
