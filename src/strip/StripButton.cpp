/*
 * Draws a flat text button for the row, with a pale rounded fill under the mouse. Its size comes
 * from the same label measuring that the row uses.
 */
#include "StripButton.h"

#include "StripHost.h"

#include <QPainter>

namespace {
constexpr int kPadding = 6;
}

StripButton::StripButton(const QString &text, QWidget *parent)
    : SteadyButton(parent)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

QSize StripButton::sizeHint() const
{
    // StripHost::addButton() takes only the width from here; the height is the same kHeight - 4 it
    // sets itself.
    return {StripPainter::labelWidth(text(), kPixelSize, kPadding, true, devicePixelRatioF()), StripHost::kHeight - 4};
}

void StripButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Disabled wins over checked or pressed, and only a plain button gets the hover fill.
    const StripLook look = !isEnabled() ? StripLook::Greyed : isChecked() || isDown() ? StripLook::Lit : StripLook::Plain;
    if (look == StripLook::Plain && underMouse()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
    m_painter.label(p, rect(), {text(), QString(), look}, kPixelSize);
}

void StripButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // The hover fill depends on underMouse(), so entering and leaving must repaint.
    update();
}

void StripButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
}
