#pragma once

#include "Settings.h"

#include <functional>
#include <optional>

class CompositionArea;
class DictionaryService;
class DwellChoice;
class KeyboardPanel;
class KeyOutlet;
class KeyPipeline;
class Menus;
class NoticeBar;
class OtherTyping;
class QObject;
class QWidget;
class RememberTools;
class Scanner;
class StripHost;

// What every feature of the window is built from: the window's parts, its
// menus with their named sections, the user's settings and the dictionaries.
// The window owns them all and outlives the features; a feature owns nothing
// global, and reaches the rest only through what it is given here.
struct Features {
    QWidget *window = nullptr; // for shortcuts, dialogs and the window's state
    // Owns the features that serve the whole window; it goes before the
    // field, the settings and the dictionaries.
    QObject *owner = nullptr;
    // The regions beside the field and the keyboard, empty until built.
    struct Regions {
        QWidget *bottom = nullptr; // the bar of web buttons
        QWidget *left = nullptr;   // the translation column
    } regions;
    CompositionArea *field = nullptr;
    KeyboardPanel *keyboard = nullptr;
    StripHost *strip = nullptr;    // the row under the field; made once, by the window
    NoticeBar *notices = nullptr;  // the bar above the field, for what is told once
    KeyOutlet *outlet = nullptr;   // where the keys write while typing into others
    KeyPipeline *keys = nullptr;   // the field's key handlers, in their fixed order
    Menus *menus = nullptr;
    Settings *settings = nullptr;
    DictionaryService *dictionaries = nullptr;
    std::function<void()> showAbout; // the window's About box
};

// What the command line asks of this run only: nothing of it is kept.
struct RunChoices {
    bool typeIntoOthers = false;
    std::optional<Settings::ScanMode> scan;
    bool dwell = false;             // click by resting
    std::optional<int> dwellDelay; // its time, when given (ms)
};

// The features the window talks to after they are built.
struct BuiltFeatures {
    RememberTools *remember = nullptr;
    OtherTyping *others = nullptr;
    Scanner *scanner = nullptr;
    DwellChoice *dwell = nullptr;
};

// Builds every feature and region of the window from `features`, in one
// place: what each is given, what it keeps in the settings and which menu
// section takes its entries. `currentSize` is the size in percent this run
// has.
BuiltFeatures buildFeatures(const Features &features, int currentSize, const RunChoices &run = {});
