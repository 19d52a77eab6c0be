#include "X11SwitchGrab.h"

#include <QGuiApplication>
#include <QtDebug>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cstdlib>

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

// A grab names its modifiers exactly: a lock on or off must not loosen it,
// or the key would reach the other program. Caps Lock, and the modifiers
// Num Lock, Scroll Lock and a level lock are usually bound to.
constexpr uint16_t kLocks[] = {XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_3, XCB_MOD_MASK_5};

// Every keycode whose first symbol is `sym`, read from the server now: a
// keymap cached earlier may be stale, and two keys may write one symbol.
QList<unsigned char> keycodesOf(xcb_connection_t *c, KeySym sym)
{
    QList<unsigned char> codes;
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, count), nullptr);
    if (!map)
        return codes;
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
    const int per = map->keysyms_per_keycode;
    for (int i = 0; i < count && per > 0; ++i)
        if (syms[i * per] == sym)
            codes.append(static_cast<unsigned char>(first + i));
    std::free(map);
    return codes;
}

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
    for (int which = 0; which < keys.size(); ++which) {
        const QKeyCombination &k = keys[which];
        const KeySym sym = k.keyboardModifiers() == Qt::NoModifier ? keysymOf(k.key()) : NoSymbol;
        if (sym != NoSymbol)
            for (const unsigned char code : keycodesOf(c, sym))
                g->m_switchOf.insert(code, which);
    }
    if (g->m_switchOf.isEmpty())
        return nullptr;
    g->m_pressed = std::move(pressed);
    // A held switch then repeats as presses alone, and not as releases and
    // presses that would read as many choices.
    XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
    if (!g->grab())
        qWarning("Scanning: another program holds a switch key; it may reach the program with the focus");
    qGuiApp->installNativeEventFilter(g.get());
    return g;
}

X11SwitchGrab::~X11SwitchGrab()
{
    qGuiApp->removeNativeEventFilter(this);
    ungrab();
}

bool X11SwitchGrab::grab()
{
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    QList<xcb_void_cookie_t> cookies;
    for (auto it = m_switchOf.cbegin(); it != m_switchOf.cend(); ++it) {
        for (uint16_t mods = 0; mods < (1u << std::size(kLocks)); ++mods) {
            uint16_t mask = 0;
            for (size_t bit = 0; bit < std::size(kLocks); ++bit)
                if (mods & (1u << bit))
                    mask |= kLocks[bit];
            cookies.append(xcb_grab_key_checked(c, 1, m_root, mask, it.key(), XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    bool all = true;
    for (const xcb_void_cookie_t &cookie : std::as_const(cookies)) {
        if (xcb_generic_error_t *error = xcb_request_check(c, cookie)) {
            all = false;
            std::free(error);
        }
    }
    return all;
}

void X11SwitchGrab::ungrab()
{
    auto *c = static_cast<xcb_connection_t *>(m_connection);
    for (auto it = m_switchOf.cbegin(); it != m_switchOf.cend(); ++it)
        xcb_ungrab_key(c, it.key(), m_root, XCB_MOD_MASK_ANY);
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
    const auto which = m_switchOf.constFind(key->detail);
    if (which == m_switchOf.cend())
        return false;
    m_pressed(*which, type == XCB_KEY_PRESS);
    return true;
}
