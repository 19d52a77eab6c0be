#pragma once

#include <QByteArray>

// GNOME Shell and KWin on Wayland give a native window the focus when it is
// clicked, whatever it asks, and offer no virtual keyboard; through Xwayland
// a window that refuses the focus keeps it refused. So while typing into
// other programs, Zarnab runs there as an X11 client.
namespace NoFocusPlatform {

struct Session {
    QByteArray platform;      // QT_QPA_PLATFORM, chosen by the user
    QByteArray waylandDisplay;
    QByteArray x11Display;
    QByteArray desktop;       // XDG_CURRENT_DESKTOP
};

// GNOME Shell or KWin on Wayland: there, only an input method types into
// native programs.
bool onFocusTakingDesktop(const Session &session);

// Whether the window must run through Xwayland to leave the focus alone.
bool needsXwayland(const Session &session, bool typingIntoOthers);

// Chooses Qt's X11 platform before the application object is made, where
// the session needs it.
void choose(bool typingIntoOthers);

// This session as the environment gives it.
Session current();

} // namespace NoFocusPlatform
