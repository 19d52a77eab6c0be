#include "SizeChoice.h"

#include "LiveScale.h"
#include "Settings.h"
#include "WindowSize.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <iterator>

namespace {

QString sizeLabel(int percent)
{
    // In the language's own digits, as the plural texts give their numbers.
    return QCoreApplication::translate("SizeChoice", "%1 %").arg(QLocale().toString(percent));
}

// The next size up or down from the chosen one.
int step(int from, int direction)
{
    const int *begin = std::begin(Settings::kSizes);
    const int *end = std::end(Settings::kSizes);
    const int *at = std::find(begin, end, from);
    // A size that is not in the list steps as if it were 100, which the list must therefore hold.
    if (at == end)
        at = std::find(begin, end, 100);
    // One entry along, so the list must run from small to large. Past either end the same size
    // comes back, and choose() then does nothing.
    const int *to = at + direction;
    return (to < begin || to >= end) ? *at : *to;
}

} // namespace

SizeChoice::SizeChoice(QWidget *window, Settings *settings, int current)
    : QObject(window), m_window(window), m_settings(settings), m_current(current), m_shown(current)
{
    const struct {
        const char *keys;
        int direction;
    } shortcuts[] = {{"Ctrl+Alt+=", 1}, {"Ctrl+Alt++", 1}, {"Ctrl+Alt+-", -1}, {"Ctrl+Alt+0", 0}};
    for (const auto &s : shortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1StringView(s.keys)), window);
        const int direction = s.direction;
        connect(shortcut, &QShortcut::activated, this,
                [this, direction] {
                    const int to = direction == 0 ? 100 : step(m_current, direction);
                    if (fits(to))
                        choose(to);
                });
    }
}

void SizeChoice::addEntries(QMenu *menu)
{
    QMenu *sizes = menu->addMenu(QCoreApplication::translate("SizeChoice", "Size"));
    sizes->setObjectName(QStringLiteral("sizeMenu"));
    auto *group = new QActionGroup(sizes);
    for (int percent : Settings::kSizes) {
        QAction *a = sizes->addAction(sizeLabel(percent));
        a->setObjectName(QStringLiteral("size%1").arg(percent));
        a->setCheckable(true);
        a->setChecked(percent == m_current);
        // Only what fits the screen the window is on; the greyed entry says why.
        if (!fits(percent)) {
            a->setEnabled(false);
            a->setToolTip(QCoreApplication::translate("SizeChoice", "Too large for this screen"));
        }
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, percent] { choose(percent); });
    }
}

bool SizeChoice::fits(int percent) const
{
    // The screen measured at 100 %: this run's size is Qt's scale factor.
    const QScreen *screen = m_window->screen();
    return !screen || percent <= 100
        || WindowSize::fits(percent, screen->availableGeometry().size() * m_shown / 100);
}

void SizeChoice::choose(int percent)
{
    // A size kept for a larger screen stays kept until another is chosen.
    if (m_settings->windowSize() != percent) {
        m_settings->setWindowSize(percent);
        m_settings->sync();
    }
    if (percent == m_current)
        return;
    m_current = percent;
    // Once the key or the menu that asked is done with the native window
    // made again here.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_shown == m_current)
                return;
            // The size the user gave the window, not what a window manager
            // rounded or cut it to at the last scale: sizes do not creep.
            const QSize now = m_window->size();
            if (!m_size.isValid() || qAbs(now.width() - m_size.width()) > 1 || qAbs(now.height() - m_size.height()) > 1)
                m_size = now;
            LiveScale::apply(m_window, m_current, m_size);
            m_shown = m_current;
        },
        Qt::QueuedConnection);
}
