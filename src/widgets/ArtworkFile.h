#pragma once

#include "Artwork.h"
#include "Fnv1a.h"

#include <QHash>
#include <QIODevice>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The file the drawings are kept in between starts: the header's size, the
// header (what the drawings are good for, the text widths, each drawing's
// name and size) and its checksum, then the pixels of each drawing in turn
// and their checksum. Anything short of a whole, sound file reads as none,
// whatever its bytes; nothing in it is trusted to size what is read.
namespace ArtworkFile {

constexpr quint32 kMagic = 0x5A415254; // "ZART"
constexpr quint32 kFormat = 2;
// Far beyond any real one: a larger file, header or drawing is none of ours.
constexpr qint64 kMaxFileBytes = qint64(512) << 20;
constexpr quint32 kMaxHeaderBytes = 4 << 20;
constexpr int kMaxSide = 1 << 14;

// FNV-1a over 64-bit words in four lanes (a chain of multiplies would wait
// on each other): fast, and the same in every process (Qt's own hashes are
// seeded afresh at each start). Any changed word changes it.
class Checksum
{
public:
    void add(const char *data, qsizetype size);
    quint64 value() const { return m_sum; }

private:
    quint64 m_sum = Fnv1a::offset;
};

// A drawing whose pixels are still in the file.
struct Piece {
    QString name;
    QSize size;   // device-independent
    QSize pixels; // premultiplied ARGB, 4 bytes each
    qsizetype bytes() const { return qsizetype(pixels.width()) * pixels.height() * 4; }
};

struct Header {
    QString program;
    double dpr = 0;
    QStringList fonts;
    QString setup;
    QStringList fontFiles;
    QString fontStamps;
    QHash<QString, int> widths;
    std::vector<Piece> pieces;
};

// The header, read from the start of the file and checked against its
// checksum and against the file's size, which its pieces must fill exactly;
// the file is left where the pixels begin.
std::optional<Header> readHeader(QIODevice &file);
// The pixels that follow, as drawings at `dpr`: none unless all are there
// and their checksum holds.
std::optional<QHash<QString, ArtPiece>> readPixels(QIODevice &file, const std::vector<Piece> &pieces, qreal dpr);

// Puts both checksums of the bytes right, whatever the rest holds: for a
// fuzzer, whose inputs would seldom get past them otherwise.
void reseal(QByteArray &bytes);

} // namespace ArtworkFile
