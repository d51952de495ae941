// SPDX-License-Identifier: GPL-3.0-or-later

// The rule checks of every kind: a tree kept by its own operations keeps every rule; a small
// tree broken by hand or by a rotation breaks exactly the rule meant, at the node meant.
#include "regras.h"

#include "arvoreva.h"
#include "btree.h"
#include "heap.h"
#include "prefix.h"

#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tree_dump::InsertKeys;

// Every rule holds but the one named, which fails at No; the structure holds.
void SoQuebra(const SVerificacao& v, const char* nome, const CNo* No) {
    EXPECT_EQ(v.Estrutura, "");
    bool achada = false;
    for (const SRegra& r : v.Regras) {
        if (std::string_view(r.Nome) == nome) {
            achada = true;
            EXPECT_FALSE(r.Cumprida) << nome;
            EXPECT_EQ(r.No, No) << nome << ": " << r.Detalhe;
            EXPECT_FALSE(r.Detalhe.empty());
        } else {
            EXPECT_TRUE(r.Cumprida) << r.Nome << " broken too: " << r.Detalhe;
        }
    }
    EXPECT_TRUE(achada) << "no rule " << nome;
}

void TodasCumpridas(const SVerificacao& v) {
    EXPECT_TRUE(v.Valida()) << v.Falha();
    for (const SRegra& r : v.Regras) {
        EXPECT_EQ(r.No, nullptr) << r.Nome;
        EXPECT_EQ(r.Detalhe, "") << r.Nome;
    }
}

CNo* ComChave(const CArvoreBinaria& t, int chave) {
    for (const CNo* n : tree_dump::PreOrder(t.Raiz))
        if (n->Chave == chave)
            return const_cast<CNo*>(n);
    return nullptr;
}

void Pendura(CNo* pai, CNo* filho, bool esquerda) {
    (esquerda ? pai->FilhoEsq : pai->FilhoDir) = filho;
    filho->Pai = pai;
}

// ---- Binary search tree ----

TEST(RegrasBinaria, ValidTreeWithAnEqualKeyOnTheRight) {
    CArvoreBinaria t;
    InsertKeys(t, "50 30 70 20 40 60 80 50");
    const SVerificacao v = VerificaBinaria(t);
    TodasCumpridas(v);
    ASSERT_EQ(v.Regras.size(), 1u);
    EXPECT_STREQ(v.Regras[0].Nome, regra::EmOrdem);
    EXPECT_EQ(v.Nos, 8);
    EXPECT_EQ(v.Chaves, 8);
    EXPECT_EQ(v.Altura, 4); // 50, 70, 60, 50
}

TEST(RegrasBinaria, EmptyTreeAndRootAlone) {
    CArvoreBinaria t;
    SVerificacao v = VerificaBinaria(t);
    TodasCumpridas(v);
    EXPECT_EQ(v.Nos, 0);
    EXPECT_EQ(v.Altura, 0);
    t.Insere(7);
    v = VerificaBinaria(t);
    EXPECT_EQ(v.Nos, 1);
    EXPECT_EQ(v.Altura, 1);
}

TEST(RegrasBinaria, KeyBeyondAnAncestorFailsAtThatNode) {
    CArvoreBinaria t;
    InsertKeys(t, "50 30 70 20 40");
    CNo* x = ComChave(t, 40);
    x->Chave = 55; // right of 30 but left of 50
    SoQuebra(VerificaBinaria(t), regra::EmOrdem, x);
}

TEST(RegrasBinaria, EqualKeyOnTheLeftBreaksOrderOnlyWhenEqualKeysGoRight) {
    // A left rotation about the first 5 puts the equal key that insertion hung on the right to
    // its left.
    CArvoreBinaria t;
    InsertKeys(t, "5 5");
    CNo* antes = t.Raiz;
    t.LeftRotate(antes);
    ASSERT_EQ(t.Raiz->FilhoEsq, antes);
    SoQuebra(VerificaBinaria(t), regra::EmOrdem, antes);
    TodasCumpridas(VerificaBinaria(t, false));
}

TEST(RegrasBinaria, WrongParentLinkIsAStructureFault) {
    CArvoreBinaria t;
    InsertKeys(t, "50 30 70");
    ComChave(t, 30)->Pai = ComChave(t, 70);
    const SVerificacao v = VerificaBinaria(t);
    EXPECT_NE(v.Estrutura, "");
    EXPECT_FALSE(v.Valida());
    EXPECT_NE(v.Falha(), "");
}

// A chain as tall as it has nodes is checked without recursion.
TEST(RegrasBinaria, ChainOfThirtyThousandAscendingKeys) {
    CArvoreBinaria t;
    CNo* ultimo = nullptr;
    for (int k = 0; k < 30000; ++k) {
        CNo* n = new CNo(k);
        if (ultimo == nullptr)
            t.Raiz = n;
        else
            Pendura(ultimo, n, false);
        ultimo = n;
    }
    const SVerificacao v = VerificaBinaria(t);
    TodasCumpridas(v);
    EXPECT_EQ(v.Nos, 30000);
    EXPECT_EQ(v.Altura, 30000);
}

// ---- Green-yellow tree ----

ECor CorDe(const CNo* n) {
    return static_cast<const CNoVA*>(n)->Cor;
}

TEST(RegrasVA, ValidTreeCountsItsAmarelos) {
    // 1 to 6: root 2 AMARELO; 1 AMARELO; 4 VERDE with 3 and 5 AMARELO; 6 VERDE under 5.
    CArvoreVA t;
    InsertKeys(t, "1 2 3 4 5 6");
    const SVerificacao v = VerificaVA(t);
    TodasCumpridas(v);
    ASSERT_EQ(v.Regras.size(), 3u);
    EXPECT_EQ(v.Amarelos, 2);
    EXPECT_EQ(v.CorDaRaiz, AMARELO);
    EXPECT_EQ(v.Nos, 6);
    EXPECT_EQ(v.Altura, 4);
}

TEST(RegrasVA, VerdeRootIsNoViolation) {
    // 1 to 4: the recolouring reaches the root and leaves it VERDE.
    CArvoreVA t;
    InsertKeys(t, "1 2 3 4");
    ASSERT_EQ(CorDe(t.Raiz), VERDE);
    const SVerificacao v = VerificaVA(t);
    TodasCumpridas(v);
    EXPECT_EQ(v.CorDaRaiz, VERDE);
    EXPECT_EQ(v.Amarelos, 1);
}

TEST(RegrasVA, EqualKeysMovedLeftByTheRepairKeepTheOrder) {
    CArvoreVA t;
    InsertKeys(t, "5 5 5 5 5");
    TodasCumpridas(VerificaVA(t));
}

// "2 1 3": root 2 AMARELO, children 1 and 3 VERDE. Each case breaks one rule of it.
TEST(RegrasVA, EachRuleBrokenAlone) {
    struct Caso {
        const char* nome;
        const char* regra;
        std::function<CNo*(CArvoreVA&)> estraga; // returns the node the rule must name
    };
    const Caso casos[] = {
        {"key_right_of_the_root_below_it", regra::EmOrdem,
         [](CArvoreVA& t) {
             CNo* tres = ComChave(t, 3);
             tres->Chave = 0;
             return tres;
         }},
        {"verde_child_under_verde_1", regra::SemVerdeVerde,
         [](CArvoreVA& t) {
             // A VERDE 0 under the VERDE 1 adds no AMARELO to any path.
             Pendura(ComChave(t, 1), t.CriaNo(0), true);
             return ComChave(t, 1);
         }},
        {"three_turned_amarelo", regra::Amarelos,
         [](CArvoreVA& t) {
             static_cast<CNoVA*>(ComChave(t, 3))->Cor = AMARELO;
             return t.Raiz; // 1 AMARELO on the left, 2 on the right
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CArvoreVA t;
        InsertKeys(t, "2 1 3");
        ASSERT_EQ(CorDe(t.Raiz), AMARELO);
        TodasCumpridas(VerificaVA(t));
        CNo* no = c.estraga(t);
        const SVerificacao v = VerificaVA(t);
        SoQuebra(v, c.regra, no);
        if (std::string_view(c.regra) == regra::Amarelos) {
            EXPECT_EQ(v.Amarelos, -1);
        }
    }
}

TEST(RegrasVA, AmarelosNameTheLowestNodeWhoseSidesDisagree) {
    // 1 to 6, then 3 turned VERDE: below 4 the left side counts 0, the right side 1. The root
    // sees 1 against 0 as well, but the fault lies lower.
    CArvoreVA t;
    InsertKeys(t, "1 2 3 4 5 6");
    static_cast<CNoVA*>(ComChave(t, 3))->Cor = VERDE;
    const SVerificacao v = VerificaVA(t);
    const SRegra* r = v.Regra(regra::Amarelos);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Cumprida);
    EXPECT_EQ(r->No, ComChave(t, 4));
    // 4 and 3 are both VERDE now.
    EXPECT_EQ(v.Regra(regra::SemVerdeVerde)->No, ComChave(t, 4));
}

TEST(RegrasVA, VerdeParentFirstInPreOrder) {
    // 10 VERDE with a VERDE right child 15, and in its left subtree 3 VERDE with a VERDE child
    // 1: the child 1 comes first in pre-order, but its parent 3 comes after 10.
    CArvoreVA t;
    const auto no = [&t](int k, ECor c) {
        auto* n = static_cast<CNoVA*>(t.CriaNo(k));
        n->Cor = c;
        return n;
    };
    t.Raiz = no(10, VERDE);
    Pendura(t.Raiz, no(5, AMARELO), true);
    Pendura(t.Raiz->FilhoEsq, no(3, VERDE), true);
    Pendura(t.Raiz->FilhoEsq->FilhoEsq, no(1, VERDE), true);
    Pendura(t.Raiz, no(15, VERDE), false);
    EXPECT_EQ(VerificaVA(t).Regra(regra::SemVerdeVerde)->No, t.Raiz);
}

TEST(RegrasVA, NodeOfAnotherClassIsAStructureFault) {
    CArvoreVA t;
    InsertKeys(t, "2 1");
    Pendura(t.Raiz, new CNo(3), false);
    EXPECT_NE(VerificaVA(t).Estrutura, "");
}

// ---- Heap ----

TEST(RegrasHeap, ValidHeap) {
    CHeap h;
    InsertKeys(h, "5 3 8 1 9 2");
    const SVerificacao v = VerificaHeap(h);
    TodasCumpridas(v);
    ASSERT_EQ(v.Regras.size(), 2u);
    EXPECT_EQ(v.Nos, 6);
    EXPECT_EQ(v.Altura, 3);
}

TEST(RegrasHeap, EachRuleBrokenAlone) {
    {
        SCOPED_TRACE("root_greater_than_a_child");
        CHeap h;
        InsertKeys(h, "1 3 2 5 9 8");
        h.Raiz->Chave = 4; // above its child 3 and 2
        SoQuebra(VerificaHeap(h), regra::OrdemHeap, h.Raiz);
    }
    {
        SCOPED_TRACE("left_place_empty_before_a_node");
        // [1] [2 3] [4]: the 4 moved from the left place of 2 to its right place.
        CHeap h;
        InsertKeys(h, "1 2 3 4");
        CNo* dois = ComChave(h, 2);
        CNo* quatro = dois->FilhoEsq;
        ASSERT_EQ(quatro, h.Ultimo);
        dois->FilhoEsq = nullptr;
        dois->FilhoDir = quatro;
        SoQuebra(VerificaHeap(h), regra::Completa, quatro);
    }
}

TEST(RegrasHeap, RotationBreaksOrderAndShape) {
    // [1] [2 3]: left rotation about the root gives 3 / 1 / 2, a chain down the left.
    CHeap h;
    InsertKeys(h, "1 2 3");
    h.LeftRotate(h.Raiz);
    const SVerificacao v = VerificaHeap(h);
    EXPECT_EQ(v.Estrutura, "");
    EXPECT_EQ(v.Regra(regra::OrdemHeap)->No, ComChave(h, 3));
    EXPECT_EQ(v.Regra(regra::Completa)->No, ComChave(h, 2));
    EXPECT_EQ(v.Altura, 3);
}

TEST(RegrasHeap, UltimoNotTheLastNodeIsAStructureFaultUnlessRotationsMayHaveMovedIt) {
    CHeap h;
    InsertKeys(h, "1 2 3");
    h.Ultimo = h.Raiz->FilhoEsq;
    EXPECT_NE(VerificaHeap(h).Estrutura, "");
    // Rotations may bring a complete shape back with Ultimo elsewhere: the status bar's check
    // takes that as the program leaves it.
    EXPECT_EQ(VerificaHeap(h, false).Estrutura, "");
    EXPECT_TRUE(Verifica(h).Valida()) << Verifica(h).Falha();
    h.Ultimo = new CNo(9); // not of the tree: a fault either way
    EXPECT_NE(VerificaHeap(h, false).Estrutura, "");
    delete h.Ultimo;
    h.Ultimo = h.Raiz;
}

// ---- Prefix-code tree ----

void Monta(CPrefix& p, const std::string& texto) {
    for (char c : texto)
        p.Insere(static_cast<unsigned char>(c));
    p.Insere(0);
}

CNo* Folha(char c, int n) {
    SSatelite s;
    s.Indice = static_cast<unsigned char>(c);
    return new CNoPrefix(n, s);
}

CNo* Interno(CNo* esq, CNo* dir) {
    auto* n = new CNoPrefix(esq->Chave + dir->Chave);
    n->Satelite.Ponteiro = n;
    Pendura(n, esq, true);
    Pendura(n, dir, false);
    return n;
}

CNo* FolhaDe(const CPrefix& p, char c) {
    for (const CNo* n : tree_dump::PreOrder(p.Raiz))
        if (n->EFolha() && n->Satelite.Indice == c)
            return const_cast<CNo*>(n);
    return nullptr;
}

TEST(RegrasPrefix, HuffmanTreeOfItsOwnText) {
    CPrefix p;
    Monta(p, "abracadabra");
    EXPECT_EQ(p.Texto, "abracadabra");
    const SVerificacao v = VerificaPrefix(p);
    TodasCumpridas(v);
    ASSERT_EQ(v.Regras.size(), 3u);
    EXPECT_EQ(v.Nos, 9);
    EXPECT_EQ(v.Altura, 5); // 11, 6, 4, 2, c
    EXPECT_EQ(CustoHuffman(ContagensDe("abracadabra")), 23);
}

TEST(RegrasPrefix, EachRuleBrokenAlone) {
    {
        SCOPED_TRACE("root_not_the_sum");
        CPrefix p;
        Monta(p, "abracadabra");
        p.Raiz->Chave = 12;
        SoQuebra(VerificaPrefix(p), regra::Somas, p.Raiz);
    }
    {
        SCOPED_TRACE("leaf_of_a_character_not_in_the_text");
        CPrefix p;
        Monta(p, "abracadabra");
        CNo* c = FolhaDe(p, 'c');
        c->Satelite.Indice = 'x';
        SoQuebra(VerificaPrefix(p), regra::Folhas, c);
    }
    {
        SCOPED_TRACE("leaf_counted_otherwise_than_the_text");
        CPrefix p;
        Monta(p, "abracadabra");
        SoQuebra(VerificaPrefix(p, ContagensDe("abracadabrac")), regra::Folhas, FolhaDe(p, 'c'));
    }
    {
        SCOPED_TRACE("character_of_the_text_without_a_leaf");
        CPrefix p;
        Monta(p, "abracadabra");
        SoQuebra(VerificaPrefix(p, ContagensDe("abracadabraz")), regra::Folhas, nullptr);
    }
    {
        // The last character code counts like any other: ÿ (255) in the text without a leaf.
        SCOPED_TRACE("character_255_of_the_text_without_a_leaf");
        CPrefix p;
        Monta(p, "abracadabra");
        SoQuebra(VerificaPrefix(p, ContagensDe("abracadabra\xFF")), regra::Folhas, nullptr);
    }
    {
        SCOPED_TRACE("chain_for_four_equal_counts");
        // abcd: a chain of depths 3, 3, 2, 1 costs 9 bits, the balanced tree 8. Sums and
        // leaves are right.
        CPrefix p;
        p.Texto = "abcd";
        p.Raiz =
            Interno(Interno(Interno(Folha('a', 1), Folha('b', 1)), Folha('c', 1)), Folha('d', 1));
        SoQuebra(VerificaPrefix(p), regra::Minimo, p.Raiz);
    }
}

TEST(RegrasPrefix, RotationBreaksTheSums) {
    CPrefix p;
    Monta(p, "abracadabra");
    CNo* seis = p.Raiz->FilhoDir;
    p.LeftRotate(p.Raiz); // 6 goes up, 11 keeps its count over a:5 and b:2
    const SVerificacao v = VerificaPrefix(p);
    EXPECT_EQ(v.Estrutura, "");
    EXPECT_EQ(v.Regra(regra::Somas)->No, seis);
    EXPECT_TRUE(v.Regra(regra::Folhas)->Cumprida);
}

// A deleted leaf (the window deletes a prefix-code tree's nodes as a search tree's) leaves its
// parent with one child, and both deleted leave a leaf of no character: broken rules the status
// bar names in Portuguese, not a broken structure.
TEST(RegrasPrefix, DeletionsBreakRulesNotTheStructure) {
    CPrefix p;
    Monta(p, "abracadabra");
    CNo* c = FolhaDe(p, 'c');
    CNo* pai = c->Pai;
    CNo* irmao = pai->FilhoEsq == c ? pai->FilhoDir : pai->FilhoEsq;
    ASSERT_TRUE(irmao->EFolha());
    p.Deleta(c);
    SVerificacao v = VerificaPrefix(p);
    EXPECT_EQ(v.Estrutura, "");
    EXPECT_EQ(v.Regra(regra::Somas)->No, pai);
    EXPECT_NE(v.Regra(regra::Somas)->Detalhe.find("um filho"), std::string::npos);

    p.Deleta(irmao);
    v = VerificaPrefix(p);
    EXPECT_EQ(v.Estrutura, "");
    EXPECT_TRUE(pai->EFolha());
    EXPECT_EQ(v.Regra(regra::Folhas)->No, pai);
    EXPECT_NE(v.Regra(regra::Folhas)->Detalhe.find("sem caractere"), std::string::npos);
}

// A rotation about a node whose child is a leaf lifts that leaf above it: a character node
// with a child, a broken rule and not a broken structure.
TEST(RegrasPrefix, RotationLiftingALeafBreaksTheLeavesRule) {
    CPrefix p;
    Monta(p, "abracadabra");
    CNo* a = p.Raiz->FilhoEsq;
    ASSERT_TRUE(a->EFolha());
    p.RightRotate(p.Raiz);
    ASSERT_EQ(p.Raiz, a);
    const SVerificacao v = VerificaPrefix(p);
    EXPECT_EQ(v.Estrutura, "");
    EXPECT_EQ(v.Regra(regra::Folhas)->No, a);
    EXPECT_NE(v.Regra(regra::Folhas)->Detalhe.find("não é mais folha"), std::string::npos);
}

TEST(RegrasPrefix, OneCharacterAndEmptyText) {
    CPrefix p;
    Monta(p, "aaaa");
    SVerificacao v = VerificaPrefix(p);
    TodasCumpridas(v);
    EXPECT_EQ(v.Nos, 1);
    Monta(p, "");
    v = VerificaPrefix(p);
    TodasCumpridas(v);
    EXPECT_EQ(v.Nos, 0);
}

TEST(RegrasPrefix, PendingCountIsAStructureFault) {
    CPrefix p;
    Monta(p, "ab");
    p.Insere('c');
    EXPECT_NE(VerificaPrefix(p).Estrutura, "");
}

// ---- B-tree ----

TEST(RegrasBTree, ValidTreeCountsNodesAndKeys) {
    // t = 2, 1 to 10: [4] / [2] [6 8] / [1] [3] [5] [7] [9 10].
    CBTree t(2);
    InsertKeys(t, "1 2 3 4 5 6 7 8 9 10");
    const SVerificacao v = VerificaBTree(t);
    TodasCumpridas(v);
    ASSERT_EQ(v.Regras.size(), 4u);
    EXPECT_EQ(v.Nos, 8);
    EXPECT_EQ(v.Chaves, 10);
    EXPECT_EQ(v.Altura, 3);
}

TEST(RegrasBTree, EmptyTreeHasNoNode) {
    CBTree t(3);
    const SVerificacao v = VerificaBTree(t);
    TodasCumpridas(v);
    EXPECT_EQ(v.Nos, 0);
    EXPECT_EQ(v.Altura, 0);
}

TEST(RegrasBTree, EachRuleBrokenAlone) {
    {
        SCOPED_TRACE("leaf_key_below_its_separator");
        CBTree t(2);
        InsertKeys(t, "1 2 3 4 5 6 7 8 9 10");
        CNoBTree* tres = t.RaizB()->Filhos[0]->Filhos[1];
        tres->SubstChave(0, 0);
        SoQuebra(VerificaBTree(t), regra::EmOrdem, tres);
    }
    {
        SCOPED_TRACE("leaf_with_fewer_than_t_minus_1_keys");
        // t = 3, 1 to 6: [3] / [1 2] [4 5 6]; the leaf 1 2 loses its 2.
        CBTree t(3);
        InsertKeys(t, "1 2 3 4 5 6");
        CNoBTree* folha = t.RaizB()->Filhos[0];
        folha->QtdChaves = 1;
        SoQuebra(VerificaBTree(t), regra::ChavesPorNo, folha);
    }
    {
        SCOPED_TRACE("leaf_hung_one_level_higher");
        // [40] / [20] [60] / [10] [30] [50] [70 80 90]: the leaf 10 takes the place of 20.
        // The first leaf in pre-order sets the depth, so the first leaf below 60 is named.
        CBTree t(2);
        InsertKeys(t, "10 20 30 40 50 60 70 80 90");
        CNoBTree* vinte = t.RaizB()->Filhos[0];
        CNoBTree* dez = vinte->Filhos[0];
        std::unique_ptr<CNoBTree> fora(vinte);
        std::unique_ptr<CNoBTree> trinta(vinte->Filhos[1]);
        t.RaizB()->Filhos[0] = dez;
        dez->Pai = t.RaizB();
        SoQuebra(VerificaBTree(t), regra::MesmoNivel, t.RaizB()->Filhos[1]->Filhos[0]);
    }
    {
        SCOPED_TRACE("inner_node_missing_a_child");
        CBTree t(2);
        InsertKeys(t, "10 20 30 40");
        CNoBTree* direito = t.RaizB()->Filhos[1];
        t.RaizB()->Filhos[1] = nullptr;
        SoQuebra(VerificaBTree(t), regra::Filhos, t.RaizB());
        t.RaizB()->Filhos[1] = direito; // the destructor walks every child
    }
}

TEST(RegrasBTree, EqualKeysOnEitherSideOfAnEqualSeparator) {
    CBTree t(2);
    InsertKeys(t, "5 5 5 5 5 5 5");
    TodasCumpridas(VerificaBTree(t));
}

// ---- By the tree's class ----

TEST(Regras, VerificaPicksTheKindsCheck) {
    CArvoreBinaria b;
    CArvoreVA va;
    CHeap h;
    CPrefix p;
    CBTree bt(2);
    EXPECT_EQ(Verifica(b).Regras.size(), 1u);
    EXPECT_EQ(Verifica(va).Regras.size(), 3u);
    EXPECT_EQ(Verifica(h).Regras.size(), 2u);
    EXPECT_STREQ(Verifica(h).Regras[0].Nome, regra::OrdemHeap);
    EXPECT_STREQ(Verifica(p).Regras[0].Nome, regra::Somas);
    EXPECT_EQ(Verifica(bt).Regras.size(), 4u);
}

} // namespace
