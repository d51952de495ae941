// The tree variants against standard containers: the green-yellow tree against
// std::multiset<int16_t> (insertion, and deletion by key, of random 16-bit keys), the linked heap
// against an array heap (std::priority_queue with std::greater: n insertions, then n extractions
// of the minimum), and the prefix-code build of a 999-character text against the same Huffman
// merging done on a std::priority_queue. Prints the ratio of each pair after the run.
#include "arvoreva.h"
#include "bench_support.h"
#include "heap.h"
#include "prefix.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

// ---- Green-yellow tree -----------------------------------------------------------------------

void BM_Insere_VA(benchmark::State& state) {
    InsereArvore<CArvoreVA>(state);
}

void BM_Deleta_VA(benchmark::State& state) {
    DeletaArvore<CArvoreVA>(state);
}

// ---- Linked heap -----------------------------------------------------------------------------

void BM_InsereExtrai_Heap(benchmark::State& state) {
    // The keys are drawn before the timed loop, so generating them costs no measured time and each
    // iteration inserts the same sequence.
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CHeap h;
        for (std::int16_t k : keys)
            h.Insere(k);
        long long soma = 0;
        // ExtractMin hands the node over unlinked and the caller frees it, so one delete per key
        // is part of the measured time. The key must be read before the delete, and a null return
        // ends the loop.
        while (CNo* x = h.ExtractMin()) {
            soma += x->Chave;
            delete x;
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_InsereExtrai_PriorityQueue(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // std::greater turns the default max-heap into a min-heap, so top() yields the smallest
        // key as ExtractMin does. No capacity is reserved, so the vector's growth is timed in
        // every iteration.
        std::priority_queue<std::int16_t, std::vector<std::int16_t>, std::greater<std::int16_t>> q;
        for (std::int16_t k : keys)
            q.push(k);
        long long soma = 0;
        while (!q.empty()) {
            soma += q.top();
            q.pop();
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- Prefix-code tree ------------------------------------------------------------------------

// A 999-character text of words over a skewed alphabet, accented letters included.
std::string Texto999() {
    // Repeating a letter sets its weight: the literal has 50 characters, 5 of them 'e', so 'e'
    // comes up about once in 10. sizeof also counts the terminating zero, hence 51 - 2 = 49 as the
    // last index; a zero in the text would trigger a build halfway.
    static const char alfabeto[] = "eeeeeaaaaoooosssrrriinnddmmuuttccllppvvggqbfhz\xE9\xE3\xE7 ";
    // The fixed seed gives both prefix benchmarks the same text.
    std::mt19937 gen(999u);
    std::uniform_int_distribution<std::size_t> dist(0, sizeof alfabeto - 2);
    std::string t;
    while (t.size() < 999)
        t += alfabeto[dist(gen)];
    return t;
}

void BM_Monta_Prefix(benchmark::State& state) {
    const std::string texto = Texto999();
    CPrefix p;
    for (auto _ : state) {
        // unsigned char keeps accented letters positive: \xE9 arrives as 233, where a signed char
        // would give -23.
        for (unsigned char c : texto)
            p.Insere(c);
        // Code 0 ends the counting and builds the tree. As p outlives the iterations, each later
        // build also has to replace the tree before it.
        p.Insere(0);
        benchmark::DoNotOptimize(p.Raiz);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texto.size()));
}

// The same work on standard containers: count, then merge the two lightest subtrees from a
// std::priority_queue into heap-allocated nodes, releasing the previous tree first.
struct NoRef {
    int peso;
    // Character code of a leaf, 0 in a merged node; no leaf can have 0 because the queue is filled
    // from code 1 up.
    int codigo;
    std::unique_ptr<NoRef> esq, dir;
};

void BM_Monta_PriorityQueue(benchmark::State& state) {
    const std::string texto = Texto999();
    std::unique_ptr<NoRef> raiz;
    for (auto _ : state) {
        // Frees the whole previous tree through the owning child pointers, inside the timed loop;
        // the first iteration has nothing to free.
        raiz.reset();
        std::array<int, 256> freq{};
        for (unsigned char c : texto)
            ++freq[c];
        // The queue puts its greatest element on top, so the comparison is reversed: of weights 3
        // and 5, the 3 comes out first.
        auto mais_pesado = [](const NoRef* a, const NoRef* b) { return a->peso > b->peso; };
        // The queue holds raw pointers because top() returns a const reference, from which a
        // unique_ptr could not be moved. Ownership passes by hand to the merged node and finally
        // to raiz.
        std::priority_queue<NoRef*, std::vector<NoRef*>, decltype(mais_pesado)> q(mais_pesado);
        for (int i = 1; i < 256; ++i)
            if (freq[i] > 0)
                q.push(new NoRef{freq[i], i, nullptr, nullptr});
        // Each pass takes out two subtrees and puts back one, so 25 distinct characters need 24
        // merges and the last root weighs 999.
        while (q.size() > 1) {
            NoRef* a = q.top();
            q.pop();
            NoRef* b = q.top();
            q.pop();
            q.push(new NoRef{a->peso + b->peso, 0, std::unique_ptr<NoRef>(a),
                             std::unique_ptr<NoRef>(b)});
        }
        // The queue's destructor does not delete what its pointers name, so raiz must take the
        // remaining root.
        if (!q.empty())
            raiz.reset(q.top());
        benchmark::DoNotOptimize(raiz.get());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(texto.size()));
}

BENCHMARK(BM_Insere_VA)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Insere_Multiset)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deleta_VA)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Deleta_Multiset)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsereExtrai_Heap)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InsereExtrai_PriorityQueue)->Arg(10000)->Arg(30000)->Unit(benchmark::kMicrosecond);
// Without an Arg the reported name has no "/size" suffix, which the empty suffix in main relies
// on.
BENCHMARK(BM_Monta_Prefix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Monta_PriorityQueue)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // that; a value already present is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        struct Pair {
            const char* what;
            const char* ours;
            const char* ref;
            double goal; // 0: no goal, the ratio is shown for information
        };
        const Pair pairs[] = {
            {"green-yellow insertion", "BM_Insere_VA", "BM_Insere_Multiset", 1.3},
            {"green-yellow deletion", "BM_Deleta_VA", "BM_Deleta_Multiset", 1.3},
            {"heap insert+extract", "BM_InsereExtrai_Heap", "BM_InsereExtrai_PriorityQueue", 4.0},
            {"prefix build (999 chars)", "BM_Monta_Prefix", "BM_Monta_PriorityQueue", 0.0},
        };
        std::printf("\nRatios (ours / reference; goal in brackets):\n");
        for (const Pair& p : pairs)
            for (const char* n : {"", "/10000", "/30000"})
                bench_support::RatioReporter::PrintLine(
                    std::string(p.what) + " " + (*n ? n + 1 : ""),
                    r.Ratio(std::string(p.ours) + n, std::string(p.ref) + n), p.goal);
        const double prefix = r.Time("BM_Monta_Prefix");
        if (prefix > 0)
            std::printf("  (%.1f us per prefix-code build)\n", prefix);
    });
}
