// SPDX-License-Identifier: GPL-3.0-or-later

// The B+ tree (degrees 2, 10 and 20) and the treap against std::multiset<int16_t>: insertion,
// search and deletion of n random 16-bit keys (equal keys included), each pair in alternating
// rounds (bench_support.h), the median of the rounds' ratios printed after the run. The goals:
// the B+ tree at degree 10 no slower than the multiset, the treap within 1.5 times.
#include "bench_support.h"
#include "bmais.h"
#include "treap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace bench_support;

auto NovaBMais(int t) {
    return [t] { return std::make_unique<CBMais>(t); };
}

void Registra() {
    for (int n : {10000, 30000}) {
        const std::string sn = " n=" + std::to_string(n);
        for (int t : {2, 10, 20}) {
            const std::string nome = sn + " t=" + std::to_string(t);
            const double meta = t == 10 ? 1.0 : 0.0;
            Compara("B+ insertion" + nome, meta, LadoInsere(n, NovaBMais(t)),
                    LadoInsereMultiset(n));
            Compara("B+ search" + nome, meta, LadoBusca(n, NovaBMais(t)), LadoBuscaMultiset(n));
            Compara("B+ deletion" + nome, meta, LadoDeleta(n, NovaBMais(t)), LadoDeletaMultiset(n));
        }
        Compara("treap insertion" + sn, 1.5, LadoInsere(n, Nova<CTreap>()), LadoInsereMultiset(n));
        Compara("treap search" + sn, 1.5, LadoBusca(n, Nova<CTreap>()), LadoBuscaMultiset(n));
        Compara("treap deletion" + sn, 1.5, LadoDeleta(n, Nova<CTreap>()), LadoDeletaMultiset(n));
    }
}

} // namespace

int main(int argc, char** argv) {
    Registra();
    return RodaComparacoes(argc, argv, "The B+ tree and the treap against std::multiset:");
}
