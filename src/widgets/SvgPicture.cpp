#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

SvgPicture::SvgPicture(const QString &resource, Fit fit, QWidget *parent)
    : QWidget(parent)
    , m_renderer(std::make_shared<QSvgRenderer>(resource))
    , m_fit(fit)
{
}

bool SvgPicture::isValid() const
{
    return m_renderer->isValid();
}

QSize SvgPicture::designSize() const
{
    return m_renderer->defaultSize();
}

void SvgPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF target = rect();
    if (m_fit == Fit::Proportional) {
        QSizeF size = designSize();
        size.scale(target.size(), Qt::KeepAspectRatio);
        target = centredIn(target, size);
    }
    m_renderer->render(&p, target);
}

QRectF centredIn(const QRectF &area, const QSizeF &size)
{
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

FlatButton::FacePainter centredSvgFace(const QString &resource)
{
    auto renderer = std::make_shared<QSvgRenderer>(resource);
    return [renderer](QPainter &painter, const QRect &rect) {
        painter.save();
        painter.setClipRect(rect);
        renderer->render(&painter, centredIn(rect, renderer->defaultSize()));
        painter.restore();
    };
}
