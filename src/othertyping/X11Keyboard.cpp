#include "X11Keyboard.h"

#include "LentKeyNotes.h"
#include "X11SymMaps.h"
#include "X11Windows.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>

using namespace X11SymMaps;

// The keymap as XKB has it, with the keyboard's state.
struct X11Keyboard::View {
    explicit View(Display *dpy)
        : xkb(dpy)
    {
    }
    Xkb xkb;
    XkbStateRec state{};
};

X11Keyboard::X11Keyboard(const X11Windows &windows, LentKeyNotes &notes)
    : m_windows(windows)
    , m_dpy(windows.display())
    , m_notes(notes)
{
}

X11Keyboard::~X11Keyboard() = default;

// Kept between clicks: the map is large, and read again only once the
// server says it changed (Qt's connection is told of every change).
void X11Keyboard::readKeymap()
{
    if (!m_view || !m_view->xkb.desc) {
        m_view = std::make_unique<View>(m_dpy);
        m_stateKnown = false;
    }
    if (!m_stateKnown)
        m_stateKnown = XkbGetState(m_dpy, XkbUseCoreKbd, &m_view->state) == Success;
}

void X11Keyboard::keymapChanged()
{
    m_view.reset();
    m_perKey = 0;
}

LendingKeyboard::Press X11Keyboard::ownKey(const QList<quint32> &syms, bool shift, const QSet<int> &skip) const
{
    if (!m_view || !m_view->xkb.desc)
        return {};
    const XkbDescPtr desc = m_view->xkb.desc;
    const unsigned locked = m_view->state.mods;
    for (const bool withShift : {false, true}) {
        // Shift already latched or locked would undo our own.
        if (withShift && (!shift || (locked & ShiftMask)))
            break;
        const unsigned mods = XkbBuildCoreState(locked | (withShift ? ShiftMask : 0), m_view->state.group);
        for (int code = desc->min_key_code; code <= desc->max_key_code; ++code) {
            if (skip.contains(code))
                continue;
            unsigned consumed = 0;
            KeySym sym = NoSymbol;
            if (XkbTranslateKeyCode(desc, KeyCode(code), mods, &consumed, &sym) && sym != NoSymbol
                && syms.contains(quint32(sym)))
                return {code, withShift};
        }
    }
    return {};
}

// Only a key with nothing on it now: one another copy has lent has its
// character.
QList<int> X11Keyboard::spareKeys(const QList<int> &lent)
{
    int min = 0, max = 0;
    XDisplayKeycodes(m_dpy, &min, &max);
    int per = 0;
    KeySym *map = XGetKeyboardMapping(m_dpy, KeyCode(min), max - min + 1, &per);
    const LendableKeys lendable(m_dpy);
    QList<int> spare;
    for (int code = min; map && code <= max; ++code) {
        bool empty = !lent.contains(code) && lendable.mayLend(code);
        for (int i = 0; i < per && empty; ++i)
            empty = map[(code - min) * per + i] == NoSymbol;
        if (empty)
            spare.append(code);
    }
    if (map)
        XFree(map);
    return spare;
}

int X11Keyboard::keysymsPerKey() const
{
    if (m_perKey > 0)
        return m_perKey;
    int min = 0, max = 0, per = 0;
    XDisplayKeycodes(m_dpy, &min, &max);
    if (KeySym *one = XGetKeyboardMapping(m_dpy, KeyCode(min), 1, &per))
        XFree(one);
    m_perKey = per;
    return per;
}

// The keys in one XKB request: every change has every client, the window
// manager too, read the whole keymap again, which a request per key would
// make last seconds. The request spans the keys from the lowest given to the
// highest; those between are written back exactly as XKB holds them (their
// types and groups too), read and written with the server grabbed, so that
// no other program's change falls between and none of them changes, even for
// a moment. `wanted` says what a key gets, nothing to leave it.
bool X11Keyboard::writeKeys(const QList<int> &codes, const std::function<std::optional<SymMap>(XkbDescPtr, int)> &wanted)
{
    if (codes.isEmpty())
        return true;
    const auto [lo, hi] = std::minmax_element(codes.cbegin(), codes.cend());
    XGrabServer(m_dpy);
    bool ok = false;
    {
        const Xkb xkb(m_dpy);
        ok = xkb.holds(*lo) && xkb.holds(*hi);
        for (int code : codes) {
            if (!ok)
                break;
            if (const std::optional<SymMap> m = wanted(xkb.desc, code))
                setSymMap(xkb.desc, code, *m);
        }
        if (ok) {
            XkbMapChangesRec changes{};
            changes.changed = XkbKeySymsMask;
            changes.first_key_sym = KeyCode(*lo);
            changes.num_key_syms = *hi - *lo + 1;
            ok = XkbChangeMap(m_dpy, xkb.desc, &changes);
        }
    }
    XUngrabServer(m_dpy);
    // The server has applied the change, and told every client, before any
    // press that follows.
    XSync(m_dpy, False);
    keymapChanged();
    return ok;
}

// A key lent anew that is no longer empty (another copy of the program lent
// it since it was chosen) is not written but taken.
QSet<int> X11Keyboard::lend(const QList<std::pair<int, quint32>> &keys)
{
    QSet<int> taken;
    QHash<int, KeySym> syms;
    QList<int> codes;
    for (const auto &[code, sym] : keys) {
        syms.insert(code, KeySym(sym));
        codes.append(code);
    }
    writeKeys(codes, [&](XkbDescPtr xkb, int code) -> std::optional<SymMap> {
        if (!m_own.contains(code)) {
            const SymMap now = symMap(xkb, code);
            if (!isEmpty(now)) {
                taken.insert(code);
                return std::nullopt;
            }
            m_own.insert(code, now);
        }
        m_written.insert(code, syms[code]);
        return lentMap(syms[code]);
    });
    return taken;
}

// A key another program has mapped since (a new layout) is left as it has
// it. Read back: false when the server did not take it.
bool X11Keyboard::restore(const QList<int> &codes)
{
    QSet<int> mappedByOthers;
    QList<int> ours;
    for (int code : codes) {
        if (m_own.contains(code))
            ours.append(code);
    }
    bool ok = writeKeys(ours, [&](XkbDescPtr xkb, int code) -> std::optional<SymMap> {
        if (m_written.contains(code) && symMap(xkb, code) != lentMap(m_written[code])) {
            mappedByOthers.insert(code);
            return std::nullopt;
        }
        return m_own[code];
    });
    if (ok && !ours.isEmpty()) {
        const Xkb xkb(m_dpy, XkbKeySymsMask);
        for (int code : std::as_const(ours))
            ok = ok && xkb.holds(code) && (mappedByOthers.contains(code) || symMap(xkb.desc, code) == m_own[code]);
    }
    if (ok) {
        for (int code : codes) {
            m_own.remove(code);
            m_written.remove(code);
        }
    }
    return ok;
}

void X11Keyboard::press(const QList<Press> &presses)
{
    for (const Press &press : presses) {
        const KeyCode shift = press.shift ? XKeysymToKeycode(m_dpy, XK_Shift_L) : 0;
        if (shift)
            XTestFakeKeyEvent(m_dpy, shift, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, KeyCode(press.code), True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, KeyCode(press.code), False, CurrentTime);
        if (shift)
            XTestFakeKeyEvent(m_dpy, shift, False, CurrentTime);
    }
    XFlush(m_dpy);
}

// The presses and the ping go in order: the server hands the target the
// keys before it takes the next request.
bool X11Keyboard::ping(quint32 serial)
{
    m_pinged = m_windows.ping(serial);
    return m_pinged != 0;
}

void X11Keyboard::note(const QList<LentKeys::Key> &lent)
{
    QList<LentKeys::Line> lines;
    const QByteArray display = DisplayString(m_dpy);
    for (const LentKeys::Key &key : lent)
        lines.append({display, key});
    m_notes.write(lines);
}

// Only a key that has exactly the character the note says was put there,
// that the sender could have lent, and that no running copy has noted is
// cleared: any other is someone else's now (a layout loaded since, another
// copy) and is left as it is. With the server held, so that no copy lends a
// key between the check and the change. What the server does not take
// stays noted for the next start.
void X11Keyboard::restoreDeadCopies()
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
    {
        const Xkb xkb(m_dpy);
        const LendableKeys lendable(m_dpy);
        const QList<KeySym> none(qMax(keysymsPerKey(), 1), NoSymbol);
        for (qsizetype i = 0; i < dead.size(); ++i) {
            for (const LentKeys::Line &line : std::as_const(dead[i].note.lines)) {
                if (line.display != display) {
                    keep[i].append(line);
                    continue;
                }
                const int code = line.key.code;
                if (!xkb.holds(code) || busy.contains(code) || !lendable.mayLend(code)
                    || symMap(xkb.desc, code) != lentMap(line.key.sym))
                    continue;
                busy.insert(code);
                XChangeKeyboardMapping(m_dpy, code, int(none.size()), const_cast<KeySym *>(none.data()), 1);
                cleared.append({i, line});
            }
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
    keymapChanged();
    for (qsizetype i = 0; i < dead.size(); ++i)
        m_notes.release(dead[i], keep[i]);
}
