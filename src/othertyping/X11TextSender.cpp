// Typing into other X11 clients with XTest, on Qt's own connection to the
// server. A character is typed on the user's own key when the layout in use
// has one for it; else it is put on a spare keycode for as long as it is
// being typed (KeyLending decides which and for how long), and the keymap
// is put back afterwards, also after a crash (from the notes of lent keys
// each running copy keeps in the cache folder) and, through
// restoreKeymap(), when a signal ends the program.
#include "KeyLending.h"
#include "LentKeyNotes.h"
#include "TextSender.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include "UserFolders.h"
#include <QTimer>

// Xlib's macros (Status, None...) after every Qt header.
#include "X11Keyboard.h"
#include "X11Windows.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

constexpr int kPasteWaitMs = 3000;
constexpr quint8 kXkbStateNotify = 2;

QString cacheFile(const QString &name)
{
    return UserFolders::cache() + u'/' + name;
}

class X11TextSender : public TextSender, public QAbstractNativeEventFilter
{
public:
    X11TextSender(Display *dpy, xcb_connection_t *xcb, OwnWindow own)
        : m_windows(dpy, xcb, std::move(own))
        , m_notes(cacheFile(QStringLiteral("lent-keys")), cacheFile(QStringLiteral("borrowed-keys")))
        , m_keyboard(m_windows, m_notes)
        , m_lending(m_keyboard)
    {
        connect(&m_notes, &LentKeyNotes::failed, this, &TextSender::notice);
        connect(&m_lending, &KeyLending::notice, this, &TextSender::notice);
        m_keyboard.restoreDeadCopies();

        // Follows the active window to know which one was before ours; the
        // target answers our pings on the root window.
        XWindowAttributes attrs;
        if (XGetWindowAttributes(dpy, m_windows.root(), &attrs))
            XSelectInput(dpy, m_windows.root(), attrs.your_event_mask | PropertyChangeMask | SubstructureNotifyMask);
        noteActiveWindow();
        int opcode = 0, error = 0;
        if (!XQueryExtension(dpy, "XKEYBOARD", &opcode, &m_xkbEvent, &error))
            m_xkbEvent = 0;
        QCoreApplication::instance()->installNativeEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_lending.restoreAll(); });

        m_pasteWait.setInterval(25);
        connect(&m_pasteWait, &QTimer::timeout, this, [this] { continuePaste(); });
    }

    ~X11TextSender() override
    {
        m_lending.restoreAll();
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    QString typingUnavailable() const override { return {}; }
    QString pasteUnavailable() const override { return {}; }
    bool hasPreviousWindow() const override { return m_previous != 0; }
    void restoreKeymap() override { m_lending.restoreAll(); }

    Result sendText(const QString &text) override
    {
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        return typed(m_lending.type(KeyLending::keysymsOf(text)));
    }

    Result sendKey(Key key) override
    {
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        const quint32 sym = key == Key::BackSpace ? KeyLending::kBackSpace : KeyLending::kReturn;
        return typed(m_lending.type({{sym}}));
    }

    void pasteIntoPrevious(PasteKeys keys) override
    {
        if (!m_previous || !m_windows.exists(m_previous)) {
            m_previous = 0;
            Q_EMIT pasted(false);
            return;
        }
        m_windows.activate(m_previous);
        m_pasteKeys = keys;
        m_pasteClock.start();
        m_pasteWait.start();
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *c = static_cast<const xcb_client_message_event_t *>(message);
            if (c->window == m_windows.root() && c->format == 32 && c->type == m_windows.wmProtocols()
                && c->data.data32[0] == m_windows.netPing() && m_keyboard.pinged()
                && c->data.data32[2] == m_keyboard.pinged()) {
                m_lending.settled(c->data.data32[1]);
                return true;
            }
        }
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *p = static_cast<const xcb_property_notify_event_t *>(message);
            if (p->window == m_windows.root() && p->atom == m_windows.netActiveWindow())
                noteActiveWindow();
            break;
        }
        case XCB_CREATE_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_REPARENT_NOTIFY:
            m_windows.windowsChanged();
            break;
        case XCB_MAPPING_NOTIFY:
            m_windows.modifiersChanged();
            m_keyboard.keymapChanged();
            break;
        default:
            if (m_xkbEvent && (event->response_type & 0x7f) == m_xkbEvent) {
                // The XKB event's kind is in its second byte.
                if (event->pad0 == kXkbStateNotify)
                    m_keyboard.stateChanged();
                else
                    m_keyboard.keymapChanged();
            }
        }
        return false;
    }

private:
    // Whether the keys may go to the focused window; its id is kept for
    // their ping until the caller is done.
    Result checkTarget()
    {
        const X11Windows::TypingState state = m_windows.typingState();
        if (state.modifierHeld)
            return Result::ModifierHeld;
        if (state.focus == None || state.focus == PointerRoot || state.focus == m_windows.root()
            || m_windows.isOurs(state.focus))
            return Result::NoTarget;
        m_windows.setFocusHint(state.focus);
        return Result::Sent;
    }

    Result typed(bool ok)
    {
        m_windows.setFocusHint(0);
        return ok ? Result::Sent : Result::Failed;
    }

    void noteActiveWindow()
    {
        if (const Window w = m_windows.activeWindow(); w && !m_windows.isOurs(w))
            m_previous = w;
    }

    void continuePaste()
    {
        if (m_pasteClock.elapsed() > kPasteWaitMs) {
            m_pasteWait.stop();
            Q_EMIT pasted(false);
            return;
        }
        if (!m_windows.focusIsIn(m_previous) || m_windows.modifierHeld())
            return;
        m_pasteWait.stop();
        Display *dpy = m_windows.display();
        const bool ctrlV = m_pasteKeys == PasteKeys::CtrlV;
        const KeyCode modifier = XKeysymToKeycode(dpy, ctrlV ? XK_Control_L : XK_Shift_L);
        const int key = m_lending.keyFor(ctrlV ? XK_v : XK_Insert);
        if (!modifier || !key) {
            Q_EMIT pasted(false);
            return;
        }
        XTestFakeKeyEvent(dpy, modifier, True, CurrentTime);
        XTestFakeKeyEvent(dpy, KeyCode(key), True, CurrentTime);
        XTestFakeKeyEvent(dpy, KeyCode(key), False, CurrentTime);
        XTestFakeKeyEvent(dpy, modifier, False, CurrentTime);
        XFlush(dpy);
        m_lending.pressed({key});
        Q_EMIT pasted(true);
    }

    X11Windows m_windows;
    LentKeyNotes m_notes;
    X11Keyboard m_keyboard;
    KeyLending m_lending;
    Window m_previous = 0;
    int m_xkbEvent = 0; // XKB's event code: the keymap or the state changed
    QTimer m_pasteWait;
    QElapsedTimer m_pasteClock;
    PasteKeys m_pasteKeys = PasteKeys::CtrlV;
};

} // namespace

std::unique_ptr<TextSender> createX11TextSender(TextSender::OwnWindow own)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *dpy = x11 ? x11->display() : nullptr;
    xcb_connection_t *xcb = x11 ? x11->connection() : nullptr;
    if (!dpy || !xcb)
        return nullptr;
    // Asked of the server alone: XTest's own query would set up the
    // extension library, which waits for the first text sent.
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(dpy, "XTEST", &opcode, &event, &error))
        return nullptr;
    return std::make_unique<X11TextSender>(dpy, xcb, std::move(own));
}
