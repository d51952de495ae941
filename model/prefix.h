// SPDX-License-Identifier: GPL-3.0-or-later

// The prefix-code tree: counts the character codes of a text and, on the terminating 0, builds
// the Huffman code tree with the linked heap as its priority queue. A leaf shows its character
// and count; an inner node the sum below it, with "0" beside its left edge and "1" beside its
// right one, so the path from the root to a leaf spells the character's code.
//
// How the nodes use their fields:
//   leaf        Chave = count, Satelite = (character code 1..255, null), no children;
//   inner node  Chave = sum of its two children's Chave, Satelite = (0, the node itself).
// Counts and sums are 16-bit; a text of the entry field (at most 1000 characters) cannot
// overflow them.
#pragma once

#include "arvobina.h"
#include "heap.h"

#include <cstdint>
#include <string>

class CNoPrefix : public CNo {
public:
    explicit CNoPrefix(int Chave);
    CNoPrefix(int Chave, SSatelite Satelite);

    // A leaf: "%c:" of its character followed by Str (the blank's leaf "␣:", drawn through the
    // surface's UTF-8 text), in a box 4 pixels wider on each side, in
    // CorPrefixFolhaT on CorPrefixFolhaF. An inner node: Str in a box 2 pixels narrower on each
    // side, in CorPrefixNoT on CorPrefixNoF, then "0" at (r.left - 6, r.bottom) and "1" at
    // (r.right + 2, r.bottom) in the surface's own font and text colour, over a transparent
    // background. Each pair is exchanged while the node is marked.
    void DesenhaNo(HDC DC, const char* Str, RECT r) override;
    // The box the label needs: a leaf's label is drawn 4 pixels wider on each side than the
    // box, an inner node's count 2 pixels narrower.
    int LarguraNecessaria(HDC DC, const char* Str) override;
    RECT CaixaVisivel(RECT r) const override;

private:
    // A leaf's label, "%c:" then the count, into NStr.
    void Rotulo(const char* Str, char (&NStr)[40]) const;
};

class CPrefix : public CArvoreBinaria {
public:
    CPrefix();
    // Destroys the heap of a build in progress, with its entries, then the tree's nodes.
    ~CPrefix() override;

    // A character code 1..255 adds 1 to its count (none once MaximoDoTexto characters wait for
    // the build); 0 builds the tree from the counts. Any other value (after wrapping to 16
    // bits) is ignored. Creates no node: returns null.
    CNo* Insere(int Chave) override;
    CNo* CriaNo(int Chave) override;
    CNo* CriaNo(int Chave, SSatelite Satelite) override;

    // Replaces the tree by the code tree of the counts and clears the counts; the marked node
    // goes with the old tree. No count at all builds an empty tree. Among equal counts the
    // heap's order decides: the entry extracted first becomes the left child, bit "0".
    void MontaArvore();

    // Search by character code (1..255; any other value finds nothing): 1 when a leaf holds
    // that character. The whole tree is walked in level order (Procura).
    int EstaContido(int Chave) override;
    // Marks the leaf Procura finds and redraws it at once.
    void Marca(HDC DC, int Chave, TScroller* Scroller) override;
    // The leaf of character Codigo, or null. Tells one "compara" per other node it looks at,
    // then "encontrado" (with the count and the code) or "ausente", while an observer listens.
    CNo* Procura(int Codigo);

    std::int16_t Freq[256]; // occurrences of each code since the last build
    CHeap* Heap = nullptr;  // the priority queue, alive only while MontaArvore runs
    // The text of the current tree: the codes counted for its build, in the order they came.
    // The rule checks and the code table read it; a build from no character leaves it empty.
    std::string Texto;
    std::string Recebido; // the codes counted since the last build, in the order they came

private:
    template <bool Contar>
    CNo* ProcuraFolha(int Codigo);
};
