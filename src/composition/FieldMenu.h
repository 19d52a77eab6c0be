#pragma once

#include <QObject>

class CompositionArea;
class InvisibleOverlay;
class QMenu;

// The field's "Copy as" submenu, for the text's menu, and the "Show
// invisible characters" toggle, for the window's.
class FieldMenu : public QObject
{
    Q_OBJECT

public:
    FieldMenu(CompositionArea *field, InvisibleOverlay *overlay);

    // The text a "Copy as" entry works on: the selection if there is one,
    // else the whole text, line breaks as CR LF.
    QString sourceText() const;

    void addCopyAs(QMenu *menu);
    void addInvisibleToggle(QMenu *menu);

private:
    CompositionArea *m_field;
    InvisibleOverlay *m_overlay;
};
