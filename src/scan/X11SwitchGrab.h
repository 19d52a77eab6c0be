#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QKeyCombination>
#include <QList>

#include <functional>
#include <memory>

// The switch keys taken on the X server for as long as this lives: grabbed
// on the root window, they reach us whichever program has the focus, and
// that program never sees them. While our own window has the focus, Qt gets
// them as usual.
class X11SwitchGrab : public QAbstractNativeEventFilter
{
public:
    // `pressed(which, down)`: switch `which` (its index in `keys`) went down
    // (again, when it repeats) or up in another program's window. Null off
    // X11 or when no key could be grabbed.
    static std::unique_ptr<X11SwitchGrab> make(const QList<QKeyCombination> &keys,
                                               std::function<void(int which, bool down)> pressed);
    ~X11SwitchGrab() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    X11SwitchGrab() = default;
    // Grabs every key, with every lock on or off; false when the server
    // refused one (another program holds it).
    [[nodiscard]] bool grab();
    void ungrab();

    void *m_connection = nullptr; // xcb_connection_t
    unsigned m_root = 0;
    QHash<unsigned char, int> m_switchOf; // keycode -> switch
    std::function<void(int, bool)> m_pressed;
};
