#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// A real click, press and release at `pos` of `widget`, delivered through its
// window, so that Qt's own routing decides which widget takes it (the upper
// one where two overlap), as it does for a user.
void clickThrough(QWidget *widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
