// SPDX-License-Identifier: GPL-3.0-or-later

// Memory of the largest trees: for each kind, the bytes one node takes (its class, and what the
// allocator hands out for it) and the heap's peak while a 30,000-key tree is built and drawn
// once on a 1280 x 1024 surface. Every allocation of the program goes through the counting
// operator new below, so the figures hold the drawing's own objects and caches as well; the
// blocks of a tree's pool of nodes (taken with the aligned operator new, not counted there, or
// kept from a tree released before) are added as the pool reports them. No reference: the
// figures are reported, not judged.
#include "ambiente.h"
#include "arvoreva.h"
#include "avl.h"
#include "bench_support.h"
#include "bmais.h"
#include "btree.h"
#include "conta_memoria.h"
#include "heap.h"
#include "prefix.h"
#include "splay.h"
#include "treap.h"

#include <QApplication>

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <random>

namespace {

constexpr int kN = 30000;

struct Tipo {
    const char* nome;
    std::size_t classe; // sizeof the kind's node
    std::function<std::unique_ptr<CArvoreBinaria>()> cria;
    std::function<void(CArvoreBinaria*, int)> insere;
    int chaves; // keys inserted
};

int Nos(const CNo* no) {
    if (no == nullptr)
        return 0;
    int n = 0;
    std::vector<const CNo*> pilha{no};
    while (!pilha.empty()) {
        const CNo* x = pilha.back();
        pilha.pop_back();
        ++n;
        if (const auto* b = dynamic_cast<const CNoBTree*>(x)) {
            for (int i = 0; i <= b->QtdChaves && !b->Folha; ++i)
                if (b->Filhos[i] != nullptr)
                    pilha.push_back(b->Filhos[i]);
            continue;
        }
        if (const auto* b = dynamic_cast<const CNoBMais*>(x)) {
            for (int i = 0; i <= b->QtdChaves && !b->Folha; ++i)
                if (b->Filhos[i] != nullptr)
                    pilha.push_back(b->Filhos[i]);
            continue;
        }
        if (x->FilhoEsq != nullptr)
            pilha.push_back(x->FilhoEsq);
        if (x->FilhoDir != nullptr)
            pilha.push_back(x->FilhoDir);
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Ambiente = new CAmbiente(-1);
    auto normal = [](CArvoreBinaria* t, int k) { t->Insere(k); };
    auto btree = [](CArvoreBinaria* t, int k) { static_cast<CBTree*>(t)->Insere(k); };
    const Tipo tipos[] = {
        {"busca binária", sizeof(CNo), [] { return std::make_unique<CArvoreBinaria>(); }, normal,
         kN},
        {"verde-amarela", sizeof(CNoVA), [] { return std::make_unique<CArvoreVA>(); }, normal, kN},
        {"heap", sizeof(CNo), [] { return std::make_unique<CHeap>(); }, normal, kN},
        {"B-tree t = 2", sizeof(CNoBTree), [] { return std::make_unique<CBTree>(2); }, btree, kN},
        {"B-tree t = 10", sizeof(CNoBTree), [] { return std::make_unique<CBTree>(10); }, btree, kN},
        {"B-tree t = 20", sizeof(CNoBTree), [] { return std::make_unique<CBTree>(20); }, btree, kN},
        {"AVL", sizeof(CNoAVL), [] { return std::make_unique<CArvoreAVL>(); }, normal, kN},
        {"B+ t = 2", sizeof(CNoBMais), [] { return std::make_unique<CBMais>(2); }, normal, kN},
        {"B+ t = 10", sizeof(CNoBMais), [] { return std::make_unique<CBMais>(10); }, normal, kN},
        {"B+ t = 20", sizeof(CNoBMais), [] { return std::make_unique<CBMais>(20); }, normal, kN},
        {"splay", sizeof(CNo), [] { return std::make_unique<CArvoreSplay>(); }, normal, kN},
        {"treap", sizeof(CNoTreap), [] { return std::make_unique<CTreap>(); }, normal, kN},
    };
    // The surface, its fonts and a first drawing of a small tree are made before any count, as
    // a running program has them already.
    HDC dc = CreateRasterDC(1280, 1024);
    {
        CArvoreBinaria t;
        for (int k = 0; k < 100; ++k)
            t.Insere(k * 7 % 100);
        t.Mostra(dc, RECT{10, 0, 1255, 1024});
    }
    std::printf("%-15s %8s %12s %14s %14s %12s\n", "tipo", "classe", "nós", "bytes/nó",
                "bytes/chave", "pico (KiB)");
    for (const Tipo& tipo : tipos) {
        const std::size_t base = conta_memoria::Agora;
        conta_memoria::Pico = conta_memoria::Agora;
        auto t = tipo.cria();
        for (std::int16_t k : bench_support::RandomKeys(tipo.chaves))
            tipo.insere(t.get(), k);
        const std::size_t pool = t->PoolDeNos().Bytes();
        const std::size_t arvore = conta_memoria::Agora - base + pool;
        t->Mostra(dc, RECT{10, 0, 1255, 1024});
        const int nos = Nos(t->Raiz);
        std::printf("%-15s %8zu %12d %14.1f %14.1f %12.1f\n", tipo.nome, tipo.classe, nos,
                    nos > 0 ? static_cast<double>(arvore) / nos : 0.0,
                    static_cast<double>(arvore) / tipo.chaves,
                    static_cast<double>(conta_memoria::Pico - base + pool) / 1024.0);
    }
    // The prefix-code tree of all 255 character codes: its largest tree.
    {
        const std::size_t base = conta_memoria::Agora;
        conta_memoria::Pico = conta_memoria::Agora;
        auto t = std::make_unique<CPrefix>();
        std::mt19937 gen(5u);
        for (int c = 1; c <= 255; ++c)
            for (int r = static_cast<int>(gen() % 20); r >= 0; --r)
                t->Insere(c);
        t->Insere(0);
        const std::size_t arvore = conta_memoria::Agora - base + t->PoolDeNos().Bytes();
        t->Mostra(dc, RECT{10, 0, 1255, 1024});
        const int nos = Nos(t->Raiz);
        std::printf("%-15s %8zu %12d %14.1f %14s %12.1f\n", "prefixo (255)", sizeof(CNoPrefix), nos,
                    static_cast<double>(arvore) / nos, "-",
                    static_cast<double>(conta_memoria::Pico - base) / 1024.0);
    }
    DeleteDC(dc);
    return 0;
}
