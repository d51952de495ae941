// SPDX-License-Identifier: GPL-3.0-or-later

// The B+ tree of a chosen minimum degree t: every key lives in a leaf, the inner nodes hold
// copies of keys as separators, and the leaves are linked from left to right, as a database
// index keeps them. Every node other than the root holds t - 1 to 2t - 1 keys, an inner node
// with n keys has n + 1 children, all leaves lie at one depth, and every separator equals the
// first key of the subtree right of it.
//
// Insertion goes down to a leaf and places the key there; a leaf that overflows (2t keys)
// splits into two leaves of t keys and the first key of the new right leaf is copied up into
// the parent; an inner node that overflows splits around its median, which moves up. Deletion
// takes the key out of its leaf; a node left with fewer than t - 1 keys borrows from a sibling
// (the left one first) or merges with one, and the separators above are set again so that each
// still names the first key at its right.
//
// Equal keys are kept like a multiset: the descent goes right of a separator equal to the key
// (that subtree begins with it), and a leaf takes a new key after its equal keys.
//
// Pai serves only to draw the edge to the parent; every step that hands a child to another node
// sets it, and the drawing pass sets it again. A merge or root shrink that frees the marked node
// clears the tree's Marcado.
#pragma once

#include "arvobina.h"

#include <cstdint>
#include <vector>

// A B+ node: keys ascending at Chaves[0 .. QtdChaves - 1]; an inner node's children at
// Filhos[0 .. QtdChaves], child i left of key i; a leaf's Proxima is the next leaf to the right
// (null for the last). The inherited CNo key is 0 and the binary links stay null, so the node
// is centred in its cell. Room for one key and one child more than a full node holds: an
// insertion places its key first and splits after.
class CNoBMais : public CNo {
public:
    // A node of degree 20 holds up to 39 keys; 40 while it overflows.
    static constexpr int MaxChaves = 40;

    // A node without keys, with its arrays in the same allocation (free it with delete).
    // Grau is brought into 2 .. 20.
    static CNoBMais* Cria(int PFolha, int Grau);
    static void operator delete(void* p) { ::operator delete(p); }
    CNoBMais(const CNoBMais&) = delete;
    CNoBMais& operator=(const CNoBMais&) = delete;

    // The keys as "%3i |" each and "%3i" for the last, in height 14, CorBTreeT on CorBTreeF
    // (exchanged when marked): a B+ node looks like a B-tree node.
    void DesenhaNo(HDC DC, const char* Str, RECT r) override;
    int LarguraNecessaria(HDC DC, const char* Str) override;
    // The children's strips as the B-tree node cuts them.
    void AjustaCoordFilhos() override;

    int ChaveAt(int i) const { return Chaves[i]; }
    // The index of the first key greater than k (0 .. QtdChaves): the child a descent for k
    // enters, right of an equal separator.
    int PrimeiraMaior(int k) const;
    // The index of the first key not less than k.
    int PrimeiraNaoMenor(int k) const;
    // Key k and, in an inner node, the child right of it, at position Pos (children from Pos + 1
    // move up).
    void InsereEm(int Pos, int k, CNoBMais* FilhoDir);
    // Removes key Pos and, in an inner node, the child right of it.
    void RemoveEm(int Pos);
    // Room for keys (2t); Filhos has one place more.
    int Capacidade() const { return CapacidadeChaves; }

    std::int16_t* Chaves;
    CNoBMais** Filhos;           // zero-filled; meaningful in an inner node only
    CNoBMais* Proxima = nullptr; // a leaf's right neighbour
    std::int16_t Folha;          // 1 for a leaf

private:
    CNoBMais(int PFolha, int Grau, void* Arrays);
    static constexpr int TamanhoTexto = MaxChaves * 8 + 1;
    void Texto(char (&texto)[TamanhoTexto]) const;
    std::int16_t CapacidadeChaves;
};

class CBMais : public CArvoreBinaria {
public:
    static constexpr int GrauMinimoMin = 2;
    static constexpr int GrauMinimoMax = 20;

    // An empty leaf root; the degree is brought into 2 .. 20.
    explicit CBMais(int PGrauMinimo);
    ~CBMais() override;

    // Slot 1: places Chave in its leaf and splits what overflows on the way back up; returns the
    // leaf that holds the key afterwards.
    CNo* Insere(int Chave) override;
    // Slot 2: takes one Chave out of its leaf and rebalances; an absent key changes nothing.
    void Deleta(int Chave) override;
    // Slot 3: a B+ node is never deleted whole (the window deletes a marked node's keys by key).
    void Deleta(CNo* x) override;
    // Slot 4: the nodes in pre-order, then the links between neighbouring leaves as arrows
    // along the bottom row. An empty tree draws nothing.
    void PreOrderMostra(HDC DC, CNo* x) override;
    CNo* PreOrderCursorContido(int x, int y, CNo* No) override;
    // Slot 8: 1 when some leaf holds Chave.
    int EstaContido(int Chave) override;
    // Slot 9: marks the leaf that holds Chave and redraws it.
    void Marca(HDC DC, int Chave, TScroller* Scroller) override;

    // The leaf that holds Chave, or null.
    CNoBMais* Busca(int Chave) const;
    // The keys from De to Ate (inclusive; the two in either order), walking down to the first
    // leaf that can hold De and then along the links, telling "segue-folha" at each link
    // followed. Returns how many; Achadas, when given, receives them in order, and PrimeiraFolha
    // the first leaf holding one of them (null when none).
    int BuscaIntervalo(int De, int Ate, std::vector<std::int16_t>* Achadas = nullptr,
                       CNoBMais** PrimeiraFolha = nullptr);

    CNoBMais* RaizB() const { return static_cast<CNoBMais*>(Raiz); }
    // The leftmost leaf, where the links begin.
    CNoBMais* PrimeiraFolha() const;
    // The arrow of the link from the leaf f to its right neighbour, both laid out already.
    void MostraElo(HDC DC, CNoBMais* f) const;

    std::int16_t GrauMinimo;

private:
    // One level of a descent: the node and the index of the child taken.
    struct SNivel {
        CNoBMais* No;
        int Filho;
    };
    // Far deeper than any B+ tree of degree 2 or more: every level at least doubles the keys.
    static constexpr int ProfundidadeMax = 64;

    // Down from the root to the leaf for k (right of equal separators), the path into Caminho;
    // returns the depth of the leaf. Tells a "compara" per inner node, at Linha, when Linha is
    // given.
    int Desce(std::int16_t k, SNivel (&Caminho)[ProfundidadeMax], const char* Linha);
    // The node at depth d overflowed (2t keys): splits it, and its parent after it as needed.
    void DivideAcima(SNivel (&Caminho)[ProfundidadeMax], int d, CNoBMais* x);
    // The node at depth d may hold too few keys: borrows or merges, and climbs while a merge
    // leaves the parent short.
    void Rebalanceia(SNivel (&Caminho)[ProfundidadeMax], int d, CNoBMais* x);
    // The separator that names the first key of x (at depth d), when x begins a right subtree:
    // set again to x's first key; Linha the line of the deletion that called for it.
    void AcertaSeparador(SNivel (&Caminho)[ProfundidadeMax], int d, CNoBMais* x, const char* Linha);
    void Libera(CNoBMais* x);

    // "compara" at x on the way down for k, Pos the child taken; told only while an observer
    // listens.
    void ContaDescida(const CNoBMais* x, std::int16_t k, int Pos, const char* Linha);
    // "empresta-esq" or "empresta-dir": x took a key from its sibling Irmao through Pai, whose
    // separator between them is Separador now.
    void ContaEmprestimo(EPasso Tipo, const char* Linha, const CNoBMais* x, const CNoBMais* Irmao,
                         const CNoBMais* Pai, int Separador);
};
