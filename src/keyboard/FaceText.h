#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// The sign on a key face: text shaped once (Arabic joined and ordered by the
// font's shaping), measured by its ink rather than by line metrics, so that a
// lone letter or mark sits in the middle of its key, and shrunk until it fits.
namespace FaceText {

struct Shaped {
    QList<QGlyphRun> runs; // glyphs at their positions, left-to-right paragraph
    QRectF ink;            // union of the glyphs' ink
    qreal pixelSize = 0;
    bool complete = true;  // no glyph is missing from every font
    // Drawn at this scale. Scaling shaped glyphs, rather than shaping again
    // at every size, keeps to a few font sizes and so starts quickly; the
    // glyphs are still rendered at the size they are drawn, not stretched.
    qreal scale = 1;

    QRectF drawnInk() const { return QRectF(ink.topLeft() * scale, ink.size() * scale); }
    qreal drawnSize() const { return pixelSize * scale; }
};

Shaped shape(const QString &text, const QFont &font);

// The text at the font's size, or smaller so that its ink fits `area`; with
// `markOnCircle`, the text is a vowel mark shown on a dotted circle.
Shaped fitted(const QString &text, const QFont &font, const QRectF &area, bool markOnCircle = false);

// Where to put the shaped text so its ink sits in the middle of `area`,
// snapped to whole device pixels.
QPointF placement(const Shaped &shaped, const QRectF &area, qreal devicePixelRatio);

void paintFitted(QPainter &painter, const QString &text, const QFont &font, const QRectF &area,
                 const QColor &ink);

// A vowel mark on a dotted circle, the mark in `ink`, the circle (smaller, so
// that the mark stands out) in `circleInk`.
void paintMark(QPainter &painter, const QString &mark, const QFont &font, const QRectF &area,
               const QColor &ink, const QColor &circleInk);

} // namespace FaceText
