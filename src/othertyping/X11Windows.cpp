/*
 * Asks the server about windows and held keys, and sends the client messages that activate or ping
 * a window. isOurs(), focusIsIn() and pingTarget() share ancestor(), which climbs towards the root
 * at one round trip a step. isOurs() and ping() therefore keep their last result until another
 * window is asked about or windowsChanged() clears it. The modifier map is kept in the same way
 * until modifiersChanged() frees it.
 */
#include "X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>

X11Windows::X11Windows(Display *dpy, xcb_connection_t *xcb, TextSender::OwnWindow own)
    : m_dpy(dpy)
    , m_xcb(xcb)
    , m_own(std::move(own))
    , m_root(DefaultRootWindow(dpy))
{
    // One round trip for the three.
    char *names[] = {const_cast<char *>("_NET_ACTIVE_WINDOW"), const_cast<char *>("WM_PROTOCOLS"),
                     const_cast<char *>("_NET_WM_PING")};
    Atom atoms[3] = {};
    XInternAtoms(dpy, names, 3, False, atoms);
    m_netActive = atoms[0];
    m_wmProtocols = atoms[1];
    m_netPing = atoms[2];
}

X11Windows::~X11Windows()
{
    modifiersChanged();
}

void X11Windows::modifiersChanged()
{
    if (m_modifiers)
        XFreeModifiermap(m_modifiers);
    m_modifiers = nullptr;
}

Window X11Windows::ancestor(Window w, const std::function<bool(Window)> &is) const
{
    // PointerRoot is a focus mode, not a window, so it cannot be queried. The root itself is never
    // passed to `is`.
    while (w && w != m_root && w != PointerRoot) {
        if (is(w))
            return w;
        Window root = 0, parent = 0;
        Window *children = nullptr;
        unsigned n = 0;
        // A query that fails, as when the window has just been destroyed, ends the walk as if
        // nothing matched.
        if (!XQueryTree(m_dpy, w, &root, &parent, &children, &n))
            return 0;
        if (children)
            XFree(children);
        w = parent;
    }
    return 0;
}

Window X11Windows::focus() const
{
    Window w = 0;
    int revert = 0;
    XGetInputFocus(m_dpy, &w, &revert);
    return w;
}

bool X11Windows::isOurs(Window w) const
{
    // 0 marks an empty cache, so it must not count as a hit; asking about window 0 costs no round
    // trip, as the walk ends at once.
    if (!w || w != m_oursFor) {
        m_ours = ancestor(w, [this](Window a) { return m_own(quintptr(a)); }) != 0;
        m_oursFor = w;
    }
    return m_ours;
}

bool X11Windows::focusIsIn(Window target) const
{
    // The focus is often on a child of the target, so the target's descendants count too.
    return ancestor(focus(), [target](Window a) { return a == target; }) != 0;
}

bool X11Windows::exists(Window w) const
{
    XWindowAttributes a;
    return XGetWindowAttributes(m_dpy, w, &a) != 0;
}

bool X11Windows::modifierHeld() const
{
    return typingState().modifierHeld;
}

// Both asked at once: one round trip, on Qt's xcb connection, which Xlib's
// requests share in order.
X11Windows::TypingState X11Windows::typingState() const
{
    TypingState state;
    if (!m_modifiers)
        m_modifiers = XGetModifierMapping(m_dpy);
    const xcb_query_keymap_cookie_t keymap = xcb_query_keymap(m_xcb);
    const xcb_get_input_focus_cookie_t focus = xcb_get_input_focus(m_xcb);
    if (xcb_query_keymap_reply_t *keys = xcb_query_keymap_reply(m_xcb, keymap, nullptr)) {
        // The map has eight modifiers with max_keypermod slots each; unused slots hold 0 and are
        // skipped.
        for (int i = 0; m_modifiers && i < 8 * m_modifiers->max_keypermod && !state.modifierHeld; ++i) {
            const KeyCode k = m_modifiers->modifiermap[i];
            // The server's reply has one bit per key code: code 50 is bit 2 of byte 6.
            state.modifierHeld = k && (keys->keys[k / 8] & (1 << (k % 8)));
        }
        free(keys);
    }
    // Without a reply the focus stays 0, which the sender treats as no target.
    if (xcb_get_input_focus_reply_t *reply = xcb_get_input_focus_reply(m_xcb, focus, nullptr)) {
        state.focus = reply->focus;
        free(reply);
    }
    return state;
}

Window X11Windows::activeWindow() const
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    Window w = 0;
    if (XGetWindowProperty(m_dpy, m_root, m_netActive, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data)
            == Success
        && data) {
        // Xlib hands over 32-bit items as longs, the size of Window, even where a long has 64
        // bits.
        w = count == 1 && format == 32 ? *reinterpret_cast<Window *>(data) : 0;
        XFree(data);
    }
    return w;
}

void X11Windows::activate(Window w) const
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = m_netActive;
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;
    e.xclient.data.l[1] = CurrentTime;
    // Sent to the root with the substructure masks, so that it reaches the window manager, which
    // selects for them there.
    XSendEvent(m_dpy, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(m_dpy);
}

// The window or its nearest ancestor that answers pings.
Window X11Windows::pingTarget(Window focused) const
{
    return ancestor(focused, [this](Window w) {
        Atom *protocols = nullptr;
        int n = 0;
        bool pings = false;
        if (XGetWMProtocols(m_dpy, w, &protocols, &n)) {
            pings = std::find(protocols, protocols + n, m_netPing) != protocols + n;
            XFree(protocols);
        }
        return pings;
    });
}

Window X11Windows::ping(quint32 serial) const
{
    // The hint saves a round trip and ties the ping to the window that was checked before the keys
    // were sent.
    const Window focused = m_focusHint ? m_focusHint : focus();
    // A walk that found no target is kept as well, so a window that answers no pings is not
    // searched again for each ping.
    if (!focused || focused != m_pingFor) {
        m_pingFor = focused;
        m_pingTarget = pingTarget(focused);
    }
    const Window target = m_pingTarget;
    if (!target)
        return 0;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = target;
    e.xclient.message_type = m_wmProtocols;
    e.xclient.format = 32;
    // The answer carries the same data back: the sender's event filter compares the window in l[2]
    // with the one returned here, then passes the serial in l[1] on as settled.
    e.xclient.data.l[0] = long(m_netPing);
    e.xclient.data.l[1] = long(serial);
    e.xclient.data.l[2] = long(target);
    // With no event mask the event goes to the client that created the window.
    XSendEvent(m_dpy, target, False, NoEventMask, &e);
    XFlush(m_dpy);
    return target;
}
