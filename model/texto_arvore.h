// SPDX-License-Identifier: GPL-3.0-or-later

// A tree of any kind as text and back, exactly: shape, keys, colours, characters, the mark, the
// heap's last position, the heights of an AVL tree, a prefix-code tree's text and the counts of
// one not yet built, the B-tree's degree.
// Undo keeps a tree this way, and a saved session holds its trees in this form.
//
// The text is one line per item, words separated by one blank:
//   arvore TIPO [GRAU]            TIPO: bst, va, heap, prefix, btree, avl, bplus, splay, treap
//                                 (GRAU for btree and bplus, 2 to 20)
//   semente N                     treap only: its generator's state, 0 to 4294967295
//   freq C:N ...                  prefix only, the counts since the last build (optional)
//   recebido HEX                  prefix only, the characters counted since the last build,
//                                 two hexadecimal digits each (optional: none when empty)
//   texto HEX                     prefix only, the text of the last build, the same way
//   n CHAVE FILHOS [FLAGS]        a node of a binary kind, in pre-order; FILHOS is "-", "e",
//                                 "d" or "ed" (the children that follow); FLAGS, glued
//                                 together: "v"/"a" colour (va), "m" marked, "u" the heap's
//                                 last position, "cN" character code N (prefix), "p" an inner
//                                 prefix node, "hN" the height N kept by an AVL node (every
//                                 AVL node has one), "rN" priority N (treap, required there)
//   b K/K/... FILHOS [m]          a B-tree node in pre-order: its keys ("-" for none) and the
//                                 number of children that follow (0 for a leaf)
//                                 (a B+ node too: its leaves are linked in the order read)
//   fim
// Reading accepts only what a tree of that kind can hold safely. A binary kind accepts any
// shape, since rotations make any shape; a B-tree or a B+ tree only a valid one, since nothing
// can change its shape and its operations depend on its rules.
#pragma once

#include "arvobina.h"

#include <cstdint>
#include <string>

// The kinds by the names the text and the command line use.
enum class ETipoArvore {
    Binaria,
    VA,
    Heap,
    Prefix,
    BTree,
    // In the "Tipos" menu's order after the first five.
    AVL,
    BMais,
    Splay,
    Treap,
};
const char* NomeDoTipo(ETipoArvore tipo);
bool TipoDoNome(const std::string& nome, ETipoArvore& tipo);

// The kind of a tree built by this program (by its class).
ETipoArvore TipoDaArvore(const CArvoreBinaria& arvore);

// An empty tree of a kind; grau only for the B-tree and the B+ tree, semente only for the treap.
CArvoreBinaria* NovaArvore(ETipoArvore tipo, int grau, std::uint32_t semente = 1);

// What the limits of limites.h count: the nodes of a binary kind, the keys of a B-tree.
std::size_t TamanhoDaArvore(const CArvoreBinaria& arvore);

// The text of the tree, ending with "fim\n".
std::string EscreveArvore(const CArvoreBinaria& arvore);

// The tree of `texto`, starting at `pos` and leaving it after the "fim" line; null when the
// text is not a tree this program wrote or could hold, with the reason (Portuguese) in `erro`.
CArvoreBinaria* LeArvore(const std::string& texto, std::size_t& pos, std::string& erro);
