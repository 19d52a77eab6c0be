/*
 * Draws the strip's band, numbered boxes, labels and notes, and measures text so that the segments
 * can be laid out to fit. Labels and kept notes take a cached path: a drawing is looked for in
 * this painter's own hash, then in Artwork, and is made only when both miss. Boxes are drawn with
 * live text each time they are painted. Measuring and drawing share the fonts, padding and gap, so
 * a change to the geometry of one must be matched in the other.
 */
#include "StripPainter.h"

#include "KeyFacePainter.h"

#include <QPainter>
#include <QWidget>

namespace {

const QColor kBackground(241, 243, 251);
const QColor kRule(200, 205, 232);
const QColor kBox(255, 255, 255);
const QColor kFirst(226, 231, 250);
const QColor kWord(30, 30, 40);
const QColor kLabel(60, 60, 70);
const QColor kHint(120, 120, 130);
constexpr int kNumberGap = 3;

} // namespace

QFont StripPainter::font(int pixelSize)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixelSize);
    return f;
}

QFont StripPainter::numberFont()
{
    return font(10);
}

// Adds up what box() draws from left to right: padding, word, gap, number, padding. A word 40 wide
// with padding 6 and a digit 6 wide needs 40 + 12 + 6 + 3 = 61.
int StripPainter::boxWidth(const QString &text, int pixelSize, int padding)
{
    return QFontMetrics(font(pixelSize)).horizontalAdvance(text) + 2 * padding
        + QFontMetrics(numberFont()).horizontalAdvance(u'9') + kNumberGap;
}

int StripPainter::textWidth(const QString &text, int pixelSize, bool kept, qreal dpr)
{
    const QFont f = font(pixelSize);
    // Leaves before a key is built, so text that is not kept is never handed to Artwork here.
    if (!kept)
        return QFontMetrics(f).horizontalAdvance(text);
    const QString key = QStringLiteral("strip %1 %2").arg(pixelSize).arg(text);
    if (const std::optional<int> width = Artwork::keptWidth(key, dpr))
        return *width;
    const int width = QFontMetrics(f).horizontalAdvance(text);
    Artwork::noteFont(f);
    Artwork::keepWidth(key, width, dpr);
    return width;
}

int StripPainter::labelWidth(const QString &text, int pixelSize, int padding, bool kept, qreal dpr)
{
    return textWidth(text, pixelSize, kept, dpr) + 2 * padding;
}

void StripPainter::band(QPainter &p, const QRect &rect) const
{
    p.fillRect(rect, kBackground);
    p.setPen(kRule);
    p.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
}

void StripPainter::box(QPainter &p, const QRect &box, const StripItem &item, int number, int pixelSize,
                       int padding) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kRule);
    p.setBrush(item.look == StripLook::First ? kFirst : kBox);
    // The half-pixel inset puts the one-pixel outline on pixel centres, so that antialiasing does
    // not spread it over two rows, and keeps it within the box.
    p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // The number at the box's right, where a right-to-left reader starts.
    const int numberWidth = QFontMetrics(numberFont()).horizontalAdvance(u'9');
    p.setFont(numberFont());
    p.setPen(kHint);
    p.drawText(QRect(box.right() - padding - numberWidth, box.top(), numberWidth, box.height()), Qt::AlignCenter,
               QString::number(number));
    p.setFont(font(pixelSize));
    p.setPen(kWord);
    // What is left for the word is exactly the width that boxWidth() measured: in a box 61 wide,
    // with padding 6 and a digit 6 wide, 61 - 6 - 15 = 40.
    p.drawText(box.adjusted(padding, 0, -(padding + numberWidth + kNumberGap), 0), Qt::AlignCenter, item.text);
}

void StripPainter::label(QPainter &p, const QRect &box, const StripItem &item, int pixelSize) const
{
    const bool lit = item.look == StripLook::Lit;
    if (lit) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(KeyFacePainter::regionColour());
        p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    const QColor ink = lit ? QColor(Qt::white) : item.look == StripLook::Greyed ? kHint.lighter(140) : kLabel;
    // The drawing is painted from the origin, so the painter is moved to the box's corner, and put
    // back afterwards for the next segment.
    p.save();
    p.translate(box.topLeft());
    art(item.text, ink, box.size(), pixelSize, Qt::AlignCenter).paint(p, box.size());
    p.restore();
}

void StripPainter::note(QPainter &p, const QRect &room, const QString &note, int pixelSize, bool kept) const
{
    p.save();
    // A note wider than its room loses its left end, since it is aligned to the right.
    p.setClipRect(room);
    if (kept) {
        const QSize size(textWidth(note, pixelSize, true, m_owner->devicePixelRatioF()), room.height());
        // QRect::right() is the last column inside, hence the + 1: in a room from 0 to 99, a note
        // 30 wide starts at 70 and ends flush with the edge.
        p.translate(room.right() + 1 - size.width(), room.top());
        art(note, kHint, size, pixelSize, Qt::AlignVCenter | Qt::AlignRight).paint(p, size);
    } else {
        p.setFont(numberFont());
        p.setPen(kHint);
        p.drawText(room, Qt::AlignVCenter | Qt::AlignRight, note);
    }
    p.restore();
}

// The reference points into m_art, so it holds only until the next call clears or adds to the
// hash. Use it at once, as label() and note() do.
const ArtPiece &StripPainter::art(const QString &text, const QColor &ink, QSize size, int pixelSize, int align) const
{
    const qreal dpr = m_owner->devicePixelRatioF();
    // The names in the hash do not hold the pixel ratio, so a change of screen scale drops all the
    // drawings together.
    if (!qFuzzyCompare(m_artDpr, dpr)) {
        m_art.clear();
        m_artDpr = dpr;
    }
    // Named by what it shows: a text in another language is another drawing.
    const QString name = Artwork::nameOf(m_owner) + u'.' + text + u'.' + ink.name();
    const auto it = m_art.constFind(name);
    // The size is not part of the name either: a drawing of another size counts as a miss and is
    // replaced by the insert at the end.
    if (it != m_art.cend() && it->size == size)
        return *it;
    ArtPiece piece = Artwork::kept(name, dpr);
    if (piece.isNull() || piece.size != size) {
        const QFont f = font(pixelSize);
        piece = Artwork::draw(size, dpr, [&](QPainter &painter, const QRect &r) {
            Artwork::noteFont(f);
            painter.setFont(f);
            painter.setPen(ink);
            painter.drawText(r, align, text);
        });
        Artwork::keep(name, piece);
    }
    return *m_art.insert(name, piece);
}
