// SPDX-License-Identifier: GPL-3.0-or-later

// The treap: insertions with given priorities giving a known shape, deletion rotating the node
// down, the generator's determinism and its state in the text, and long random sequences checked
// against the rules and std::multiset.
#include "treap.h"

#include "texto_arvore.h"

#include "support/passos_casos.h"
#include "support/tree_dump.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Prioridade(const CNo& n) {
    return "p" + std::to_string(static_cast<const CNoTreap&>(n).Prioridade());
}

std::string Dump(const CTreap& t) {
    return tree_dump::Dump(t, Prioridade);
}

void Insere(CTreap& t, const std::vector<std::pair<int, int>>& pares) {
    for (const auto& [k, p] : pares)
        t.Insere(k, p);
}

// The keys with these priorities form, whatever the order of insertion, the search tree built
// in decreasing priority: 50 30 70 40 20 60 80, the full tree of three levels.
const std::vector<std::pair<int, int>> kCheia = {{20, 40}, {30, 70}, {40, 50}, {50, 90},
                                                 {60, 30}, {70, 60}, {80, 20}};
const char* const kFormaCheia = "50 p90\n"
                                "  L 30 p70\n"
                                "    L 20 p40\n"
                                "    R 40 p50\n"
                                "  R 70 p60\n"
                                "    L 60 p30\n"
                                "    R 80 p20\n";

TEST(Treap, GivenPrioritiesGiveTheShapeOfTheirOrder) {
    std::vector<std::pair<int, int>> ordem = kCheia;
    std::mt19937 rng(5);
    for (int vez = 0; vez < 4; ++vez) {
        CTreap t;
        Insere(t, ordem);
        EXPECT_EQ(Dump(t), kFormaCheia);
        std::string why;
        EXPECT_TRUE(Cumpre(VerificaTreap(t), &why)) << why;
        std::shuffle(ordem.begin(), ordem.end(), rng);
    }
}

TEST(Treap, InsertionRotatesUpWhileThePriorityIsGreater) {
    CTreap t;
    Insere(t, {{50, 10}, {30, 5}, {70, 8}});
    passos_casos::CGravador g;
    t.Observador = &g;
    t.Insere(60, 9); // under 70, then above it, and no further: 9 < 10
    t.Observador = nullptr;
    EXPECT_EQ(g.Linhas, (std::vector<std::string>{"compara 50", "compara 70", "liga 60,70",
                                                  "rotaciona-dir 70,60"}));
    // The line of the treap's own listing, which the caption words as "Prioridade 9 de 60 > 8
    // de 70: rotação à direita em 70" (tests/render/legendas).
    EXPECT_STREQ(g.Passos.back().Linha, "treap-insere.5");
    EXPECT_EQ(Dump(t), "50 p10\n  L 30 p5\n  R 60 p9\n    R 70 p8\n");
}

TEST(Treap, DeletionRotatesTheNodeDownToALeaf) {
    CTreap t;
    Insere(t, kCheia);
    passos_casos::CGravador g;
    t.Observador = &g;
    t.Deleta(50);
    t.Observador = nullptr;
    // 30 (70) beats 70 (60), then 70 beats 40 (50), then 40 beats 60 (30), then 60 is alone.
    EXPECT_EQ(g.Linhas, (std::vector<std::string>{"encontrado 50", "rotaciona-dir 50,30",
                                                  "rotaciona-esq 50,70", "rotaciona-dir 50,40",
                                                  "rotaciona-esq 50,60", "remove 50"}));
    EXPECT_EQ(Dump(t), "30 p70\n"
                       "  L 20 p40\n"
                       "  R 70 p60\n"
                       "    L 40 p50\n"
                       "      R 60 p30\n"
                       "    R 80 p20\n");
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaTreap(t), &why)) << why;
}

TEST(Treap, RuleCheckFlagsTheFirstNodeBelowAChild) {
    CTreap t;
    Insere(t, kCheia);
    t.LeftRotate(t.Busca(t.Raiz, 30)); // 40 (50) now above 30 (70)
    const SVerificacao v = VerificaTreap(t);
    const SRegra* r = v.Regra(regra::OrdemPrioridade);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Cumprida);
    EXPECT_EQ(r->No, t.Busca(t.Raiz, 40));
}

TEST(Treap, OneSeedDrawsOneSequence) {
    CTreap a(1234);
    CTreap b(1234);
    CTreap c(1235);
    for (int k = 0; k < 40; ++k) {
        a.Insere(k);
        b.Insere(k);
        c.Insere(k);
    }
    EXPECT_EQ(Dump(a), Dump(b));
    EXPECT_NE(Dump(a), Dump(c));
}

TEST(Treap, TextKeepsPrioritiesAndTheGeneratorExactly) {
    CTreap t(99);
    for (int k : {5, 3, 8, 1, 4, 7, 9, 3})
        t.Insere(k);
    t.Marcado = t.Raiz;
    t.Raiz->Marcado = 1;
    const std::string texto = EscreveArvore(t);
    std::size_t pos = 0;
    std::string erro;
    std::unique_ptr<CArvoreBinaria> lido(LeArvore(texto, pos, erro));
    ASSERT_NE(lido, nullptr) << erro;
    auto& copia = dynamic_cast<CTreap&>(*lido);
    EXPECT_EQ(EscreveArvore(copia), texto);
    EXPECT_EQ(Dump(copia), Dump(t));
    EXPECT_EQ(copia.Estado, t.Estado);
    // The copy draws what the original draws next.
    for (int k : {6, 2, 10}) {
        t.Insere(k);
        copia.Insere(k);
    }
    EXPECT_EQ(EscreveArvore(copia), EscreveArvore(t));
}

TEST(Treap, TextRefusesNodesWithoutPriorityOrSeed) {
    const char* const ruins[] = {
        "arvore treap\nsemente 7\nn 5 -\nfim\n",      // no priority
        "arvore treap\nn 5 - r3\nfim\n",              // no seed
        "arvore treap\nsemente 7\nn 5 - r100\nfim\n", // priority beyond 99
        "arvore treap\nsemente 4294967296\nfim\n",    // seed beyond 32 bits
        "arvore bst\nn 5 - r3\nfim\n",                // a priority in another kind
    };
    for (const char* texto : ruins) {
        std::size_t pos = 0;
        std::string erro;
        std::unique_ptr<CArvoreBinaria> t(LeArvore(texto, pos, erro));
        EXPECT_EQ(t, nullptr) << texto;
    }
}

// Random insertions and deletions, many equal keys: after every operation the rules hold, the
// keys in order are those of a multiset given the same operations, and a treap whose steps are
// told (its rotations one by one) has the very shape of one nobody listens to.
TEST(Treap, RandomOperationsKeepTheRulesAndTheKeys) {
    CTreap t(2027);
    CTreap contada(2027);
    passos_casos::CGravador g;
    contada.Observador = &g;
    std::multiset<int> ref;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> chave(-50, 50);
    for (int passo = 0; passo < 4000; ++passo) {
        const int k = chave(rng);
        if (rng() % 5 < 3) {
            t.Insere(k);
            contada.Insere(k);
            ref.insert(k);
        } else {
            t.Deleta(k);
            contada.Deleta(k);
            if (auto it = ref.find(k); it != ref.end())
                ref.erase(it);
        }
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaTreap(t), &why)) << "step " << passo << ": " << why;
        ASSERT_EQ(tree_dump::CheckLinks(t), "");
        ASSERT_EQ(tree_dump::InOrderKeys(t.Raiz), std::vector<int>(ref.begin(), ref.end()))
            << "step " << passo;
        ASSERT_EQ(Dump(contada), Dump(t)) << "step " << passo;
        g.Linhas.clear();
        g.Passos.clear();
    }
}

} // namespace
