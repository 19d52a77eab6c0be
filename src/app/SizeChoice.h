#pragma once

class CompositionArea;
class QWidget;
class Settings;

// The "Size" choice of the field's context menu, and its shortcuts:
// Ctrl+Alt+= larger, Ctrl+Alt+- smaller, Ctrl+Alt+0 back to 100 %. Qt takes
// the scale factor only when the program starts, so a new size is kept and
// applies from the next start; a message says so.
void installSizeChoice(QWidget *window, CompositionArea *field, Settings *settings, int current);
