// Typing into other X11 clients with XTest, on Qt's own connection to the
// server. A character the keymap lacks is put on a spare keycode for as long
// as it is being typed, and the keymap is put back afterwards, also after a
// crash (from a note left in the cache folder) and, through restoreKeymap(),
// when a signal ends the program.
#include "TextSender.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <QtGui/qguiapplication_platform.h>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// Keys stay borrowed this long after their last press: a client that reads
// the keymap lazily must still find our character when it handles the press.
constexpr int kKeepBorrowedMs = 400;
// A borrowed key is not given another character sooner than this after a press.
constexpr int kReuseAfterMs = 150;
constexpr int kMaxBorrowed = 24;

KeySym keysymFor(char32_t cp)
{
    if ((cp >= 0x20 && cp <= 0x7e) || (cp >= 0xa0 && cp <= 0xff))
        return KeySym(cp);
    return KeySym(0x1000000 + cp);
}

class X11TextSender : public TextSender, public QAbstractNativeEventFilter
{
public:
    X11TextSender(Display *dpy, OwnWindow own)
        : m_dpy(dpy)
        , m_own(std::move(own))
        , m_root(DefaultRootWindow(dpy))
        , m_netActive(XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False))
    {
        m_notePath = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
            + QStringLiteral("/borrowed-keys");
        restoreFromNote();

        // Follows the active window to know which one was before ours.
        XWindowAttributes attrs;
        if (XGetWindowAttributes(m_dpy, m_root, &attrs))
            XSelectInput(m_dpy, m_root, attrs.your_event_mask | PropertyChangeMask);
        noteActiveWindow();
        QCoreApplication::instance()->installNativeEventFilter(this);

        m_restore.setSingleShot(true);
        m_restore.setInterval(kKeepBorrowedMs);
        connect(&m_restore, &QTimer::timeout, this, [this] { restoreBorrowed(); });
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { restoreBorrowed(); });

        m_pasteWait.setInterval(25);
        connect(&m_pasteWait, &QTimer::timeout, this, [this] { continuePaste(); });
    }

    ~X11TextSender() override
    {
        restoreBorrowed();
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    QString typingUnavailable() const override { return {}; }
    QString pasteUnavailable() const override { return {}; }

    bool hasPreviousWindow() const override { return m_previous != 0; }

    void restoreKeymap() override { restoreBorrowed(); }

    Result sendText(const QString &text) override
    {
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        QList<KeySym> syms;
        const QList<uint> codes = text.toUcs4();
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const char32_t cp = codes[i];
            if (cp == '\r' && i + 1 < codes.size() && codes[i + 1] == '\n')
                continue; // one Return for CR LF
            syms.append(cp == '\n' || cp == '\r' ? XK_Return : cp == '\t' ? XK_Tab : keysymFor(cp));
        }
        // Every character missing from the keymap is lent a key first, in
        // one change of the keymap: each change has every client reload it.
        QList<KeyCode> pending;
        QSet<KeyCode> lentNow;
        for (const KeySym sym : syms) {
            KeyCode code = directKey(sym);
            if (!code)
                code = lent(sym);
            if (!code) {
                code = lend(sym, lentNow);
                if (!code && !pending.isEmpty()) {
                    // Out of spare keys: type what is ready, then lend again.
                    applyLent();
                    for (KeyCode k : std::as_const(pending))
                        tap(k);
                    XSync(m_dpy, False);
                    pending.clear();
                    lentNow.clear();
                    QThread::msleep(kReuseAfterMs);
                    code = lend(sym, lentNow);
                }
                if (!code)
                    return Result::Failed;
                lentNow.insert(code);
            }
            pending.append(code);
        }
        applyLent();
        for (KeyCode k : std::as_const(pending))
            tap(k);
        XSync(m_dpy, False);
        if (!m_borrowed.isEmpty())
            m_restore.start();
        return Result::Sent;
    }

    Result sendKey(Key key) override
    {
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        const KeyCode code = keyFor(key == Key::BackSpace ? XK_BackSpace : XK_Return);
        if (!code)
            return Result::Failed;
        tap(code);
        XSync(m_dpy, False);
        return Result::Sent;
    }

    void pasteIntoPrevious(PasteKeys keys) override
    {
        if (!m_previous || !windowExists(m_previous)) {
            m_previous = 0;
            Q_EMIT pasted(false);
            return;
        }
        // Through the window manager, as a pager asks, so that it is not
        // taken for focus stealing.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = m_previous;
        e.xclient.message_type = m_netActive;
        e.xclient.format = 32;
        e.xclient.data.l[0] = 2;
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_dpy, m_root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(m_dpy);
        m_pasteKeys = keys;
        m_pasteClock.start();
        m_pasteWait.start();
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *p = static_cast<const xcb_property_notify_event_t *>(message);
            if (p->window == m_root && p->atom == m_netActive)
                noteActiveWindow();
        }
        return false;
    }

private:
    struct Borrowed {
        KeyCode code;
        KeySym sym;
        QList<KeySym> original;
        qint64 lastUse = 0;
    };

    Result checkTarget()
    {
        if (modifierHeld())
            return Result::ModifierHeld;
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(m_dpy, &focus, &revert);
        if (focus == None || focus == PointerRoot || focus == m_root || isOurs(focus))
            return Result::NoTarget;
        return Result::Sent;
    }

    // The window or one of its ancestors is ours.
    bool isOurs(Window w) const
    {
        while (w && w != m_root) {
            if (m_own(quintptr(w)))
                return true;
            Window root = 0, parent = 0;
            Window *children = nullptr;
            unsigned n = 0;
            if (!XQueryTree(m_dpy, w, &root, &parent, &children, &n))
                return false;
            if (children)
                XFree(children);
            w = parent;
        }
        return false;
    }

    bool focusIsIn(Window target) const
    {
        Window w = 0;
        int revert = 0;
        XGetInputFocus(m_dpy, &w, &revert);
        while (w && w != m_root && w != PointerRoot) {
            if (w == target)
                return true;
            Window root = 0, parent = 0;
            Window *children = nullptr;
            unsigned n = 0;
            if (!XQueryTree(m_dpy, w, &root, &parent, &children, &n))
                return false;
            if (children)
                XFree(children);
            w = parent;
        }
        return false;
    }

    bool windowExists(Window w) const
    {
        XWindowAttributes a;
        return XGetWindowAttributes(m_dpy, w, &a) != 0;
    }

    // Any key bound to a modifier is physically down: a typed letter would
    // become a shortcut in the target.
    bool modifierHeld() const
    {
        char keys[32];
        XQueryKeymap(m_dpy, keys);
        XModifierKeymap *map = XGetModifierMapping(m_dpy);
        if (!map)
            return false;
        bool held = false;
        for (int i = 0; i < 8 * map->max_keypermod && !held; ++i) {
            const KeyCode k = map->modifiermap[i];
            held = k && (keys[k / 8] & (1 << (k % 8)));
        }
        XFreeModifiermap(map);
        return held;
    }

    void noteActiveWindow()
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(m_dpy, m_root, m_netActive, 0, 1, False, XA_WINDOW, &type, &format, &count,
                               &after, &data) == Success
            && data) {
            const Window w = count == 1 && format == 32 ? *reinterpret_cast<Window *>(data) : 0;
            XFree(data);
            if (w && !isOurs(w))
                m_previous = w;
        }
    }

    // The keymap's own key typing `sym` with no modifier, or 0.
    KeyCode directKey(KeySym sym) const
    {
        XkbStateRec state{};
        XkbGetState(m_dpy, XkbUseCoreKbd, &state);
        const KeyCode direct = XKeysymToKeycode(m_dpy, sym);
        KeySym lower = 0, upper = 0;
        XConvertCase(sym, &lower, &upper);
        const bool capsMatters = (state.locked_mods & LockMask) && lower != upper;
        if (direct && !capsMatters && XkbKeycodeToKeysym(m_dpy, direct, state.group, 0) == sym)
            return direct;
        return 0;
    }

    // A key already lent to `sym`, or 0.
    KeyCode lent(KeySym sym)
    {
        for (Borrowed &b : m_borrowed) {
            if (b.sym == sym) {
                b.lastUse = QDateTime::currentMSecsSinceEpoch();
                return b.code;
            }
        }
        return 0;
    }

    // The key for `sym`, lending one if needed and applying it at once.
    KeyCode keyFor(KeySym sym)
    {
        if (const KeyCode k = directKey(sym))
            return k;
        if (const KeyCode k = lent(sym))
            return k;
        const KeyCode k = lend(sym, {});
        applyLent();
        return k;
    }

    // Lends a spare key to `sym` (applied by applyLent): a key with nothing on
    // it, else the least recently pressed one not in `busy`. 0 when none is left.
    KeyCode lend(KeySym sym, const QSet<KeyCode> &busy)
    {
        if (m_borrowed.size() < kMaxBorrowed) {
            KeyCode found = 0;
            int min = 0, max = 0;
            XDisplayKeycodes(m_dpy, &min, &max);
            int per = 0;
            KeySym *map = XGetKeyboardMapping(m_dpy, KeyCode(min), max - min + 1, &per);
            XModifierKeymap *mods = XGetModifierMapping(m_dpy);
            for (int code = max; map && code >= min; --code) {
                bool empty = true;
                for (int i = 0; i < per && empty; ++i)
                    empty = map[(code - min) * per + i] == NoSymbol;
                for (int i = 0; mods && i < 8 * mods->max_keypermod && empty; ++i)
                    empty = mods->modifiermap[i] != code;
                for (const Borrowed &b : std::as_const(m_borrowed))
                    empty = empty && b.code != code;
                if (empty) {
                    Borrowed b{KeyCode(code), sym, {}, QDateTime::currentMSecsSinceEpoch()};
                    for (int i = 0; i < per; ++i)
                        b.original.append(map[(code - min) * per + i]);
                    m_borrowed.append(b);
                    m_dirty = true;
                    found = KeyCode(code);
                    break;
                }
            }
            if (mods)
                XFreeModifiermap(mods);
            if (map)
                XFree(map);
            if (found)
                return found;
        }
        Borrowed *oldest = nullptr;
        for (Borrowed &b : m_borrowed) {
            if (!busy.contains(b.code) && (!oldest || b.lastUse < oldest->lastUse))
                oldest = &b;
        }
        if (!oldest)
            return 0;
        // A client may read the keymap only when it handles the press: give
        // the last press on this key time to be read before changing it.
        const qint64 since = QDateTime::currentMSecsSinceEpoch() - oldest->lastUse;
        if (since < kReuseAfterMs) {
            XSync(m_dpy, False);
            QThread::msleep(kReuseAfterMs - since);
        }
        oldest->sym = sym;
        oldest->lastUse = QDateTime::currentMSecsSinceEpoch();
        m_dirty = true;
        return oldest->code;
    }

    // Puts the lent keys (or, with `restore`, their own symbols) in the
    // keymap in one request over the range they span, the keys between
    // them rewritten as they are.
    void writeRange(bool restore)
    {
        if (m_borrowed.isEmpty())
            return;
        KeyCode lo = 255, hi = 0;
        for (const Borrowed &b : std::as_const(m_borrowed)) {
            lo = qMin(lo, b.code);
            hi = qMax(hi, b.code);
        }
        int per = 0;
        KeySym *now = XGetKeyboardMapping(m_dpy, lo, hi - lo + 1, &per);
        if (!now)
            return;
        QList<KeySym> range(now, now + (hi - lo + 1) * per);
        XFree(now);
        for (const Borrowed &b : std::as_const(m_borrowed)) {
            for (int i = 0; i < per; ++i) {
                range[(b.code - lo) * per + i] =
                    restore ? (i < b.original.size() ? b.original[i] : NoSymbol) : b.sym;
            }
        }
        XChangeKeyboardMapping(m_dpy, lo, per, range.data(), hi - lo + 1);
        // The server has applied the change, and told every client, before
        // any press that follows.
        XSync(m_dpy, False);
    }

    void applyLent()
    {
        if (!m_dirty)
            return;
        m_dirty = false;
        writeNote();
        writeRange(false);
    }

    void tap(KeyCode code)
    {
        XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
    }

    void restoreBorrowed()
    {
        m_restore.stop();
        if (m_borrowed.isEmpty())
            return;
        writeRange(true);
        m_borrowed.clear();
        m_dirty = false;
        QFile::remove(m_notePath);
    }

    // One line per borrowed key: display, keycode, our keysym, the original keysyms.
    void writeNote()
    {
        QDir().mkpath(QFileInfo(m_notePath).path());
        QSaveFile f(m_notePath);
        if (!f.open(QIODevice::WriteOnly))
            return;
        const QByteArray display = DisplayString(m_dpy);
        for (const Borrowed &b : m_borrowed) {
            QByteArray line = display + ' ' + QByteArray::number(b.code) + ' ' + QByteArray::number(qulonglong(b.sym), 16);
            for (KeySym s : b.original)
                line += ' ' + QByteArray::number(qulonglong(s), 16);
            f.write(line + '\n');
        }
        f.commit();
    }

    // Puts back what an earlier run borrowed and could not restore.
    void restoreFromNote()
    {
        QFile f(m_notePath);
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QByteArray display = DisplayString(m_dpy);
        int min = 0, max = 0;
        XDisplayKeycodes(m_dpy, &min, &max);
        bool left = false;
        while (!f.atEnd()) {
            const QList<QByteArray> parts = f.readLine().trimmed().split(' ');
            if (parts.size() < 4 || parts[0] != display) {
                left = left || parts.size() >= 4;
                continue;
            }
            bool ok = false;
            const int code = parts[1].toInt(&ok);
            if (!ok || code < min || code > max)
                continue;
            const KeySym ours = KeySym(parts[2].toULongLong(nullptr, 16));
            // Only if the key still has our character: the user may have mapped it since.
            int per = 0;
            KeySym *now = XGetKeyboardMapping(m_dpy, KeyCode(code), 1, &per);
            const bool stillOurs = now && per > 0 && now[0] == ours;
            if (now)
                XFree(now);
            if (!stillOurs)
                continue;
            QList<KeySym> original;
            for (qsizetype i = 3; i < parts.size(); ++i)
                original.append(KeySym(parts[i].toULongLong(nullptr, 16)));
            XChangeKeyboardMapping(m_dpy, KeyCode(code), int(original.size()), original.data(), 1);
        }
        XSync(m_dpy, False);
        f.close();
        if (!left)
            QFile::remove(m_notePath);
    }

    void continuePaste()
    {
        if (m_pasteClock.elapsed() > 3000) {
            m_pasteWait.stop();
            Q_EMIT pasted(false);
            return;
        }
        if (!focusIsIn(m_previous) || modifierHeld())
            return;
        m_pasteWait.stop();
        const bool ctrlV = m_pasteKeys == PasteKeys::CtrlV;
        const KeyCode modifier = XKeysymToKeycode(m_dpy, ctrlV ? XK_Control_L : XK_Shift_L);
        const KeyCode key = keyFor(ctrlV ? XK_v : XK_Insert);
        if (!modifier || !key) {
            Q_EMIT pasted(false);
            return;
        }
        XTestFakeKeyEvent(m_dpy, modifier, True, CurrentTime);
        tap(key);
        XTestFakeKeyEvent(m_dpy, modifier, False, CurrentTime);
        XSync(m_dpy, False);
        if (!m_borrowed.isEmpty())
            m_restore.start();
        Q_EMIT pasted(true);
    }

    Display *m_dpy;
    OwnWindow m_own;
    Window m_root;
    Atom m_netActive;
    Window m_previous = 0;
    QList<Borrowed> m_borrowed;
    bool m_dirty = false; // lent keys not yet in the keymap
    QTimer m_restore;
    QString m_notePath;
    QTimer m_pasteWait;
    QElapsedTimer m_pasteClock;
    PasteKeys m_pasteKeys = PasteKeys::CtrlV;
};

} // namespace

std::unique_ptr<TextSender> createX11TextSender(TextSender::OwnWindow own)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *dpy = x11 ? x11->display() : nullptr;
    if (!dpy)
        return nullptr;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy, &event, &error, &major, &minor))
        return nullptr;
    return std::make_unique<X11TextSender>(dpy, std::move(own));
}
