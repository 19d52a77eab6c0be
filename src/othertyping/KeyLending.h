#pragma once

#include "LentKeys.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <utility>

// What a keyboard that lends spare keys must do for KeyLending: the display
// server's side, kept apart so that the lending itself is tried without one.
class LendingKeyboard
{
public:
    struct Press {
        int code = 0;
        bool shift = false;
    };
    virtual ~LendingKeyboard() = default;

    // Reads the keymap and the modifiers locked now, for ownKey().
    virtual void readKeymap() = 0;
    // The user's own key that types one of `syms` with the modifiers locked
    // now, alone or (with `shift`) with Shift, not one of `skip`; code 0 if
    // there is none.
    virtual Press ownKey(const QList<quint32> &syms, bool shift, const QSet<int> &skip) const = 0;
    // The keys that have nothing on them now and may be lent, but `lent`.
    virtual QList<int> spareKeys(const QList<int> &lent) = 0;
    // How many keysyms a key of the core keymap holds: a lent key's own
    // keysyms are that many NoSymbols.
    virtual int keysymsPerKey() const = 0;
    // Puts each keysym on its key, in one change of the keymap. Returns the
    // keys lent anew that were no longer empty (another copy took them):
    // those are left as they are.
    virtual QSet<int> lend(const QList<std::pair<int, quint32>> &keys) = 0;
    // Gives the keys back what they had before they were first lent (a key
    // another program has mapped since is left as it is). False when the
    // server did not take it.
    [[nodiscard]] virtual bool restore(const QList<int> &codes) = 0;
    // Presses each key in turn, sent at once.
    virtual void press(const QList<Press> &presses) = 0;
    // Asks the program with the focus to answer `serial` once it has handled
    // every key pressed so far (settled()). False when it cannot answer.
    virtual bool ping(quint32 serial) = 0;
    // Notes what is lent now, before it is written, for a later start to put
    // back if this copy is killed.
    virtual void note(const QList<LentKeys::Key> &lent) = 0;
};

// Typing characters on keys: the user's own where the layout has the
// character, else a spare key lent to it. Decides which key to lend, when a
// lent key may take another character (once the target has read its last
// press: it reads the keymap when it handles a key, not when it was sent),
// when the keys go back, and what is noted meanwhile. Holds no display.
class KeyLending : public QObject
{
    Q_OBJECT

public:
    struct Timing {
        int settleWithoutPingMs = 400; // a target that cannot answer pings
        int pingTimeoutMs = 30000;     // a target that answers none
        // Lent keys stay this long after their last press: longer than
        // the pace of a pointer resting on each key (a second's rest and
        // the way to the next), so that such a hand lends each character
        // once, and every program reads the keymap again the less.
        int keepMs = 5000;
        int restoreRetryMs = 1500;
    };
    static constexpr int kMaxLent = 24;
    static constexpr int kRestoreTries = 5;

    explicit KeyLending(LendingKeyboard &keyboard, Timing timing, QObject *parent = nullptr);
    explicit KeyLending(LendingKeyboard &keyboard, QObject *parent = nullptr)
        : KeyLending(keyboard, Timing{}, parent)
    {
    }
    ~KeyLending() override;

    static constexpr quint32 kBackSpace = 0xff08, kTab = 0xff09, kReturn = 0xff0d;
    // The characters of `text` as type() takes them: line breaks and tabs
    // as Return and Tab (one Return for CR LF), every other code point by
    // the keysyms that type it.
    static QList<QList<quint32>> keysymsOf(const QString &text);

    // Types each character, given by the keysyms that may type it (the
    // keymaps' usual one first; the last is the one lent), in turn. False
    // when none of it can be typed: no key can ever be had.
    [[nodiscard]] bool type(const QList<QList<quint32>> &characters);
    // The key for `sym` now, lent at once if need be (for the paste keys,
    // pressed by the caller); 0 when none is to be had.
    int keyFor(quint32 sym);
    // After the caller pressed keys itself.
    void pressed(const QList<int> &codes);

    // The target has answered ping `serial`.
    void settled(quint32 serial);
    // Gives every lent key back now.
    void restoreAll();

    QList<LentKeys::Key> lent() const;
    bool isIdle() const { return m_queue.isEmpty() && m_lent.isEmpty(); }

Q_SIGNALS:
    // Something the user must know.
    void notice(const QString &message);

private:
    struct Lent {
        int code = 0;
        quint32 sym = 0;
        quint64 lastUse = 0;
        bool written = false; // the keymap has `sym` on it
        // The ping whose answer says the target has handled the last press
        // on this key; it keeps `sym` until then.
        quint32 pressedBefore = 0;
    };
    struct Press {
        LendingKeyboard::Press key;
        QList<quint32> syms; // what it types, to queue again if its key was taken
    };

    bool typeQueued();
    QList<Press> pressAll(QList<Press> presses);
    int lentTo(const QList<quint32> &syms);
    int lend(quint32 sym, const QSet<int> &busy);
    QSet<int> applyLent();
    void afterPresses(const QList<int> &codes);
    bool isSettled(const Lent &l) const { return l.pressedBefore <= m_pingsAnswered; }
    bool allSettled() const;
    void restoreWhenSettled();
    void writeNote();
    QList<int> lentCodes() const;
    QSet<int> lentSet() const;

    LendingKeyboard &m_keyboard;
    Timing m_timing;
    QList<Lent> m_lent;
    quint64 m_uses = 0;
    bool m_dirty = false; // lent keys not yet in the keymap
    QList<QList<quint32>> m_queue; // what is still to type, in turn
    quint32 m_pingsSent = 0;
    quint32 m_pingsAnswered = 0;
    QTimer m_settle;
    QTimer m_keep;
    bool m_restoreDue = false; // kept long enough: back once settled
    int m_restoreTries = 0;
    bool m_toldRestore = false;
};
