#pragma once

#include "WordCompleter.h"

#include <QList>
#include <QWidget>

class CompositionArea;
class DictionaryService;

// Completions of the word being written, in a thin strip over the bottom
// row of the field (where the typing modes are shown) while there is
// something to offer; hidden otherwise. A click puts the whole word in place
// of the partial one, as one undo step. It never takes the focus.
class CompletionStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *kEnabledKey = "completion/enabled";
    static constexpr int kHeight = 20; // the typing modes' row
    static constexpr int kMax = WordCompleter::kShown;

    // The service is not owned and must outlive this.
    CompletionStrip(CompositionArea *field, DictionaryService *service);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on); // remembered
    QList<WordCompleter::Completion> completions() const { return m_completions; }
    // Where each completion is drawn, in the strip.
    QList<QRect> segments() const;
    void choose(int index);

public Q_SLOTS:
    void refresh(); // looks again at the word before the caret

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    void noteFinishedWord(int position, int added);

    CompositionArea *m_field;
    WordCompleter m_completer;
    bool m_enabled;
    QString m_partial;
    QList<WordCompleter::Completion> m_completions;
};
