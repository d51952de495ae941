// SPDX-License-Identifier: GPL-3.0-or-later

// The linked min-heap: a complete binary tree of CNo nodes, not an array. It is a tree kind of
// its own and the priority queue of the prefix-code construction.
//
// A node object, once linked, never moves: sifting exchanges the contents of two nodes (Chave
// and both Satelite fields), never the nodes or their links, so a node's Marcado flag and layout
// cell stay with its position. The heap keeps no count: it remembers only the last node in level
// order, Ultimo, and finds the next free position, and the new last one after a removal, by
// walking the links. It reads and writes only Chave, Satelite and the links of its nodes, so it
// holds nodes of any kind.
//
// Shape and order: after every insertion and extraction the tree is complete, Ultimo is the last
// node of the deepest level, and no key is less than its parent's. Deleting a node other than
// the root moves the last key into its place and sifts it up when it is smaller than its new
// parent's, else down, so the order holds after a deletion too.
//
// After the window's rotations the tree need not be complete and Ultimo need not be a leaf.
// The operations then still keep every node linked and Ultimo a node of the tree (null only when
// the tree is empty):
// - an insertion whose walk meets a missing node, or a taken place, links the node at the first
//   free child place in level order (a left place before a right one);
// - a removal of the last position whose walk meets a missing node takes the last node in level
//   order as the new Ultimo;
// - when Ultimo still has children, its node is spliced out instead of cut off: a single child
//   takes its place; with two, the left child takes its place and the right subtree hangs below
//   the rightmost node of the left one. Ultimo is then the last node in level order.
// On a complete tree these fallbacks give the same places the walks give. Every walk is a loop:
// a rotated heap can be as tall as it has nodes.
#pragma once

#include "arvobina.h"

#include <cstdint>

class CHeap : public CArvoreBinaria {
public:
    CHeap() = default;

    // A node from the virtual CriaNo(Chave), inserted by Insere(CNo*); returns that node (which
    // may hold another key once the sift-up has run).
    CNo* Insere(int Chave) override;
    CNo* Insere(int Chave, SSatelite Satelite);
    // Links No at the next free position, then sifts it up. Nothing when No is null.
    void Insere(CNo* No);
    // Removes the first node in level order holding Chave (found by Procura), as Deleta(x)
    // does; nothing when no node holds it.
    void Deleta(int Chave) override;
    // Exchanges the contents of x and Ultimo, clears the mark (x's flag, the marked node's
    // flag and the tree's Marcado), removes the last position and sifts the moved key down from
    // x. Nothing when x is null.
    void Deleta(CNo* x) override;
    // A new plain CNo holding a copy of every CNo field of the root (its links name nodes around
    // the old root and must not be followed), owned by the caller; then the root's key is removed
    // by the virtual Deleta(Raiz). Null on an empty heap.
    CNo* ExtractMin();

    // A new plain CNo, as the binary search tree makes; from the tree's pool for a CHeap itself.
    CNo* CriaNo(int Chave) override;
    CNo* CriaNo(int Chave, SSatelite Satelite) override;

    // 1 when some node holds Chave: the whole heap is walked (Procura), for rotations may have
    // broken the order that would let a walk skip the subtree below a greater key.
    int EstaContido(int Chave) override;
    // Marks the node Procura finds and redraws it at once; nothing when none holds Chave.
    void Marca(HDC DC, int Chave, TScroller* Scroller) override;
    // The first node in level order holding Chave, or null. Tells one "compara" per other node
    // it looks at, then "encontrado" or "ausente", while an observer listens.
    CNo* Procura(int Chave);

    // Links No at the next free position in level order and makes it Ultimo.
    void ColocaNaUltimaPosicao(CNo* No);
    // Unlinks and destroys the node at Ultimo and makes the new last node Ultimo.
    void DeletaUltimaPosicao();
    // The nearest ancestor of No whose FilhoEsq (FilhoDir) lies on the path up from No, that
    // child possibly No itself; null if there is none.
    CNo* AncestralComEsquerdo(CNo* No);
    CNo* AncestralComDireito(CNo* No);
    // Sift-up: climbs while the parent's key is greater; an equal key stops the climb.
    void HeapFySobe(CNo* No);
    // Sift-down: stays when the key is not greater than either child's; otherwise goes to the
    // smaller child, to the left one among equal children.
    void HeapFyDesce(CNo* x);

    CNo* Ultimo = nullptr; // last node in level order; null when the heap is empty

private:
    // "troca" of a sift step, Acima now holding the smaller key (Outro: the child not taken on
    // the way down); out of line, so that the sift loops stay small.
    [[gnu::cold, gnu::noinline]] void ContaTroca(const CNo* Acima, const CNo* Abaixo,
                                                 const CNo* Outro, bool Sobe);
    // "para": the sift stops at No, Outro the parent or smaller child that stopped it.
    [[gnu::cold, gnu::noinline]] void ContaPara(const CNo* No, const CNo* Outro, const CNo* Irmao,
                                                bool Sobe);
    // A deletion's sift-up is running: its steps name the deletion's line.
    bool SobeNaDelecao = false;
    // Procura's walk; Contar tells its steps.
    template <bool Contar>
    CNo* ProcuraEmNivel(std::int16_t Chave);
    // The first free child place in level order: its node, and whether it is the left place.
    CNo* PrimeiraVaga(bool& Esquerda);
    // The last node in level order, always a leaf; null on an empty tree.
    CNo* UltimoEmNivel();
    // Takes No, which has children, out of the tree keeping every other node linked.
    void Desliga(CNo* No);
};

// 1 when A is not null and either B is null or A->Chave <= B->Chave; else 0 (also when both are
// null). Inline: the sift-down calls it three times a level.
inline std::int16_t Menor(const CNo* A, const CNo* B) {
    if (A == nullptr)
        return 0;
    return B == nullptr || A->Chave <= B->Chave ? 1 : 0;
}
