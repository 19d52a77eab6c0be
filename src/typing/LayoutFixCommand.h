#pragma once

#include <QObject>
#include <QString>
#include <QTextCursor>

class CompositionArea;
class DictionaryService;
class QMenu;

// "Fix keyboard layout" in the field's menu: the selection, or the last
// word before the caret when nothing is selected, converted key for key to
// the layout it was meant for, as one undo step.
//
// It needs both dictionaries and the compiled layouts, which load off the
// window's thread: until they are ready a note says so, and the text is
// converted when they are, where it has moved to meanwhile. If the words
// themselves were edited meanwhile, nothing is converted.
class LayoutFixCommand : public QObject
{
    Q_OBJECT

public:
    LayoutFixCommand(CompositionArea *field, DictionaryService *service);

    void addEntry(QMenu *menu);
    // True when the text was converted now; false when there was nothing to
    // convert, the user cancelled, or the conversion waits for the
    // dictionaries (isPending()).
    bool fix();
    bool isPending() const { return m_pending; }

Q_SIGNALS:
    // After a conversion that waited: whether the text was converted.
    void finished(bool converted);
    // A short note for the user (loading, refused).
    void note(const QString &text);

private:
    // Starts loading what a conversion needs; true when all of it is there.
    bool prepare();
    void tryPending();
    bool convert(QTextCursor range, const QString &typed, bool moveCaret);
    void tell(const QString &text);

    CompositionArea *m_field;
    DictionaryService *m_service;
    bool m_pending = false;
    // The words waiting: their start follows text inserted before them, and
    // their end does not take in what is typed right after them.
    QTextCursor m_start;
    QTextCursor m_end;
    QString m_typed;
};
