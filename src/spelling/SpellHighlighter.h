#pragma once

#include "ArabicScript.h"

#include <QElapsedTimer>
#include <QList>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTimer>

#include <deque>

class SpellChecker;

// Draws a red wavy line under misspelt words. Only the look of the text is
// touched, never the text, its undo history or what is copied.
//
// A paragraph edited by a key click is checked at once (the checker keeps
// its verdicts, so only the touched word costs a dictionary lookup). Long or
// many paragraphs, such as a big paste, are checked later in short slices
// from a zero-time timer, so the window keeps answering meanwhile.
class SpellHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Paragraphs longer than this, and anything past this much text in one
    // go, are checked in slices.
    static constexpr qsizetype kAtOnce = 2000;
    static constexpr int kSliceMs = 4;

    SpellHighlighter(SpellChecker &checker, QTextDocument *document);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Checks every paragraph again, in slices (a dictionary came, a word
    // was added or ignored).
    void recheckAll();
    bool isBusy() const { return !m_queue.empty(); }

Q_SIGNALS:
    void idle(); // the last slice is done

protected:
    void highlightBlock(const QString &text) override;

private:
    struct Job {
        QTextBlock block;
        int revision;
        QString text;
        qsizetype done = 0;
        QList<ArabicScript::Span> found;
    };
    void enqueue(const QTextBlock &block);
    void runSlice();
    void paint(const QList<ArabicScript::Span> &spans);

    SpellChecker &m_checker;
    bool m_enabled = true;
    std::deque<Job> m_queue;
    QTimer m_slicer;
    // Text checked at once since the event loop last turned.
    qsizetype m_atOnceUnits = 0;
    bool m_repainting = false; // highlightBlock called for a finished job
};
