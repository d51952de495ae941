// SPDX-License-Identifier: GPL-3.0-or-later

// The rule checks of every kind on a 30,000-node tree (the prefix-code tree on a 30,000-character
// text, as big as its 255 characters let it be), against the least any whole-tree statement must
// pay: a walk that copies every key into a vector, on the same tree, in alternating rounds. The
// status bar runs one check after a command that changed the tree; the goal is under 5 ms a check.
#include "arvoreva.h"
#include "bench_support.h"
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
    case Binaria:
        t = std::make_unique<CArvoreBinaria>();
        break;
    case VA:
        t = std::make_unique<CArvoreVA>();
        break;
    case Heap:
        t = std::make_unique<CHeap>();
        break;
    case Prefix:
        t = std::make_unique<CPrefix>();
        break;
    default:
        t = std::make_unique<CBTree>(2);
        break;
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

FazLado LadoVerifica(int tipo) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> t = Arvore(tipo);
        if (!Verifica(*t).Valida()) {
            std::fprintf(stderr, "the tree breaks a rule: %s\n", Verifica(*t).Falha().c_str());
            std::abort();
        }
        return Lado([t] {
            return Cronometra([&] {
                const SVerificacao v = Verifica(*t);
                benchmark::DoNotOptimize(v.Nos);
            });
        });
    };
}

// The reference: every node's keys into a vector by an explicit stack, nothing judged.
FazLado LadoPercorre(int tipo) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> t = Arvore(tipo);
        auto chaves = std::make_shared<std::vector<int>>();
        auto pilha = std::make_shared<std::vector<CNo*>>();
        return Lado([t, chaves, pilha] {
            const auto* b = dynamic_cast<const CBTree*>(t.get());
            return Cronometra([&] {
                chaves->clear();
                pilha->clear();
                if (t->Raiz != nullptr)
                    pilha->push_back(t->Raiz);
                while (!pilha->empty()) {
                    CNo* n = pilha->back();
                    pilha->pop_back();
                    if (b != nullptr) {
                        auto* nb = static_cast<CNoBTree*>(n);
                        for (int i = 0; i < nb->QtdChaves; ++i)
                            chaves->push_back(nb->ChaveAt(i));
                        if (!nb->Folha)
                            for (int i = 0; i <= nb->QtdChaves; ++i)
                                pilha->push_back(nb->Filhos[i]);
                        continue;
                    }
                    chaves->push_back(n->Chave);
                    if (n->FilhoDir != nullptr)
                        pilha->push_back(n->FilhoDir);
                    if (n->FilhoEsq != nullptr)
                        pilha->push_back(n->FilhoEsq);
                }
                benchmark::DoNotOptimize(chaves->data());
            });
        });
    };
}

void Registra() {
    for (int k = 0; k < NTipos; ++k)
        Compara(std::string("check / key walk, ") + kNomes[k], 0, LadoVerifica(k), LadoPercorre(k),
                15);
}

} // namespace

int main(int argc, char** argv) {
    Registra();
    return RodaComparacoes(
        argc, argv, "Rule checks on 30,000 keys, against a walk of the keys:", [] {
            std::printf("the check's time against the 5 ms goal:\n");
            for (int k = 0; k < NTipos; ++k)
                if (const SComparacao* c =
                        Comparacao(std::string("check / key walk, ") + kNomes[k])) {
                    const double ms = Quantil(c->Nosso, 0.5) * 1e3;
                    std::printf("  %-8s %7.3f ms  [< 5 ms] %s\n", kNomes[k], ms,
                                ms < 5 ? "ok" : "OVER");
                }
        });
}
