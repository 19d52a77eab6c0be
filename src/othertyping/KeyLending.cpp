#include "KeyLending.h"

#include <QCoreApplication>

#include <algorithm>

KeyLending::KeyLending(LendingKeyboard &keyboard, Timing timing, QObject *parent)
    : QObject(parent)
    , m_keyboard(keyboard)
    , m_timing(timing)
{
    m_keep.setSingleShot(true);
    m_keep.setInterval(m_timing.keepMs);
    connect(&m_keep, &QTimer::timeout, this, [this] {
        m_restoreDue = true;
        restoreWhenSettled();
    });
    m_settle.setSingleShot(true);
    connect(&m_settle, &QTimer::timeout, this, [this] { settled(m_pingsSent); });
}

KeyLending::~KeyLending()
{
    restoreAll();
}

QList<LentKeys::Key> KeyLending::lent() const
{
    QList<LentKeys::Key> keys;
    const QList<quint32> none(qMax(m_keyboard.keysymsPerKey(), 1), 0);
    for (const Lent &l : m_lent)
        keys.append({l.code, l.sym, none});
    return keys;
}

QList<int> KeyLending::lentCodes() const
{
    QList<int> codes;
    for (const Lent &l : m_lent)
        codes.append(l.code);
    return codes;
}

QSet<int> KeyLending::lentSet() const
{
    const QList<int> codes = lentCodes();
    return QSet<int>(codes.cbegin(), codes.cend());
}

bool KeyLending::allSettled() const
{
    return std::all_of(m_lent.cbegin(), m_lent.cend(), [this](const Lent &l) { return isSettled(l); });
}

QList<QList<quint32>> KeyLending::keysymsOf(const QString &text)
{
    QList<QList<quint32>> wanted;
    const QList<uint> codes = text.toUcs4();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const char32_t cp = codes[i];
        if (cp == '\r' && i + 1 < codes.size() && codes[i + 1] == '\n')
            continue; // one Return for CR LF
        if (cp == '\n' || cp == '\r' || cp == '\t') {
            wanted.append(QList<quint32>{cp == '\t' ? kTab : kReturn});
            continue;
        }
        QList<quint32> syms = LentKeys::keysymsFor(cp);
        if (syms.isEmpty())
            syms.append(0x1000000 + quint32(cp));
        wanted.append(syms);
    }
    return wanted;
}

bool KeyLending::type(const QList<QList<quint32>> &characters)
{
    if (characters.isEmpty())
        return true;
    const bool idle = m_queue.isEmpty();
    m_queue += characters;
    if (idle && !typeQueued()) {
        m_queue.clear();
        return false;
    }
    return true;
}

// All that can be lent in one change of the keymap (each change has every
// client read it again), then their presses. When no key is left to lend,
// the rest waits until the target has handled the keys pressed. False when
// no key can ever be had.
bool KeyLending::typeQueued()
{
    m_keyboard.readKeymap();
    QList<Press> pending;
    // Every key this batch presses, the ones already lent too: a key given
    // another character before its presses go out would type that one.
    QSet<int> pressedNow;
    const auto pressPending = [&] {
        // What could not be pressed goes first in the queue again.
        const QList<Press> rest = pressAll(pending);
        for (auto p = rest.crbegin(); p != rest.crend(); ++p)
            m_queue.prepend(p->syms);
        pending.clear();
        pressedNow.clear();
    };
    while (!m_queue.isEmpty()) {
        const QList<quint32> &syms = m_queue.first();
        Press press{m_keyboard.ownKey(syms, true, lentSet()), syms};
        if (!press.key.code)
            press.key.code = lentTo(syms);
        if (!press.key.code) {
            // The Unicode keysym, which every client reads, for a character
            // above Latin-1; the Latin-1 one below.
            press.key.code = lend(syms.last(), pressedNow);
            if (!press.key.code) {
                if (!pending.isEmpty()) {
                    pressPending();
                    continue;
                }
                // Resumed by settled().
                return !allSettled();
            }
        }
        pressedNow.insert(press.key.code);
        pending.append(press);
        m_queue.removeFirst();
        if (m_queue.isEmpty())
            pressPending();
    }
    return true;
}

// Writes the keys lent for `presses` and presses them. Those from the first
// whose key another copy took are not pressed but returned.
QList<KeyLending::Press> KeyLending::pressAll(QList<Press> presses)
{
    if (presses.isEmpty())
        return {};
    const QSet<int> taken = applyLent();
    qsizetype first = 0;
    while (first < presses.size() && !taken.contains(presses[first].key.code))
        ++first;
    const QList<Press> rest = presses.mid(first);
    presses.resize(first);
    QList<LendingKeyboard::Press> keys;
    QList<int> codes;
    for (const Press &p : std::as_const(presses)) {
        keys.append(p.key);
        codes.append(p.key.code);
    }
    if (!codes.isEmpty()) {
        m_keyboard.press(keys);
        afterPresses(codes);
    }
    return rest;
}

int KeyLending::keyFor(quint32 sym)
{
    m_keyboard.readKeymap();
    if (const LendingKeyboard::Press own = m_keyboard.ownKey({sym}, false, lentSet());
        own.code)
        return own.code;
    if (const int k = lentTo({sym}))
        return k;
    const int k = lend(sym, {});
    return applyLent().contains(k) ? 0 : k;
}

void KeyLending::pressed(const QList<int> &codes)
{
    afterPresses(codes);
}

// A key already lent to one of `syms`, or 0.
int KeyLending::lentTo(const QList<quint32> &syms)
{
    for (Lent &l : m_lent) {
        if (syms.contains(l.sym)) {
            l.lastUse = ++m_uses;
            return l.code;
        }
    }
    return 0;
}

// Lends a key to `sym` (written by applyLent): a spare one, else the least
// recently pressed one not in `busy` whose presses the target has handled.
// 0 when none is left.
int KeyLending::lend(quint32 sym, const QSet<int> &busy)
{
    if (m_lent.size() < kMaxLent) {
        const QList<int> codes = lentCodes();
        if (const int code = LentKeys::nextSpare(m_keyboard.spareKeys(codes), codes)) {
            m_lent.append({code, sym, ++m_uses, false, 0});
            m_dirty = true;
            return code;
        }
    }
    Lent *oldest = nullptr;
    for (Lent &l : m_lent) {
        if (!busy.contains(l.code) && isSettled(l) && (!oldest || l.lastUse < oldest->lastUse))
            oldest = &l;
    }
    if (!oldest)
        return 0;
    oldest->sym = sym;
    oldest->written = false;
    oldest->lastUse = ++m_uses;
    m_dirty = true;
    return oldest->code;
}

// Writes the lent keys, noted first; returns those another copy took.
QSet<int> KeyLending::applyLent()
{
    if (!m_dirty)
        return {};
    m_dirty = false;
    writeNote();
    QList<std::pair<int, quint32>> keys;
    for (const Lent &l : std::as_const(m_lent)) {
        if (!l.written)
            keys.append({l.code, l.sym});
    }
    const QSet<int> taken = m_keyboard.lend(keys);
    m_lent.removeIf([&taken](const Lent &l) { return taken.contains(l.code); });
    for (Lent &l : m_lent)
        l.written = true;
    if (!taken.isEmpty())
        writeNote();
    return taken;
}

void KeyLending::afterPresses(const QList<int> &codes)
{
    bool lentPressed = false;
    for (Lent &l : m_lent) {
        if (codes.contains(l.code)) {
            l.pressedBefore = m_pingsSent + 1;
            lentPressed = true;
        }
    }
    if (lentPressed) {
        ++m_pingsSent;
        m_settle.start(m_keyboard.ping(m_pingsSent) ? m_timing.pingTimeoutMs : m_timing.settleWithoutPingMs);
    }
    if (!m_lent.isEmpty()) {
        m_restoreDue = false;
        m_keep.start(m_timing.keepMs);
    }
}

// The target has handled the presses before ping `serial` (or is taken to
// have): their keys may change again.
void KeyLending::settled(quint32 serial)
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

void KeyLending::restoreWhenSettled()
{
    if (m_restoreDue && m_queue.isEmpty() && allSettled())
        restoreAll();
}

// The note goes only once the server has taken the restore; until then the
// keys stay lent and are tried again, and a later start finds the note.
void KeyLending::restoreAll()
{
    m_keep.stop();
    m_restoreDue = false;
    if (m_lent.isEmpty())
        return;
    if (!m_keyboard.restore(lentCodes())) {
        // What the keymap holds now is not known: written again if typed.
        for (Lent &l : m_lent)
            l.written = false;
        m_dirty = true;
        if (++m_restoreTries < kRestoreTries && !QCoreApplication::closingDown()) {
            m_keep.start(m_timing.restoreRetryMs);
        } else if (!m_toldRestore) {
            m_toldRestore = true;
            Q_EMIT notice(tr("Zarnab could not put back the keys it lent to characters: the X server did not "
                             "take the change. They stay noted, and the next start of Zarnab puts them back."));
        }
        return;
    }
    m_restoreTries = 0;
    m_toldRestore = false;
    m_lent.clear();
    // What waited for the target is not typed once the keys are back.
    m_queue.clear();
    m_dirty = false;
    writeNote();
}

void KeyLending::writeNote()
{
    m_keyboard.note(lent());
}
