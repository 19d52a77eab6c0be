#pragma once

#include <QString>
#include <QStringList>

// docline as the behaviour states it, from a list of display lines: each
// line encoded, joined by "%0A"; empty when the whole text holds nothing
// above U+0020. The field's own docline, which keeps encoded paragraphs
// between calls, must agree with it.
QString doclineFromLines(const QString &wholeText, const QStringList &lines);
