#include "SlicedInsert.h"

#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTextDocument>

namespace {
constexpr int kSliceBudgetMs = 12;    // well inside the 100 ms a user notices
constexpr int kDialogAfterMs = 400;   // a short insert shows no dialog at all
constexpr qsizetype kMinSlice = 1024;
constexpr qsizetype kMaxSlice = 256 * 1024;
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

void SlicedInsert::start(const QTextCursor &at, const QString &text, bool caretAtStart)
{
    if (isRunning())
        finishNow();
    m_text = text;
    m_done = 0;
    m_caretAtStart = caretAtStart;
    m_wasReadOnly = m_field->isReadOnly();
    m_running = true;
    m_clock.start();
    m_cursor = at;
    m_startPos = m_cursor.selectionStart();

    // The first slice takes the selection's place in a new edit block, and
    // every later slice joins it: one undo takes the whole insert back.
    // A small first slice: it runs inside the paste's own key press.
    const qsizetype first = m_text.size() < kSlicedFrom ? m_text.size() : sliceEnd(m_text, 0, 8 * 1024);
    m_sliceUnits = 16 * 1024;
    if (insertUpTo(first, true)) {
        end(true);
        return;
    }
    // Keys and typing would land in the middle of the text going in.
    m_field->setReadOnly(true);
    m_timer.start();
}

bool SlicedInsert::insertUpTo(qsizetype endAt, bool first)
{
    if (first)
        m_cursor.beginEditBlock();
    else
        m_cursor.joinPreviousEditBlock();
    if (first)
        m_cursor.removeSelectedText();
    m_cursor.insertText(QStringView(m_text).mid(m_done, endAt - m_done).toString());
    m_cursor.endEditBlock();
    m_done = endAt;
    return m_done >= m_text.size();
}

void SlicedInsert::runSlice()
{
    QElapsedTimer slice;
    slice.start();
    const qsizetype endAt = sliceEnd(m_text, m_done, m_done + m_sliceUnits);
    const qsizetype units = endAt - m_done;
    const bool done = insertUpTo(endAt);
    // Aim the next slice at the budget from what this one cost, growing at
    // most twofold: a slice that was cheap by chance must not lead to one
    // that holds the window.
    const qint64 ms = qMax<qint64>(1, slice.elapsed());
    m_sliceUnits = qBound(kMinSlice, qMin(units * kSliceBudgetMs / ms, 2 * qMax(units, m_sliceUnits)), kMaxSlice);
    if (done) {
        end(true);
        return;
    }
    Q_EMIT progress(m_done, m_text.size());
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
        m_dialog->setValue(int(m_done * 1000 / m_text.size()));
    m_timer.start();
}

void SlicedInsert::finishNow()
{
    if (!isRunning())
        return;
    m_timer.stop();
    insertUpTo(m_text.size());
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
    m_text.clear();
    m_text.squeeze();
    m_cursor = QTextCursor();
    m_done = 0;
    Q_EMIT finished(completed);
}
