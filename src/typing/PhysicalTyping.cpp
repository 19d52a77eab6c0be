/*
 * Turns key presses in the composition area into the text the same key has in the current mode's
 * layout. Events reach eventFilter through the key pipeline; keyPress looks up the new text,
 * lights the matching on-screen keys and sends the field a replacement event. Menu, strip,
 * shortcut and restored setting all change the mode through setMode, which loads the layout by way
 * of isUsable. The results stay in m_layouts, which textFor and the strip then read without
 * loading anything.
 */
#include "PhysicalTyping.h"

#include "CompositionArea.h"
#include "KeyPipeline.h"
#include "KeyboardPanel.h"
#include "ModeStrip.h"
#include "Settings.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

namespace {

constexpr auto kCommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

std::optional<KeyLayout> loadFromSystem(const TypingModeRow &row)
{
    return KeyLayout::compile(row.xkbLayout, row.xkbVariant);
}

} // namespace

bool isRemappable(const QKeyEvent &event)
{
    // Keys such as Backspace, Tab and Enter carry a control character as their text, so testing
    // for empty text alone would let them be remapped.
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).category() == QChar::Other_Control)
        return false;
    return !(event.modifiers() & kCommandModifiers);
}

bool isSwitchKey(const QKeyEvent &event)
{
    // Alt and Meta stay in the mask so that holding either as well breaks the match; other flags,
    // such as the keypad's, are ignored.
    const auto mods = event.modifiers() & (kCommandModifiers | Qt::ShiftModifier);
    return event.key() == Qt::Key_Space && mods == (Qt::ControlModifier | Qt::ShiftModifier);
}

WritingMode writingModeOf(TypingMode mode)
{
    switch (mode) {
    case TypingMode::Arabic:
    case TypingMode::ArabicFromLatin:
        return WritingMode::Arabic;
    case TypingMode::Persian:
    case TypingMode::PersianFromLatin:
        return WritingMode::Persian;
    default:
        return WritingMode::Latin;
    }
}

PhysicalTyping::PhysicalTyping(CompositionArea *area, StripHost *strip, QWidget *keyPanel, LayoutLoader loader)
    : QObject(area)
    , m_area(area)
    , m_watched(area)
    , m_panel(qobject_cast<KeyboardPanel *>(keyPanel))
    , m_held(keyPanel)
    , m_loader(loader ? std::move(loader) : LayoutLoader(loadFromSystem))
{
    m_strip = new ModeStrip(area, strip);
    // Only looks at what has been tried, so drawing the strip never compiles a layout: a mode
    // counts as usable until its load has failed.
    m_strip->setUsable([this](TypingMode mode) {
        const auto it = m_layouts.find(mode);
        return it == m_layouts.end() || it->second.has_value() || mode == TypingMode::Latin;
    });
    connect(m_strip, &ModeStrip::chosen, this, &PhysicalTyping::setMode);
    area->keyPipeline().add(KeyPipeline::PhysicalLayout, this,
                            [this](QEvent *event) { return eventFilter(m_watched, event); });
}

void PhysicalTyping::keepModeIn(Settings *settings)
{
    // Restored before the connection below is made, so the restored mode is not written straight
    // back. An unknown name, or a mode whose layout fails to load, leaves the current mode as it
    // is.
    if (const std::optional<QString> name = settings->writingMode()) {
        for (const TypingModeRow &row : TypingModes::rows())
            if (*name == QLatin1StringView(row.name))
                setMode(row.mode);
    }
    connect(this, &PhysicalTyping::modeChanged, this, [settings](TypingMode mode) {
        settings->setWritingMode(QString::fromLatin1(TypingModes::row(mode).name));
        settings->sync();
    });
}

// The strip is a child of the field and may already be gone; m_strip is then null and the delete
// does nothing.
PhysicalTyping::~PhysicalTyping()
{
    // The strip asks us what to grey out, so it goes with us.
    delete m_strip;
}

// The loader runs at most once for each mode, since a failure is stored too, as an empty optional.
// Modes without an XKB layout never enter the map.
bool PhysicalTyping::isUsable(TypingMode mode)
{
    const TypingModeRow &row = TypingModes::row(mode);
    if (!row.xkbLayout)
        return true;
    auto it = m_layouts.find(mode);
    if (it == m_layouts.end())
        it = m_layouts.emplace(mode, m_loader(row)).first;
    return it->second.has_value();
}

const KeyLayout *PhysicalTyping::layout(TypingMode mode)
{
    if (!isUsable(mode) || !TypingModes::row(mode).xkbLayout)
        return nullptr;
    // The pointer stays good while this object lives: entries are never erased, and a std::map
    // does not move them when others are added.
    return &*m_layouts.at(mode);
}

bool PhysicalTyping::setMode(TypingMode mode)
{
    if (!isUsable(mode)) {
        // The load may have failed just now, so the strip is asked to grey the mode.
        m_strip->refresh();
        return false;
    }
    // Keys lit for the old mode would not match what the new one writes.
    m_held.releaseAll();
    if (mode != m_mode) {
        m_mode = mode;
        m_strip->setMode(mode);
        // The on-screen keys write what this mode writes.
        m_held.setMode(writingModeOf(mode));
        if (m_panel)
            m_panel->setWritingMode(writingModeOf(mode));
        // Sent last, so that listeners asking for mode() or layout() already get the new one.
        Q_EMIT modeChanged(mode);
    }
    return true;
}

void PhysicalTyping::switchToNext()
{
    setMode(TypingModes::next(m_mode, [this](TypingMode m) { return isUsable(m); }));
}

QString PhysicalTyping::textFor(quint32 scanCode, bool shift, const QString &typed)
{
    // No entry means a mode that needs no layout, because setMode loads the layout before it makes
    // a mode current.
    const auto it = m_layouts.find(m_mode);
    if (it == m_layouts.end() || !it->second)
        return typed;
    // A key the layout leaves empty keeps what it typed.
    const QString text = it->second->text(scanCode, shift);
    return text.isEmpty() ? typed : text;
}

bool PhysicalTyping::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watched)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Ours even where a window shortcut would claim it.
        if (isSwitchKey(*static_cast<QKeyEvent *>(event))) {
            // Accepting the override makes Qt deliver the combination as an ordinary key press;
            // the switch itself happens in keyPress.
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat can send releases while the key is still down, which would make the lit key
        // flicker. The fallback to the key code must stay the same as in keyPress, or the release
        // would not find its press.
        if (!key->isAutoRepeat())
            m_held.release(key->nativeScanCode() ? key->nativeScanCode() : quint32(key->key()));
        return false;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
        // The release of a key still held may now go to another widget, which would leave its
        // on-screen keys lit.
        m_held.releaseAll();
        return false;
    default:
        return false;
    }
}

bool PhysicalTyping::keyPress(QKeyEvent *event)
{
    // This is the replacement sent below, on its way to the field.
    if (m_resending)
        return false;
    if (isSwitchKey(*event)) {
        // Holding the combination switches once; its repeats are swallowed.
        if (!event->isAutoRepeat())
            switchToNext();
        return true;
    }
    if (!isRemappable(*event))
        return false;

    const QString typed = event->text();
    const QString text = textFor(event->nativeScanCode(), event->modifiers().testFlag(Qt::ShiftModifier), typed);
    m_held.press(event->nativeScanCode() ? event->nativeScanCode() : quint32(event->key()), text);
    // Nothing to replace, as with a digit that both layouts share: the original event goes on to
    // the field.
    if (text == typed)
        return false;

    // The field's own key handling inserts it: at the caret, over a
    // selection, merged into undo steps like any typing.
    QKeyEvent remapped(QEvent::KeyPress, event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), text,
                       event->isAutoRepeat(), event->count());
    // sendEvent returns only after the event is handled, so the flag covers just this one event.
    // Returning true then stops the original, which would otherwise type its own text too.
    m_resending = true;
    QCoreApplication::sendEvent(m_area, &remapped);
    m_resending = false;
    return true;
}

void PhysicalTyping::addMenuEntries(QMenu *menu)
{
    QMenu *sub = menu->addMenu(tr("Typing"));
    auto *group = new QActionGroup(sub);
    for (const TypingModeRow &row : TypingModes::rows()) {
        const QString native = TypingModes::nativeAside(row);
        const QString name = TypingModes::shownName(row);
        QAction *action = sub->addAction(native.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, native));
        action->setCheckable(true);
        action->setChecked(row.mode == m_mode);
        // Building the menu loads each layout not tried yet, unlike drawing the strip.
        action->setEnabled(isUsable(row.mode));
        action->setActionGroup(group);
        const TypingMode mode = row.mode;
        connect(action, &QAction::triggered, this, [this, mode] { setMode(mode); });
    }
    sub->addSeparator();
    const QString keys = QKeySequence(TypingModes::kSwitchShortcut).toString(QKeySequence::NativeText);
    // Text after the tab shows in the menu's shortcut column without registering a shortcut; the
    // key is handled in keyPress.
    QAction *next = sub->addAction(tr("Next\t%1").arg(keys));
    connect(next, &QAction::triggered, this, &PhysicalTyping::switchToNext);
}
