// Typing into other X11 clients with XTest, on Qt's own connection to the
// server. A character is typed on the user's own key when the layout in use
// has one for it; else it is put on a spare keycode for as long as it is
// being typed, and the keymap is put back afterwards, also after a crash
// (from a note left in the cache folder) and on SIGTERM and SIGINT. Only the
// lent keys are ever written.
#include "LentKeys.h"
#include "TextSender.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QtGui/qguiapplication_platform.h>
#include <QSocketNotifier>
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

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Keys stay borrowed this long after their last press: a client that reads
// the keymap lazily must still find our character when it handles the press.
constexpr int kKeepBorrowedMs = 400;
// A borrowed key is not given another character sooner than this after a press.
constexpr int kReuseAfterMs = 150;
constexpr int kMaxBorrowed = 24;
// A restore the server did not take is tried again this often before the
// note is left for the next start.
constexpr int kRestoreTries = 5;

int s_signalPipe[2] = {-1, -1};

void onSignal(int sig)
{
    const char c = char(sig);
    [[maybe_unused]] const auto n = ::write(s_signalPipe[1], &c, 1);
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

        installSignalRestore();
    }

    ~X11TextSender() override
    {
        restoreBorrowed();
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    QString typingUnavailable() const override { return {}; }
    QString pasteUnavailable() const override { return {}; }

    bool hasPreviousWindow() const override { return m_previous != 0; }

    Result sendText(const QString &text) override
    {
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        QList<QList<KeySym>> wanted;
        const QList<uint> codes = text.toUcs4();
        for (qsizetype i = 0; i < codes.size(); ++i) {
            const char32_t cp = codes[i];
            if (cp == '\r' && i + 1 < codes.size() && codes[i + 1] == '\n')
                continue; // one Return for CR LF
            if (cp == '\n' || cp == '\r' || cp == '\t') {
                wanted.append(QList<KeySym>{KeySym(cp == '\t' ? XK_Tab : XK_Return)});
                continue;
            }
            QList<KeySym> syms;
            for (quint32 sym : LentKeys::keysymsFor(cp))
                syms.append(KeySym(sym));
            if (syms.isEmpty())
                syms.append(KeySym(0x1000000 + cp));
            wanted.append(syms);
        }
        // Every character missing from the keymap is lent a key first, in
        // one change of the keymap: each change has every client reload it.
        const KeymapView view(m_dpy);
        QList<Press> pending;
        QSet<KeyCode> lentNow;
        for (const QList<KeySym> &syms : std::as_const(wanted)) {
            Press press = ownKey(view, syms, true);
            if (!press.code) {
                // Kept from being lent to another character before it is pressed.
                press.code = lent(syms);
                if (press.code)
                    lentNow.insert(press.code);
            }
            if (!press.code) {
                // The Unicode keysym, which every client reads, for a character
                // above Latin-1; the Latin-1 one below.
                const KeySym sym = syms.last();
                press.code = lend(sym, lentNow);
                if (!press.code && !pending.isEmpty()) {
                    // Out of spare keys: type what is ready, then lend again.
                    applyLent();
                    for (const Press &p : std::as_const(pending))
                        tap(p);
                    XSync(m_dpy, False);
                    pending.clear();
                    lentNow.clear();
                    QThread::msleep(kReuseAfterMs);
                    press.code = lend(sym, lentNow);
                }
                if (!press.code)
                    return Result::Failed;
                lentNow.insert(press.code);
            }
            pending.append(press);
        }
        applyLent();
        for (const Press &p : std::as_const(pending))
            tap(p);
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
        tap({code, false});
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
        bool written = false; // the keymap has `sym` on it
    };
    struct Press {
        KeyCode code = 0;
        bool shift = false;
    };

    // The keymap as XKB has it, with the keyboard's state, read once per
    // text sent.
    struct KeymapView {
        explicit KeymapView(Display *dpy)
            : desc(XkbGetMap(dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd))
        {
            XkbGetState(dpy, XkbUseCoreKbd, &state);
        }
        ~KeymapView()
        {
            if (desc)
                XkbFreeKeyboard(desc, 0, True);
        }
        KeymapView(const KeymapView &) = delete;
        KeymapView &operator=(const KeymapView &) = delete;
        XkbDescPtr desc;
        XkbStateRec state{};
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

    bool isBorrowed(int code) const
    {
        return std::any_of(m_borrowed.cbegin(), m_borrowed.cend(), [code](const Borrowed &b) { return b.code == code; });
    }

    // The user's own key that types one of `syms` in the layout in use, with
    // the modifiers locked now, alone or (with `shift`) with Shift: a letter
    // of the user's Arabic or Persian layout needs no lent key.
    Press ownKey(const KeymapView &view, const QList<KeySym> &syms, bool shift) const
    {
        if (!view.desc)
            return {};
        const unsigned locked = view.state.mods;
        for (const bool withShift : {false, true}) {
            // Shift already latched or locked would undo our own.
            if (withShift && (!shift || (locked & ShiftMask)))
                break;
            const unsigned mods = XkbBuildCoreState(locked | (withShift ? ShiftMask : 0), view.state.group);
            for (int code = view.desc->min_key_code; code <= view.desc->max_key_code; ++code) {
                if (isBorrowed(code))
                    continue;
                unsigned consumed = 0;
                KeySym sym = NoSymbol;
                if (XkbTranslateKeyCode(view.desc, KeyCode(code), mods, &consumed, &sym) && sym != NoSymbol
                    && syms.contains(sym))
                    return {KeyCode(code), withShift};
            }
        }
        return {};
    }

    // A key already lent to one of `syms`, or 0.
    KeyCode lent(const QList<KeySym> &syms)
    {
        for (Borrowed &b : m_borrowed) {
            if (syms.contains(b.sym)) {
                b.lastUse = QDateTime::currentMSecsSinceEpoch();
                return b.code;
            }
        }
        return 0;
    }

    // The key for `sym`, lending one if needed and applying it at once.
    KeyCode keyFor(KeySym sym)
    {
        if (const Press own = ownKey(KeymapView(m_dpy), {sym}, false); own.code)
            return own.code;
        if (const KeyCode k = lent({sym}))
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
        oldest->written = false;
        oldest->lastUse = QDateTime::currentMSecsSinceEpoch();
        m_dirty = true;
        return oldest->code;
    }

    // Puts the lent keys not yet written (or, with `restore`, all of them
    // with their own symbols) in the keymap: one request per run of
    // consecutive keys, so that no other key is written, not even with what
    // it holds. Each request has every client read the keymap again: no key
    // is written twice. A restore is read back: false when the server did
    // not take it.
    bool writeLent(bool restore)
    {
        QList<int> codes;
        int per = 1;
        for (Borrowed &b : m_borrowed) {
            per = qMax(per, int(b.original.size()));
            if (restore || !b.written)
                codes.append(b.code);
            b.written = !restore;
        }
        if (codes.isEmpty())
            return true;
        const auto symsOf = [this, per, restore](int code) {
            QList<KeySym> syms(per, NoSymbol);
            for (const Borrowed &b : std::as_const(m_borrowed)) {
                if (b.code != code)
                    continue;
                for (int i = 0; i < per; ++i)
                    syms[i] = restore ? (i < b.original.size() ? b.original[i] : NoSymbol) : b.sym;
            }
            return syms;
        };
        const QList<LentKeys::Run> runs = LentKeys::runs(codes);
        for (const LentKeys::Run &run : runs) {
            QList<KeySym> syms;
            for (int code = run.first; code < run.first + run.count; ++code)
                syms += symsOf(code);
            XChangeKeyboardMapping(m_dpy, run.first, per, syms.data(), run.count);
        }
        // The server has applied the change, and told every client, before
        // any press that follows.
        XSync(m_dpy, False);
        if (!restore)
            return true;
        for (const LentKeys::Run &run : runs) {
            int got = 0;
            KeySym *now = XGetKeyboardMapping(m_dpy, KeyCode(run.first), run.count, &got);
            bool same = now != nullptr;
            for (int code = run.first; same && code < run.first + run.count; ++code) {
                const QList<KeySym> want = symsOf(code);
                for (int i = 0; i < got && same; ++i)
                    same = now[(code - run.first) * got + i] == (i < want.size() ? want[i] : NoSymbol);
            }
            if (now)
                XFree(now);
            if (!same)
                return false;
        }
        return true;
    }

    void applyLent()
    {
        if (!m_dirty)
            return;
        m_dirty = false;
        writeNote();
        writeLent(false);
    }

    void tap(Press press)
    {
        const KeyCode shift = press.shift ? XKeysymToKeycode(m_dpy, XK_Shift_L) : 0;
        if (shift)
            XTestFakeKeyEvent(m_dpy, shift, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, press.code, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, press.code, False, CurrentTime);
        if (shift)
            XTestFakeKeyEvent(m_dpy, shift, False, CurrentTime);
    }

    // The lent keys get their own symbols back. The note goes only once the
    // server has taken that; until then the keys stay on the list and are
    // tried again, and a later start finds the note.
    void restoreBorrowed()
    {
        m_restore.stop();
        if (m_borrowed.isEmpty())
            return;
        if (!writeLent(true)) {
            m_dirty = true;
            if (++m_restoreTries < kRestoreTries && !QCoreApplication::closingDown())
                m_restore.start();
            return;
        }
        m_restoreTries = 0;
        m_borrowed.clear();
        m_dirty = false;
        writeNote();
    }

    QList<LentKeys::Key> noteKeys() const
    {
        QList<LentKeys::Key> keys;
        for (const Borrowed &b : m_borrowed) {
            LentKeys::Key k{b.code, quint32(b.sym), {}};
            for (KeySym s : b.original)
                k.original.append(quint32(s));
            keys.append(k);
        }
        return keys;
    }

    // This display's lines say what is lent now; other displays' lines, of
    // other runs of the program, are kept.
    void writeNote() { rewriteNote(noteKeys()); }

    void rewriteNote(const QList<LentKeys::Key> &keys)
    {
        QDir().mkpath(QFileInfo(m_notePath).path());
        QLockFile lock(m_notePath + QStringLiteral(".lock"));
        lock.tryLock(1000);
        QByteArray note;
        if (QFile f(m_notePath); f.open(QIODevice::ReadOnly))
            note = f.readAll();
        const QByteArray updated = LentKeys::noteWith(note, DisplayString(m_dpy), keys);
        if (updated == note)
            return;
        if (updated.isEmpty()) {
            QFile::remove(m_notePath);
            return;
        }
        QSaveFile f(m_notePath);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(updated);
            f.commit();
        }
    }

    // Puts back what an earlier run lent on this display and could not
    // restore, where the key still has our character (the user may have
    // mapped it since). What the server does not take stays in the note.
    void restoreFromNote()
    {
        QByteArray note;
        if (QFile f(m_notePath); f.open(QIODevice::ReadOnly))
            note = f.readAll();
        else
            return;
        int min = 0, max = 0;
        XDisplayKeycodes(m_dpy, &min, &max);
        QList<LentKeys::Key> left;
        for (const LentKeys::Key &k : LentKeys::noteKeys(note, DisplayString(m_dpy))) {
            if (k.code < min || k.code > max)
                continue;
            const auto first = [this](int code) {
                int per = 0;
                KeySym *now = XGetKeyboardMapping(m_dpy, KeyCode(code), 1, &per);
                const KeySym sym = now && per > 0 ? now[0] : NoSymbol;
                if (now)
                    XFree(now);
                return sym;
            };
            if (first(k.code) != k.sym)
                continue;
            QList<KeySym> original;
            for (quint32 s : k.original)
                original.append(KeySym(s));
            XChangeKeyboardMapping(m_dpy, KeyCode(k.code), int(original.size()), original.data(), 1);
            XSync(m_dpy, False);
            if (first(k.code) != (original.isEmpty() ? NoSymbol : original[0]))
                left.append(k);
        }
        rewriteNote(left);
    }

    void installSignalRestore()
    {
        if (s_signalPipe[0] >= 0 || ::pipe2(s_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        auto *notifier = new QSocketNotifier(s_signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            char sig = 0;
            if (::read(s_signalPipe[0], &sig, 1) != 1)
                return;
            restoreBorrowed();
            // Then end as the signal would have ended us.
            std::signal(sig, SIG_DFL);
            std::raise(sig);
        });
        struct sigaction sa{};
        sa.sa_handler = onSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(SIGTERM, &sa, nullptr);
        sigaction(SIGINT, &sa, nullptr);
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
        tap({key, false});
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
    int m_restoreTries = 0;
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
