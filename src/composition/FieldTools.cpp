/*
 * Names the field for screen readers and creates its helpers. Each helper has the field as its
 * QObject parent, so the returned pointers hold only while the field lives.
 */
#include "FieldTools.h"

#include "CompositionArea.h"
#include "FieldMenu.h"
#include "FieldZoom.h"
#include "InvisibleOverlay.h"

#include <QCoreApplication>

FieldTools installFieldTools(CompositionArea *field)
{
    // A screen reader would otherwise announce just "text".
    field->setAccessibleName(QCoreApplication::translate("FieldTools", "Composed text"));
    field->setAccessibleDescription(QCoreApplication::translate("FieldTools", "The text being composed; keys add to its end"));
    FieldTools tools;
    tools.zoom = new FieldZoom(field);
    // Made before the menu, which takes a pointer to it.
    tools.overlay = new InvisibleOverlay(field);
    tools.menu = new FieldMenu(field, tools.overlay);
    return tools;
}
