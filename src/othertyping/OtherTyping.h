#pragma once

#include "TextSender.h"

#include <QObject>
#include <QPointer>

#include <memory>

class CompositionArea;
class KeyboardPanel;
class QAbstractButton;
class QMenu;
class Settings;
class StripHost;
class QWidget;

// Writing straight into other programs, beside composing in the field:
//  - "Type into other windows": while on, the window never takes the focus
//    and every key click types into the focused window of another program;
//    the field shows what was sent.
//  - "Paste into the previous window" (Ctrl+Enter): copies the text, gives
//    the focus back to the window that had it before ours and pastes there.
// Both are in the window's menu and on the row under the field.
class OtherTyping : public QObject
{
    Q_OBJECT

public:
    // `settings` may be null (nothing remembered); it must outlive this.
    OtherTyping(QWidget *window, CompositionArea *field, StripHost *strip, KeyboardPanel *panel,
                Settings *settings, std::unique_ptr<TextSender> sender);
    ~OtherTyping() override;

    // The sender for this display server, knowing the application's windows.
    static std::unique_ptr<TextSender> platformSender();

    bool isOn() const { return m_on; }
    // Empty when the mode can be turned on, else why not.
    QString unavailableReason() const { return m_sender->typingUnavailable(); }
    // Turns the mode on or off; false when it cannot be on here.
    bool setOn(bool on, bool remember = true);

    void pasteIntoPrevious(TextSender::PasteKeys keys = TextSender::PasteKeys::CtrlV);
    void addMenuEntries(QMenu *menu);
    TextSender *sender() const { return m_sender.get(); }

Q_SIGNALS:
    void toggled(bool on);

private:
    bool deliver(int edit, const QString &text);
    void tell(const QString &message);
    void addStripButtons(StripHost *strip);
    void updateButtons();

    QWidget *m_window;
    QPointer<CompositionArea> m_field; // may go first: the outlet goes with it
    KeyboardPanel *m_panel;
    Settings *m_settings;
    std::unique_ptr<TextSender> m_sender;
    bool m_on = false;
    QPointer<QAbstractButton> m_toggleButton;
    QPointer<QAbstractButton> m_pasteButton;
};
