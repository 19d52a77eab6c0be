#pragma once

#include "DwellTimer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class DwellRing;
class QMenu;
class QWidget;

// Click by resting the pointer: while on, a button of the program's windows
// that the pointer rests on for the delay is pressed, as a click would. A
// ring on the button shows the time running; moving off cancels it. Keys,
// variants, the row's buttons and its words (each segment on its own), the
// web buttons and the entries of the program's menus all count.
//
// It watches the pointer while it is over one of the program's widgets and
// leaves the rest to DwellTimer.
class DwellClick : public QObject
{
    Q_OBJECT

public:
    explicit DwellClick(QObject *parent = nullptr);
    ~DwellClick() override;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    int delay() const { return m_timer.delay(); }
    void setDelay(int ms);

    // What can be pressed under `pos` (global) in `widget`, the widget there.
    static DwellTimer::Target targetAt(QWidget *widget, QPoint pos);

Q_SIGNALS:
    // Just before `target` is pressed.
    void pressing(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tick();
    void press(const DwellTimer::Target &target, QPoint pos);
    void showRing(const DwellTimer::Target &target, qreal progress);

    bool m_on = false;
    DwellTimer m_timer;
    QTimer m_ticks;
    QElapsedTimer m_clock;
    QPointer<DwellRing> m_ring;
};
