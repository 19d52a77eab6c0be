#pragma once

#include "Language.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// eSpeak NG behind a small interface. eSpeak keeps one global state, so one
// Speaker at a time, used from one thread only (the speech thread).
class Speaker
{
public:
    Speaker();
    ~Speaker();
    Speaker(const Speaker &) = delete;
    Speaker &operator=(const Speaker &) = delete;

    // Empty when the Arabic and Persian voices are there; else why not.
    QString voiceProblem() const { return m_voiceProblem; }
    // Empty when sound can be played; else why not. Opens the sound device
    // to find out, so it is asked on the speech thread.
    QString checkAudio();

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
    // The sound of `text` in memory, with where each word starts.
    Sound synthesize(const QString &text, Language language);
    // Plays `text` on the sound device; returns when it has been heard.
    bool play(const QString &text, Language language);

    // A 16-bit mono PCM WAV file.
    static QByteArray wav(const Sound &sound);

private:
    bool setVoice(Language language);
    bool setMode(bool playing);

    QString m_voiceProblem;
    bool m_ready = false;
    int m_mode = -1;
    bool m_audioOpened = false;
};
