#pragma once

#include <QRect>

#include <array>

class CompositionArea;
class QWidget;

// One see-through button over an entry of the column picture.
struct TranslationButton {
    const char *name; // objectName
    QRect rect;       // in the column, at the design size
    const char *code; // target language of the translation address
};

// In stacking order: a later button lies above an earlier one and takes the
// click where their rectangles share a row.
extern const std::array<TranslationButton, 9> kTranslationButtons;

// Fills the translation column: the picture "Image2" stretched over the whole
// column, then the buttons, each opening the translation of the text's lines.
void buildTranslationColumn(QWidget *column, const CompositionArea &area);
