#pragma once

class CompositionArea;
class FieldMenu;
class FieldZoom;
class InvisibleOverlay;

// The text field's own tools, living as long as the field: its zoom, the
// markers of invisible characters and the menu entries for both.
struct FieldTools {
    FieldZoom *zoom = nullptr;
    InvisibleOverlay *overlay = nullptr;
    FieldMenu *menu = nullptr;
};

// Gives the field its tools and its accessible name.
FieldTools installFieldTools(CompositionArea *field);
