#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The whole window drawn larger or smaller, through Qt's own scale factor:
// every key, face, font and hit area keeps its proportions and stays crisp.
// Qt reads the factor once, when the application object is made.
namespace WindowSize {

// A title bar and borders of the usual size, around the client area.
QSize framed(QSize client);

// Whether the window at `percent` fits `available` (device-independent
// pixels at 100 %), frame and all.
bool fits(int percent, QSize available);

// The largest of the sizes that fits `available` (device-independent
// pixels), or the smallest when none does.
int largestFitting(QSize available);

// `at` moved as little as needed for a window with a client area of
// `client` to lie with its frame inside `available`; a window larger than
// `available` goes to its top left.
QPoint keptOnScreen(QPoint at, QSize client, const QRect &available);

// Where a window with a client area of `client` opens: centred on the whole
// desktop, but kept with its frame inside `available` (the screen less its
// panels) so that the title bar is on the screen; a window larger than
// `available` opens at its top left.
QPoint openingPosition(QSize client, const QRect &desktop, const QRect &available);

// Sets QT_SCALE_FACTOR for `percent`, on top of any factor the user's
// environment already asks for; restore() puts the environment back, so
// that programs started from ours (the browser) do not inherit it.
class ScaleFactor
{
public:
    explicit ScaleFactor(int percent);
    void restore();

private:
    QByteArray m_saved;
    bool m_hadValue = false;
};

} // namespace WindowSize
