// One gorgon press (h1: the gorgon "e") at the end of a chant document, with its
// base neume right before the insertion point or 1,000 characters back (a long
// run of lyrics in between, which the search for the base walks over
// character by character). Each press is taken back before the next one, so
// every iteration is the same press.
#include "compose/gorgon_commands.h"
#include "core/command_registry.h"
#include "core/core_commands.h"
#include "core/key_state.h"
#include "core/memory_host.h"
#include "core/recording_prompts.h"
#include "core/session.h"
#include "core/text_measure.h"

#include <benchmark/benchmark.h>

#include <map>
#include <utility>

namespace {

using namespace qz;

// Neumes, lyric syllables and separators, paragraphs every 400 characters, then a last
// paragraph: the base neume A followed by 'distance' - 1 lyric letters.
DocumentContent chantWithBase(int size, int distance)
{
    DocumentContent content;
    CharFormat neume;
    neume.name = QStringLiteral("BZ Byzantina");
    neume.size = 22;
    CharFormat lyric;
    lyric.name = QStringLiteral("Palatino Linotype");
    CharFormat separator;
    separator.name = QStringLiteral("QZ2015");
    separator.size = 1;
    int made = 0;
    while (made + distance < size) {
        Paragraph p;
        for (int i = 0; i < 400 && made + distance < size; i += 8, made += 8) {
            p.runs.push_back({QStringLiteral("sd"), neume});
            p.runs.push_back({QStringLiteral(" "), separator});
            p.runs.push_back({QStringLiteral("λό"), lyric});
            p.runs.push_back({QStringLiteral(" "), separator});
            p.runs.push_back({QStringLiteral("jk"), neume});
        }
        content.paragraphs.push_back(std::move(p));
    }
    Paragraph last;
    last.runs.push_back({QStringLiteral("A"), neume});
    if (distance > 1)
        last.runs.push_back({QString(distance - 1, QChar(u'α')), lyric});
    content.paragraphs.push_back(std::move(last));
    return content;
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
    MemoryHost host(MemoryDocument::fromContent(cached(size, distance)));
    RecordingPrompts prompts;
    FixedTextMeasure measure;
    ManualKeyState keys;
    CommandRegistry registry;
    registerCoreCommands(registry);
    registerGorgonCommands(registry);
    Session session(host, prompts, measure, keys, registry);
    DocumentPort& doc = host.activeDocument();
    const int at = doc.charactersCount() - 1;
    doc.setRange(at, at);
    for (auto _ : state) {
        session.run(QStringLiteral("h1Click"));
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
