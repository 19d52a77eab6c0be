/*
 * Draws the face of an on-screen key: a shaded cap, then its sign, which is text, a vowel mark on
 * a circle, an arrow or a dash. Sizes are worked out in one chain, from key rectangle to cap to
 * ink area, and painting and measuring both go through it, so inkRect and capPath stay in step
 * with what paintFace draws. Colours and font sizes come from a table indexed by style, with the
 * Clear face taking its own palette. sign decides whether a face has text and where it goes;
 * FaceText then fits and places it. The whole keyboard can also be painted as one picture, and
 * shownByPicture tells which keys that picture can stand in for.
 */
#include "KeyFacePainter.h"

#include "ArabicFonts.h"
#include "FaceText.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

// Each style's look in one row: the cap (a vertical gradient and its
// outline), the ink of its sign and the softer accent, and how large it
// writes its sign before fitting it into the key: one size for the short
// keys (under 30 pixels high), one for the tall ones.
struct StyleLook {
    // Read only by stylesInEnumOrder; lookups go by position in the table.
    KeyStyle style;
    QRgb capTop, capBottom, outline, ink, accent;
    qreal shortKey, tallKey;
    bool bold;
};

constexpr std::array<StyleLook, kKeyStyleCount> kStyles = {{
    {KeyStyle::VowelMark, qRgb(78, 80, 88), qRgb(40, 41, 46), qRgb(22, 23, 28), qRgb(255, 214, 40),
     qRgb(150, 152, 160), 30, 30, true},
    {KeyStyle::DarkSign, qRgb(78, 80, 88), qRgb(40, 41, 46), qRgb(22, 23, 28), qRgb(240, 240, 242),
     qRgb(170, 170, 176), 22, 24, true},
    {KeyStyle::LightSign, qRgb(250, 250, 252), qRgb(206, 208, 216), qRgb(70, 74, 100), qRgb(28, 28, 34),
     qRgb(120, 120, 130), 23, 23, false},
    {KeyStyle::Letter, qRgb(250, 250, 252), qRgb(206, 208, 216), qRgb(70, 74, 100), qRgb(158, 18, 24),
     qRgb(120, 120, 130), 26, 26, false},
    {KeyStyle::Phrase, qRgb(160, 104, 56), qRgb(108, 64, 30), qRgb(62, 34, 14), qRgb(255, 240, 212),
     qRgb(220, 190, 150), 14, 14, true},
    {KeyStyle::SpaceBar, qRgb(250, 250, 252), qRgb(206, 208, 216), qRgb(70, 74, 100), qRgb(40, 40, 48),
     qRgb(120, 120, 130), 18, 18, true},
    {KeyStyle::Black, qRgb(52, 52, 56), qRgb(6, 6, 8), qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(180, 180, 180),
     20, 24, true},
}};

// The table is indexed by the style's value.
constexpr bool stylesInEnumOrder()
{
    // A row left out of kStyles is caught as well: the array's tail is then zero-filled, so its
    // style has the value 0, which does not match its index.
    for (std::size_t i = 0; i < kStyles.size(); ++i) {
        if (std::size_t(kStyles[i].style) != i)
            return false;
    }
    return true;
}
static_assert(stylesInEnumOrder(), "kStyles must list the styles in the order of KeyStyle");

const StyleLook &lookOf(KeyStyle style)
{
    return kStyles[std::size_t(style)];
}

const std::array<KeyPalette, kKeyStyleCount> &palettes()
{
    // Built on the first call and shared from then on, so the references handed out stay valid
    // until the program ends.
    static const std::array<KeyPalette, kKeyStyleCount> table = [] {
        std::array<KeyPalette, kKeyStyleCount> t;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const StyleLook &s = kStyles[i];
            t[i] = {QColor(s.capTop), QColor(s.capBottom), QColor(s.outline), QColor(s.ink), QColor(s.accent)};
        }
        return t;
    }();
    return table;
}

// The Clear key is the black style with a red border.
const KeyPalette &clearPalette()
{
    // Apart from the outline these are the colours of the Black row in kStyles, written out again:
    // a change to that row has to be repeated here.
    static const KeyPalette p = {QColor(52, 52, 56), QColor(6, 6, 8), QColor(226, 30, 30), QColor(255, 255, 255),
                                 QColor(180, 180, 180)};
    return p;
}

// The size is an upper limit, since FaceText::fitted shrinks a sign that does not fit. It follows
// the height in the key's own row, not the rectangle being painted: a DarkSign key 29 high asks
// for 22 pixels, one 30 high for 24.
QFont faceFontFor(const KeyRow &row)
{
    switch (row.faceKind) {
    case FaceKind::Enter:
        return KeyFacePainter::faceFont(12, true);
    case FaceKind::Text:
        // A word across a wide key reads better smaller than a single sign.
        if (row.faceText().size() > 6 && row.style == KeyStyle::DarkSign)
            return KeyFacePainter::faceFont(12, true);
        break;
    default:
        break;
    }
    const StyleLook &s = lookOf(row.style);
    return KeyFacePainter::faceFont(row.rect.height < 30 ? s.shortKey : s.tallKey, s.bold);
}

// A 30 by 30 key at the origin gets a cap from 0.5 to 28.5 each way. Its 1-pixel outline then
// covers 0 to 29, leaving the last pixel for the shadow.
QRectF capRect(const QRectF &rect)
{
    // Half-pixel inset so the 1-pixel outline falls on whole pixels; the last
    // column and row stay free.
    return rect.adjusted(0.5, 0.5, -1.5, -1.5);
}

qreal capRadius(const KeyRow &row, const QRectF &cap)
{
    if (row.style == KeyStyle::Phrase)
        return cap.height() / 2;
    // A quarter of the shorter side, at most 4.5: a cap 28 pixels square gets 4.5, one only 12
    // high gets 3. Phrase keys, handled above, have fully round ends.
    return qMin<qreal>(4.5, qMin(cap.width(), cap.height()) / 4);
}

void paintCap(QPainter &p, const KeyRow &row, const QRectF &rect, const KeyPalette &pal)
{
    const QRectF cap = capRect(rect);
    const qreal r = capRadius(row, cap);

    // A soft shadow in the free last row and column lifts the cap off the region.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 24, 70, 110));
    // Drawn before the cap, which covers all but the edge at the right and bottom. With a cap
    // ending at 28.5 the shadow ends at 29.1 across and 29.5 down, still inside a 30-pixel key.
    p.drawRoundedRect(cap.translated(0.6, 1.0), r, r);

    QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
    fill.setColorAt(0, pal.capTop);
    fill.setColorAt(1, pal.capBottom);
    const bool clear = row.faceKind == FaceKind::ClearX;
    p.setPen(QPen(pal.outline, clear ? 2.0 : 1.0));
    p.setBrush(fill);
    // The Clear key's outline is 2 pixels wide, so its path moves in by half a pixel more; the
    // outer edge then falls where a 1-pixel outline has it.
    p.drawRoundedRect(clear ? cap.adjusted(0.5, 0.5, -0.5, -0.5) : cap, r, r);

    // A thin light line under the top edge gives the cap its relief.
    if (cap.height() > 10) {
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
        // Starts and ends one radius in, so the line stays off the rounded corners.
        p.drawLine(QPointF(cap.left() + r, cap.top() + 1), QPointF(cap.right() - r, cap.top() + 1));
    }
}

// Area the sign may use: the cap minus a small margin, less on narrow keys.
QRectF inkArea(const KeyRow &row, const QRectF &rect)
{
    const QRectF cap = capRect(rect);
    // On a phrase key a third of the height keeps the words out of the round ends. Elsewhere the
    // margin is a twelfth of the width, held between 1.5 and 4: a cap 28 wide gives about 2.3, one
    // 60 wide gives 4.
    const qreal mx = row.style == KeyStyle::Phrase ? cap.height() / 3 : qBound<qreal>(1.5, cap.width() / 12, 4);
    const qreal my = qBound<qreal>(1.5, cap.height() / 10, 4);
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
    // The shaft stops a pixel before the tip, so that its round end does not blunt the point. The
    // pen stays set for the head, whose outline therefore adds to its size.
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
    const qreal h = area.height() * 0.8;
    const QPointF c = area.center();
    const qreal right = c.x() + w / 2, left = c.x() - w / 2;
    const qreal top = c.y() - h / 2, bottom = c.y() + h / 2 - 1;
    const qreal head = qMin<qreal>(h * 0.4, 4.5);
    p.setPen(QPen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(right, top);
    stem.lineTo(right, bottom);
    // The stem ends inside the head, which reaches from left to one and a half heads further
    // right, so no gap shows between them.
    stem.lineTo(left + head, bottom);
    p.drawPath(stem);
    QPainterPath tip;
    tip.moveTo(left, bottom);
    tip.lineTo(left + head * 1.5, bottom - head);
    tip.lineTo(left + head * 1.5, bottom + head);
    tip.closeSubpath();
    // Without a pen the head's point lies exactly at left.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(tip);
}

// Tatweel's dashes, as parts of the key's width.
constexpr qreal kShortDash = 0.45;
constexpr qreal kLongDash = 0.9;

// A bar centred in the area, its thickness a sixth of the height but held between 2 and 3 pixels:
// 15 high gives 2.5. inkRect returns this same rectangle, so a dash is measured just as it is
// painted.
QRectF dashRect(const QRectF &area, qreal fraction)
{
    const qreal len = area.width() * fraction;
    const qreal thick = qMax<qreal>(2, qMin<qreal>(area.height() / 6, 3));
    return QRectF(area.center().x() - len / 2, area.center().y() - thick / 2, len, thick);
}

void paintDash(QPainter &p, const QRectF &area, const QColor &ink, qreal fraction)
{
    const QRectF bar = dashRect(area, fraction);
    const qreal thick = bar.height();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(bar, thick / 2, thick / 2);
}

// The lower half of the Enter key, under its word.
QRectF enterArrowArea(const QRectF &area)
{
    // Begins one pixel below the middle and ends at the area's bottom: for an area 40 high, the
    // word has the upper 20 and the arrow the lower 19.
    return QRectF(area.left(), area.center().y() + 1, area.width(), area.height() / 2 - 1);
}

} // namespace

namespace KeyFacePainter {

// The outline of the cap without its shadow, using the same rectangle and radius as paintCap.
QPainterPath capPath(const KeyRow &row, const QRectF &rect)
{
    const QRectF cap = capRect(rect);
    const qreal r = capRadius(row, cap);
    QPainterPath path;
    path.addRoundedRect(cap, r, r);
    return path;
}

QColor regionColour()
{
    return QColor(80, 98, 226);
}

const KeyPalette &palette(const KeyRow &row)
{
    // The face kind is tested before the style, so a Clear key's style does not affect its
    // colours, though it still sets the font size and corner radius.
    if (row.faceKind == FaceKind::ClearX)
        return clearPalette();
    return palettes()[std::size_t(row.style)];
}

QFont faceFont(qreal pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Tahoma")} + arabicFontFamilies()
                     + QStringList{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    // Qt refuses a pixel size of zero or less, so a size that rounds to 0 becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// Empty for faces that are only drawn shapes, the dashes and the back arrow. Enter has both: its
// word here, in the upper half, and an arrow that paintFace adds.
std::optional<FaceSign> sign(const KeyRow &row, const QRectF &rect)
{
    const QRectF area = inkArea(row, rect);
    switch (row.faceKind) {
    case FaceKind::Text:
        return FaceSign{row.faceText(), faceFontFor(row), area, false};
    case FaceKind::Mark:
        return FaceSign{row.faceText(), faceFontFor(row), area, true};
    case FaceKind::ClearX:
        return FaceSign{QStringLiteral("X"), faceFontFor(row), area, false};
    case FaceKind::Enter:
        return FaceSign{row.faceText(), faceFontFor(row),
                        QRectF(area.left(), area.top(), area.width(), area.height() / 2), false};
    default:
        return std::nullopt;
    }
}

QRectF inkRect(const KeyRow &row, const QRectF &rect)
{
    QRectF ink;
    if (const std::optional<FaceSign> text = sign(row, rect)) {
        const FaceText::Shaped s = FaceText::fitted(text->text, text->font, text->area, text->mark);
        // Placement is snapped for a device pixel ratio of 1. Painting snaps to the device's own
        // ratio, so on a scaled screen the ink may lie a fraction of a pixel away from this.
        ink = s.drawnInk().translated(FaceText::placement(s, text->area, 1));
    }
    switch (row.faceKind) {
    case FaceKind::Enter:
        return ink.united(enterArrowArea(inkArea(row, rect)));
    case FaceKind::BackArrow:
        // The whole area the arrow may use, not its exact bounds.
        return inkArea(row, rect);
    case FaceKind::ShortDash:
        return dashRect(inkArea(row, rect), kShortDash);
    case FaceKind::LongDash:
        return dashRect(inkArea(row, rect), kLongDash);
    default:
        return ink;
    }
}

void paintFace(QPainter &p, const KeyRow &row, const QRectF &rect)
{
    const KeyPalette &pal = palette(row);
    // Pen, brush and render hints change below; the caller gets its painter back as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintCap(p, row, rect, pal);
    if (const std::optional<FaceSign> text = sign(row, rect)) {
        if (text->mark)
            FaceText::paintMark(p, text->text, text->font, text->area, pal.ink, pal.accent);
        else
            FaceText::paintFitted(p, text->text, text->font, text->area, pal.ink);
    }
    const QRectF area = inkArea(row, rect);
    switch (row.faceKind) {
    case FaceKind::BackArrow:
        paintArrow(p, area, pal.ink);
        break;
    case FaceKind::Enter:
        paintReturnArrow(p, enterArrowArea(area), pal.ink);
        break;
    case FaceKind::ShortDash:
        paintDash(p, area, pal.ink, kShortDash);
        break;
    case FaceKind::LongDash:
        paintDash(p, area, pal.ink, kLongDash);
        break;
    default:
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
    // Key positions count from the picture's origin, so a key at (1, 1) is painted at (0, 0) of
    // the picture.
    const QPointF shift = -QPointF(pictureOrigin());
    for (const KeyRow &row : KeyTable::rows())
        paintFace(p, row, QRectF(row.geometry()).translated(shift));
}

// True for a key with an image of its own that lies wholly inside the visible picture and overlaps
// no other key. Keys that merely touch do not count as overlapping.
bool shownByPicture(const KeyRow &row)
{
    // The picture's last row is cut off by its widget.
    const QRect visible(pictureOrigin(), pictureSize() - QSize(0, 1));
    const QRect key = row.geometry();
    if (!row.ownImage || !visible.contains(key))
        return false;
    for (const KeyRow &other : KeyTable::rows()) {
        // Told apart by address, so row must be the table's own entry: a copy would meet its
        // original here and be reported as overlapped.
        if (&other != &row && other.geometry().intersects(key))
            return false;
    }
    return true;
}

} // namespace KeyFacePainter
