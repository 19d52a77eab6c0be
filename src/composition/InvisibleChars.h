#pragma once

#include <QList>
#include <QStringView>

// Characters that change how Arabic-script text joins, runs or breaks while
// showing nothing (or only a blank) themselves.
enum class InvisibleKind : char {
    NonJoiner,   // ZWNJ: breaks the join between two letters
    Joiner,      // ZWJ, word joiner: keeps letters or words together
    Direction,   // marks, embeddings, overrides and isolates
    NoBreakSpace // spaces that do not break a line
};

struct InvisibleChar {
    qsizetype position; // index in the text, in UTF-16 code units
    char16_t character;
    InvisibleKind kind;
};

// The kind of c, or false when c is an ordinary visible character.
bool invisibleKind(char16_t c, InvisibleKind *kind);

// Which way a direction character points: +1 left to right, -1 right to
// left, 0 for one that ends an embedding or isolate, or picks no side.
int directionOf(char16_t c);

// Every invisible character in text[from, to), in text order.
QList<InvisibleChar> findInvisibleChars(QStringView text, qsizetype from = 0, qsizetype to = -1);
