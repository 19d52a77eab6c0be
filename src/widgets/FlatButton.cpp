#include "FlatButton.h"

#include <QPainter>

FlatButton::FlatButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void FlatButton::setFacePainter(FacePainter painter)
{
    m_face = std::move(painter);
    update();
}

void FlatButton::setLookShape(const QPainterPath &shape)
{
    m_lookShape = shape;
    update();
}

QSize FlatButton::sizeHint() const
{
    return size();
}

void FlatButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    if (m_face)
        m_face(p, r);

    // The flat tool-button states: nothing at rest, lit with a warm outline
    // when hot (seen on light and dark faces alike), darker while held down.
    QPainterPath shape = m_lookShape;
    if (shape.isEmpty())
        shape.addRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    if (isDown()) {
        p.fillPath(shape, QColor(0, 0, 0, 80));
        p.strokePath(shape, QPen(QColor(0, 0, 0, 150), 1.0));
    } else if (m_hovered && isEnabled()) {
        p.fillPath(shape, QColor(255, 255, 255, 45));
        p.strokePath(shape, QPen(QColor(255, 196, 40, 235), 1.5));
    }
}
