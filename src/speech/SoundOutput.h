#pragma once

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// Where synthesised speech is heard: the sound device, or a recorder in the
// tests. Used from the speech thread only.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;

    // Opens the output for 16-bit mono at `sampleRate`; false, with why not
    // in `error`, when there is none to play on.
    [[nodiscard]] virtual bool open(int sampleRate, QString *error) = 0;
    virtual void close() = 0;
    // Queues samples; blocks while the device is full. False on a failure.
    [[nodiscard]] virtual bool write(const int16_t *samples, std::size_t count) = 0;
    // Waits until what was queued has been heard, or until `stop`.
    virtual void finish(const std::atomic_bool &stop) = 0;
    // Throws away what was queued and not heard yet.
    virtual void drop() = 0;

    // Plays `samples` in short periods and looks at `stop` between them, so
    // that a stop is heard at once: what the device still holds is dropped.
    // False when the output failed or was stopped.
    [[nodiscard]] static bool play(SoundOutput &out, const std::vector<int16_t> &samples, int sampleRate,
                     const std::atomic_bool &stop);
};
