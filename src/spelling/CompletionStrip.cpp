#include "CompletionStrip.h"

#include "ArabicScript.h"
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "KeyOutlet.h"
#include "Settings.h"
#include "StripHost.h"
#include "UndoWatch.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The language of the keyboard's typing mode, as the settings keep its name
// ("Persian", "Arabic from Latin"); none for Latin or before one is chosen.
std::optional<Language> keyboardLanguage(const Settings &settings)
{
    const std::optional<QString> mode = settings.writingMode();
    if (mode && mode->startsWith(u"Persian"))
        return Language::Persian;
    if (mode && mode->startsWith(u"Arabic"))
        return Language::Arabic;
    return std::nullopt;
}

} // namespace

CompletionStrip::CompletionStrip(CompositionArea *field, StripHost *strip, DictionaryService *service, Settings *settings)
    : QObject(field), m_field(field), m_host(strip), m_settings(settings), m_completer(*service),
      m_enabled(settings->flag(Settings::Flag::Completion))
{
    setObjectName(QStringLiteral("CompletionStrip"));
    m_service = service;
    m_undo = new UndoWatch(field->document(), this);
    m_host->setUp(StripHost::Completions, tr("Word completions"), [this](int index) { choose(index); });
    connect(field, &QPlainTextEdit::cursorPositionChanged, this, &CompletionStrip::refresh);
    // A selection taken away with the caret left where it was moves nothing.
    connect(field, &QPlainTextEdit::selectionChanged, this, &CompletionStrip::refresh);
    connect(field->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { noteFinishedWord(position, added); });
    connect(service, &DictionaryService::dictionaryReady, this, &CompletionStrip::refresh);
}

CompletionStrip::~CompletionStrip()
{
    if (m_host)
        m_host->clear(StripHost::Completions);
}

bool CompletionStrip::isShown() const
{
    return m_host && m_host->shown() == StripHost::Completions && m_host->isVisibleTo(m_field);
}

void CompletionStrip::setEnabled(bool on)
{
    m_enabled = on;
    m_settings->keepFlag(Settings::Flag::Completion, on);
    refresh();
}

void CompletionStrip::refresh()
{
    m_completions.clear();
    m_partial.clear();
    m_before.clear();
    const QTextCursor caret = m_field->textCursor();
    // Not while a word is being spelled in Latin letters: its candidates are shown.
    const bool spelling = caret.block().layout() && !caret.block().layout()->preeditAreaText().isEmpty();
    if (m_enabled && !caret.hasSelection() && !spelling) {
        const QTextBlock block = caret.block();
        const QString text = block.text();
        m_partial = WordCompleter::partialWordBefore(text, caret.positionInBlock());
        m_completer.setKeyboardLanguage(keyboardLanguage(*m_settings));
        // The next word, but not in an empty field; at a line's start the
        // line before tells its language.
        m_before = caret.positionInBlock() == 0 && block.previous().isValid()
            ? block.previous().text() + u'\n' : text.first(caret.positionInBlock() - m_partial.size());
        if (!m_partial.isEmpty() || caret.position() > 0)
            m_completions = m_completer.complete(m_partial, kMax, m_before);
        // A completion that is just the word written offers nothing.
        if (m_completions.size() == 1 && m_completions.first().word == m_partial)
            m_completions.clear();
    }
    if (!m_host)
        return;
    QList<StripItem> items;
    for (qsizetype i = 0; i < m_completions.size(); ++i)
        items.append({m_completions[i].word,
                      (m_partial.isEmpty() ? tr("Writes the next word (%1)") : tr("Completes the word (%1)")).arg(StripHost::numberKey(i + 1)),
                      StripLook::Plain});
    m_host->setItems(StripHost::Completions, items);
}

void CompletionStrip::noteFinishedWord(int position, int added)
{
    // One character after a word that ends it: the word counts as written.
    if (added != 1)
        return;
    const QTextBlock block = m_field->document()->findBlock(position);
    const QString text = block.text();
    const int at = position - block.position();
    if (at <= 0 || at >= text.size() || ArabicScript::isWordChar(text[at].unicode())
        || text[at].unicode() == ArabicScript::zwnj)
        return;
    const QString word = WordCompleter::partialWordBefore(text, at);
    if (!word.isEmpty())
        m_completer.noteWritten(word, text.first(at - word.size()));
}

void CompletionStrip::choose(int index)
{
    if (index < 0 || index >= m_completions.size())
        return;
    const WordCompleter::Completion c = m_completions[index];
    const QString before = m_before; // the edit below asks the strip again
    QTextCursor cursor = m_field->textCursor();
    if (WordCompleter::partialWordBefore(cursor.block().text(), cursor.positionInBlock()) != m_partial)
        return; // the text moved on under the strip
    // What was written stays: its marks, joiners and letters, whatever form
    // of a letter the word has.
    const QString word = ArabicScript::keepWritten(m_partial, c.word);
    const KeyOutlet &outlet = m_field->outlet();
    if (outlet.isOn()) {
        // Another program has the partial word too: finish it there first.
        const bool extends = word.startsWith(m_partial);
        bool sent = true;
        for (qsizetype i = 0; sent && !extends && i < m_partial.size(); ++i) {
            if (!m_partial[i].isLowSurrogate())
                sent = outlet.send(KeyOutlet::Edit::DeleteBack);
        }
        const QString rest = (extends ? word.mid(m_partial.size()) : word) + c.after;
        if (!sent || (!rest.isEmpty() && !outlet.send(KeyOutlet::Edit::Text, rest)))
            return;
    }
    cursor.beginEditBlock();
    // Back by code units: a step on screen would take a ZWNJ or a mark
    // together with its letter, and eat into the word before.
    cursor.setPosition(cursor.position() - int(m_partial.size()), QTextCursor::KeepAnchor);
    cursor.insertText(word + c.after);
    cursor.endEditBlock();
    m_field->setTextCursor(cursor);
    if (c.after == u' ' && !outlet.isOn())
        m_field->markSoftSpace();
    m_completer.noteWritten(c.word, before);
    // The undo watch is this strip's: it goes with it.
    m_undo->watchLastStep(
        [this, word = c.word, before] {
            m_service->wordCounts().unlearn(word);
            m_completer.forgetWritten(word, before);
        },
        [this, word = c.word, before] { m_completer.noteWritten(word, before); });
    refresh();
}
