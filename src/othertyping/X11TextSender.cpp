// Typing into other X11 clients with XTest, on Qt's own connection to the
// server. A character is typed on the user's own key when the layout in use
// has one for it; else it is put on a spare keycode for as long as it is
// being typed, and the keymap is put back afterwards, also after a crash
// (from the notes of lent keys each running copy keeps in the cache folder)
// and, through restoreKeymap(), when a signal ends the program. No key but
// the lent ones ever changes, and no copy takes or puts back another
// running copy's.
#include "LentKeyNotes.h"
#include "LentKeys.h"
#include "TextSender.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QtGui/qguiapplication_platform.h>
#include <QStandardPaths>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <optional>

namespace {

// A client reads the keymap when it handles a key event, not when the event
// was sent: a lent key pressed for a character keeps that character until
// the target has answered a _NET_WM_PING sent after the press (its events
// are handled in order). A target that does not answer pings is given this
// long instead.
constexpr int kSettleWithoutPingMs = 400;
// A target that answers no ping this long is taken to have handled the keys
// (a busy one may take seconds; the keys lent meanwhile are spare ones),
// so that the keymap is not left changed behind a hung program.
constexpr int kPingTimeoutMs = 30000;
// Keys stay lent this long after their last press, so that clicks at a
// hand's pace do not have every client, the window manager too, read the
// keymap again twice for every click.
constexpr int kKeepBorrowedMs = 1500;
constexpr int kMaxBorrowed = 24;
// A restore the server did not take is tried again this often before the
// note is left for the next start.
constexpr int kRestoreTries = 5;

// What makes a key one the sender may lend, besides having nothing on it:
// a name in the keymap (what reads the keymap by key names, xkbcomp, would
// not see a key without), and no modifier on it.
class LendableKeys
{
public:
    explicit LendableKeys(Display *dpy)
        : m_named(XkbGetMap(dpy, 0, XkbUseCoreKbd))
        , m_mods(XGetModifierMapping(dpy))
    {
        if (m_named && XkbGetNames(dpy, XkbKeyNamesMask, m_named) != Success) {
            XkbFreeKeyboard(m_named, 0, True);
            m_named = nullptr;
        }
    }
    ~LendableKeys()
    {
        if (m_named)
            XkbFreeKeyboard(m_named, 0, True);
        if (m_mods)
            XFreeModifiermap(m_mods);
    }
    LendableKeys(const LendableKeys &) = delete;
    LendableKeys &operator=(const LendableKeys &) = delete;

    bool mayLend(int code) const
    {
        for (int i = 0; m_mods && i < 8 * m_mods->max_keypermod; ++i) {
            if (m_mods->modifiermap[i] == code)
                return false;
        }
        return m_named && m_named->names && m_named->names->keys && code >= m_named->min_key_code
            && code <= m_named->max_key_code && m_named->names->keys[code].name[0] != '\0';
    }

private:
    XkbDescPtr m_named;
    XModifierKeymap *m_mods;
};

class X11TextSender : public TextSender, public QAbstractNativeEventFilter
{
public:
    X11TextSender(Display *dpy, OwnWindow own)
        : m_dpy(dpy)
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
        connect(&m_notes, &LentKeyNotes::failed, this, &TextSender::notice);
        restoreFromNote();

        // Follows the active window to know which one was before ours; the
        // target answers our pings on the root window.
        XWindowAttributes attrs;
        if (XGetWindowAttributes(m_dpy, m_root, &attrs))
            XSelectInput(m_dpy, m_root, attrs.your_event_mask | PropertyChangeMask | SubstructureNotifyMask);
        noteActiveWindow();
        QCoreApplication::instance()->installNativeEventFilter(this);

        m_restore.setSingleShot(true);
        m_restore.setInterval(kKeepBorrowedMs);
        connect(&m_restore, &QTimer::timeout, this, [this] {
            m_restoreDue = true;
            restoreWhenSettled();
        });
        m_settle.setSingleShot(true);
        connect(&m_settle, &QTimer::timeout, this, [this] { settled(m_pingsSent); });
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
        return queue(wanted);
    }

    Result sendKey(Key key) override
    {
        if (const Result r = checkTarget(); r != Result::Sent)
            return r;
        return queue({QList<KeySym>{KeySym(key == Key::BackSpace ? XK_BackSpace : XK_Return)}});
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
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *c = static_cast<const xcb_client_message_event_t *>(message);
            if (c->window == m_root && c->format == 32 && c->type == m_wmProtocols
                && c->data.data32[0] == m_netPing && m_pingWindow && c->data.data32[2] == m_pingWindow) {
                settled(c->data.data32[1]);
                return true;
            }
        }
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *p = static_cast<const xcb_property_notify_event_t *>(message);
            if (p->window == m_root && p->atom == m_netActive)
                noteActiveWindow();
        }
        return false;
    }

private:
    // A key's symbols as XKB holds them.
    struct SymMap {
        unsigned char kt[XkbNumKbdGroups]{}; // the key type of each group
        unsigned char groupInfo = 0;
        unsigned char width = 0;
        QList<KeySym> syms;
        bool operator==(const SymMap &) const = default;
    };
    struct Borrowed {
        KeyCode code = 0;
        KeySym sym = NoSymbol;
        QList<KeySym> original;
        qint64 lastUse = 0;
        bool written = false; // the keymap has `sym` on it
        // The ping whose answer says the target has handled the last press
        // on this key; the key keeps `sym` until then.
        quint32 pressedBefore = 0;
        std::optional<SymMap> own; // the key as XKB had it, once we wrote it
        bool mappedByOthers = false; // found changed by another program at the restore
        bool taken = false; // another copy lent it first: never written
    };
    struct Press {
        KeyCode code = 0;
        bool shift = false;
        QList<KeySym> syms; // what it types, to queue again if its key was taken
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
                    return {KeyCode(code), withShift, {}};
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
        return applyLent().contains(k) ? 0 : k;
    }

    bool isSettled(const Borrowed &b) const { return b.pressedBefore <= m_pingsAnswered; }

    bool allSettled() const
    {
        return std::all_of(m_borrowed.cbegin(), m_borrowed.cend(), [this](const Borrowed &b) { return isSettled(b); });
    }

    Result queue(const QList<QList<KeySym>> &wanted)
    {
        if (wanted.isEmpty())
            return Result::Sent;
        const bool idle = m_queue.isEmpty();
        m_queue += wanted;
        if (idle && !typeQueued()) {
            m_queue.clear();
            return Result::Failed;
        }
        return Result::Sent;
    }

    // Types the queued characters, lending keys to those the keymap lacks:
    // all that can be lent in one change of the keymap (each change has every
    // client reload it), then their presses. When no key is left to lend, the
    // rest waits until the target has handled the keys pressed. False when no
    // key can ever be had.
    bool typeQueued()
    {
        const KeymapView view(m_dpy);
        QList<Press> pending;
        // Every key this batch presses, the ones already lent too: a key
        // given another character before its presses go out would type
        // that one instead.
        QSet<KeyCode> pressedNow;
        const auto pressPending = [&] {
            // What could not be pressed goes first in the queue again.
            const QList<Press> rest = pressAll(pending);
            for (auto p = rest.crbegin(); p != rest.crend(); ++p)
                m_queue.prepend(p->syms);
            pending.clear();
            pressedNow.clear();
        };
        while (!m_queue.isEmpty()) {
            const QList<KeySym> &syms = m_queue.first();
            Press press = ownKey(view, syms, true);
            press.syms = syms;
            if (!press.code)
                press.code = lent(syms);
            if (!press.code) {
                // The Unicode keysym, which every client reads, for a character
                // above Latin-1; the Latin-1 one below.
                press.code = lend(syms.last(), pressedNow);
                if (!press.code) {
                    if (!pending.isEmpty()) {
                        pressPending();
                        continue;
                    }
                    // Resumed by settled().
                    return !allSettled();
                }
            }
            pressedNow.insert(press.code);
            pending.append(press);
            m_queue.removeFirst();
            if (m_queue.isEmpty())
                pressPending();
        }
        return true;
    }

    // Writes the keys lent for `presses` and presses them, then asks the
    // target to say when it has handled them. Those from the first whose key
    // another copy took are not pressed but returned.
    QList<Press> pressAll(QList<Press> presses)
    {
        if (presses.isEmpty())
            return {};
        const QSet<KeyCode> taken = applyLent();
        qsizetype first = 0;
        while (first < presses.size() && !taken.contains(presses[first].code))
            ++first;
        const QList<Press> rest = presses.mid(first);
        presses.resize(first);
        for (const Press &p : std::as_const(presses))
            tap(p);
        if (!presses.isEmpty())
            afterPresses(presses);
        return rest;
    }

    void afterPresses(const QList<Press> &presses)
    {
        XSync(m_dpy, False);
        bool lentPressed = false;
        for (Borrowed &b : m_borrowed) {
            if (std::any_of(presses.cbegin(), presses.cend(), [&b](const Press &p) { return p.code == b.code; })) {
                b.pressedBefore = m_pingsSent + 1;
                lentPressed = true;
            }
        }
        if (lentPressed)
            ping();
        if (!m_borrowed.isEmpty()) {
            m_restoreDue = false;
            m_restore.start();
        }
    }

    // Sends the focused program a ping; its answer comes after it has
    // handled every event sent before.
    void ping()
    {
        ++m_pingsSent;
        m_pingWindow = pingTarget();
        if (!m_pingWindow) {
            m_settle.start(kSettleWithoutPingMs);
            return;
        }
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = m_pingWindow;
        e.xclient.message_type = m_wmProtocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(m_netPing);
        e.xclient.data.l[1] = long(m_pingsSent);
        e.xclient.data.l[2] = long(m_pingWindow);
        XSendEvent(m_dpy, m_pingWindow, False, NoEventMask, &e);
        XFlush(m_dpy);
        m_settle.start(kPingTimeoutMs);
    }

    // The focused window or its nearest ancestor that answers pings, or 0.
    Window pingTarget() const
    {
        Window w = 0;
        int revert = 0;
        XGetInputFocus(m_dpy, &w, &revert);
        while (w && w != m_root && w != PointerRoot) {
            Atom *protocols = nullptr;
            int n = 0;
            bool pings = false;
            if (XGetWMProtocols(m_dpy, w, &protocols, &n)) {
                pings = std::find(protocols, protocols + n, m_netPing) != protocols + n;
                XFree(protocols);
            }
            if (pings)
                return w;
            Window root = 0, parent = 0;
            Window *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(m_dpy, w, &root, &parent, &children, &count))
                return 0;
            if (children)
                XFree(children);
            w = parent;
        }
        return 0;
    }

    // The target has handled the presses before ping `serial` (or is taken
    // to have): their keys may change again.
    void settled(quint32 serial)
    {
        if (serial > m_pingsSent || serial <= m_pingsAnswered)
            return;
        m_pingsAnswered = serial;
        if (m_pingsAnswered == m_pingsSent)
            m_settle.stop();
        if (!m_queue.isEmpty() && !typeQueued())
            m_queue.clear();
        restoreWhenSettled();
    }

    void restoreWhenSettled()
    {
        if (m_restoreDue && m_queue.isEmpty() && allSettled())
            restoreBorrowed();
    }

    // Lends a spare key to `sym` (applied by applyLent): a key with nothing on
    // it, else the least recently pressed one not in `busy` whose presses the
    // target has handled. 0 when none is left.
    KeyCode lend(KeySym sym, const QSet<KeyCode> &busy)
    {
        if (m_borrowed.size() < kMaxBorrowed) {
            KeyCode found = 0;
            int min = 0, max = 0;
            XDisplayKeycodes(m_dpy, &min, &max);
            int per = 0;
            KeySym *map = XGetKeyboardMapping(m_dpy, KeyCode(min), max - min + 1, &per);
            const LendableKeys lendable(m_dpy);
            QList<int> spare, lentCodes;
            for (const Borrowed &b : std::as_const(m_borrowed))
                lentCodes.append(b.code);
            // Only a key with nothing on it now: one another copy has lent
            // has its character.
            for (int code = min; map && code <= max; ++code) {
                bool empty = !lentCodes.contains(code) && lendable.mayLend(code);
                for (int i = 0; i < per && empty; ++i)
                    empty = map[(code - min) * per + i] == NoSymbol;
                if (empty)
                    spare.append(code);
            }
            if (const int code = LentKeys::nextSpare(spare, lentCodes)) {
                Borrowed b;
                b.code = KeyCode(code);
                b.sym = sym;
                b.lastUse = QDateTime::currentMSecsSinceEpoch();
                for (int i = 0; i < per; ++i)
                    b.original.append(map[(code - min) * per + i]);
                m_borrowed.append(b);
                m_dirty = true;
                found = KeyCode(code);
            }
            if (map)
                XFree(map);
            if (found)
                return found;
        }
        Borrowed *oldest = nullptr;
        for (Borrowed &b : m_borrowed) {
            if (!busy.contains(b.code) && isSettled(b) && (!oldest || b.lastUse < oldest->lastUse))
                oldest = &b;
        }
        if (!oldest)
            return 0;
        oldest->sym = sym;
        oldest->written = false;
        oldest->lastUse = QDateTime::currentMSecsSinceEpoch();
        m_dirty = true;
        return oldest->code;
    }

    // Puts the lent keys not yet written (or, with `restore`, all of them as
    // they were) in the keymap, in one XKB request: every change has every
    // client, the window manager too, read the whole keymap again, which a
    // request per key would make last seconds. The request spans the keys
    // from the lowest lent one to the highest; those between are written back
    // exactly as XKB holds them (their types and groups too), read and
    // written with the server grabbed, so that no other program's change
    // falls between and none of them changes, even for a moment. A key lent
    // anew that is no longer empty (another copy of the program lent it
    // since it was chosen) is not written but marked taken. A restore is
    // read back: false when the server did not take it.
    bool writeLent(bool restore)
    {
        int lo = 256, hi = 0;
        for (const Borrowed &b : std::as_const(m_borrowed)) {
            if (restore || !b.written) {
                lo = qMin(lo, int(b.code));
                hi = qMax(hi, int(b.code));
            }
        }
        if (lo > hi)
            return true;
        XGrabServer(m_dpy);
        XkbDescPtr xkb = XkbGetMap(m_dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
        bool ok = xkb && xkb->map && lo >= xkb->min_key_code && hi <= xkb->max_key_code;
        for (Borrowed &b : m_borrowed) {
            if (!ok || !(restore || !b.written))
                continue;
            if (!b.own) {
                const SymMap now = symMap(xkb, b.code);
                if (!restore && std::any_of(now.syms.cbegin(), now.syms.cend(), [](KeySym k) { return k != NoSymbol; })) {
                    b.taken = true;
                    continue;
                }
                b.own = now;
            }
            if (restore) {
                // A key another program has mapped since (a new layout) is
                // left as it has it.
                b.mappedByOthers = b.written && symMap(xkb, b.code) != lentMap(b.sym);
                if (!b.mappedByOthers)
                    setSymMap(xkb, b.code, *b.own);
            } else {
                setSymMap(xkb, b.code, lentMap(b.sym));
            }
            b.written = !restore;
        }
        if (ok) {
            XkbMapChangesRec changes{};
            changes.changed = XkbKeySymsMask;
            changes.first_key_sym = KeyCode(lo);
            changes.num_key_syms = hi - lo + 1;
            ok = XkbChangeMap(m_dpy, xkb, &changes);
        }
        if (xkb)
            XkbFreeKeyboard(xkb, 0, True);
        XUngrabServer(m_dpy);
        // The server has applied the change, and told every client, before
        // any press that follows.
        XSync(m_dpy, False);
        if (!ok || !restore)
            return ok;
        xkb = XkbGetMap(m_dpy, XkbKeySymsMask, XkbUseCoreKbd);
        ok = xkb && xkb->map;
        for (const Borrowed &b : std::as_const(m_borrowed))
            ok = ok && b.own && (b.mappedByOthers || symMap(xkb, b.code) == *b.own);
        if (xkb)
            XkbFreeKeyboard(xkb, 0, True);
        return ok;
    }

    // One level: the same character with Shift or Caps Lock.
    static SymMap lentMap(KeySym sym)
    {
        SymMap m;
        m.kt[0] = XkbOneLevelIndex;
        m.groupInfo = XkbSetGroupInfo(1, XkbWrapIntoRange, 0);
        m.width = 1;
        m.syms = {sym};
        return m;
    }

    static SymMap symMap(XkbDescPtr xkb, KeyCode code)
    {
        SymMap m;
        const XkbSymMapRec &rec = xkb->map->key_sym_map[code];
        std::copy(std::begin(rec.kt_index), std::end(rec.kt_index), std::begin(m.kt));
        m.groupInfo = rec.group_info;
        m.width = rec.width;
        const KeySym *syms = XkbKeySymsPtr(xkb, code);
        for (int i = 0; i < XkbKeyNumSyms(xkb, code); ++i)
            m.syms.append(syms[i]);
        // Types of groups the key does not have mean nothing.
        for (int g = XkbNumGroups(m.groupInfo); g < XkbNumKbdGroups; ++g)
            m.kt[g] = 0;
        return m;
    }

    static void setSymMap(XkbDescPtr xkb, KeyCode code, const SymMap &m)
    {
        // Resized first: the resize copies what the key has now.
        KeySym *syms = XkbResizeKeySyms(xkb, code, int(m.syms.size()));
        XkbSymMapRec &rec = xkb->map->key_sym_map[code];
        std::copy(std::begin(m.kt), std::end(m.kt), std::begin(rec.kt_index));
        rec.group_info = m.groupInfo;
        rec.width = m.width;
        if (syms)
            std::copy(m.syms.cbegin(), m.syms.cend(), syms);
    }

    // Writes the lent keys, noted first; returns those another copy took.
    QSet<KeyCode> applyLent()
    {
        if (!m_dirty)
            return {};
        m_dirty = false;
        writeNote();
        writeLent(false);
        QSet<KeyCode> taken;
        m_borrowed.removeIf([&taken](const Borrowed &b) {
            if (b.taken)
                taken.insert(b.code);
            return b.taken;
        });
        if (!taken.isEmpty())
            writeNote();
        return taken;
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
        m_restoreDue = false;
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
        // What waited for the target is not typed once the program ends.
        m_queue.clear();
        m_dirty = false;
        writeNote();
    }

    // This copy's note says what it has lent now.
    void writeNote()
    {
        QList<LentKeys::Line> lines;
        const QByteArray display = DisplayString(m_dpy);
        for (const Borrowed &b : std::as_const(m_borrowed)) {
            LentKeys::Line line{display, {b.code, quint32(b.sym), {}}};
            for (KeySym s : b.original)
                line.key.original.append(quint32(s));
            lines.append(line);
        }
        m_notes.write(lines);
    }

    // Puts back what copies that are gone lent on this display and could not
    // restore. Only a key that has exactly the character the note says was
    // put there, that the sender could have lent, and that no running copy
    // has noted is cleared: any other is someone else's now (a layout loaded
    // since, another copy) and is left as it is. With the server held, so
    // that no copy lends a key between the check and the change. What the
    // server does not take stays noted for the next start.
    void restoreFromNote()
    {
        QList<LentKeyNotes::Claimed> dead = m_notes.claimDead();
        if (dead.isEmpty())
            return;
        const QByteArray display = DisplayString(m_dpy);
        QList<QList<LentKeys::Line>> keep(dead.size());
        QList<std::pair<qsizetype, LentKeys::Line>> cleared;
        QSet<int> busy;
        XGrabServer(m_dpy);
        // A copy notes a key before it lends it.
        for (const LentKeys::Line &line : m_notes.liveLines()) {
            if (line.display == display)
                busy.insert(line.key.code);
        }
        XkbDescPtr xkb = XkbGetMap(m_dpy, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
        const LendableKeys lendable(m_dpy);
        int per = 0;
        if (xkb && xkb->map) {
            if (KeySym *one = XGetKeyboardMapping(m_dpy, KeyCode(xkb->min_key_code), 1, &per))
                XFree(one);
        }
        const QList<KeySym> none(qMax(per, 1), NoSymbol);
        for (qsizetype i = 0; i < dead.size(); ++i) {
            for (const LentKeys::Line &line : std::as_const(dead[i].note.lines)) {
                if (line.display != display) {
                    keep[i].append(line);
                    continue;
                }
                const int code = line.key.code;
                if (!xkb || !xkb->map || code < xkb->min_key_code || code > xkb->max_key_code || busy.contains(code)
                    || !lendable.mayLend(code) || symMap(xkb, KeyCode(code)) != lentMap(line.key.sym))
                    continue;
                busy.insert(code);
                XChangeKeyboardMapping(m_dpy, code, int(none.size()), const_cast<KeySym *>(none.data()), 1);
                cleared.append({i, line});
            }
        }
        XSync(m_dpy, False);
        for (const auto &[i, line] : std::as_const(cleared)) {
            int n = 0;
            KeySym *now = XGetKeyboardMapping(m_dpy, KeyCode(line.key.code), 1, &n);
            const bool empty = now && std::all_of(now, now + n, [](KeySym k) { return k == NoSymbol; });
            if (now)
                XFree(now);
            if (!empty)
                keep[i].append(line);
        }
        XUngrabServer(m_dpy);
        XFlush(m_dpy);
        if (xkb)
            XkbFreeKeyboard(xkb, 0, True);
        for (qsizetype i = 0; i < dead.size(); ++i)
            m_notes.release(dead[i], keep[i]);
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
        tap({key, false, {}});
        XTestFakeKeyEvent(m_dpy, modifier, False, CurrentTime);
        afterPresses({Press{key, false, {}}});
        Q_EMIT pasted(true);
    }

    Display *m_dpy;
    OwnWindow m_own;
    Window m_root;
    Atom m_netActive;
    Atom m_wmProtocols;
    Atom m_netPing;
    Window m_previous = 0;
    QList<Borrowed> m_borrowed;
    bool m_dirty = false; // lent keys not yet in the keymap
    int m_restoreTries = 0;
    QTimer m_restore;
    bool m_restoreDue = false; // the keys are kept long enough: back once settled
    QList<QList<KeySym>> m_queue; // keysyms of what is still to type, in turn
    quint32 m_pingsSent = 0;
    quint32 m_pingsAnswered = 0;
    Window m_pingWindow = 0;
    QTimer m_settle;
    LentKeyNotes m_notes{QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/lent-keys"),
                         QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/borrowed-keys")};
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
    // Asked of the server alone: XTest's own query would set up the
    // extension library, which waits for the first text sent.
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(dpy, "XTEST", &opcode, &event, &error))
        return nullptr;
    return std::make_unique<X11TextSender>(dpy, std::move(own));
}
