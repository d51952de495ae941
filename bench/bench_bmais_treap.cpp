// The B+ tree (degrees 2, 10 and 20) and the treap against std::multiset<int16_t>: insertion,
// search and deletion of n random 16-bit keys (equal keys included). Prints the ratio of each
// pair after the run; the goals: the B+ tree at degree 10 no slower than the multiset, the treap
// within 1.5 times.
#include "bench_support.h"
#include "bmais.h"
#include "treap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace bench_support;

// The B+ tree's benchmarks take (t, n), the others (n).

void BM_Insere_BMais(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = RandomKeys(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        auto* tree = new CBMais(t);
        for (std::int16_t k : chaves)
            tree->Insere(k);
        benchmark::DoNotOptimize(tree->Raiz);
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void BM_Busca_BMais(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = RandomKeys(static_cast<int>(state.range(1)));
    const auto procuradas = Shuffled(chaves);
    CBMais tree(t);
    for (std::int16_t k : chaves)
        tree.Insere(k);
    for (auto _ : state) {
        int achadas = 0;
        for (std::int16_t k : procuradas)
            achadas += tree.EstaContido(k);
        benchmark::DoNotOptimize(achadas);
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void BM_Deleta_BMais(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = RandomKeys(static_cast<int>(state.range(1)));
    const auto ordem = Shuffled(chaves);
    for (auto _ : state) {
        state.PauseTiming();
        auto* tree = new CBMais(t);
        for (std::int16_t k : chaves)
            tree->Insere(k);
        state.ResumeTiming();
        for (std::int16_t k : ordem)
            tree->Deleta(k);
        benchmark::DoNotOptimize(tree->Raiz);
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void BM_Insere_Treap(benchmark::State& state) {
    InsereArvore<CTreap>(state);
}

void BM_Busca_Treap(benchmark::State& state) {
    const auto chaves = RandomKeys(static_cast<int>(state.range(0)));
    const auto procuradas = Shuffled(chaves);
    CTreap tree;
    for (std::int16_t k : chaves)
        tree.Insere(k);
    for (auto _ : state) {
        int achadas = 0;
        for (std::int16_t k : procuradas)
            achadas += tree.EstaContido(k);
        benchmark::DoNotOptimize(achadas);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Deleta_Treap(benchmark::State& state) {
    DeletaArvore<CTreap>(state);
}

constexpr int kGraus[] = {2, 10, 20};
constexpr int kTamanhos[] = {10000, 30000};

void ArgsBMais(benchmark::internal::Benchmark* b) {
    for (int t : kGraus)
        for (int n : kTamanhos)
            b->Args({t, n});
}

void ArgsN(benchmark::internal::Benchmark* b) {
    for (int n : kTamanhos)
        b->Arg(n);
}

BENCHMARK(BM_Insere_BMais)->Apply(ArgsBMais)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insere_Treap)->Apply(ArgsN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insere_Multiset)->Apply(ArgsN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Busca_BMais)->Apply(ArgsBMais)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Busca_Treap)->Apply(ArgsN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Busca_Multiset)->Apply(ArgsN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deleta_BMais)->Apply(ArgsBMais)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deleta_Treap)->Apply(ArgsN)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deleta_Multiset)->Apply(ArgsN)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        struct Par {
            const char* oque;
            const char* bmais;
            const char* treap;
            const char* ref;
        };
        const Par pares[] = {
            {"insertion", "BM_Insere_BMais", "BM_Insere_Treap", "BM_Insere_Multiset"},
            {"search", "BM_Busca_BMais", "BM_Busca_Treap", "BM_Busca_Multiset"},
            {"deletion", "BM_Deleta_BMais", "BM_Deleta_Treap", "BM_Deleta_Multiset"}};
        std::printf("\nRatios (ours / std::multiset; goals: B+ t=10 <= 1.00, treap <= 1.50):\n");
        for (const Par& p : pares)
            for (int n : kTamanhos) {
                const std::string sn = "/" + std::to_string(n);
                for (int t : kGraus)
                    bench_support::RatioReporter::PrintLine(
                        std::string("B+ ") + p.oque + " n=" + std::to_string(n) +
                            " t=" + std::to_string(t),
                        r.Ratio(std::string(p.bmais) + "/" + std::to_string(t) + sn,
                                std::string(p.ref) + sn),
                        t == 10 ? 1.0 : 0.0);
                bench_support::RatioReporter::PrintLine(
                    std::string("treap ") + p.oque + " n=" + std::to_string(n),
                    r.Ratio(std::string(p.treap) + sn, std::string(p.ref) + sn), 1.5);
            }
    });
}
