// The rule checks of every kind on a 30,000-node tree (the prefix-code tree on a 30,000-character
// text, as big as its 255 characters let it be), against the least any whole-tree statement must
// pay: a walk that copies every key into a vector, on the same tree in the same run. The status
// bar runs one check after a command that changed the tree; the goal is under 5 ms a check.
#include "bench_support.h"
#include "arvoreva.h"
#include "btree.h"
#include "heap.h"
#include "prefix.h"
#include "regras.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

constexpr int kNos = 30000;

enum Tipo { Binaria, VA, Heap, Prefix, BTree, NTipos };
const char* const kNomes[NTipos] = {"binaria", "va", "heap", "prefix", "btree"};

// The text of the prefix-code tree: letters with unequal counts and every other byte once or
// more, so that the tree has its full 509 nodes.
std::string Texto() {
    std::mt19937 gen(4242u);
    std::geometric_distribution<int> dist(0.02);
    std::string t;
    for (int c = 1; c < 256; ++c)
        t += static_cast<char>(c);
    while (static_cast<int>(t.size()) < kNos)
        t += static_cast<char>(1 + dist(gen) % 255);
    return t;
}

std::unique_ptr<CArvoreBinaria> Arvore(int tipo) {
    std::unique_ptr<CArvoreBinaria> t;
    switch (tipo) {
    case Binaria: t = std::make_unique<CArvoreBinaria>(); break;
    case VA: t = std::make_unique<CArvoreVA>(); break;
    case Heap: t = std::make_unique<CHeap>(); break;
    case Prefix: t = std::make_unique<CPrefix>(); break;
    default: t = std::make_unique<CBTree>(2); break;
    }
    if (tipo == Prefix) {
        for (char c : Texto())
            t->Insere(static_cast<unsigned char>(c));
        t->Insere(0);
    } else {
        for (std::int16_t k : RandomKeys(kNos))
            t->Insere(k);
    }
    return t;
}

void BM_Verifica(benchmark::State& state) {
    const auto t = Arvore(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const SVerificacao v = Verifica(*t);
        benchmark::DoNotOptimize(v.Nos);
    }
    const SVerificacao v = Verifica(*t);
    if (!v.Valida())
        state.SkipWithError(("the tree breaks a rule: " + v.Falha()).c_str());
    state.counters["nos"] = v.Nos;
}

// The reference: every node's keys into a vector by an explicit stack, nothing judged.
void BM_Percorre(benchmark::State& state) {
    const auto t = Arvore(static_cast<int>(state.range(0)));
    const auto* b = dynamic_cast<const CBTree*>(t.get());
    std::vector<int> chaves;
    std::vector<CNo*> pilha;
    for (auto _ : state) {
        chaves.clear();
        pilha.clear();
        if (t->Raiz != nullptr)
            pilha.push_back(t->Raiz);
        while (!pilha.empty()) {
            CNo* n = pilha.back();
            pilha.pop_back();
            if (b != nullptr) {
                auto* nb = static_cast<CNoBTree*>(n);
                for (int i = 0; i < nb->QtdChaves; ++i)
                    chaves.push_back(nb->ChaveAt(i));
                if (!nb->Folha)
                    for (int i = 0; i <= nb->QtdChaves; ++i)
                        pilha.push_back(nb->Filhos[i]);
                continue;
            }
            chaves.push_back(n->Chave);
            if (n->FilhoDir != nullptr)
                pilha.push_back(n->FilhoDir);
            if (n->FilhoEsq != nullptr)
                pilha.push_back(n->FilhoEsq);
        }
        benchmark::DoNotOptimize(chaves.data());
    }
}

BENCHMARK(BM_Verifica)->DenseRange(0, NTipos - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Percorre)->DenseRange(0, NTipos - 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, [](const RatioReporter& r) {
        std::printf("\nRule checks, %d keys (check / key walk; time against the 5 ms goal):\n",
                    kNos);
        for (int k = 0; k < NTipos; ++k) {
            // Built piece by piece: "/" + a temporary trips GCC 12's -Wrestrict at -O3.
            std::string arg = "/";
            arg += std::to_string(k);
            const double us = r.Time("BM_Verifica" + arg);
            if (us < 0)
                continue;
            std::printf("  %-8s %6.2fx  %7.3f ms  [< 5 ms] %s\n", kNomes[k],
                        r.Ratio("BM_Verifica" + arg, "BM_Percorre" + arg), us / 1000.0,
                        us < 5000.0 ? "ok" : "OVER");
        }
    });
}
