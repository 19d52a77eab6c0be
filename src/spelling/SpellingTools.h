#pragma once

#include "ArabicScript.h"
#include "SpellChecker.h"
#include "SpellHighlighter.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class CompositionArea;
class DictionaryService;
class QMenu;
class Settings;
class QTextCursor;

// Spell check in the text field: the underline; in the text's menu the
// suggestions for the word clicked, "Add to dictionary" and "Ignore"; and the
// on/off switch (kept between runs) with what to install when a dictionary
// is missing.
class SpellingTools : public QObject
{
    Q_OBJECT

public:
    // The service and the settings are not owned and must outlive this.
    SpellingTools(CompositionArea *field, DictionaryService *service, Settings *settings);
    ~SpellingTools() override;

    bool isEnabled() const;
    void setEnabled(bool on); // remembered
    SpellHighlighter *highlighter() const { return m_highlighter; }
    SpellChecker &checker() { return m_checker; }

    // The misspelt word at a position of the document, if any.
    struct Word {
        int start = 0; // in the document
        QString text;
    };
    std::optional<Word> misspeltAt(int docPos) const;
    // Puts a suggestion in place of the word, as one undo step.
    void replace(const Word &word, const QString &with);

    // The suggestions for the word at `docPos`, above what the menu holds.
    void addEntries(QMenu *menu, int docPos);
    // The same for the word the menu was opened on (or the caret's).
    void addSuggestions(QMenu *menu);
    void addSwitch(QMenu *menu);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();

    CompositionArea *m_field;
    DictionaryService *m_service;
    Settings *m_settings;
    SpellChecker m_checker;
    QPointer<SpellHighlighter> m_highlighter; // the document's child
    bool m_enabled;
    int m_menuPos = -1; // where the menu was asked for, in the document
};
