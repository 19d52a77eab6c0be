/*
 * Runs speech on a worker object living in its own thread. Calls to check() and speak() are queued
 * to the worker, and its signals come back queued to the owner's thread. Stopping goes through a
 * shared atomic flag instead, because a queued call would wait until the running speak() had
 * returned.
 */
#include "SpeechThread.h"

#include "AlsaOutput.h"
#include "Speaker.h"

#include <QMetaObject>

class SpeechThread::Worker : public QObject
{
    Q_OBJECT

public:
    Worker(std::shared_ptr<std::atomic_bool> stop, OutputFactory output)
        : m_stop(std::move(stop))
        , m_makeOutput(std::move(output))
    {
    }

    void check()
    {
        if (m_checked)
            return;
        speaker();
        QString problem = m_speaker->voiceProblem();
        // With a voice problem no output is made and m_output stays null; speak() tests m_problem
        // first, so it never reaches the null pointer.
        if (problem.isEmpty()) {
            // Opening the device is the one way to know it is there.
            m_output = m_makeOutput ? m_makeOutput() : std::make_unique<AlsaOutput>();
            if (m_output->open(m_speaker->sampleRate(), &problem))
                m_output->close();
        }
        m_problem = problem;
        m_checked = true;
        Q_EMIT ready(problem);
    }

    void speak(const QString &text)
    {
        check();
        if (m_problem.isEmpty() && m_output->open(m_speaker->sampleRate(), nullptr)) {
            for (const SpeechPiece &piece : speechPieces(text)) {
                if (*m_stop)
                    break;
                const QString part = text.mid(piece.start, piece.length);
                const Speaker::Sound sound = m_speaker->synthesize(part, piece.language, m_stop.get());
                if (*m_stop)
                    break;
                Q_EMIT pieceStarted();
                // Marks are sent before play(), which blocks while the piece sounds. Positions are
                // shifted from piece to text: a word at 5 in a piece starting at 20 is announced
                // at 25.
                for (const Speaker::WordMark &w : sound.words)
                    Q_EMIT wordAhead(piece.start + w.start, w.length, w.ms);
                if (!SoundOutput::play(*m_output, sound.samples, sound.sampleRate, *m_stop))
                    break;
            }
            m_output->close();
        }
        // Sent on every path, also after a problem or a stop, since the owner's m_speaking is
        // cleared by it alone.
        Q_EMIT finished();
    }

Q_SIGNALS:
    void ready(const QString &problem);
    void wordAhead(qsizetype start, qsizetype length, int ms);
    void pieceStarted();
    void finished();

private:
    Speaker *speaker()
    {
        // Created on first use, so that eSpeak is set up on the speech thread and not in the
        // constructor's.
        if (!m_speaker)
            m_speaker = std::make_unique<Speaker>();
        return m_speaker.get();
    }

    std::shared_ptr<std::atomic_bool> m_stop;
    OutputFactory m_makeOutput;
    std::unique_ptr<SoundOutput> m_output;
    std::unique_ptr<Speaker> m_speaker;
    QString m_problem;
    bool m_checked = false;
};

SpeechThread::SpeechThread(QObject *parent, OutputFactory output)
    : QObject(parent)
    , m_stop(std::make_shared<std::atomic_bool>(false))
{
    // The worker has no parent, because moveToThread() refuses an object that has one; the
    // thread's finished signal deletes it instead.
    m_worker = new Worker(m_stop, std::move(output));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &Worker::ready, this, &SpeechThread::ready);
    connect(m_worker, &Worker::wordAhead, this, &SpeechThread::wordAhead);
    connect(m_worker, &Worker::pieceStarted, this, &SpeechThread::pieceStarted);
    connect(m_worker, &Worker::finished, this, [this] {
        // Cleared before the signal, so that a listener may call speak() again from finished().
        m_speaking = false;
        Q_EMIT finished();
    });
    m_thread.setObjectName(QStringLiteral("speech"));
    m_thread.start(QThread::LowPriority);
}

SpeechThread::~SpeechThread()
{
    *m_stop = true;
    // quit() takes effect only once speak() is back in the event loop, hence the stop flag first.
    // The wait keeps m_thread from being destroyed while it runs.
    m_thread.quit();
    m_thread.wait();
}

void SpeechThread::check()
{
    QMetaObject::invokeMethod(m_worker, &Worker::check, Qt::QueuedConnection);
}

void SpeechThread::speak(const QString &text)
{
    // Still true after stop() until the worker's finished() arrives, so a new call cannot reset
    // the flag under a run that is just ending.
    if (m_speaking)
        return;
    m_speaking = true;
    *m_stop = false;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, text] { w->speak(text); }, Qt::QueuedConnection);
}

void SpeechThread::stop()
{
    *m_stop = true;
}

#include "SpeechThread.moc"
