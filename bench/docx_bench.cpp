// Opening and saving a .docx of a 1,000,000-character chant document with the
// in-memory document: neume runs in the music font, one-point separators in
// the small-sign font and syllables in a text font, alternating, with a
// paragraph about every 400 characters.
//
//   docx_bench                      the Google Benchmark run
//   docx_bench --write-sample=FILE  saves the same document as FILE (for docx_vs_soffice.sh)
#include "core/memory_document.h"
#include "io/docx_reader.h"
#include "io/docx_writer.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using namespace qz;

// The target counts each paragraph mark as one character, as the loop below does.
constexpr int kCharacters = 1000000;
constexpr int kParagraphLength = 400;

DocumentContent chantDocument()
{
    CharFormat neume;
    neume.name = QStringLiteral("BZ Byzantina");
    neume.size = 22;
    CharFormat separator;
    separator.name = QStringLiteral("QZ2015");
    separator.size = 1;
    CharFormat syllable;
    syllable.name = QStringLiteral("Palatino Linotype");
    syllable.size = 12;

    // Codes of common neumes (plain codes of the symbol font) and syllables of a troparion.
    static const char* const neumes[] = {"a", "s", "d", "f", "g", "h", "j", "k", "l", "1a", "sA", "\xAE" "d", "j;", "x", "c"};
    // Both tables have 15 entries and the syllable index steps by 7, which shares no factor with
    // 15, so every syllable is used and the pattern repeats every 15 steps: steps 1, 2 and 3 take
    // syllables 7, 14 and 6.
    static const char* const syllables[] = {"Κύ", "ρι", "ε", "ἐ", "λέ", "η", "σον", "Θε", "ὸς", "ἅ", "γι", "ος", "ἰ", "σχυ", "ρός"};

    DocumentContent doc;
    Paragraph paragraph;
    int total = 0;
    int inParagraph = 0;
    unsigned step = 0;
    // Counts QString length, in UTF-16 code units, toward both the document total and the open
    // paragraph.
    const auto add = [&](const QString& text, const CharFormat& format) {
        paragraph.runs.push_back(TextRun{text, format});
        total += int(text.size());
        inParagraph += int(text.size());
    };
    // Stops one short of kCharacters to leave room for the last paragraph's mark, which the push
    // after the loop does not count. The break is tested only after a whole step, so a paragraph
    // may pass kParagraphLength by a few characters.
    while (total < kCharacters - 1) {
        // Neume codes are read as Latin-1, one character per byte.
        add(QString::fromLatin1(neumes[step % std::size(neumes)]), neume);
        add(QStringLiteral(" "), separator);
        add(QString::fromUtf8(syllables[(step * 7) % std::size(syllables)]), syllable);
        add(QStringLiteral(" "), separator);
        ++step;
        if (inParagraph >= kParagraphLength) {
            doc.paragraphs.push_back(std::move(paragraph));
            paragraph = Paragraph{};
            ++total;  // the paragraph mark
            inParagraph = 0;
        }
    }
    doc.paragraphs.push_back(std::move(paragraph));
    return doc;
}

// Members are built in declaration order: the temporary directory before the path inside it, then
// the document before the predicate that reads it. The constructor body writes chant.docx only
// after all of them exist.
struct Sample {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("chant.docx"));
    std::unique_ptr<MemoryDocument> document = MemoryDocument::fromContent(chantDocument());
    std::function<bool(const QString&)> isSymbolFont = [this](const QString& name) { return document->isSymbolFont(name); };
    Sample() { writeDocx(document->toContent(), path, isSymbolFont); }
};

// Built once on first use and shared by all three benchmarks, so the chant and its file are made
// outside any timed loop.
Sample& sample()
{
    static Sample s;
    return s;
}

void setCounters(benchmark::State& state)
{
    state.counters["chars"] = double(sample().document->charactersCount());
    state.counters["file_bytes"] = double(QFileInfo(sample().path).size());
    // kIsRate divides by the elapsed time, giving characters handled per second over all
    // iterations.
    state.counters["chars_per_s"] =
        benchmark::Counter(double(sample().document->charactersCount()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SaveDocx(benchmark::State& state)
{
    Sample& s = sample();
    // Writes to its own file so that chant.docx, which the open benchmarks read, is never
    // replaced; the conversion to content is timed along with each write.
    const QString target = s.dir.filePath(QStringLiteral("saved.docx"));
    for (auto _ : state)
        writeDocx(s.document->toContent(), target, s.isSymbolFont);
    setCounters(state);
}

void BM_OpenDocx(benchmark::State& state)
{
    Sample& s = sample();
    for (auto _ : state) {
        auto opened = MemoryDocument::fromContent(readDocx(s.path, s.isSymbolFont));
        benchmark::DoNotOptimize(opened);
    }
    setCounters(state);
}

void BM_OpenAndSaveDocx(benchmark::State& state)
{
    Sample& s = sample();
    const QString target = s.dir.filePath(QStringLiteral("resaved.docx"));
    for (auto _ : state) {
        auto opened = MemoryDocument::fromContent(readDocx(s.path, s.isSymbolFont));
        writeDocx(opened->toContent(), target, s.isSymbolFont);
    }
    setCounters(state);
}

// Each benchmark runs for at least three seconds.
BENCHMARK(BM_SaveDocx)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_OpenDocx)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_OpenAndSaveDocx)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    constexpr const char* kWriteSample = "--write-sample=";
    // The sample is written only when the flag is the sole argument; any other use goes to the
    // benchmark, which rejects arguments it does not know with exit code 1.
    if (argc == 2 && std::strncmp(argv[1], kWriteSample, std::strlen(kWriteSample)) == 0) {
        const QString path = QString::fromLocal8Bit(argv[1] + std::strlen(kWriteSample));
        auto document = MemoryDocument::fromContent(chantDocument());
        writeDocx(document->toContent(), path, [&](const QString& name) { return document->isSymbolFont(name); });
        std::printf("%d characters in %d paragraphs saved to %s\n", document->charactersCount(),
                    document->paragraphsCount(), qPrintable(path));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
