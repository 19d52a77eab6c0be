/*
 * Polls the pointer on a timer while switched on, works out what under it can be pressed, and
 * hands that with the position and time to a DwellTimer, which decides when the rest is complete.
 * Each tick then either presses the target or redraws the ring over it. Ticks stop once the
 * pointer leaves the program's widgets, and the application-wide event filter starts them again
 * when pointer events return.
 */
#include "DwellClick.h"

#include "DwellRing.h"
#include "StripHost.h"
#include "StripRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

namespace {

// Often enough for the ring to fill smoothly, rarely enough to cost nothing.
constexpr int kTickMs = 40;

QWidget *widgetOf(const DwellTimer::Target &target)
{
    // The cast back holds because targetAt stores a QWidget pointer here, not one of a derived
    // type.
    return static_cast<QWidget *>(const_cast<void *>(target.object));
}

// The target's rectangle in its widget's coordinates.
QRect areaOf(const DwellTimer::Target &target)
{
    QWidget *w = widgetOf(target);
    if (auto *host = qobject_cast<StripHost *>(w)) {
        const QList<QRect> boxes = host->segments();
        // The part was an index when the target was found; the row may have changed since, so a
        // stale one gives an empty rectangle.
        return target.part >= 0 && target.part < boxes.size() ? boxes[target.part] : QRect();
    }
    if (auto *menu = qobject_cast<QMenu *>(w)) {
        const QList<QAction *> actions = menu->actions();
        return target.part >= 0 && target.part < actions.size() ? menu->actionGeometry(actions[target.part]) : QRect();
    }
    return w->rect();
}

} // namespace

DwellClick::DwellClick(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("dwellClick"));
    m_ticks.setInterval(kTickMs);
    connect(&m_ticks, &QTimer::timeout, this, &DwellClick::tick);
    m_clock.start();
}

DwellClick::~DwellClick()
{
    // The ring is a child of the target's window, not of this object. If that window went first,
    // the QPointer is already null and the delete does nothing.
    delete m_ring;
}

void DwellClick::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    m_timer.reset();
    if (on) {
        qApp->installEventFilter(this);
        m_ticks.start();
    } else {
        qApp->removeEventFilter(this);
        m_ticks.stop();
        if (m_ring)
            m_ring->hide();
    }
}

void DwellClick::setDelay(int ms)
{
    m_timer.setDelay(ms);
}

DwellTimer::Target DwellClick::targetAt(QWidget *widget, QPoint pos)
{
    // Climbs from the innermost widget, so a label inside a button finds the button, and ends at
    // the window itself, so what lies behind a popup is not considered.
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->isEnabled() || !w->isVisible())
            return {};
        // Part -1 stands for the whole widget; strips and menus use an index from 0.
        if (qobject_cast<QAbstractButton *>(w))
            return {w, -1};
        if (auto *host = qobject_cast<StripHost *>(w)) {
            const int segment = StripRow::at(host->segments(), host->mapFromGlobal(pos));
            return segment >= 0 ? DwellTimer::Target{w, segment} : DwellTimer::Target{};
        }
        if (auto *menu = qobject_cast<QMenu *>(w)) {
            QAction *action = menu->actionAt(menu->mapFromGlobal(pos));
            if (!action || action->isSeparator() || !action->isEnabled())
                return {};
            // Separators count in this index, as areaOf and the menu's own list count them.
            return {w, int(menu->actions().indexOf(action))};
        }
    }
    return {};
}

bool DwellClick::eventFilter(QObject *, QEvent *event)
{
    // The pointer came over one of the program's widgets: watch it again.
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Starting a running QTimer begins its interval afresh, so moves arriving faster than 40
        // ms would hold off the tick for as long as they went on.
        if (!m_ticks.isActive())
            m_ticks.start();
        break;
    default:
        break;
    }
    // Only watches: the event goes on to its receiver.
    return false;
}

void DwellClick::tick()
{
    const QPoint pos = QCursor::pos();
    QWidget *under = QApplication::widgetAt(pos);
    const DwellTimer::Target target = targetAt(under, pos);
    const qint64 now = m_clock.elapsed();
    if (m_timer.point(target, pos, now)) {
        if (m_ring)
            m_ring->hide();
        press(target, pos);
        // Nothing touches the target after the press, which may have closed its menu or window.
        return;
    }
    const DwellTimer::Target counting = m_timer.counting();
    if (counting)
        showRing(counting, m_timer.progress(now));
    else if (m_ring)
        m_ring->hide();
    // Off the program's windows: nothing to watch until the pointer is back.
    if (!under)
        m_ticks.stop();
}

void DwellClick::showRing(const DwellTimer::Target &target, qreal progress)
{
    QWidget *w = widgetOf(target);
    QWidget *window = w->window();
    if (!m_ring)
        m_ring = new DwellRing(window);
    else if (m_ring->parentWidget() != window)
        m_ring->setParent(window);
    // The area is in the target's coordinates and the ring's in the window's: a 30 by 30 button at
    // (100, 40) puts the ring at (100, 40), same size.
    const QRect area = areaOf(target);
    m_ring->setLayoutDirection(w->layoutDirection());
    m_ring->showOver(QRect(w->mapTo(window, area.topLeft()), area.size()), progress);
}

void DwellClick::press(const DwellTimer::Target &target, QPoint pos)
{
    QWidget *w = widgetOf(target);
    Q_EMIT pressing(w);
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        button->click();
    } else if (auto *host = qobject_cast<StripHost *>(w)) {
        host->choose(target.part);
    } else if (auto *menu = qobject_cast<QMenu *>(w)) {
        // As a click: the menu triggers the entry and closes, or opens the
        // entry's own menu.
        const QPointF local = menu->mapFromGlobal(pos);
        QMouseEvent down(QEvent::MouseButtonPress, local, QPointF(pos), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &down);
        // Buttons held is empty here, since on a release Qt leaves out the button just let go.
        QMouseEvent up(QEvent::MouseButtonRelease, local, QPointF(pos), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &up);
    }
}
