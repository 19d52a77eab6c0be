#pragma once

#include "StripHost.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

class CompositionArea;


// The spellings offered for the Latin word being typed, numbered 1 to 9 from
// the right, on the row under the text field (see StripHost) in place of
// the typing modes and completions. A click or a screen reader's press
// chooses one; the digits are taken where the word is typed.
class CandidateStrip : public QObject
{
    Q_OBJECT

public:
    CandidateStrip(CompositionArea *field, StripHost *strip);
    ~CandidateStrip() override;

    void setCandidates(const QStringList &candidates); // empty hides them
    // A word about the candidates, before them ("loading the dictionary").
    void setNote(const QString &note);
    QString note() const { return m_note; }
    QStringList candidates() const { return m_candidates; }
    // Whether the row shows the candidates.
    bool isShown() const;
    StripHost *host() const { return m_host; }

Q_SIGNALS:
    void chosen(int index);

private:
    CompositionArea *m_field;
    QPointer<StripHost> m_host;
    QStringList m_candidates;
    QString m_note;
};
