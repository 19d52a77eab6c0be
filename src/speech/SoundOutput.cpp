/*
 * Feeds samples to an output in short periods, so that a stop is noticed between two writes.
 */
#include "SoundOutput.h"

#include <algorithm>

bool SoundOutput::play(SoundOutput &out, const std::vector<int16_t> &samples, int sampleRate,
                       const std::atomic_bool &stop)
{
    // 20 ms: short enough that a stop is not heard late.
    const std::size_t period = std::max<std::size_t>(64, std::size_t(sampleRate) / 50);
    for (std::size_t at = 0; at < samples.size(); at += period) {
        if (stop) {
            out.drop();
            return false;
        }
        if (!out.write(samples.data() + at, std::min(period, samples.size() - at)))
            return false;
    }
    out.finish(stop);
    // finish also returns early on a stop, so the flag is read again before success is reported.
    if (stop) {
        out.drop();
        return false;
    }
    return true;
}
