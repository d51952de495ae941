// What undo costs on a 30,000-node tree of each kind: keeping the state before a command (the
// tree written as text and compressed) and bringing it back (expanded and read), against one
// insertion into the same tree, measured in the same run. Every command that changes a tree
// pays the keeping once; an undo or a redo pays the bringing back.
#include "bench_support.h"
#include "arvoreva.h"
#include "btree.h"
#include "desfazer.h"
#include "heap.h"
#include "texto_arvore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using namespace bench_support;

constexpr int kNos = 30000;

enum Tipo { Binaria, VA, Heap, BTree, NTipos };
const char* const kNomes[NTipos] = {"binaria", "va", "heap", "btree"};

std::unique_ptr<CArvoreBinaria> Arvore(int tipo) {
    std::unique_ptr<CArvoreBinaria> t;
    switch (tipo) {
    case Binaria: t = std::make_unique<CArvoreBinaria>(); break;
    case VA: t = std::make_unique<CArvoreVA>(); break;
    case Heap: t = std::make_unique<CHeap>(); break;
    default: t = std::make_unique<CBTree>(2); break;
    }
    for (std::int16_t k : RandomKeys(kNos))
        t->Insere(k);
    return t;
}

// The state kept before a command.
void BM_Guarda(benchmark::State& state) {
    const auto t = Arvore(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray guardado = CompactaArvore(EscreveArvore(*t));
        bytes = static_cast<std::size_t>(guardado.size());
        benchmark::DoNotOptimize(guardado.constData());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["bytes_por_no"] = static_cast<double>(bytes) / kNos;
}

// The tree brought back from what was kept.
void BM_Restaura(benchmark::State& state) {
    const auto t = Arvore(static_cast<int>(state.range(0)));
    const QByteArray guardado = CompactaArvore(EscreveArvore(*t));
    for (auto _ : state) {
        const std::string texto = ExpandeArvore(guardado);
        std::size_t pos = 0;
        std::string erro;
        std::unique_ptr<CArvoreBinaria> volta(LeArvore(texto, pos, erro));
        if (volta == nullptr) {
            state.SkipWithError(("not read back: " + erro).c_str());
            break;
        }
        benchmark::DoNotOptimize(volta->Raiz);
        state.PauseTiming();
        volta.reset();
        state.ResumeTiming();
    }
}

// The reference: the command itself, one insertion into the same tree (and its deletion, not
// timed, so the tree stays the same).
void BM_Insercao(benchmark::State& state) {
    const auto t = Arvore(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        t->Insere(12345);
        state.PauseTiming();
        t->Deleta(12345);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Guarda)->DenseRange(0, NTipos - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Restaura)->DenseRange(0, NTipos - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao)->DenseRange(0, NTipos - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](const RatioReporter& r) {
        std::printf("\nUndo on %d keys (time; against one insertion into the same tree):\n", kNos);
        for (int k = 0; k < NTipos; ++k) {
            std::string arg = "/";
            arg += std::to_string(k);
            const double guarda = r.Time("BM_Guarda" + arg);
            const double restaura = r.Time("BM_Restaura" + arg);
            if (guarda < 0 || restaura < 0)
                continue;
            std::printf("  %-8s keep %7.2f ms (%6.0fx)  bring back %7.2f ms (%6.0fx)\n", kNomes[k],
                        guarda / 1000.0, r.Ratio("BM_Guarda" + arg, "BM_Insercao" + arg),
                        restaura / 1000.0, r.Ratio("BM_Restaura" + arg, "BM_Insercao" + arg));
        }
    });
}
