// Costs of the dictionary core, and the clicks that completion saves when
// writing a text by clicking: our sample texts in data/, or others given as
//   zarnab_bench_dictionary [--no-own-lists] [--no-next-words] [--text-fa FILE] [--text-ar FILE] [benchmark flags]
// (scripts/bench-words gives it text from packages, without our lists).
#include "ArabicScript.h"
#include "DictionaryService.h"
#include "PersianFixer.h"
#include "SoftSpace.h"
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

// Completions after every click of every word of the sample.
void BM_Completions(benchmark::State &state)
{
    const QStringList words = sampleWords(sample(state.range(0) ? "arabic-sample.txt" : "persian-sample.txt"));
    QStringList prefixes;
    for (const QString &w : words)
        for (qsizetype k = 1; k < w.size(); ++k)
            prefixes << w.left(k);
    WordCompleter completer(*service);
    std::vector<double> times;
    qsizetype i = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(completer.complete(prefixes[i++ % prefixes.size()]));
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

// Clicks to write the sample with and without the completion strip. Each
// word is typed a unit at a click until the strip offers it (a click writes
// it and its space), or offers a prefix of it that ends in a ZWNJ (می).
// A word followed by punctuation costs a click more: the completion's space
// is taken back before the sign is written.
// Whether every character of `s` goes before a completion's soft space.
bool givesWay(QStringView s)
{
    for (const char32_t c : s.toUcs4())
        if (softSpaceBefore(c) != SoftSpace::GoesOver)
            return false;
    return true;
}

void BM_ClicksSaved(benchmark::State &state)
{
    const QString text = sample(state.range(0) ? "arabic-sample.txt" : "persian-sample.txt");
    const bool learn = state.range(1);
    double plain = 0, with = 0, savedAhead = 0; // by words taken before their first letter
    for (auto _ : state) {
        service->wordCounts() = WordStore(); // no history at the start
        WordCompleter completer(*service);
        completer.setNextWords(nextWords);
        plain = with = savedAhead = 0;
        for (const QString &line : text.split(u'\n')) {
            QString before; // the line so far, as the strip sees it
            for (const QString &token : line.split(u' ', Qt::SkipEmptyParts)) {
                const qsizetype from = before.size();
                before += token + u' ';
                plain += token.size() + 1;
                const auto spans = ArabicScript::words(token);
                if (spans.isEmpty() || spans.first().start != 0) {
                    with += token.size() + 1;
                    continue;
                }
                const QString word = token.left(spans.first().length);
                const qsizetype rest = token.size() - word.size();
                qsizetype typed = 0;
                double clicks = 0;
                bool done = false, ahead = false;
                while (typed < word.size() && !done) {
                    bool jumped = false;
                    // With nothing typed yet, the strip offers the next words.
                    const QStringView partial = QStringView(word).first(typed);
                    const QString bare = ArabicScript::stripMarks(partial);
                    for (const auto &c : completer.complete(partial, WordCompleter::kShown, QStringView(before).first(from))) {
                        // As the strip writes it: marks typed stay where the word goes on.
                        const QString w = bare != partial && c.word.startsWith(bare) ? partial.toString() + c.word.sliced(bare.size()) : c.word;
                        const QString written = w + c.after;
                        if (w == word) {
                            clicks += 1;
                            done = true;
                            break;
                        }
                        if (c.after != u' ' && written.size() > typed && word.startsWith(written)) {
                            clicks += 1;
                            typed = written.size();
                            jumped = true;
                            break;
                        }
                        // The word goes on past the completion's soft space:
                        // a ZWNJ takes its place, marks go before it.
                        if (c.after == u' ' && w.size() > typed && word.startsWith(w)) {
                            const QStringView more = QStringView(word).sliced(w.size());
                            if (more.front() == QChar(ArabicScript::zwnj)) {
                                clicks += 2;
                                typed = w.size() + 1;
                                jumped = true;
                                break;
                            }
                            if (givesWay(more)) {
                                clicks += 1 + more.size();
                                done = true;
                                break;
                            }
                        }
                    }
                    ahead = ahead || ((done || jumped) && partial.isEmpty());
                    if (!done && !jumped) {
                        clicks += 1;
                        ++typed;
                    }
                }
                // After a completion, signs that end a word go before its soft
                // space; anything else needs the space taken back, then its own.
                const bool overSpace = givesWay(QStringView(token).sliced(word.size()));
                const double cost = clicks + (done ? (rest && !overSpace ? 1 + rest + 1 : rest) : rest + 1);
                with += cost;
                if (ahead)
                    savedAhead += double(token.size() + 1) - cost;
                if (learn)
                    completer.noteWritten(word);
            }
            plain += 1; // the line break
            with += 1;
        }
    }
    state.counters["clicks_plain"] = plain;
    state.counters["clicks_with"] = with;
    state.counters["saved_pct"] = 100.0 * (1.0 - with / plain);
    state.counters["next_word_pct"] = 100.0 * savedAhead / plain; // the part of saved_pct the next words gave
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
            for (const QString &w : sampleWords(sample(name)))
                completer.complete(w.left(2));
        }
        for (Language language : allLanguages) {
            for (const char *latin : {"salam", "ketab", "madrese", "daneshgah", "kitab", "almadrasa", "shukran", "merci"})
                transliterator.candidates(language, QString::fromLatin1(latin));
        }
    }
    std::printf("After completing every word of the samples and spelling words from Latin: +%ld KiB\n",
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
