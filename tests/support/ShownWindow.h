#pragma once

#include <memory>

class CompositionArea;
class QWidget;
class TfrmMain;

// The main window as the user gets it: built, shown and active, with the
// composition area focused. open() in a suite's init, discard() in its cleanup.
class ShownWindow
{
public:
    ShownWindow();
    ~ShownWindow();

    // False when the window never became active.
    [[nodiscard]] bool open();
    void discard(); // deletes the window, without closing it

    TfrmMain *get() const { return m_window.get(); }
    TfrmMain *operator->() const { return m_window.get(); }
    CompositionArea *field() const;
    // A child by its objectName ("Panel3", "SpeedButton42"), or null.
    QWidget *child(const char *name) const;

private:
    std::unique_ptr<TfrmMain> m_window;
};
