#pragma once

#include "KeyLending.h"
#include "X11SymMaps.h"

#include <QHash>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <memory>
#include <optional>

class LentKeyNotes;
class X11Windows;

// The keymap of an X server as KeyLending lends its keys: read and written
// through XKB, pressed through XTest. No key but the lent ones ever
// changes, not even for a moment.
class X11Keyboard : public LendingKeyboard
{
public:
    X11Keyboard(const X11Windows &windows, LentKeyNotes &notes);
    ~X11Keyboard() override;

    void readKeymap() override;
    Press ownKey(const QList<quint32> &syms, bool shift, const QSet<int> &skip) const override;
    QList<int> spareKeys(const QList<int> &lent) override;
    int keysymsPerKey() const override;
    QSet<int> lend(const QList<std::pair<int, quint32>> &keys) override;
    bool restore(const QList<int> &codes) override;
    void press(const QList<Press> &presses) override;
    bool ping(quint32 serial) override;
    void note(const QList<LentKeys::Key> &lent) override;

    // The keymap, or the modifiers locked and the group, changed: read again
    // when next needed.
    void keymapChanged();
    void stateChanged() { m_stateKnown = false; }

    // Puts back what copies that are gone lent on this display and could
    // not restore (from their notes).
    void restoreDeadCopies();

    // The window pinged last, whose answer settles the keys.
    Window pinged() const { return m_pinged; }

private:
    using SymMap = X11SymMaps::SymMap;
    bool writeKeys(const QList<int> &codes, const std::function<std::optional<SymMap>(XkbDescPtr, int)> &wanted);

    const X11Windows &m_windows;
    Display *m_dpy;
    LentKeyNotes &m_notes;
    struct View;
    std::unique_ptr<View> m_view; // read by readKeymap(), kept until the keymap changes
    bool m_stateKnown = false;
    mutable int m_perKey = 0;
    QHash<int, SymMap> m_own;     // what a lent key had before we first wrote it
    QHash<int, KeySym> m_written; // what we put on it
    Window m_pinged = 0;
};
