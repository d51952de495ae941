// Invariant checkers for the green-yellow tree, the linked heap and the prefix-code tree, for
// tests that run them after every step of long operation sequences. Each returns true when
// every invariant holds; otherwise false, with a description of the first broken one in *why
// (when why is not null). Every walk uses an explicit stack or queue, so trees as tall as they
// have nodes are fine.
#pragma once

#include "arvoreva.h"
#include "heap.h"
#include "prefix.h"
#include "support/tree_dump.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

namespace invariants_detail {

inline bool Falha(std::string* why, std::string text) {
    if (why != nullptr)
        *why = std::move(text);
    return false;
}

// The nodes in level order (top to bottom, left to right).
inline std::vector<const CNo*> EmNivel(const CNo* root) {
    std::vector<const CNo*> fila;
    if (root != nullptr)
        fila.push_back(root);
    for (std::size_t i = 0; i < fila.size() && fila.size() < tree_dump::kDumpLimit; ++i) {
        if (fila[i]->FilhoEsq != nullptr)
            fila.push_back(fila[i]->FilhoEsq);
        if (fila[i]->FilhoDir != nullptr)
            fila.push_back(fila[i]->FilhoDir);
    }
    return fila;
}

} // namespace invariants_detail

// Number of nodes reachable from the root (bounded by tree_dump::kDumpLimit).
inline std::size_t ContaNos(const CArvoreBinaria& t) {
    return tree_dump::PreOrder(t.Raiz).size();
}

// Parent links (the root's Pai null, every child's Pai its parent) and the search order: the
// keys read in order never decrease, equal keys allowed. Both survive the rotation commands, so
// this holds for a green-yellow tree whatever was done to it.
inline bool VerificaArvoreBusca(const CArvoreBinaria& t, std::string* why) {
    using invariants_detail::Falha;
    std::string links = tree_dump::CheckLinks(t);
    if (!links.empty())
        return Falha(why, "links: " + links);
    std::vector<int> keys = tree_dump::InOrderKeys(t.Raiz);
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i - 1] > keys[i])
            return Falha(why, "search order: " + std::to_string(keys[i - 1]) + " before " +
                                  std::to_string(keys[i]));
    return true;
}

// Everything a green-yellow tree keeps after its own insertions and deletions: parent links,
// search order, every node a CNoVA, no VERDE node with a VERDE child, and the same number of
// AMARELO nodes on every path from the root to a missing child.
inline bool VerificaVA(const CArvoreVA& t, std::string* why) {
    using invariants_detail::Falha;
    if (!VerificaArvoreBusca(t, why))
        return false;
    if (t.Raiz == nullptr)
        return true;
    struct Item {
        const CNo* no;
        int amarelos; // AMARELO nodes from the root down to and including no
    };
    int esperado = -1;
    std::vector<Item> pilha{{t.Raiz, 0}};
    while (!pilha.empty()) {
        Item it = pilha.back();
        pilha.pop_back();
        const auto* no = dynamic_cast<const CNoVA*>(it.no);
        if (no == nullptr)
            return Falha(why, "node " + std::to_string(it.no->Chave) + " is not a CNoVA");
        const int amarelos = it.amarelos + (no->Cor == AMARELO ? 1 : 0);
        for (const CNo* filho : {no->FilhoEsq, no->FilhoDir}) {
            if (filho == nullptr) {
                if (esperado < 0)
                    esperado = amarelos;
                else if (amarelos != esperado)
                    return Falha(why, "a path through " + std::to_string(no->Chave) + " has " +
                                          std::to_string(amarelos) + " AMARELO nodes, another " +
                                          std::to_string(esperado));
                continue;
            }
            const auto* f = dynamic_cast<const CNoVA*>(filho);
            if (no->Cor == VERDE && f != nullptr && f->Cor == VERDE)
                return Falha(why, "VERDE node " + std::to_string(no->Chave) + " has VERDE child " +
                                      std::to_string(f->Chave));
            pilha.push_back({filho, amarelos});
        }
    }
    return true;
}

// The heap's shape: parent links; Raiz and Ultimo both null or both set; the tree complete
// (in level order no node follows a missing child place); Ultimo the last node in level order.
// With ordem, also the heap order: no key less than its parent's (it holds after insertions
// and extractions, not after the deletion of a node other than the root).
inline bool VerificaHeap(const CHeap& h, bool ordem, std::string* why) {
    using invariants_detail::Falha;
    std::string links = tree_dump::CheckLinks(h);
    if (!links.empty())
        return Falha(why, "links: " + links);
    if ((h.Raiz == nullptr) != (h.Ultimo == nullptr))
        return Falha(why, "Raiz and Ultimo disagree on emptiness");
    if (h.Raiz == nullptr)
        return true;
    std::vector<const CNo*> nivel = invariants_detail::EmNivel(h.Raiz);
    bool lacuna = false;
    for (const CNo* n : nivel) {
        for (const CNo* filho : {n->FilhoEsq, n->FilhoDir}) {
            if (filho == nullptr) {
                lacuna = true;
                continue;
            }
            if (lacuna)
                return Falha(why, "not complete: " + std::to_string(filho->Chave) +
                                      " follows a missing place");
            if (ordem && filho->Chave < n->Chave)
                return Falha(why, "order: " + std::to_string(filho->Chave) + " below " +
                                      std::to_string(n->Chave));
        }
    }
    if (nivel.back() != h.Ultimo)
        return Falha(why, "Ultimo holds " + std::to_string(h.Ultimo->Chave) +
                              ", the last node in level order holds " +
                              std::to_string(nivel.back()->Chave));
    return true;
}

// The cost of an optimal prefix code for these counts (the sum of count x code length), by
// Huffman's merging of the two smallest weights, independent of the tree code.
inline long long CustoHuffman(const std::array<int, 256>& contagens) {
    std::priority_queue<long long, std::vector<long long>, std::greater<long long>> pesos;
    for (int c : contagens)
        if (c > 0)
            pesos.push(c);
    long long custo = 0;
    while (pesos.size() > 1) {
        long long a = pesos.top();
        pesos.pop();
        long long b = pesos.top();
        pesos.pop();
        custo += a + b;
        pesos.push(a + b);
    }
    return custo;
}

// A finished prefix-code tree for a text with these counts per character code: parent links;
// no heap left and every count cleared; one leaf per counted character, carrying its code in
// Satelite.Indice (Ponteiro null) and its count as Chave; every inner node with two children,
// Chave their sum, Satelite (0, itself); every node a CNoPrefix; and the weighted path length
// equal to CustoHuffman. No counted character: an empty tree.
inline bool VerificaPrefix(const CPrefix& p, const std::array<int, 256>& contagens,
                           std::string* why) {
    using invariants_detail::Falha;
    std::string links = tree_dump::CheckLinks(p);
    if (!links.empty())
        return Falha(why, "links: " + links);
    if (p.Heap != nullptr)
        return Falha(why, "a heap outlived the build");
    for (int c = 0; c < 256; ++c)
        if (p.Freq[c] != 0)
            return Falha(why, "count of code " + std::to_string(c) + " not cleared");
    std::array<int, 256> vistos{};
    long long comprimento = 0;
    struct Item {
        const CNo* no;
        int profundidade;
    };
    std::vector<Item> pilha;
    if (p.Raiz != nullptr)
        pilha.push_back({p.Raiz, 0});
    while (!pilha.empty()) {
        Item it = pilha.back();
        pilha.pop_back();
        const CNo* n = it.no;
        if (dynamic_cast<const CNoPrefix*>(n) == nullptr)
            return Falha(why, "node " + std::to_string(n->Chave) + " is not a CNoPrefix");
        if (n->EFolha()) {
            const int c = static_cast<unsigned char>(n->Satelite.Indice);
            if (n->Satelite.Indice != c || c == 0)
                return Falha(why, "leaf with code " + std::to_string(n->Satelite.Indice));
            if (n->Satelite.Ponteiro != nullptr)
                return Falha(why, "leaf of code " + std::to_string(c) + " has a Ponteiro");
            if (++vistos[c] > 1)
                return Falha(why, "two leaves for code " + std::to_string(c));
            if (n->Chave != contagens[c])
                return Falha(why, "leaf of code " + std::to_string(c) + " holds " +
                                      std::to_string(n->Chave) + ", the text has " +
                                      std::to_string(contagens[c]));
            comprimento += static_cast<long long>(n->Chave) * it.profundidade;
            continue;
        }
        if (n->FilhoEsq == nullptr || n->FilhoDir == nullptr)
            return Falha(why, "inner node " + std::to_string(n->Chave) + " has one child");
        if (n->Chave != static_cast<std::int16_t>(n->FilhoEsq->Chave + n->FilhoDir->Chave))
            return Falha(why, "inner node " + std::to_string(n->Chave) + " is not the sum of " +
                                  std::to_string(n->FilhoEsq->Chave) + " and " +
                                  std::to_string(n->FilhoDir->Chave));
        if (n->Satelite.Indice != 0 || n->Satelite.Ponteiro != n)
            return Falha(why,
                         "inner node " + std::to_string(n->Chave) + " does not carry (0, itself)");
        pilha.push_back({n->FilhoDir, it.profundidade + 1});
        pilha.push_back({n->FilhoEsq, it.profundidade + 1});
    }
    for (int c = 0; c < 256; ++c)
        if (contagens[c] > 0 && vistos[c] == 0)
            return Falha(why, "no leaf for code " + std::to_string(c));
    const long long otimo = CustoHuffman(contagens);
    if (comprimento != otimo)
        return Falha(why, "weighted path length " + std::to_string(comprimento) + ", optimal " +
                              std::to_string(otimo));
    return true;
}
