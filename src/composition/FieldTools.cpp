#include "FieldTools.h"

#include "CompositionArea.h"
#include "FieldMenu.h"
#include "FieldZoom.h"
#include "InvisibleOverlay.h"

void installFieldTools(CompositionArea *field)
{
    // A screen reader would otherwise announce just "text".
    field->setAccessibleName(QStringLiteral("Composed text"));
    field->setAccessibleDescription(QStringLiteral("The text being composed; keys add to its end"));
    new FieldZoom(field);
    new FieldMenu(field, new InvisibleOverlay(field));
}
