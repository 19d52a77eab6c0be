// Latin spellings: how long the candidates take for one more typed letter,
// and how often the intended word comes first or in the first five.
//
//   zarnab_bench_transliterator                 the timing, as a benchmark
//   zarnab_bench_transliterator --accuracy [-v] [--no-own-lists]
//                                               top-1 and top-5 on the word lists,
//                                               with or without our hand-written lists
#include "DictionaryService.h"
#include "SpellingAccuracy.h"
#include "Transliterator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using SpellingAccuracy::Pair;

QList<Pair> readPairs(const char *code)
{
    return SpellingAccuracy::readPairs(QStringLiteral(ZARNAB_TRANSLIT_DATA "/translit-%1.tsv").arg(QLatin1String(code)));
}

bool ownLists = true;

struct Fixture {
    QTemporaryDir data; // no learned choices or word counts of the user's
    DictionaryService service;
    Transliterator transliterator{service};
    Fixture()
    {
        service.setDataFolder(data.path());
        service.setOwnLists(ownLists);
        service.waitUntilLoaded(Language::Persian);
        service.waitUntilLoaded(Language::Arabic);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Every prefix of every word of both lists, as a typist would send them,
// both dictionaries loaded. The percentiles are over single calls.
void BM_OneMoreLetter(benchmark::State &state)
{
    Fixture &f = fixture();
    const QList<Pair> lists[] = {readPairs("fa"), readPairs("ar")};
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (int l = 0; l < 2; ++l) {
            const Language language = l == 0 ? Language::Persian : Language::Arabic;
            for (const Pair &p : lists[l]) {
                for (qsizetype n = 1; n <= p.latin.size(); ++n) {
                    QElapsedTimer t;
                    t.start();
                    benchmark::DoNotOptimize(f.transliterator.candidates(language, QStringView(p.latin).first(n)));
                    ms.push_back(double(t.nsecsElapsed()) / 1e6);
                }
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms.empty() ? 0.0 : ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    state.counters["calls"] = double(ms.size());
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.empty() ? 0.0 : ms.back();
}
BENCHMARK(BM_OneMoreLetter)->Unit(benchmark::kMillisecond)->Iterations(3);

int accuracy(bool verbose)
{
    Fixture &f = fixture();
    for (const char *code : {"fa", "ar"}) {
        const Language language = std::strcmp(code, "fa") == 0 ? Language::Persian : Language::Arabic;
        const SpellingAccuracy::Result r = SpellingAccuracy::measure(f.transliterator, language, readPairs(code));
        for (const Pair &p : r.missed) {
            if (!verbose)
                break;
            const QStringList c = f.transliterator.candidates(language, p.latin);
            std::printf("%s\t%s\t%s\t%lld\t%s\n", code, qPrintable(p.latin), qPrintable(p.word),
                        qlonglong(c.indexOf(p.word)), qPrintable(c.mid(0, 3).join(u' ')));
        }
        std::printf("%s: %lld pairs, top-1 %.1f %%, top-5 %.1f %%\n", code, qlonglong(r.pairs), r.top1Percent(),
                    r.top5Percent());
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool verbose = false, measure = false;
    for (int i = 1; i < argc; ++i) {
        verbose = verbose || std::strcmp(argv[i], "-v") == 0;
        measure = measure || std::strcmp(argv[i], "--accuracy") == 0;
        ownLists = ownLists && std::strcmp(argv[i], "--no-own-lists") != 0;
    }
    if (measure)
        return accuracy(verbose);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
