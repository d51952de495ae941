// The B-tree of degrees 2, 10 and 20 against std::multiset<int16_t>: insertion, search and
// deletion of n random 16-bit keys (equal keys included, as the tree keeps them). Prints the
// ratio of each pair after the run; the goal is that degree 10 is no slower than the multiset.
#include "bench_support.h"
#include "btree.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

// Arguments: the B-tree's benchmarks take (t, n), the multiset's (n).

void BM_Insere_BTree(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = RandomKeys(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // The tree lives on the heap so that its destruction can be placed inside the paused
        // stretch below; a local would be destroyed at the end of the body with the clock running.
        // Building the empty tree is timed along with the insertions.
        auto* tree = new CBTree(t);
        for (std::int16_t k : chaves)
            tree->Insere(k);
        benchmark::DoNotOptimize(tree->Raiz);
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void BM_Busca_BTree(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = RandomKeys(static_cast<int>(state.range(1)));
    // Made once, before the loop, so neither the shuffling nor the building of the tree counts as
    // search time. Searching leaves one tree to serve all iterations.
    const auto procuradas = Shuffled(chaves);
    CBTree tree(t);
    for (std::int16_t k : chaves)
        tree.Insere(k);
    for (auto _ : state) {
        // Summing the results and handing the sum to DoNotOptimize keeps the compiler from
        // dropping searches whose answers nobody reads.
        int achadas = 0;
        for (std::int16_t k : procuradas)
            achadas += tree.EstaContido(k);
        benchmark::DoNotOptimize(achadas);
    }
    // Counts keys, not passes: 10 iterations at n = 30000 report 300000 items.
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void BM_Deleta_BTree(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = RandomKeys(static_cast<int>(state.range(1)));
    const auto ordem = Shuffled(chaves);
    for (auto _ : state) {
        // Deletion uses the tree up, so each iteration needs a new one. The clock is already
        // running when the body starts, hence the pause before construction; only the Deleta loop
        // is timed.
        state.PauseTiming();
        auto* tree = new CBTree(t);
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

// Both the registration and the printing in main loop over these arrays, so a value added here is
// measured and reported alike.
constexpr int kGraus[] = {2, 10, 20};
constexpr int kTamanhos[] = {10000, 30000};

// Registers all six pairs, degree first, as range(0) and range(1) expect. The order also shapes
// the run's name: {10, 30000} becomes "/10/30000", which main rebuilds to find the time.
void ArgsBTree(benchmark::internal::Benchmark* b) {
    for (int t : kGraus)
        for (int n : kTamanhos)
            b->Args({t, n});
}

void ArgsMultiset(benchmark::internal::Benchmark* b) {
    for (int n : kTamanhos)
        b->Arg(n);
}

BENCHMARK(BM_Insere_BTree)->Apply(ArgsBTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insere_Multiset)->Apply(ArgsMultiset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Busca_BTree)->Apply(ArgsBTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Busca_Multiset)->Apply(ArgsMultiset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deleta_BTree)->Apply(ArgsBTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deleta_Multiset)->Apply(ArgsMultiset)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        struct Par {
            const char* oque;
            const char* nosso;
            const char* ref;
        };
        // These strings must match the registered function names; the compiler won't catch a
        // mismatch after a renaming.
        const Par pares[] = {{"insertion", "BM_Insere_BTree", "BM_Insere_Multiset"},
                             {"search", "BM_Busca_BTree", "BM_Busca_Multiset"},
                             {"deletion", "BM_Deleta_BTree", "BM_Deleta_Multiset"}};
        std::printf("\nRatios (B-tree / std::multiset; goal at t=10: <= 1.00):\n");
        // Prints 3 x 2 x 3 = 18 lines. The multiset has no degree, so its one time per size serves
        // three ratios: "BM_Busca_BTree/2/10000", "/10/10000" and "/20/10000" are each set against
        // "BM_Busca_Multiset/10000".
        for (const Par& p : pares)
            for (int n : kTamanhos)
                for (int t : kGraus)
                    bench_support::RatioReporter::PrintLine(
                        std::string(p.oque) + " n=" + std::to_string(n) + " t=" + std::to_string(t),
                        r.Ratio(std::string(p.nosso) + "/" + std::to_string(t) + "/" +
                                    std::to_string(n),
                                std::string(p.ref) + "/" + std::to_string(n)),
                        t == 10 ? 1.0 : 0.0);
    });
}
