#pragma once

#include "KeyOutlet.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <QStringList>

#include <functional>
#include <memory>

class KeyPipeline;
class QMenu;
class DisplayLines;
class ShapedTextKeeper;
class SlicedInsert;
class UndoSteps;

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
    ~CompositionArea() override;

    // Whole text, hard breaks as CR LF.
    QString text() const;
    // Replaces everything; caret at 0, view at the top.
    void setText(const QString &text);
    // Replaces everything as one undo step, caret after the text. A long
    // text goes in slices, as a long paste does, so the window never
    // freezes; insertFinished() tells when it is all there.
    void putText(const QString &text);
    // The same with the text in pieces, each let go of once it is in; a
    // piece should end after a break, or it is joined to the next.
    void putText(QStringList pieces);
    bool isInserting() const;
    // Stops a long insert and puts the text back as it was before it.
    void cancelInsert();
    qsizetype textLength() const;

    // Caret and selection in CR LF code units.
    int selStart() const;
    int selLength() const;
    void setSelStart(int pos);
    void setSelection(int start, int length);

    // Appends at the very end whatever the caret or selection, then leaves the
    // caret after the last code unit with the end in view.
    void AddLetter(const QString &varchar);

    // The space just before the caret was written by the program after a
    // finished word (a chosen completion). Until the text or the caret moves
    // on, a vowel mark or a closing sign typed next goes before it and a ZWNJ
    // takes its place: see softSpaceBefore().
    void markSoftSpace();
    // Writes `text` at the caret over a soft space there, as typing it would;
    // false, writing nothing, where no soft space gives way to it.
    bool writeOverSoftSpace(const QString &text);

    // Finishes a word still being typed through an input method (a word
    // spelled in Latin letters is written as its first spelling), so that
    // what is read next holds it. Reading the text is no edit of the user's.
    void finishInput() const;

    // The four edit commands of the keyboard's edit keys.
    void deleteBack();
    void newLine();
    void clearText();
    void selectWholeText();

    // Display lines: the field's own word wrap at its current width, a last
    // empty line not counted. Counts are kept as the text changes, so after the
    // first call only the paragraphs edited since are laid out again.
    int lineCount() const;
    QString line(int i) const;
    QStringList displayLines() const;
    // Calls `visit` with each display line in order until it returns false,
    // without gathering them; a line is valid only during its call.
    void forEachDisplayLine(const std::function<bool(QStringView)> &visit) const;

    // Every display line written by `encode`, a `separator` between two, in
    // one string. Kept for the last encoder and separator asked for, so that
    // only the paragraphs changed since the last call are written again.
    using LineEncoder = void (*)(QString &out, QStringView line);
    QString joinedDisplayLines(LineEncoder encode, QLatin1StringView separator) const;

    int toDocPosition(qsizetype crlfPos) const;
    qsizetype fromDocPosition(int docPos) const;

    // Lets a helper reserve a strip of the field for itself.
    using QAbstractScrollArea::setViewportMargins;

    // Where what the keys write goes while typing into others is on.
    KeyOutlet &outlet() { return m_outlet; }
    const KeyOutlet &outlet() const { return m_outlet; }
    // The field's key handlers, in their fixed order.
    KeyPipeline &keyPipeline() const { return *m_keyPipeline; }

private:
    KeyOutlet m_outlet;
    KeyPipeline *m_keyPipeline; // a child, made first
public:

Q_SIGNALS:
    // Lets other parts of the program add their entries to the field's menu.
    void contextMenuAboutToShow(QMenu *menu);
    // Before a key of the keyboard or setText changes the text, so that a
    // word being typed through an input method is finished first.
    void aboutToEdit();
    // The Clear key is about to empty the field (the text is still there).
    void aboutToClear();
    // The text is about to be read whole (closing, saving, a web button).
    void aboutToRead();
    // A long paste or putText() has ended: all there, or cancelled.
    void insertFinished(bool completed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void beforeEdit(); // finishes a long insert, then says aboutToEdit()
    void keyPress(QKeyEvent *event);
    static bool isOneChar(QStringView text);
    bool typeOverSoftSpace(int position, const QString &text);
    void scrollToEnd();

    std::unique_ptr<DisplayLines> m_lines;
    std::unique_ptr<ShapedTextKeeper> m_shapedText;
    std::unique_ptr<UndoSteps> m_undoSteps;
    SlicedInsert *m_slicedInsert = nullptr;
    int m_softSpace = -1; // the position after a soft space, or -1
};
