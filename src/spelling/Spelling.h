#pragma once

class CompositionArea;

// Gives the text field its spell check, word completion and "Fix Persian
// text". Dictionaries load on first use, off the UI thread.
void installSpelling(CompositionArea *field);
