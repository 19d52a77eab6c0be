/*
 * Labels on-screen keys with the physical key that types each one, by going through two layouts: a
 * key's character is looked up in the typing mode's layout to get a keycode, and that keycode is
 * read back in the user's own layout. KeyMap rebuilds the whole set when the toggle or the mode
 * changes and hands it to the panel.
 */
#include "KeyMap.h"

#include "CompositionArea.h"
#include "KeyTable.h"
#include "KeyboardPanel.h"
#include "PhysicalTyping.h"
#include "SettingToggle.h"
#include "Settings.h"

#include <QMenu>

QHash<QString, QString> keyMapLabels(const KeyLayout &mode, const KeyLayout &own, WritingMode writing)
{
    QHash<QString, QString> labels;
    for (const KeyRow &row : KeyTable::rows()) {
        if (row.action != KeyAction::Append || row.style == KeyStyle::Phrase)
            continue;
        const std::optional<KeyLayout::Place> place = mode.find(KeyVariants::inMode(row, writing).appendText());
        if (!place)
            continue;
        // Read without Shift even when the place needs it: the name says which key to press, and
        // the arrow added below says how.
        const QString plain = own.text(place->keycode, false);
        if (plain.isEmpty())
            continue;
        // The space bar is named, not shown as a blank.
        const QString name = plain == u" " ? KeyMap::tr("Space") : plain;
        labels.insert(row.keyName(), place->shift ? QStringLiteral("\u21E7") + name : name);
    }
    return labels;
}

KeyMap::KeyMap(KeyboardPanel *panel, PhysicalTyping *typing, Settings *settings)
    : QObject(typing)
    , m_panel(panel)
    , m_typing(typing)
    , m_settings(settings)
    , m_on(settings->flag(Settings::Flag::KeyMap))
{
    connect(typing, &PhysicalTyping::modeChanged, this, &KeyMap::refresh);
    refresh();
}

void KeyMap::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    m_settings->keepFlag(Settings::Flag::KeyMap, on);
    refresh();
}

void KeyMap::addMenuEntry(QMenu *menu)
{
    addSettingToggle(menu, m_settings,
                     {Settings::Flag::KeyMap, "showKeyMap", tr("Show the physical keys on the keys"),
                      tr("In Arabic and Persian mode, each key shows the physical key that types it")},
                     this, [this](bool on) { setOn(on); });
}

void KeyMap::refresh()
{
    if (!m_panel)
        return;
    const TypingMode mode = m_typing->mode();
    const KeyLayout *layout = m_on && mode != TypingMode::Latin ? m_typing->layout(mode) : nullptr;
    // The outer optional tells whether compiling was tried, the inner whether it worked, so a
    // failure is not retried. The test below may dereference m_own because a non-null layout means
    // it has been set by then.
    if (layout && !m_own)
        m_own = KeyLayout::compile(nullptr, nullptr);
    if (!layout || !*m_own) {
        m_panel->setKeyMap({});
        return;
    }
    m_panel->setKeyMap(keyMapLabels(*layout, **m_own, writingModeOf(mode)));
}
