#pragma once

#include "WebAddress.h"

#include <QRect>

#include <array>

class CompositionArea;
class QWidget;

// A button of the bottom bar and the address it opens.
struct BottomBarButton {
    const char *name; // objectName
    QRect rect;       // in the bar
    const char *face; // SVG resource, drawn centred at its own size
    WebEntry entry;
    bool withText;       // the whole text goes into the address
    const char *toolTip; // UTF-8; null for none (and then the normal cursor)
};

// In stacking order; the About button goes between the video search button
// and the banner.
extern const std::array<BottomBarButton, 4> kBottomBarButtons;
inline constexpr std::size_t kAboutButtonStackPlace = 3;

// Fills the white bottom bar with its web buttons. `aboutButton`, already a
// child of `bar`, is put in its place in the stacking.
void buildBottomBar(QWidget *bar, const CompositionArea &area, QWidget *aboutButton);
