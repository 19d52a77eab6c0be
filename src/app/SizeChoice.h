#pragma once

#include <QObject>
#include <QSize>

class QMenu;
class QWidget;
class Settings;

// The "Size" choice of the window's menu, and its shortcuts: Ctrl+Alt+=
// larger, Ctrl+Alt+- smaller, Ctrl+Alt+0 back to 100 %. A new size applies
// at once (LiveScale) and is kept for the next start. Only sizes that fit
// the screen the window is on are offered; the others are greyed, saying why.
class SizeChoice : public QObject
{
    Q_OBJECT

public:
    // `current` is the size the window has, in percent; `settings` outlives this.
    SizeChoice(QWidget *window, Settings *settings, int current);

    void addEntries(QMenu *menu);
    // Shows the window at `percent` now, and keeps it for the next start.
    void choose(int percent);
    // Whether the window at `percent` fits the screen it is on. Sizes up
    // to 100 % always count, so that a small screen keeps a choice.
    bool fits(int percent) const;
    int current() const { return m_current; }

private:
    QWidget *m_window;
    Settings *m_settings;
    int m_current; // the size asked for last
    int m_shown;   // the size the window has, until the one asked for is applied
    QSize m_size;  // the window's client area at the last change, unscaled
};
