#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QTextDocument;

// Tells when an edit step of a document is undone, so that what the edit
// taught (a word counted, a spelling chosen) can be taken back with it.
class UndoWatch : public QObject
{
    Q_OBJECT

public:
    explicit UndoWatch(QTextDocument *document, QObject *parent = nullptr);

    // Calls `undone` once, when the edit step made last is undone. Forgotten
    // when the undo history is dropped (the whole text set anew).
    void watchLastStep(std::function<void()> undone);

private:
    void check();

    struct Watched {
        int steps; // undo steps available just after the edit
        std::function<void()> undone;
    };
    QTextDocument *m_document;
    std::vector<Watched> m_watched; // oldest first
};
