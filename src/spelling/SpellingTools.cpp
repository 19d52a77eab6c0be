/*
 * Ties one spell checker to both the field's underlines and its context menu. The highlighter is
 * made late, by a zero-time timer or by the first setEnabled(), so code that can run earlier has
 * to allow for its absence. A right click passes through eventFilter(), which notes the text
 * position under the mouse; addSuggestions() uses that position once and then forgets it. Menu
 * actions carry copies of the word, and replace() compares the text again before it edits.
 */
#include "SpellingTools.h"

#include "CompositionArea.h"
#include "DictionaryService.h"
#include "SettingToggle.h"
#include "Settings.h"
#include "SpellHighlighter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTimer>

SpellingTools::SpellingTools(CompositionArea *field, DictionaryService *service, Settings *settings)
    : QObject(field), m_field(field), m_service(service), m_settings(settings), m_checker(*service),
      m_enabled(settings->flag(Settings::Flag::SpellCheck))
{
    // The viewport is watched, not the field, so a context menu event's pos() is already in the
    // coordinates cursorForPosition() expects.
    field->viewport()->installEventFilter(this);
    // A dictionary may finish loading before attach() has run, hence the null test.
    connect(service, &DictionaryService::checkerReady, this, [this] {
        if (m_highlighter)
            m_highlighter->recheckAll();
    });
    // Not before the window is first shown: nothing of the start changes.
    QTimer::singleShot(0, this, &SpellingTools::attach);
}

SpellingTools::~SpellingTools()
{
    // The highlighter belongs to the document, which may live on after this object and its
    // checker. If the document went first, the QPointer is null and the delete does nothing.
    delete m_highlighter; // it uses the checker
}

void SpellingTools::attach()
{
    // Both the start timer and setEnabled() come here, and whichever is second must not make
    // another highlighter.
    if (m_highlighter)
        return;
    m_highlighter = new SpellHighlighter(m_checker, m_field->document());
    // A new highlighter starts enabled, so this call only has an effect when checking is off.
    m_highlighter->setEnabled(m_enabled);
}

bool SpellingTools::isEnabled() const
{
    return m_enabled;
}

void SpellingTools::setEnabled(bool on)
{
    m_enabled = on;
    m_settings->keepFlag(Settings::Flag::SpellCheck, on);
    // The switch can be used before the start timer fires; without this the next line would have
    // no highlighter.
    attach();
    m_highlighter->setEnabled(on);
}

std::optional<SpellingTools::Word> SpellingTools::misspeltAt(int docPos) const
{
    if (!m_enabled)
        return std::nullopt;
    const QTextBlock block = m_field->document()->findBlock(docPos);
    if (!block.isValid())
        return std::nullopt;
    const QString text = block.text();
    // Spans count from the paragraph's start, document positions do not: in a paragraph starting
    // at 40, docPos 45 looks up offset 5, and a word found at offset 3 is returned with start 43.
    const ArabicScript::Span span = ArabicScript::wordAt(text, docPos - block.position());
    if (span.length == 0)
        return std::nullopt;
    const QStringView word = QStringView(text).mid(span.start, span.length);
    // check() is not const, so this const method has to cast to ask for a verdict.
    if (const_cast<SpellChecker &>(m_checker).check(word) != SpellChecker::Verdict::Misspelt)
        return std::nullopt;
    return Word{block.position() + int(span.start), word.toString()};
}

void SpellingTools::replace(const Word &word, const QString &with)
{
    QTextCursor cursor(m_field->document());
    cursor.setPosition(word.start);
    cursor.setPosition(word.start + int(word.text.size()), QTextCursor::KeepAnchor);
    if (cursor.selectedText() != word.text)
        return; // the text changed under the menu
    // Inserting over a selection removes the old word and adds the new one as a single undo step.
    cursor.insertText(with);
    m_field->setTextCursor(cursor);
}

void SpellingTools::addEntries(QMenu *menu, int docPos)
{
    // Taken before anything is inserted, so new entries land above the old ones in the order they
    // are made. For an empty menu it is null, and inserting before null appends.
    QAction *first = menu->actions().value(0);
    auto insert = [&](QAction *action) { menu->insertAction(first, action); };

    if (const auto word = misspeltAt(docPos)) {
        const QStringList suggestions = m_checker.suggestions(word->text, 7);
        if (suggestions.isEmpty()) {
            auto *none = new QAction(tr("No suggestions"), menu);
            none->setEnabled(false);
            insert(none);
        }
        for (const QString &s : suggestions) {
            auto *action = new QAction(s, menu);
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
            connect(action, &QAction::triggered, this, [this, w = *word, s] { replace(w, s); });
            insert(action);
        }
        auto *add = new QAction(tr("Add to dictionary"), menu);
        connect(add, &QAction::triggered, this, [this, w = word->text] {
            m_checker.addToDictionary(w); // saved at once
            m_highlighter->recheckAll();
        });
        insert(add);
        auto *ignore = new QAction(tr("Ignore"), menu);
        connect(ignore, &QAction::triggered, this, [this, w = word->text] {
            m_checker.ignore(w);
            m_highlighter->recheckAll();
        });
        insert(ignore);
        menu->insertSeparator(first);
    }
}

void SpellingTools::addSuggestions(QMenu *menu)
{
    // A menu opened by keyboard leaves m_menuPos at -1, so the caret's word is used.
    addEntries(menu, m_menuPos >= 0 ? m_menuPos : m_field->textCursor().position());
    // Reset so that a later keyboard menu does not offer the word of an earlier click.
    m_menuPos = -1;
}

void SpellingTools::addSwitch(QMenu *menu)
{
    addSettingToggle(menu, m_settings, {Settings::Flag::SpellCheck, "spellCheck", tr("Check spelling")}, this,
                     [this](bool on) { setEnabled(on); });
    for (Language language : allLanguages) {
        const DictionaryService::Availability a = m_service->availability(language);
        if (a.available)
            continue;
        const QString name = language == Language::Persian ? tr("Persian") : tr("Arabic");
        // A greyed line that only informs: it names the package to install.
        auto *missing = menu->addAction(tr("No %1 dictionary: install %2").arg(name, a.package));
        missing->setEnabled(false);
    }
}

bool SpellingTools::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        const auto *e = static_cast<QContextMenuEvent *>(event);
        if (e->reason() != QContextMenuEvent::Keyboard)
            m_menuPos = m_field->cursorForPosition(e->pos()).position();
    }
    return QObject::eventFilter(watched, event);
}
