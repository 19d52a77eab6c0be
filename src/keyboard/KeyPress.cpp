#include "KeyPress.h"

#include "CompositionArea.h"
#include "KeyTable.h"

void pressKey(const KeyRow &row, CompositionArea &area)
{
    switch (row.action) {
    case KeyAction::Append:
        area.AddLetter(row.appendText());
        break;
    case KeyAction::DeleteBack:
        area.deleteBack();
        break;
    case KeyAction::NewLine:
        area.newLine();
        break;
    case KeyAction::Clear:
        area.clearText();
        break;
    case KeyAction::SelectAll:
        area.selectWholeText();
        break;
    }
}

bool pressKey(QStringView name, CompositionArea &area)
{
    const KeyRow *row = KeyTable::lookup(name);
    if (!row)
        return false;
    pressKey(*row, area);
    return true;
}
