// What the steps cost. With an observer attached, every insertion into a tree of 1,000 nodes of
// each kind, with all its steps recorded (each SPasso copied and its caption worded, as the
// player and the command line do), against the same insertion with no observer; the prefix-code
// build of a 999-character text the same way. Each insertion is undone with nobody listening, so the tree keeps its size.
// With no observer attached the trees run as they did before the steps existed: that is measured
// by the other tree benchmarks, built before and after, each against its std::multiset.
#include "arvobina.h"
#include "arvoreva.h"
#include "bench_support.h"
#include "btree.h"
#include "heap.h"
#include "legendas.h"
#include "passos.h"
#include "prefix.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

class CGravador : public CObservadorPassos {
public:
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        Passos.push_back(passo);
        Legendas.push_back(LegendaDoPasso(arvore, passo));
    }
    std::vector<SPasso> Passos;
    std::vector<std::string> Legendas;
};

enum Kind { Binaria, VA, Heap, BTree };

std::unique_ptr<CArvoreBinaria> Cria(Kind k) {
    switch (k) {
    case VA:
        return std::make_unique<CArvoreVA>();
    case Heap:
        return std::make_unique<CHeap>();
    case BTree:
        return std::make_unique<CBTree>(2);
    default:
        return std::make_unique<CArvoreBinaria>();
    }
}

// One insertion into a tree of 1,000 keys, recorded when Gravar, then undone unobserved.
template <Kind K, bool Gravar>
void BM_Insercao(benchmark::State& state) {
    auto t = Cria(K);
    for (std::int16_t k : RandomKeys(1000))
        t->Insere(k);
    const auto novas = RandomKeys(1000, 99u);
    CGravador g;
    std::size_t i = 0;
    std::size_t passos = 0;
    for (auto _ : state) {
        const std::int16_t k = novas[i++ % novas.size()];
        if constexpr (Gravar) {
            g.Passos.clear();
            g.Legendas.clear();
            t->Observador = &g;
        }
        t->Insere(k);
        t->Observador = nullptr;
        passos += g.Passos.size();
        if constexpr (K == Heap)
            t->Deleta(static_cast<CHeap&>(*t).Ultimo);
        else
            t->Deleta(static_cast<int>(k));
    }
    benchmark::DoNotOptimize(passos);
    state.counters["passos"] =
        benchmark::Counter(static_cast<double>(passos), benchmark::Counter::kAvgIterations);
}

// The prefix-code build of a 999-character text, recorded when Gravar.
template <bool Gravar>
void BM_MontaPrefix(benchmark::State& state) {
    std::string texto;
    for (int i = 0; i < 999; ++i)
        texto += static_cast<char>('!' + (i * 7 + i / 13) % 90);
    CGravador g;
    for (auto _ : state) {
        CPrefix p;
        if constexpr (Gravar) {
            g.Passos.clear();
            g.Legendas.clear();
            p.Observador = &g;
        }
        for (unsigned char c : texto)
            p.Insere(c);
        p.Insere(0);
        benchmark::DoNotOptimize(p.Raiz);
    }
}

} // namespace

BENCHMARK(BM_Insercao<Binaria, false>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao<Binaria, true>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao<VA, false>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao<VA, true>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao<Heap, false>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao<Heap, true>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao<BTree, false>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insercao<BTree, true>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MontaPrefix<false>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MontaPrefix<true>)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        std::printf("\nRecording the steps, against the same work with no observer:\n");
        const char* nomes[][3] = {
            {"insertion, binary search tree", "BM_Insercao<Binaria, true>",
             "BM_Insercao<Binaria, false>"},
            {"insertion, green-yellow", "BM_Insercao<VA, true>", "BM_Insercao<VA, false>"},
            {"insertion, heap", "BM_Insercao<Heap, true>", "BM_Insercao<Heap, false>"},
            {"insertion, B-tree t = 2", "BM_Insercao<BTree, true>", "BM_Insercao<BTree, false>"},
            {"prefix-code build, 999 chars", "BM_MontaPrefix<true>", "BM_MontaPrefix<false>"},
        };
        for (const auto& n : nomes) {
            bench_support::RatioReporter::PrintLine(n[0], r.Ratio(n[1], n[2]), 0);
            const double a = r.Time(n[1]);
            const double b = r.Time(n[2]);
            if (a >= 0 && b >= 0)
                std::printf("  %-34s %7.3f us more\n", "", a - b);
        }
    });
}
