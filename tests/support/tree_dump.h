// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers for every tree kind: build a tree from a key string, print its shape as an
// indented dump so that a failing comparison shows the tree that went wrong, and check the
// parent links. Every walk here uses an explicit stack, so chains as tall as the tree's node
// count are fine.
#pragma once

#include "arvobina.h"

#include <cstddef>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tree_dump {

// The integers of a blank-separated string, e.g. "50 30 -7".
inline std::vector<int> ParseKeys(std::string_view text) {
    std::vector<int> keys;
    std::istringstream in{std::string(text)};
    int k = 0;
    while (in >> k)
        keys.push_back(k);
    return keys;
}

// Inserts the keys of `keys` one after the other through the tree's virtual Insere.
inline void InsertKeys(CArvoreBinaria& tree, std::string_view keys) {
    for (int k : ParseKeys(keys))
        tree.Insere(k);
}

// Extra text shown after a node's key (colour, flags, the keys of a B-tree node...); an empty
// result shows nothing.
using Annotate = std::function<std::string(const CNo&)>;

// A dump stops after this many nodes, so that a cycle in the links cannot hang a test.
inline constexpr std::size_t kDumpLimit = 100000;

// One line per node in pre-order (node, left, right), two spaces of indent per level; a child
// is prefixed "L " or "R " by its side, so a single child's side is visible. Example for the
// keys 50 30 70 20 40:
//   50
//     L 30
//       L 20
//       R 40
//     R 70
// An empty tree dumps as "(empty)\n".
inline std::string Dump(const CNo* root, const Annotate& annotate = {}) {
    if (root == nullptr)
        return "(empty)\n";
    struct Item {
        const CNo* node;
        int depth;
        char side; // 0 at the root
    };
    std::string out;
    std::vector<Item> stack{{root, 0, 0}};
    std::size_t count = 0;
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        if (++count > kDumpLimit) {
            out += "... (more nodes than the dump shows: broken links?)\n";
            break;
        }
        out.append(static_cast<std::size_t>(it.depth) * 2, ' ');
        if (it.side != 0) {
            out += it.side;
            out += ' ';
        }
        out += std::to_string(it.node->Chave);
        if (annotate) {
            std::string extra = annotate(*it.node);
            if (!extra.empty()) {
                out += ' ';
                out += extra;
            }
        }
        out += '\n';
        if (it.node->FilhoDir != nullptr)
            stack.push_back({it.node->FilhoDir, it.depth + 1, 'R'});
        if (it.node->FilhoEsq != nullptr)
            stack.push_back({it.node->FilhoEsq, it.depth + 1, 'L'});
    }
    return out;
}

inline std::string Dump(const CArvoreBinaria& tree, const Annotate& annotate = {}) {
    return Dump(tree.Raiz, annotate);
}

// Checks that the root has a null Pai and that every child's Pai is the node that links to it.
// Returns "" when every link holds, else a description of the first broken one. A cycle or a
// node reached twice always breaks a Pai check, so the walk ends.
inline std::string CheckLinks(const CNo* root) {
    if (root == nullptr)
        return "";
    if (root->Pai != nullptr)
        return "root " + std::to_string(root->Chave) + " has a non-null Pai";
    std::vector<const CNo*> stack{root};
    while (!stack.empty()) {
        const CNo* n = stack.back();
        stack.pop_back();
        for (const CNo* child : {n->FilhoDir, n->FilhoEsq}) {
            if (child == nullptr)
                continue;
            if (child->Pai != n) {
                return std::string(child == n->FilhoEsq ? "left" : "right") + " child " +
                       std::to_string(child->Chave) + " of " + std::to_string(n->Chave) +
                       " has Pai " +
                       (child->Pai == nullptr ? std::string("null")
                                              : std::to_string(child->Pai->Chave));
            }
            stack.push_back(child);
        }
    }
    return "";
}

inline std::string CheckLinks(const CArvoreBinaria& tree) {
    return CheckLinks(tree.Raiz);
}

// The nodes in pre-order (node, left, right): the order of drawing and of the hit test.
inline std::vector<const CNo*> PreOrder(const CNo* root) {
    std::vector<const CNo*> out;
    std::vector<const CNo*> stack;
    if (root != nullptr)
        stack.push_back(root);
    while (!stack.empty() && out.size() < kDumpLimit) {
        const CNo* n = stack.back();
        stack.pop_back();
        out.push_back(n);
        if (n->FilhoDir != nullptr)
            stack.push_back(n->FilhoDir);
        if (n->FilhoEsq != nullptr)
            stack.push_back(n->FilhoEsq);
    }
    return out;
}

// A node picked uniformly among the tree's nodes; null on an empty tree.
inline CNo* NoAleatorio(CArvoreBinaria& t, std::mt19937& rng) {
    std::vector<const CNo*> nos = PreOrder(t.Raiz);
    if (nos.empty())
        return nullptr;
    return const_cast<CNo*>(
        nos[std::uniform_int_distribution<std::size_t>(0, nos.size() - 1)(rng)]);
}

// The keys in order (left, node, right); sorted for a binary search tree.
inline std::vector<int> InOrderKeys(const CNo* root) {
    std::vector<int> out;
    std::vector<const CNo*> stack;
    const CNo* n = root;
    while ((n != nullptr || !stack.empty()) && out.size() < kDumpLimit) {
        while (n != nullptr) {
            stack.push_back(n);
            n = n->FilhoEsq;
        }
        n = stack.back();
        stack.pop_back();
        out.push_back(n->Chave);
        n = n->FilhoDir;
    }
    return out;
}

// The nodes whose own Marcado flag is set.
inline std::vector<const CNo*> FlaggedNodes(const CNo* root) {
    std::vector<const CNo*> out;
    for (const CNo* n : PreOrder(root))
        if (n->Marcado != 0)
            out.push_back(n);
    return out;
}

} // namespace tree_dump
