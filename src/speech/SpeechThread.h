#pragma once

#include "Language.h"
#include "SpeechText.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <memory>

class Speaker;

// Owns the Speaker on a thread of its own, so that neither opening the sound
// device nor speaking ever holds up the window.
class SpeechThread : public QObject
{
    Q_OBJECT

public:
    explicit SpeechThread(QObject *parent = nullptr);
    ~SpeechThread() override;

    // Finds out, once, whether speech can be heard; answers with ready().
    void check();
    // Speaks `text` piece by piece; a second call while speaking is ignored.
    void speak(const QString &text);
    // Stops at the end of the piece being spoken (at most a sentence).
    void stop();
    bool isSpeaking() const { return m_speaking; }

Q_SIGNALS:
    // An empty `problem` means speech works.
    void ready(const QString &problem);
    // A word (in the text given to speak()) will be heard in `ms`.
    void wordAhead(qsizetype start, qsizetype length, int ms);
    void pieceStarted();
    void finished();

private:
    class Worker;
    QThread m_thread;
    Worker *m_worker;
    std::shared_ptr<std::atomic_bool> m_stop;
    bool m_speaking = false;
};
