#pragma once

#include "Language.h"

#include <QList>
#include <QString>

// Cuts a text into the pieces spoken one at a time: each piece in one voice,
// chosen by the letters of its words, and no longer than a sentence, so that
// a stop takes effect quickly.
struct SpeechPiece {
    qsizetype start = 0; // in the text given, UTF-16 units
    qsizetype length = 0;
    Language language = Language::Arabic;
};

QList<SpeechPiece> speechPieces(QStringView text);
