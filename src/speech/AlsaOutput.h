#pragma once

#include "SoundOutput.h"

typedef struct _snd_pcm snd_pcm_t;

// The default ALSA device (PulseAudio or PipeWire behind it where they run).
class AlsaOutput : public SoundOutput
{
public:
    AlsaOutput() = default;
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput &) = delete;
    AlsaOutput &operator=(const AlsaOutput &) = delete;

    bool open(int sampleRate, QString *error) override;
    void close() override;
    bool write(const int16_t *samples, std::size_t count) override;
    void finish(const std::atomic_bool &stop) override;
    void drop() override;

private:
    snd_pcm_t *m_pcm = nullptr;
};
