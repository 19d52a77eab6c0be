#pragma once

#include "StripHost.h"
#include "WordCompleter.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CompositionArea;
class DictionaryService;
class Settings;
class UndoWatch;


// Completions of the word being written, on the row under the text field
// (see StripHost) in place of the typing modes while there is something to
// offer. A click, Alt+number or a screen reader's press puts the whole word
// in place of the partial one, as one undo step (undoing it also takes back
// the word's count). It never takes the focus.
class CompletionStrip : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMax = WordCompleter::kShown;

    // The service is not owned and must outlive this.
    CompletionStrip(CompositionArea *field, StripHost *strip, DictionaryService *service, Settings *settings);
    ~CompletionStrip() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on); // remembered
    QList<WordCompleter::Completion> completions() const { return m_completions; }
    // Whether the row shows the completions.
    bool isShown() const;
    StripHost *host() const { return m_host; }
    void choose(int index);

public Q_SLOTS:
    void refresh(); // looks again at the word before the caret

private:
    void noteFinishedWord(int position, int added);

    CompositionArea *m_field;
    QPointer<StripHost> m_host;
    Settings *m_settings;
    WordCompleter m_completer;
    bool m_enabled;
    QString m_partial;
    QString m_before; // the text before it, as the completions were asked with
    QList<WordCompleter::Completion> m_completions;
    DictionaryService *m_service = nullptr;
    UndoWatch *m_undo = nullptr; // undoing a completion unlearns it
};
