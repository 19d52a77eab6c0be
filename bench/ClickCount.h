#pragma once

#include <QString>

class WordCompleter;

// Clicks to write a text with and without the completion strip, as a user
// takes a word as soon as the strip shows it. Each word is typed a unit at
// a click until the strip offers it (a click writes it and its space; with
// nothing typed yet the strip offers the next words), or offers a prefix of
// it that ends in a ZWNJ (می); the word itself is taken wherever the strip
// shows it. After a completion, the signs that end a
// word and marks go before its soft space; any other sign costs a click
// more, to take the space back. Signs before a word are typed, then the
// word. Each word is given its line before it, as the strip is.
struct ClickCount {
    double plain = 0; // a click a unit, a space and a line break
    double with = 0;
    double ahead = 0; // clicks saved on words taken before their first letter
    double savedPercent() const { return plain > 0 ? 100.0 * (1.0 - with / plain) : 0; }
};

// learn: the completer counts each word written, as the strip does.
ClickCount countClicks(WordCompleter &completer, const QString &text, bool learn);
