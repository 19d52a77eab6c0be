#pragma once

#include <QFrame>
#include <QPointer>
#include <QStringList>

class FlatButton;

// A small row of keys with the characters related to one key, shown above
// it. It is a child of the main window raised over the keys, not a window
// of its own: it stays inside the window, and it never takes the focus or
// grabs the keyboard, so the field keeps its caret and typing goes on.
// Escape, a click elsewhere, or any other typing closes it; the typing
// still reaches the field.
class VariantPopup : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kKeySize = 40;
    static constexpr int kPerRow = 9;

    // `host` is the widget it is shown in (the main window).
    explicit VariantPopup(QWidget *host);

    // Shows the variants next to `key` (in host coordinates), kept inside the host.
    void open(const QStringList &variants, const QRect &key);
    void dismiss();

    QList<FlatButton *> keys() const { return m_keys; }

    // Where a popup of `size` goes next to `key` inside `bounds`: above the
    // key, or below when there is no room above, never past an edge.
    static QRect placement(QSize size, const QRect &key, const QRect &bounds);

Q_SIGNALS:
    void chosen(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(bool on);

    QList<FlatButton *> m_keys;
    bool m_watching = false;
};
