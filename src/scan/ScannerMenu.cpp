/*
 * Builds a submenu with two sets of exclusive choices. Labels and check marks are read from the
 * scanner's state once, as the entries are made. A chosen entry changes the running scanner first,
 * then writes the value to the settings and syncs them.
 */
#include "Scanner.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>

// The scanning entries of the window's menu: the mode and the pace, each
// choice applied at once and kept.
void Scanner::addMenuEntries(QMenu *menu)
{
    QMenu *sub = menu->addMenu(tr("Scanning"));
    sub->setObjectName(QStringLiteral("scanMenu"));
    // An action group is exclusive by default, so checking one mode unchecks the others; the
    // submenu owns the group.
    auto *modes = new QActionGroup(sub);
    const struct {
        Settings::ScanMode mode;
        QString text;
        const char *name;
    } choices[] = {
        {Settings::ScanMode::Off, tr("Off"), "scanOff"},
        {Settings::ScanMode::One, tr("One switch (%1 or a click)").arg(QKeySequence(m_keys[0]).toString(QKeySequence::NativeText)), "scanOne"},
        {Settings::ScanMode::Two, tr("Two switches (%1 moves, %2 chooses)")
                                      .arg(QKeySequence(m_keys[0]).toString(QKeySequence::NativeText),
                                           QKeySequence(m_keys[1]).toString(QKeySequence::NativeText)), "scanTwo"},
    };
    for (const auto &c : choices) {
        QAction *a = sub->addAction(c.text);
        a->setObjectName(QLatin1StringView(c.name));
        a->setCheckable(true);
        a->setChecked(m_mode == c.mode);
        modes->addAction(a);
        // The mode is captured by value, since the array of choices is gone by the time an entry
        // is used. setChecked() does not emit triggered, so building the menu saves nothing.
        connect(a, &QAction::triggered, this, [this, mode = c.mode] {
            setMode(mode);
            m_settings->setScanMode(mode);
            m_settings->sync();
        });
    }
    QMenu *pace = sub->addMenu(tr("Pace with one switch"));
    pace->setObjectName(QStringLiteral("scanPaceMenu"));
    auto *paces = new QActionGroup(pace);
    for (const int ms : {500, 750, 1000, 1500, 2000, 3000}) {
        // Dividing by 1000.0 keeps the fraction: 750 gives 0.75, written with the locale's decimal
        // sign.
        QAction *a = pace->addAction(tr("%1 s").arg(QLocale().toString(ms / 1000.0)));
        a->setObjectName(QStringLiteral("scanPace%1").arg(ms));
        a->setCheckable(true);
        // A pace outside this list, such as 800, leaves every entry unchecked.
        a->setChecked(m_paceMs == ms);
        paces->addAction(a);
        connect(a, &QAction::triggered, this, [this, ms] {
            setPace(ms);
            m_settings->setScanPace(ms);
            m_settings->sync();
        });
    }
}
