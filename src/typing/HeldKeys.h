#pragma once

#include "KeyVariants.h"

#include <QHash>
#include <QList>
#include <QPointer>

class QAbstractButton;
class QWidget;

// Shows the pressed look on the on-screen keys that write what a held
// physical key typed, so a learner sees where each letter lives.
class HeldKeys
{
public:
    explicit HeldKeys(QWidget *keyPanel) : m_panel(keyPanel) {}

    // `physicalKey` tells keys apart (their scan code); `text` is what it typed.
    void press(quint32 physicalKey, const QString &text);
    void release(quint32 physicalKey);
    void releaseAll();
    // The keys lit are those that write the text in this mode.
    void setMode(WritingMode mode) { m_mode = mode; }

private:
    QPointer<QWidget> m_panel;
    WritingMode m_mode = WritingMode::Latin;
    QHash<quint32, QList<QPointer<QAbstractButton>>> m_down;
};
