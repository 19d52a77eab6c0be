#include "SlicedInsert.h"

#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTextDocument>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
constexpr int kSliceBudgetMs = 12;    // well inside the 100 ms a user notices
constexpr int kDialogAfterMs = 400;   // a short insert shows no dialog at all
constexpr qsizetype kMinSlice = 1024;
constexpr qsizetype kMaxSlice = 256 * 1024;
constexpr qsizetype kGiveBackEvery = 512 * 1024; // units freed; each time costs a millisecond or so
} // namespace

SlicedInsert::SlicedInsert(QPlainTextEdit *field) : QObject(field), m_field(field)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SlicedInsert::runSlice);
}

SlicedInsert::~SlicedInsert()
{
    delete m_dialog;
}

qsizetype SlicedInsert::sliceEnd(QStringView text, qsizetype from, qsizetype limit)
{
    // Whole paragraphs only: a paragraph that grows slice by slice is laid
    // out again for each, which costs more than taking it at once.
    if (limit >= text.size())
        return text.size();
    const qsizetype before = text.first(limit).lastIndexOf(u'\n');
    if (before >= from)
        return before + 1;
    const qsizetype after = text.indexOf(u'\n', limit);
    return after < 0 ? text.size() : after + 1;
}

void SlicedInsert::start(const QTextCursor &at, QStringList pieces, bool caretAtStart)
{
    if (isRunning())
        finishNow();
    // Every piece but the last ends after a break, so that no slice parts
    // CR from LF or a surrogate pair, even where a piece ends.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        QString &piece = pieces[i];
        const qsizetype end = piece.lastIndexOf(u'\n') + 1;
        if (end == piece.size())
            continue;
        pieces[i + 1].prepend(QStringView(piece).sliced(end));
        piece.truncate(end);
    }
    pieces.removeAll(QString());
    m_pieces = std::move(pieces);
    m_piece = 0;
    m_offset = 0;
    m_done = 0;
    m_total = 0;
    m_freed = 0;
    for (const QString &piece : std::as_const(m_pieces))
        m_total += piece.size();
    m_caretAtStart = caretAtStart;
    m_wasReadOnly = m_field->isReadOnly();
    m_running = true;
    m_clock.start();
    m_cursor = at;
    m_startPos = m_cursor.selectionStart();

    // The first slice takes the selection's place in a new edit block, and
    // every later slice joins it: one undo takes the whole insert back.
    // A small first slice: it runs inside the paste's own key press.
    m_sliceUnits = 16 * 1024;
    if (insertNext(m_total < kSlicedFrom ? m_total : 8 * 1024, true)) {
        end(true);
        return;
    }
    // Keys and typing would land in the middle of the text going in.
    m_field->setReadOnly(true);
    m_timer.start();
}

bool SlicedInsert::insertNext(qsizetype units, bool first)
{
    if (first) {
        m_cursor.beginEditBlock();
        m_cursor.removeSelectedText();
    } else {
        m_cursor.joinPreviousEditBlock();
    }
    while (m_piece < m_pieces.size()) {
        const QString piece = m_pieces.at(m_piece); // shared, not copied
        const qsizetype endAt = sliceEnd(piece, m_offset, m_offset + units);
        if (m_offset == 0 && endAt == piece.size())
            m_cursor.insertText(piece);
        else
            m_cursor.insertText(QStringView(piece).sliced(m_offset, endAt - m_offset).toString());
        units -= endAt - m_offset;
        m_done += endAt - m_offset;
        if (endAt < piece.size()) {
            m_offset = endAt;
            break;
        }
        m_pieces[m_piece++] = QString(); // in the field now
        m_offset = 0;
        if (piece.isDetached()) // the last hold on it: freed below
            m_freed += piece.size();
        if (units <= 0)
            break;
    }
    m_cursor.endEditBlock();
    giveBackFreed();
    return m_piece >= m_pieces.size();
}

void SlicedInsert::giveBackFreed()
{
    // Pieces made on another thread (a file read) are freed into that
    // thread's heap, which glibc keeps for the thread and does not give back
    // by itself: the field could not grow into it, and a long text would
    // take twice its size until long after it is in.
    if (m_freed < kGiveBackEvery)
        return;
    m_freed = 0;
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void SlicedInsert::runSlice()
{
    QElapsedTimer slice;
    slice.start();
    const qsizetype before = m_done;
    const bool done = insertNext(m_sliceUnits);
    const qsizetype units = m_done - before;
    // Aim the next slice at the budget from what this one cost, growing at
    // most twofold: a slice that was cheap by chance must not lead to one
    // that holds the window.
    const qint64 ms = qMax<qint64>(1, slice.elapsed());
    m_sliceUnits = qBound(kMinSlice, qMin(units * kSliceBudgetMs / ms, 2 * qMax(units, m_sliceUnits)), kMaxSlice);
    if (done) {
        end(true);
        return;
    }
    Q_EMIT progress(m_done, m_total);
    if (!m_dialog && m_clock.elapsed() >= kDialogAfterMs) {
        // Qt's own Cancel button, in the user's language.
        m_dialog = new QProgressDialog(m_field->window());
        m_dialog->setRange(0, 1000);
        m_dialog->setLabelText(tr("Putting the text in…"));
        m_dialog->setObjectName(QStringLiteral("insertProgress"));
        m_dialog->setAccessibleName(m_dialog->labelText());
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        connect(m_dialog, &QProgressDialog::canceled, this, &SlicedInsert::cancel);
        m_dialog->show();
    }
    if (m_dialog)
        m_dialog->setValue(int(m_done * 1000 / m_total));
    m_timer.start();
}

void SlicedInsert::finishNow()
{
    if (!isRunning())
        return;
    m_timer.stop();
    insertNext(m_total - m_done);
    end(true);
}

void SlicedInsert::cancel()
{
    if (!isRunning())
        return;
    m_timer.stop();
    // The slices and the removed selection are one edit block: one undo
    // takes all of it back.
    m_field->document()->undo();
    end(false);
}

void SlicedInsert::end(bool completed)
{
    m_running = false;
    m_field->setReadOnly(m_wasReadOnly);
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
    }
    if (completed) {
        QTextCursor c = m_cursor;
        if (m_caretAtStart)
            c.setPosition(m_startPos);
        m_field->setTextCursor(c);
        m_field->ensureCursorVisible();
    }
    m_pieces.clear();
    m_piece = 0;
    m_offset = 0;
    m_cursor = QTextCursor();
    m_done = 0;
    m_total = 0;
    Q_EMIT finished(completed);
}
