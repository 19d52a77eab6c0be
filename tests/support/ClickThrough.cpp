/*
 * Clicks the top-level window's QWindow, which exists only once that window is created.
 */
#include "ClickThrough.h"

#include <QTest>
#include <QWidget>

void clickThrough(QWidget *widget, QPoint pos, Qt::MouseButton button)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), button, {}, widget->mapTo(window, pos));
}
