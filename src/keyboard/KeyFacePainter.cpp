#include "KeyFacePainter.h"

#include "FaceText.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// How large each style writes its sign before fitting it into the key.
struct StyleInk {
    qreal pixelSize;
    bool bold;
};

constexpr std::array<StyleInk, 7> kStyleInk = {{
    {17, false}, // M: vowel mark on its dotted circle
    {15, true},  // S
    {22, false}, // D
    {25, false}, // L
    {14, true},  // P
    {17, true},  // W
    {18, true},  // B
}};

const std::array<KeyPalette, 7> &palettes()
{
    static const std::array<KeyPalette, 7> table = {{
        // M: dark grey, yellow mark
        {QColor(78, 80, 88), QColor(40, 41, 46), QColor(22, 23, 28), QColor(255, 214, 40), QColor(150, 152, 160)},
        // S: dark grey, light sign
        {QColor(78, 80, 88), QColor(40, 41, 46), QColor(22, 23, 28), QColor(240, 240, 242), QColor(170, 170, 176)},
        // D: light grey, dark sign
        {QColor(250, 250, 252), QColor(206, 208, 216), QColor(70, 74, 100), QColor(28, 28, 34), QColor(120, 120, 130)},
        // L: light grey, dark red letter
        {QColor(250, 250, 252), QColor(206, 208, 216), QColor(70, 74, 100), QColor(158, 18, 24), QColor(120, 120, 130)},
        // P: brown pill, light text
        {QColor(160, 104, 56), QColor(108, 64, 30), QColor(62, 34, 14), QColor(255, 240, 212), QColor(220, 190, 150)},
        // W: the wide light grey space bar, dark text
        {QColor(250, 250, 252), QColor(206, 208, 216), QColor(70, 74, 100), QColor(40, 40, 48), QColor(120, 120, 130)},
        // B: black, white sign
        {QColor(52, 52, 56), QColor(6, 6, 8), QColor(0, 0, 0), QColor(255, 255, 255), QColor(180, 180, 180)},
    }};
    return table;
}

// The Clear key is the black style with a red border.
const KeyPalette &clearPalette()
{
    static const KeyPalette p = {QColor(52, 52, 56), QColor(6, 6, 8), QColor(226, 30, 30), QColor(255, 255, 255),
                                 QColor(180, 180, 180)};
    return p;
}

// The style enum lists M, S, D, L, P, W, B in this order.
int styleIndex(KeyStyle style)
{
    return int(style);
}

QFont faceFontFor(const KeyRow &row)
{
    if (row.faceKind == FaceKind::Enter)
        return KeyFacePainter::faceFont(12, true);
    const StyleInk &s = kStyleInk[styleIndex(row.style)];
    return KeyFacePainter::faceFont(s.pixelSize, s.bold);
}

QRectF capRect(const QRectF &rect)
{
    // Half-pixel inset so the 1-pixel outline falls on whole pixels; the last
    // column and row stay free.
    return rect.adjusted(0.5, 0.5, -1.5, -1.5);
}

qreal capRadius(const KeyRow &row, const QRectF &cap)
{
    if (row.style == KeyStyle::P)
        return cap.height() / 2;
    return qMin<qreal>(4.5, qMin(cap.width(), cap.height()) / 4);
}

void paintCap(QPainter &p, const KeyRow &row, const QRectF &rect, const KeyPalette &pal)
{
    const QRectF cap = capRect(rect);
    const qreal r = capRadius(row, cap);
    QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
    fill.setColorAt(0, pal.capTop);
    fill.setColorAt(1, pal.capBottom);
    const bool clear = row.faceKind == FaceKind::ClearX;
    p.setPen(QPen(pal.outline, clear ? 2.0 : 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(clear ? cap.adjusted(0.5, 0.5, -0.5, -0.5) : cap, r, r);

    // A thin light line under the top edge gives the cap its relief.
    if (cap.height() > 10) {
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
        p.drawLine(QPointF(cap.left() + r, cap.top() + 1), QPointF(cap.right() - r, cap.top() + 1));
    }
}

// Area the sign may use: the cap minus a small margin.
QRectF inkArea(const KeyRow &row, const QRectF &rect)
{
    const QRectF cap = capRect(rect);
    const qreal mx = row.style == KeyStyle::P ? cap.height() / 3 : qMin<qreal>(3, cap.width() / 8);
    const qreal my = qMin<qreal>(3, cap.height() / 8);
    return cap.adjusted(mx, my, -mx, -my);
}

void paintArrow(QPainter &p, const QRectF &area, const QColor &ink)
{
    // Delete-back in a right-to-left text: an arrow pointing right.
    const qreal len = qMin<qreal>(area.width() * 0.6, 36);
    const qreal head = qMin<qreal>(area.height() * 0.28, 8);
    const QPointF c = area.center();
    const QPointF tip(c.x() + len / 2, c.y());
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x() - len / 2, c.y()), tip - QPointF(1, 0));
    QPainterPath arrowHead;
    arrowHead.moveTo(tip);
    arrowHead.lineTo(tip + QPointF(-head * 1.3, -head));
    arrowHead.lineTo(tip + QPointF(-head * 1.3, head));
    arrowHead.closeSubpath();
    p.setBrush(ink);
    p.drawPath(arrowHead);
}

void paintReturnArrow(QPainter &p, const QRectF &area, const QColor &ink)
{
    // Down from the right, then along to the left, ending in a head.
    const qreal w = qMin<qreal>(area.width() * 0.5, 34);
    const qreal h = area.height() * 0.55;
    const QPointF c = area.center();
    const qreal right = c.x() + w / 2, left = c.x() - w / 2;
    const qreal top = c.y() - h / 2, bottom = c.y() + h / 2;
    const qreal head = qMin<qreal>(h * 0.55, 5);
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(right, top);
    stem.lineTo(right, bottom);
    stem.lineTo(left + head, bottom);
    p.drawPath(stem);
    QPainterPath tip;
    tip.moveTo(left, bottom);
    tip.lineTo(left + head * 1.4, bottom - head);
    tip.lineTo(left + head * 1.4, bottom + head);
    tip.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(tip);
}

void paintDash(QPainter &p, const QRectF &area, const QColor &ink, qreal fraction)
{
    const qreal len = area.width() * fraction;
    const qreal thick = qMax<qreal>(2, qMin<qreal>(area.height() / 6, 3));
    const QRectF bar(area.center().x() - len / 2, area.center().y() - thick / 2, len, thick);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(bar, thick / 2, thick / 2);
}

void paintEnter(QPainter &p, const KeyRow &row, const QRectF &area, const KeyPalette &pal)
{
    const QRectF word(area.left(), area.top(), area.width(), area.height() * 0.48);
    const QRectF arrow(area.left(), word.bottom(), area.width(), area.height() - word.height());
    FaceText::paintFitted(p, row.faceText(), faceFontFor(row), word, pal.ink);
    paintReturnArrow(p, arrow.adjusted(0, 2, 0, -1), pal.ink);
}

} // namespace

namespace KeyFacePainter {

QColor regionColour()
{
    return QColor(80, 98, 226);
}

const KeyPalette &palette(const KeyRow &row)
{
    if (row.faceKind == FaceKind::ClearX)
        return clearPalette();
    return palettes()[styleIndex(row.style)];
}

QFont faceFont(qreal pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans Arabic UI"),
                      QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void paintFace(QPainter &p, const KeyRow &row, const QRectF &rect)
{
    const KeyPalette &pal = palette(row);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintCap(p, row, rect, pal);
    const QRectF area = inkArea(row, rect);
    switch (row.faceKind) {
    case FaceKind::Text:
        FaceText::paintFitted(p, row.faceText(), faceFontFor(row), area, pal.ink);
        break;
    case FaceKind::Mark:
        FaceText::paintMark(p, row.faceText(), faceFontFor(row), area, pal.ink, pal.accent);
        break;
    case FaceKind::ClearX:
        FaceText::paintFitted(p, QStringLiteral("X"), faceFontFor(row), area, pal.ink);
        break;
    case FaceKind::BackArrow:
        paintArrow(p, area, pal.ink);
        break;
    case FaceKind::Enter:
        paintEnter(p, row, area, pal);
        break;
    case FaceKind::ShortDash:
        paintDash(p, area, pal.ink, 0.45);
        break;
    case FaceKind::LongDash:
        paintDash(p, area, pal.ink, 0.9);
        break;
    }
    p.restore();
}

QSize pictureSize()
{
    return QSize(737, 276);
}

QPoint pictureOrigin()
{
    return QPoint(1, 1);
}

void paintPicture(QPainter &p)
{
    p.fillRect(QRect(QPoint(0, 0), pictureSize()), regionColour());
    const QPointF shift = -QPointF(pictureOrigin());
    for (const KeyRow &row : KeyTable::rows())
        paintFace(p, row, QRectF(row.geometry()).translated(shift));
}

} // namespace KeyFacePainter
