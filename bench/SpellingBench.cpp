// The longest stall of the event loop while the field's spell check works
// through a big paste, and what a key click costs with checking on and off.
// Prints a table; run offscreen with the dictionaries installed.
#include "CompositionArea.h"
#include "DictionaryService.h"
#include "SpellHighlighter.h"
#include "Settings.h"
#include "SpellingTools.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

QString sample(const char *name)
{
    QFile f(QStringLiteral(ZARNAB_BENCH_DATA "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

// A million units of the samples, with a typo every 40 words so that there
// is something to mark; in one paragraph or in lines as written.
QString bigText(bool oneParagraph)
{
    const QString words = sample("persian-sample.txt") + u'\n' + sample("arabic-sample.txt");
    QString out;
    int n = 0;
    while (out.size() < 1'000'000) {
        for (const QString &line : words.split(u'\n')) {
            for (QString w : line.split(u' ')) {
                if (++n % 40 == 0 && w.size() > 2)
                    w[1] = QChar(w[1].unicode() + 1);
                out += w;
                out += u' ';
            }
            out += oneParagraph ? u' ' : u'\n';
        }
    }
    out.truncate(1'000'000);
    return out;
}

struct Run {
    double pasteMs = 0;  // the paste call itself
    double stallMs = 0;  // longest gap between two turns of the loop after it
    double checkMs = 0;  // until the last slice
    int slices = 0;
};

Run pasteAndWatch(CompositionArea &field, SpellingTools &tools, const QString &text)
{
    Run run;
    field.clear();
    QApplication::processEvents();
    QApplication::clipboard()->setText(text);
    QElapsedTimer clock;
    clock.start();
    field.paste();
    run.pasteMs = clock.nsecsElapsed() / 1e6;

    // A timer firing as often as it can: the gap between two firings is
    // how long the loop was held.
    QElapsedTimer total;
    total.start();
    qint64 last = clock.nsecsElapsed();
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        run.stallMs = qMax(run.stallMs, (now - last) / 1e6);
        last = now;
        ++run.slices;
    });
    beat.start();
    while (tools.highlighter()->isBusy())
        QApplication::processEvents(QEventLoop::AllEvents);
    run.checkMs = total.nsecsElapsed() / 1e6;
    // The last slice lays the paragraph out again with its lines: one more
    // beat to count it.
    const int beats = run.slices;
    while (run.slices == beats)
        QApplication::processEvents(QEventLoop::AllEvents);
    beat.stop();
    return run;
}

double clickMs(CompositionArea &field)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i) {
        field.AddLetter(i % 5 == 4 ? u" "_qs : u"ب"_qs);
        QApplication::processEvents();
    }
    return clock.nsecsElapsed() / 1e6 / 20;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir data;
    DictionaryService service;
    service.setDataFolder(data.path());
    if (!service.waitUntilLoaded(Language::Persian, true) || !service.waitUntilLoaded(Language::Arabic, true))
        qFatal("install myspell-fa and hunspell-ar");

    CompositionArea field;
    field.resize(846, 202);
    field.show();
    // Its own settings file: the switch is not the user's.
    Settings settings(data.filePath(QStringLiteral("settings.ini")));
    SpellingTools tools(&field, &service, &settings);
    QApplication::processEvents();

    std::printf("%-28s %10s %12s %12s %10s\n", "1 M units pasted", "paste ms", "max stall ms", "checked ms", "turns");
    for (bool one : {true, false}) {
        const QString text = bigText(one);
        tools.setEnabled(false);
        const Run off = pasteAndWatch(field, tools, text);
        tools.setEnabled(true);
        const Run on = pasteAndWatch(field, tools, text);
        const char *shape = one ? "one paragraph" : "lines";
        std::printf("%-12s check off     %10.1f %12s %12s %10s\n", shape, off.pasteMs, "-", "-", "-");
        std::printf("%-12s check on      %10.1f %12.1f %12.0f %10d\n", shape, on.pasteMs, on.stallMs, on.checkMs,
                    on.slices);
        for (bool on : {false, true}) {
            tools.setEnabled(on);
            while (tools.highlighter()->isBusy())
                QApplication::processEvents();
            std::printf("%-12s key click, check %-3s: %.2f ms each\n", shape, on ? "on" : "off", clickMs(field));
        }
    }
    tools.setEnabled(true);
    return 0;
}
