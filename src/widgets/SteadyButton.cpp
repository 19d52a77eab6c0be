#include "SteadyButton.h"

#include <QMouseEvent>

#include <utility>

SteadyButton::SteadyButton(QWidget *parent)
    : QAbstractButton(parent)
{
}

bool SteadyButton::slidOffBefore(quint64 time) const
{
    return m_offSince && *m_offSince < time;
}

bool SteadyButton::releasedOn(const QMouseEvent *release) const
{
    return m_pressed && release->button() == Qt::LeftButton
        && (hitButton(release->position().toPoint()) || !slidOffBefore(release->timestamp()));
}

void SteadyButton::mousePressEvent(QMouseEvent *event)
{
    QAbstractButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        m_pressed = isDown();
        m_pressedAt = event->position().toPoint();
        m_offSince.reset();
    }
}

void SteadyButton::mouseMoveEvent(QMouseEvent *event)
{
    const bool wasDown = isDown();
    QAbstractButton::mouseMoveEvent(event);
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    if (isDown())
        m_offSince.reset(); // on the button, or back on it
    else if (wasDown)
        m_offSince = event->timestamp(); // this move took the pointer off
}

void SteadyButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && std::exchange(m_pressed, false)
        && !hitButton(event->position().toPoint())) {
        // Off the button only by a move at the release's own time, or by no
        // move at all: it never left, and the press's place stands for the
        // release's. A press that something else took away (the variant
        // popup) stays so.
        const bool slidAtRelease = !isDown() && m_offSince && !slidOffBefore(event->timestamp());
        if (isDown() || slidAtRelease) {
            setDown(true);
            QMouseEvent onButton(event->type(), QPointF(m_pressedAt), mapToGlobal(QPointF(m_pressedAt)),
                                 event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
            onButton.setTimestamp(event->timestamp());
            QAbstractButton::mouseReleaseEvent(&onButton);
            event->setAccepted(onButton.isAccepted());
            return;
        }
    }
    QAbstractButton::mouseReleaseEvent(event);
}
