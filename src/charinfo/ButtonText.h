#pragma once

#include <QString>

#include <span>

struct KeyRow;
class QWidget;

// What a key or web button says about itself: to a screen reader (name and
// description) and, for keys, to a sighted user hovering it (tool tip).
struct ButtonText {
    QString name;
    QString description;
    QString toolTip; // rich text; empty where the button has none
};

// A text key is named by the characters it appends ("ARABIC LETTER BEH"), a
// phrase key by its phrase, an edit key by what it does.
ButtonText keyDescription(const KeyRow &row);

// The web buttons: the bottom bar and the translation column.
struct WebButtonRow {
    const char *objectName;
    const char *targetCode; // translation target, or nullptr
    const char *name;       // for the others
    const char *description;
};
std::span<const WebButtonRow> webButtonRows();
ButtonText webButtonDescription(const WebButtonRow &row);

// Gives every key (found by its objectName) and web button under root its
// accessible name and description, and every key its tool tip. Web buttons
// keep the tool tips they have. Returns the number of buttons found.
int describeButtons(QWidget *root);
