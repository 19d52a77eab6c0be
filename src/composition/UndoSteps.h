#pragma once

#include <QStringView>

class QTextDocument;

// Which of the field's edits one undo takes back together. Qt merges inserts
// made in a row into one step; the field gives a new word or a phrase a step
// of its own, and the next letters of a word join the step of its first,
// whether they come from the keyboard's keys or the physical keyboard.
class UndoSteps
{
public:
    explicit UndoSteps(const QTextDocument &document) : m_document(document) { }

    static bool isOneChar(QStringView text);
    static bool isWordPart(char32_t c);

    // Whether `text` added at `position` joins the step of the last add: a
    // letter straight after its letter, with nothing done in between, and
    // not the first letter of a new word.
    bool continuesLastAdd(int position, QStringView text) const;
    // An add just ended at `position`.
    void added(int position, QStringView text);
    // Whether `typed` at `caret` is the first letter of a word.
    bool startsWord(int caret, QStringView typed) const;

private:
    char32_t charBefore(int position) const;

    const QTextDocument &m_document;
    struct LastAdd {
        int revision = -1;
        int position = -1;
        bool single = false;
    } m_last;
};
