#pragma once

#include <QString>
#include <QStringView>

// What the composition area should hold, kept as a plain string in CR LF
// code units with a caret and a selection: the reference the fuzzer, the
// soak and the hostile-input tests check the real widget against.
class PlainText
{
public:
    QString text;
    qsizetype selStart = 0;
    qsizetype selLength = 0;

    // The field keeps every code unit as it is, except that each line break
    // (CR LF, a lone CR or LF, U+2029, and the two code units U+FDD0/U+FDD1
    // that Qt's document reserves for frames) becomes one CR LF.
    static QString withCrLfBreaks(QStringView s);

    // A position as the field takes it: clamped to the text, and one between
    // CR and LF moved back before the break.
    qsizetype fixPosition(qsizetype pos) const;

    void addLetter(QStringView s);
    void deleteBack();
    void newLine();
    void clear();
    void selectAll();
    void setSelStart(qsizetype pos);
    void setSelection(qsizetype start, qsizetype length);
    // Typing or pasting: replaces the selection, caret after the new text.
    void insertAtCaret(QStringView s);

private:
    void removeSelection();
};
