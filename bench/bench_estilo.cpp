// Painting the tree window's vertical scroll bar, 700 pixels tall: the application's style (the
// bar in bands, on this thread) against Fusion alone (one gradient fill that Qt hands to its
// thread pool), at device pixel ratios 1 and 2, the bar rendered into an image each iteration.
#include "bench_support.h"
#include "style.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>

#include <cstdlib>
#include <memory>

namespace {

void Pinta(benchmark::State& state, QStyle& estilo) {
    const qreal razao = static_cast<qreal>(state.range(0));
    QScrollBar barra(Qt::Vertical);
    barra.setRange(0, 1000);
    barra.setPageStep(200);
    barra.setValue(300);
    barra.resize(16, 700);
    barra.setStyle(&estilo);
    QImage imagem(barra.size() * razao, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(razao);
    for (auto _ : state) {
        barra.render(&imagem);
        benchmark::DoNotOptimize(imagem.constBits());
    }
    barra.setStyle(nullptr);
}

void BM_BarraEmFaixas(benchmark::State& state) {
    BandedScrollBarStyle estilo(QStyleFactory::create(QStringLiteral("Fusion")));
    Pinta(state, estilo);
}

void BM_BarraFusion(benchmark::State& state) {
    std::unique_ptr<QStyle> estilo(QStyleFactory::create(QStringLiteral("Fusion")));
    Pinta(state, *estilo);
}

BENCHMARK(BM_BarraEmFaixas)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_BarraFusion)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench_support::RatioReporter reporter([](const bench_support::RatioReporter& r) {
        std::printf("\nthe scroll bar in bands / Fusion alone:\n");
        bench_support::RatioReporter::PrintLine("device pixel ratio 1",
                                                r.Ratio("BM_BarraEmFaixas/1", "BM_BarraFusion/1"),
                                                0);
        bench_support::RatioReporter::PrintLine("device pixel ratio 2",
                                                r.Ratio("BM_BarraEmFaixas/2", "BM_BarraFusion/2"),
                                                0);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
