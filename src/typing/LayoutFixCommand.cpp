#include "LayoutFixCommand.h"

#include "CompositionArea.h"
#include "DictionaryService.h"
#include "LayoutFix.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QToolTip>

#include <atomic>

namespace {

// Compiled once, on whichever thread first asks (the pool's, normally).
const LayoutFix::Layouts &layouts()
{
    static const LayoutFix::Layouts compiled = LayoutFix::Layouts::compile();
    return compiled;
}
std::atomic_bool s_layoutsCompiled{false};
std::atomic_bool s_layoutsStarted{false};

bool settled(DictionaryService::State state)
{
    return state != DictionaryService::State::NotLoaded && state != DictionaryService::State::Loading;
}

} // namespace

LayoutFixCommand::LayoutFixCommand(CompositionArea *field, DictionaryService *service)
    : QObject(field), m_field(field), m_service(service)
{
    connect(service, &DictionaryService::dictionaryReady, this, &LayoutFixCommand::tryPending);
    connect(service, &DictionaryService::dictionaryFailed, this, &LayoutFixCommand::tryPending);
}

void LayoutFixCommand::addEntry(QMenu *menu)
{
    QAction *action = menu->addAction(tr("Fix keyboard layout"));
    action->setToolTip(tr("Converts the selection, or the last word, typed with the wrong keyboard layout"));
    // Run once the menu is gone: it may ask which way to convert.
    connect(action, &QAction::triggered, this, [this] { QMetaObject::invokeMethod(this, &LayoutFixCommand::fix, Qt::QueuedConnection); });
    // The menu is open: a good moment to start loading what the entry needs.
    prepare();
}

bool LayoutFixCommand::prepare()
{
    if (!s_layoutsStarted.exchange(true)) {
        QThreadPool::globalInstance()->start([] {
            layouts();
            s_layoutsCompiled = true;
        });
    }
    bool ready = s_layoutsCompiled;
    for (const Language language : {Language::Persian, Language::Arabic}) {
        m_service->requestLoad(language);
        ready = ready && settled(m_service->state(language));
    }
    return ready;
}

bool LayoutFixCommand::fix()
{
    QTextCursor cursor = m_field->textCursor();
    if (!cursor.hasSelection()) {
        // The last word before the caret, spaces after it left alone.
        const QString text = m_field->toPlainText();
        qsizetype end = cursor.position();
        while (end > 0 && text[end - 1].isSpace())
            --end;
        qsizetype start = end;
        while (start > 0 && !text[start - 1].isSpace())
            --start;
        if (start == end)
            return false;
        cursor.setPosition(int(start));
        cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    }
    const QString typed = cursor.selectedText();
    if (prepare()) {
        m_pending = false;
        return convert(cursor, typed, true);
    }
    // A later request replaces one still waiting.
    m_pending = true;
    m_typed = typed;
    m_start = QTextCursor(m_field->document());
    m_start.setPosition(cursor.selectionStart());
    m_end = QTextCursor(m_field->document());
    m_end.setPosition(cursor.selectionEnd());
    m_end.setKeepPositionOnInsert(true);
    tell(tr("Loading the dictionaries: the text is converted when they are ready."));
    // Told when the layouts are compiled (waiting, if need be, on the
    // compile already under way), on the window's thread.
    QPointer<LayoutFixCommand> self(this);
    QThreadPool::globalInstance()->start([self] {
        layouts();
        s_layoutsCompiled = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self] {
            if (self)
                self->tryPending();
        }, Qt::QueuedConnection);
    });
    return false;
}

void LayoutFixCommand::tryPending()
{
    if (!m_pending || !prepare())
        return;
    m_pending = false;
    QTextCursor range(m_field->document());
    range.setPosition(m_start.position());
    range.setPosition(m_end.position(), QTextCursor::KeepAnchor);
    if (m_start.position() > m_end.position() || range.selectedText() != m_typed) {
        tell(tr("Not converted: the words were changed while the dictionaries loaded."));
        Q_EMIT finished(false);
        return;
    }
    QToolTip::hideText();
    // The caret stays where the user has put it since.
    Q_EMIT finished(convert(range, m_typed, false));
}

bool LayoutFixCommand::convert(QTextCursor cursor, const QString &typed, bool moveCaret)
{
    if (!layouts().usable()) {
        QMessageBox::warning(m_field, tr("Fix keyboard layout"), tr("The keyboard layouts could not be loaded (is xkb-data installed?)."));
        return false;
    }
    // The dictionaries are loaded (or known to be missing): this does not wait.
    LayoutFix::Result r = LayoutFix::fix(typed, layouts(), *m_service);
    QString replacement = r.text;
    if (!r.decided) {
        QMessageBox ask(QMessageBox::Question, tr("Fix keyboard layout"),
                        tr("No dictionary can tell which layout was meant. Convert to:"), QMessageBox::Cancel, m_field);
        QPushButton *toScript = ask.addButton(r.toArabicScript, QMessageBox::AcceptRole);
        QPushButton *toLatin = ask.addButton(r.toLatin, QMessageBox::AcceptRole);
        ask.exec();
        if (ask.clickedButton() == toScript)
            replacement = r.toArabicScript;
        else if (ask.clickedButton() == toLatin)
            replacement = r.toLatin;
        else
            return false;
        if (cursor.selectedText() != typed)
            return false;
    }
    if (replacement == typed)
        return false;
    // One edit: a single undo brings the typed text back.
    cursor.insertText(replacement);
    if (moveCaret)
        m_field->setTextCursor(cursor);
    return true;
}

void LayoutFixCommand::tell(const QString &text)
{
    Q_EMIT note(text);
    if (m_field->isVisible())
        QToolTip::showText(m_field->mapToGlobal(m_field->cursorRect().bottomLeft()), text, m_field);
}
