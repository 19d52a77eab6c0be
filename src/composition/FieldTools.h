#pragma once

class CompositionArea;

// Gives the text field its zoom, the "Copy as" entries of its menu and the
// markers of invisible characters. Everything lives as long as the field.
void installFieldTools(CompositionArea *field);
