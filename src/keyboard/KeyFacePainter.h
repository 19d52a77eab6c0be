#pragma once

#include "KeyTable.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include <optional>

class QPainter;

// Colours of one key style: the cap (a vertical gradient and its outline) and
// the ink of its sign. `accent` is the softer ink of helper strokes (the dotted
// circle under a vowel mark).
struct KeyPalette {
    QColor capTop;
    QColor capBottom;
    QColor outline;
    QColor ink;
    QColor accent;
};

// The text part of a face, and the area it is fitted into.
struct FaceSign {
    QString text;
    QFont font;
    QRectF area;
    bool mark; // a vowel mark, shown on a dotted circle
};

// Draws the keys' faces from the key table: one painter for every key, a
// palette per style. Everything is vector drawing, so faces are crisp at any
// device-pixel ratio.
namespace KeyFacePainter {

// Background of the keyboard region and of the picture.
QColor regionColour();
const KeyPalette &palette(const KeyRow &row);

// The font family list every face asks for: "Tahoma" first, then fonts with
// every Arabic and Persian letter, so a machine without Tahoma still shows all.
QFont faceFont(qreal pixelSize, bool bold = false);

// The face of one key (cap and sign) inside `rect`, in the painter's
// coordinates. The cap leaves the rectangle's last column and row free, as
// a designed face picture one pixel smaller than its key would.
void paintFace(QPainter &painter, const KeyRow &row, const QRectF &rect);

// What the face writes when it is in `rect` (none for the drawn arrow and dashes).
std::optional<FaceSign> sign(const KeyRow &row, const QRectF &rect);

// Where the face's ink lies inside `rect` (the sign's glyphs as drawn, or
// the area of a drawn arrow or dash); null for a face without one.
QRectF inkRect(const KeyRow &row, const QRectF &rect);

// The outline of the key's cap in `rect`: where hover and press show.
QPainterPath capPath(const KeyRow &row, const QRectF &rect);

// The whole keyboard picture: every row's face, in table order, on the region
// colour, with the picture's top-left corner at the painter's origin. Rows
// are placed relative to the region, so the picture, shown at `pictureOrigin`
// in the region, puts each face exactly under its key.
QSize pictureSize();
QPoint pictureOrigin();
void paintPicture(QPainter &painter);

// True when the picture already shows the row's own face as the key would
// draw it: the key lies inside the picture's visible part and no other key
// overlaps it. Such a key draws nothing of its own at rest.
bool shownByPicture(const KeyRow &row);

} // namespace KeyFacePainter
