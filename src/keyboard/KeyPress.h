#pragma once

#include <QStringView>

class CompositionArea;
struct KeyRow;

// Runs the key's action on the area.
void pressKey(const KeyRow &row, CompositionArea &area);
// The same by the key's objectName; a name not in the table is ignored.
bool pressKey(QStringView name, CompositionArea &area);
