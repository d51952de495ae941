// SPDX-License-Identifier: GPL-3.0-or-later

// The treap: a binary search tree by key that is at the same time a heap by priority, the
// largest priority at the root (a parent's priority is not less than its children's). Each node
// gets a random priority when it is inserted; the tree's shape is then that of the search tree
// built by inserting the keys in the order of decreasing priority, whatever order they came in.
//
// Insertion hangs the new node as the binary search tree does (an equal key goes right) and
// rotates it up while its priority is greater than its parent's. Deletion rotates the node down,
// each time lifting the child of greater priority (the left one on a tie), until it is a leaf,
// and removes it.
//
// The priorities come from the tree's own generator (a 32-bit linear congruential generator),
// seeded when the tree is made: two trees of one seed given the same keys draw the same
// priorities. Its state is part of the tree, so a copy through the tree's text carries on
// drawing what the original would have drawn.
//
// The window's rotation commands may break the heap order; later operations keep a valid search
// tree and every node linked whatever they find.
#pragma once

#include "arvobina.h"

#include <cstdint>

class CNoTreap : public CNo {
public:
    CNoTreap(int Chave, int PPrioridade);

    // The key's box (CorBinariaT on CorBinariaF, exchanged when marked) and the priority in small
    // figures under its left half.
    void DesenhaNo(HDC DC, const char* Str, RECT r) override;
    // The box and the priority's line under it.
    RECT CaixaVisivel(RECT r) const override;

    // The priority, 0 .. CTreap::PrioridadeMax. It is kept as the node's satellite payload
    // (Satelite.Indice), which a treap has no other use for: there it shares the cache line of
    // the links, and the rotations of an insertion read it at every step up.
    int Prioridade() const { return Satelite.Indice; }
    // Brought into 0 .. CTreap::PrioridadeMax.
    void SetaPrioridade(int p);
};

class CTreap : public CArvoreBinaria {
public:
    using CArvoreBinaria::Deleta;

    // Priorities are drawn from 0 to PrioridadeMax: two figures, small enough to read under a
    // box.
    static constexpr int PrioridadeMax = 99;

    explicit CTreap(std::uint32_t Semente = 1);

    // Slot 1: a new node with the next priority of the generator; returns it.
    CNo* Insere(int Chave) override;
    // The same with a given priority (brought into 0 .. PrioridadeMax); the generator is not
    // used.
    CNo* Insere(int Chave, int Prioridade);
    // Slot 3: rotates x down to a leaf and removes it; clears its mark. Nothing when x is null.
    void Deleta(CNo* x) override;
    // Slots 5, 6: a CNoTreap with the priority the insertion drew (0 outside an insertion); a
    // satellite given keeps its pointer, its Indice being the priority.
    CNo* CriaNo(int Chave) override;
    CNo* CriaNo(int Chave, SSatelite Satelite) override;

    // The next priority the generator gives, advancing it.
    int SorteiaPrioridade();

    // The generator's state: the seed until the first draw.
    std::uint32_t Estado;

private:
    // Insertion's rotations up while nobody listens: the same rotations, told to no one.
    void SobeSemContar(CNo* x);
    // The priority the next CriaNo gives.
    int PrioridadeDaVez = 0;
};
