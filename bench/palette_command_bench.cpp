// One palette command (a1: a neume with its separator; is4: an ison sign that takes
// no separator) at the end and in the middle of documents of growing size. The time
// per command must not grow with the document.
#include "core/command_registry.h"
#include "core/core_commands.h"
#include "core/key_state.h"
#include "core/memory_host.h"
#include "core/recording_prompts.h"
#include "core/session.h"
#include "core/text_measure.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace qz;

// Neumes, lyric syllables and separators, paragraphs every 400 characters.
DocumentContent chantLike(int size)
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
    while (made < size) {
        Paragraph p;
        for (int i = 0; i < 400 && made < size; i += 8, made += 8) {
            p.runs.push_back({QStringLiteral("sd"), neume});
            p.runs.push_back({QStringLiteral(" "), separator});
            p.runs.push_back({QStringLiteral("λό"), lyric});
            p.runs.push_back({QStringLiteral(" "), separator});
            p.runs.push_back({QStringLiteral("jk"), neume});
        }
        content.paragraphs.push_back(std::move(p));
    }
    if (content.paragraphs.empty())
        content.paragraphs.emplace_back();
    return content;
}

const DocumentContent& cached(int size)
{
    static std::map<int, DocumentContent> documents;
    auto it = documents.find(size);
    if (it == documents.end())
        it = documents.emplace(size, chantLike(size)).first;
    return it->second;
}

void runCommand(benchmark::State& state, const char* command, bool middle)
{
    const int size = static_cast<int>(state.range(0));
    MemoryHost host(MemoryDocument::fromContent(cached(size)));
    RecordingPrompts prompts;
    FixedTextMeasure measure;
    ManualKeyState keys;
    CommandRegistry registry;
    registerCoreCommands(registry);
    Session session(host, prompts, measure, keys, registry);
    DocumentPort& doc = host.activeDocument();
    const int at = middle ? doc.charactersCount() / 2 : doc.charactersCount() - 1;
    doc.setRange(at, at);
    int typed = 0;
    for (auto _ : state) {
        session.run(QString::fromLatin1(command));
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

void BM_a1_End(benchmark::State& s) { runCommand(s, "a1Click", false); }
void BM_a1_Middle(benchmark::State& s) { runCommand(s, "a1Click", true); }
void BM_is4_End(benchmark::State& s) { runCommand(s, "is4Click", false); }
void BM_is4_Middle(benchmark::State& s) { runCommand(s, "is4Click", true); }

BENCHMARK(BM_a1_End)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_a1_Middle)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_is4_End)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_is4_Middle)->Arg(1000)->Arg(100000)->Arg(1000000);

} // namespace

BENCHMARK_MAIN();
