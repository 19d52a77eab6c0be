/*
 * Creates the field's zoom, menu and overlay helpers, handing the overlay to the menu.
 */
#include "FieldTools.h"

#include "CompositionArea.h"
#include "FieldMenu.h"
#include "FieldZoom.h"
#include "InvisibleOverlay.h"

void installFieldTools(CompositionArea *field)
{
    new FieldZoom(field);
    new FieldMenu(field, new InvisibleOverlay(field));
}
