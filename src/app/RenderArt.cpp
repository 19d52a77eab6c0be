// Draws, at build time, what the main window shows when it opens (the
// keyboard picture, the key faces with their own drawing, the web pictures,
// the typing strip's labels), so the program ships them ready and only
// copies them to the screen at start.
// Usage: zarnab_render_art OUTDIR
// writes OUTDIR/art@1x.argb, OUTDIR/art@2x.argb and OUTDIR/art.index.
#include "Artwork.h"
#include "KeyboardPicture.h"
#include "MainWindow.h"
#include "OpeningArt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

struct Piece : Artwork::Item {
    QPoint place;
    QString sameAs; // drawn already as part of that piece, at `place` in it
};

// Drawn alone or within the picture, a face can differ by a rounding step in
// its edges' blending; more than that is a different drawing.
bool nearlySame(const QImage &a, const QImage &b)
{
    const int d = Artwork::largestDifference(a, b);
    return d >= 0 && d <= 2;
}

// Most key faces with a drawing of their own look exactly like the picture
// under them: they point into the picture instead of taking room of their own.
void shareWithPicture(QList<Piece> &pieces)
{
    const auto pic = std::find_if(pieces.begin(), pieces.end(),
                                  [](const Piece &p) { return qobject_cast<const KeyboardPicture *>(p.widget); });
    if (pic == pieces.end())
        return;
    QList<QImage> pictures;
    for (int ratio : Artwork::kShippedRatios)
        pictures.append(pic->draw(ratio).image());
    for (Piece &p : pieces) {
        if (!p.widget || p.widget == pic->widget || p.widget->parentWidget() != pic->widget->parentWidget())
            continue;
        const QPoint at = p.widget->pos() - pic->widget->pos();
        if (!QRect(QPoint(), pic->size).contains(QRect(at, p.size)))
            continue;
        bool same = true;
        for (int i = 0; same && i < int(std::size(Artwork::kShippedRatios)); ++i) {
            const int ratio = Artwork::kShippedRatios[i];
            same = nearlySame(p.draw(ratio).image(), pictures[i].copy(QRect(at * ratio, p.size * ratio)));
        }
        if (same) {
            p.sameAs = pic->name;
            p.place = at;
        }
    }
}

// Shelves of pieces, tallest first, one free pixel around each.
QSize pack(QList<Piece> &pieces, int width)
{
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const Piece &p) { return !p.sameAs.isEmpty(); }),
                 pieces.end());
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        return a.size.height() > b.size.height();
    });
    int x = 0, y = 0, shelf = 0, used = 0;
    for (Piece &p : pieces) {
        if (x > 0 && x + p.size.width() > width) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        p.place = QPoint(x, y);
        x += p.size.width() + 1;
        used = std::max(used, x);
        shelf = std::max(shelf, p.size.height());
    }
    return QSize(used, y + shelf);
}

} // namespace

int main(int argc, char *argv[])
{
    // A build step has no display; the offscreen platform is always there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (app.arguments().size() != 2) {
        err << "usage: zarnab_render_art OUTDIR\n";
        return 2;
    }
    const QString out = app.arguments().at(1);
    Artwork::setShippedEnabled(false);

    // The window at the size it opens with, laid out as on screen.
    TfrmMain main;
    main.show();
    QApplication::processEvents();

    QList<Piece> pieces;
    for (const Artwork::Item &item : openingArt(&main))
        pieces.append({item, {}, {}});
    QSet<QString> names;
    for (const Piece &p : pieces) {
        if (p.size.isEmpty() || names.contains(p.name)) {
            err << "art: empty or repeated piece " << p.name << "\n";
            return 1;
        }
        names.insert(p.name);
    }
    shareWithPicture(pieces);
    QList<Piece> shared;
    for (const Piece &p : pieces) {
        if (!p.sameAs.isEmpty())
            shared.append(p);
    }
    const QSize sheetSize = pack(pieces, 1024);

    for (int ratio : Artwork::kShippedRatios) {
        QImage sheet(sheetSize * ratio, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::transparent);
        {
            QPainter p(&sheet);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            for (const Piece &piece : pieces) {
                const ArtPiece drawn = piece.draw(ratio);
                p.drawPixmap(QRect(piece.place * ratio, piece.size * ratio), drawn.sheet, drawn.source);
            }
        }
        QFile file(QStringLiteral("%1/art@%2x.argb").arg(out).arg(ratio));
        if (!QDir().mkpath(out) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(sheet.constBits()), sheet.sizeInBytes()) != sheet.sizeInBytes()) {
            err << "cannot write " << file.fileName() << "\n";
            return 1;
        }
    }

    QFile index(out + QStringLiteral("/art.index"));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << "cannot write " << index.fileName() << "\n";
        return 1;
    }
    QTextStream lines(&index);
    lines << "sheet " << sheetSize.width() << ' ' << sheetSize.height() << ' ' << Artwork::byteOrder() << '\n';
    QHash<QString, QPoint> placeOf;
    const auto line = [&lines](const QString &name, QPoint at, QSize size) {
        lines << name << ' ' << at.x() << ' ' << at.y() << ' ' << size.width() << ' ' << size.height() << '\n';
    };
    for (const Piece &p : pieces) {
        line(p.name, p.place, p.size);
        placeOf.insert(p.name, p.place);
    }
    for (const Piece &p : shared)
        line(p.name, placeOf.value(p.sameAs) + p.place, p.size);
    return 0;
}
