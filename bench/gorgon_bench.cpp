// One gorgon press (h1: the gorgon "e") at the end of a chant document, with its
// base neume right before the insertion point or 1,000 characters back (a long
// run of lyrics in between, which the search for the base walks over
// character by character). Each press is taken back before the next one, so
// every iteration is the same press.

#include "bench_support.h"

#include "core/command_names.h"

#include <benchmark/benchmark.h>

#include <map>
#include <utility>

namespace {

using namespace qz;

// The chant, then a last paragraph: the base neume A followed by 'distance' - 1 lyric letters.
DocumentContent chantWithBase(int size, int distance)
{
    CharFormat neume;
    neume.name = QStringLiteral("BZ Byzantina");
    neume.size = 22;
    CharFormat lyric;
    lyric.name = QStringLiteral("Palatino Linotype");
    std::vector<TextRun> tail{{QStringLiteral("A"), neume}};
    if (distance > 1)
        tail.push_back({QString(distance - 1, QChar(u'α')), lyric});
    return bench::chantLike(size, std::move(tail));
}

const DocumentContent& cached(int size, int distance)
{
    static std::map<std::pair<int, int>, DocumentContent> documents;
    auto it = documents.find({size, distance});
    if (it == documents.end())
        it = documents.emplace(std::pair{size, distance}, chantWithBase(size, distance)).first;
    return it->second;
}

void BM_GorgonPress(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const int distance = static_cast<int>(state.range(1));
    bench::BenchSession bench(cached(size, distance));
    Session& session = bench.session;
    RecordingPrompts& prompts = bench.prompts;
    DocumentPort& doc = bench.doc();
    const int at = doc.charactersCount() - 1;
    doc.setRange(at, at);
    for (auto _ : state) {
        session.run(cmd::h1Click);
        state.PauseTiming();
        doc.undo(1);
        doc.setRange(at, at);
        state.ResumeTiming();
    }
    if (!prompts.messages().isEmpty())
        state.SkipWithError("the press showed a message");
    state.counters["chars"] = doc.charactersCount();
}

BENCHMARK(BM_GorgonPress)
    ->ArgNames({"size", "distance"})
    ->Args({1000, 1})
    ->Args({1000, 1000})
    ->Args({1000000, 1})
    ->Args({1000000, 1000})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
