// One palette command (a1: a neume with its separator; is4: an ison sign that takes
// no separator) at the end and in the middle of documents of growing size. The time
// per command must not grow with the document.

#include "bench_support.h"

#include "core/command_names.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace qz;

const DocumentContent& cached(int size)
{
    static std::map<int, DocumentContent> documents;
    auto it = documents.find(size);
    if (it == documents.end())
        it = documents.emplace(size, bench::chantLike(size)).first;
    return it->second;
}

void runCommand(benchmark::State& state, QLatin1StringView command, bool middle)
{
    const int size = static_cast<int>(state.range(0));
    bench::BenchSession bench(cached(size));
    Session& session = bench.session;
    DocumentPort& doc = bench.doc();
    const int at = middle ? doc.charactersCount() / 2 : doc.charactersCount() - 1;
    doc.setRange(at, at);
    int typed = 0;
    for (auto _ : state) {
        session.run(command);
        // Keep the document the same size: take the sign back every 64 presses.
        if (++typed % 64 == 0) {
            state.PauseTiming();
            doc.undo(64);
            doc.setRange(at, at);
            state.ResumeTiming();
        }
    }
    state.SetLabel(middle ? "middle" : "end");
}

void BM_a1_End(benchmark::State& s) { runCommand(s, cmd::a1Click, false); }
void BM_a1_Middle(benchmark::State& s) { runCommand(s, cmd::a1Click, true); }
void BM_is4_End(benchmark::State& s) { runCommand(s, cmd::is4Click, false); }
void BM_is4_Middle(benchmark::State& s) { runCommand(s, cmd::is4Click, true); }

BENCHMARK(BM_a1_End)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_a1_Middle)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_is4_End)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_is4_Middle)->Arg(1000)->Arg(100000)->Arg(1000000);

} // namespace

BENCHMARK_MAIN();
