// The binary search tree against std::multiset<int16_t> (insertion, search, deletion of random
// 16-bit keys), and a full drawing pass of a random tree against raw QPainter drawing the same
// boxes, texts and edges (bench/ref/desenho_qpainter.h). Each runs five times and the ratio of the medians of each pair is
// printed after the run: the machine may be busy, and a median holds up better than one run.
#include "ambiente.h"
#include "arvobina.h"
#include "bench_support.h"
#include "gdi_qt.h"
#include "ref/desenho_qpainter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

// ---- Insertion, search, deletion --------------------------------------------------------------

void BM_Insere_Arvore(benchmark::State& state) {
    InsereArvore<CArvoreBinaria>(state);
}

void BM_Busca_Arvore(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    const auto probes = Shuffled(keys);
    CArvoreBinaria t;
    for (std::int16_t k : keys)
        t.Insere(k);
    for (auto _ : state) {
        int found = 0;
        for (std::int16_t k : probes)
            found += t.EstaContido(k);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Deleta_Arvore(benchmark::State& state) {
    DeletaArvore<CArvoreBinaria>(state);
}

// ---- Drawing ----------------------------------------------------------------------------------

constexpr int kLargura = 4000;
constexpr int kAltura = 1000;
const RECT kArea{10, 0, kLargura - 10, kAltura};

void GaranteAmbiente() {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
}

void BM_Desenho_Arvore(benchmark::State& state) {
    GaranteAmbiente();
    CArvoreBinaria t;
    for (std::int16_t k : RandomKeys(static_cast<int>(state.range(0))))
        t.Insere(k);
    HDC dc = CreateRasterDC(kLargura, kAltura);
    t.Mostra(dc, kArea); // warms the font cache as the window's first repaint does
    for (auto _ : state) {
        t.Mostra(dc, kArea);
        benchmark::DoNotOptimize(GetDevicePixel(dc, 0, 0));
    }
    DeleteDC(dc);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What one full drawing pass puts on the surface, taken from a laid-out tree.
std::vector<referencia::Caixa> Caixas(int n) {
    GaranteAmbiente();
    CArvoreBinaria t;
    for (std::int16_t k : RandomKeys(n))
        t.Insere(k);
    HDC dc = CreateRasterDC(16, 16);
    t.Mostra(dc, kArea); // lays the tree out
    DeleteDC(dc);
    std::vector<referencia::Caixa> out;
    std::vector<CNo*> pilha{t.Raiz};
    while (!pilha.empty()) {
        CNo* no = pilha.back();
        pilha.pop_back();
        RECT r;
        no->Coordenadas(r);
        referencia::Caixa c{r.left, r.top, r.right, r.bottom,
                            QString::number(no->Chave), no->Pai != nullptr, 0, 0, 0, 0};
        if (c.aresta) {
            c.x1 = no->Pai->Coord.Coluna;
            c.y1 = no->Pai->Coord.Linha + 10;
            c.x2 = no->Coord.Coluna;
            c.y2 = no->Coord.Linha - 10;
        }
        out.push_back(c);
        if (no->FilhoDir)
            pilha.push_back(no->FilhoDir);
        if (no->FilhoEsq)
            pilha.push_back(no->FilhoEsq);
    }
    return out;
}

QColor Qc(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The node font exactly as the surface resolves it for MostraTexto.
QFont FonteDoNo() {
    HFONT f = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                         "Lucida Casual");
    const QFont q = GdiQFont(f);
    DeleteObject(f);
    return q;
}

// The same boxes drawn by the best plain QPainter code (bench/ref/desenho_qpainter.h), its
// labels prepared by a first pass as ours are: glyphs laid out once, or labels painted once into
// images. The ratio is taken against the faster of the two.
void DesenhoQPainter(benchmark::State& state, referencia::DesenhoQPainter::Rotulos modo) {
    const std::vector<referencia::Caixa> caixas = Caixas(static_cast<int>(state.range(0)));
    QImage img(kLargura, kAltura, QImage::Format_RGB32);
    img.fill(Qt::white);
    referencia::DesenhoQPainter ref(FonteDoNo(), Qc(Ambiente->CorBinariaT),
                                    Qc(Ambiente->CorBinariaF), modo);
    ref.Desenha(img, caixas, img.rect());
    for (auto _ : state) {
        ref.Desenha(img, caixas, img.rect());
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Desenho_QPainterGlifos(benchmark::State& state) {
    DesenhoQPainter(state, referencia::DesenhoQPainter::Rotulos::Glifos);
}

void BM_Desenho_QPainterImagens(benchmark::State& state) {
    DesenhoQPainter(state, referencia::DesenhoQPainter::Rotulos::Imagens);
}

BENCHMARK(BM_Insere_Arvore)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Insere_Multiset)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Busca_Arvore)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Busca_Multiset)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Deleta_Arvore)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Deleta_Multiset)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Desenho_Arvore)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Desenho_QPainterGlifos)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Desenho_QPainterImagens)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        struct Pair {
            const char* what;
            const char* ours;
            const char* ref;
            double goal;
        };
        const Pair pairs[] = {{"insertion", "BM_Insere_Arvore", "BM_Insere_Multiset", 1.5},
                              {"search", "BM_Busca_Arvore", "BM_Busca_Multiset", 1.5},
                              {"deletion", "BM_Deleta_Arvore", "BM_Deleta_Multiset", 1.5}};
        std::printf("\nRatios (ours / reference; goal in brackets):\n");
        for (const Pair& p : pairs)
            for (const char* n : {"1000", "10000", "30000"})
                bench_support::RatioReporter::PrintLine(
                    std::string(p.what) + " n=" + n,
                    r.Ratio(std::string(p.ours) + "/" + n, std::string(p.ref) + "/" + n), p.goal);
        // Drawing: against the faster reference of each size.
        for (const char* n : {"1000", "10000"}) {
            const std::string s = std::string("/") + n;
            const double glifos = r.Time("BM_Desenho_QPainterGlifos" + s);
            const double imagens = r.Time("BM_Desenho_QPainterImagens" + s);
            const bool porGlifos = glifos > 0 && (imagens <= 0 || glifos <= imagens);
            const std::string melhor =
                porGlifos ? "BM_Desenho_QPainterGlifos" : "BM_Desenho_QPainterImagens";
            bench_support::RatioReporter::PrintLine(
                std::string("drawing n=") + n + (porGlifos ? " (glyphs)" : " (images)"),
                r.Ratio("BM_Desenho_Arvore" + s, melhor + s), 1.3);
            bench_support::RatioReporter::PrintLine(
                std::string("  QPainter glyphs / images n=") + n,
                r.Ratio("BM_Desenho_QPainterGlifos" + s, "BM_Desenho_QPainterImagens" + s), 0);
        }
    });
}
