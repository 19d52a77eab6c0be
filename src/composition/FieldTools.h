#pragma once

class CompositionArea;

// Gives the text field its zoom, the "Copy as" entries of its menu and the
// markers of invisible characters. Everything lives as long as the field.
void installFieldTools(CompositionArea *field);

class Settings;

// Applies the zoom and "Show invisible characters" kept in `settings` to a
// field with its tools installed, and keeps them there as they change.
void keepFieldChoices(CompositionArea *field, Settings *settings);
