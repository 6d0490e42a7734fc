// The document window at a chant of 1,000,000 characters: laying the whole
// document out (open), laying it out again after a one-character edit, a
// palette-like command with the repaint it causes, scrolling one page, and
// opening the .docx up to the first painted page.
#include "bench_support.h"

#include "io/docx_document.h"
#include "app/docview/document_layout.h"

#include "core/font.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qz;
using namespace qz::docview;

namespace {

constexpr int kSize = 1'000'000;
constexpr double kScreenScale = 96.0 / 72.0;  // a page at 100 % on a 96 dpi screen

// The chant as the palettes leave it: justified paragraphs with an exact line distance.
std::unique_ptr<MemoryDocument> chant()
{
    DocumentContent content = qz::bench::chantLike(kSize);
    for (Paragraph& p : content.paragraphs) {
        p.format.alignment = Alignment::Justify;
        p.format.lineSpacingRule = LineSpacingRule::Exactly;
        p.format.lineSpacing = 58;
    }
    return MemoryDocument::fromContent(content);
}

QImage screenPage(const PageSetup& page)
{
    return QImage(static_cast<int>(page.width * kScreenScale), static_cast<int>(page.height * kScreenScale),
                  QImage::Format_ARGB32_Premultiplied);
}

void paint(DocumentLayout& layout, QImage& image, int page)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScreenScale, kScreenScale);
    layout.paintPage(painter, page, 0, 0);
}

void BM_LayoutWholeDocument(benchmark::State& state)
{
    auto doc = chant();
    for (auto _ : state) {
        DocumentLayout layout(*doc);
        benchmark::DoNotOptimize(layout.pageCount());
    }
    DocumentLayout layout(*doc);
    state.counters["pages"] = layout.pageCount();
    state.counters["paragraphs"] = layout.paragraphCount();
}
BENCHMARK(BM_LayoutWholeDocument)->Unit(benchmark::kMillisecond);

void BM_RelayoutAfterOneCharacter(benchmark::State& state)
{
    auto doc = chant();
    DocumentLayout layout(*doc);
    layout.update();
    const int middle = doc->charactersCount() / 2;
    long long layouts = 0;
    for (auto _ : state) {
        const long long before = layout.layoutsMade();
        doc->setRange(middle, middle);
        doc->typeText(QStringLiteral("x"));
        layout.update();
        layouts += layout.layoutsMade() - before;
        state.PauseTiming();
        doc->undo(1);  // back to the same document for the next round
        layout.update();
        state.ResumeTiming();
    }
    state.counters["paragraphs_laid_out_per_edit"] = static_cast<double>(layouts) / state.iterations();
}
BENCHMARK(BM_RelayoutAfterOneCharacter)->Unit(benchmark::kMicrosecond);

// A palette command (a sign typed and formatted in one undo step) and the repaint of the
// page it stands on.
void BM_CommandAndRepaint(benchmark::State& state)
{
    auto doc = chant();
    DocumentLayout layout(*doc);
    QImage image = screenPage(layout.pageSetup());
    const int middle = doc->charactersCount() / 2;
    for (auto _ : state) {
        {
            const UndoGroup group(doc.get());
            doc->setRange(middle, middle);
            doc->typeText(QStringLiteral("s"));
            doc->setRange(middle, middle + 1);
            Font f;
            f.position = 4;
            f.spacing = -3.5f;
            doc->setSelectionFont(f);
            doc->setRange(middle + 1, middle + 1);
        }
        paint(layout, image, layout.caretPlace(middle).page);
        state.PauseTiming();
        doc->undo(1);
        layout.update();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CommandAndRepaint)->Unit(benchmark::kMillisecond);

// One page scrolled into view: the page drawn afresh, a different page each time.
void BM_ScrollOnePage(benchmark::State& state)
{
    auto doc = chant();
    DocumentLayout layout(*doc);
    QImage image = screenPage(layout.pageSetup());
    const int pages = layout.pageCount();
    int page = pages / 3;
    for (auto _ : state) {
        paint(layout, image, page);
        page = page + 1 < pages ? page + 1 : 0;
    }
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);

void BM_OpenDocxToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chant.docx"));
    saveDocxDocument(*chant(), path);
    for (auto _ : state) {
        auto doc = openDocxDocument(path);
        DocumentLayout layout(*doc);
        QImage image = screenPage(layout.pageSetup());
        paint(layout, image, 0);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_OpenDocxToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
