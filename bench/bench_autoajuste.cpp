// The AVL tree and the splay tree against std::multiset<int16_t>: insertion, search and
// deletion by key of the same random 16-bit keys at 10,000 and 30,000 keys. The splay tree's
// search splays, so its tree changes from probe to probe as it would in use. Prints the ratio
// of each pair after the run.
#include "avl.h"
#include "bench_support.h"
#include "splay.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using namespace bench_support;

template <class Arvore> void BuscaArvore(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    const auto probes = Shuffled(keys);
    Arvore t;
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

void BM_Insere_AVL(benchmark::State& state) {
    InsereArvore<CArvoreAVL>(state);
}
void BM_Busca_AVL(benchmark::State& state) {
    BuscaArvore<CArvoreAVL>(state);
}
void BM_Deleta_AVL(benchmark::State& state) {
    DeletaArvore<CArvoreAVL>(state);
}
void BM_Insere_Splay(benchmark::State& state) {
    InsereArvore<CArvoreSplay>(state);
}
void BM_Busca_Splay(benchmark::State& state) {
    BuscaArvore<CArvoreSplay>(state);
}
void BM_Deleta_Splay(benchmark::State& state) {
    DeletaArvore<CArvoreSplay>(state);
}

#define QUELVO_BENCH(f)                                                                            \
    BENCHMARK(f)                                                                                   \
        ->Arg(10000)                                                                               \
        ->Arg(30000)                                                                               \
        ->Unit(benchmark::kMicrosecond)                                                            \
        ->Repetitions(5)                                                                           \
        ->ReportAggregatesOnly(true)

QUELVO_BENCH(BM_Insere_AVL);
QUELVO_BENCH(BM_Insere_Splay);
QUELVO_BENCH(BM_Insere_Multiset);
QUELVO_BENCH(BM_Busca_AVL);
QUELVO_BENCH(BM_Busca_Splay);
QUELVO_BENCH(BM_Busca_Multiset);
QUELVO_BENCH(BM_Deleta_AVL);
QUELVO_BENCH(BM_Deleta_Splay);
QUELVO_BENCH(BM_Deleta_Multiset);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        struct Pair {
            const char* what;
            const char* ours;
            const char* ref;
            double goal;
        };
        const Pair pairs[] = {
            {"AVL insertion", "BM_Insere_AVL", "BM_Insere_Multiset", 1.5},
            {"AVL search", "BM_Busca_AVL", "BM_Busca_Multiset", 1.5},
            {"AVL deletion", "BM_Deleta_AVL", "BM_Deleta_Multiset", 1.5},
            {"splay insertion", "BM_Insere_Splay", "BM_Insere_Multiset", 2.0},
            {"splay search", "BM_Busca_Splay", "BM_Busca_Multiset", 2.0},
            {"splay deletion", "BM_Deleta_Splay", "BM_Deleta_Multiset", 2.0},
        };
        std::printf("\nRatios (ours / reference; goal in brackets):\n");
        for (const Pair& p : pairs)
            for (const char* n : {"10000", "30000"})
                bench_support::RatioReporter::PrintLine(
                    std::string(p.what) + " " + n,
                    r.Ratio(std::string(p.ours) + "/" + n, std::string(p.ref) + "/" + n), p.goal);
    });
}
