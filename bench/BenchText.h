#pragma once

#include <QString>

// Persian-looking text of an exact length in UTF-16 code units, the same on
// every run: words of letters and marks, either in paragraphs of a few hundred
// units joined by CR LF or as one single paragraph.
enum class TextShape { Paragraphs, SingleParagraph };

QString makeBenchText(qsizetype length, TextShape shape);
const char *shapeName(TextShape shape);
