// Mass entry of a whole poetic text: 10,000 syllables under the 10,000 neumes
// of one document (400 lines of 25 neumes), through qz-cli's lyrics-mass and
// lyrics-all tokens, which run the mass-entry panel's "enter all".
#include "cli/lyrics_tokens.h"
#include "core/command_registry.h"
#include "core/memory_host.h"
#include "core/platform.h"
#include "core/session.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

using namespace qz;
using namespace Qt::StringLiterals;

constexpr int kLines = 400;
constexpr int kNeumesPerLine = 25;
constexpr int kNeumes = kLines * kNeumesPerLine;

// Lines of neumes as the palette types them: each after a one-point blank in the
// small-sign font; the paragraph marks in the neume font, as typing leaves them.
DocumentContent music()
{
    CharFormat neume;
    neume.name = u"BZ Byzantina"_s;
    neume.size = 22;
    neume.color = 0;
    CharFormat blank;
    blank.name = u"QZ"_s;
    blank.size = 1;
    DocumentContent content;
    for (int line = 0; line < kLines; ++line) {
        Paragraph p;
        for (int i = 0; i < kNeumesPerLine; ++i) {
            p.runs.push_back({u" "_s, blank});
            p.runs.push_back({u"l"_s, neume});
        }
        p.markFormat = neume;
        content.paragraphs.push_back(std::move(p));
    }
    return content;
}

QString poem()
{
    const QStringList verse = {u"Κύ"_s, u"ρι"_s, u"ε"_s, u"ε"_s, u"λέ"_s, u"η"_s, u"σον"_s};
    QStringList syllables;
    for (int i = 0; i < kNeumes; ++i)
        syllables << verse[i % verse.size()];
    return syllables.join(u' ');
}

const cli::TokenExtension& token(const std::vector<cli::TokenExtension>& all, const QString& head)
{
    for (const cli::TokenExtension& t : all)
        if (t.head == head)
            return t;
    std::abort();
}

void BM_LyricsAll_10000(benchmark::State& state)
{
    static const DocumentContent content = music();
    static const QString text = poem();
    const std::vector<cli::TokenExtension> tokens = cli::lyricsTokenExtensions();
    for (auto _ : state) {
        state.PauseTiming();
        MemoryHost host(MemoryDocument::fromContent(content));
        HeadlessPlatform fakes;
        fakes.prompts.answer = Answer::Yes;
        CommandRegistry registry;
        Session session(host, fakes.platform(), registry);
        cli::TokenContext context{session, fakes.keys};
        token(tokens, u"find"_s).run(context, u"R:1"_s);
        state.ResumeTiming();

        token(tokens, u"lyrics-mass"_s).run(context, text);
        token(tokens, u"lyrics-all"_s).run(context, QString());

        state.PauseTiming();
        MemoryDocument& doc = host.memoryDocument();
        int separators = 0;
        for (int p = 0; p < doc.charactersCount(); ++p)
            separators += doc.storedCode(p) == u'_';
        if (separators != kNeumes)
            state.SkipWithError("not every neume got its syllable");
        state.ResumeTiming();
    }
    state.counters["syllables"] = kNeumes;
}

BENCHMARK(BM_LyricsAll_10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
