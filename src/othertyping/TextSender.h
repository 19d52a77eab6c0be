#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Delivers text and a few keys to the window of another program, and pastes
// into the window that was active before ours. One implementation per display
// server; where none works the null one says why.
class TextSender : public QObject
{
    Q_OBJECT

public:
    enum class Result {
        Sent,
        NoTarget,      // no other program's window has the focus
        ModifierHeld,  // a physical Shift, Ctrl, Alt... is down
        Failed,
    };
    enum class Key { BackSpace, Return };
    enum class PasteKeys { CtrlV, ShiftInsert };

    // Whether a window id is one of this program's.
    using OwnWindow = std::function<bool(quintptr window)>;

    // The sender for the display server the application runs on.
    static std::unique_ptr<TextSender> create(OwnWindow own);

    // Empty when text can be typed into other windows, else why not.
    virtual QString typingUnavailable() const = 0;
    // Empty when pasting into the previous window can work here, else why not.
    virtual QString pasteUnavailable() const = 0;

    virtual Result sendText(const QString &text) = 0;
    virtual Result sendKey(Key key) = 0;

    // The last active window that was not ours, if any is known.
    virtual bool hasPreviousWindow() const = 0;
    // Activates the previous window and, once it has the focus, presses the
    // paste keys there. Asynchronous: the clipboard must keep being served.
    virtual void pasteIntoPrevious(PasteKeys keys) = 0;

    // Puts back at once whatever was changed in the user's keymap, before
    // the program ends on a signal.
    virtual void restoreKeymap() { }

Q_SIGNALS:
    // After a paste attempt: whether the keys were sent.
    void pasted(bool sent);
    // Something the user must know, for the window's notice bar.
    void notice(const QString &message);
};

// Where nothing can be sent: everything is refused with the reason given.
class NullTextSender : public TextSender
{
public:
    explicit NullTextSender(QString reason);

    QString typingUnavailable() const override { return m_reason; }
    QString pasteUnavailable() const override { return m_reason; }
    Result sendText(const QString &) override { return Result::Failed; }
    Result sendKey(Key) override { return Result::Failed; }
    bool hasPreviousWindow() const override { return false; }
    void pasteIntoPrevious(PasteKeys) override;

private:
    QString m_reason;
};
