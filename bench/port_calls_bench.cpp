// How many port calls a command makes, and how many of them are offset calls
// (setRange, selectionStart, selectionEnd, charactersCount), which a word
// processor without offsets answers by walking the story from its start. The
// counts are reported as counters (calls, offset_calls, position_calls for the
// reads and writes by position, anchor_reads); the label lists the calls per member.
//
// The commands: a simple sign after a neume, a gorgon on a neume followed by a
// three-letter syllable, condensing and nudging a line of 80 neumes, entering one
// syllable under a neume.
#include "tests/support/counting_port.h"

#include "assembly/assembled_session.h"
#include "core/platform.h"
#include "core/session.h"
#include "lyrics/lyrics_window.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace {

using namespace qz;
using namespace Qt::StringLiterals;

constexpr int kLine = 80;

// The assembled session on the headless platform, on a counted memory document.
struct CountedSession {
    explicit CountedSession(const DocumentContent& content)
        : assembled(fakes.platform(), std::make_unique<test::CountingHost>(MemoryDocument::fromContent(content))),
          host(static_cast<test::CountingHost&>(assembled.host())), session(assembled.session()),
          prompts(fakes.prompts)
    {
    }
    test::CountingPort& port() { return host.counter(); }

    HeadlessPlatform fakes;
    AssembledSession assembled;
    test::CountingHost& host;
    Session& session;
    RecordingPrompts& prompts;
};

CharFormat format(const QString& font, float size)
{
    CharFormat f = MemoryDocument::defaultCharFormat();
    f.name = font;
    f.size = size;
    f.color = 0;
    return f;
}

const CharFormat kNeume = format(u"BZ Byzantina"_s, 22);
const CharFormat kBlank = format(u"QZ"_s, 1);
const CharFormat kLyric = format(u"Palatino Linotype"_s, 12);

// One paragraph of runs, then the final mark.
DocumentContent line(std::vector<TextRun> runs)
{
    DocumentContent content;
    Paragraph p;
    p.runs = std::move(runs);
    p.markFormat = kNeume;
    content.paragraphs.push_back(std::move(p));
    return content;
}

// kLine neumes as the palette types them, each after its one-point blank.
DocumentContent neumeLine()
{
    std::vector<TextRun> runs;
    for (int i = 0; i < kLine / 2; ++i) {
        runs.push_back({u" "_s, kBlank});
        runs.push_back({u"l"_s, kNeume});
    }
    return line(std::move(runs));
}

// Prepares the session (the caret, a selection, a window field), then the command runs.
void count(benchmark::State& state, const DocumentContent& content, const std::function<void(CountedSession&)>& prepare,
           const QString& command)
{
    std::map<std::string, int> calls;
    int total = 0, offsets = 0, positions = 0, anchors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CountedSession counted(content);
        prepare(counted);
        counted.port().reset();
        state.ResumeTiming();
        counted.session.run(command);
        state.PauseTiming();
        if (!counted.prompts.shown().empty()) {
            state.SkipWithError(counted.prompts.messages().join(u'\n').toStdString().c_str());
            break;
        }
        calls = counted.port().calls();
        total = counted.port().total();
        offsets = counted.port().offsetCalls();
        positions = counted.port().positionCalls();
        anchors = counted.port().anchorReads();
        state.ResumeTiming();
    }
    state.counters["calls"] = total;
    state.counters["offset_calls"] = offsets;
    state.counters["position_calls"] = positions;
    state.counters["anchor_reads"] = anchors;
    std::string label;
    for (const auto& [member, n] : calls)
        label += member + "=" + std::to_string(n) + " ";
    state.SetLabel(label);
}

void caretAtEnd(CountedSession& s)
{
    DocumentPort& d = s.host.memoryDocument();
    d.setRange(d.charactersCount() - 1, d.charactersCount() - 1);
}

void BM_SimpleSign(benchmark::State& state)
{
    count(state, line({{u" "_s, kBlank}, {u"l"_s, kNeume}}), caretAtEnd, u"a1Click"_s);
}

void BM_GorgonAfterText(benchmark::State& state)
{
    count(state, line({{u" "_s, kBlank}, {u"l"_s, kNeume}, {u"σον"_s, kLyric}}), caretAtEnd, u"i5Click"_s);
}

void BM_CondenseLine(benchmark::State& state)
{
    count(state, neumeLine(), [](CountedSession& s) { s.host.memoryDocument().setRange(kLine / 2, kLine / 2); },
          u"SpeedButton5Click"_s);
}

void BM_NudgeSelection(benchmark::State& state)
{
    count(state, neumeLine(), [](CountedSession& s) { s.host.memoryDocument().setRange(0, kLine); },
          u"SpeedButton7Click"_s);
}

void BM_EnterSyllable(benchmark::State& state)
{
    count(state, neumeLine(),
          [](CountedSession& s) {
              s.session.run(u"TpoihtikoForm.BitBtn12Click"_s);  // the first neume
              lyrics::lyricsWindow(s.session).Edit1.setText(u"Κύ"_s);
          },
          u"TpoihtikoForm.SpeedButton16Click"_s);
}

BENCHMARK(BM_SimpleSign)->Iterations(20);
BENCHMARK(BM_GorgonAfterText)->Iterations(20);
BENCHMARK(BM_CondenseLine)->Iterations(20);
BENCHMARK(BM_NudgeSelection)->Iterations(20);
BENCHMARK(BM_EnterSyllable)->Iterations(20);

} // namespace

BENCHMARK_MAIN();
