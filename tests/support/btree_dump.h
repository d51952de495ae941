// Test helpers for the B-tree: build a tree from a string of steps, print its shape level by
// level so that a failing comparison shows the tree that went wrong, and list its keys in
// order. Every walk uses an explicit stack or queue and stops after a fixed number of nodes, so
// broken links cannot hang a test.
#pragma once

#include "btree.h"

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
    for (int i = 0; i < n.QtdChaves && i < CNoBTree::MaxElementos; ++i) {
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
                for (int c = 0; c <= n->QtdChaves && c < CNoBTree::MaxFilhos; ++c)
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

// Every key of the tree in order (child 0, key 0, child 1, key 1, ...).
inline std::vector<std::int16_t> Chaves(const CBTree& tree) {
    std::vector<std::int16_t> out;
    struct Item {
        const CNoBTree* no;
        int proximo; // next child (inner node) or key to emit
    };
    std::vector<Item> pilha{{tree.RaizB(), 0}};
    std::size_t count = 0;
    while (!pilha.empty() && ++count < 64 * kDumpLimit) {
        Item& it = pilha.back();
        const CNoBTree* n = it.no;
        if (n == nullptr) {
            pilha.pop_back();
            continue;
        }
        if (n->Folha) {
            for (int i = 0; i < n->QtdChaves && i < CNoBTree::MaxElementos; ++i)
                out.push_back(n->Elementos[i].Chave);
            pilha.pop_back();
            continue;
        }
        // proximo counts steps: even 2c descends into child c, odd 2c + 1 emits key c.
        const int passo = it.proximo++;
        const int c = passo / 2;
        if (passo % 2 == 0) {
            if (c > n->QtdChaves || c >= CNoBTree::MaxFilhos) {
                pilha.pop_back();
                continue;
            }
            pilha.push_back({n->Filhos[c], 0});
        } else if (c < n->QtdChaves && c < CNoBTree::MaxElementos) {
            out.push_back(n->Elementos[c].Chave);
        }
    }
    return out;
}

} // namespace btree_dump
