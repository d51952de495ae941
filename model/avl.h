// SPDX-License-Identifier: GPL-3.0-or-later

// The AVL tree: a binary search tree that keeps, at every node, the heights of its two
// subtrees within one of each other, restoring it after each insertion and deletion by single
// and double rotations.
//
// Every node keeps its height (a leaf 1, a missing child 0); its balance factor is
// height(right) − height(left), the figure drawn beside its box. Equal keys go right on
// insertion, as in the binary search tree; the rotations may move them left.
//
// The window's rotation commands reshape the tree and then AjustaAlturas puts the heights of
// the rotated nodes and their ancestors right again, so the factors drawn stay true and the
// rules show where the rotation broke the balance. Later insertions and deletions run the same
// steps on whatever they find: they keep a valid search tree with its heights right, but only
// repair the balance along the path they walk.
//
// Every loop here is iterative: a rotated tree can be as tall as it has nodes.
#pragma once

#include "arvobina.h"

#include <cstdint>

class CNoAVL : public CNo {
public:
    // Unlinked, unmarked, height 1.
    explicit CNoAVL(int Chave);

    // The box of the binary search tree, with the balance factor ("-1", "0", "+1") written
    // just right of it.
    void DesenhaNo(HDC DC, const char* Str, RECT r) override;

    std::int16_t Altura = 1;
};

inline CNoAVL::CNoAVL(int Chave) : CNo(Chave) {}

// The height kept at No; 0 for a missing node.
int Altura(const CNoAVL* No);
// height(right) − height(left) of No, from the heights its children keep.
int FatorDeBalanco(const CNoAVL* No);

// The cases of the rebalancing (SPasso::Caso of its rotations), numbered as textbooks do after
// where the taller grandchild sits: left child's left subtree, left child's right subtree, right
// child's left subtree, right child's right subtree.
constexpr std::uint8_t CasoEsquerdaEsquerda = 1;
constexpr std::uint8_t CasoEsquerdaDireita = 2;
constexpr std::uint8_t CasoDireitaEsquerda = 3;
constexpr std::uint8_t CasoDireitaDireita = 4;

class CArvoreAVL : public CArvoreBinaria {
public:
    using CArvoreBinaria::CriaNo;
    using CArvoreBinaria::Deleta;

    // Inserts as the binary search tree does and rebalances on the way up, stopping at the
    // first node whose height did not change or after the rotation, which gives the subtree
    // back its old height. Returns the new node.
    CNo* Insere(int Chave) override;
    // Removes the key held by x as the binary search tree does (with two children the
    // successor's key moves into x and the successor's node goes) and rebalances from the
    // removed node's parent up, where a rotation may shorten the subtree and the walk goes on;
    // it stops at the first node whose height did not change, or at the root. Clears the
    // Marcado flag of x. Nothing when x is null.
    void Deleta(CNo* x) override;
    // A new CNoAVL: every node of this tree is one.
    CNo* CriaNo(int Chave) override;

    // Recomputes the heights from x up to the root, as after a rotation about x (which
    // changes the heights of x, of the node that took its place and of their ancestors only).
    // Tells nothing; nothing when x is null.
    void AjustaAlturas(CNo* x);

private:
    // The walk up from p after an insertion or a deletion, until a subtree's height comes out
    // as it was, or past the root.
    void Rebalanceia(CNo* p);
    // The rotations for the unbalanced x (factor -2 or +2); returns the subtree's new root.
    CNo* Balanceia(CNo* x);
    // One rotation about x, its heights updated, told with its case and line; Desbalanceado
    // the node whose factor called for it.
    void Gira(CNo* x, bool Esquerda, std::uint8_t Caso, const char* Linha,
              const CNo* Desbalanceado);
    // "fator" of x, its height just updated.
    void ContaFator(const CNo* x);
    // "para": the walk stops at x, at Linha; NaRaiz when it got to the root.
    void ContaParada(const CNo* x, const char* Linha, bool NaRaiz);
};
