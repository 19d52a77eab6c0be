#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QTextDocument;

// Tells when an edit step of a document is undone, so that what the edit
// taught (a word counted, a spelling chosen) can be taken back with it, and
// when it is redone, so that it teaches again.
class UndoWatch : public QObject
{
    Q_OBJECT

public:
    explicit UndoWatch(QTextDocument *document, QObject *parent = nullptr);

    // Calls `undone` each time the edit step made last is undone and
    // `redone` each time it is redone. Forgotten once it can no longer be
    // redone (a new edit after the undo) or the undo history is dropped
    // (the whole text set anew).
    void watchLastStep(std::function<void()> undone, std::function<void()> redone = {});

private:
    void check();

    struct Watched {
        int steps; // undo steps available just after the edit
        std::function<void()> undone, redone;
    };
    QTextDocument *m_document;
    std::vector<Watched> m_done; // oldest first
    std::vector<Watched> m_undone; // undone, the latest last
};
