/*
 * Measures a rest from the times its caller passes in: point() starts a count when the target
 * changes and reports the press once the delay is reached.
 */
#include "DwellTimer.h"

#include <algorithm>

void DwellTimer::setDelay(int ms)
{
    m_delay = std::clamp(ms, kMinDelay, kMaxDelay);
}

bool DwellTimer::point(Target target, QPoint pos, qint64 now)
{
    if (m_waitForMove) {
        // The target pressed stays so until the pointer leaves it; any
        // other waits for a move.
        if (pos == m_pressedAt)
            return false;
        m_waitForMove = false;
    }
    if (target != m_target) {
        m_target = target;
        m_since = now;
        m_armed = bool(target);
    }
    if (!m_armed || now - m_since < m_delay)
        return false;
    // m_target stays set, so moving about within the pressed target does not arm it again.
    m_armed = false;
    m_waitForMove = true;
    m_pressedAt = pos;
    return true;
}

qreal DwellTimer::progress(qint64 now) const
{
    if (!m_armed)
        return 0;
    return std::clamp(qreal(now - m_since) / m_delay, qreal(0), qreal(1));
}

void DwellTimer::reset()
{
    m_target = {};
    m_armed = false;
    m_waitForMove = false;
}
