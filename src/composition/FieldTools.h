#pragma once

class CompositionArea;
class FieldMenu;
class FieldZoom;
class InvisibleOverlay;
class Settings;

// The text field's own tools, living as long as the field: its zoom, the
// markers of invisible characters and the menu entries for both.
struct FieldTools {
    FieldZoom *zoom = nullptr;
    InvisibleOverlay *overlay = nullptr;
    FieldMenu *menu = nullptr;
};

// Gives the field its tools and its accessible name. The zoom and whether
// the markers show are taken from `settings` and kept there as they change
// (none: nothing kept); `settings` outlives the field.
FieldTools installFieldTools(CompositionArea *field, Settings *settings = nullptr);
