#pragma once

class CompositionArea;
class LatinSpelling;

// Gives the text field its spell check, word completion, "Fix Persian
// text" and writing from Latin letters, which is off until given a language.
// Dictionaries load on first use, off the UI thread.
LatinSpelling *installSpelling(CompositionArea *field);
