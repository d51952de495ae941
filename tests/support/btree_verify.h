// The B-tree's invariants, checked over the whole tree with an explicit stack:
// - GrauMinimo t lies in 2 .. 20 and the root exists, with a null Pai;
// - the root holds 0 .. 2t - 1 keys, and 0 only while it is a leaf; every other node holds
//   t - 1 .. 2t - 1 keys;
// - keys ascend (equal keys allowed) within a node and lie within the bounds its ancestors'
//   keys give (inclusive: equal keys may sit on either side of an equal separator);
// - an inner node with n keys has n + 1 non-null children, each with its Pai on the node;
// - all leaves lie at one depth;
// - every node has room for 2t - 1 keys;
// - the binary links FilhoEsq/FilhoDir of every node are null and its CNo key is 0;
// - no node is reached twice, and the tree's Marcado is null or one of its nodes.
#pragma once

#include "btree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// True when every invariant above holds; otherwise false, with the first fault found described
// in *why (when why is not null).
inline bool VerificaBTree(const CBTree& tree, std::string* why) {
    auto falha = [why](const std::string& texto) {
        if (why != nullptr)
            *why = texto;
        return false;
    };
    const int t = tree.GrauMinimo;
    if (t < CBTree::GrauMinimoMin || t > CBTree::GrauMinimoMax)
        return falha("GrauMinimo " + std::to_string(t) + " outside 2..20");
    const CNoBTree* raiz = tree.RaizB();
    if (raiz == nullptr)
        return falha("null root");
    if (raiz->Pai != nullptr)
        return falha("root has a Pai");

    struct Item {
        const CNoBTree* no;
        const CNoBTree* pai;
        int profundidade;
        std::optional<std::int16_t> min; // bounds from the ancestors' keys
        std::optional<std::int16_t> max;
    };
    std::vector<Item> pilha{{raiz, nullptr, 0, std::nullopt, std::nullopt}};
    // No node is reached twice: each child's Pai must name the node it hangs from, so two
    // parents cannot share a child, and the children of one node must differ. The depth limit
    // is a last guard against running forever (a B-tree of degree 2 or more is far shallower
    // for any key count).
    constexpr int kProfundidadeMax = 64;
    std::size_t vistos = 0;
    int profundidadeFolhas = -1;
    bool marcadoVisto = tree.Marcado == nullptr;
    while (!pilha.empty()) {
        const Item it = pilha.back();
        pilha.pop_back();
        const CNoBTree* n = it.no;
        // Built only when a fault is reported: the check runs after every step of long tests.
        const auto onde = [&vistos, &it]() {
            return "node " + std::to_string(vistos) + " at depth " +
                   std::to_string(it.profundidade) + ": ";
        };
        if (it.profundidade > kProfundidadeMax)
            return falha(onde() + "deeper than any B-tree: a cycle?");
        ++vistos;
        if (n == tree.Marcado)
            marcadoVisto = true;
        if (n->CNo::FilhoEsq != nullptr || n->CNo::FilhoDir != nullptr)
            return falha(onde() + "binary link set");
        if (n->Chave != 0)
            return falha(onde() + "CNo key " + std::to_string(n->Chave) + " is not 0");
        if (n->CapacidadeChaves() < 2 * t - 1)
            return falha(onde() + "room for " + std::to_string(n->CapacidadeChaves()) +
                         " keys only");
        const int q = n->QtdChaves;
        if (q > 2 * t - 1)
            return falha(onde() + std::to_string(q) + " keys, more than 2t - 1");
        if (n == raiz) {
            if (q < 0 || (q == 0 && !n->Folha))
                return falha(onde() + "inner root without keys");
        } else {
            if (q < t - 1)
                return falha(onde() + std::to_string(q) + " keys, fewer than t - 1");
            if (n->Pai != it.pai)
                return falha(onde() + "Pai is not its parent");
        }
        for (int i = 0; i < q; ++i) {
            const std::int16_t k = n->Elementos[i].Chave;
            if (i > 0 && n->Elementos[i - 1].Chave > k)
                return falha(onde() + "keys out of order at " + std::to_string(i));
            if ((it.min && k < *it.min) || (it.max && k > *it.max))
                return falha(onde() + "key " + std::to_string(k) + " outside its bounds");
        }
        if (n->Folha) {
            if (profundidadeFolhas < 0)
                profundidadeFolhas = it.profundidade;
            else if (profundidadeFolhas != it.profundidade)
                return falha(onde() + "leaf at another depth than " +
                             std::to_string(profundidadeFolhas));
            continue;
        }
        for (int c = q; c >= 0; --c) {
            const CNoBTree* f = n->Filhos[c];
            if (f == nullptr)
                return falha(onde() + "child " + std::to_string(c) + " is null");
            for (int d = c + 1; d <= q; ++d)
                if (n->Filhos[d] == f)
                    return falha(onde() + "children " + std::to_string(c) + " and " +
                                 std::to_string(d) + " are one node");
            Item filho{f, n, it.profundidade + 1, it.min, it.max};
            if (c > 0)
                filho.min = n->Elementos[c - 1].Chave;
            if (c < q)
                filho.max = n->Elementos[c].Chave;
            pilha.push_back(filho);
        }
    }
    if (!marcadoVisto)
        return falha("Marcado is not a node of the tree");
    return true;
}
