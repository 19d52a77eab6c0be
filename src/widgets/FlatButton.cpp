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

    // The flat tool-button states: nothing at rest, a light frame when hot,
    // a darker sunken look while held down.
    if (isDown()) {
        p.fillRect(r, QColor(0, 0, 0, 70));
        p.setPen(QColor(0, 0, 0, 140));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    } else if (m_hovered && isEnabled()) {
        p.fillRect(r, QColor(255, 255, 255, 50));
        p.setPen(QColor(255, 255, 255, 200));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}
