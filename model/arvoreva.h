// SPDX-License-Identifier: GPL-3.0-or-later

// The green-yellow tree: a binary search tree balanced by the red-black rules, VERDE playing red
// and AMARELO black. A missing child counts as AMARELO; there is no sentinel node.
//
// After every insertion and deletion on a tree whose colours were kept by these operations:
// no VERDE node has a VERDE child, and every downward path from a node to a missing child passes
// the same number of AMARELO nodes. The root is not forced AMARELO: the first key of an empty
// tree stays VERDE, and the recolouring of an insertion can leave the root VERDE.
//
// The window's rotation commands reshape the tree without recolouring. Later insertions and
// deletions then run the same steps on whatever they find; they keep a valid search tree and
// every node linked, but the colour rules need not hold again. Where the deletion repair would
// have to look through a missing sibling it stops, leaving the colours as they are.
//
// Every loop here is iterative: a rotated tree can be as tall as it has nodes.
#pragma once

#include "arvobina.h"

#include <cstdint>

enum ECor : std::int16_t {
    VERDE = 0,   // the colour of a new node; red in the red-black rules
    AMARELO = 1, // the colour of missing children; black in the red-black rules
};

class CNoVA : public CNo {
public:
    // Unlinked, unmarked, satellite (0, null), VERDE.
    explicit CNoVA(int Chave);

    // One shaded box in the colour pair of Cor: CorVT on CorVF for VERDE, CorAT on CorAF for
    // AMARELO, the two exchanged while the node is marked.
    void DesenhaNo(HDC DC, const char* Str, RECT r) override;

    ECor Cor = VERDE;
};

inline CNoVA::CNoVA(int Chave) : CNo(Chave) {}

// The colour of No; a missing node is AMARELO.
ECor Cor(const CNoVA* No);

class CArvoreVA : public CArvoreBinaria {
public:
    using CArvoreBinaria::CriaNo;
    using CArvoreBinaria::Deleta;

    // Inserts as the binary search tree does (a new VERDE node) and repairs the colours.
    // Returns the node at which the repair stopped: the new node when no step ran.
    CNo* Insere(int Chave) override;
    // Removes the key held by x (for a node with two children, the successor's key moves into x
    // and the successor's node is removed; x keeps its colour) and repairs the colours. Clears
    // the Marcado flag of x. Nothing when x is null.
    void Deleta(CNo* x) override;
    // A new VERDE CNoVA: every node of this tree is a CNoVA.
    CNo* CriaNo(int Chave) override;

    // The colour repair after a deletion, starting at the node that took the removed AMARELO
    // node's place.
    void AjustaDelecao(CNoVA* x);

    // The placeholder standing where a deleted node left no child, linked into the tree only
    // while Deleta runs (so an observer meets it during the repair's steps); null otherwise.
    const CNo* NoProvisorio() const { return Provisorio; }

private:
    // "recolore" for one case of a repair: the nodes its rule recolours, each with the colour it
    // had before, built once they have their new colours.
    static SPasso Recolore(const char* Linha, std::uint8_t Caso, CNoVA* A, ECor CorA,
                           CNoVA* B = nullptr, ECor CorB = VERDE, CNoVA* C = nullptr,
                           ECor CorC = VERDE);
    // The same for one node, told.
    void ContaRecolore(const char* Linha, std::uint8_t Caso, ECor Antes, CNoVA* A);

    CNoVA* Provisorio = nullptr;
};
