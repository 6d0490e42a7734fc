// The desktop program on Qt's offscreen platform: from nothing to the palettes
// and the document window painted, and a sign button's click to the end of its
// command (the document window repainted).
#include "app/desktop.h"
#include "app/palette_window.h"
#include "app/sign_button.h"

#include "core/session.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace qz;
using namespace Qt::StringLiterals;

app::DesktopOptions options(const QString& home)
{
    app::DesktopOptions o;
    o.home = home;
    o.showAbout = false;
    o.askAboutFonts = false;
    return o;
}

// Opens the home, shows the palettes and the document window and lets them paint.
void BM_StartToFirstPaint(benchmark::State& state)
{
    QTemporaryDir home;
    for (auto _ : state) {
        app::Desktop desktop(options(home.path()));
        if (!desktop.open()) {
            state.SkipWithError("the qz home could not be opened");
            return;
        }
        desktop.start();
        for (QWidget* w : {static_cast<QWidget*>(desktop.palette(PaletteKind::Horizontal)), desktop.documentWindow()})
            if (w)
                w->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        for (QWidget* w : desktop.documentWindows())
            w->close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// A click on a1 types its sign and the document window repaints.
void BM_ClickToCommandEnd(benchmark::State& state)
{
    QTemporaryDir home;
    app::Desktop desktop(options(home.path()));
    if (!desktop.open()) {
        state.SkipWithError("the qz home could not be opened");
        return;
    }
    desktop.start();
    app::SignButton* a1 = desktop.palette(PaletteKind::Horizontal)->button(u"a1"_s);
    QWidget* document = desktop.documentWindow();
    for (auto _ : state) {
        QTest::mouseClick(a1, Qt::LeftButton);
        if (document)
            document->repaint();
    }
    state.counters["chars"] = desktop.session().document().charactersCount();
}
BENCHMARK(BM_ClickToCommandEnd)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
