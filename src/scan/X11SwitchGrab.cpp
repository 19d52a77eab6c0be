#include "X11SwitchGrab.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// The keysym of a key without modifiers, for the keys a switch is likely to
// be: Space, Return, Enter, Tab, the function keys, letters and digits.
KeySym keysymOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Space: return XK_space;
    case Qt::Key_Return: return XK_Return;
    case Qt::Key_Enter: return XK_KP_Enter;
    case Qt::Key_Tab: return XK_Tab;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return XK_F1 + (key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return XStringToKeysym(QByteArray(1, char(key)).toLower().constData());
    return NoSymbol;
}

// A grab names its modifiers exactly: Caps Lock and Num Lock on or off must
// not loosen it.
constexpr uint16_t kLocks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

} // namespace

std::unique_ptr<X11SwitchGrab> X11SwitchGrab::make(const QList<QKeyCombination> &keys,
                                                   std::function<void(int, bool)> pressed)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !x11->display())
        return nullptr;
    std::unique_ptr<X11SwitchGrab> g(new X11SwitchGrab);
    g->m_connection = x11->connection();
    auto *c = static_cast<xcb_connection_t *>(g->m_connection);
    g->m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    bool any = false;
    for (const QKeyCombination &k : keys) {
        const KeySym sym = k.keyboardModifiers() == Qt::NoModifier ? keysymOf(k.key()) : NoSymbol;
        const unsigned char code = sym == NoSymbol ? 0 : XKeysymToKeycode(x11->display(), sym);
        g->m_keycodes.append(code);
        any = any || code;
    }
    if (!any)
        return nullptr;
    g->m_pressed = std::move(pressed);
    g->m_down.fill(false, g->m_keycodes.size());
    // A held switch then repeats as presses alone, told apart below, and
    // not as releases and presses that would read as many choices.
    XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
    g->grab(true);
    qGuiApp->installNativeEventFilter(g.get());
    return g;
}

X11SwitchGrab::~X11SwitchGrab()
{
    qGuiApp->removeNativeEventFilter(this);
    grab(false);
}

void X11SwitchGrab::grab(bool on)
{
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    for (const unsigned char code : m_keycodes) {
        if (!code)
            continue;
        for (const uint16_t mods : kLocks) {
            if (on)
                xcb_grab_key(c, 1, m_root, mods, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            else
                xcb_ungrab_key(c, code, m_root, mods);
        }
    }
    xcb_flush(c);
}

bool X11SwitchGrab::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Sent to the root: the focus was in another program's window.
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    if (key->event != m_root)
        return false;
    const qsizetype which = m_keycodes.indexOf(key->detail);
    if (which < 0)
        return false;
    const bool down = type == XCB_KEY_PRESS;
    if (down != m_down[which]) {
        m_down[which] = down;
        m_pressed(int(which), down);
    }
    return true;
}
