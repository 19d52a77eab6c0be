#include "AlsaOutput.h"

#include <QCoreApplication>
#include <QThread>

#include "SpeechLibraries.h"

namespace {

// ALSA writes its complaints to stderr; a missing device is told in the window.
void quiet(const char *, int, const char *, int, const char *, ...) {}

// Only called with a device open, so the library is there.
const SpeechLibraries::Alsa &api()
{
    return *SpeechLibraries::alsa();
}

} // namespace

AlsaOutput::~AlsaOutput()
{
    close();
}

bool AlsaOutput::open(int sampleRate, QString *error)
{
    close();
    const auto fail = [error] {
        if (error)
            *error = QCoreApplication::translate("Speaker", "There is no sound device to play the speech on.");
        return false;
    };
    const SpeechLibraries::Alsa *alsa = SpeechLibraries::alsa();
    if (!alsa)
        return fail();
    alsa->setErrorHandler(quiet);
    snd_pcm_t *pcm = nullptr;
    // At most a tenth of a second queued: what a stop has to throw away.
    if (alsa->open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0
        || alsa->setParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, unsigned(sampleRate), 1,
                           100000)
            < 0) {
        if (pcm)
            alsa->close(pcm);
        return fail();
    }
    m_pcm = pcm;
    return true;
}

void AlsaOutput::close()
{
    if (m_pcm)
        api().close(m_pcm);
    m_pcm = nullptr;
}

bool AlsaOutput::write(const int16_t *samples, std::size_t count)
{
    while (m_pcm && count > 0) {
        snd_pcm_sframes_t n = api().writei(m_pcm, samples, snd_pcm_uframes_t(count));
        if (n < 0)
            n = api().recover(m_pcm, int(n), 1);
        if (n < 0)
            return false;
        samples += n;
        count -= std::size_t(n);
    }
    return m_pcm != nullptr;
}

void AlsaOutput::finish(const std::atomic_bool &stop)
{
    // snd_pcm_drain cannot be interrupted: wait in small steps instead.
    // A sound shorter than the buffer has not started by itself yet.
    snd_pcm_sframes_t left = 0;
    if (m_pcm && api().state(m_pcm) == SND_PCM_STATE_PREPARED && api().delay(m_pcm, &left) == 0 && left > 0)
        api().start(m_pcm);
    while (m_pcm && !stop && api().state(m_pcm) == SND_PCM_STATE_RUNNING && api().delay(m_pcm, &left) == 0
           && left > 0)
        QThread::msleep(10);
}

void AlsaOutput::drop()
{
    if (m_pcm) {
        api().drop(m_pcm);
        api().prepare(m_pcm);
    }
}
