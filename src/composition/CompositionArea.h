#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class QMenu;

// The text field in which the user composes ("Memo1").
//
// The rest of the program sees the text with hard breaks as CR LF and counts
// caret positions in those code units; Qt stores a break as one block
// separator. The mapping between the two lives here and nowhere else.
class CompositionArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CompositionArea(QWidget *parent = nullptr);

    // Whole text, hard breaks as CR LF.
    QString text() const;
    // Replaces everything; caret at 0, view at the top.
    void setText(const QString &text);
    qsizetype textLength() const;

    // Caret and selection in CR LF code units.
    int selStart() const;
    int selLength() const;
    void setSelStart(int pos);
    void setSelection(int start, int length);

    // Appends at the very end whatever the caret or selection, then leaves the
    // caret after the last code unit with the end in view.
    void AddLetter(const QString &varchar);

    // The four edit commands of the keyboard's edit keys.
    void deleteBack();
    void newLine();
    void clearText();
    void selectWholeText();

    // Display lines: the field's own word wrap at its current width, a last
    // empty line not counted.
    int lineCount() const;
    QString line(int i) const;
    QStringList displayLines() const;

    int toDocPosition(qsizetype crlfPos) const;
    qsizetype fromDocPosition(int docPos) const;

    // Lets a helper reserve a strip of the field for itself.
    using QAbstractScrollArea::setViewportMargins;

Q_SIGNALS:
    // Lets other parts of the program add their entries to the field's menu.
    void contextMenuAboutToShow(QMenu *menu);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void layoutAllBlocks() const;
    void scrollToEnd();
};
