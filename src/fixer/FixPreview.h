#pragma once

#include "PersianFixer.h"

#include <QDialog>

class CompositionArea;
class Dictionary;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Fix Persian text": every change the fixer would make, word by word, for
// the selection (or the whole text when nothing is selected). Nothing is
// changed until Apply, which is one undo step.
class FixPreview : public QDialog
{
    Q_OBJECT

public:
    FixPreview(CompositionArea *field, const Dictionary *persian, QWidget *parent = nullptr);

    QList<PersianFixer::Change> changes() const { return m_changes; }
    QCheckBox *digitsOption() const { return m_digits; }
    QTreeWidget *list() const { return m_list; }

    // Makes the changes in the field as one undo step.
    void apply();

private:
    void find();

    CompositionArea *m_field;
    const Dictionary *m_persian;
    int m_from = 0; // the document range worked on
    QString m_text;
    QList<PersianFixer::Change> m_changes;
    QCheckBox *m_digits;
    QTreeWidget *m_list;
    QLabel *m_summary;
    QPushButton *m_apply = nullptr;
};
