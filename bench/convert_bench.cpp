// The document-wide passes on a document of a million characters: the whole
// conversion run (font steps and recolour steps, as one batch the memory
// document sweeps once) and the settings recovery. The goal for the conversion
// is well under a tenth of a second.
//
// The document is chant written in another maker's family: neumes of every
// category in the QZ fonts, one-point separators and small signs in the old
// small-sign font, syllables of the lyrics in a text font, a paragraph about
// every 400 characters.
#include "bench_support.h"

#include "core/command_registry.h"
#include "core/key_state.h"
#include "core/memory_document.h"
#include "core/memory_host.h"
#include "core/recording_prompts.h"
#include "core/session.h"
#include "core/text_measure.h"
#include "extras/convert_window.h"
#include "extras/recovery.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using qz::CharFormat;
using qz::DocumentContent;
using qz::MemoryDocument;

CharFormat format(const QString& name, float size, int colour, int position = 0)
{
    return qz::bench::charFormat(name, size, {colour, position});
}

// About `characters` characters, the final mark included.
DocumentContent foreignChant(int characters)
{
    struct Sign {
        const char16_t* font;
        const char16_t* text;
        int colour;
    };
    // Neumes, gorgons, phthorai, ison, time signs, martyriae, measures, old signs.
    const Sign signs[] = {
        {u"QZByzantine", u"a", 255},   {u"QZByzantine", u"sq", 255}, {u"QZLoipa", u"SM", 255},
        {u"QZFthores", u"q", 0},       {u"QZ Ison", u"a", 0},        {u"QZXronos", u"s", 0},
        {u"QZByzantine", u"1", 0},     {u"QZByzantine", u"o", 0},    {u"QZ Palaia", u"A.", 0},
        {u"QZFthores", u"&", 0},       {u"QZ Ison", u"C", 0},        {u"QZByzantine", u"W", 0},
    };
    const char* const syllables[] = {"Κύ", "ρι", "ε ", "ἐ", "κέ", "κρα", "ξα "};
    const CharFormat separator = format(u"QZ2015"_s, 1.0f, 0);
    const CharFormat smallSign = format(u"QZ2015"_s, 10.0f, 0);
    const CharFormat lyric = format(u"Times New Roman"_s, 14.0f, 0, -6);

    DocumentContent c;
    qz::Paragraph paragraph;
    int total = 1;
    int inParagraph = 0;
    for (int i = 0; total < characters; ++i) {
        const Sign& sign = signs[i % std::size(signs)];
        const QString text = QString::fromUtf16(sign.text);
        const QString syllable = QString::fromUtf8(syllables[i % std::size(syllables)]);
        paragraph.runs.push_back({text, format(QString::fromUtf16(sign.font), 24.0f, sign.colour)});
        paragraph.runs.push_back({u" "_s, separator});
        paragraph.runs.push_back({syllable, lyric});
        int added = int(text.size() + 1 + syllable.size());
        if (i % 9 == 4) {
            paragraph.runs.push_back({i % 2 ? u"n"_s : u"u"_s, smallSign});
            ++added;
        }
        total += added;
        inParagraph += added;
        if (inParagraph >= 400 && total < characters) {
            paragraph.markFormat = lyric;
            c.paragraphs.push_back(std::move(paragraph));
            paragraph = {};
            inParagraph = 0;
            ++total;
        }
    }
    paragraph.markFormat = lyric;
    c.paragraphs.push_back(std::move(paragraph));
    return c;
}

const DocumentContent& million()
{
    static const DocumentContent content = foreignChant(1'000'000);
    return content;
}

// A headless session on one memory document.
struct Room : qz::bench::BenchSession {
    Room() : BenchSession(million()) { session.values().sources.keimeno = u"Times New Roman"_s; }
};

// The conversion window's run in the product's mode: tables A and C.
void BM_ConversionRun(benchmark::State& state)
{
    const bool colours = state.range(0) != 0;
    Room room;
    for (auto _ : state) {
        state.PauseTiming();
        room.host.setDocument(MemoryDocument::fromContent(million()));
        state.ResumeTiming();
        qz::activateConversionWindow(room.session);
        qz::conversionWindow(room.session).changeColours = colours;
        benchmark::DoNotOptimize(qz::runConversion(room.session));
    }
    state.counters["chars"] = room.host.memoryDocument().charactersCount();
    if (!room.prompts.messages().isEmpty())
        state.SkipWithError("the run reported a failure");
}
BENCHMARK(BM_ConversionRun)->Arg(1)->Arg(0)->ArgName("colours")->Unit(benchmark::kMillisecond);

// The same run again on a document already converted: every step finds its text
// in the target fonts.
void BM_ConversionRunAgain(benchmark::State& state)
{
    Room room;
    qz::activateConversionWindow(room.session);
    qz::runConversion(room.session);
    for (auto _ : state)
        benchmark::DoNotOptimize(qz::runConversion(room.session));
    state.counters["chars"] = room.host.memoryDocument().charactersCount();
}
BENCHMARK(BM_ConversionRunAgain)->Unit(benchmark::kMillisecond);

// The settings recovery, from the factory settings each time (it only reads).
void BM_SettingsRecovery(benchmark::State& state)
{
    Room room;
    for (auto _ : state) {
        state.PauseTiming();
        room.session.settings() = qz::Settings();
        state.ResumeTiming();
        qz::recoverSettings(room.session);
    }
    state.counters["chars"] = room.host.memoryDocument().charactersCount();
    if (room.session.settings().normal != u"QZByzantine"_s)
        state.SkipWithError("the recovery did not find the neumes");
}
BENCHMARK(BM_SettingsRecovery)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
