#pragma once

#include <QObject>

#include <optional>

class DwellClick;
class QMenu;
class Settings;

// Click by resting, as the window's menu offers it: the switch and the
// resting time, both kept. The command line may turn it on for one run
// without keeping anything.
class DwellChoice : public QObject
{
    Q_OBJECT

public:
    // `settings` outlives this; the choice kept applies at once.
    DwellChoice(QObject *parent, Settings *settings);

    DwellClick *dwell() const { return m_dwell; }
    // On for this run, with `delay` milliseconds when given; nothing kept.
    void startForThisRun(std::optional<int> delay);
    void addEntries(QMenu *menu);

private:
    Settings *m_settings;
    DwellClick *m_dwell;
};
