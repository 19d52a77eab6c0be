#pragma once

#include <QRect>
#include <QString>

#include <array>

class CompositionArea;
class QWidget;

// One see-through button over an entry of the column picture.
struct TranslationButton {
    const char *name;     // objectName
    QRect rect;           // in the column, at the design size
    const char *code;     // target language of the translation address
    const char *language; // its English name, for screen readers
};

// In stacking order: a later button lies above an earlier one and takes the
// click where their rectangles share a row.
extern const std::array<TranslationButton, 9> kTranslationButtons;

// What the button says to a screen reader: "Translate into English", and
// what it does.
QString translationButtonName(const TranslationButton &row);
QString translationButtonDescription(const TranslationButton &row);

// Fills the translation column: the picture "Image2" stretched over the whole
// column, then the buttons, each opening the translation of the text's lines.
void buildTranslationColumn(QWidget *column, const CompositionArea &area);
