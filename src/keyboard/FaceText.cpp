#include "FaceText.h"

#include "ArabicFonts.h"
#include "Artwork.h"

#include <QCoreApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QThread>

#include <cmath>

namespace FaceText {

namespace {

// The circle is drawn smaller than the mark so that the mark stands out.
constexpr qreal kCircleScale = 0.5;

constexpr int kReferenceSize = 24;

bool isCircleGlyph(const QGlyphRun &run, quint32 glyph)
{
    const QList<quint32> circle = run.rawFont().glyphIndexesForString(QString(QChar(kDottedCircle)));
    return !circle.isEmpty() && circle.first() == glyph && glyph != 0;
}

// The glyphs of a run that are (or are not) the dotted circle, moved by `shift`.
QGlyphRun subRun(const QGlyphRun &run, bool circle, QPointF shift = {})
{
    QGlyphRun part = run;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const QList<quint32> all = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (isCircleGlyph(run, all[i]) == circle) {
            glyphs.append(all[i]);
            positions.append(at[i] + shift);
        }
    }
    part.setGlyphIndexes(glyphs);
    part.setPositions(positions);
    return part;
}

QRectF inkOf(const QList<QGlyphRun> &runs, bool *complete = nullptr)
{
    QRectF ink;
    for (const QGlyphRun &run : runs) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs[i] == 0 && complete)
                *complete = false;
            const QRectF box = raw.boundingRect(glyphs[i]).translated(positions[i]);
            if (!box.isEmpty())
                ink = ink.isNull() ? box : ink.united(box);
        }
    }
    return ink;
}

// A mark on a dotted circle, put together by hand: shaped on its own a
// circle does not carry Arabic marks in every font (its script is not
// Arabic), so the mark is centred over (or under) the circle with a small gap.
Shaped shapeMark(const QString &mark, const QFont &font)
{
    Shaped shapedMark = shape(QChar(kDottedCircle) + mark, font);
    QList<QGlyphRun> markRuns, baseRuns;
    for (const QGlyphRun &run : std::as_const(shapedMark.runs)) {
        markRuns.append(subRun(run, false));
        baseRuns.append(subRun(run, true));
    }
    const QRectF markInk = inkOf(markRuns);
    // Whether the mark goes above or below is read where the font put it on
    // the full-size circle, in the same line: two lines of different sizes
    // have their baselines at different heights (each at its font's ascent),
    // and comparing across them put every mark below in fonts with a tall
    // ascent.
    const QRectF baseInk = inkOf(baseRuns);

    QFont circleFont = font;
    circleFont.setPixelSize(qMax(1, qRound(font.pixelSize() * kCircleScale)));
    Shaped s = shape(QString(QChar(kDottedCircle)), circleFont);
    if (markInk.isNull() || s.ink.isNull())
        return shapedMark;

    const qreal gap = font.pixelSize() * 0.07;
    const bool above = baseInk.isNull() || markInk.center().y() < baseInk.center().y();
    const qreal dy = above ? s.ink.top() - gap - markInk.bottom() : s.ink.bottom() + gap - markInk.top();
    const QPointF shift(s.ink.center().x() - markInk.center().x(), dy);
    for (const QGlyphRun &run : std::as_const(markRuns))
        s.runs.append(subRun(run, false, shift));
    s.ink = inkOf(s.runs, &s.complete);
    s.complete = s.complete && shapedMark.complete;
    s.pixelSize = font.pixelSize();
    return s;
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
    Artwork::noteFont(font);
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
    s.ink = inkOf(s.runs, &s.complete);
    return s;
}

Shaped fitted(const QString &text, const QFont &font, const QRectF &area, bool markOnCircle)
{
    // Only the window's thread keeps them: a shaped face holds font engines
    // of the thread that shaped it (a face drawn ahead, on a worker).
    const QCoreApplication *app = QCoreApplication::instance();
    const bool keep = !app || QThread::currentThread() == app->thread();
    const QString key = text + QChar(0) + font.key() + QChar(0) + QString::number(area.width()) + u'x'
                        + QString::number(area.height()) + (markOnCircle ? u'o' : u'-');
    if (keep) {
        auto found = fitCache().constFind(key);
        if (found != fitCache().constEnd())
            return *found;
    }

    // Every face is shaped at one size and drawn at its own by scaling: few
    // font sizes to load, whatever the faces ask for.
    QFont reference = font;
    reference.setPixelSize(kReferenceSize);
    Shaped s = markOnCircle ? shapeMark(text, reference) : shape(text, reference);
    const qreal wanted = qreal(font.pixelSize()) / kReferenceSize;
    s.scale = qMin(wanted, qMin(area.width() / qMax<qreal>(s.ink.width(), 1),
                                area.height() / qMax<qreal>(s.ink.height(), 1)));
    if (keep)
        fitCache().insert(key, s);
    return s;
}

QPointF placement(const Shaped &shaped, const QRectF &area, qreal dpr)
{
    const QPointF offset = area.center() - shaped.drawnInk().center();
    const qreal r = dpr > 0 ? dpr : 1;
    return QPointF(std::round(offset.x() * r) / r, std::round(offset.y() * r) / r);
}

namespace {

void drawRun(QPainter &p, QPointF at, qreal scale, const QGlyphRun &run)
{
    if (scale == 1) {
        p.drawGlyphRun(at, run);
        return;
    }
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    p.drawGlyphRun(QPointF(0, 0), run);
    p.restore();
}

} // namespace

void paintFitted(QPainter &p, const QString &text, const QFont &font, const QRectF &area, const QColor &ink)
{
    const Shaped s = fitted(text, font, area);
    const QPointF at = placement(s, area, p.device() ? p.device()->devicePixelRatioF() : 1);
    p.setPen(ink);
    for (const QGlyphRun &run : s.runs)
        drawRun(p, at, s.scale, run);
}

void paintMark(QPainter &p, const QString &mark, const QFont &font, const QRectF &area, const QColor &ink,
               const QColor &circleInk)
{
    const Shaped s = fitted(mark, font, area, true);
    const QPointF at = placement(s, area, p.device() ? p.device()->devicePixelRatioF() : 1);
    for (const QGlyphRun &run : s.runs) {
        p.setPen(circleInk);
        drawRun(p, at, s.scale, subRun(run, true));
        p.setPen(ink);
        drawRun(p, at, s.scale, subRun(run, false));
    }
}

} // namespace FaceText
