#pragma once

#include <QString>
#include <QStringView>

class CompositionArea;
struct KeyRow;

// Runs the key's action on the area.
void pressKey(const KeyRow &row, CompositionArea &area);
// The same by the key's objectName; a name not in the table is ignored.
bool pressKey(QStringView name, CompositionArea &area);
// Appends `text` as a key click does (a chosen variant, say).
void appendLetter(const QString &text, CompositionArea &area);
