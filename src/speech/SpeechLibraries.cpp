/*
 * Opens eSpeak NG and ALSA at run time and fills a table of function pointers for each. A loader
 * hands its table's members and the matching symbol names to a Resolver, and gives the table back
 * only if the last lookup left the resolver's flag true. The two accessors run their loader on the
 * first call and keep the outcome, so later calls only return a pointer to the kept table or null.
 */
#include "SpeechLibraries.h"

#include <QLibrary>

namespace SpeechLibraries {

namespace {

// Resolves one function after another; the first missing one fails the lot.
class Resolver
{
public:
    Resolver(const QString &name, int version) : m_library(name, version)
    {
        m_ok = m_library.load();
    }

    template <typename F>
    Resolver &operator()(F &function, const char *symbol)
    {
        // The flag carries the failure along: after one miss the later functions are set to null
        // without a lookup, so a find further down the chain cannot turn it true again.
        function = m_ok ? reinterpret_cast<F>(m_library.resolve(symbol)) : nullptr;
        m_ok = function != nullptr;
        return *this;
    }

    // Left loaded for the rest of the run, as a linked library would be.
    bool ok() const { return m_ok; }

private:
    QLibrary m_library;
    bool m_ok = false;
};

} // namespace

std::optional<Espeak> loadEspeak(const QString &name, int version)
{
    Espeak e{};
    Resolver r(name, version);
    r(e.initializePath, "espeak_ng_InitializePath")(e.initialize, "espeak_ng_Initialize")(
        e.clearErrorContext, "espeak_ng_ClearErrorContext")(e.initializeOutput, "espeak_ng_InitializeOutput")(
        e.sampleRate, "espeak_ng_GetSampleRate")(e.setVoiceByName, "espeak_ng_SetVoiceByName")(
        e.synthesize, "espeak_ng_Synthesize")(e.setSynthCallback, "espeak_SetSynthCallback")(e.listVoices,
                                                                                            "espeak_ListVoices");
    return r.ok() ? std::optional(e) : std::nullopt;
}

std::optional<Alsa> loadAlsa(const QString &name, int version)
{
    Alsa a{};
    Resolver r(name, version);
    r(a.setErrorHandler, "snd_lib_error_set_handler")(a.open, "snd_pcm_open")(a.setParams, "snd_pcm_set_params")(
        a.close, "snd_pcm_close")(a.writei, "snd_pcm_writei")(a.recover, "snd_pcm_recover")(a.state, "snd_pcm_state")(
        a.delay, "snd_pcm_delay")(a.start, "snd_pcm_start")(a.drop, "snd_pcm_drop")(a.prepare, "snd_pcm_prepare");
    return r.ok() ? std::optional(a) : std::nullopt;
}

const Espeak *espeak()
{
    // A failed load is kept as well, so a library installed meanwhile is found only after a
    // restart. Initialising a static local is thread-safe, so two threads may make the first call
    // together.
    static const std::optional<Espeak> loaded = loadEspeak(QStringLiteral("espeak-ng"), 1);
    return loaded ? &*loaded : nullptr;
}

const Alsa *alsa()
{
    static const std::optional<Alsa> loaded = loadAlsa(QStringLiteral("asound"), 2);
    return loaded ? &*loaded : nullptr;
}

} // namespace SpeechLibraries
