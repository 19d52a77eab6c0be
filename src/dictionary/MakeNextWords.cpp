// Build tool: the counted next-word table (text) to the image the program
// carries and reads in place.
//   zarnab_make_next_words fa|ar TABLE.tsv OUT.bin
#include "NextWordsBuilder.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "fa") != 0 && std::strcmp(argv[1], "ar") != 0)) {
        std::fprintf(stderr, "usage: %s fa|ar TABLE.tsv OUT.bin\n", argv[0]);
        return 2;
    }
    ++argv; // the language
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    QString error;
    const QByteArray image = NextWordsBuilder::build(QString::fromUtf8(in.readAll()), &error, std::strcmp(argv[0], "fa") == 0);
    if (image.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(image) != image.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
