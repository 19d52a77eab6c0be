#pragma once

#include "Draft.h"
#include "History.h"

#include <QObject>
#include <QTimer>

#include <memory>

// Where the field's texts go to be safe: the history, or, while it cannot
// take them (another copy holds its lock, its folder is read-only), the
// draft, from which they are tried again every few seconds. At the start it
// gives back the drafts of runs that did not end cleanly.
class TextKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRetryMs = 2000;

    // `text` gives the field's text for the draft.
    TextKeeper(std::function<QString()> text, std::unique_ptr<History> history, const QString &draftFolder,
               QObject *parent = nullptr);

    History &history() { return *m_history; }
    Draft &draft() { return m_draft; }

    // Keeps `text` in the history, the draft going once it is there; or in
    // the draft until the history takes it. False when it is safe in neither.
    bool keep(const QString &text);
    // The drafts of ended runs into the history; how many texts went.
    int recover();

Q_SIGNALS:
    void textsRecovered(int count);
    void told(const QString &message);

private:
    // The texts waiting in the draft, tried again; true when none is left.
    bool keepWaiting();

    std::unique_ptr<History> m_history;
    Draft m_draft;
    QTimer m_retry;
};
