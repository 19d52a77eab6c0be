// Costs of the dictionary core, and the clicks that completion saves when
// writing a text by clicking: our sample texts in data/, or others given as
//   zarnab_bench_dictionary [--no-own-lists] [--no-next-words] [--text-fa FILE] [--text-ar FILE] [benchmark flags]
// (scripts/bench-words gives it text from packages, without our lists).
#include "ArabicScript.h"
#include "ClickCount.h"
#include "DictionaryService.h"
#include "PersianFixer.h"
#include "SpellChecker.h"
#include "Transliterator.h"
#include "WordCompleter.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace {

DictionaryService *service = nullptr;
QString textFiles[2]; // Persian, Arabic: instead of the samples
bool nextWords = true; // false: the strip without the words that come next

QString sample(const char *name)
{
    const QString given = textFiles[std::strcmp(name, "arabic-sample.txt") == 0 ? 1 : 0];
    QFile f(given.isEmpty() ? QStringLiteral(ZARNAB_BENCH_DATA "/") + QLatin1String(name) : given);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(f.fileName()));
    return QString::fromUtf8(f.readAll());
}

QStringList sampleWords(const QString &text)
{
    QStringList out;
    for (const auto &s : ArabicScript::words(text))
        out << text.mid(s.start, s.length);
    return out;
}

long residentKiB()
{
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    f >> pages >> resident;
    return resident * 4;
}

// A typo in each word: one letter replaced by its neighbour in the alphabet.
QStringList misspelt(const QStringList &words)
{
    QStringList out;
    std::mt19937 random(7);
    for (const QString &w : words) {
        if (w.size() < 3)
            continue;
        QString t = w;
        const auto i = std::uniform_int_distribution<qsizetype>(0, t.size() - 1)(random);
        t[i] = QChar(t[i].unicode() + 1);
        out << t;
    }
    return out;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

void BM_ServiceStart(benchmark::State &state)
{
    for (auto _ : state) {
        DictionaryService s;
        benchmark::DoNotOptimize(s.state(Language::Persian));
    }
}
BENCHMARK(BM_ServiceStart);

// One key click: the word the click touched, found in its paragraph and
// checked; a new checker each time, so nothing is remembered.
void BM_CheckAfterClick(benchmark::State &state)
{
    const QString text = sample(state.range(0) ? "arabic-sample.txt" : "persian-sample.txt");
    const auto spans = ArabicScript::words(text);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &s = spans[i++ % spans.size()];
        const auto w = ArabicScript::wordAt(text, s.start + s.length);
        SpellChecker checker(*service);
        benchmark::DoNotOptimize(checker.check(QStringView(text).mid(w.start, w.length)));
    }
    state.SetLabel(state.range(0) ? "Arabic" : "Persian");
}
BENCHMARK(BM_CheckAfterClick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Suggest(benchmark::State &state)
{
    const QStringList words = misspelt(sampleWords(sample(state.range(0) ? "arabic-sample.txt" : "persian-sample.txt")));
    SpellChecker checker(*service);
    std::vector<double> times;
    qsizetype i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(checker.suggestions(words[i++ % words.size()]));
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = percentile(times, 1.0);
    state.SetLabel(state.range(0) ? "Arabic" : "Persian");
}
BENCHMARK(BM_Suggest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(400);

// The strip's words after every click of every word of the sample, each
// with its line before it, as the strip asks: the next word before the
// first letter, then the completions.
void BM_Completions(benchmark::State &state)
{
    const QString text = sample(state.range(0) ? "arabic-sample.txt" : "persian-sample.txt");
    std::vector<std::pair<QString, QString>> queries; // the word so far, the line before it
    for (const QString &line : text.split(u'\n')) {
        for (const auto &span : ArabicScript::words(line))
            for (qsizetype k = 0; k < span.length; ++k)
                queries.emplace_back(line.mid(span.start, k), line.left(span.start));
    }
    WordCompleter completer(*service);
    std::vector<double> times;
    qsizetype i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const auto &[partial, before] = queries[std::size_t(i++) % queries.size()];
        benchmark::DoNotOptimize(completer.complete(partial, WordCompleter::kShown, before));
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["p50_ms"] = percentile(times, 0.5);
    state.counters["p99_ms"] = percentile(times, 0.99);
    state.counters["max_ms"] = percentile(times, 1.0);
    state.SetLabel(state.range(0) ? "Arabic" : "Persian");
}
BENCHMARK(BM_Completions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// 100 000 units of the Persian sample written carelessly: Arabic letters,
// spaces for half-spaces, doubled spaces, spaces before punctuation.
void BM_Fixer100k(benchmark::State &state)
{
    QString careless = sample("persian-sample.txt");
    careless.replace(QChar(0x06CC), QChar(0x064A)).replace(QChar(0x06A9), QChar(0x0643));
    careless.replace(QChar(ArabicScript::zwnj), QStringLiteral(" ")).replace(QStringLiteral("، "), QStringLiteral("  ،"));
    QString text;
    while (text.size() < 100'000)
        text += careless;
    text.truncate(100'000);
    const auto persian = service->use(Language::Persian);
    qsizetype changes = 0;
    for (auto _ : state)
        changes = PersianFixer::find(text, {true}, persian.get()).size();
    state.counters["changes"] = double(changes);
}
BENCHMARK(BM_Fixer100k)->Unit(benchmark::kMillisecond);

void BM_ClicksSaved(benchmark::State &state)
{
    const QString text = sample(state.range(0) ? "arabic-sample.txt" : "persian-sample.txt");
    const bool learn = state.range(1);
    ClickCount count;
    for (auto _ : state) {
        service->wordCounts() = WordStore(); // no history at the start
        WordCompleter completer(*service);
        completer.setNextWords(nextWords);
        count = countClicks(completer, text, learn);
    }
    state.counters["clicks_plain"] = count.plain;
    state.counters["clicks_with"] = count.with;
    state.counters["saved_pct"] = count.savedPercent();
    // The part of saved_pct that the next words gave, taken before their first letter.
    state.counters["next_word_pct"] = 100.0 * count.ahead / count.plain;
    state.SetLabel(std::string(state.range(0) ? "Arabic" : "Persian") + (learn ? ", learning" : ", no history"));
}
BENCHMARK(BM_ClicksSaved)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Args({1, 1})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir data;
    DictionaryService s;
    s.setDataFolder(data.path());
    // Our own options come out of the arguments before the benchmark's.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-own-lists") == 0)
            s.setOwnLists(false);
        else if (std::strcmp(argv[i], "--no-next-words") == 0)
            nextWords = false;
        else if ((std::strcmp(argv[i], "--text-fa") == 0 || std::strcmp(argv[i], "--text-ar") == 0) && i + 1 < argc)
            textFiles[argv[i][7] == 'a' ? 1 : 0] = QString::fromLocal8Bit(argv[i + 1]), ++i;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    service = &s;
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); };
    // The first real candidate after choosing a from-Latin mode: a service
    // made anew, the lexicon built (first ever use) or mapped (later uses).
    QTemporaryDir cache;
    const long atStart = residentKiB();
    for (const char *when : {"first ever use (lexicon built)", "later use (lexicon kept)"}) {
        for (Language language : allLanguages) {
            const auto t = Clock::now();
            DictionaryService fresh;
            fresh.setDataFolder(data.path());
            fresh.setCacheFolder(cache.path());
            Transliterator transliterator(fresh);
            if (!fresh.waitUntilLoaded(language) || transliterator.candidates(language, u"salam").isEmpty())
                qFatal("no candidate for salam");
            std::printf("First candidate, %s, %s: %.0f ms\n", qPrintable(languageCode(language)), when, ms(t));
        }
        if (when[0] == 'f') // what building them left behind, their services gone
            std::printf("Resident memory after both lexicons were built: +%ld KiB\n", residentKiB() - atStart);
    }
    s.setCacheFolder(cache.path());
    const long before = residentKiB();
    const auto t0 = Clock::now();
    for (Language language : allLanguages) {
        if (!s.waitUntilLoaded(language))
            qFatal("%s", qPrintable(s.errorString(language)));
    }
    std::printf("Both lexicons loaded (on the loader thread) in %.0f ms, resident memory +%ld KiB\n", ms(t0),
                residentKiB() - before);
    // Every word of the samples completed from its first two letters and
    // spelt from Latin, so that what use touches is counted.
    {
        WordCompleter completer(s);
        Transliterator transliterator(s);
        for (const char *name : {"persian-sample.txt", "arabic-sample.txt"}) {
            for (const QString &w : sampleWords(sample(name))) {
                completer.complete(w.left(2));
                completer.complete({}, WordCompleter::kShown, w + u' '); // the next words after it
            }
        }
        for (Language language : allLanguages) {
            for (const char *latin : {"salam", "ketab", "madrese", "daneshgah", "kitab", "almadrasa", "shukran", "merci"})
                transliterator.candidates(language, QString::fromLatin1(latin));
        }
    }
    std::printf("After completing every word of the samples, the next words after each and spelling words from Latin: +%ld KiB\n",
                residentKiB() - before);
    const auto t1 = Clock::now();
    for (Language language : allLanguages)
        s.waitUntilLoaded(language, true);
    std::printf("Hunspell checkers read in %.0f ms; with them: +%ld KiB\n", ms(t1), residentKiB() - before);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
