// Any bytes as the file the drawings are kept in, its checksums put right
// so that the header behind them is explored: it is read as a sound file or
// as none, never with a fault, an endless read or an allocation its bytes
// ask for; the drawings it gives are the sizes it named.
#include "ArtworkFile.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_artwork";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ArtworkFile::reseal(bytes);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    const std::optional<ArtworkFile::Header> header = ArtworkFile::readHeader(file);
    if (!header)
        return 0;
    const std::optional<QHash<QString, ArtPiece>> pieces = ArtworkFile::readPixels(file, header->pieces, 1.5);
    if (!pieces)
        return 0;
    for (const ArtworkFile::Piece &p : header->pieces) {
        const ArtPiece piece = pieces->value(p.name);
        if (piece.sheet.size() != p.pixels && pieces->size() == qsizetype(header->pieces.size())) {
            std::fprintf(stderr, "a drawing of another size than its header says\n");
            std::abort();
        }
        piece.image();
    }
    return 0;
}
