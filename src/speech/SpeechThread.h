#pragma once

#include "Language.h"
#include "SpeechText.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class Speaker;
class SoundOutput;

// Owns the Speaker on a thread of its own, so that neither opening the sound
// device nor speaking ever holds up the window.
class SpeechThread : public QObject
{
    Q_OBJECT

public:
    // Makes the output the sound is played on (on the speech thread); by
    // default the sound device.
    using OutputFactory = std::function<std::unique_ptr<SoundOutput>()>;
    explicit SpeechThread(QObject *parent = nullptr, OutputFactory output = {});
    ~SpeechThread() override;

    // Finds out, once, whether speech can be heard; answers with ready().
    void check();
    // Speaks `text` piece by piece; a second call while speaking is ignored.
    void speak(const QString &text);
    // Stops at once: what is still queued on the device is dropped.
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
