#include "Scanner.h"

#include "CompositionArea.h"
#include "FlatButton.h"
#include "KeyTable.h"
#include "KeyVariants.h"
#include "KeyboardPanel.h"
#include "ScanHighlight.h"
#include "ScanLayout.h"
#include "StripHost.h"
#include "VariantPopup.h"
#ifdef ZARNAB_HAVE_X11_GRAB
#include "X11SwitchGrab.h"
#endif

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>

namespace {

QKeyCombination keyNamed(const QString &name, Qt::Key fallback)
{
    const QKeySequence s = QKeySequence::fromString(name, QKeySequence::PortableText);
    return s.isEmpty() ? QKeyCombination(fallback) : s[0];
}

QRect inWindow(const QWidget *w, const QWidget *window, const QRect &r)
{
    return r.translated(w->mapTo(window, QPoint(0, 0)));
}

} // namespace

Scanner::Scanner(QWidget *window, CompositionArea *field, StripHost *strip, KeyboardPanel *keyboard, Settings *settings)
    : QObject(window)
    , m_window(window)
    , m_field(field)
    , m_keyboard(keyboard)
    , m_strip(strip)
    , m_settings(settings)
    , m_highlight(new ScanHighlight(window))
{
    m_keys[0] = keyNamed(settings->scanKey(0), Qt::Key_Space);
    m_keys[1] = keyNamed(settings->scanKey(1), Qt::Key_Return);
    m_paceMs = settings->scanPace();
    // Tests set a pace of their own, outside the offered range if need be.
    if (const int ms = qEnvironmentVariableIntValue("ZARNAB_SCAN_PACE_MS"); ms > 0)
        m_paceMs = ms;
    m_tracePath = qEnvironmentVariable("ZARNAB_SCAN_TRACE");
    m_pace.setInterval(m_paceMs);
    connect(&m_pace, &QTimer::timeout, this, [this] {
        if (!refreshIfChanged())
            step();
    });
    m_hold.setSingleShot(true);
    m_hold.setInterval(KeyboardPanel::kHoldMs);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        m_held = true;
        openVariants();
    });
    setMode(settings->scanMode());
}

Scanner::~Scanner()
{
    qApp->removeEventFilter(this);
}

void Scanner::setMode(Settings::ScanMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_pace.stop();
    m_hold.stop();
    m_down[0] = m_down[1] = false;
    updateGrab();
    if (mode == Settings::ScanMode::Off) {
        qApp->removeEventFilter(this);
        m_highlight->hide();
        return;
    }
    qApp->installEventFilter(this);
    // Once the window is whole: the features are made before its column
    // and bottom bar.
    QTimer::singleShot(0, this, [this] {
        if (m_mode != Settings::ScanMode::Off)
            rebuild();
    });
    if (mode == Settings::ScanMode::One)
        m_pace.start();
}

void Scanner::setPace(int ms)
{
    m_paceMs = std::clamp(ms, Settings::kScanPaceMin, Settings::kScanPaceMax);
    m_pace.setInterval(m_paceMs);
}

void Scanner::setTakenFromOthers(bool on)
{
    m_fromOthers = on;
    updateGrab();
}

void Scanner::updateGrab()
{
    m_grab.reset();
#ifdef ZARNAB_HAVE_X11_GRAB
    if (m_mode == Settings::ScanMode::Off || !m_fromOthers)
        return;
    const bool two = m_mode == Settings::ScanMode::Two;
    const QList<QKeyCombination> keys = two ? QList{m_keys[0], m_keys[1]} : QList{m_keys[0]};
    m_grab = X11SwitchGrab::make(keys, [this](int which, bool down) {
        // A press while down is the key repeating.
        if (down != m_down[which])
            switched(which, down);
    });
#endif
}

bool Scanner::ours(QObject *watched) const
{
    // Menus and dialogs keep their keys: Return must still work there.
    const auto *w = qobject_cast<QWidget *>(watched);
    return w && w->window() == m_window && !QApplication::activePopupWidget();
}

bool Scanner::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The strip's words and the popup come and go with no signal to us.
    if ((watched == m_strip && type == QEvent::Paint)
        || (qobject_cast<VariantPopup *>(watched) && (type == QEvent::Show || type == QEvent::Hide)))
        QTimer::singleShot(0, this, &Scanner::refreshIfChanged);
    // A new size moves every key: the round starts again where they are.
    if (watched == m_window && type == QEvent::Resize)
        QTimer::singleShot(0, this, [this] {
            if (m_mode != Settings::ScanMode::Off)
                rebuild();
        });
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) && ours(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeyCombination got = key->keyCombination();
        const int which = got == m_keys[0] ? 0 : got == m_keys[1] && m_mode == Settings::ScanMode::Two ? 1 : -1;
        if (which < 0)
            return false;
        if (type != QEvent::ShortcutOverride && !key->isAutoRepeat())
            switched(which, type == QEvent::KeyPress);
        return true;
    }
    if (m_mode == Settings::ScanMode::One && ours(watched)
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
            || type == QEvent::MouseButtonDblClick)) {
        if (type == QEvent::MouseButtonPress)
            pressed(Switch::Choose);
        else if (type == QEvent::MouseButtonRelease)
            released(Switch::Choose);
        return true;
    }
    return false;
}

// Both ways a switch comes, our own window's keys and the keys taken from
// the screen, keep one state: a press seen one way may be let go the other
// way when the focus moves between, and must not leave the switch held.
void Scanner::switched(int which, bool down)
{
    m_down[which] = down;
    const Switch s = m_mode == Settings::ScanMode::One || which == 1 ? Switch::Choose : Switch::Move;
    down ? pressed(s) : released(s);
}

void Scanner::pressed(Switch which)
{
    // What changed under the switch is shown first, not acted on blindly.
    if (refreshIfChanged())
        return;
    if (which == Switch::Move) {
        step();
        return;
    }
    m_held = false;
    m_hold.start();
}

void Scanner::released(Switch which)
{
    if (which == Switch::Move || !m_hold.isActive())
        return; // a hold has done its part already
    m_hold.stop();
    if (!m_held)
        choose();
}

quint64 Scanner::signature() const
{
    const VariantPopup *popup = m_keyboard->openPopup();
    // An open popup is scanned alone: words coming to the strip under it
    // must not start its round again, nor take the press that chooses.
    const bool words = !popup && m_strip->shown() != StripHost::Modes && !m_strip->segments().isEmpty();
    // The keys write other letters in another mode: the most used change.
    return (words ? m_strip->generation() * 2 + 1 : 0) ^ (quint64(quintptr(popup)) << 20)
           ^ (quint64(m_keyboard->writingMode()) << 60);
}

// The strip's words may come after the round began (the dictionary loads
// in the background): the round starts again with them, as it would have.
bool Scanner::refreshIfChanged()
{
    if (m_mode == Settings::ScanMode::Off || signature() == m_builtFor)
        return false;
    const bool inKeys = m_model.level() == ScanModel::Level::Items && m_targets.size() > 0
                        && m_targets[*m_model.highlightedItem()].stripIndex < 0 && !m_keyboard->openPopup();
    if (inKeys)
        return false;
    rebuild();
    return true;
}

void Scanner::addButtons(std::vector<ScanModel::Item> &items, const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *b : buttons) {
        if (!b->isVisibleTo(m_window) || !b->isEnabled())
            continue;
        items.push_back({int(m_targets.size()), inWindow(b, m_window, b->rect())});
        const QString name = b->objectName().isEmpty() ? b->accessibleName() : b->objectName();
        m_targets.push_back({b, -1, name});
    }
}

void Scanner::rebuild()
{
    m_targets.clear();
    std::vector<ScanModel::Group> groups;
    if (VariantPopup *popup = m_keyboard->openPopup()) {
        // The popup closes on any key or click it sees: the switches must
        // reach us first, and the filter last put in is asked first.
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
        std::vector<ScanModel::Item> items;
        const QList<FlatButton *> keys = popup->keys();
        addButtons(items, {keys.begin(), keys.end()});
        // Its keys in rows, so that a long list is not one long wait.
        groups = ScanModel::rowsOf(std::move(items), true);
    } else {
        if (m_strip->shown() != StripHost::Modes) {
            ScanModel::Group strip;
            const QList<QRect> boxes = m_strip->segments();
            for (int i = 0; i < boxes.size(); ++i) {
                strip.items.push_back({int(m_targets.size()), inWindow(m_strip, m_window, boxes[i])});
                m_targets.push_back({nullptr, i, QStringLiteral("strip:%1").arg(i)});
            }
            groups.push_back(std::move(strip));
        }
        std::vector<ScanModel::Item> items;
        QList<QAbstractButton *> keyButtons;
        for (QObject *child : m_keyboard->children())
            if (auto *b = qobject_cast<FlatButton *>(child))
                keyButtons.append(b);
        addButtons(items, keyButtons);
        const WritingMode mode = m_keyboard->writingMode();
        std::vector<ScanLayout::Key> keys;
        for (const ScanModel::Item &i : items) {
            const KeyRow *row = KeyTable::lookup(m_targets[i.id].name);
            keys.push_back({i.id, i.rect, row ? KeyVariants::inMode(*row, mode).appendText() : QString()});
        }
        const ScanLayout::Use use = mode == WritingMode::Persian ? ScanLayout::Use::Persian
                                    : mode == WritingMode::Arabic ? ScanLayout::Use::Arabic
                                                                  : ScanLayout::Use::Both;
        for (ScanModel::Group &g : ScanLayout::keyboard(keys, use))
            groups.push_back(std::move(g));
        for (const char *region : {"Panel4", "Panel3"}) {
            if (auto *panel = m_window->findChild<QWidget *>(QLatin1StringView(region))) {
                ScanModel::Group g;
                addButtons(g.items, panel->findChildren<QAbstractButton *>());
                groups.push_back(std::move(g));
            }
        }
    }
    m_model.setGroups(std::move(groups));
    m_builtFor = signature();
    if (m_mode == Settings::ScanMode::One)
        m_pace.start(); // a full pace on the first group

    shown();
}

void Scanner::step()
{
    m_model.step();
    shown();
}

void Scanner::choose()
{
    const std::optional<int> id = m_model.choose();
    if (m_mode == Settings::ScanMode::One)
        m_pace.start(); // a full pace on what the choice shows next
    if (!id) {
        shown();
        return;
    }
    const Target target = m_targets[*id];
    if (target.stripIndex >= 0)
        m_strip->choose(target.stripIndex);
    else if (target.button)
        target.button->click();
    rebuild();
}

void Scanner::openVariants()
{
    const std::optional<int> id = m_model.highlightedItem();
    QAbstractButton *b = id ? m_targets[*id].button.data() : nullptr;
    if (b && b->parentWidget() == m_keyboard && m_keyboard->openVariants(b->objectName())) {
        rebuild();
        return;
    }
    choose(); // nothing to open: a hold is a choice like any other
}

QString Scanner::describe() const
{
    if (m_model.isEmpty())
        return QStringLiteral("none");
    if (const std::optional<int> id = m_model.highlightedItem())
        return QStringLiteral("item ") + m_targets[*id].name;
    QStringList names;
    for (const ScanModel::Item &i : m_model.groups()[m_model.group()].items)
        names.append(m_targets[i.id].name);
    return QStringLiteral("group %1: %2").arg(m_model.group()).arg(names.join(u' '));
}

void Scanner::shown()
{
    m_highlight->frame(m_model.frames());
    // A screen reader speaks what is under the highlight: the key, or the
    // first of the group's.
    if (!m_model.isEmpty()) {
        const ScanModel::Group &g = m_model.groups()[m_model.group()];
        const Target &t = m_targets[m_model.highlightedItem().value_or(g.items.front().id)];
        if (t.stripIndex >= 0) {
            QAccessibleEvent focus(m_strip, QAccessible::Focus);
            focus.setChild(t.stripIndex);
            QAccessible::updateAccessibility(&focus);
        } else if (t.button) {
            QAccessibleEvent focus(t.button.data(), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    if (!m_tracePath.isEmpty()) {
        QFile trace(m_tracePath);
        if (trace.open(QIODevice::Append))
            trace.write((describe() + u'\n').toUtf8());
    }
}
