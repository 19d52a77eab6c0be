#pragma once

#include <QString>

struct KeyRow;

// What a key says about itself: to a screen reader (name and description)
// and to a sighted user hovering it (tool tip, rich text).
struct KeyText {
    QString name;
    QString description;
    QString toolTip;
};

// A text key is named by the characters it appends ("ARABIC LETTER BEH"), a
// phrase key by its phrase, an edit key by what it does.
KeyText keyDescription(const KeyRow &row);
