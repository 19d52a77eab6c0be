#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class CompositionArea;
class QMenu;
class StripButton;
class StripHost;
class QWidget;

// The program's two menus, filled when they open by the features that
// registered a section:
//  - the text's menu, on a right click in the field (or the menu key): Qt's
//    edit commands, then what acts on the text or its selection;
//  - the window's menu, from the button at the left of the row under the
//    field or F10: everything else, grouped by what a writer is doing.
// Nothing is built before a menu first opens.
class Menus : public QObject
{
    Q_OBJECT

public:
    // In the order they appear; a separator comes between those with entries.
    enum Section {
        // The text's menu, after the edit commands.
        Spelling,  // suggestions for the word clicked (placed above the edit commands)
        CopyAs,
        Fixes,     // Fix Persian text, Fix keyboard layout
        Listening,
        // The window's menu.
        Texts,     // recent texts, open, save
        Typing,    // typing modes, keys, spell check and completion switches
        Others,    // typing and pasting into other programs
        View,      // invisible characters, size
        kSections
    };
    static constexpr Section kFirstWindowSection = Texts;

    using Filler = std::function<void(QMenu *)>;

    // The window's menu opens from `button`, which goes at the left of the
    // row under the field; F10 opens it too.
    Menus(CompositionArea *field, StripHost *strip, QWidget *window);
    ~Menus() override;

    // `fill` adds the section's entries each time its menu opens, for as long
    // as `owner` lives.
    void add(Section section, QObject *owner, Filler fill);

    StripButton *button() const { return m_button; }
    // What the menus hold right now, built as they would be when opened
    // (the caller deletes them).
    QMenu *textMenu();
    QMenu *windowMenu();
    // Opens the window's menu under its button.
    void openWindowMenu();

private:
    void fill(QMenu *menu, Section first, Section last);

    struct Entry {
        QPointer<QObject> owner;
        Filler fill;
    };
    CompositionArea *m_field;
    QWidget *m_window;
    StripButton *m_button = nullptr;
    QMenu *m_shown = nullptr; // the window's menu, made when first opened
    std::map<Section, std::vector<Entry>> m_entries;
};
