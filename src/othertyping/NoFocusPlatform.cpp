#include "NoFocusPlatform.h"

#include <QList>
#include <QtGlobal>

bool NoFocusPlatform::needsXwayland(const Session &session, bool typingIntoOthers)
{
    if (!typingIntoOthers || !session.platform.isEmpty() || session.waylandDisplay.isEmpty()
        || session.x11Display.isEmpty())
        return false;
    // wlroots compositors (sway) take a virtual keyboard and stay native.
    for (const QByteArray &name : session.desktop.split(':')) {
        const QByteArray lower = name.toLower();
        if (lower == "gnome" || lower == "kde" || lower == "ubuntu" || lower == "unity")
            return true;
    }
    return false;
}

void NoFocusPlatform::choose(bool typingIntoOthers)
{
    const Session session{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                          qgetenv("XDG_CURRENT_DESKTOP")};
    if (needsXwayland(session, typingIntoOthers))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
