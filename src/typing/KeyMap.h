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

// For each on-screen key, the physical key that types its character in the
// mode's layout, named by what that key types in the user's own layout
// ("d"; "⇧d" when Shift is needed). Keys no physical key types have none.
QHash<QString, QString> keyMapLabels(const KeyLayout &mode, const KeyLayout &own, WritingMode writing);

// The key map: a toggle in the field's menu, remembered between runs, that
// shows those labels on the on-screen keys in Arabic and Persian mode.
class KeyMap : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kSetting = "keyboard/keyMap";

    KeyMap(CompositionArea *area, KeyboardPanel *panel, PhysicalTyping *typing);

    bool isOn() const { return m_on; }
    void setOn(bool on);

private:
    void addMenuEntry(QMenu *menu);
    void refresh();

    QPointer<KeyboardPanel> m_panel;
    PhysicalTyping *m_typing;
    std::optional<std::optional<KeyLayout>> m_own; // loaded on first use
    bool m_on = false;
};
