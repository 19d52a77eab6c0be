/*
 * Decides from the session's environment variables whether Qt must run as an X11 client, and sets
 * QT_QPA_PLATFORM if so. The tests work on a Session passed in; only current() and choose() touch
 * the environment.
 */
#include "NoFocusPlatform.h"

#include <QList>
#include <QtGlobal>

bool NoFocusPlatform::onFocusTakingDesktop(const Session &session)
{
    if (session.waylandDisplay.isEmpty())
        return false;
    // wlroots compositors (sway) take a virtual keyboard and stay native.
    for (const QByteArray &name : session.desktop.split(':')) {
        // The variable may hold several names, so "ubuntu:GNOME" matches on its first.
        const QByteArray lower = name.toLower();
        if (lower == "gnome" || lower == "kde" || lower == "ubuntu" || lower == "unity")
            return true;
    }
    return false;
}

bool NoFocusPlatform::needsXwayland(const Session &session, bool typingIntoOthers)
{
    // A platform the user set is respected, and without DISPLAY there is no X server to use.
    return typingIntoOthers && session.platform.isEmpty() && !session.x11Display.isEmpty()
        && onFocusTakingDesktop(session);
}

NoFocusPlatform::Session NoFocusPlatform::current()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("XDG_CURRENT_DESKTOP")};
}

void NoFocusPlatform::choose(bool typingIntoOthers)
{
    if (needsXwayland(current(), typingIntoOthers))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
