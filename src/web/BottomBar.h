#pragma once

#include "WebAddress.h"

#include <QRect>

#include <array>
#include <functional>
#include <optional>

class CompositionArea;
class FlatButton;
class QWidget;

// A button of the bottom bar: where it lies, what it shows, what it opens and
// what it says to a screen reader.
struct BottomBarButton {
    const char *name;              // objectName
    QRect rect;                    // in the bar
    const char *face;              // SVG resource, drawn centred at its own size
    std::optional<WebEntry> entry; // none for the About button, which shows the About box
    bool withText;                 // the whole text goes into the address
    const char *toolTip;           // UTF-8; null for none (and then the normal cursor)
    const char *accessibleName;
    const char *accessibleDescription;
};

// In stacking order: a later button lies above an earlier one.
extern const std::array<BottomBarButton, 5> kBottomBarButtons;

// Fills the white bottom bar with its buttons. The About button, whose face
// and click belong to the About box, comes from `makeAboutButton`; it is
// placed and described here like the others.
void buildBottomBar(QWidget *bar, const CompositionArea &area,
                    const std::function<FlatButton *(QWidget *bar)> &makeAboutButton);
