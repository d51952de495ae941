// SPDX-License-Identifier: GPL-3.0-or-later

// "Primeiro" and "Ultimo" on every kind: the node of the smallest and of the largest key, and
// the walk told step by step.
#include "extremos.h"
#include "support/passos_casos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CasoExtremo {
    const char* nome;
    const char* tipo; // as passos_casos::CriaArvore takes it
    int grau;
    const char* chaves; // the text, for a prefix-code tree
    bool ultimo;
    const char* achado; // the keys of the node found, as the steps write them; "" for none
    std::vector<std::string> passos;
};

class Extremos : public ::testing::TestWithParam<CasoExtremo> {};

TEST_P(Extremos, FindTheNodeOfTheSmallestOrLargestKeyTellingTheWalk) {
    const CasoExtremo& c = GetParam();
    passos_casos::Caso preparo{c.nome, c.tipo, c.grau, c.chaves, "", {}};
    auto arvore = passos_casos::Prepara(preparo);
    passos_casos::CGravador g;
    arvore->Observador = &g;
    const CNo* no = Extremo(*arvore, c.ultimo);
    arvore->Observador = nullptr;
    EXPECT_EQ(no != nullptr ? passos_casos::ChavesDoNo(no) : std::string(), c.achado);
    EXPECT_EQ(g.Linhas, c.passos);
    // Nobody listening: the same node, nothing told.
    EXPECT_EQ(Extremo(*arvore, c.ultimo), no);
}

// The code tree of "aab": the leaf b (1) left of a (2) under the root (3).
INSTANTIATE_TEST_SUITE_P(
    Kinds, Extremos,
    ::testing::Values(
        CasoExtremo{"BinariaPrimeiro",
                    "bst",
                    0,
                    "50 30 70 20 40",
                    false,
                    "20",
                    {"desce-extremo 50", "desce-extremo 30", "extremo 20"}},
        CasoExtremo{"BinariaUltimo",
                    "bst",
                    0,
                    "50 30 70 20 80",
                    true,
                    "80",
                    {"desce-extremo 50", "desce-extremo 70", "extremo 80"}},
        CasoExtremo{"BinariaSoARaiz", "bst", 0, "5", false, "5", {"extremo 5"}},
        CasoExtremo{"BinariaVazia", "bst", 0, "", true, "", {}},
        CasoExtremo{"VerdeAmarelaPrimeiro",
                    "va",
                    0,
                    "1 2 3 4 5",
                    false,
                    "1",
                    {"desce-extremo 2", "extremo 1"}},
        CasoExtremo{"VerdeAmarelaUltimo",
                    "va",
                    0,
                    "1 2 3 4 5",
                    true,
                    "5",
                    {"desce-extremo 2", "desce-extremo 4", "extremo 5"}},
        CasoExtremo{"HeapPrimeiroARaiz", "heap", 0, "5 3 8 1", false, "1", {"extremo 1"}},
        CasoExtremo{"HeapUltimoAUltimaPosicao", "heap", 0, "5 3 8 1", true, "5", {"extremo 5"}},
        CasoExtremo{"BTreePrimeiro",
                    "btree",
                    2,
                    "1 2 3 4 5 6 7 8 9 10",
                    false,
                    "1",
                    {"desce-extremo 4", "desce-extremo 2", "extremo 1"}},
        CasoExtremo{"BTreeUltimo",
                    "btree",
                    2,
                    "1 2 3 4 5 6 7 8 9 10",
                    true,
                    "9|10",
                    {"desce-extremo 4", "desce-extremo 6|8", "extremo 9|10"}},
        CasoExtremo{"BTreeVazia", "btree", 3, "", false, "", {}},
        CasoExtremo{
            "AVLPrimeiro", "avl", 0, "1 2 3 4 5", false, "1", {"desce-extremo 2", "extremo 1"}},
        CasoExtremo{"AVLUltimo",
                    "avl",
                    0,
                    "1 2 3 4 5",
                    true,
                    "5",
                    {"desce-extremo 2", "desce-extremo 4", "extremo 5"}},
        // Ascending keys leave the last at the root and the others down its left; finding the
        // smallest walks that chain and splays nothing (the call without a listener after it
        // finds the same node).
        CasoExtremo{"SplayPrimeiroSemEspalhar",
                    "splay",
                    0,
                    "1 2 3 4 5",
                    false,
                    "1",
                    {"desce-extremo 5", "desce-extremo 4", "desce-extremo 3", "desce-extremo 2",
                     "extremo 1"}},
        CasoExtremo{"SplayUltimoARaiz", "splay", 0, "1 2 3 4 5", true, "5", {"extremo 5"}},
        // The keys are in the leaves; the inner nodes' are copies of them.
        CasoExtremo{"BMaisPrimeiraFolha",
                    "bplus",
                    2,
                    "1 2 3 4 5 6 7 8 9 10",
                    false,
                    "1|2",
                    {"desce-extremo 7", "desce-extremo 3|5", "extremo 1|2"}},
        CasoExtremo{"BMaisUltimaFolha",
                    "bplus",
                    2,
                    "1 2 3 4 5 6 7 8 9 10",
                    true,
                    "9|10",
                    {"desce-extremo 7", "desce-extremo 9", "extremo 9|10"}},
        CasoExtremo{"BMaisVazia", "bplus", 2, "", true, "", {}},
        CasoExtremo{"PrefixPrimeiraFolha",
                    "prefix",
                    0,
                    "aab",
                    false,
                    "1",
                    {"desce-extremo 3", "extremo 1"}},
        CasoExtremo{
            "PrefixUltimaFolha", "prefix", 0, "aab", true, "2", {"desce-extremo 3", "extremo 2"}}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
