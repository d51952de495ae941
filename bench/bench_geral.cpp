// The cost of the drawing layer: 10,000 node boxes drawn with MostraTexto on a raster surface,
// against raw QPainter drawing the same shadows, boxes and shadowed texts with a font made per
// box, and against the best plain QPainter drawing of them (bench/ref/desenho_qpainter.h: font
// resolved once, labels painted once). After the runs it prints both ratios; the layer should
// stay within 1.3x of the best.
#include "gdi_qt.h"
#include "geral.h"
#include "ref/desenho_qpainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>
#include <string>

namespace {

constexpr int kBoxes = 10000;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr COLORREF kText = RGB(96, 75, 255);
constexpr COLORREF kFill = RGB(149, 188, 255);

// Where box i goes: spread over the surface, every box fully inside it.
int BoxX(int i) {
    return (i * 37) % (kWidth - 40);
}
int BoxY(int i) {
    return (i * 53) % (kHeight - 30);
}
int Key(int i) {
    return i - kBoxes / 2;
}

void BM_MostraTexto(benchmark::State& state) {
    HDC dc = CreateRasterDC(kWidth, kHeight);
    char texto[10];
    for (auto _ : state) {
        for (int i = 0; i < kBoxes; ++i) {
            const int x = BoxX(i), y = BoxY(i);
            std::snprintf(texto, sizeof texto, "%d", Key(i));
            MostraTexto(dc, texto, x, y, x + 30, y + 20, kText, 16, 1, kFill);
        }
        benchmark::DoNotOptimize(GetDevicePixel(dc, 0, 0));
    }
    DeleteDC(dc);
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

// The pixel size that gives the node font its 16-pixel cell, found once as the layer does.
int NodePixelSize(const QString& family) {
    QFont font(family);
    font.setBold(true);
    int size = 16;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > 16)
        font.setPixelSize(--size);
    return size;
}

void BM_RawQPainter(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString family = QStringLiteral("Comic Neue");
    const int pixelSize = NodePixelSize(family);
    const QColor text(GetRValue(kText), GetGValue(kText), GetBValue(kText));
    const QColor fill(GetRValue(kFill), GetGValue(kFill), GetBValue(kFill));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    for (auto _ : state) {
        for (int i = 0; i < kBoxes; ++i) {
            const int x = BoxX(i), y = BoxY(i);
            const QString label = QString::number(Key(i));
            p.setPen(Qt::black);
            p.setBrush(Qt::black);
            p.drawRect(x + 3, y + 3, 29, 19);
            p.setBrush(fill);
            p.drawRect(x, y, 29, 19);
            QFont font(family);
            font.setPixelSize(pixelSize);
            font.setBold(true);
            font.setStyleStrategy(QFont::NoAntialias);
            p.setFont(font);
            p.drawText(QRect(x + 1, y + 1, 30, 20), Qt::AlignCenter | Qt::TextSingleLine, label);
            p.setPen(text);
            p.drawText(QRect(x, y, 30, 20), Qt::AlignCenter | Qt::TextSingleLine, label);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void BM_MelhorQPainter(benchmark::State& state) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<referencia::Caixa> caixas;
    for (int i = 0; i < kBoxes; ++i) {
        const int x = BoxX(i), y = BoxY(i);
        caixas.push_back({x, y, x + 30, y + 20, QString::number(Key(i)), false, 0, 0, 0, 0});
    }
    HFONT f = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                         "Lucida Casual");
    referencia::DesenhoQPainter ref(
        GdiQFont(f), QColor(GetRValue(kText), GetGValue(kText), GetBValue(kText)),
        QColor(GetRValue(kFill), GetGValue(kFill), GetBValue(kFill)),
        referencia::DesenhoQPainter::Rotulos::Imagens);
    DeleteObject(f);
    ref.Desenha(image, caixas, image.rect()); // labels painted once, as the layer's first pass
    for (auto _ : state) {
        ref.Desenha(image, caixas, image.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

// Medians of several runs, so that a busy machine disturbs the ratio less.
BENCHMARK(BM_MostraTexto)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_RawQPainter)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_MelhorQPainter)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps each benchmark's median time so that the ratio can be printed at the end (a single
// run's time when there are no repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                singles[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double Time(const std::string& name) const {
        if (auto it = medians.find(name); it != medians.end())
            return it->second;
        if (auto it = singles.find(name); it != singles.end())
            return it->second;
        return 0;
    }

private:
    std::map<std::string, double> medians, singles;
};

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double layer = reporter.Time("BM_MostraTexto");
    const double raw = reporter.Time("BM_RawQPainter");
    const double best = reporter.Time("BM_MelhorQPainter");
    if (layer > 0 && raw > 0)
        std::printf("layer / raw QPainter, a font per box: %.2fx\n", layer / raw);
    if (layer > 0 && best > 0)
        std::printf("layer / best plain QPainter: %.2fx (goal: at most 1.30x)\n", layer / best);
    return 0;
}
