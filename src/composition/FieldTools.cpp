#include "FieldTools.h"

#include "CompositionArea.h"
#include "FieldMenu.h"
#include "FieldZoom.h"
#include "InvisibleOverlay.h"
#include "Settings.h"

#include <QCoreApplication>

void installFieldTools(CompositionArea *field)
{
    // A screen reader would otherwise announce just "text".
    field->setAccessibleName(QCoreApplication::translate("FieldTools", "Composed text"));
    field->setAccessibleDescription(QCoreApplication::translate("FieldTools", "The text being composed; keys add to its end"));
    new FieldZoom(field);
    new FieldMenu(field, new InvisibleOverlay(field));
}

void keepFieldChoices(CompositionArea *field, Settings *settings)
{
    if (auto *zoom = field->findChild<FieldZoom *>()) {
        const int level = zoomLevelOf(settings->zoom());
        if (level >= 0)
            zoom->setLevel(level);
        QObject::connect(zoom, &FieldZoom::levelChanged, field, [settings](int level) {
            settings->setZoom(zoomPercent(level));
            settings->sync();
        });
    }
    if (auto *overlay = field->findChild<InvisibleOverlay *>()) {
        overlay->setShown(settings->showInvisible());
        QObject::connect(overlay, &InvisibleOverlay::shownChanged, field, [settings](bool shown) {
            settings->setShowInvisible(shown);
            settings->sync();
        });
    }
}
