// SPDX-License-Identifier: GPL-3.0-or-later

// What the benchmarks share: the same random keys, the comparison of ours against a reference
// in alternating rounds (Compara) with the std::multiset sides, and a reporter that keeps each
// run's time for the benchmarks that report times against an absolute goal.
#pragma once

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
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

// ---- Alternating rounds -----------------------------------------------------------------------
//
// A ratio taken from two runs one after the other moves with whatever else the machine does
// meanwhile: a burst of load on one side alone shifts it. Compara measures ours and its
// reference in alternating rounds instead, a few milliseconds each (ours then the reference,
// then the reference then ours, and so on), takes the ratio of every round, and reports the
// median of those ratios with their middle half. A slow moment of the machine then weighs on
// both sides of a round, or on one round out of many.
//
// The time is the process's CPU time, every thread of it: on a machine with more work than
// cores the scheduler takes the core away for milliseconds at a time, and wall time then counts
// another program's turn on whichever side was running (in step with the rounds it can tip most
// of them the same way). Reading that clock costs some 0.4 us, so a side whose unit is shorter
// times a batch of them.

// One unit of a side's work: returns the seconds of the part that counts (set-up left out).
using Lado = std::function<double()>;
// Makes a side when its comparison runs (after the program's QApplication exists), so that what
// the side needs (a tree, a surface) is built once, outside the rounds.
using FazLado = std::function<Lado()>;

// The process's CPU time in seconds.
inline double Agora() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What reading the clock twice costs, measured once: taken off every time.
inline double CustoDoRelogio() {
    static const double custo = [] {
        std::vector<double> v;
        for (int i = 0; i < 2001; ++i) {
            const double a = Agora();
            const double b = Agora();
            v.push_back(b - a);
        }
        std::nth_element(v.begin(), v.begin() + 1000, v.end());
        return v[1000];
    }();
    return custo;
}

// The seconds f takes.
template <class F>
double Cronometra(F&& f) {
    const double custo = CustoDoRelogio();
    const double inicio = Agora();
    f();
    return std::max(Agora() - inicio - custo, 1e-9);
}

// The value below which the fraction q of v lies (0.5: the median), between neighbours.
inline double Quantil(std::vector<double> v, double q) {
    if (v.empty())
        return -1.0;
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const auto i = static_cast<std::size_t>(pos);
    const double resto = pos - static_cast<double>(i);
    return i + 1 < v.size() ? v[i] + resto * (v[i + 1] - v[i]) : v[i];
}

struct SComparacao {
    std::string Nome;
    double Meta = 0;                              // at most this ratio; 0: shown for information
    std::vector<double> Nosso, Referencia, Razao; // each round: seconds a unit, and their ratio
    double Mediana() const { return Quantil(Razao, 0.5); }
};

// Every comparison registered, in the order of registration.
inline std::vector<SComparacao>& Comparacoes() {
    static std::vector<SComparacao> c;
    return c;
}

// Milliseconds a side's round aims at: long enough for the clock, short enough that a burst of
// load seldom falls on one side of a round alone.
constexpr double kRodadaMs = 3.0;

// Registers the benchmark Nome: Rodadas rounds of both sides, ours and the reference in
// alternating order, each round as many calls of a side as fill kRodadaMs (one at least). Its
// time is ours a unit; the ratio of each round is kept for ImprimeComparacoes.
inline void Compara(const std::string& Nome, double Meta, FazLado Nosso, FazLado Referencia,
                    int Rodadas = 31) {
    const std::size_t indice = Comparacoes().size();
    Comparacoes().push_back({Nome, Meta, {}, {}, {}});
    benchmark::RegisterBenchmark(
        Nome.c_str(),
        [=](benchmark::State& state) {
            const Lado a = Nosso();
            const Lado b = Referencia();
            a(); // caches, fonts, page faults: once each, outside the rounds
            b();
            // By the whole call, set-up and undoing included, so that a round lasts about
            // kRodadaMs however little of it is timed.
            auto vezes = [](const Lado& l) {
                const auto inicio = std::chrono::steady_clock::now();
                l();
                const double s =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio)
                        .count();
                return std::clamp(static_cast<int>(kRodadaMs * 1e-3 / std::max(s, 1e-9)) + 1, 1,
                                  100000);
            };
            const int na = vezes(a);
            const int nb = vezes(b);
            auto roda = [](const Lado& l, int n) {
                double s = 0;
                for (int i = 0; i < n; ++i)
                    s += l();
                return s / n;
            };
            SComparacao& c = Comparacoes()[indice];
            c.Nosso.clear();
            c.Referencia.clear();
            c.Razao.clear();
            bool nossoPrimeiro = true;
            for (auto _ : state) {
                double ta = 0;
                double tb = 0;
                if (nossoPrimeiro) {
                    ta = roda(a, na);
                    tb = roda(b, nb);
                } else {
                    tb = roda(b, nb);
                    ta = roda(a, na);
                }
                nossoPrimeiro = !nossoPrimeiro;
                c.Nosso.push_back(ta);
                c.Referencia.push_back(tb);
                c.Razao.push_back(tb > 0 ? ta / tb : 0.0);
                state.SetIterationTime(ta);
            }
            state.counters["razao"] = c.Mediana();
            state.counters["ref_us"] = Quantil(c.Referencia, 0.5) * 1e6;
        })
        ->UseManualTime()
        ->Iterations(Rodadas)
        ->Unit(benchmark::kMicrosecond);
}

// A time in the unit that reads best.
inline std::string Duracao(double s) {
    char b[32];
    if (s >= 1.0)
        std::snprintf(b, sizeof b, "%.2f s", s);
    else if (s >= 1e-3)
        std::snprintf(b, sizeof b, "%.2f ms", s * 1e3);
    else if (s >= 1e-6)
        std::snprintf(b, sizeof b, "%.1f us", s * 1e6);
    else
        std::snprintf(b, sizeof b, "%.0f ns", s * 1e9);
    return b;
}

// The comparison named Nome, or null when it did not run.
inline const SComparacao* Comparacao(const std::string& Nome) {
    for (const SComparacao& c : Comparacoes())
        if (c.Nome == Nome && !c.Razao.empty())
            return &c;
    return nullptr;
}

// The table of every comparison that ran: the median of the rounds' ratios, their middle half,
// the goal, and each side's median time a unit.
inline void ImprimeComparacoes(const char* Titulo) {
    std::printf("\n%s\n(ours / reference: median of the alternating rounds' ratios, the middle "
                "half of them in brackets)\n",
                Titulo);
    for (const SComparacao& c : Comparacoes()) {
        if (c.Razao.empty())
            continue;
        const double m = c.Mediana();
        char meta[32] = "";
        if (c.Meta > 0)
            std::snprintf(meta, sizeof meta, "[<= %.2fx] %s", c.Meta, m <= c.Meta ? "ok" : "OVER");
        std::printf("  %-44s %6.2fx (%.2f-%.2f, %zu rounds) %-14s ours %s, ref. %s\n",
                    c.Nome.c_str(), m, Quantil(c.Razao, 0.25), Quantil(c.Razao, 0.75),
                    c.Razao.size(), meta, Duracao(Quantil(c.Nosso, 0.5)).c_str(),
                    Duracao(Quantil(c.Referencia, 0.5)).c_str());
    }
}

// Runs the registered benchmarks, then prints the comparisons, then Depois (when given).
inline int RodaComparacoes(int argc, char** argv, const char* Titulo,
                           const std::function<void()>& Depois = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ImprimeComparacoes(Titulo);
    if (Depois)
        Depois();
    return 0;
}

// ---- Sides for Compara: our trees and std::multiset<int16_t>, n random keys --------------------
//
// Insertion: n keys into a new container (its release not timed). Search: every key looked up
// in shuffled order. Deletion: every key deleted in shuffled order from a full container (its
// building not timed). Nova makes one of our trees; it takes keys by Insere and Deleta(int).

template <class Nova>
FazLado LadoInsere(int n, Nova nova) {
    return [=] {
        return Lado([keys = RandomKeys(n), nova] {
            auto t = nova();
            const double s = Cronometra([&] {
                for (std::int16_t k : keys)
                    t->Insere(k);
                benchmark::DoNotOptimize(t->Raiz);
            });
            t.reset();
            return s;
        });
    };
}

template <class Nova>
FazLado LadoBusca(int n, Nova nova) {
    return [=] {
        std::shared_ptr<decltype(nova())> t = std::make_shared<decltype(nova())>(nova());
        for (std::int16_t k : RandomKeys(n))
            (*t)->Insere(k);
        return Lado([t, probes = Shuffled(RandomKeys(n))] {
            return Cronometra([&] {
                int found = 0;
                for (std::int16_t k : probes)
                    found += (*t)->EstaContido(k);
                benchmark::DoNotOptimize(found);
            });
        });
    };
}

template <class Nova>
FazLado LadoDeleta(int n, Nova nova) {
    return [=] {
        return Lado([keys = RandomKeys(n), order = Shuffled(RandomKeys(n)), nova] {
            auto t = nova();
            for (std::int16_t k : keys)
                t->Insere(k);
            const double s = Cronometra([&] {
                for (std::int16_t k : order)
                    t->Deleta(static_cast<int>(k));
                benchmark::DoNotOptimize(t->Raiz);
            });
            t.reset();
            return s;
        });
    };
}

// A new tree of the kind Arvore, for the sides above.
template <class Arvore>
auto Nova() {
    return [] { return std::make_unique<Arvore>(); };
}

inline FazLado LadoInsereMultiset(int n) {
    return [=] {
        return Lado([keys = RandomKeys(n)] {
            auto s = std::make_unique<std::multiset<std::int16_t>>();
            const double t = Cronometra([&] {
                for (std::int16_t k : keys)
                    s->insert(k);
                benchmark::DoNotOptimize(s->size());
            });
            s.reset();
            return t;
        });
    };
}

inline FazLado LadoBuscaMultiset(int n) {
    return [=] {
        auto keys = RandomKeys(n);
        return Lado(
            [s = std::multiset<std::int16_t>(keys.begin(), keys.end()), probes = Shuffled(keys)] {
                return Cronometra([&] {
                    int found = 0;
                    for (std::int16_t k : probes)
                        found += s.find(k) != s.end() ? 1 : 0;
                    benchmark::DoNotOptimize(found);
                });
            });
    };
}

inline FazLado LadoDeletaMultiset(int n) {
    return [=] {
        return Lado([keys = RandomKeys(n), order = Shuffled(RandomKeys(n))] {
            auto s = std::make_unique<std::multiset<std::int16_t>>(keys.begin(), keys.end());
            const double t = Cronometra([&] {
                for (std::int16_t k : order)
                    if (auto it = s->find(k); it != s->end())
                        s->erase(it);
                benchmark::DoNotOptimize(s->size());
            });
            s.reset();
            return t;
        });
    };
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
