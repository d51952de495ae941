// SPDX-License-Identifier: GPL-3.0-or-later

// The trees' pools of nodes: every node made goes back exactly once, a deletion's slot is
// taken by the next node, the largest trees build and go, and a kind that makes and releases
// its nodes the usual way, or a node of another origin, is released the usual way.
#include "pool_nos.h"
#include "arvobina.h"
#include "arvoreva.h"
#include "btree.h"
#include "heap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<int> Chaves(int n, unsigned semente) {
    std::mt19937 gen(semente);
    std::uniform_int_distribution<int> dist(-32768, 32767);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int& k : v)
        k = dist(gen);
    return v;
}

// The nodes reachable from the root, B-tree nodes by their children.
std::vector<const CNo*> Nos(const CArvoreBinaria& t) {
    std::vector<const CNo*> nos;
    std::vector<const CNo*> pilha;
    if (t.Raiz != nullptr)
        pilha.push_back(t.Raiz);
    while (!pilha.empty()) {
        const CNo* x = pilha.back();
        pilha.pop_back();
        nos.push_back(x);
        if (const auto* b = dynamic_cast<const CNoBTree*>(x)) {
            if (!b->Folha)
                for (int i = 0; i <= b->QtdChaves; ++i)
                    pilha.push_back(b->Filhos[i]);
            continue;
        }
        if (x->FilhoEsq != nullptr)
            pilha.push_back(x->FilhoEsq);
        if (x->FilhoDir != nullptr)
            pilha.push_back(x->FilhoDir);
    }
    return nos;
}

struct STipo {
    const char* nome;
    std::function<std::unique_ptr<CArvoreBinaria>()> cria;
};

const STipo kTipos[] = {
    {"busca binária", [] { return std::make_unique<CArvoreBinaria>(); }},
    {"verde-amarela", [] { return std::make_unique<CArvoreVA>(); }},
    {"heap", [] { return std::make_unique<CHeap>(); }},
    {"B-tree t = 2", [] { return std::make_unique<CBTree>(2); }},
    {"B-tree t = 20", [] { return std::make_unique<CBTree>(20); }},
};

} // namespace

// 32,767 keys into each kind: every node the tree holds is a slot of its pool, and deleting
// every key gives every slot back (the B-tree keeps its empty root). The tree then goes with
// its pool, which the sanitizer build's leak check and double-free check watch. The heaviest
// case of this file: a third of a second, some six seconds under the sanitizers.
TEST(PoolDeNos, EveryNodeIsTheTreesAndGoesBackOnce) {
    const std::vector<int> chaves = Chaves(32767, 11u);
    for (const STipo& tipo : kTipos) {
        SCOPED_TRACE(tipo.nome);
        auto t = tipo.cria();
        for (int k : chaves)
            t->Insere(k);
        const std::vector<const CNo*> nos = Nos(*t);
        EXPECT_EQ(t->PoolDeNos().NosVivos(), nos.size());
        for (const CNo* no : nos) {
            if (dynamic_cast<const CNoBTree*>(no) == nullptr) {
                ASSERT_TRUE(t->PoolDeNos().Possui(no));
            }
        }
        std::vector<int> ordem = chaves;
        std::shuffle(ordem.begin(), ordem.end(), std::mt19937(5u));
        for (int k : ordem)
            t->Deleta(k);
        EXPECT_EQ(t->PoolDeNos().NosVivos(), Nos(*t).size());
        EXPECT_LE(Nos(*t).size(), 1u);
    }
}

// After a deletion the next node takes the freed slot: a tree that loses and regains keys
// keeps the memory it had, node for node.
TEST(PoolDeNos, ADeletionsSlotIsTakenByTheNextNode) {
    const std::vector<int> chaves = Chaves(5000, 12u);
    for (const STipo& tipo : kTipos) {
        SCOPED_TRACE(tipo.nome);
        auto t = tipo.cria();
        for (int k : chaves)
            t->Insere(k);
        const std::size_t capacidade = t->PoolDeNos().Capacidade();
        std::set<const CNo*> antes;
        for (const CNo* no : Nos(*t))
            antes.insert(no);
        // Half the keys out and others in, three times over: not one slot more.
        for (unsigned volta = 0; volta < 3; ++volta) {
            for (std::size_t i = 0; i < chaves.size(); i += 2)
                t->Deleta(chaves[i]);
            for (int k : Chaves(2500, 100u + volta))
                t->Insere(k);
            for (int k : Chaves(2500, 100u + volta))
                t->Deleta(k);
            for (std::size_t i = 0; i < chaves.size(); i += 2)
                t->Insere(chaves[i]);
        }
        EXPECT_EQ(t->PoolDeNos().Capacidade(), capacidade);
        if (dynamic_cast<CBTree*>(t.get()) == nullptr) {
            // The binary kinds hold exactly as many nodes as before: each in a slot of before.
            for (const CNo* no : Nos(*t))
                ASSERT_EQ(antes.count(no), 1u);
        }
    }
}

namespace {

// A kind derived from the binary search tree as a new kind would be written: its nodes come from
// the base's CriaNo and it takes a leaf out and frees it itself, with delete.
class CArvoreQueApaga : public CArvoreBinaria {
public:
    void ApagaFolha(int Chave) {
        CNo* x = Busca(Raiz, Chave);
        if (x == nullptr || x->Chave != Chave || !x->EFolha())
            return;
        if (x->Pai == nullptr)
            Raiz = nullptr;
        else if (x->Pai->FilhoEsq == x)
            x->Pai->FilhoEsq = nullptr;
        else
            x->Pai->FilhoDir = nullptr;
        if (Marcado == x)
            Marcado = nullptr;
        delete x;
    }
};

} // namespace

// Such a kind gets its nodes from new, so its delete is right; the base releases the rest.
TEST(PoolDeNos, AKindDerivedFromOneThatOptsInKeepsNewAndDelete) {
    CArvoreQueApaga t;
    for (int k : {50, 30, 70, 20, 40, 60, 80})
        t.Insere(k);
    EXPECT_EQ(t.PoolDeNos().NosVivos(), 0u);
    for (int k : {20, 40, 60, 80})
        t.ApagaFolha(k);
    ASSERT_NE(t.Raiz, nullptr);
    EXPECT_EQ(Nos(t).size(), 3u);
    t.Deleta(30); // the base's deletion releases a node made by new
    EXPECT_EQ(Nos(t).size(), 2u);
}

// A heap of the pool's kind holding nodes made elsewhere (as the prefix-code tree inserts its
// own) releases them with delete, and its own through the pool.
TEST(PoolDeNos, NodesOfAnotherOriginAreReleasedTheirOwnWay) {
    CHeap h;
    for (int k : {9, 4, 7})
        h.Insere(k);
    for (int k : {5, 1, 8})
        h.Insere(new CNo(k));
    EXPECT_EQ(h.PoolDeNos().NosVivos(), 3u);
    std::vector<int> saida;
    while (CNo* x = h.ExtractMin()) {
        saida.push_back(x->Chave);
        delete x; // the caller's copy
    }
    EXPECT_EQ(saida, (std::vector<int>{1, 4, 5, 7, 8, 9}));
    EXPECT_EQ(h.PoolDeNos().NosVivos(), 0u);
    // Left in the tree: released by the destructor, each its own way.
    h.Insere(new CNo(3));
    h.Insere(2);
}

// The pool alone: one size of slot, its slots known by address, a slot given back handed out
// again before any new block is taken.
TEST(PoolDeNos, SlotsOfOneSizeKnownByAddress) {
    CPoolNos p;
    void* a = p.Aloca(40);
    void* b = p.Aloca(40);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(p.Aloca(48), nullptr);
    EXPECT_TRUE(p.Possui(a));
    EXPECT_TRUE(p.Possui(b));
    EXPECT_FALSE(p.Possui(static_cast<unsigned char*>(a) + 8));
    int fora = 0;
    EXPECT_FALSE(p.Possui(&fora));
    EXPECT_EQ(p.NosVivos(), 2u);
    const std::size_t capacidade = p.Capacidade();
    p.Devolve(a);
    EXPECT_EQ(p.NosVivos(), 1u);
    EXPECT_EQ(p.Aloca(40), a);
    // Many more than the first block: the blocks grow, every slot distinct.
    std::set<void*> slots{a, b};
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(slots.insert(p.Aloca(40)).second);
    EXPECT_GT(p.Capacidade(), capacidade);
    for (void* s : slots)
        ASSERT_TRUE(p.Possui(s));
}
