#pragma once

#include "Artwork.h"

#include <QList>

// Every drawing `window` shows when it opens, as the program draws it: the
// keyboard picture, the web pictures, the faces of the buttons that have
// one and the typing strip's labels. Drawings of other windows (the About
// box) are left out.
QList<Artwork::Item> openingArt(const QWidget *window);
