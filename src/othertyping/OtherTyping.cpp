/*
 * Links the keyboard's output to a TextSender in two ways: a lasting mode that puts a sink on the
 * field's outlet, and a single paste through the clipboard. Menu, strip button and constructor all
 * switch the mode through setOn(), which keeps the sink, signal connection, window flags and
 * buttons in step with m_on. While it is on, each edit runs through deliver(), whose result tells
 * the outlet whether it was sent. Refusals and failures appear as a tooltip over the window.
 */
#include "OtherTyping.h"

#include "CompositionArea.h"
#include "EndSignals.h"
#include "EngineOffer.h"
#include "FlatButton.h"
#include "KeyOutlet.h"
#include "KeyTable.h"
#include "KeyboardPanel.h"
#include "Settings.h"
#include "StripButton.h"
#include "StripHost.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QShortcut>
#include <QToolTip>
#include <QWindow>

namespace {

constexpr QKeyCombination kPasteKeys = Qt::CTRL | Qt::Key_Return;

// A modifier's name as Qt writes it in menus, in Qt's translation. Passed
// through a variable so that lupdate leaves it to Qt's own catalogue.
QString modifierName(const char *name)
{
    return QCoreApplication::translate("QShortcut", name);
}

bool isOwnWindow(quintptr window)
{
    // internalWinId() only reads the id; winId() would create a native window just by being asked.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->testAttribute(Qt::WA_WState_Created) && quintptr(w->internalWinId()) == window)
            return true;
    }
    return false;
}

// The text a paste sends: the selection if there is one, else everything;
// line breaks as the plain Copy gives them.
QString pasteText(const CompositionArea &field)
{
    // Comes before the text and the selection are read, so that both reflect whatever it changes.
    field.finishInput();
    QString text = field.text();
    // Cut before the line breaks are replaced, because the selection counts positions in the
    // unchanged text. In "a\r\nbc" a selection at 3 of length 2 is "bc"; replacing first would
    // shorten the text and leave only "c".
    if (field.selLength() > 0)
        text = text.mid(field.selStart(), field.selLength());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

std::unique_ptr<TextSender> OtherTyping::platformSender()
{
    return TextSender::create(isOwnWindow);
}

OtherTyping::OtherTyping(QWidget *window, CompositionArea *field, StripHost *strip, KeyboardPanel *panel,
                         Settings *settings, std::unique_ptr<TextSender> sender)
    : QObject(window)
    , m_window(window)
    , m_field(field)
    , m_panel(panel)
    , m_settings(settings)
    , m_sender(std::move(sender))
{
    // A paste ends long after pasteIntoPrevious() has returned, so its failure can be reported
    // only from this signal.
    connect(m_sender.get(), &TextSender::pasted, this, [this](bool sent) {
        if (!sent)
            tell(tr("Could not paste: the previous window did not take the focus."));
    });
    // Qt tells the main Return key from the keypad's Enter, so each needs a shortcut of its own.
    for (const QKeySequence &keys : {QKeySequence(kPasteKeys), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, window);
        connect(shortcut, &QShortcut::activated, this, [this] { pasteIntoPrevious(); });
    }
    addStripButtons(strip);
    // Not remembered: if typing is unavailable in this session, setOn() would otherwise overwrite
    // the saved choice with off.
    if (m_settings && m_settings->flag(Settings::Flag::TypeIntoOthers))
        setOn(true, false);
    updateButtons();
}

OtherTyping::~OtherTyping()
{
    // The sink captures this object, and the field may live longer, so it must not keep the sink.
    if (m_on && m_field)
        m_field->outlet().setSink({});
}

bool OtherTyping::setOn(bool on, bool remember)
{
    // An unavailable mode becomes a request for off instead of an early return, so that the steps
    // below still store the real state and correct the buttons.
    if (on && !unavailableReason().isEmpty())
        on = false;
    if (remember && m_settings)
        m_settings->setFlag(Settings::Flag::TypeIntoOthers, on);
    // Only when the user turns the mode on, not at the restore on start, which passes remember as
    // false. m_on still holds the old state here.
    if (on && remember && !m_on)
        EngineOffer::offerIfMissing(m_window);
    // Nothing changes, but a checkable button has already flipped itself when clicked; after a
    // refusal updateButtons() sets it back to m_on.
    if (on == m_on) {
        updateButtons();
        return on;
    }
    m_on = on;
    if (on) {
        m_field->outlet().setSink([this](KeyOutlet::Edit edit, const QString &text) { return deliver(int(edit), text); });
        // Keys lent to the keymap go back before a signal ends the program.
        connect(&EndSignals::instance(), &EndSignals::ending, m_sender.get(), &TextSender::restoreKeymap,
                Qt::UniqueConnection);
    } else {
        m_field->outlet().setSink({});
        disconnect(&EndSignals::instance(), &EndSignals::ending, m_sender.get(), &TextSender::restoreKeymap);
    }
    // Clear and Select all would only act on our own field.
    for (const KeyRow &row : KeyTable::rows()) {
        // The same loop enables the keys again when the mode goes off. A panel may lack a key of
        // that name, hence the null check.
        if (row.action == KeyAction::Clear || row.action == KeyAction::SelectAll) {
            if (FlatButton *key = m_panel->key(row.keyName()))
                key->setEnabled(!on);
        }
    }
    // The target keeps the focus while we are clicked. On X11 a window
    // already made is told in place: QWidget::setWindowFlag would hide and
    // show it again, and the window manager, letting go of it and taking it
    // back, puts it where its frame was.
    Qt::WindowFlags flags = m_window->windowFlags();
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, on);
    QWindow *handle = m_window->windowHandle();
    if (handle && QGuiApplication::platformName() == QLatin1StringView("xcb")) {
        // This changes only the flags the widget records, without touching the window; the next
        // call gives them to the existing window, so the two agree.
        m_window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        // A Wayland compositor takes it only from a window made anew.
        const bool shown = m_window->isVisible();
        // Position and visibility are read first because setWindowFlags() hides the widget; a
        // window that was hidden before stays hidden.
        const QPoint at = m_window->pos();
        m_window->setWindowFlags(flags);
        if (shown) {
            m_window->move(at);
            m_window->show();
        }
    }
    updateButtons();
    // Sent last and only on a real change, so listeners find the sink, flags and buttons already
    // switched.
    Q_EMIT toggled(on);
    return on;
}

bool OtherTyping::deliver(int edit, const QString &text)
{
    // Stays Failed if the number matches no case, so an unknown edit is reported and not taken as
    // sent.
    TextSender::Result result = TextSender::Result::Failed;
    switch (KeyOutlet::Edit(edit)) {
    case KeyOutlet::Edit::Text:
        result = m_sender->sendText(text);
        break;
    case KeyOutlet::Edit::DeleteBack:
        result = m_sender->sendKey(TextSender::Key::BackSpace);
        break;
    case KeyOutlet::Edit::NewLine:
        result = m_sender->sendKey(TextSender::Key::Return);
        break;
    }
    // Only Sent returns true; the other results show their message and fall through to the false
    // at the end.
    switch (result) {
    case TextSender::Result::Sent:
        return true;
    case TextSender::Result::NoTarget:
        tell(tr("Nothing typed: click into the other program's window first."));
        break;
    case TextSender::Result::ModifierHeld:
        tell(tr("Nothing typed: release %1, %2, %3 and the other modifier keys first.")
                 .arg(modifierName("Shift"), modifierName("Ctrl"), modifierName("Alt")));
        break;
    case TextSender::Result::Failed:
        tell(tr("Nothing typed: the character could not be sent."));
        break;
    }
    return false;
}

void OtherTyping::tell(const QString &message)
{
    QToolTip::showText(m_window->mapToGlobal(QPoint(m_window->width() / 2, 40)), message, m_window);
}

void OtherTyping::pasteIntoPrevious(TextSender::PasteKeys keys)
{
    // Both refusals come before the clipboard is touched, so a paste that cannot start leaves the
    // user's clipboard as it was.
    if (const QString why = m_sender->pasteUnavailable(); !why.isEmpty()) {
        tell(why);
        return;
    }
    if (!m_sender->hasPreviousWindow()) {
        tell(tr("No other window has been active yet."));
        return;
    }
    QClipboard *clipboard = QApplication::clipboard();
    // The text must be on the clipboard before the keys are pressed, since the other program
    // fetches it when it handles them.
    clipboard->setText(pasteText(*m_field));
    // Terminals paste the primary selection on Shift+Insert.
    if (keys == TextSender::PasteKeys::ShiftInsert && clipboard->supportsSelection())
        clipboard->setText(pasteText(*m_field), QClipboard::Selection);
    // Returns before the paste is done; the outcome arrives through pasted(), connected in the
    // constructor.
    m_sender->pasteIntoPrevious(keys);
}

void OtherTyping::addMenuEntries(QMenu *menu)
{
    menu->setToolTipsVisible(true);
    QAction *type = menu->addAction(tr("Type into other windows"));
    type->setObjectName(QStringLiteral("typeIntoOthers"));
    type->setCheckable(true);
    // Set before toggled is connected below, so that building the menu does not itself call
    // setOn() and store the setting.
    type->setChecked(m_on);
    type->setEnabled(unavailableReason().isEmpty());
    type->setToolTip(unavailableReason().isEmpty() ? tr("Key clicks type into the window that has the focus")
                                                   : unavailableReason());
    connect(type, &QAction::toggled, this, [this](bool on) { setOn(on); });

    const QString why = m_sender->pasteUnavailable();
    // Read once, while the menu is being filled: these entries do not follow later changes to the
    // field.
    const bool empty = m_field->document()->isEmpty();
    QAction *paste = menu->addAction(tr("Paste into the previous window"));
    paste->setObjectName(QStringLiteral("pasteIntoPrevious"));
    paste->setShortcut(QKeySequence(kPasteKeys));
    paste->setEnabled(why.isEmpty() && !empty);
    paste->setToolTip(why);
    connect(paste, &QAction::triggered, this, [this] { pasteIntoPrevious(TextSender::PasteKeys::CtrlV); });

    const QString shiftInsertKeys = QKeySequence(Qt::SHIFT | Qt::Key_Insert).toString(QKeySequence::NativeText);
    QAction *shiftInsert = menu->addAction(tr("Paste &into the previous window with %1").arg(shiftInsertKeys));
    shiftInsert->setObjectName(QStringLiteral("pasteIntoPreviousShiftInsert"));
    shiftInsert->setEnabled(why.isEmpty() && !empty);
    shiftInsert->setToolTip(why.isEmpty() ? tr("For terminals and other programs that paste with %1").arg(shiftInsertKeys)
                                          : why);
    connect(shiftInsert, &QAction::triggered, this,
            [this] { pasteIntoPrevious(TextSender::PasteKeys::ShiftInsert); });
}

void OtherTyping::addStripButtons(StripHost *strip)
{
    // At the left of the row under the field, which keeps them clear of
    // the typing modes and the words it offers.
    const auto makeButton = [strip](const QString &name, const QString &text) {
        auto *b = new StripButton(text, strip);
        b->setObjectName(name);
        return b;
    };
    m_toggleButton = makeButton(QStringLiteral("typeIntoOthersButton"), tr("Type into others"));
    m_toggleButton->setCheckable(true);
    // clicked, unlike toggled, is not emitted by setChecked(), so updateButtons() can correct the
    // button without calling setOn() again.
    connect(m_toggleButton, &QAbstractButton::clicked, this, [this](bool on) { setOn(on); });
    m_pasteButton = makeButton(QStringLiteral("pasteIntoPreviousButton"), tr("Paste there"));
    // The lambda drops the checked state that clicked carries and uses the default keys, Ctrl+V.
    connect(m_pasteButton, &QAbstractButton::clicked, this, [this] { pasteIntoPrevious(); });

    strip->addButton(m_toggleButton);
    strip->addButton(m_pasteButton);
}

void OtherTyping::updateButtons()
{
    const QString why = unavailableReason();
    // The strip is the buttons' parent and may delete them first; the QPointer is then null.
    if (m_toggleButton) {
        m_toggleButton->setChecked(m_on);
        m_toggleButton->setEnabled(why.isEmpty());
        m_toggleButton->setToolTip(why.isEmpty() ? tr("Key clicks type into the window that has the focus") : why);
    }
    // Pasting has its own reason for being unavailable, so this button can work while the toggle
    // is disabled, and the reverse.
    if (m_pasteButton) {
        const QString pasteWhy = m_sender->pasteUnavailable();
        m_pasteButton->setEnabled(pasteWhy.isEmpty());
        const QString keys = QKeySequence(kPasteKeys).toString(QKeySequence::NativeText);
        m_pasteButton->setToolTip(pasteWhy.isEmpty() ? tr("Paste into the previous window (%1)").arg(keys) : pasteWhy);
    }
}
