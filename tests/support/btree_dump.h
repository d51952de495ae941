// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers for the B-tree: build a tree from a string of steps, print its shape level by
// level so that a failing comparison shows the tree that went wrong, and list its keys in
// order. Every walk uses an explicit stack or queue and stops after a fixed number of nodes, so
// broken links cannot hang a test.
#pragma once

#include "btree.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace btree_dump {

inline constexpr std::size_t kDumpLimit = 200000;

// Applies blank-separated steps: a number inserts it, "d" before a number deletes it
// ("10 20 30 d20").
inline void Aplica(CBTree& tree, std::string_view steps) {
    std::istringstream in{std::string(steps)};
    std::string tok;
    while (in >> tok) {
        if (tok[0] == 'd')
            tree.Deleta(std::stoi(tok.substr(1)));
        else
            tree.Insere(std::stoi(tok));
    }
}

// The keys of one node, "[30 40]"; "[]" for a node without keys.
inline std::string No(const CNoBTree& n) {
    std::string out = "[";
    for (int i = 0; i < n.QtdChaves && i < n.CapacidadeChaves(); ++i) {
        if (i > 0)
            out += ' ';
        out += std::to_string(n.Elementos[i].Chave);
    }
    return out + "]";
}

// One line per level, the nodes from left to right, e.g. for t = 2 and the keys 10 20 30 40:
//   [20]
//   [10] [30 40]
// A missing child shows as "null".
inline std::string Dump(const CBTree& tree) {
    std::vector<const CNoBTree*> nivel{tree.RaizB()};
    std::string out;
    std::size_t count = 0;
    while (!nivel.empty()) {
        std::vector<const CNoBTree*> prox;
        for (std::size_t i = 0; i < nivel.size(); ++i) {
            if (i > 0)
                out += ' ';
            const CNoBTree* n = nivel[i];
            if (n == nullptr) {
                out += "null";
                continue;
            }
            out += No(*n);
            if (!n->Folha)
                for (int c = 0; c <= n->QtdChaves && c <= n->CapacidadeChaves(); ++c)
                    prox.push_back(n->Filhos[c]);
        }
        out += '\n';
        count += nivel.size();
        if (count > kDumpLimit) {
            out += "... (more nodes than the dump shows: broken links?)\n";
            break;
        }
        nivel = std::move(prox);
    }
    return out;
}

// Every key of the tree in order (child 0, key 0, child 1, key 1, ...). The walk keeps its
// path in a fixed array: it runs after every step of long tests, and no B-tree is deeper.
inline std::vector<std::int16_t> Chaves(const CBTree& tree) {
    constexpr int kProfundidadeMax = 64;
    struct Item {
        const CNoBTree* no;
        int passo; // even 2c: descend into child c; odd 2c + 1: emit key c
    };
    Item pilha[kProfundidadeMax];
    int topo = 0;
    pilha[0] = {tree.RaizB(), 0};
    std::vector<std::int16_t> out;
    while (topo >= 0) {
        Item& it = pilha[topo];
        const CNoBTree* n = it.no;
        const int q = n == nullptr ? 0 : std::min<int>(n->QtdChaves, n->CapacidadeChaves());
        if (n == nullptr) {
            --topo;
        } else if (n->Folha) {
            for (int i = 0; i < q; ++i)
                out.push_back(n->Elementos[i].Chave);
            --topo;
        } else {
            const int passo = it.passo++;
            const int c = passo / 2;
            if (passo % 2 == 1) {
                if (c < q)
                    out.push_back(n->Elementos[c].Chave);
            } else if (c > q || topo + 1 >= kProfundidadeMax) {
                --topo;
            } else {
                pilha[++topo] = {n->Filhos[c], 0};
            }
        }
    }
    return out;
}

} // namespace btree_dump
