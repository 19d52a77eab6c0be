#include "LiveScale.h"

#include "WindowSize.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {

QtMessageHandler g_previous = nullptr;

// Qt warns when the factor changes under a window; ours has no native
// window at that moment, only its QWindow, which is what the warning counts.
void quietAboutWindows(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1StringView("QHighDpiScaling::setFactor")) && g_previous)
        g_previous(type, context, message);
}

} // namespace

namespace LiveScale {

void setScale(int percent)
{
    // The factor Qt has is ours on top of the environment's; the environment
    // was given back its own value once Qt had read it.
    bool ok = false;
    qreal base = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || base <= 0)
        base = 1;
    g_previous = qInstallMessageHandler(quietAboutWindows);
    QHighDpiScaling::setGlobalFactor(base * percent / 100.0);
    qInstallMessageHandler(g_previous);
}

void apply(QWidget *window, int percent, QSize size)
{
    const qreal before = QHighDpiScaling::factor(window->screen());
    const QPoint nativeTopLeft = window->pos() * before;
    const bool shown = window->isVisible();
    const bool active = window->isActiveWindow();
    if (shown)
        window->hide();
    if (QWindow *handle = window->windowHandle())
        handle->destroy();
    setScale(percent);
    const qreal after = QHighDpiScaling::factor(window->screen());
    // Where it was on the screen, moved only as far as its frame needs to
    // stay on it at the new size.
    window->resize(size);
    window->move(WindowSize::keptOnScreen(nativeTopLeft / after, size, window->screen()->availableGeometry()));
    if (shown) {
        window->show();
        // Not when another program had the focus (typing into others).
        if (active)
            window->activateWindow();
    }
}

} // namespace LiveScale
