#pragma once

#include <QObject>

class QMenu;
class QWidget;
class Settings;

// The "Size" choice of the window's menu, and its shortcuts: Ctrl+Alt+=
// larger, Ctrl+Alt+- smaller, Ctrl+Alt+0 back to 100 %. Qt takes the scale
// factor only when the program starts, so a new size is kept and applies
// from the next start; a message says so. Sizes larger than the screen the
// window is on are not offered.
class SizeChoice : public QObject
{
    Q_OBJECT

public:
    // `current` is the size this run has, in percent; `settings` outlives this.
    SizeChoice(QWidget *window, Settings *settings, int current);

    void addEntries(QMenu *menu);
    // Keeps `percent` for the next start.
    void choose(int percent);
    // Whether the window at `percent` fits the screen it is on. Sizes up
    // to 100 % always count, so that a small screen keeps a choice.
    bool fits(int percent) const;

private:
    QWidget *m_window;
    Settings *m_settings;
    int m_current; // the size this run has
    int m_chosen;  // the size the next start will have
};
