#pragma once

#include "Settings.h"

#include <QPoint>
#include <QtGlobal>

// When resting the pointer on a target presses it, with no widget and no
// clock of its own: the caller says where the pointer is and what time it
// is, so tests drive it with made-up times.
//
// A target is pressed once it has been under the pointer for the delay
// without a break. After a press nothing is pressed again until the pointer
// has moved: a pointer that stays writes once, and a button that appears
// under a still pointer (a popup closing, the row's words changing) is not
// pressed by it.
class DwellTimer
{
public:
    // What the pointer is over: an object and a part of it (a segment of
    // the strip, an entry of a menu), or nothing.
    struct Target {
        const void *object = nullptr;
        int part = -1;
        bool operator==(const Target &) const = default;
        explicit operator bool() const { return object != nullptr; }
    };

    static constexpr int kMinDelay = Settings::kDwellMin;
    static constexpr int kMaxDelay = Settings::kDwellMax;
    static constexpr int kDefaultDelay = Settings::kDwellDefault;

    // Milliseconds, kept within kMinDelay to kMaxDelay.
    void setDelay(int ms);
    int delay() const { return m_delay; }

    // The pointer is at `pos` over `target` at time `now` (milliseconds);
    // true when that presses the target.
    bool point(Target target, QPoint pos, qint64 now);
    // What is counting now (nothing once pressed, until the pointer moves).
    Target counting() const { return m_armed ? m_target : Target{}; }
    // How far the count is, 0 to 1.
    qreal progress(qint64 now) const;
    // Forgets the target: the next one counts afresh.
    void reset();

private:
    int m_delay = kDefaultDelay;
    Target m_target;
    qint64 m_since = 0;
    bool m_armed = false; // counting towards a press
    bool m_waitForMove = false;
    QPoint m_pressedAt;
};
