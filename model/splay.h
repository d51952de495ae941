// SPDX-License-Identifier: GPL-3.0-or-later

// The splay tree: a binary search tree that brings every node it reaches to the root by
// zig, zig-zig and zig-zag steps, so that what was used lately sits near the top.
//
// Every access splays: a search splays the node holding the key, or the last node it looked
// at when the key is absent; an insertion splays the new node; a deletion splays the node it
// removes and then joins its two subtrees by splaying the greatest key of the left one to the
// left one's root, where it has no right child, and hanging the right subtree there. A
// deletion of an absent key splays the last node its search looked at.
//
// The nodes are the binary search tree's. Equal keys go right on insertion; the rotations may
// move them left. Every loop is iterative: the tree can be as tall as it has nodes.
#pragma once

#include "arvobina.h"

class CArvoreSplay : public CArvoreBinaria {
public:
    using CArvoreBinaria::Deleta;

    // Inserts as the binary search tree does, then splays the new node. Returns it (the root).
    CNo* Insere(int Chave) override;
    // Searches Chave, telling its steps as Busca does, and splays the node reached: the one
    // holding the key, or the last one looked at.
    int EstaContido(int Chave) override;
    // The search of EstaContido; when it finds the key, deletes that node.
    void Deleta(int Chave) override;
    // Splays x to the root, takes it out and joins its subtrees. Clears the Marcado flag of x.
    // Nothing when x is null.
    void Deleta(CNo* x) override;
    // Plain nodes, from the tree's pool.
    CNo* CriaNo(int Chave) override;
    CNo* CriaNo(int Chave, SSatelite Satelite) override;

    // Brings x up by splay steps until its parent is Ate (the root when Ate is null, which
    // must be an ancestor of x or null).
    void Splay(CNo* x, const CNo* Ate = nullptr);

private:
    // The rotation that brings x up over its parent, telling nothing.
    void GiraCalado(CNo* x);
    // Splay with nothing to tell.
    void SplayCalado(CNo* x, const CNo* Ate);
    // Tells one splay step just done, at Linha: x came up over p (and g, null for a zig); xEsq
    // says whether x was p's left child.
    void ContaSplay(EPasso Tipo, const char* Linha, const CNo* x, const CNo* p, const CNo* g,
                    bool xEsq);
};
