/*
 * Draws an SVG resource into m_art and paints from that. A resize before anything is drawn or
 * loaded hands the work to Artwork::drawAhead; paintEvent asks Artwork::obtain under the same
 * name, with drawPicture to make the drawing from the widget's own renderer. centredSvgFace loads
 * its SVG just as late, for a button's face.
 */
#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString &resource, Fit fit, QWidget *parent)
    : QWidget(parent)
    , m_resource(resource)
    , m_fit(fit)
{
}

// Defined here, where QSvgRenderer is complete, since the header only declares it and the
// unique_ptr must delete it.
SvgPicture::~SvgPicture() = default;

QSvgRenderer &SvgPicture::renderer() const
{
    // The first caller loads the SVG, even designSize(); after that, resizeEvent no longer draws
    // ahead.
    if (!m_renderer) {
        Artwork::noteSvgFonts(m_resource);
        m_renderer = std::make_unique<QSvgRenderer>(m_resource);
    }
    return *m_renderer;
}

QSize SvgPicture::designSize() const
{
    return renderer().defaultSize();
}

void SvgPicture::paint(QPainter &p, const QRect &r, QSvgRenderer &renderer, Fit fit)
{
    QRectF target = r;
    if (fit == Fit::Proportional) {
        QSizeF size = renderer.defaultSize();
        // A 100 by 50 design in a 200 by 200 widget grows to 200 by 100 and is placed 50 down.
        size.scale(target.size(), Qt::KeepAspectRatio);
        target = centredIn(target, size);
    }
    renderer.render(&p, target);
}

ArtPiece SvgPicture::drawPicture(qreal dpr) const
{
    return Artwork::draw(size(), dpr, [this](QPainter &p, const QRect &r) { paint(p, r, renderer(), m_fit); });
}

void SvgPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Laid out before its first paint: the picture is drawn on a worker
    // meanwhile, from a renderer of its own there, unless it is kept.
    if (m_art.isNull() && !m_renderer) {
        // The painter copies the resource and fit instead of holding this, so it touches neither
        // the widget nor its renderer.
        Artwork::drawAhead({{Artwork::nameOf(this), size(),
                             [resource = m_resource, fit = m_fit](QPainter &p, const QRect &r) {
                                 Artwork::noteSvgFonts(resource);
                                 QSvgRenderer renderer(resource);
                                 paint(p, r, renderer, fit);
                             }}},
                           devicePixelRatioF());
    }
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    if (!m_art.fits(size(), dpr))
        m_art = Artwork::obtain(Artwork::nameOf(this), size(), dpr, [this, dpr] { return drawPicture(dpr); });
    QPainter p(this);
    m_art.paint(p, size());
}

QRectF centredIn(const QRectF &area, const QSizeF &size)
{
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

FlatButton::FacePainter centredSvgFace(const QString &resource)
{
    // std::function needs a callable that can be copied; the shared holder allows that, and lets
    // all copies of the painter use one renderer, loaded once.
    auto renderer = std::make_shared<std::unique_ptr<QSvgRenderer>>();
    return [renderer, resource](QPainter &painter, const QRect &rect) {
        if (!*renderer) {
            Artwork::noteSvgFonts(resource);
            *renderer = std::make_unique<QSvgRenderer>(resource);
        }
        painter.save();
        painter.setClipRect(rect);
        (*renderer)->render(&painter, centredIn(rect, (*renderer)->defaultSize()));
        painter.restore();
    };
}
