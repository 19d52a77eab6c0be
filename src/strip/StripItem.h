#pragma once

#include <QString>

// How a segment of the strip shows: the current typing mode lit, a mode that
// cannot be used greyed, the spelling that Space takes marked first.
enum class StripLook { Plain, First, Lit, Greyed };

// One segment: its text, which is also its name for screen readers, and what
// they say of it.
struct StripItem {
    QString text;
    QString description;
    StripLook look = StripLook::Plain;

    bool operator==(const StripItem &) const = default;
};
