#pragma once

#include <QSize>

class QWidget;

// The whole window drawn at another size while it runs: Qt's scale factor is
// changed, and the window's native window is made again at its new size.
// Its widgets, text, caret and undo steps are the same objects throughout;
// every face and font is drawn again at the new scale, crisp.
namespace LiveScale {

// Sets Qt's scale factor to `percent` of the one the user's environment
// gives (QT_SCALE_FACTOR, 1 by default). A window made from now on takes it;
// one already shown needs apply().
void setScale(int percent);

// Scales `window` to `percent` of the size the user's environment gives
// (QT_SCALE_FACTOR, 1 by default), at once, with a client area of `size`
// (device-independent pixels); `window` keeps its top left corner where it
// can and stays on its screen.
void apply(QWidget *window, int percent, QSize size);

} // namespace LiveScale
