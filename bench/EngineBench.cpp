// The IBus engine's cost per typed Latin letter: its spellings and the
// completions of the first, against the spellings alone (what the engine
// asked for before completions were offered). Both dictionaries loaded, no
// learned choices or word counts of the user's.
//
//   zarnab_bench_engine [--no-own-lists]
#include "DictionaryService.h"
#include "EngineTyping.h"
#include "SpellingAccuracy.h"
#include "Transliterator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Read once, when the fixture is built; main has to set it before the first benchmark runs, and a
// change after that has no effect.
bool ownLists = true;

// Members are built in the order declared, so the service exists before the transliterator made
// from it. They are destroyed in reverse, so the temporary folder goes last.
struct Fixture {
    QTemporaryDir data;
    DictionaryService service;
    Transliterator transliterator{service};
    QList<SpellingAccuracy::Pair> lists[2];
    Fixture()
    {
        service.setDataFolder(data.path());
        service.setOwnLists(ownLists);
        service.waitUntilLoaded(Language::Persian);
        service.waitUntilLoaded(Language::Arabic);
        // Index 0 is Persian and 1 is Arabic; both benchmarks map the index to a language the same
        // way, so the three places must change together.
        for (int l = 0; l < 2; ++l)
            lists[l] = SpellingAccuracy::readPairs(
                QStringLiteral(ZARNAB_TRANSLIT_DATA "/translit-%1.tsv").arg(QLatin1String(l == 0 ? "fa" : "ar")));
    }
};

Fixture &fixture()
{
    // Built on the first call, which comes after main has read the options. Both benchmarks call
    // this before their timing loop, so loading the dictionaries is not timed and happens once.
    static Fixture f;
    return f;
}

void report(benchmark::State &state, std::vector<double> &ms)
{
    std::sort(ms.begin(), ms.end());
    // The index is the share of the size, cut to a whole number: with 250 samples p50 reads index
    // 125 and p99 index 247 (247.5 cut). The clamp keeps a share of 1 inside the vector.
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    state.counters["letters"] = double(ms.size());
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
}

// Every word of both lists typed letter by letter, then Escape.
void BM_EngineLetter(benchmark::State &state)
{
    Fixture &f = fixture();
    std::vector<double> ms;
    for (auto _ : state) {
        // Cleared on every iteration, so the counters describe the last one only.
        ms.clear();
        for (int l = 0; l < 2; ++l) {
            const Language language = l == 0 ? Language::Persian : Language::Arabic;
            EngineTyping typing(language, f.service, [&f]() -> Transliterator & { return f.transliterator; }, std::nullopt);
            for (const SpellingAccuracy::Pair &p : f.lists[l]) {
                for (QChar c : p.latin) {
                    QElapsedTimer t;
                    t.start();
                    benchmark::DoNotOptimize(typing.press({c.unicode(), 0, EngineTyping::Key::Other, false, false}));
                    ms.push_back(double(t.nsecsElapsed()) / 1e6);
                }
                // Outside the letter timer, so it adds no sample, though the benchmark's own time
                // per iteration includes it.
                typing.press({0, 0, EngineTyping::Key::Escape, false, false});
            }
        }
    }
    report(state, ms);
}
BENCHMARK(BM_EngineLetter)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same letters, the spellings alone.
void BM_SpellingsAlone(benchmark::State &state)
{
    Fixture &f = fixture();
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int l = 0; l < 2; ++l) {
            const Language language = l == 0 ? Language::Persian : Language::Arabic;
            for (const SpellingAccuracy::Pair &p : f.lists[l]) {
                for (qsizetype n = 1; n <= p.latin.size(); ++n) {
                    // Every longer prefix would contain this character too, so the rest of the
                    // word is dropped. The letters counter can therefore be lower here than in
                    // BM_EngineLetter.
                    if (!Transliterator::isSpellingChar(language, p.latin.at(n - 1)))
                        break;
                    QElapsedTimer t;
                    t.start();
                    benchmark::DoNotOptimize(f.transliterator.candidates(language, QStringView(p.latin).first(n)));
                    ms.push_back(double(t.nsecsElapsed()) / 1e6);
                }
            }
        }
    }
    report(state, ms);
}
BENCHMARK(BM_SpellingsAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Once the option is seen the value stays false, whatever arguments follow.
    for (int i = 1; i < argc; ++i)
        ownLists = ownLists && std::strcmp(argv[i], "--no-own-lists") != 0;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
