#include "CompositionArea.h"
#include "ListenTool.h"
#include "Speaker.h"
#include "SpeechLibraries.h"
#include "SpeechText.h"
#include "SoundOutput.h"
#include "SpeechThread.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <cmath>

namespace {

const QString kPersian = QStringLiteral("این کتاب را دوست دارم");
const QString kArabic = QStringLiteral("ذَهَبَ الوَلَدُ إِلَى المَدْرَسَةِ");

double rms(const std::vector<int16_t> &samples)
{
    double sum = 0;
    for (int16_t s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

quint32 u32At(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// Stands for the sound device: takes samples at four times the speed a
// device plays them, and counts what it is given.
struct OutputLog {
    std::atomic_int writes{0};
    std::atomic_int drops{0};
    std::atomic_int writesAfterStop{0};
    std::atomic_bool stopped{false};
};

class FakeOutput : public SoundOutput
{
public:
    explicit FakeOutput(std::shared_ptr<OutputLog> log) : m_log(std::move(log)) {}
    bool open(int sampleRate, QString *) override
    {
        m_rate = sampleRate;
        return true;
    }
    void close() override {}
    bool write(const int16_t *, std::size_t count) override
    {
        if (m_log->stopped)
            ++m_log->writesAfterStop;
        ++m_log->writes;
        QThread::usleep(ulong(count * 250000 / std::size_t(qMax(1, m_rate))));
        return true;
    }
    void finish(const std::atomic_bool &) override {}
    void drop() override { ++m_log->drops; }

private:
    std::shared_ptr<OutputLog> m_log;
    int m_rate = 1;
};

} // namespace

class TestSpeech : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void librariesOpenOnFirstUse();
    void missingVoicesGreyTheEntry();
    void pieces_data();
    void pieces();
    void synthesizesSound_data();
    void synthesizesSound();
    void wordMarkFollowsWithoutMovingTheCaret();
    void stopsAtOnce();
};

// Linked, eSpeak and ALSA would load some twenty libraries with every start.
void TestSpeech::librariesOpenOnFirstUse()
{
    const auto mapped = [](const char *library) {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    QVERIFY(!mapped("libespeak-ng"));
    QVERIFY(!mapped("libasound"));
    QVERIFY(SpeechLibraries::espeak());
    QVERIFY(SpeechLibraries::alsa());
    QVERIFY(mapped("libespeak-ng"));
    QVERIFY(mapped("libasound"));
    // A library that is not there, or lacks a function, counts as missing.
    QVERIFY(!SpeechLibraries::loadEspeak(QStringLiteral("zarnab-no-such-library"), 1));
    QVERIFY(!SpeechLibraries::loadAlsa(QStringLiteral("z"), 1));
}

// First, while eSpeak has not been started in this process.
void TestSpeech::missingVoicesGreyTheEntry()
{
    // A data folder with nothing in it.
    QTemporaryDir empty;
    qputenv("ESPEAK_DATA_PATH", QFile::encodeName(empty.path()));
    {
        CompositionArea field;
        ListenTool tool(&field, nullptr);
        QSignalSpy ready(tool.speech(), &SpeechThread::ready);
        QMenu menu;
        tool.addEntry(&menu); // asks, and must not wait
        QVERIFY(menu.actions().contains(tool.action()));
        QVERIFY(!tool.action()->isEnabled());
        QVERIFY(ready.wait(10000));
        QVERIFY2(ready.first().first().toString().contains(QStringLiteral("espeak-ng-data")),
                 qPrintable(ready.first().first().toString()));
        QVERIFY(!tool.action()->isEnabled());
        QCOMPARE(tool.action()->toolTip(), ready.first().first().toString());
        // Ctrl+L does nothing rather than fail.
        field.setPlainText(kPersian);
        tool.toggle();
        QVERIFY(!tool.isSpeaking());
    }
    qunsetenv("ESPEAK_DATA_PATH");
}

void TestSpeech::pieces_data()
{
    using L = Language;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<L>>("languages");

    QTest::newRow("Persian") << kPersian << QStringList{kPersian} << QList<L>{L::Persian};
    QTest::newRow("vowelled Arabic") << kArabic << QStringList{kArabic} << QList<L>{L::Arabic};
    QTest::newRow("undecided, unvowelled") << QStringLiteral("سلام") << QStringList{QStringLiteral("سلام")}
                                           << QList<L>{L::Persian};
    QTest::newRow("undecided, vowelled") << QStringLiteral("سَلام") << QStringList{QStringLiteral("سَلام")}
                                         << QList<L>{L::Arabic};
    // Undecided words go with the decided word next to them.
    QTest::newRow("switch within a sentence")
        << QStringLiteral("کتاب من مدرسة جميلة")
        << QStringList{QStringLiteral("کتاب من "), QStringLiteral("مدرسة جميلة")} << QList<L>{L::Persian, L::Arabic};
    QTest::newRow("sentences") << QStringLiteral("من پیر هستم. او جوان است؟\nخوب")
                               << QStringList{QStringLiteral("من پیر هستم."), QStringLiteral(" او جوان است؟"),
                                              QStringLiteral("\nخوب")}
                               << QList<L>{L::Persian, L::Persian, L::Persian};
    QTest::newRow("nothing to say") << QStringLiteral(" .. !\n") << QStringList{} << QList<L>{};
}

void TestSpeech::pieces()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QFETCH(QList<Language>, languages);
    QStringList gotParts;
    QList<Language> gotLanguages;
    for (const SpeechPiece &p : speechPieces(text)) {
        gotParts << text.mid(p.start, p.length);
        gotLanguages << p.language;
    }
    QCOMPARE(gotParts, parts);
    QCOMPARE(gotLanguages, languages);
}

void TestSpeech::synthesizesSound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Language>("language");
    QTest::newRow("Persian") << kPersian << Language::Persian;
    QTest::newRow("Arabic") << kArabic << Language::Arabic;
}

// What CI can check without a sound device: the sound as a WAV file.
void TestSpeech::synthesizesSound()
{
    QFETCH(QString, text);
    QFETCH(Language, language);
    Speaker speaker;
    QVERIFY2(speaker.voiceProblem().isEmpty(), qPrintable(speaker.voiceProblem()));
    const Speaker::Sound sound = speaker.synthesize(text, language);
    QVERIFY(sound.sampleRate >= 8000);
    const double seconds = double(sound.samples.size()) / sound.sampleRate;
    // Four or five words: about one to four seconds of speech.
    QVERIFY2(seconds > 0.8 && seconds < 5, qPrintable(QString::number(seconds)));
    QVERIFY2(rms(sound.samples) > 300, qPrintable(QString::number(rms(sound.samples))));

    const QByteArray wav = Speaker::wav(sound);
    QVERIFY(wav.startsWith("RIFF"));
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32At(wav, 4), quint32(wav.size() - 8));
    QCOMPARE(u32At(wav, 24), quint32(sound.sampleRate));
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32At(wav, 40), quint32(sound.samples.size() * 2));

    // Each word is marked at its place in the text, in order of time.
    const QStringList words = text.split(u' ');
    QCOMPARE(sound.words.size(), words.size());
    qsizetype at = 0;
    int lastMs = -1;
    for (int i = 0; i < words.size(); ++i) {
        QCOMPARE(sound.words[i].start, at);
        QCOMPARE(text.mid(sound.words[i].start, sound.words[i].length).trimmed(), words[i]);
        QVERIFY(sound.words[i].ms > lastMs);
        lastMs = sound.words[i].ms;
        at += words[i].size() + 1;
    }
    QVERIFY(lastMs < seconds * 1000);

    // A longer text takes longer to say.
    const Speaker::Sound twice = speaker.synthesize(text + QStringLiteral(" ") + text, language);
    QVERIFY(twice.samples.size() > sound.samples.size() * 3 / 2);
}

void TestSpeech::wordMarkFollowsWithoutMovingTheCaret()
{
    CompositionArea field;
    ListenTool tool(&field, nullptr);
    field.setPlainText(QStringLiteral("اول ") + kPersian);
    QTextCursor c = field.textCursor();
    c.setPosition(2);
    c.setPosition(6, QTextCursor::KeepAnchor);
    field.setTextCursor(c);

    // What the speech thread reports while a piece is heard.
    Q_EMIT tool.speech()->pieceStarted();
    Q_EMIT tool.speech()->wordAhead(4, 3, 0);
    QTRY_COMPARE(field.extraSelections().size(), 1);
    QCOMPARE(field.extraSelections().first().cursor.selectedText(), QStringLiteral("این"));
    QCOMPARE(field.textCursor().anchor(), 2);
    QCOMPARE(field.textCursor().position(), 6);
    // The next word replaces the mark; a stop removes it and any still due.
    Q_EMIT tool.speech()->wordAhead(8, 4, 0);
    Q_EMIT tool.speech()->wordAhead(13, 2, 200);
    QTRY_COMPARE(field.extraSelections().first().cursor.selectedText(), QStringLiteral("کتاب"));
    tool.stop();
    QVERIFY(field.extraSelections().isEmpty());
    QTest::qWait(300);
    QVERIFY(field.extraSelections().isEmpty());
    QCOMPARE(field.textCursor().anchor(), 2);
}

// Stop listening cuts the sound off where it is, not at the end of the
// sentence; the next Listen plays from the start again.
void TestSpeech::stopsAtOnce()
{
    const auto log = std::make_shared<OutputLog>();
    SpeechThread speech(nullptr, [log] { return std::make_unique<FakeOutput>(log); });
    QSignalSpy ready(&speech, &SpeechThread::ready);
    QSignalSpy finished(&speech, &SpeechThread::finished);
    speech.check();
    QVERIFY(ready.wait(20000));
    QVERIFY2(ready.first().first().toString().isEmpty(), qPrintable(ready.first().first().toString()));

    // One long sentence: one piece, seconds of sound.
    const QString sentence = kArabic + u' ' + kArabic + u' ' + kArabic;
    speech.speak(sentence);
    QTRY_VERIFY_WITH_TIMEOUT(log->writes >= 3, 30000);
    speech.stop();
    log->stopped = true;
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
    QVERIFY(!speech.isSpeaking());
    // At most the period being written when the stop came, then the rest dropped.
    QVERIFY2(log->writesAfterStop <= 1, qPrintable(QString::number(log->writesAfterStop)));
    QVERIFY(log->drops >= 1);
    const int stoppedAfter = log->writes;

    log->stopped = false;
    log->writes = 0;
    speech.speak(sentence);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 60000);
    QVERIFY2(log->writes > stoppedAfter + 10, qPrintable(QStringLiteral("%1 %2").arg(int(log->writes)).arg(stoppedAfter)));
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
