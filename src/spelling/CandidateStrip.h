#pragma once

#include <QStringList>
#include <QWidget>

class CompositionArea;

// The spellings offered for the Latin word being typed, numbered 1 to 9 from
// the right, over the bottom row of the field (where the typing modes and the
// completions are shown). A click chooses one. It never takes the focus.
class CandidateStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 20; // the typing modes' row

    explicit CandidateStrip(CompositionArea *field);

    void setCandidates(const QStringList &candidates); // empty hides it
    // A word about the candidates, at the left ("loading the dictionary").
    void setNote(const QString &note);
    QString note() const { return m_note; }
    QStringList candidates() const { return m_candidates; }
    // Where each candidate is drawn, in the strip, best first.
    QList<QRect> segments() const;

Q_SIGNALS:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    QFont numberFont() const;

    CompositionArea *m_field;
    QStringList m_candidates;
    QString m_note;
};
