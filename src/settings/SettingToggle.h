#pragma once

#include "Settings.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QObject;

// A checkable menu entry bound to an on/off setting: it shows the kept
// value, and a toggle keeps the new one at once (written to the file), then
// hands it to `apply` to put to work, for as long as `receiver` lives.
struct SettingToggle {
    Settings::Flag flag;
    const char *objectName;
    QString text;
    QString toolTip = {};
};

QAction *addSettingToggle(QMenu *menu, Settings *settings, const SettingToggle &toggle, QObject *receiver,
                          std::function<void(bool on)> apply);
