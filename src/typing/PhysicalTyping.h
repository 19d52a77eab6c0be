#pragma once

#include "HeldKeys.h"
#include "KeyLayout.h"
#include "KeyVariants.h"
#include "TypingMode.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>

class CompositionArea;
class Settings;
class StripHost;
class KeyboardPanel;
class ModeStrip;
class QKeyEvent;
class QMenu;

// Lets the physical keyboard type Arabic or Persian into the composition area
// whatever the system's own layout, by remapping each physical key to the
// text it has in the chosen layout. Keys with Ctrl, Alt or Meta, and keys
// that type no printable text, are never touched, so every shortcut and edit
// key behaves as always. The window keeps the last mode chosen for the next run.
class PhysicalTyping : public QObject
{
    Q_OBJECT

public:
    using LayoutLoader = std::function<std::optional<KeyLayout>(const TypingModeRow &)>;

    // `keyPanel` holds the on-screen keys lit while a physical key is held.
    // Layouts come from the system's keyboard data unless `loader` is given.
    PhysicalTyping(CompositionArea *area, StripHost *strip, QWidget *keyPanel, LayoutLoader loader = {});
    ~PhysicalTyping() override;

    TypingMode mode() const { return m_mode; }
    // False, and the mode unchanged, when the mode's layout cannot be loaded.
    bool setMode(TypingMode mode);
    // Takes the mode kept in `settings`, and keeps every mode chosen from now
    // on; `settings` outlives this.
    void keepModeIn(Settings *settings);
    void switchToNext();
    // Loads the mode's layout on first use: most runs never need one.
    bool isUsable(TypingMode mode);
    // The mode's layout, or null (Latin, or a layout that cannot be loaded).
    const KeyLayout *layout(TypingMode mode);

    // The text a key typing `typed` writes in the current mode.
    QString textFor(quint32 scanCode, bool shift, const QString &typed);

    // The "Typing" submenu: every mode, and the key to the next.
    void addMenuEntries(QMenu *menu);

Q_SIGNALS:
    void modeChanged(TypingMode mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QKeyEvent *event);

    QPointer<CompositionArea> m_area;
    // Compared as a plain object: the filter still sees events (Hide) while
    // the field is being destroyed, when it is no longer a CompositionArea.
    QObject *m_watched = nullptr;
    QPointer<ModeStrip> m_strip;
    QPointer<KeyboardPanel> m_panel;
    HeldKeys m_held;
    LayoutLoader m_loader;
    std::map<TypingMode, std::optional<KeyLayout>> m_layouts; // tried so far
    TypingMode m_mode = TypingMode::Latin;
    bool m_resending = false;
};

// Whether a key event is one the modes may remap: it types printable text and
// carries no Ctrl, Alt or Meta.
bool isRemappable(const QKeyEvent &event);
// Ctrl+Shift+Space.
bool isSwitchKey(const QKeyEvent &event);
// What the on-screen keys write in a typing mode.
WritingMode writingModeOf(TypingMode mode);
