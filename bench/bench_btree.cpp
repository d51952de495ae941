// The B-tree of degrees 2, 10 and 20 against std::multiset<int16_t>: insertion, search and
// deletion of n random 16-bit keys (equal keys included, as the tree keeps them). Prints the
// ratio of each pair after the run; the goal is that degree 10 is no slower than the multiset.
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

// The same keys for every run: a fixed random start.
std::vector<std::int16_t> Chaves(int n) {
    std::mt19937 gen(5150u);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    std::vector<std::int16_t> out(static_cast<std::size_t>(n));
    for (auto& k : out)
        k = static_cast<std::int16_t>(dist(gen));
    return out;
}

// The same keys in another order, for searching and deleting.
std::vector<std::int16_t> Embaralhadas(std::vector<std::int16_t> chaves) {
    std::mt19937 gen(99u);
    std::shuffle(chaves.begin(), chaves.end(), gen);
    return chaves;
}

// Arguments: the B-tree's benchmarks take (t, n), the multiset's (n).

void BM_Insere_BTree(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = Chaves(static_cast<int>(state.range(1)));
    for (auto _ : state) {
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

void BM_Insere_Multiset(benchmark::State& state) {
    const auto chaves = Chaves(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* s = new std::multiset<std::int16_t>;
        for (std::int16_t k : chaves)
            s->insert(k);
        benchmark::DoNotOptimize(s->size());
        state.PauseTiming();
        delete s;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Busca_BTree(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = Chaves(static_cast<int>(state.range(1)));
    const auto procuradas = Embaralhadas(chaves);
    CBTree tree(t);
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

void BM_Busca_Multiset(benchmark::State& state) {
    const auto chaves = Chaves(static_cast<int>(state.range(0)));
    const auto procuradas = Embaralhadas(chaves);
    const std::multiset<std::int16_t> s(chaves.begin(), chaves.end());
    for (auto _ : state) {
        int achadas = 0;
        for (std::int16_t k : procuradas)
            achadas += s.find(k) != s.end() ? 1 : 0;
        benchmark::DoNotOptimize(achadas);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Deleta_BTree(benchmark::State& state) {
    const int t = static_cast<int>(state.range(0));
    const auto chaves = Chaves(static_cast<int>(state.range(1)));
    const auto ordem = Embaralhadas(chaves);
    for (auto _ : state) {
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

void BM_Deleta_Multiset(benchmark::State& state) {
    const auto chaves = Chaves(static_cast<int>(state.range(0)));
    const auto ordem = Embaralhadas(chaves);
    for (auto _ : state) {
        state.PauseTiming();
        auto* s = new std::multiset<std::int16_t>(chaves.begin(), chaves.end());
        state.ResumeTiming();
        for (std::int16_t k : ordem)
            if (auto it = s->find(k); it != s->end())
                s->erase(it);
        benchmark::DoNotOptimize(s->size());
        state.PauseTiming();
        delete s;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr int kGraus[] = {2, 10, 20};
constexpr int kTamanhos[] = {10000, 30000};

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

// Keeps every run's time per iteration (the median when the run is repeated), then prints each
// degree against the multiset.
class Razoes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Iteration && medianas_.count(r.run_name.str()) == 0)
                tempos_[r.run_name.str()] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                tempos_[r.run_name.str()] = medianas_[r.run_name.str()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        struct Par {
            const char* oque;
            const char* nosso;
            const char* ref;
        };
        const Par pares[] = {{"insertion", "BM_Insere_BTree", "BM_Insere_Multiset"},
                             {"search", "BM_Busca_BTree", "BM_Busca_Multiset"},
                             {"deletion", "BM_Deleta_BTree", "BM_Deleta_Multiset"}};
        std::printf("\nRatios (B-tree / std::multiset; goal at t=10: <= 1.00):\n");
        for (const Par& p : pares)
            for (int n : kTamanhos)
                for (int t : kGraus) {
                    const auto a = tempos_.find(std::string(p.nosso) + "/" + std::to_string(t) +
                                                "/" + std::to_string(n));
                    const auto b = tempos_.find(std::string(p.ref) + "/" + std::to_string(n));
                    if (a == tempos_.end() || b == tempos_.end() || b->second <= 0)
                        continue;
                    const double razao = a->second / b->second;
                    std::printf("  %-9s n=%-6d t=%-3d %5.2fx%s\n", p.oque, n, t, razao,
                                t != 10 ? "" : (razao <= 1.0 ? "  ok" : "  OVER"));
                }
    }

private:
    std::map<std::string, double> tempos_;
    std::map<std::string, double> medianas_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Razoes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
