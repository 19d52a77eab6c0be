#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Unicode names come from ICU, so every character the user can meet has one
// without a table of our own.

// "ARABIC LETTER BEH"; empty for a code point without a name.
QString charName(char32_t codePoint);

// "U+0628"
QString codePointText(char32_t codePoint);

// "U+0628 ARABIC LETTER BEH", or just "U+XXXX" when there is no name.
QString codePointLabel(char32_t codePoint);

// One label per code point of the text (surrogate pairs read as one).
QStringList codePointLabels(QStringView text);

// The names of the text's code points joined by ", "; a nameless one is
// given as "U+XXXX".
QString charNames(QStringView text);
