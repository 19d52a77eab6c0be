#include "DwellChoice.h"

#include "DwellClick.h"
#include "SettingToggle.h"
#include "Settings.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace {
constexpr int kDelays[] = {400, 600, 800, 1000, 1500, 2000, 3000};

QString secondsLabel(int ms)
{
    return DwellChoice::tr("%1 s").arg(QLocale().toString(ms / 1000.0, 'g', 2));
}
} // namespace

DwellChoice::DwellChoice(QObject *parent, Settings *settings)
    : QObject(parent), m_settings(settings), m_dwell(new DwellClick(this))
{
    m_dwell->setDelay(settings->dwellDelay());
    m_dwell->setOn(settings->flag(Settings::Flag::Dwell));
}

void DwellChoice::startForThisRun(std::optional<int> delay)
{
    if (delay)
        m_dwell->setDelay(*delay);
    m_dwell->setOn(true);
}

void DwellChoice::addEntries(QMenu *menu)
{
    // One entry in the window's menu, which must stay short enough for a
    // small screen: the switch and the times behind it.
    QMenu *times = menu->addMenu(tr("Click by resting the pointer"));
    times->setObjectName(QStringLiteral("dwellMenu"));
    times->setToolTip(tr("A button the pointer rests on is pressed, as a click would"));
    times->setToolTipsVisible(true);
    QAction *toggle = addSettingToggle(
        times, m_settings,
        {Settings::Flag::Dwell, "dwellClick", tr("On"), tr("A button the pointer rests on is pressed, as a click would")},
        this, [this](bool on) { m_dwell->setOn(on); });
    // On for this run only (the command line) shows as on, and is not kept.
    const QSignalBlocker quiet(toggle);
    toggle->setChecked(m_dwell->isOn());
    times->addSection(tr("Resting time"));
    auto *group = new QActionGroup(times);
    QList<int> delays(std::begin(kDelays), std::end(kDelays));
    // A time the command line gave is shown too.
    if (!delays.contains(m_dwell->delay())) {
        delays.append(m_dwell->delay());
        std::sort(delays.begin(), delays.end());
    }
    for (int ms : delays) {
        QAction *a = times->addAction(secondsLabel(ms));
        a->setObjectName(QStringLiteral("dwellDelay%1").arg(ms));
        a->setCheckable(true);
        a->setChecked(ms == m_dwell->delay());
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, ms] {
            m_dwell->setDelay(ms);
            m_settings->setDwellDelay(ms);
            m_settings->sync();
        });
    }
}
