// A big text pasted or opened into the field with spell check on or off:
// the longest stall of the event loop until the text is in and checked, the
// total time, and the memory it took over the idle window. One case a run,
// so that each starts from a fresh process (scripts/bench-bigtext runs them
// all):   zarnab_bench_bigtext paste|open SIZE_MB on|off
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "SpellHighlighter.h"
#include "Settings.h"
#include "SpellingTools.h"
#include "RememberTools.h"
#include "TextFile.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

QString sample(const char *name)
{
    QFile f(QStringLiteral(ZARNAB_BENCH_DATA "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

// `units` of the Persian and Arabic samples in their own paragraphs, a typo
// every 40 words so that there is something to mark.
QString bigText(qsizetype units)
{
    const QStringList lines = (sample("persian-sample.txt") + u'\n' + sample("arabic-sample.txt")).split(u'\n', Qt::SkipEmptyParts);
    QString out;
    out.reserve(units + 1000);
    int n = 0;
    while (out.size() < units) {
        for (const QString &line : lines) {
            for (QString w : line.split(u' ')) {
                if (++n % 40 == 0 && w.size() > 2)
                    w[1] = QChar(w[1].unicode() + 1);
                out += w;
                out += u' ';
            }
            out += u'\n';
        }
    }
    out.truncate(units);
    return out;
}

// CPU time of the window's thread: on a shared machine the clock on the wall
// counts the other programs too.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

qint64 residentKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || (std::strcmp(argv[1], "paste") != 0 && std::strcmp(argv[1], "open") != 0)) {
        std::fprintf(stderr, "usage: %s paste|open SIZE_MB on|off\n", argv[0]);
        return 2;
    }
    const bool open = std::strcmp(argv[1], "open") == 0;
    const qsizetype units = qsizetype(std::atof(argv[2]) * 1024 * 1024 / 2); // MB as UTF-16
    const bool check = std::strcmp(argv[3], "on") == 0;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir data;
    DictionaryService service;
    service.setDataFolder(data.path());
    if (check && (!service.waitUntilLoaded(Language::Persian, true) || !service.waitUntilLoaded(Language::Arabic, true)))
        qFatal("install myspell-fa and hunspell-ar");

    CompositionArea field;
    field.resize(846, 202);
    field.show();
    // Its own settings file: the switch is not the user's.
    Settings settings(data.filePath(QStringLiteral("settings.ini")));
    SpellingTools tools(&field, &service, &settings);
    tools.setEnabled(check);
    RememberTools files(&field, nullptr, std::make_unique<History>(data.filePath(QStringLiteral("history.json"))));
    QApplication::processEvents();

    QString text = bigText(units);
    const QString path = data.filePath(QStringLiteral("big.txt"));
    if (open) {
        QString error;
        if (!TextFile::save(path, text, TextFile::LineEnds::LF, &error))
            qFatal("%s", qPrintable(error));
        text.clear();
        text.squeeze();
    } else {
        QApplication::clipboard()->setText(text);
    }
    QApplication::processEvents();
    const qint64 idleKiB = residentKiB();

    // A timer firing as often as it can: the gap between two firings is how
    // long the loop was held. The memory is read at each.
    QElapsedTimer clock;
    qint64 last = 0;
    double stallMs = 0;
    qint64 peakKiB = idleKiB;
    int beats = 0;
    double inMs = -1, inCpuMs = -1; // until the whole text is in the field
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        stallMs = qMax(stallMs, (now - last) / 1e6);
        last = now;
        peakKiB = qMax(peakKiB, residentKiB());
        ++beats;
    });
    const double cpuStart = threadCpuMs();
    clock.start();
    beat.start();
    // The user's action comes from the event loop, as a click or a key would.
    QTimer::singleShot(0, [&] {
        if (open) {
            files.readFile(path);
        } else {
            field.paste();
        }
    });
    // The text is in when no slice is left and the field holds all of it
    // (an open first reads the file on a worker thread).
    const qsizetype expected = units;
    while (beats < 2 || field.isInserting() || field.textLength() < expected || tools.highlighter()->isBusy()) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (inMs < 0 && !field.isInserting() && field.textLength() >= expected) {
            inMs = clock.nsecsElapsed() / 1e6;
            inCpuMs = threadCpuMs() - cpuStart;
        }
    }
    const double totalMs = clock.nsecsElapsed() / 1e6;
    const double cpuMs = threadCpuMs() - cpuStart;
    beat.stop();
    peakKiB = qMax(peakKiB, residentKiB());

    const double textMiB = double(field.textLength()) * 2 / (1024 * 1024);
    std::printf("%-5s %4.0f MB check %-3s  text in %6.0f ms (CPU %6.0f)  checked %6.0f ms (CPU %6.0f)  longest stall %5.1f ms  memory over idle %5.1f MiB (%.2fx the text)\n",
                argv[1], textMiB, check ? "on" : "off", inMs, inCpuMs, totalMs, cpuMs, stallMs, (peakKiB - idleKiB) / 1024.0,
                (peakKiB - idleKiB) / 1024.0 / textMiB);
    return 0;
}
