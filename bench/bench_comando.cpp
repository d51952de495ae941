// SPDX-License-Identifier: GPL-3.0-or-later

// One command on the largest trees: a key inserted, then the repaint of a 1280 x 1024 window
// showing the top of the drawing around the root, the tree as wide as a drawing can be. The
// trees: the chain of 32,767 ascending keys and a random 30,000-key tree of each kind that takes
// keys. The goal is absolute (16 ms, one frame at 60 per second); the time of the same repaint
// with no tree is printed beside it, as the floor that the window's background costs.
#include "ambiente.h"
#include "arvoreva.h"
#include "bench_support.h"
#include "btree.h"
#include "geral.h"
#include "heap.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

constexpr int kLargura = 1280;
constexpr int kAltura = 1024;
constexpr int kLarguraDesenho = 32000; // the widest drawing 16-bit coordinates allow

void GaranteAmbiente() {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
}

// The window's paint: its background, then the tree, the view scrolled to the root.
void Pinta(HDC dc, CArvoreBinaria* t) {
    SetViewportOrg(dc, -(kLarguraDesenho / 2 - kLargura / 2), 0);
    Retangulo(dc, 0, 0, kLarguraDesenho, kAltura + 400, Ambiente->CorFundo, Ambiente->CorFundo);
    if (t != nullptr)
        t->Mostra(dc, RECT{10, 0, kLarguraDesenho - 25, kAltura});
}

std::unique_ptr<CArvoreBinaria> Cria(int tipo) {
    switch (tipo) {
    case 1:
        return std::make_unique<CArvoreVA>();
    case 2:
        return std::make_unique<CHeap>();
    case 3:
        return std::make_unique<CBTree>(2);
    default:
        return std::make_unique<CArvoreBinaria>();
    }
}

void Insere(CArvoreBinaria* t, int tipo, int chave) {
    if (tipo == 3)
        static_cast<CBTree*>(t)->Insere(chave);
    else
        t->Insere(chave);
}

void Deleta(CArvoreBinaria* t, int tipo, int chave) {
    if (tipo == 3)
        static_cast<CBTree*>(t)->Deleta(chave);
    else
        t->Deleta(chave);
}

// range(0): the kind (0 binary search, 1 green-yellow, 2 heap, 3 B-tree of minimum degree 2);
// range(1): 1 for the ascending chain (binary search tree only).
void BM_Comando(benchmark::State& state) {
    GaranteAmbiente();
    const int tipo = static_cast<int>(state.range(0));
    const bool cadeia = state.range(1) == 1;
    auto t = Cria(tipo);
    if (cadeia) {
        for (int k = -32768; k < -32768 + 32767; ++k)
            Insere(t.get(), tipo, k);
    } else {
        for (std::int16_t k : RandomKeys(30000))
            Insere(t.get(), tipo, k);
    }
    HDC dc = CreateRasterDC(kLargura, kAltura);
    Pinta(dc, t.get()); // the window's first paint: fonts and labels made
    const int chave = cadeia ? 32767 : 1234;
    for (auto _ : state) {
        Insere(t.get(), tipo, chave);
        Pinta(dc, t.get());
        benchmark::DoNotOptimize(GetDevicePixel(dc, 0, 0));
        state.PauseTiming();
        Deleta(t.get(), tipo, chave);
        state.ResumeTiming();
    }
    DeleteDC(dc);
}

void BM_Comando_Vazio(benchmark::State& state) {
    GaranteAmbiente();
    HDC dc = CreateRasterDC(kLargura, kAltura);
    for (auto _ : state) {
        Pinta(dc, nullptr);
        benchmark::DoNotOptimize(GetDevicePixel(dc, 0, 0));
    }
    DeleteDC(dc);
}

BENCHMARK(BM_Comando)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Comando_Vazio)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        struct Caso {
            const char* nome;
            const char* args;
        };
        const Caso casos[] = {{"chain of 32,767 keys", "0/1"},
                              {"binary search, 30,000 keys", "0/0"},
                              {"green-yellow, 30,000 keys", "1/0"},
                              {"heap, 30,000 keys", "2/0"},
                              {"B-tree t = 2, 30,000 keys", "3/0"}};
        const double vazio = r.Time("BM_Comando_Vazio");
        std::printf("\nInsertion plus repaint of a %d x %d window (goal: under 16 ms; the "
                    "background alone: %.2f ms):\n",
                    kLargura, kAltura, vazio);
        for (const Caso& c : casos) {
            const double ms = r.Time(std::string("BM_Comando/") + c.args);
            if (ms >= 0)
                std::printf("  %-34s %6.2f ms  %s\n", c.nome, ms, ms < 16 ? "ok" : "OVER");
        }
    });
}
