#pragma once

class CompositionArea;
class DictionaryService;
class DwellChoice;
class KeyboardPanel;
class Menus;
class OtherTyping;
class RememberTools;
class Scanner;
class Settings;
class QWidget;

// What every feature of the window is built from: the window's parts, its
// menus with their named sections, the user's settings and the dictionaries.
// The window owns them all and outlives the features.
struct Features {
    QWidget *window = nullptr;
    CompositionArea *field = nullptr;
    KeyboardPanel *keyboard = nullptr;
    Menus *menus = nullptr;
    Settings *settings = nullptr;
    DictionaryService *dictionaries = nullptr;
};

// The features the window talks to after they are built.
struct BuiltFeatures {
    RememberTools *remember = nullptr;
    OtherTyping *others = nullptr;
    Scanner *scanner = nullptr;
    DwellChoice *dwell = nullptr;
};

// Builds every feature of the window from `features`, in one place: what
// each is given, what it keeps in the settings and which menu section takes
// its entries. `currentSize` is the size in percent this run has.
BuiltFeatures buildFeatures(const Features &features, int currentSize);
