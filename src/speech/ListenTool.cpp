/*
 * Turns a key press or a menu entry into a run of speech, and keeps the mark on the word being
 * heard. toggle starts or stops a run; a first one waits for the speech thread's ready signal,
 * which then calls toggle again. During a run the thread's word signals arm timers that call
 * markWord. m_generation ties those timers to their run: it is raised at start, stop and end, so a
 * timer left from before does nothing.
 */
#include "ListenTool.h"

#include "CompositionArea.h"
#include "SpeechThread.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QTextCursor>
#include <QTimer>

namespace {
// Marks our own extra selection among those others may have set.
constexpr int kSpokenWordProperty = QTextFormat::UserProperty + 17;
} // namespace

ListenTool::ListenTool(CompositionArea *field, QWidget *window)
    : QObject(field)
    , m_field(field)
    , m_action(new QAction(tr("Listen"), this))
{
    setObjectName(QStringLiteral("listenTool"));
    m_action->setObjectName(QStringLiteral("listen"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    m_action->setEnabled(false);
    m_action->setToolTip(tr("Finding out whether speech can be heard…"));
    connect(m_action, &QAction::triggered, this, &ListenTool::toggle);

    QWidget *host = window ? window : field;
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), host);
    connect(shortcut, &QShortcut::activated, this, &ListenTool::toggle);
    m_escape = new QShortcut(QKeySequence(Qt::Key_Escape), host);
    // Switched on when a run starts and off when it has finished, so that this shortcut does not
    // take Escape at other times.
    m_escape->setEnabled(false);
    connect(m_escape, &QShortcut::activated, this, &ListenTool::stop);

}

ListenTool::~ListenTool() = default;

SpeechThread *ListenTool::speech()
{
    if (m_speech)
        return m_speech;
    // Made when first needed: its thread and eSpeak cost nothing until then.
    m_speech = new SpeechThread(this);
    connect(m_speech, &SpeechThread::ready, this, [this](const QString &problem) {
        m_checking = false;
        setProblem(problem);
        if (m_speakWhenReady) {
            // Cleared before toggle; setProblem has set m_known by now, so toggle goes on to speak
            // rather than ask again.
            m_speakWhenReady = false;
            if (m_usable)
                toggle();
        }
    });
    connect(m_speech, &SpeechThread::pieceStarted, this, [this] { m_pieceClock.start(); });
    connect(m_speech, &SpeechThread::wordAhead, this, [this](qsizetype start, qsizetype length, int ms) {
        const int generation = m_generation;
        const int at = m_offset + int(start);
        // `ms` is taken from the start of the piece: a word at 500 told 120 ms into it is marked
        // 380 ms later, and one told late is marked without delay.
        QTimer::singleShot(qMax<qint64>(0, ms - m_pieceClock.elapsed()), this,
                           [this, generation, at, length] { markWord(generation, at, int(length)); });
    });
    connect(m_speech, &SpeechThread::finished, this, [this] {
        // Raised before clearMark, which passes the new number: a timer still waiting cannot bring
        // the mark back.
        ++m_generation;
        clearMark();
        m_escape->setEnabled(false);
        m_action->setText(tr("Listen"));
    });
    return m_speech;
}

bool ListenTool::isSpeaking() const
{
    return m_speech && m_speech->isSpeaking();
}

void ListenTool::check()
{
    if (m_known || m_checking)
        return;
    m_checking = true;
    speech()->check();
}

void ListenTool::setProblem(const QString &problem)
{
    m_known = true;
    m_usable = problem.isEmpty();
    m_action->setEnabled(m_usable);
    const QString keys = m_action->shortcut().toString(QKeySequence::NativeText);
    m_action->setToolTip(m_usable ? tr("Read the selection, or the whole text, aloud (%1)").arg(keys) : problem);
}

void ListenTool::addEntry(QMenu *menu)
{
    check();
    // Tool tips say why the entry is greyed.
    menu->setToolTipsVisible(true);
    menu->addAction(m_action);
}

void ListenTool::toggle()
{
    if (isSpeaking()) {
        stop();
        return;
    }
    if (!m_known) {
        m_speakWhenReady = true;
        check();
        return;
    }
    if (!m_usable)
        return;
    const QTextCursor c = m_field->textCursor();
    const QString all = m_field->document()->toPlainText();
    QString text = all;
    m_offset = 0;
    if (c.hasSelection()) {
        // Word positions are relative to the spoken text: with a selection from 40, a word at 6 is
        // marked at 46.
        m_offset = c.selectionStart();
        text = all.mid(c.selectionStart(), c.selectionEnd() - c.selectionStart());
    }
    if (text.trimmed().isEmpty())
        return;
    ++m_generation;
    m_escape->setEnabled(true);
    m_action->setText(tr("Stop listening"));
    speech()->speak(text);
}

void ListenTool::stop()
{
    if (m_speech)
        m_speech->stop();
    // The label and the Escape shortcut are reset by the finished signal, not here.
    ++m_generation;
    clearMark();
}

void ListenTool::markWord(int generation, int start, int length)
{
    if (generation != m_generation)
        return;
    QList<QTextEdit::ExtraSelection> selections;
    // setExtraSelections replaces the whole list, so those of others are carried over and only our
    // old mark is left out.
    for (const QTextEdit::ExtraSelection &s : m_field->extraSelections())
        if (!s.format.hasProperty(kSpokenWordProperty))
            selections.append(s);
    // characterCount includes the final paragraph end, hence the - 1; the text may also have
    // become shorter since the word was told.
    const int end = qMin(start + length, m_field->document()->characterCount() - 1);
    if (start < end) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_field->document());
        mark.cursor.setPosition(start);
        mark.cursor.setPosition(end, QTextCursor::KeepAnchor);
        mark.format.setBackground(QColor(255, 226, 120));
        mark.format.setProperty(kSpokenWordProperty, true);
        selections.append(mark);
    }
    m_field->setExtraSelections(selections);
}

void ListenTool::clearMark()
{
    // A length of 0 makes markWord take the old mark out and set no new one.
    markWord(m_generation, 0, 0);
}
