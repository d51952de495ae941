// SPDX-License-Identifier: GPL-3.0-or-later

// What undo costs on a 30,000-node tree of each kind: keeping the state before a command (the
// tree written as text and compressed) and bringing it back (expanded and read), against one
// insertion into the same tree, in alternating rounds (bench_support.h). Every command that changes
// a tree pays the keeping once; an undo or a redo pays the bringing back.
#include "arvoreva.h"
#include "bench_support.h"
#include "btree.h"
#include "desfazer.h"
#include "heap.h"
#include "texto_arvore.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace bench_support;

constexpr int kNos = 30000;

enum Tipo { Binaria, VA, Heap, BTree, NTipos };
const char* const kNomes[NTipos] = {"binaria", "va", "heap", "btree"};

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
    default:
        t = std::make_unique<CBTree>(2);
        break;
    }
    for (std::int16_t k : RandomKeys(kNos))
        t->Insere(k);
    return t;
}

// The state kept before a command.
FazLado LadoGuarda(int tipo) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> t = Arvore(tipo);
        return Lado([t] {
            return Cronometra([&] {
                const QByteArray guardado = CompactaArvore(EscreveArvore(*t));
                benchmark::DoNotOptimize(guardado.constData());
            });
        });
    };
}

// The tree brought back from what was kept (its release not timed).
FazLado LadoRestaura(int tipo) {
    return [=] {
        const auto t = Arvore(tipo);
        return Lado([guardado = CompactaArvore(EscreveArvore(*t))] {
            std::unique_ptr<CArvoreBinaria> volta;
            const double s = Cronometra([&] {
                const std::string texto = ExpandeArvore(guardado);
                std::size_t pos = 0;
                std::string erro;
                volta.reset(LeArvore(texto, pos, erro));
                benchmark::DoNotOptimize(volta.get());
            });
            if (volta == nullptr)
                std::abort(); // what was kept must read back
            return s;
        });
    };
}

// The reference: the command itself, one insertion into the same tree, timed a thousand random
// keys at a time (one alone is too short for the clock) and undone afterwards, not timed, so that
// the tree stays the same.
FazLado LadoInsercao(int tipo) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> t = Arvore(tipo);
        return Lado([t, chaves = RandomKeys(1000, 12345u)] {
            const double s = Cronometra([&] {
                for (std::int16_t k : chaves)
                    t->Insere(k);
            });
            for (std::int16_t k : chaves)
                t->Deleta(k);
            return s / static_cast<double>(chaves.size());
        });
    };
}

void Registra() {
    for (int k = 0; k < NTipos; ++k) {
        Compara(std::string("keep, ") + kNomes[k], 0, LadoGuarda(k), LadoInsercao(k));
        Compara(std::string("bring back, ") + kNomes[k], 0, LadoRestaura(k), LadoInsercao(k));
    }
}

} // namespace

int main(int argc, char** argv) {
    Registra();
    std::printf("bytes kept for %d keys:", kNos);
    for (int k = 0; k < NTipos; ++k)
        std::printf(" %s %.1f a node;", kNomes[k],
                    static_cast<double>(CompactaArvore(EscreveArvore(*Arvore(k))).size()) / kNos);
    std::printf("\n");
    return RodaComparacoes(argc, argv,
                           "Undo on 30,000 keys, against one insertion into the same tree:");
}
