#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QShortcut;
class QToolButton;

// A short message across the top of the field, told once: a text given back
// after a crash, a damaged file set aside. It stays until closed with its
// button or Escape, and it never takes the focus from the field.
class NoticeBar : public QFrame
{
    Q_OBJECT

public:
    explicit NoticeBar(QWidget *parent = nullptr);

    // Adds a message; the bar shows every message not yet closed.
    void tell(const QString &message);
    QStringList messages() const { return m_messages; }
    void dismiss();

private:
    void build();

    QStringList m_messages;
    QLabel *m_text = nullptr;
    QToolButton *m_close = nullptr;
    QShortcut *m_escape = nullptr;
};
