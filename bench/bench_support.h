// What the tree benchmarks share: the same random keys, the std::multiset references, and a
// reporter that keeps each run's time (the median when repeated) and prints our time against
// the reference's after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace bench_support {

// The same keys for every run: a fixed random start.
inline std::vector<std::int16_t> RandomKeys(int n, unsigned start = 20240611u) {
    std::mt19937 gen(start);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    std::vector<std::int16_t> keys(static_cast<std::size_t>(n));
    for (auto& k : keys)
        k = static_cast<std::int16_t>(dist(gen));
    return keys;
}

// The keys in another order, for searching and deleting.
inline std::vector<std::int16_t> Shuffled(std::vector<std::int16_t> keys) {
    std::mt19937 gen(77u);
    std::shuffle(keys.begin(), keys.end(), gen);
    return keys;
}

// ---- References: std::multiset<int16_t> with n = range(0) --------------------------------------

inline void BM_Insere_Multiset(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* s = new std::multiset<std::int16_t>;
        for (std::int16_t k : keys)
            s->insert(k);
        benchmark::DoNotOptimize(s->size());
        state.PauseTiming();
        delete s;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

inline void BM_Busca_Multiset(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    const auto probes = Shuffled(keys);
    const std::multiset<std::int16_t> s(keys.begin(), keys.end());
    for (auto _ : state) {
        int found = 0;
        for (std::int16_t k : probes)
            found += s.find(k) != s.end() ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

inline void BM_Deleta_Multiset(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    const auto order = Shuffled(keys);
    for (auto _ : state) {
        state.PauseTiming();
        auto* s = new std::multiset<std::int16_t>(keys.begin(), keys.end());
        state.ResumeTiming();
        for (std::int16_t k : order)
            if (auto it = s->find(k); it != s->end())
                s->erase(it);
        benchmark::DoNotOptimize(s->size());
        state.PauseTiming();
        delete s;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- Our search trees: any kind with Insere(int) and Deleta(int), n = range(0)
// -------------------

template <class Arvore> void InsereArvore(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* t = new Arvore;
        for (std::int16_t k : keys)
            t->Insere(k);
        benchmark::DoNotOptimize(t->Raiz);
        state.PauseTiming();
        delete t;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class Arvore> void DeletaArvore(benchmark::State& state) {
    const auto keys = RandomKeys(static_cast<int>(state.range(0)));
    const auto order = Shuffled(keys);
    for (auto _ : state) {
        state.PauseTiming();
        auto* t = new Arvore;
        for (std::int16_t k : keys)
            t->Insere(k);
        state.ResumeTiming();
        for (std::int16_t k : order)
            t->Deleta(static_cast<int>(k));
        benchmark::DoNotOptimize(t->Raiz);
        state.PauseTiming();
        delete t;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// ---- Ratios -----------------------------------------------------------------------------------

// Keeps every run's time per iteration by its name and arguments ("BM_Insere_VA/10000"): the
// median of the repetitions where there is one, else the single run. After the runs it calls
// `print`.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Printer = std::function<void(const RatioReporter&)>;

    // Colours only on a terminal, so that a saved report stays plain text.
    explicit RatioReporter(Printer print)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
          print_(std::move(print)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            const std::string name =
                r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                times_[name] = r.GetAdjustedRealTime();
                medians_[name] = true;
            } else if (r.run_type == Run::RT_Iteration && !medians_.count(name)) {
                times_[name] = r.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        print_(*this);
    }

    // The time of a run, or a negative value when it did not run.
    double Time(const std::string& name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? -1.0 : it->second;
    }

    // ours / reference, or a negative value when either is missing.
    double Ratio(const std::string& ours, const std::string& reference) const {
        const double a = Time(ours);
        const double b = Time(reference);
        return a < 0 || b <= 0 ? -1.0 : a / b;
    }

    // One line of the report; a goal of 0 prints the ratio alone.
    static void PrintLine(const std::string& what, double ratio, double goal) {
        if (ratio < 0)
            return;
        if (goal > 0)
            std::printf("  %-34s %5.2fx  [<= %.2fx] %s\n", what.c_str(), ratio, goal,
                        ratio <= goal ? "ok" : "OVER");
        else
            std::printf("  %-34s %5.2fx\n", what.c_str(), ratio);
    }

private:
    Printer print_;
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

// Runs the registered benchmarks with a RatioReporter.
inline int RunWithRatios(int argc, char** argv, RatioReporter::Printer print) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(print));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
