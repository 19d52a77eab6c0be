/*
 * Keeps one main window from open() to discard(). field() and child() dereference it unchecked, so
 * call them only in between.
 */
#include "ShownWindow.h"

#include "MainWindow.h"

#include <QTest>

// Defined here because unique_ptr needs the complete TfrmMain to delete it.
ShownWindow::ShownWindow() = default;
ShownWindow::~ShownWindow() = default;

bool ShownWindow::open()
{
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window.get());
}

void ShownWindow::discard()
{
    m_window.reset();
}

CompositionArea *ShownWindow::field() const
{
    return m_window->compositionArea();
}

QWidget *ShownWindow::child(const char *name) const
{
    return m_window->findChild<QWidget *>(QLatin1StringView(name));
}
