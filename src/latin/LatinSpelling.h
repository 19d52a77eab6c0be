#pragma once

#include "Language.h"
#include "Transliterator.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class CandidateStrip;
class CompositionArea;
class DictionaryService;
class StripHost;
class QKeyEvent;
class UndoWatch;

// Writing Arabic or Persian by spelling it in Latin letters. The letters of
// the word being typed stay out of the text, shown at the caret as in
// progress (an input method's pre-edit), while the strip offers the words
// they may spell. Space or Enter takes the first, 1-9 or a click another,
// Escape keeps the Latin letters; punctuation takes the first and is then
// written in its Arabic form. Only a chosen word enters the text, as one
// undo step, and undoing it takes back the choice it taught. A word taken
// with Space is followed by a soft space, as after a completion.
class LatinSpelling : public QObject
{
    Q_OBJECT

public:
    // The service is not owned and must outlive this.
    LatinSpelling(CompositionArea *field, StripHost *strip, DictionaryService *service);

    // The language spelled into, or none to stop (the word under way is
    // written as its first candidate).
    void setLanguage(std::optional<Language> language);
    std::optional<Language> language() const { return m_language; }

    QString pending() const { return m_latin; }
    QStringList candidates() const { return m_candidates; }
    CandidateStrip *strip() const { return m_strip; }

    // Writes candidate `index` in place of the Latin word, then `after`.
    void choose(int index, const QString &after = {});
    void keepLatin();
    // Writes the word under way as its first candidate, if there is one.
    void finish();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(QKeyEvent *key);
    bool claimsShortcut(const QKeyEvent &key) const;
    void setPending(const QString &latin);
    void refreshCandidates();
    void commit(QString text); // a copy: it may be the word under way

    QPointer<CompositionArea> m_field;
    QObject *m_watched;  // the field and its viewport, as plain objects
    QObject *m_viewport;
    DictionaryService *m_service;
    Transliterator m_transliterator;
    CandidateStrip *m_strip;
    std::optional<Language> m_language;
    QString m_latin;
    QStringList m_candidates;
    UndoWatch *m_undo = nullptr; // undoing a word takes back what it taught
};
