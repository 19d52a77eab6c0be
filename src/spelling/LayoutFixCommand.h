#pragma once

#include <QObject>

class CompositionArea;
class DictionaryService;
class QMenu;

// "Fix keyboard layout" in the field's menu: the selection, or the last
// word before the caret when nothing is selected, converted key for key to
// the layout it was meant for, as one undo step.
class LayoutFixCommand : public QObject
{
    Q_OBJECT

public:
    LayoutFixCommand(CompositionArea *field, DictionaryService *service);

    void addEntry(QMenu *menu);
    // False when there was nothing to convert or the user cancelled.
    bool fix();

private:
    CompositionArea *m_field;
    DictionaryService *m_service;
};
