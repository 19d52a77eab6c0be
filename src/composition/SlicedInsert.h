#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTimer>

class QPlainTextEdit;
class QProgressDialog;

// Puts a long text into a field a slice at a time from the event loop, so
// the window repaints and answers meanwhile instead of freezing for the
// whole insert. The slices make one undo step, as a paste is. While it runs
// the field is read-only; a progress dialog comes up when it takes a while,
// and Cancel puts the field back as it was.
class SlicedInsert : public QObject
{
    Q_OBJECT

public:
    // Texts at least this long go in slices; shorter ones at once.
    static constexpr qsizetype kSlicedFrom = 256 * 1024;

    explicit SlicedInsert(QPlainTextEdit *field);
    ~SlicedInsert() override;

    // Replaces the selection of `at` with the text, in pieces, each let go
    // of once it is in, so that what is still to come shrinks as the field
    // grows. A piece that does not end after a line break gives its last
    // part to the next one. `caretAtStart` leaves the caret before the text
    // (an opened file) rather than after it.
    void start(const QTextCursor &at, QStringList pieces, bool caretAtStart);
    bool isRunning() const { return m_timer.isActive() || m_running; }
    // Stops and puts back the text as it was before start().
    void cancel();
    // Puts the rest in at once (the text is needed now).
    void finishNow();

    // Where a slice from `from` ends: after the last line break before
    // `limit`, else after the first one past it, else at the text's end. So
    // a slice never parts CR from LF, a surrogate pair, or a paragraph.
    static qsizetype sliceEnd(QStringView text, qsizetype from, qsizetype limit);

Q_SIGNALS:
    void progress(qsizetype done, qsizetype total);
    void finished(bool completed);

private:
    void runSlice();
    // Puts in about `units` more, whole paragraphs; true once all is in.
    bool insertNext(qsizetype units, bool first = false);
    void giveBackFreed();
    void end(bool completed);

    QPlainTextEdit *m_field;
    QStringList m_pieces;
    qsizetype m_piece = 0;  // the one going in
    qsizetype m_offset = 0; // how much of it is in
    qsizetype m_done = 0;
    qsizetype m_total = 0;
    qsizetype m_freed = 0; // units of pieces freed and not yet given back
    int m_startPos = 0;
    QTextCursor m_cursor; // after what went in so far
    bool m_caretAtStart = false;
    bool m_wasReadOnly = false;
    bool m_running = false;
    qsizetype m_sliceUnits = 32 * 1024;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
};
