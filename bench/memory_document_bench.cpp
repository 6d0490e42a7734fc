// How the in-memory document scales. One-character work next to the insertion
// point (what every palette press does) should cost the same at the start, the
// middle and the end of a document of a million characters as in a small one;
// a replace-all (recolouring, font conversion) should grow linearly.
//
// The documents look like chant: neumes in the music font, one-point
// separators in the small-sign font, syllables of the lyrics in the text font,
// a paragraph about every 400 characters.
#include "core/memory_document.h"

#include <benchmark/benchmark.h>

// The finds name only the attributes they look at; the others stay absent on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <map>
#include <memory>
#include <string>

namespace {

using qz::CharFormat;
using qz::DocumentContent;
using qz::FindSpec;
using qz::Font;
using qz::MemoryDocument;

const QString kMusic = QStringLiteral("BZ Byzantina");

CharFormat format(const QString& name, float size, int position = 0) {
    CharFormat f = MemoryDocument::defaultCharFormat();
    f.name = name;
    f.size = size;
    f.color = 0;
    f.position = position;
    return f;
}

// About `characters` characters, the final mark included.
DocumentContent chant(int characters) {
    const CharFormat neume = format(kMusic, 22.0f);
    const CharFormat lowered = format(kMusic, 22.0f, -3);
    const CharFormat separator = format(QStringLiteral("QZ2015"), 1.0f);
    const CharFormat lyric = format(QStringLiteral("Palatino Linotype"), 12.0f, -8);
    const char* const neumes[] = {"a", "s", "jS", "d", "a~", "k", "l", "sX"};
    const char* const syllables[] = {"Κύ", "ρι", "ε ", "ἐ", "κέ", "κρα", "ξα "};

    DocumentContent c;
    qz::Paragraph paragraph;
    int total = 1;       // the final mark
    int inParagraph = 0;
    for (int i = 0; total < characters; ++i) {
        const QString n = QString::fromLatin1(neumes[i % 8]);
        const QString s = QString::fromUtf8(syllables[i % 7]);
        paragraph.runs.push_back({n, i % 5 == 3 ? lowered : neume});
        paragraph.runs.push_back({QStringLiteral(" "), separator});
        paragraph.runs.push_back({s, lyric});
        const int added = int(n.size() + 1 + s.size());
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

const DocumentContent& contentOf(int characters) {
    static std::map<int, DocumentContent> cache;
    auto it = cache.find(characters);
    if (it == cache.end()) it = cache.emplace(characters, chant(characters)).first;
    return it->second;
}

// Built once per size; the one-character benchmarks leave it as they found it
// (apart from colours and the undo history).
MemoryDocument& documentOf(int characters) {
    static std::map<int, std::unique_ptr<MemoryDocument>> cache;
    auto& d = cache[characters];
    if (!d) d = MemoryDocument::fromContent(contentOf(characters));
    return *d;
}

enum Where { Start, Middle, End };

// A caret with one character before it.
int caretAt(const MemoryDocument& d, Where where) {
    const int last = d.charactersCount() - 1;  // just before the final mark
    switch (where) {
    case Start: return 1;
    case Middle: return last / 2;
    case End: return last;
    }
    return last;
}

void typeOneCharacter(benchmark::State& state, int size, Where where) {
    MemoryDocument& d = documentOf(size);
    const int p = caretAt(d, where);
    for (auto _ : state) {
        d.setRange(p, p);
        d.typeText(QStringLiteral("a"));
        d.typeBackspace();
    }
    state.counters["chars"] = d.charactersCount();
}

void formatOneCharacter(benchmark::State& state, int size, Where where) {
    MemoryDocument& d = documentOf(size);
    const int p = caretAt(d, where);
    const Font red{.color = 0x0000FF, .position = -3};
    const Font green{.color = 0x00FF00, .position = 0};
    bool flip = false;
    for (auto _ : state) {
        d.setRange(p - 1, p);
        d.setSelectionFont((flip = !flip) ? red : green);
    }
    state.counters["chars"] = d.charactersCount();
}

void readCharacterBefore(benchmark::State& state, int size, Where where) {
    MemoryDocument& d = documentOf(size);
    const int p = caretAt(d, where);
    for (auto _ : state) {
        d.setRange(p - 1, p);
        QString text = d.selectionText();
        Font font = d.selectionFont();
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(font);
    }
    state.counters["chars"] = d.charactersCount();
}

// Recolour every character of the music font, as the colour change does.
void recolourMusic(benchmark::State& state, int size) {
    MemoryDocument& d = documentOf(size);
    bool flip = false;
    for (auto _ : state) {
        FindSpec f{.font = Font{.name = kMusic}, .wrap = qz::FindWrap::Continue, .format = true};
        f.replacementFont.color = (flip = !flip) ? 0x0000FF : 0x000080;
        benchmark::DoNotOptimize(d.execute(f, qz::Replace::All));
    }
    state.SetItemsProcessed(state.iterations() * d.charactersCount());
    state.counters["chars"] = d.charactersCount();
}

// Replace one music character by two everywhere; each run starts from the
// original document.
void replaceOneByTwo(benchmark::State& state, int size) {
    const DocumentContent& content = contentOf(size);
    int characters = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = MemoryDocument::fromContent(content);
        characters = d->charactersCount();
        const FindSpec f{.text = QStringLiteral(u"\uF061"), .wrap = qz::FindWrap::Continue,
                         .replacementText = QStringLiteral(u"\uF061\uF073")};
        state.ResumeTiming();
        benchmark::DoNotOptimize(d->execute(f, qz::Replace::All));
        state.PauseTiming();
        after = d->charactersCount();
        d.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * characters);
    state.counters["chars"] = characters;
    state.counters["added"] = after - characters;  // one per music "a"
}

void registerAll() {
    const int sizes[] = {1000, 10000, 100000, 1000000};
    const std::pair<Where, const char*> places[] = {{Start, "start"}, {Middle, "middle"}, {End, "end"}};
    using OneCharacter = void (*)(benchmark::State&, int, Where);
    const std::pair<OneCharacter, const char*> operations[] = {
        {typeOneCharacter, "TypeText+Backspace"},
        {formatOneCharacter, "SetRange+SetFont"},
        {readCharacterBefore, "ReadCharacterBefore"},
    };
    for (const auto& [run, name] : operations)
        for (int size : sizes)
            for (const auto& [where, place] : places)
                benchmark::RegisterBenchmark(
                    (std::string(name) + "/" + std::to_string(size) + "/" + place).c_str(),
                    [run = run, size, where = where](benchmark::State& s) { run(s, size, where); });
    for (int size : sizes) {
        benchmark::RegisterBenchmark(("RecolourMusicAll/" + std::to_string(size)).c_str(),
                                     [size](benchmark::State& s) { recolourMusic(s, size); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("ReplaceOneByTwoAll/" + std::to_string(size)).c_str(),
                                     [size](benchmark::State& s) { replaceOneByTwo(s, size); })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
