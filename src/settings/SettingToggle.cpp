#include "SettingToggle.h"

#include <QAction>
#include <QMenu>

QAction *addSettingToggle(QMenu *menu, Settings *settings, const SettingToggle &toggle, QObject *receiver,
                          std::function<void(bool on)> apply)
{
    QAction *action = menu->addAction(toggle.text);
    action->setObjectName(QLatin1StringView(toggle.objectName));
    action->setCheckable(true);
    action->setChecked(settings->flag(toggle.flag));
    if (!toggle.toolTip.isEmpty())
        action->setToolTip(toggle.toolTip);
    const Settings::Flag flag = toggle.flag;
    QObject::connect(action, &QAction::toggled, receiver, [settings, flag, apply = std::move(apply)](bool on) {
        settings->keepFlag(flag, on);
        apply(on);
    });
    return action;
}
