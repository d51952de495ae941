// SPDX-License-Identifier: GPL-3.0-or-later

// The B-tree of degrees 2, 10 and 20 against std::multiset<int16_t>: insertion, search and
// deletion of n random 16-bit keys (equal keys included, as the tree keeps them), each pair in
// alternating rounds (bench_support.h). Prints the median ratio of each pair after the run; the
// goal is that degree 10 is no slower than the multiset.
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

// Both the registration and the printing in main loop over these arrays, so a value added here is
// measured and reported alike.
constexpr int kGraus[] = {2, 10, 20};
constexpr int kTamanhos[] = {10000, 30000};

auto NovaBTree(int t) {
    return [t] { return std::make_unique<CBTree>(t); };
}

void Registra() {
    for (int n : kTamanhos)
        for (int t : kGraus) {
            const std::string arg = " n=" + std::to_string(n) + " t=" + std::to_string(t);
            const double meta = t == 10 ? 1.0 : 0.0;
            Compara("insertion" + arg, meta, LadoInsere(n, NovaBTree(t)), LadoInsereMultiset(n));
            Compara("search" + arg, meta, LadoBusca(n, NovaBTree(t)), LadoBuscaMultiset(n));
            Compara("deletion" + arg, meta, LadoDeleta(n, NovaBTree(t)), LadoDeletaMultiset(n));
        }
}

} // namespace

int main(int argc, char** argv) {
    Registra();
    return RodaComparacoes(argc, argv, "The B-tree against std::multiset (goal at t = 10):");
}
