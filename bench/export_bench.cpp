// The export of a document of a million characters to its ".qz3" stream, and
// to a file. The goal is well under 300 ms.
//
// The document is chant as the palettes and the lyrics window write it: neumes
// of every family role, some with lowered digits and phthorai, one-point
// separators in the small-sign font, syllables of the lyrics with their "_"
// separators, a blank in Tahoma now and then, a paragraph about every 400
// characters.
#include "bench_support.h"

#include "core/command_registry.h"
#include "core/font_roles.h"
#include "core/key_state.h"
#include "core/memory_document.h"
#include "core/memory_host.h"
#include "core/recording_prompts.h"
#include "core/session.h"
#include "core/text_measure.h"
#include "extras/export_file.h"
#include "extras/export_stream.h"
#include "settings/settings.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace Qt::StringLiterals;
using qz::CharFormat;
using qz::DocumentContent;
using qz::MemoryDocument;

// Every fixture run takes the automatic colour, so runs differ only in font, size, position and
// spacing.
CharFormat format(const QString& name, float size, int position = 0, float spacing = 0.0f)
{
    return qz::bench::charFormat(name, size, {qz::kColorAutomatic, position, spacing});
}

DocumentContent chant(int characters)
{
    struct Sign {
        const char16_t* font;
        const char16_t* text;
        int position;
        float spacing;
    };
    const Sign signs[] = {
        {u"BZ Byzantina", u"a", 0, 0.0f}, {u"BZ Byzantina", u"sq", 0, -3.1f}, {u"BZ Loipa", u"SM", 0, 0.0f},
        {u"BZ Fthores", u"q", 0, 0.0f},   {u"BZ Ison", u"a", 0, 0.0f},         {u"BZ Xronos", u"s", -3, 0.0f},
        {u"BZ Byzantina", u"1", -3, 0.0f}, {u"BZ Byzantina", u"o", 0, 0.0f},   {u"BZ Palaia", u"A", 0, 0.0f},
        {u"BZ Fthores", u"a", -3, 0.0f},  {u"BZ Byzantina", u"W", 0, 1.5f},
    };
    const char* const syllables[] = {"Κύ", "ρι", "ε", "ἐ", "κέ", "κρα", "ξα"};
    const CharFormat separator = format(u"QZ"_s, 1.0f);
    const CharFormat lyric = format(u"Palatino Linotype"_s, 12.0f, -8, -2.25f);
    const CharFormat tahoma = format(u"Tahoma"_s, 12.0f);

    DocumentContent c;
    qz::Paragraph paragraph;
    // The count starts at 1 for the mark of the last paragraph, and each break below adds one more
    // for the paragraph it closes.
    int total = 1;
    int inParagraph = 0;
    // A step adds a separator blank, the sign, the syllable and a "_" separator. With 11 signs and
    // 7 syllables the pairing repeats every 77 steps, and a Tahoma blank follows on steps 6, 19,
    // 32 and every 13th step after.
    for (int i = 0; total < characters; ++i) {
        const Sign& sign = signs[i % std::size(signs)];
        const QString text = QString::fromUtf16(sign.text);
        const QString syllable = QString::fromUtf8(syllables[i % std::size(syllables)]);
        paragraph.runs.push_back({u" "_s, separator});
        paragraph.runs.push_back({text, format(QString::fromUtf16(sign.font), 22.0f, sign.position, sign.spacing)});
        paragraph.runs.push_back({syllable, lyric});
        paragraph.runs.push_back({u"_"_s, separator});
        int added = int(1 + text.size() + syllable.size() + 1);
        if (i % 13 == 6) {
            paragraph.runs.push_back({u" "_s, tahoma});
            ++added;
        }
        total += added;
        inParagraph += added;
        // A paragraph closes only after a whole step, so it may pass 400 by a few characters, and
        // it closes only while the target is not yet reached.
        if (inParagraph >= 400 && total < characters) {
            c.paragraphs.push_back(paragraph);
            paragraph = {};
            inParagraph = 0;
            ++total;
        }
    }
    c.paragraphs.push_back(paragraph);
    return c;
}

// A default-constructed Settings supplies the factory font name for each role, in the order
// RoleFonts takes them.
qz::RoleFonts roles()
{
    const qz::Settings s;
    return {s.normal, s.loipa, s.xronos, s.fthores, s.ison, s.palaia, s.qz};
}

void BM_ExportStream(benchmark::State& state)
{
    // The document is built once from the benchmark's argument, so only the export itself is
    // timed.
    const auto document = MemoryDocument::fromContent(chant(static_cast<int>(state.range(0))));
    const qz::RoleFonts fonts = roles();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray stream = qz::exportStream(*document, fonts);
        // Keeps the last stream's size for the bytes counter; DoNotOptimize on its data stops the
        // export from being dropped.
        bytes = stream.size();
        benchmark::DoNotOptimize(stream.constData());
    }
    state.counters["characters"] = document->charactersCount();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExportStream)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ExportFile(benchmark::State& state)
{
    // BenchSession puts a copy of the chant in the session's memory host and connects to it, as
    // the program does before its first command.
    qz::bench::BenchSession bench(chant(static_cast<int>(state.range(0))));
    qz::Session& session = bench.session;
    QTemporaryDir dir;
    // Each iteration exports to the same path in the temporary directory, so the file name and its
    // directory stay fixed.
    for (auto _ : state)
        qz::exportToFile(session, dir.filePath(u"hymn"_s));
}
BENCHMARK(BM_ExportFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
