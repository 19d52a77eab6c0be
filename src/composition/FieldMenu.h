#pragma once

#include <QObject>

class CompositionArea;
class InvisibleOverlay;
class QMenu;

// Adds to the field's context menu a "Copy as" submenu and the "Show
// invisible characters" toggle.
class FieldMenu : public QObject
{
    Q_OBJECT

public:
    FieldMenu(CompositionArea *field, InvisibleOverlay *overlay);

    // The text a "Copy as" entry works on: the selection if there is one,
    // else the whole text, line breaks as CR LF.
    QString sourceText() const;

    void addEntries(QMenu *menu);

private:
    CompositionArea *m_field;
    InvisibleOverlay *m_overlay;
};
