#include "FaceText.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>

namespace FaceText {

namespace {

bool isCircleGlyph(const QGlyphRun &run, quint32 glyph)
{
    const QList<quint32> circle = run.rawFont().glyphIndexesForString(QString(QChar(kDottedCircle)));
    return !circle.isEmpty() && circle.first() == glyph && glyph != 0;
}

// Splits a run into the glyphs that are (or are not) the dotted circle.
QGlyphRun subRun(const QGlyphRun &run, bool circle)
{
    QGlyphRun part = run;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const QList<quint32> all = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (isCircleGlyph(run, all[i]) == circle) {
            glyphs.append(all[i]);
            positions.append(at[i]);
        }
    }
    part.setGlyphIndexes(glyphs);
    part.setPositions(positions);
    return part;
}

// Faces are few and never change: fitting each once is enough.
QHash<QString, Shaped> &fitCache()
{
    static QHash<QString, Shaped> cache;
    return cache;
}

} // namespace

Shaped shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // A left-to-right paragraph: Arabic still runs right to left inside it,
    // and a lone parenthesis keeps the shape printed on its key.
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e5);
    layout.endLayout();

    Shaped s;
    s.pixelSize = font.pixelSize();
    s.runs = layout.glyphRuns();
    QRectF circle;
    for (const QGlyphRun &run : std::as_const(s.runs)) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i] == 0)
                s.complete = false;
            const QRectF box = raw.boundingRect(glyphs[i]).translated(positions[i]);
            if (box.isEmpty())
                continue;
            s.ink = s.ink.isNull() ? box : s.ink.united(box);
            if (isCircleGlyph(run, glyphs[i]))
                circle = box;
        }
    }
    s.anchor = circle.isNull() ? s.ink : circle;
    return s;
}

Shaped fitted(const QString &text, const QFont &font, const QRectF &area, bool onCircle)
{
    const QString key = text + QChar(0) + font.key() + QChar(0) + QString::number(area.width()) + u'x'
                        + QString::number(area.height()) + (onCircle ? u'o' : u'-');
    auto found = fitCache().constFind(key);
    if (found != fitCache().constEnd())
        return *found;

    QFont f = font;
    Shaped s = shape(text, f);
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Room on each side of the anchor's centre, against what the ink needs.
        const QPointF c = s.anchor.center();
        const qreal needX = 2 * qMax(c.x() - s.ink.left(), s.ink.right() - c.x());
        const qreal needY = 2 * qMax(c.y() - s.ink.top(), s.ink.bottom() - c.y());
        const qreal scale = qMin(area.width() / qMax<qreal>(needX, 1), area.height() / qMax<qreal>(needY, 1));
        if (scale >= 1 || f.pixelSize() <= 6)
            break;
        const int next = qMax(6, qMin(f.pixelSize() - 1, int(std::floor(f.pixelSize() * scale))));
        f.setPixelSize(next);
        s = shape(text, f);
    }
    fitCache().insert(key, s);
    return s;
}

QPointF placement(const Shaped &shaped, const QRectF &area, qreal dpr)
{
    const QPointF offset = area.center() - shaped.anchor.center();
    const qreal r = dpr > 0 ? dpr : 1;
    return QPointF(std::round(offset.x() * r) / r, std::round(offset.y() * r) / r);
}

void paintFitted(QPainter &p, const QString &text, const QFont &font, const QRectF &area, const QColor &ink)
{
    const Shaped s = fitted(text, font, area);
    const QPointF at = placement(s, area, p.device() ? p.device()->devicePixelRatioF() : 1);
    p.setPen(ink);
    for (const QGlyphRun &run : s.runs)
        p.drawGlyphRun(at, run);
}

void paintMark(QPainter &p, const QString &mark, const QFont &font, const QRectF &area, const QColor &ink,
               const QColor &circleInk)
{
    const Shaped s = fitted(QChar(kDottedCircle) + mark, font, area, true);
    const QPointF at = placement(s, area, p.device() ? p.device()->devicePixelRatioF() : 1);
    for (const QGlyphRun &run : s.runs) {
        p.setPen(circleInk);
        p.drawGlyphRun(at, subRun(run, true));
        p.setPen(ink);
        p.drawGlyphRun(at, subRun(run, false));
    }
}

} // namespace FaceText
