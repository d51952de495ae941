// SPDX-License-Identifier: GPL-3.0-or-later

// The B-tree: insertion with splits, every case of deletion, search, the degree range, the
// mark across merges, and long random sequences checked against std::multiset.
#include "btree.h"

#include "support/btree_dump.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using btree_dump::Aplica;
using btree_dump::Dump;

struct Exemplo {
    const char* nome;
    int t;
    const char* passos; // a number inserts it, "d" before a number deletes it
    const char* forma;  // Dump: one line per level
};

class Exemplos : public ::testing::TestWithParam<Exemplo> {};

TEST_P(Exemplos, ShapeAfterTheSteps) {
    const Exemplo& e = GetParam();
    CBTree tree(e.t);
    Aplica(tree, e.passos);
    EXPECT_EQ(Dump(tree), e.forma);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why << "\n" << Dump(tree);
}

// Each shape follows from the insertion and deletion rules by hand.
const Exemplo kExemplos[] = {
    {"t2_three_keys_fill_the_root_leaf", 2, "10 20 30", "[10 20 30]\n"},
    {"t2_fourth_key_splits_the_root", 2, "10 20 30 40", "[20]\n[10] [30 40]\n"},
    {"t2_one_to_ten", 2, "1 2 3 4 5 6 7 8 9 10", "[4]\n[2] [6 8]\n[1] [3] [5] [7] [9 10]\n"},
    {"t3_one_to_six", 3, "1 2 3 4 5 6", "[3]\n[1 2] [4 5 6]\n"},
    {"t2_ten_to_ninety", 2, "10 20 30 40 50 60 70 80 90",
     "[40]\n[20] [60]\n[10] [30] [50] [70 80 90]\n"},
    {"t2_four_equal_keys", 2, "5 5 5 5", "[5]\n[5 5] [5]\n"},
    {"t2_equal_to_the_separator_goes_left", 2, "10 20 30 40 20", "[20]\n[10 20] [30 40]\n"},
    // The median 20 of the full leaf 10 20 20 goes up beside the root's 20; the next 20 is not
    // greater than it and stays left.
    {"t2_equal_to_a_median_promoted_below_the_root", 2, "10 20 30 20 20 20",
     "[20 20]\n[10 20] [20] [30]\n"},
    // Deletion at a leaf that holds enough keys.
    {"t2_delete_from_a_rich_leaf", 2, "10 20 30 40 d40", "[20]\n[10] [30]\n"},
    // Key in an inner node, both children poor: merge around it and lower the tree.
    {"t2_delete_20_merges_and_lowers", 2, "10 20 30 40 d40 d20", "[10 30]\n"},
    // Key in an inner node, left child rich: the predecessor replaces it.
    {"t2_delete_inner_key_takes_predecessor", 2, "10 30 40 20 d30", "[20]\n[10] [40]\n"},
    // Key in an inner node, left child poor, right child rich: the successor replaces it.
    // Both children beside 20 hold t keys: the predecessor 10 is taken, not the successor 30.
    {"t2_delete_inner_key_prefers_the_predecessor", 2, "10 20 30 40 5 d20", "[10]\n[5] [30 40]\n"},
    {"t2_delete_inner_key_takes_successor", 2, "10 20 30 40 50 d20", "[30]\n[10] [40 50]\n"},
    // Child poor, right sibling rich: borrow from the right.
    {"t2_delete_10_borrows_right", 2, "10 20 30 40 50 d10", "[30]\n[20] [40 50]\n"},
    // Child poor, left sibling rich: borrow from the left.
    {"t2_delete_40_borrows_left", 2, "10 30 40 20 d40", "[20]\n[10] [30]\n"},
    // Both siblings rich: the left one is preferred.
    {"t2_borrow_prefers_the_left_sibling", 2, "10 20 30 40 50 60 5 d30",
     "[10 40]\n[5] [20] [50 60]\n"},
    // Child poor, left sibling poor: merge with the left one (the root rule lowers the tree).
    {"t2_merge_with_the_left_sibling", 2, "10 20 30 40 d40 d30", "[10 20]\n"},
    // Both siblings poor: the merge too prefers the left one.
    {"t2_merge_prefers_the_left_sibling", 2, "10 20 30 40 50 60 d60 d30", "[40]\n[10 20] [50]\n"},
    // Absent key: merges on the way down, one level lower, no key changed.
    {"t2_absent_35_merges_on_the_way_down", 2, "10 20 30 40 50 60 70 80 90 d35",
     "[40 60]\n[10 20 30] [50] [70 80 90]\n"},
    {"t2_absent_key_in_a_leaf_changes_nothing", 2, "10 20 30 d25", "[10 20 30]\n"},
    {"t2_delete_the_only_key", 2, "7 d7", "[]\n"},
    {"t2_delete_from_the_empty_tree", 2, "d3", "[]\n"},
    {"t2_one_equal_key_at_a_time", 2, "5 5 5 5 d5", "[5]\n[5] [5]\n"},
    {"t3_delete_all_in_order", 3, "1 2 3 4 5 6 7 8 9 d1 d2 d3 d4 d5 d6 d7 d8", "[9]\n"},
};

INSTANTIATE_TEST_SUITE_P(BTree, Exemplos, ::testing::ValuesIn(kExemplos),
                         [](const ::testing::TestParamInfo<Exemplo>& info) {
                             return std::string(info.param.nome);
                         });

TEST(BTree, DeletingTheOnlyKeyLeavesTheSameEmptyRootForTheNextInsertion) {
    CBTree tree(2);
    CNo* raiz = tree.Raiz;
    tree.Insere(7);
    tree.Deleta(7);
    EXPECT_EQ(tree.Raiz, raiz);
    EXPECT_EQ(tree.RaizB()->QtdChaves, 0);
    EXPECT_EQ(tree.RaizB()->Folha, 1);
    for (int k : {7, 0, -1, 32767, -32768})
        EXPECT_EQ(tree.EstaContido(k), 0) << k;
    EXPECT_EQ(tree.Insere(3), raiz);
    EXPECT_EQ(tree.Raiz, raiz);
    EXPECT_EQ(Dump(tree), "[3]\n");
}

TEST(BTree, BuscaFindsTheNodeHoldingTheKey) {
    CBTree tree(2);
    Aplica(tree, "10 20 30 40 50 60 70 80 90");
    for (int k = 10; k <= 90; k += 10) {
        SCOPED_TRACE(k);
        CNoBTree* n = tree.Busca(tree.RaizB(), k);
        ASSERT_NE(n, nullptr);
        n->Busca(k);
        EXPECT_EQ(n->Achou, 1);
        EXPECT_EQ(tree.EstaContido(k), 1);
    }
    EXPECT_EQ(tree.Busca(tree.RaizB(), 40), tree.RaizB());
    for (int k : {5, 35, 95, -10}) {
        EXPECT_EQ(tree.Busca(tree.RaizB(), k), nullptr) << k;
        EXPECT_EQ(tree.EstaContido(k), 0) << k;
    }
    EXPECT_EQ(tree.Minimo(tree.RaizB()), 10);
    EXPECT_EQ(tree.Maximo(tree.RaizB()), 90);
}

TEST(BTree, KeysAreTakenAsSixteenBitValues) {
    CBTree tree(2);
    tree.Insere(65536 + 5); // 5
    tree.Insere(32768);     // -32768
    EXPECT_EQ(Dump(tree), "[-32768 5]\n");
    EXPECT_EQ(tree.EstaContido(5), 1);
    tree.Deleta(-65536 + 5);
    EXPECT_EQ(Dump(tree), "[-32768]\n");
}

TEST(BTree, DegreeIsBroughtIntoTheRangeTheWindowOffers) {
    struct Caso {
        int pedido, grau;
    };
    for (const Caso& c : {Caso{-5, 2}, Caso{0, 2}, Caso{1, 2}, Caso{2, 2}, Caso{10, 10},
                          Caso{20, 20}, Caso{21, 20}, Caso{1000, 20}}) {
        CBTree tree(c.pedido);
        EXPECT_EQ(tree.GrauMinimo, c.grau) << c.pedido;
    }
}

TEST(BTree, FullRootOfDegreeTwentySplitsAtThirtyNineKeys) {
    CBTree tree(20);
    for (int k = 1; k <= 39; ++k)
        tree.Insere(k);
    EXPECT_EQ(tree.RaizB()->QtdChaves, 39);
    EXPECT_EQ(tree.RaizB()->Folha, 1);
    tree.Insere(40);
    EXPECT_EQ(tree.RaizB()->QtdChaves, 1);
    EXPECT_EQ(tree.RaizB()->ChaveAt(0), 20);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
}

// The inherited deletion of a node works on binary links; on a B-tree it must leave the tree as
// it is.
TEST(BTree, DeletingANodeAsAWholeDoesNothing) {
    CBTree tree(2);
    Aplica(tree, "10 20 30 40 50");
    const std::string antes = Dump(tree);
    tree.Deleta(static_cast<CNo*>(tree.RaizB()->Filhos[1]));
    tree.Deleta(tree.Raiz);
    tree.Deleta(static_cast<CNo*>(nullptr));
    EXPECT_EQ(Dump(tree), antes);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
}

// Marks a node the way the window's click does, without drawing.
void MarcaNo(CBTree& tree, CNoBTree* n) {
    n->Marcado = 1;
    tree.Marcado = n;
}

TEST(BTree, AMergeOrRootShrinkThatFreesTheMarkedNodeClearsTheMark) {
    std::string why;
    {
        SCOPED_TRACE("merge frees the right child");
        CBTree tree(2);
        Aplica(tree, "10 20 30 40 d40"); // [20] / [10] [30]
        MarcaNo(tree, tree.RaizB()->Filhos[1]);
        tree.Deleta(20);
        EXPECT_EQ(tree.Marcado, nullptr);
        EXPECT_EQ(Dump(tree), "[10 30]\n");
    }
    {
        SCOPED_TRACE("root shrink frees the old root");
        CBTree tree(2);
        Aplica(tree, "10 20 30 40 d40");
        MarcaNo(tree, tree.RaizB());
        tree.Deleta(10);
        EXPECT_EQ(tree.Marcado, nullptr);
        EXPECT_EQ(Dump(tree), "[20 30]\n");
    }
    {
        SCOPED_TRACE("a mark on the node that absorbs the other survives");
        CBTree tree(2);
        Aplica(tree, "10 20 30 40 d40");
        CNoBTree* esquerda = tree.RaizB()->Filhos[0];
        MarcaNo(tree, esquerda);
        tree.Deleta(20);
        EXPECT_EQ(tree.Marcado, esquerda);
        EXPECT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
    }
    {
        SCOPED_TRACE("a split keeps the marked node in the tree");
        CBTree tree(2);
        Aplica(tree, "10 20 30");
        CNoBTree* raiz = tree.RaizB();
        MarcaNo(tree, raiz);
        tree.Insere(40);
        EXPECT_EQ(tree.Marcado, raiz);
        EXPECT_EQ(tree.RaizB()->Filhos[0], raiz);
        EXPECT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
    }
}

// Every node's contents, so that a test may break the links and put them back before the
// tree frees its nodes.
class Copia {
public:
    explicit Copia(CBTree& tree) : tree_(tree), marcado_(tree.Marcado) {
        std::vector<CNoBTree*> pilha{tree.RaizB()};
        while (!pilha.empty()) {
            CNoBTree* n = pilha.back();
            pilha.pop_back();
            Conteudo c{n,        n->Chave, n->Pai, n->CNo::FilhoEsq, n->CNo::FilhoDir, n->QtdChaves,
                       n->Folha, {},       {}};
            c.elementos.assign(n->Elementos, n->Elementos + n->CapacidadeChaves());
            c.filhos.assign(n->Filhos, n->Filhos + n->CapacidadeChaves() + 1);
            nos_.push_back(std::move(c));
            if (!n->Folha)
                for (int i = 0; i <= n->QtdChaves; ++i)
                    pilha.push_back(n->Filhos[i]);
        }
    }
    ~Copia() {
        tree_.Raiz = nos_.front().no;
        tree_.Marcado = marcado_;
        for (const Conteudo& c : nos_) {
            CNoBTree* n = c.no;
            n->Chave = c.chave;
            n->Pai = c.pai;
            n->CNo::FilhoEsq = c.esq;
            n->CNo::FilhoDir = c.dir;
            n->QtdChaves = c.qtd;
            n->Folha = c.folha;
            std::copy(c.elementos.begin(), c.elementos.end(), n->Elementos);
            std::copy(c.filhos.begin(), c.filhos.end(), n->Filhos);
        }
    }

private:
    struct Conteudo {
        CNoBTree* no;
        std::int16_t chave;
        CNo* pai;
        CNo* esq;
        CNo* dir;
        std::int16_t qtd;
        std::int16_t folha;
        std::vector<SElemento> elementos;
        std::vector<CNoBTree*> filhos;
    };
    CBTree& tree_;
    CNo* marcado_;
    std::vector<Conteudo> nos_;
};

TEST(BTreeVerify, CatchesBrokenTrees) {
    struct Caso {
        const char* nome;
        const char* passos;
        void (*estraga)(CBTree&);
    };
    // "10 20 30 40 50 60" gives [20 40] / [10] [30] [50 60].
    const char* seis = "10 20 30 40 50 60";
    static CNoBTree alheio(1);
    const Caso casos[] = {
        {"keys out of order", seis, [](CBTree& t) { t.RaizB()->Filhos[2]->SubstChave(0, 70); }},
        {"key below its lower bound", seis,
         [](CBTree& t) { t.RaizB()->Filhos[1]->SubstChave(0, 5); }},
        {"key above its upper bound", seis,
         [](CBTree& t) { t.RaizB()->Filhos[0]->SubstChave(0, 25); }},
        {"too few keys below the root", seis,
         [](CBTree& t) { t.RaizB()->Filhos[0]->QtdChaves = 0; }},
        {"too many keys", seis, [](CBTree& t) { t.RaizB()->Filhos[1]->QtdChaves = 4; }},
        {"inner root without keys", seis, [](CBTree& t) { t.RaizB()->QtdChaves = 0; }},
        {"null child", seis, [](CBTree& t) { t.RaizB()->Filhos[2] = nullptr; }},
        {"binary link set", seis,
         [](CBTree& t) { t.RaizB()->CNo::FilhoEsq = t.RaizB()->Filhos[0]; }},
        {"CNo key not 0", seis, [](CBTree& t) { t.RaizB()->Filhos[0]->Chave = 3; }},
        {"wrong Pai", seis, [](CBTree& t) { t.RaizB()->Filhos[0]->Pai = t.RaizB()->Filhos[1]; }},
        {"root with a Pai", seis, [](CBTree& t) { t.RaizB()->Pai = t.RaizB()->Filhos[1]; }},
        // [5] / [5 5] [5]: the shared leaf breaks no bound, so only the repeat shows.
        {"node reached twice", "5 5 5 5",
         [](CBTree& t) { t.RaizB()->Filhos[1] = t.RaizB()->Filhos[0]; }},
        {"Marcado outside the tree", seis, [](CBTree& t) { t.Marcado = &alheio; }},
        // [40] / [20] [60] / [10] [30] [50] [70 80 90]: the leaf 10 hung one level higher.
        {"leaves at two depths", "10 20 30 40 50 60 70 80 90",
         [](CBTree& t) {
             CNoBTree* folha = t.RaizB()->Filhos[0]->Filhos[0];
             t.RaizB()->Filhos[0] = folha;
             folha->Pai = t.RaizB();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CBTree tree(2);
        Aplica(tree, c.passos);
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
        Copia copia(tree);
        c.estraga(tree);
        EXPECT_FALSE(Cumpre(VerificaBTree(tree), &why));
        EXPECT_FALSE(why.empty());
        EXPECT_FALSE(Cumpre(VerificaBTree(tree), nullptr));
    }
}

// Long random sequences of insertions and deletions, checked against std::multiset after every
// step: the invariants, the keys in order, and the answer for the key of the step.
struct Sequencia {
    int t;
    unsigned inicio;   // fixed random start
    int passosPorFase; // a growing phase reaches about half this many keys
    int alturaMinima;  // levels the tree must reach, so that deep cases run too
};

int Altura(const CBTree& tree) {
    int niveis = 1;
    for (const CNoBTree* n = tree.RaizB(); !n->Folha; n = n->Filhos[0])
        ++niveis;
    return niveis;
}

class Aleatoria : public ::testing::TestWithParam<Sequencia> {};

TEST_P(Aleatoria, MatchesAMultisetAfterEveryStep) {
    const Sequencia s = GetParam();
    CBTree tree(s.t);
    std::multiset<std::int16_t> ref;
    std::mt19937 gen(s.inicio);
    std::uniform_int_distribution<int> pct(0, 99);
    std::uniform_int_distribution<int> estreita(-30, 30); // many equal keys
    std::uniform_int_distribution<int> larga(-32768, 32767);
    auto chave = [&]() { return pct(gen) < 70 ? estreita(gen) : larga(gen); };

    // Phases that grow the tree to a few thousand keys and empty it again, so splits, borrows,
    // merges and root shrinks all happen at every height.
    const int fases = 4;
    const int passosPorFase = s.passosPorFase;
    std::string why;
    int alturaMaxima = 0;
    for (int fase = 0; fase < fases; ++fase) {
        const int insercao = fase % 2 == 0 ? 75 : 25;
        for (int p = 0; p < passosPorFase; ++p) {
            const int op = pct(gen);
            std::int16_t k;
            std::string passo;
            if (op < insercao) {
                k = static_cast<std::int16_t>(chave());
                tree.Insere(k);
                ref.insert(k);
                passo = "insert ";
            } else {
                // Half of the deletions name a key present, the others any key (often absent).
                if (!ref.empty() && pct(gen) < 50) {
                    auto it = ref.lower_bound(static_cast<std::int16_t>(chave()));
                    k = it != ref.end() ? *it : *ref.begin();
                } else {
                    k = static_cast<std::int16_t>(chave());
                }
                tree.Deleta(k);
                if (auto it = ref.find(k); it != ref.end())
                    ref.erase(it);
                passo = "delete ";
            }
            passo += std::to_string(k) + " at phase " + std::to_string(fase) + " step " +
                     std::to_string(p);
            ASSERT_TRUE(Cumpre(VerificaBTree(tree), &why)) << passo << ": " << why << "\n"
                                                           << Dump(tree);
            const std::vector<std::int16_t> chaves = btree_dump::Chaves(tree);
            ASSERT_TRUE(std::equal(chaves.begin(), chaves.end(), ref.begin(), ref.end()))
                << passo << ": the keys differ from the multiset's\n"
                << Dump(tree);
            ASSERT_EQ(tree.EstaContido(k), ref.count(k) > 0 ? 1 : 0) << passo;
            alturaMaxima = std::max(alturaMaxima, Altura(tree));
        }
    }
    // Empty it to the last key: the empty leaf root remains.
    while (!ref.empty()) {
        const std::int16_t k = *ref.rbegin();
        tree.Deleta(k);
        ref.erase(std::prev(ref.end()));
        ASSERT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
    }
    EXPECT_EQ(Dump(tree), "[]\n");
    EXPECT_GE(alturaMaxima, s.alturaMinima);
}

INSTANTIATE_TEST_SUITE_P(BTree, Aleatoria,
                         // Enough keys that even t = 20 grows inner nodes below the root.
                         ::testing::Values(Sequencia{2, 11, 1500, 7}, Sequencia{3, 23, 1500, 5},
                                           Sequencia{5, 37, 2000, 4}, Sequencia{10, 41, 2500, 3},
                                           Sequencia{20, 53, 3000, 3}),
                         [](const ::testing::TestParamInfo<Sequencia>& info) {
                             return "t" + std::to_string(info.param.t) + "_start" +
                                    std::to_string(info.param.inicio);
                         });

} // namespace
