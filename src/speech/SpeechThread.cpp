#include "SpeechThread.h"

#include "Speaker.h"

#include <QMetaObject>

class SpeechThread::Worker : public QObject
{
    Q_OBJECT

public:
    explicit Worker(std::shared_ptr<std::atomic_bool> stop)
        : m_stop(std::move(stop))
    {
    }

    void check()
    {
        if (m_checked)
            return;
        speaker();
        QString problem = m_speaker->voiceProblem();
        if (problem.isEmpty())
            problem = m_speaker->checkAudio();
        m_problem = problem;
        m_checked = true;
        Q_EMIT ready(problem);
    }

    void speak(const QString &text)
    {
        check();
        if (m_problem.isEmpty()) {
            for (const SpeechPiece &piece : speechPieces(text)) {
                if (*m_stop)
                    break;
                const QString part = text.mid(piece.start, piece.length);
                // A silent run first, for where each word falls in time.
                const Speaker::Sound sound = m_speaker->synthesize(part, piece.language);
                Q_EMIT pieceStarted();
                for (const Speaker::WordMark &w : sound.words)
                    Q_EMIT wordAhead(piece.start + w.start, w.length, w.ms);
                if (!m_speaker->play(part, piece.language))
                    break;
            }
        }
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
        if (!m_speaker)
            m_speaker = std::make_unique<Speaker>();
        return m_speaker.get();
    }

    std::shared_ptr<std::atomic_bool> m_stop;
    std::unique_ptr<Speaker> m_speaker;
    QString m_problem;
    bool m_checked = false;
};

SpeechThread::SpeechThread(QObject *parent)
    : QObject(parent)
    , m_stop(std::make_shared<std::atomic_bool>(false))
{
    m_worker = new Worker(m_stop);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &Worker::ready, this, &SpeechThread::ready);
    connect(m_worker, &Worker::wordAhead, this, &SpeechThread::wordAhead);
    connect(m_worker, &Worker::pieceStarted, this, &SpeechThread::pieceStarted);
    connect(m_worker, &Worker::finished, this, [this] {
        m_speaking = false;
        Q_EMIT finished();
    });
    m_thread.setObjectName(QStringLiteral("speech"));
    m_thread.start(QThread::LowPriority);
}

SpeechThread::~SpeechThread()
{
    *m_stop = true;
    m_thread.quit();
    m_thread.wait();
}

void SpeechThread::check()
{
    QMetaObject::invokeMethod(m_worker, &Worker::check, Qt::QueuedConnection);
}

void SpeechThread::speak(const QString &text)
{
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
