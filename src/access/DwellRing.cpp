#include "DwellRing.h"

#include <QPainter>

DwellRing::DwellRing(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dwellRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // A picture of time passing, nothing to read or press.
    setAccessibleName(tr("Time left before the press"));
}

void DwellRing::showOver(const QRect &rect, qreal progress)
{
    m_progress = progress;
    if (geometry() != rect)
        setGeometry(rect);
    raise();
    show();
    update();
}

void DwellRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::Highlight);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (box.width() > 2.5 * box.height()) {
        // Along the foot, from the start of the reading direction.
        const qreal h = std::max<qreal>(4, box.height() / 5);
        const qreal w = box.width() * m_progress;
        const qreal x = layoutDirection() == Qt::RightToLeft ? box.right() - w : box.left();
        // Outlined, so that it shows on a lit menu entry of the same colour.
        p.setPen(QPen(palette().color(QPalette::Base), 1));
        p.setBrush(ink);
        p.drawRect(QRectF(x, box.bottom() - h, w, h));
        return;
    }
    const qreal side = std::min(box.width(), box.height());
    const qreal pen = std::max<qreal>(3, side / 10);
    const QRectF circle(box.center() - QPointF(side, side) / 2 + QPointF(pen, pen) / 2,
                        QSizeF(side - pen, side - pen));
    QColor faint = ink;
    faint.setAlpha(70);
    p.setPen(QPen(faint, pen));
    p.drawEllipse(circle);
    p.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap));
    // Clockwise from the top.
    p.drawArc(circle, 90 * 16, -int(m_progress * 360 * 16));
}
