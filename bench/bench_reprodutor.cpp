// The step player's cost: one playback frame of a 1,000-node tree on a surface the size of a
// maximised window (the goal: at most 8 ms, so that 60 frames a second leave room), still and
// half way through a move where every node travels, against the window's normal paint of the
// same tree; and the recording of the steps of one insertion into that tree.
#include "ambiente.h"
#include "geral.h"
#include "reprodutor.h"

#include "bench_support.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kNos = 1000;
constexpr int kLargura = 1280;
constexpr int kAltura = 800;

SVista Vista() {
    SVista v;
    v.Desenho = RECT{10, 0, kLargura - 25, kAltura};
    v.Visivel = RECT{0, 0, kLargura, kAltura + 400};
    return v;
}

std::unique_ptr<CArvoreBinaria> Arvore() {
    auto a = std::make_unique<CArvoreBinaria>();
    for (std::int16_t k : bench_support::RandomKeys(kNos))
        a->Insere(k);
    return a;
}

void Fundo(HDC dc) {
    Retangulo(dc, 0, 0, kLargura, kAltura, Ambiente->CorFundo, Ambiente->CorFundo);
}

// The reference: what the window paints with no playback.
void BM_PinturaNormal(benchmark::State& state) {
    auto arvore = Arvore();
    HDC dc = CreateRasterDC(kLargura, kAltura);
    for (auto _ : state) {
        Fundo(dc);
        arvore->Mostra(dc, Vista().Desenho);
        benchmark::DoNotOptimize(GetDevicePixel(dc, 0, 0));
    }
    DeleteDC(dc);
}

// Two steps: the tree, and the tree after a rotation at its root, which moves every node.
struct SDoisPassos {
    std::unique_ptr<CArvoreBinaria> Arvore = ::Arvore();
    CGravador G{Vista()};
    SDoisPassos() {
        G.Termina(*Arvore);
        Arvore->RightRotate(Arvore->Raiz);
        G.Termina(*Arvore);
    }
};

void Quadro(benchmark::State& state, double t) {
    SDoisPassos passos;
    CPinceis pinceis;
    HDC dc = CreateRasterDC(kLargura, kAltura);
    for (auto _ : state) {
        Fundo(dc);
        DesenhaMomento(dc, passos.G, 0, 1, t, Ambiente->CorFundo, RECT{0, 0, kLargura, kAltura},
                       pinceis);
        benchmark::DoNotOptimize(GetDevicePixel(dc, 0, 0));
    }
    DeleteDC(dc);
}

void BM_QuadroParado(benchmark::State& state) {
    Quadro(state, 1.0);
}

void BM_QuadroEmMovimento(benchmark::State& state) {
    Quadro(state, 0.5);
}

// Recording every step of one insertion: each step draws the tree onto the recording surface.
void BM_GravaInsercao(benchmark::State& state) {
    auto arvore = Arvore();
    int chave = 0;
    for (auto _ : state) {
        CGravador g(Vista());
        arvore->Observador = &g;
        CNo* no = arvore->Insere(++chave % 30000);
        arvore->Observador = nullptr;
        g.Termina(*arvore);
        benchmark::DoNotOptimize(g.Bytes);
        state.PauseTiming();
        arvore->Deleta(no);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_PinturaNormal)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QuadroParado)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QuadroEmMovimento)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_GravaInsercao)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Keeps each benchmark's median time for the summary.
class Medianas : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate &&
                run.aggregate_name == "median")
                Tempos[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Tempos; // ms
};

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Ambiente = new CAmbiente(-1);
    benchmark::Initialize(&argc, argv);
    Medianas m;
    benchmark::RunSpecifiedBenchmarks(&m);
    benchmark::Shutdown();
    const double normal = m.Tempos["BM_PinturaNormal"];
    for (const char* nome : {"BM_QuadroParado", "BM_QuadroEmMovimento"}) {
        const double t = m.Tempos[nome];
        if (t > 0 && normal > 0)
            std::printf("%s: %.2f ms (goal: at most 8 ms), %.2fx the normal paint\n", nome, t,
                        t / normal);
    }
    if (const double g = m.Tempos["BM_GravaInsercao"]; g > 0 && normal > 0)
        std::printf("BM_GravaInsercao: %.2f ms, %.2fx the normal paint\n", g, g / normal);
    return 0;
}
