// SPDX-License-Identifier: GPL-3.0-or-later

// The B-tree of a chosen minimum degree t over multi-key nodes: every node other than the root
// holds t - 1 to 2t - 1 keys, an inner node with n keys has n + 1 children, all leaves lie at
// one depth. Insertion splits every full node it meets on the way down; deletion makes sure,
// before it enters a child, that the child holds at least t keys (borrowing through the parent
// from a sibling, else merging with one), so both run in one pass from the root.
//
// Equal keys are kept like a multiset: a leaf takes a new key after its equal keys, and on the
// way down a key equal to a separator goes to the left of it.
//
// Pai serves only to draw the edge to the parent. The drawing pass sets it, and every step that
// hands a child to another node (split, merge, borrowing, root shrink) sets it too, so that no
// Pai ever names a freed node even when a node is redrawn alone before the next repaint. A
// merge or root shrink that frees the marked node clears the tree's Marcado.
//
// Keys are 16-bit signed; an int handed in as a key is taken as a 16-bit value (wrapping).
#pragma once

#include "arvobina.h"

#include <cstddef>
#include <cstdint>

// One key slot of a node. The satellite moves with its key wherever whole elements are copied;
// no B-tree operation sets or reads it.
struct SElemento {
    std::int16_t Chave = 0;
    SSatelite Satelite;
};

// A B-tree node: keys ascending at Elementos[0 .. QtdChaves - 1] and, for an inner node, the
// children at Filhos[0 .. QtdChaves]. Child i lies left of key i, child i + 1 right of it.
// The inherited CNo key is always 0 and the binary links FilhoEsq/FilhoDir always null, so the
// node is centred in its cell; Pai serves only to draw the edge to the parent.
//
// A node has room for a full node of the degree it was made for: 2 * Grau - 1 elements and
// 2 * Grau children. The edits below never look beyond the node. They take their
// preconditions from the tree (room for one more element and child, positions between 0 and
// QtdChaves); an edit that would write past the arrays is refused (and asserts in debug
// builds) instead.
class CNoBTree : public CNo {
public:
    // The largest degree the tree accepts is 20: a full node then holds 39 keys.
    static constexpr int MaxElementos = 39;
    static constexpr int MaxFilhos = MaxElementos + 1;

    // A node without keys; PFolha 1 makes a leaf, 0 an inner node. Grau (brought into 2 .. 20)
    // sizes the arrays; without it the node has room for the largest degree,
    // CBTree::GrauMinimoMax. The arrays live in a block of their own.
    explicit CNoBTree(int PFolha);
    CNoBTree(int PFolha, int Grau);
    // The same node on the heap with its arrays right behind it in one allocation, as the tree
    // makes its nodes: a search step then reads one block instead of two. Free it with delete.
    static CNoBTree* Cria(int PFolha, int Grau);
    // The same node in a slot of Pool (a tree's pool of nodes, whose slots take
    // BytesDoBloco(Grau) bytes); it too is freed with delete, which gives the slot back. Null
    // when the pool's slots have another size.
    static CNoBTree* CriaNoPool(CPoolNos& Pool, int PFolha, int Grau);
    // What one node of degree Grau takes: the word before the node that says where its memory
    // came from, the node and its arrays.
    static std::size_t BytesDoBloco(int Grau);
    ~CNoBTree() override;
    // The arrays belong to the node.
    CNoBTree(const CNoBTree&) = delete;
    CNoBTree& operator=(const CNoBTree&) = delete;
    // A node made by Cria or CriaNoPool is larger than the class and has the word that says
    // where it came from before it: the memory goes back whole, to where it came from.
    static void operator delete(void* p);
    // A node made by new has the same word before it, saying operator new.
    static void* operator new(std::size_t n);

    // Builds the node's text ("%3i |" per key, "%3i" for the last; Str, the CNo key, is
    // ignored) and draws it with MostraTexto in height 14: CorBTreeT on CorBTreeF, exchanged
    // when marked.
    void DesenhaNo(HDC DC, const char* Str, RECT r) override;
    // The width the node's own text needs at height 14.
    int LarguraNecessaria(HDC DC, const char* Str) override;
    // Cuts the cell into QtdChaves + 1 strips of (ColDir - ColEsq) / (QtdChaves + 1) pixels
    // (16-bit, truncating), one per child, 40 pixels lower; with more than 2 keys the odd
    // children sit at +55. A leaf does nothing.
    void AjustaCoordFilhos() override;

    // Linear scan: Pos = index of the first key not less than Chave (0 .. QtdChaves), Achou = 1
    // when that key equals Chave. With equal keys Pos lands on the first of them.
    void Busca(int Chave);
    // Sorted insertion after any equal keys; leaves only (no child moves).
    void Insere(int Chave);
    // Chave becomes key 0 and Filho child 0.
    void InsereComFilhoEsq(int Chave, CNoBTree* Filho);
    // Chave in ascending position (after equal keys) and Filho as the child right of it.
    void InsereComFilhoDir(int Chave, CNoBTree* Filho);
    // Moves children QtdChaves .. Pos one up and stores Filho at Pos. The range follows the key
    // count at the time of the call, so after a key was added one slot past the last child
    // moves as well.
    void InsereFilho(CNoBTree* Filho, int Pos);
    // Moves elements QtdChaves - 1 .. Pos one up, stores the whole Elemento at Pos, counts it.
    void InsereElemento(SElemento Elemento, int Pos);
    // Busca, then DeletaPos at Pos: removes the first key equal to Chave and, in an inner node,
    // the child right of it. The key must be present.
    void Deleta(int Chave);
    // Removes key Pos and, in an inner node, the child right of it.
    void DeletaPos(int Pos);
    // Removes key Pos and, in an inner node, the child left of it.
    void DeletaPosEsq(int Pos);

    // Child i and child i + 1. These hide the binary links of CNo, which stay null.
    CNoBTree* FilhoEsq(int i) const { return Filhos[i]; }
    CNoBTree* FilhoDir(int i) const { return Filhos[i + 1]; }
    // The sibling left of child i (null for 0) and right of it (null for QtdChaves).
    CNoBTree* IrmaoEsq(int i) const { return i == 0 ? nullptr : Filhos[i - 1]; }
    CNoBTree* IrmaoDir(int i) const { return i == QtdChaves ? nullptr : Filhos[i + 1]; }
    int ChaveAt(int i) const { return Elementos[i].Chave; }
    // Key i becomes Ch; the element's satellite stays.
    void SubstChave(int i, int Ch) { Elementos[i].Chave = static_cast<std::int16_t>(Ch); }
    int MinimoChave() const { return Elementos[0].Chave; }
    int MaximoChave() const { return Elementos[QtdChaves - 1].Chave; }
    CNoBTree* MinimoFilho() const { return Filhos[0]; }
    CNoBTree* MaximoFilho() const { return Filhos[QtdChaves]; }

    // Room for elements; Filhos has one entry more.
    int CapacidadeChaves() const { return Capacidade; }

    std::int16_t Achou = 0; // result of the last Busca: 1 when the key is one of this node's
    std::int16_t Pos = 0;   // result of the last Busca: first key not less than the key sought
    // Both arrays start zero-filled, so that the slot past the last child, which
    // InsereComFilhoEsq/Dir move along, and the child a borrowing between leaves carries hold
    // null rather than garbage.
    SElemento* Elementos;
    CNoBTree** Filhos;
    std::int16_t Folha; // 1 for a leaf, 0 for an inner node

private:
    // Arrays is where Elementos, then Filhos, go; null: a block of their own.
    CNoBTree(int PFolha, int Grau, void* Arrays);
    // Writes Pool into the first word of Bloco (BytesDoBloco bytes) and makes the node after it.
    static CNoBTree* ConstroiApos(void* Bloco, CPoolNos* Pool, int PFolha, int Grau);
    // At most six characters a key ("-32768") plus " |": 8 a key, 6 for the last.
    static constexpr int TamanhoTexto = MaxElementos * 8 + 1;
    // The keys as the box shows them.
    void Texto(char (&texto)[TamanhoTexto]) const;

    std::int16_t Capacidade; // 2 * Grau - 1
    void* Bloco;             // the arrays' own block, or null when they follow the node
};

class CBTree : public CArvoreBinaria {
public:
    // The degrees the tree window offers; the constructor brings any other value into this
    // range, so a node never needs more room than its arrays give.
    static constexpr int GrauMinimoMin = 2;
    static constexpr int GrauMinimoMax = (CNoBTree::MaxElementos + 1) / 2;

    // An empty leaf root; GrauMinimo = PGrauMinimo clamped into 2 .. 20.
    explicit CBTree(int PGrauMinimo);
    // Frees every node (an explicit stack, so the walk needs no recursion).
    ~CBTree() override;

    // Slot 1: adds Chave; returns the leaf that received it.
    CNo* Insere(int Chave) override;
    // Slot 2: DeletaSub on the root. An absent key changes no key, although borrowings and
    // merges along its path still happen and can lower the tree.
    void Deleta(int Chave) override;
    // Slot 3: the binary deletion of a node works on links a B-tree does not use; a B-tree node
    // is never deleted as a whole, so this does nothing (the window deletes a marked node's
    // keys by key instead).
    void Deleta(CNo* x) override;
    // Slot 4: pre-order over multi-key nodes; a node without keys (the empty root) draws
    // nothing. Each child's Pai is set to its parent right before it is drawn.
    void PreOrderMostra(HDC DC, CNo* x) override;
    // Slot 7: the first node in pre-order whose box of the last layout contains (x, y); a node
    // without keys is never hit.
    CNo* PreOrderCursorContido(int x, int y, CNo* No) override;
    // Slot 8: 1 when some node holds Chave.
    int EstaContido(int Chave) override;
    // Slot 9: marks the node that Busca from the root returns and redraws it at once; does
    // nothing when no node holds Chave.
    void Marca(HDC DC, int Chave, TScroller* Scroller) override;

    // The node in the subtree of x that holds Chave, or null. Hides the binary descent.
    CNoBTree* Busca(CNoBTree* x, int Chave);
    // Smallest and largest key of the subtree of x (keys, not nodes).
    int Minimo(CNoBTree* x);
    int Maximo(CNoBTree* x);

    // The root as a B-tree node; never null.
    CNoBTree* RaizB() const { return static_cast<CNoBTree*>(Raiz); }

    // The steps of insertion and deletion.
    // x (not full) gets y's median at i and a new right half of y at i + 1; y is child i of x
    // and full.
    void Split(CNoBTree* x, int i, CNoBTree* y);
    // Inserts into the subtree of the non-full x, splitting full children on the way down;
    // returns the leaf that received the key.
    CNoBTree* InsereNaoCheio(CNoBTree* x, int Chave);
    // Deletes Chave from the subtree of x, which is the root or holds at least t keys.
    void DeletaSub(CNoBTree* x, int Chave);
    // Destino (left) takes Chave and every key and child of Fonte (right); Fonte is freed. The
    // parent is left to the caller.
    void Merge(CNoBTree* Destino, CNoBTree* Fonte, int Chave);
    // Destino is child Pai->Pos; the separator comes down as its first key and the left
    // sibling Fonte's largest key goes up, with Fonte's last child.
    void Rouba1Esquerdo(CNoBTree* Destino, CNoBTree* Fonte, CNoBTree* Pai);
    // Destino is child Pai->Pos; the separator comes down as its last key and the right
    // sibling Fonte's smallest key goes up, with Fonte's first child.
    void Rouba1Direito(CNoBTree* Destino, CNoBTree* Fonte, CNoBTree* Pai);
    // The node's Deleta of Chave on x, then the root rule.
    void DeletaEfetivamente(CNoBTree* x, int Chave);

    std::int16_t GrauMinimo;

private:
    // A new node of the tree's degree: from the tree's pool for a CBTree itself, else from
    // CNoBTree::Cria.
    CNoBTree* NovoNoB(int PFolha);
    // Root rule: an inner root left without keys gives way to its child 0 and is freed. The
    // only place where the tree loses height.
    void RegraRaiz(CNoBTree* x);
    // Frees a node that a merge or root shrink dropped; a mark on it goes with it.
    void Libera(CNoBTree* x);
    // "compara" at x (its Pos the child taken) or "insere-folha" of Chave in x, for the
    // insertion's descent; out of line, so that the loop stays small.
    [[gnu::cold, gnu::noinline]] void ContaPasso(EPasso Tipo, std::int16_t Chave, CNoBTree* x,
                                                 const char* Linha);
    using CArvoreBinaria::ContaPasso;
    // "junta" of the children merged into Destino with Chave from Pai (null when the root went
    // with its last key; then "raiz" follows), at Linha, for the case Caso and SubCaso.
    void ContaJunta(const char* Linha, std::uint8_t Caso, char SubCaso, int Chave,
                    CNoBTree* Destino, CNoBTree* Pai);
};
