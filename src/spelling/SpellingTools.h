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
class QTextCursor;

// Spell check in the text field: the underline, and in the field's menu the
// suggestions for the word clicked, "Add to dictionary", "Ignore", the on/off
// toggle (kept between runs) and what to install when a dictionary is missing.
class SpellingTools : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kEnabledKey = "spelling/enabled";

    // The service is not owned and must outlive this.
    SpellingTools(CompositionArea *field, DictionaryService *service);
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

    void addEntries(QMenu *menu, int docPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();

    CompositionArea *m_field;
    DictionaryService *m_service;
    SpellChecker m_checker;
    QPointer<SpellHighlighter> m_highlighter; // the document's child
    bool m_enabled;
    int m_menuPos = -1; // where the menu was asked for, in the document
};
