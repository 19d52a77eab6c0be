#pragma once

#include "Language.h"

#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

// eSpeak NG behind a small interface: it makes the sound, which a SoundOutput
// plays (eSpeak's own playing cannot be stopped before the end of a sentence).
// eSpeak keeps one global state, so one Speaker at a time, used from one
// thread only (the speech thread).
class Speaker
{
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker &) = delete;
    Speaker &operator=(const Speaker &) = delete;

    // Empty when the Arabic and Persian voices are there; else why not.
    QString voiceProblem() const { return m_voiceProblem; }
    // The rate of the sound it makes, samples a second.
    int sampleRate() const;

    struct WordMark {
        int ms;            // from the start of the piece's sound
        qsizetype start;   // in the piece's text, UTF-16 units
        qsizetype length;
    };
    struct Sound {
        int sampleRate = 0;
        std::vector<int16_t> samples; // mono
        QList<WordMark> words;
    };
    // The sound of `text` in memory, with where each word starts; cut short
    // when `stop` is set meanwhile.
    Sound synthesize(const QString &text, Language language, const std::atomic_bool *stop = nullptr);

    // A 16-bit mono PCM WAV file.
    static QByteArray wav(const Sound &sound);

private:
    bool setVoice(Language language);

    QString m_voiceProblem;
    bool m_ready = false;
};
