// SPDX-License-Identifier: GPL-3.0-or-later

// The B+ tree: leaf and inner splits, borrowing and merging of leaves and inner nodes with the
// separators set again, the range search along the leaf links, the degree range, and long
// random sequences checked against the rules and std::multiset.
#include "bmais.h"

#include "passos.h"
#include "regras.h"
#include "texto_arvore.h"

#include "support/bmais_dump.h"
#include "support/passos_casos.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using bmais_dump::Aplica;
using bmais_dump::ChavesPelasFolhas;
using bmais_dump::Dump;

struct Exemplo {
    const char* nome;
    int t;
    const char* passos; // a number inserts it, "d" before a number deletes it
    const char* forma;  // Dump: one line per level
};

class ExemplosBMais : public ::testing::TestWithParam<Exemplo> {};

TEST_P(ExemplosBMais, ShapeAfterTheSteps) {
    const Exemplo& e = GetParam();
    CBMais tree(e.t);
    Aplica(tree, e.passos);
    EXPECT_EQ(Dump(tree), e.forma);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaBMais(tree), &why)) << why << "\n" << Dump(tree);
}

// Worked by hand, t = 2: a node holds 1 to 3 keys; a leaf of 4 splits 2 + 2 and copies the
// right one's first key up; an inner node of 4 keeps 2, sends the third up and keeps 1 right.
const Exemplo kExemplos[] = {
    {"three_keys_fill_the_root_leaf", 2, "10 20 30", "[10 20 30]\n"},
    {"leaf_split_copies_the_first_key_of_the_right_leaf", 2, "10 20 30 40",
     "[30]\n[10 20] [30 40]\n"},
    {"second_leaf_split_adds_a_separator", 2, "10 20 30 40 50 60",
     "[30 50]\n[10 20] [30 40] [50 60]\n"},
    {"inner_split_moves_the_median_up", 2, "10 20 30 40 50 60 70 80 90 100",
     "[70]\n[30 50] [90]\n[10 20] [30 40] [50 60] [70 80] [90 100]\n"},
    {"t3_leaf_split_three_and_three", 3, "1 2 3 4 5 6", "[4]\n[1 2 3] [4 5 6]\n"},
    {"equal_keys_go_right_of_an_equal_separator", 2, "5 5 5 5 5", "[5]\n[5 5] [5 5 5]\n"},
    {"delete_from_a_leaf_with_keys_to_spare", 2, "10 20 30 40 d10", "[30]\n[20] [30 40]\n"},
    // The emptied leaf takes the right sibling's first key; the separator becomes its new
    // first key.
    {"empty_leaf_borrows_from_the_right", 2, "10 20 30 40 50 d10 d20", "[40]\n[30] [40 50]\n"},
    // 30 goes first: the separator follows the right leaf's new first key, 40; then the
    // emptied right leaf borrows 20 from the left.
    {"deleting_a_first_key_fixes_the_separator", 2, "10 20 30 40 d30", "[40]\n[10 20] [40]\n"},
    {"empty_leaf_borrows_from_the_left", 2, "10 20 30 40 d30 d40", "[20]\n[10] [20]\n"},
    {"leaf_merges_with_its_right_sibling", 2, "10 20 30 40 d10 d40 d20", "[30]\n"},
    {"leaf_merges_into_its_left_sibling", 2, "10 20 30 40 d10 d40 d30", "[20]\n"},
    // 70 leaves its leaf's front: the root's separator, two levels up, becomes 80.
    {"separator_two_levels_up_follows_the_first_key", 2, "10 20 30 40 50 60 70 80 90 100 d70",
     "[80]\n[30 50] [90]\n[10 20] [30 40] [50 60] [80] [90 100]\n"},
    // The empty leaf borrows 90 from its right sibling; the inner node's separator becomes 100
    // and the root's 90.
    {"borrow_below_fixes_separators_on_two_levels", 2, "10 20 30 40 50 60 70 80 90 100 d70 d80",
     "[90]\n[30 50] [100]\n[10 20] [30 40] [50 60] [90] [100]\n"},
    // The leaf merge leaves the inner node without keys; it borrows through the root from its
    // left sibling: 50 goes up, the root's 100 comes down, the leaf 50 60 moves across.
    {"inner_node_borrows_from_the_left", 2, "10 20 30 40 50 60 70 80 90 100 d70 d80 d90",
     "[50]\n[30] [100]\n[10 20] [30 40] [50 60] [100]\n"},
    // The inner nodes merge around the root's 50 and the tree loses a level.
    {"inner_nodes_merge_and_the_tree_shrinks", 2,
     "10 20 30 40 50 60 70 80 90 100 d70 d80 d90 d60 d100", "[30 50]\n[10 20] [30 40] [50]\n"},
    {"deleting_an_absent_key_changes_nothing", 2, "10 20 30 40 d25", "[30]\n[10 20] [30 40]\n"},
    {"deleting_every_key_leaves_the_empty_leaf", 2, "10 20 30 40 d10 d20 d30 d40", "[]\n"},
};

INSTANTIATE_TEST_SUITE_P(BMais, ExemplosBMais, ::testing::ValuesIn(kExemplos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(BMais, RangeSearchWalksAlongThreeLeaves) {
    CBMais tree(2);
    Aplica(tree, "10 20 30 40 50 60");
    ASSERT_EQ(Dump(tree), "[30 50]\n[10 20] [30 40] [50 60]\n");
    passos_casos::CGravador g;
    tree.Observador = &g;
    std::vector<std::int16_t> achadas;
    CNoBMais* primeira = nullptr;
    EXPECT_EQ(tree.BuscaIntervalo(15, 55, &achadas, &primeira), 4);
    tree.Observador = nullptr;
    EXPECT_EQ(achadas, (std::vector<std::int16_t>{20, 30, 40, 50}));
    ASSERT_NE(primeira, nullptr);
    EXPECT_EQ(bmais_dump::No(*primeira), "[10 20]");
    EXPECT_EQ(g.Linhas, (std::vector<std::string>{"compara 30|50", "segue-folha 30|40",
                                                  "segue-folha 50|60", "encontrado 50|60"}));
    // The bounds in either order, and a range between keys.
    EXPECT_EQ(tree.BuscaIntervalo(55, 15), 4);
    EXPECT_EQ(tree.BuscaIntervalo(21, 29), 0);
    EXPECT_EQ(tree.BuscaIntervalo(60, 60), 1);
}

TEST(BMais, RangeSearchFindsEqualKeysLeftOfAnEqualSeparator) {
    CBMais tree(2);
    Aplica(tree, "5 5 5 5 5");
    ASSERT_EQ(Dump(tree), "[5]\n[5 5] [5 5 5]\n");
    EXPECT_EQ(tree.BuscaIntervalo(5, 5), 5);
    EXPECT_EQ(tree.BuscaIntervalo(4, 4), 0);
}

TEST(BMais, StepsOfALeafSplitUnderANewRoot) {
    CBMais tree(2);
    Aplica(tree, "10 20 30");
    passos_casos::CGravador g;
    tree.Observador = &g;
    tree.Insere(40);
    tree.Observador = nullptr;
    EXPECT_EQ(g.Linhas, (std::vector<std::string>{"insere-folha 10|20|30|40",
                                                  "divide 10|20,30,30|40", "raiz 30"}));
    ASSERT_EQ(g.Passos.size(), 3u);
    EXPECT_EQ(g.Passos[1].Valor, 30);
    // The leaf's split, whose key is copied up rather than moved (the inner node's split is
    // another line).
    EXPECT_STREQ(g.Passos[1].Linha, "bmais-insere.9");
}

TEST(BMais, DegreesOutsideTwoToTwentyAreBroughtIntoRange) {
    EXPECT_EQ(CBMais(1).GrauMinimo, 2);
    EXPECT_EQ(CBMais(-5).GrauMinimo, 2);
    EXPECT_EQ(CBMais(21).GrauMinimo, 20);
    // At degree 20 a leaf fills with 39 keys and splits at the 40th.
    CBMais tree(20);
    for (int k = 1; k <= 39; ++k)
        tree.Insere(k);
    EXPECT_TRUE(tree.RaizB()->Folha);
    tree.Insere(40);
    EXPECT_FALSE(tree.RaizB()->Folha);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaBMais(tree), &why)) << why;
}

TEST(BMais, TextRefusesDegreesOutsideTwoToTwenty) {
    for (const char* texto : {"arvore bplus 1\nb - 0\nfim\n", "arvore bplus 21\nb - 0\nfim\n",
                              "arvore bplus\nb - 0\nfim\n"}) {
        std::size_t pos = 0;
        std::string erro;
        std::unique_ptr<CArvoreBinaria> t(LeArvore(texto, pos, erro));
        EXPECT_EQ(t, nullptr) << texto;
        EXPECT_FALSE(erro.empty());
    }
}

TEST(BMais, TextRefusesATreeThatBreaksARule) {
    const char* const ruins[] = {
        // separator 25 is not the first key at its right
        "arvore bplus 2\nb 25 2\nb 10/20 0\nb 30/40 0\nfim\n",
        // a leaf of 4 keys at degree 2
        "arvore bplus 2\nb 10/20/30/40 0\nfim\n",
        // leaves on two levels
        "arvore bplus 2\nb 30 2\nb 10 0\nb 40 2\nb 30 0\nb 40 0\nfim\n",
    };
    for (const char* texto : ruins) {
        std::size_t pos = 0;
        std::string erro;
        std::unique_ptr<CArvoreBinaria> t(LeArvore(texto, pos, erro));
        EXPECT_EQ(t, nullptr) << texto;
    }
}

TEST(BMais, TextRoundTripKeepsShapeLinksAndMark) {
    CBMais tree(2);
    Aplica(tree, "10 20 30 40 50 60 70 80 90 100 d70");
    CNoBMais* folha = tree.Busca(50);
    folha->Marcado = 1;
    tree.Marcado = folha;
    const std::string texto = EscreveArvore(tree);
    std::size_t pos = 0;
    std::string erro;
    std::unique_ptr<CArvoreBinaria> lido(LeArvore(texto, pos, erro));
    ASSERT_NE(lido, nullptr) << erro;
    auto& copia = dynamic_cast<CBMais&>(*lido);
    EXPECT_EQ(EscreveArvore(copia), texto);
    EXPECT_EQ(Dump(copia), Dump(tree));
    EXPECT_EQ(ChavesPelasFolhas(copia), ChavesPelasFolhas(tree));
    ASSERT_NE(copia.Marcado, nullptr);
    EXPECT_EQ(bmais_dump::No(*static_cast<CNoBMais*>(copia.Marcado)), "[50 60]");
    // Both go on alike.
    Aplica(tree, "d80 d90 55");
    Aplica(copia, "d80 d90 55");
    EXPECT_EQ(EscreveArvore(copia), EscreveArvore(tree));
}

// Each rule broken by hand in [30 | 50] ([10 | 20], [30 | 40], [50 | 60]) fails alone, at the
// node where it breaks.
TEST(BMais, EachRuleFailsAtTheNodeThatBreaksIt) {
    struct Caso {
        const char* regra;
        // Breaks the tree; returns the node the rule must name.
        CNoBMais* (*quebra)(CBMais&);
    };
    const Caso casos[] = {
        {regra::Separadores,
         [](CBMais& t) {
             t.RaizB()->Chaves[1] = 45; // still between 40 and 50: only the separator rule
             return t.RaizB();
         }},
        {regra::LigacoesFolhas,
         [](CBMais& t) {
             CNoBMais* f = t.PrimeiraFolha()->Proxima;
             f->Proxima = nullptr;
             return f;
         }},
        {regra::EmOrdem,
         [](CBMais& t) {
             CNoBMais* f = t.PrimeiraFolha()->Proxima;
             f->Chaves[1] = 55; // [30 | 55], left of the separator 50
             return f;
         }},
        {regra::ChavesPorNo,
         [](CBMais& t) {
             CNoBMais* f = t.PrimeiraFolha()->Proxima->Proxima;
             f->QtdChaves = 0;
             return f;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regra);
        CBMais tree(2);
        Aplica(tree, "10 20 30 40 50 60");
        ASSERT_TRUE(VerificaBMais(tree).Valida());
        CNoBMais* onde = c.quebra(tree);
        const SVerificacao v = VerificaBMais(tree);
        EXPECT_TRUE(v.Estrutura.empty()) << v.Estrutura;
        for (const SRegra& r : v.Regras) {
            if (std::string(r.Nome) == c.regra) {
                EXPECT_FALSE(r.Cumprida);
                EXPECT_EQ(r.No, onde);
            } else if (std::string(c.regra) != regra::ChavesPorNo) {
                // An emptied leaf also loses its first key, which its separator names.
                EXPECT_TRUE(r.Cumprida) << r.Nome << ": " << r.Detalhe;
            }
        }
    }
}

// Long random sequences at several degrees, many equal keys: after every operation the rules
// hold, the leaves along their links hold exactly the keys of a multiset given the same
// operations, and the range search counts what the multiset counts.
TEST(BMais, RandomOperationsKeepTheRulesAndTheKeys) {
    for (const int t : {2, 3, 5, 10}) {
        CBMais tree(t);
        std::multiset<std::int16_t> ref;
        std::mt19937 rng(static_cast<unsigned>(t) * 7919u);
        std::uniform_int_distribution<int> chave(-60, 60);
        for (int passo = 0; passo < 3000; ++passo) {
            const int k = chave(rng);
            const int op = static_cast<int>(rng() % 10);
            if (op < 6) {
                CNo* folha = tree.Insere(k);
                ASSERT_NE(folha, nullptr);
                const auto* f = static_cast<const CNoBMais*>(folha);
                EXPECT_NE(std::find(f->Chaves, f->Chaves + f->QtdChaves, k),
                          f->Chaves + f->QtdChaves);
                ref.insert(static_cast<std::int16_t>(k));
            } else if (op < 9) {
                tree.Deleta(k);
                if (auto it = ref.find(static_cast<std::int16_t>(k)); it != ref.end())
                    ref.erase(it);
            } else {
                // A leaf marked now and then: merges that free it must clear the mark.
                if (tree.Marcado != nullptr)
                    tree.Marcado->Marcado = 0;
                CNoBMais* f = tree.Busca(k);
                tree.Marcado = f;
                if (f != nullptr)
                    f->Marcado = 1;
            }
            std::string why;
            ASSERT_TRUE(Cumpre(VerificaBMais(tree), &why))
                << "t=" << t << " step " << passo << ": " << why << "\n"
                << Dump(tree);
            ASSERT_EQ(ChavesPelasFolhas(tree), std::vector<std::int16_t>(ref.begin(), ref.end()))
                << "t=" << t << " step " << passo;
            ASSERT_EQ(tree.EstaContido(k), ref.count(static_cast<std::int16_t>(k)) > 0 ? 1 : 0);
            const int a = chave(rng);
            const int b = a + static_cast<int>(rng() % 30);
            ASSERT_EQ(tree.BuscaIntervalo(a, b),
                      std::distance(ref.lower_bound(static_cast<std::int16_t>(a)),
                                    ref.upper_bound(static_cast<std::int16_t>(b))));
        }
    }
}

} // namespace
