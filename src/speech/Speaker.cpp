/*
 * Turns text into samples held in memory, with the place of each word, through eSpeak NG. The
 * constructor starts the library and looks for the two voices. synthesize then picks a voice and
 * hands over the text, and eSpeak calls onSynth during that call with samples and word events. A
 * Collect passed as user data carries the result, the position map and the stop flag to the
 * callback. wav wraps finished samples in a WAV header.
 */
#include "Speaker.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>

#include "SpeechLibraries.h"

namespace {

using SpeechLibraries::espeak;

// Borrows what lives in synthesize or its caller; that is enough because the output mode is
// synchronous and the callbacks end with the call.
struct Collect {
    Speaker::Sound *sound;
    const std::vector<qsizetype> *unitOfChar; // character index -> UTF-16 index
    const std::atomic_bool *stop;
};

int onSynth(short *wav, int count, espeak_EVENT *events)
{
    auto *collect = static_cast<Collect *>(events ? events->user_data : nullptr);
    if (!collect)
        return 0;
    if (wav && count > 0)
        collect->sound->samples.insert(collect->sound->samples.end(), wav, wav + count);
    for (espeak_EVENT *e = events; e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_WORD)
            continue;
        // Positions count characters from 1.
        const auto &map = *collect->unitOfChar;
        const qsizetype top = qsizetype(map.size()) - 1;
        // For a letter, an emoji and a letter the map is {0, 1, 3, 4}: position 2 with length 1
        // gives start 1 and length 2. Clamping keeps an event outside the text within the map.
        const qsizetype first = std::clamp<qsizetype>(e->text_position - 1, 0, top);
        const qsizetype last = std::clamp<qsizetype>(first + e->length, first, top);
        collect->sound->words.append({e->audio_position, map[first], map[last] - map[first]});
    }
    // Non-zero ends the synthesis.
    return collect->stop && *collect->stop ? 1 : 0;
}

bool hasVoice(const char *language)
{
    espeak_VOICE wanted{};
    wanted.languages = language;
    const espeak_VOICE **voices = espeak()->listVoices(&wanted);
    for (; voices && *voices; ++voices) {
        // The list holds the language asked for first, then near matches.
        const char *langs = (*voices)->languages;
        // The first byte is a priority, so the name starts at + 1. The whole name has to match:
        // "fa-latn" does not pass for "fa".
        if (langs && qstrcmp(langs + 1, language) == 0)
            return true;
    }
    return false;
}

// eSpeak is started once for the whole run and never stopped: its
// espeak_ng_Terminate waits on a thread of its own that may never wake.
bool startEspeak()
{
    static bool started = false;
    if (started)
        return true;
    const SpeechLibraries::Espeak *e = espeak();
    e->initializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    if (e->initialize(&context) != ENS_OK) {
        e->clearErrorContext(&context);
        return false;
    }
    e->setSynthCallback(onSynth);
    // Sound in memory only.
    if (e->initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
        return false;
    // Set only at the end, so that after a failure the next Speaker tries again.
    started = true;
    return true;
}

} // namespace

Speaker::Speaker()
{
    if (!espeak()) {
        m_voiceProblem = QCoreApplication::translate("Speaker", "eSpeak NG (libespeak-ng1) is not installed.");
        return;
    }
    if (!startEspeak()) {
        m_voiceProblem = QCoreApplication::translate("Speaker", "The speech data (espeak-ng-data) is not installed.");
        return;
    }
    // Ready even if a voice is missing: m_voiceProblem then tells of it, and synthesize can still
    // serve a language whose voice can be set.
    m_ready = true;
    if (!hasVoice("ar") || !hasVoice("fa"))
        m_voiceProblem = QCoreApplication::translate("Speaker", "The Arabic and Persian voices of espeak-ng are not installed.");
}

Speaker::~Speaker() = default;

int Speaker::sampleRate() const
{
    return m_ready ? espeak()->sampleRate() : 0;
}

bool Speaker::setVoice(Language language)
{
    return espeak()->setVoiceByName(language == Language::Persian ? "fa" : "ar") == ENS_OK;
}

Speaker::Sound Speaker::synthesize(const QString &text, Language language, const std::atomic_bool *stop)
{
    Sound sound;
    if (!m_ready || !setVoice(language))
        return sound;
    sound.sampleRate = espeak()->sampleRate();
    std::vector<qsizetype> unitOfChar;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLowSurrogate())
            unitOfChar.push_back(i);
    }
    // The extra last entry gives a word at the end of the text its end, and keeps the map from
    // being empty.
    unitOfChar.push_back(text.size());
    Collect collect{&sound, &unitOfChar, stop};
    const QByteArray utf8 = text.toUtf8();
    // The size counts the closing zero byte too.
    espeak()->synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8, nullptr, &collect);
    return sound;
}

QByteArray Speaker::wav(const Sound &sound)
{
    const quint32 dataBytes = quint32(sound.samples.size() * 2);
    QByteArray out;
    out.reserve(44 + dataBytes);
    auto u32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 4);
    };
    auto u16 = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char *>(&le), 2);
    };
    out.append("RIFF");
    // The RIFF size leaves out the first 8 bytes: 22050 samples make 44100 data bytes, 44136 here
    // and 44144 in all.
    u32(36 + dataBytes);
    out.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(sound.sampleRate));
    u32(quint32(sound.sampleRate) * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(dataBytes);
    for (int16_t s : sound.samples)
        u16(quint16(s));
    return out;
}
