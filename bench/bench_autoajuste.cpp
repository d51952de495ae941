// SPDX-License-Identifier: GPL-3.0-or-later

// The AVL tree and the splay tree against std::multiset<int16_t>: insertion, search and
// deletion by key of the same random 16-bit keys at 10,000 and 30,000 keys, each pair in
// alternating rounds (bench_support.h). The splay tree's search splays, so its tree changes from
// probe to probe as it would in use. Prints the median of the rounds' ratios after the run.
#include "avl.h"
#include "bench_support.h"
#include "splay.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace bench_support;

void Registra() {
    for (int n : {10000, 30000}) {
        const std::string sn = " n=" + std::to_string(n);
        Compara("AVL insertion" + sn, 1.5, LadoInsere(n, Nova<CArvoreAVL>()),
                LadoInsereMultiset(n));
        Compara("AVL search" + sn, 1.5, LadoBusca(n, Nova<CArvoreAVL>()), LadoBuscaMultiset(n));
        Compara("AVL deletion" + sn, 1.5, LadoDeleta(n, Nova<CArvoreAVL>()), LadoDeletaMultiset(n));
        Compara("splay insertion" + sn, 2.0, LadoInsere(n, Nova<CArvoreSplay>()),
                LadoInsereMultiset(n));
        Compara("splay search" + sn, 2.0, LadoBusca(n, Nova<CArvoreSplay>()), LadoBuscaMultiset(n));
        Compara("splay deletion" + sn, 2.0, LadoDeleta(n, Nova<CArvoreSplay>()),
                LadoDeletaMultiset(n));
    }
}

} // namespace

int main(int argc, char** argv) {
    Registra();
    return RodaComparacoes(argc, argv, "The AVL and splay trees against std::multiset:");
}
