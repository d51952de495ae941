// SPDX-License-Identifier: GPL-3.0-or-later

// What the steps cost. With an observer attached, every insertion into a tree of 1,000 nodes of
// each kind, with all its steps recorded (each SPasso copied and its caption worded, as the
// player and the command line do), against the same insertion with no observer; the prefix-code
// build of a 999-character text the same way. The same again with each caption kept as data
// (LegendaAdiada), to be worded only when shown. Each insertion is undone with nobody listening, so
// the tree keeps its size. With no observer attached the trees run as they did before the steps
// existed: that is measured by the other tree benchmarks, built before and after, each against its
// std::multiset.
#include "arvobina.h"
#include "arvoreva.h"
#include "bench_support.h"
#include "btree.h"
#include "heap.h"
#include "legendas.h"
#include "passos.h"
#include "prefix.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace bench_support;

class CGravador : public CObservadorPassos {
public:
    explicit CGravador(bool Adiadas) : Adiadas(Adiadas) {}
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        Passos.push_back(passo);
        if (Adiadas)
            Guardadas.push_back(LegendaAdiada(arvore, passo));
        else
            Legendas.push_back(LegendaDoPasso(arvore, passo));
    }
    void Limpa() {
        Passos.clear();
        Legendas.clear();
        Guardadas.clear();
    }
    const bool Adiadas;
    std::vector<SPasso> Passos;
    std::vector<std::string> Legendas;
    std::vector<CLegenda> Guardadas;
};

enum Kind { Binaria, VA, Heap, BTree };

std::unique_ptr<CArvoreBinaria> Cria(Kind k) {
    switch (k) {
    case VA:
        return std::make_unique<CArvoreVA>();
    case Heap:
        return std::make_unique<CHeap>();
    case BTree:
        return std::make_unique<CBTree>(2);
    default:
        return std::make_unique<CArvoreBinaria>();
    }
}

// One insertion into a tree of 1,000 keys, recorded when Gravar (the captions kept as data when
// Adiadas): timed twenty keys at a time (one alone is too short for the clock), then undone
// unobserved and not timed.
FazLado LadoInsercao(Kind K, bool Gravar, bool Adiadas = false) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> t = Cria(K);
        for (std::int16_t k : RandomKeys(1000))
            t->Insere(k);
        auto g = std::make_shared<CGravador>(Adiadas);
        auto i = std::make_shared<std::size_t>(0);
        return Lado([=, novas = RandomKeys(1000, 99u)] {
            constexpr int kVezes = 20;
            std::int16_t chaves[kVezes];
            for (std::int16_t& k : chaves)
                k = novas[(*i)++ % novas.size()];
            const double s = Cronometra([&] {
                for (std::int16_t k : chaves) {
                    g->Limpa();
                    if (Gravar)
                        t->Observador = g.get();
                    t->Insere(k);
                    t->Observador = nullptr;
                }
            });
            for (std::int16_t k : chaves) {
                if (K == Heap)
                    t->Deleta(static_cast<CHeap&>(*t).Ultimo);
                else
                    t->Deleta(static_cast<int>(k));
            }
            return s / kVezes;
        });
    };
}

// The prefix-code build of a 999-character text, recorded when Gravar.
FazLado LadoMontaPrefix(bool Gravar, bool Adiadas = false) {
    return [=] {
        std::string texto;
        for (int i = 0; i < 999; ++i)
            texto += static_cast<char>('!' + (i * 7 + i / 13) % 90);
        auto g = std::make_shared<CGravador>(Adiadas);
        return Lado([=] {
            g->Limpa();
            return Cronometra([&] {
                CPrefix p;
                if (Gravar)
                    p.Observador = g.get();
                for (unsigned char c : texto)
                    p.Insere(c);
                p.Insere(0);
                benchmark::DoNotOptimize(p.Raiz);
            });
        });
    };
}

void Registra() {
    const std::pair<Kind, const char*> tipos[] = {{Binaria, "insertion, binary search tree"},
                                                  {VA, "insertion, green-yellow"},
                                                  {Heap, "insertion, heap"},
                                                  {BTree, "insertion, B-tree t = 2"}};
    for (const auto& [k, nome] : tipos)
        Compara(nome, 0, LadoInsercao(k, true), LadoInsercao(k, false));
    Compara("prefix-code build, 999 chars", 0, LadoMontaPrefix(true), LadoMontaPrefix(false));
    for (const auto& [k, nome] : tipos)
        Compara(std::string(nome) + ", captions as data", 0, LadoInsercao(k, true, true),
                LadoInsercao(k, false));
    Compara("prefix-code build, captions as data", 0, LadoMontaPrefix(true, true),
            LadoMontaPrefix(false));
}

} // namespace

int main(int argc, char** argv) {
    Registra();
    return RodaComparacoes(
        argc, argv, "Recording the steps, against the same work with no observer:", [] {
            for (const SComparacao& c : Comparacoes())
                if (!c.Razao.empty())
                    std::printf(
                        "  %-44s %s more\n", c.Nome.c_str(),
                        Duracao(Quantil(c.Nosso, 0.5) - Quantil(c.Referencia, 0.5)).c_str());
        });
}
