#pragma once

#include <QString>

class CompositionArea;

// The query for the translation entries: the display lines, each encoded,
// joined by "%0A"; empty when the text holds nothing above U+0020.
QString docline(const CompositionArea &area);

// The query for the three search entries: the whole text with its CR LF, encoded.
QString wholeTextQuery(const CompositionArea &area);

// True when the text has nothing but characters up to U+0020.
bool isBlankText(QStringView text);
