/*
 * Works out which window sizes fit a screen and where the window goes, and passes the chosen size
 * to Qt. Fitting and placing share the frame allowance in framed(). ScaleFactor must be
 * constructed before the application object and restored after it, as Qt reads the variable in
 * between.
 */
#include "WindowSize.h"

#include "Settings.h"

#include <QtGlobal>

#include <iterator>

namespace WindowSize {

namespace {
// The client area as designed.
constexpr QSize kClientAt100(846, 581);
} // namespace

QSize framed(QSize client)
{
    return client + QSize(8, 40);
}

bool fits(int percent, QSize available)
{
    // The size scales the client area; the window manager's frame stays.
    const QSize frame = framed(QSize(0, 0));
    // Cross-multiplied to stay in whole numbers: at 125 %, 846 * 125 = 105750 needs a width of at
    // least 1058 + 8 = 1066.
    return kClientAt100.width() * percent <= (available.width() - frame.width()) * 100
        && kClientAt100.height() * percent <= (available.height() - frame.height()) * 100;
}

int largestFitting(QSize available)
{
    // The last fitting entry wins, so kSizes must run from smallest to largest.
    int best = Settings::kSizes[0];
    for (int percent : Settings::kSizes) {
        if (fits(percent, available))
            best = percent;
    }
    return best;
}

QPoint keptOnScreen(QPoint at, QSize client, const QRect &available)
{
    const QSize framed = WindowSize::framed(client);
    // The size test comes first because qBound needs its minimum no greater than its maximum.
    return {framed.width() > available.width()
                ? available.left()
                : qBound(available.left(), at.x(), available.left() + available.width() - framed.width()),
            framed.height() > available.height()
                ? available.top()
                : qBound(available.top(), at.y(), available.top() + available.height() - framed.height())};
}

QPoint openingPosition(QSize client, const QRect &desktop, const QRect &available)
{
    // From the free space: QRect::center() rounds an odd-sized desktop down.
    const QPoint centred(desktop.left() + (desktop.width() - client.width()) / 2,
                         desktop.top() + (desktop.height() - client.height()) / 2);
    return available.isValid() ? keptOnScreen(centred, client, available) : centred;
}

ScaleFactor::ScaleFactor(int percent)
    : m_saved(qgetenv("QT_SCALE_FACTOR"))
    , m_hadValue(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
{
    if (percent == 100)
        return;
    bool ok = false;
    double base = m_saved.toDouble(&ok);
    if (!ok || base <= 0)
        base = 1;
    // A factor of 1.5 at 125 % becomes 1.875.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(base * percent / 100.0));
}

void ScaleFactor::restore()
{
    // An empty m_saved can't tell unset from set but empty.
    if (m_hadValue)
        qputenv("QT_SCALE_FACTOR", m_saved);
    else
        qunsetenv("QT_SCALE_FACTOR");
}

} // namespace WindowSize
