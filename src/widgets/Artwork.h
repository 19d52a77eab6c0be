#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// A drawing kept for repainting: a pixmap and the part of it that is the
// drawing, in the pixmap's own pixels.
struct ArtPiece {
    QPixmap sheet;
    QRect source;
    QSize size; // device-independent

    bool isNull() const { return sheet.isNull(); }
    // True when it was made for `size` at `dpr`.
    bool fits(QSize size, qreal dpr) const;
    // Draws it over the rectangle (0, 0, size).
    void paint(QPainter &painter, QSize size) const;
    // Its pixels, premultiplied ARGB.
    QImage image() const;
};

// Pictures and key faces are drawn once and then only copied to the screen.
// The program also ships them drawn ahead (at device-pixel ratios 1 and 2,
// for the size each has when the window opens), since drawing them all with
// their fonts is most of what opening the window would otherwise cost. A
// drawing at any other size or ratio is made at run time the first time it
// is needed.
namespace Artwork {

using Painter = std::function<void(QPainter &painter, const QRect &rect)>;

// The name a widget's drawing is shipped under: its window's objectName and
// its own, "frmMain.Image1".
QString nameOf(const QWidget *widget);

// The shipped drawing of `name` if one was made for `size` at `dpr`, else null.
ArtPiece shipped(const QString &name, QSize size, qreal dpr);
// The same at whatever size it was made (for drawings sized by their text,
// whose size is not known before measuring it).
ArtPiece shipped(const QString &name, qreal dpr);

// One drawing a widget can make, as the tool that ships them asks for it.
struct Item {
    QString name;
    QSize size;
    std::function<ArtPiece(qreal dpr)> draw;
    const QWidget *widget = nullptr; // the widget showing it whole, if any
};

// Draws `paint` (antialiased) into a pixmap of `size` at `dpr` filled with
// `background` first.
ArtPiece draw(QSize size, qreal dpr, const Painter &paint, const QColor &background = Qt::transparent);

// The largest difference in any channel of any pixel of two images of the
// same format; -1 when their sizes differ.
int largestDifference(const QImage &a, const QImage &b);

// Tests and the tool that makes the shipped drawings switch them off, to see
// what run-time drawing gives.
void setShippedEnabled(bool enabled);

// The shipped set: one sheet of raw premultiplied ARGB pixels per ratio, and
// an index of "name x y width height" lines in device-independent pixels
// (the sheet at ratio 2 is the same layout at twice the size).
inline constexpr int kShippedRatios[] = {1, 2};
QString sheetPath(int ratio);
QString indexPath();
// "little" or "big": the sheets hold 32-bit pixels in the drawing machine's order.
QByteArray byteOrder();

} // namespace Artwork
