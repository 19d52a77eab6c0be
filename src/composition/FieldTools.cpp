/*
 * Creates the field's zoom, marker overlay and menu, then ties the first two to the settings.
 * Stored values are applied before the signals are connected, so restoring them writes nothing
 * back. Later changes travel from each tool's signal into the settings.
 */
#include "FieldTools.h"

#include "CompositionArea.h"
#include "FieldMenu.h"
#include "FieldZoom.h"
#include "InvisibleOverlay.h"
#include "Settings.h"

#include <QCoreApplication>

FieldTools installFieldTools(CompositionArea *field, Settings *settings)
{
    // A screen reader would otherwise announce just "text".
    field->setAccessibleName(QCoreApplication::translate("FieldTools", "Composed text"));
    field->setAccessibleDescription(QCoreApplication::translate("FieldTools", "The text being composed; keys add to its end"));
    FieldTools tools;
    tools.zoom = new FieldZoom(field);
    tools.overlay = new InvisibleOverlay(field);
    tools.menu = new FieldMenu(field, tools.overlay);
    if (!settings)
        return tools;
    // A stored percentage that matches no level gives -1, and the zoom stays at its default of 100
    // percent.
    if (const int level = zoomLevelOf(settings->zoom()); level >= 0)
        tools.zoom->setLevel(level);
    QObject::connect(tools.zoom, &FieldZoom::levelChanged, field, [settings](int level) {
        settings->setZoom(zoomPercent(level));
        settings->sync();
    });
    tools.overlay->setShown(settings->showInvisible());
    QObject::connect(tools.overlay, &InvisibleOverlay::shownChanged, field,
                     [settings](bool shown) { settings->keepFlag(Settings::Flag::ShowInvisible, shown); });
    return tools;
}
