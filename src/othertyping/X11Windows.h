#pragma once

#include "TextSender.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <functional>

// The windows of other X11 clients as the sender needs them: which has the
// focus, which is ours, which was active before, and the pings that tell
// when a target has handled the keys sent to it.
class X11Windows
{
public:
    X11Windows(Display *dpy, xcb_connection_t *xcb, TextSender::OwnWindow own);
    ~X11Windows();
    X11Windows(const X11Windows &) = delete;
    X11Windows &operator=(const X11Windows &) = delete;

    Display *display() const { return m_dpy; }
    Window root() const { return m_root; }
    Atom netActiveWindow() const { return m_netActive; }
    Atom wmProtocols() const { return m_wmProtocols; }
    Atom netPing() const { return m_netPing; }

    // `w` or its nearest ancestor below the root for which `is` holds, or 0.
    Window ancestor(Window w, const std::function<bool(Window)> &is) const;

    Window focus() const;
    bool isOurs(Window w) const;
    bool focusIsIn(Window target) const;
    bool exists(Window w) const;
    // Any key bound to a modifier is physically down: a typed letter would
    // become a shortcut in the target.
    bool modifierHeld() const;
    struct TypingState {
        Window focus = 0;
        bool modifierHeld = false;
    };
    // The focus and modifierHeld(), in one round trip.
    TypingState typingState() const;
    // The focus as read for the keys being sent now, for their ping; 0 when
    // it must be read again.
    void setFocusHint(Window w) { m_focusHint = w; }
    // The active window as the window manager says, 0 when it says none.
    Window activeWindow() const;
    // Asks the window manager to activate `w`, as a pager does, so that it
    // is not taken for focus stealing.
    void activate(Window w) const;

    // Sends the focused window (or its nearest ancestor that answers pings)
    // a _NET_WM_PING with `serial`; the answer comes to the root once it has
    // handled every event sent before. Returns the window pinged, or 0.
    Window ping(quint32 serial) const;

    // What is known of the windows may have changed: one was made, moved
    // into another or destroyed. Modifier keys were mapped again.
    void windowsChanged() { m_oursFor = m_pingFor = 0; }
    void modifiersChanged();

private:
    Window pingTarget(Window focused) const;

    Display *m_dpy;
    xcb_connection_t *m_xcb;
    TextSender::OwnWindow m_own;
    Window m_focusHint = 0;
    Window m_root;
    Atom m_netActive = 0;
    Atom m_wmProtocols = 0;
    Atom m_netPing = 0;
    // The walks up the tree, kept for the last window asked about: every
    // click asks about the same focused window.
    mutable Window m_oursFor = 0;
    mutable bool m_ours = false;
    mutable Window m_pingFor = 0;
    mutable Window m_pingTarget = 0;
    mutable XModifierKeymap *m_modifiers = nullptr;
};
