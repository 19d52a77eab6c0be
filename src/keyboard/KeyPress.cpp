#include "KeyPress.h"

#include "CompositionArea.h"
#include "KeyOutlet.h"
#include "KeyTable.h"

void pressKey(const KeyRow &row, CompositionArea &area)
{
    const KeyOutlet &outlet = area.outlet();
    if (outlet.isOn()) {
        // Typing into another program: the field shows only what got there.
        switch (row.action) {
        case KeyAction::Append:
            appendLetter(row.appendText(), area);
            break;
        case KeyAction::DeleteBack:
            if (outlet.send(KeyOutlet::Edit::DeleteBack))
                area.deleteBack();
            break;
        case KeyAction::NewLine:
            if (outlet.send(KeyOutlet::Edit::NewLine))
                area.newLine();
            break;
        case KeyAction::Clear:
        case KeyAction::SelectAll:
            break; // nothing to send; the keys are greyed
        }
        return;
    }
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

// The result says whether the name was found; a press whose send failed still returns true.
bool pressKey(QStringView name, CompositionArea &area)
{
    const KeyRow *row = KeyTable::lookup(name);
    if (!row)
        return false;
    pressKey(*row, area);
    return true;
}

void appendLetter(const QString &text, CompositionArea &area)
{
    const KeyOutlet &outlet = area.outlet();
    if (outlet.isOn() && !outlet.send(KeyOutlet::Edit::Text, text))
        return;
    area.AddLetter(text);
}
