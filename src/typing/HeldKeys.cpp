#include "HeldKeys.h"


#include <QAbstractButton>
#include <QWidget>

void HeldKeys::press(quint32 physicalKey, const QString &text)
{
    if (!m_panel || m_down.contains(physicalKey))
        return; // auto-repeat of a key already shown
    // Looked up at each press: the panel builds its keys after we are made.
    QList<QPointer<QAbstractButton>> buttons;
    for (const QString &name : KeyVariants::keysWriting(text, m_mode)) {
        if (auto *button = m_panel->findChild<QAbstractButton *>(name)) {
            button->setDown(true);
            buttons.append(button);
        }
    }
    if (!buttons.isEmpty())
        m_down.insert(physicalKey, buttons);
}

void HeldKeys::release(quint32 physicalKey)
{
    const auto buttons = m_down.take(physicalKey);
    for (const QPointer<QAbstractButton> &button : buttons) {
        if (button)
            button->setDown(false);
    }
}

void HeldKeys::releaseAll()
{
    const auto keys = m_down.keys();
    for (const quint32 key : keys)
        release(key);
}
