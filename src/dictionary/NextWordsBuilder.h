#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Turns the counted table of next words (scripts/word_use.py next: lines of
// context words, the next word and a count, tab-separated; an empty next
// word gives the context's total) into the image NextWords maps.
namespace NextWordsBuilder {

// Empty, with *error set, when a line cannot be read. persianLetters: the
// words are offered with Persian yeh and keheh (some Persian text counted
// writes Arabic ones).
[[nodiscard]] QByteArray build(QStringView table, QString *error, bool persianLetters = false);

} // namespace NextWordsBuilder
