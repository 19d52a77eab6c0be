#pragma once

#include "KeyLayout.h"
#include "KeyVariants.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <optional>

class CompositionArea;
class KeyboardPanel;
class PhysicalTyping;
class QMenu;
class Settings;

// For each on-screen key, the physical key that types its character in the
// mode's layout, named by what that key types in the user's own layout
// ("d"; "⇧d" when Shift is needed). Keys no physical key types have none.
QHash<QString, QString> keyMapLabels(const KeyLayout &mode, const KeyLayout &own, WritingMode writing);

// The key map: a toggle in the window's menu, remembered between runs, that
// shows those labels on the on-screen keys in Arabic and Persian mode.
class KeyMap : public QObject
{
    Q_OBJECT

public:
    // `settings` keeps the toggle and must outlive this.
    KeyMap(KeyboardPanel *panel, PhysicalTyping *typing, Settings *settings);

    bool isOn() const { return m_on; }
    void setOn(bool on);

    void addMenuEntry(QMenu *menu);

private:
    void refresh();

    QPointer<KeyboardPanel> m_panel;
    PhysicalTyping *m_typing;
    Settings *m_settings;
    std::optional<std::optional<KeyLayout>> m_own; // loaded on first use
    bool m_on = false;
};
