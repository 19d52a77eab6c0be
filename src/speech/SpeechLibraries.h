#pragma once

#include <QString>

#include <alsa/asoundlib.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <optional>

// eSpeak NG and ALSA are opened when speech is first asked for, not linked:
// linked, they and the twenty sound and codec libraries they need would be
// loaded, and their pages counted, at every start.
namespace SpeechLibraries {

struct Espeak {
    decltype(&espeak_ng_InitializePath) initializePath;
    decltype(&espeak_ng_Initialize) initialize;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext;
    decltype(&espeak_ng_InitializeOutput) initializeOutput;
    decltype(&espeak_ng_GetSampleRate) sampleRate;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName;
    decltype(&espeak_ng_Synthesize) synthesize;
    decltype(&espeak_SetSynthCallback) setSynthCallback;
    decltype(&espeak_ListVoices) listVoices;
};

struct Alsa {
    decltype(&snd_lib_error_set_handler) setErrorHandler;
    decltype(&snd_pcm_open) open;
    decltype(&snd_pcm_set_params) setParams;
    decltype(&snd_pcm_close) close;
    decltype(&snd_pcm_writei) writei;
    decltype(&snd_pcm_recover) recover;
    decltype(&snd_pcm_state) state;
    decltype(&snd_pcm_delay) delay;
    decltype(&snd_pcm_start) start;
    decltype(&snd_pcm_drop) drop;
    decltype(&snd_pcm_prepare) prepare;
};

// The installed libraries' functions, opened once; null when a library or
// one of its functions is missing.
const Espeak *espeak();
const Alsa *alsa();

// Opens a library by name and major version ("espeak-ng", 1 is
// libespeak-ng.so.1); for tests.
std::optional<Espeak> loadEspeak(const QString &name, int version);
std::optional<Alsa> loadAlsa(const QString &name, int version);

} // namespace SpeechLibraries
