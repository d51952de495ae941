// SPDX-License-Identifier: GPL-3.0-or-later

// The node of every tree kind with its layout cell, and the binary search tree whose virtual
// operations are the interface through which a tree window holds every kind.
//
// Keys are 16-bit signed; an int handed in as a key is taken as a 16-bit value (wrapping).
// Column arithmetic is 16-bit signed with division truncating toward zero. Rows are 32-bit: a
// chain of 32,767 keys is over a million pixels tall, and a row never wraps.
//
// Every walk whose depth follows the tree's height (search, insertion, deletion, drawing, hit
// test, release) uses bounded stack: a tree built from ascending keys is a chain as tall as it
// has nodes.
#pragma once

#include "gdi.h"
#include "passos.h"
#include "pool_nos.h"
#include "tscroller.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <typeinfo>
#include <utility>

struct SSatelite {
    std::int16_t Indice = 0;  // small payload; the prefix-code tree keeps a character code here
    void* Ponteiro = nullptr; // link to another object; the prefix-code tree uses it
};

// A box whose text does not fit widens about its centre, up to this many pixels on each side.
// With it the most any drawing reaches beyond its node's column (shadow and prefix-code edge
// labels included) stays below MargemDesenho, and the widest drawing the tree window lays
// out, LarguraMaximaDesenho, keeps every coordinate, scrolled or not, within 16 bits.
constexpr int MeiaLarguraMaxima = 1536;
// A box that widens keeps this many pixels clear on each side of its text, for the outline and
// the text's shadow; a box whose text fits is not touched.
constexpr int FolgaTexto = 3;
constexpr int MargemDesenho = MeiaLarguraMaxima + 64;
constexpr int LarguraMaximaDesenho = 32767 - MargemDesenho;

// A node's layout cell, in the tree's (unscrolled) drawing coordinates.
struct SCoord {
    std::int16_t ColEsq = 0; // left end of the interval given to the node's subtree
    std::int16_t ColDir = 0; // right end of that interval
    std::int32_t Linha = 0;  // y of the centre of the node's box; rows are 32-bit
    std::int16_t Coluna = 0; // x of the centre of the box, written by Coordenadas
};

class CNo {
public:
    explicit CNo(int PChave);
    CNo(int PChave, SSatelite PSatelite);
    // Trees destroy nodes of every kind through CNo*.
    virtual ~CNo() = default;

    // Draws the node's box into r with the text Str (the base: CorBinariaT on CorBinariaF,
    // exchanged when marked).
    virtual void DesenhaNo(HDC DC, const char* Str, RECT r);
    // Gives the children their layout cells, split at this node's Coluna, 40 pixels lower.
    virtual void AjustaCoordFilhos();
    // The width of the box (the rectangle DesenhaNo is given) that the text Str needs to show
    // whole, measured on DC in the font the kind draws with; 0 without a surface.
    virtual int LarguraNecessaria(HDC DC, const char* Str);
    // The rectangle the kind actually paints for the box r (the base: r itself).
    virtual RECT CaixaVisivel(RECT r) const;

    // Stores the interval and row; Coluna is left as it is.
    void SetaCoord(int ColEsq, int ColDir, int Linha);
    // Computes Coluna (centre; first quarter with only a right child, third quarter with only
    // a left child) and the box, QtdChaves x 30 wide and 20 high, into r. A text measured wider
    // (LarguraTexto) widens the box by the same amount on both sides until it fits.
    void Coordenadas(RECT& r);
    // Measures the key's text on DC into LarguraTexto; a null DC keeps the last measure.
    void MedeTexto(HDC DC);
    // Moves r by the scroll offset (-XPos * XUnit, -YPos * YUnit), the first product taken as a
    // 16-bit value, the second as a 32-bit one.
    void AjustaDevidoScroller(RECT& r, TScroller* Scroller);
    // Draws the box, then the edge from the parent's bottom centre to this box's top centre
    // (surface's current pen), then lays out the children. Scroller may be null.
    void Mostra(HDC DC, TScroller* Scroller);
    // Non-zero when (x, y), in drawing coordinates, lies in the box (left/top inside,
    // right/bottom outside).
    int CursorContido(int x, int y);
    int EFolha() const;
    int TemEsq() const;
    int TemDir() const;

    // In this order for the searches: the key and the links a descent reads lie together
    // (usually in one cache line), what only the drawing reads comes before them, the satellite
    // after, and a kind's own fields (a green-yellow node's colour) follow close behind.
    SCoord Coord;               // meaningful once a drawing pass has laid the node out
    std::int16_t Marcado = 0;   // 1 while this node is its tree's marked node
    std::int16_t QtdChaves = 1; // keys the box shows; 30 pixels of width each
    // The box width the text needs, as the last drawing pass measured it (0 before the first):
    // the hit test widens the box as the drawing did.
    std::int16_t LarguraTexto = 0;
    std::int16_t Chave;
    CNo* Pai = nullptr;
    CNo* FilhoEsq = nullptr;
    CNo* FilhoDir = nullptr;
    SSatelite Satelite;
};

// Inline: a tree makes one node per insertion, and the call would cost more than the stores.
inline CNo::CNo(int PChave) : Chave(static_cast<std::int16_t>(PChave)) {}
inline CNo::CNo(int PChave, SSatelite PSatelite)
    : Chave(static_cast<std::int16_t>(PChave)), Satelite(PSatelite) {}

// The right child when Direita, else the left one, chosen by a mask instead of a branch, for
// the descents and sifts where the side follows the keys. On random keys the side is a coin
// toss, so a branch on it misses half the time; GCC turns the plain conditional into a
// conditional move at -O2, but at -O3 its path splitting (-fsplit-paths) first copies a
// descent's null test into both arms of the choice, leaves a branch, and the insertion ran a
// third slower than at -O2. A mask leaves nothing to split.
inline CNo* FilhoDoLado(const CNo* No, bool Direita) {
    const auto esq = reinterpret_cast<std::uintptr_t>(No->FilhoEsq);
    const auto dir = reinterpret_cast<std::uintptr_t>(No->FilhoDir);
    const std::uintptr_t mascara = std::uintptr_t{0} - static_cast<std::uintptr_t>(Direita);
    return reinterpret_cast<CNo*>(esq ^ ((esq ^ dir) & mascara));
}

class CArvoreBinaria {
public:
    CArvoreBinaria() = default;
    CArvoreBinaria(const CArvoreBinaria&) = delete;
    CArvoreBinaria& operator=(const CArvoreBinaria&) = delete;

    // Slot order of the tree interface.
    // 1. Inserts one key. The base hangs a key equal to one already present on the right side
    //    and lets it continue down as any greater key would, so the tree keeps every key like a
    //    multiset; returns the new node.
    virtual CNo* Insere(int Chave);
    // 2. Removes one node holding Chave, the one Busca finds; nothing when absent.
    virtual void Deleta(int Chave);
    // 3. Removes the node x of this tree (nothing when null) and clears its Marcado flag. The
    //    base also clears the tree's Marcado when it names x or the node released (with two
    //    children that is x's successor, whose key x takes).
    virtual void Deleta(CNo* x);
    // 4. Draws x and its whole subtree in pre-order through CNo::Mostra(DC, nullptr).
    virtual void PreOrderMostra(HDC DC, CNo* x);
    // 5, 6. A new unlinked node of the kind's node class.
    virtual CNo* CriaNo(int Chave);
    virtual CNo* CriaNo(int Chave, SSatelite Satelite);
    // 7. The first node in pre-order (node, left, right) of the subtree at No whose box of the
    //    last drawing pass contains (x, y); null when none.
    virtual CNo* PreOrderCursorContido(int x, int y, CNo* No);
    // 8. 1 when some node holds Chave, else 0.
    virtual int EstaContido(int Chave);
    // 9. Marks the node holding Chave and redraws it at once on DC; called only when
    //    EstaContido(Chave) is 1.
    virtual void Marca(HDC DC, int Chave, TScroller* Scroller);
    virtual ~CArvoreBinaria();

    // Binary-search descent from the non-null x: the node holding Chave, or else the last node
    // visited (under which Chave would be inserted). Tells its steps as a search does.
    CNo* Busca(CNo* x, int Chave);
    CNo* Minimo(CNo* x);
    CNo* Maximo(CNo* x);
    // Minimo(x->FilhoDir); only for a node with a right child.
    CNo* Sucessor(CNo* x);
    // Unmarks the marked node, if any, and redraws it at once.
    void Desmarca(HDC DC, TScroller* Scroller);
    // Marks the node under (x, y) in window client coordinates; a point outside every node
    // keeps the current mark.
    void MarcaApontado(HDC DC, int x, int y, TScroller* Scroller);
    // Lays out and draws the whole tree in r: the root's interval is r's width, its row
    // r.top + 25.
    void Mostra(HDC DC, RECT r);
    // Releases x and its whole subtree (children before their parent). Touches neither Raiz
    // nor Marcado.
    void LimpaTudo(CNo* x);

    // Rotations about x using nothing but Raiz and the binary links, so the tree window can
    // apply them to a tree of any kind. Nothing happens when x is null or lacks the child the
    // rotation needs (FilhoDir for the left rotation, FilhoEsq for the right one).
    void LeftRotate(CNo* x);
    void RightRotate(CNo* x);

    CNo* Raiz = nullptr;
    CNo* Marcado = nullptr;
    // Told every step of every operation when set; the tree does not own it.
    CObservadorPassos* Observador = nullptr;

    // Where the nodes of the kinds that opt in live: released with the tree, a deleted node's
    // slot taken again by the next node made. The kind's own CriaNo opts in, by making its
    // nodes with NovoNo when EsteTipo says the tree is of that very kind; a kind that makes
    // its nodes with new and releases them with delete does not use it at all. Every release
    // of the base (LiberaNo, LimpaTudo) goes through DestroiNo, which takes either kind of node.
    // Read-only outside the tree: for the tests and the measures.
    const CPoolNos& PoolDeNos() const { return Pool; }

protected:
    // Releases one node already unlinked from this tree, clearing Marcado first when it names
    // that node, so that Marcado never points to a released node. For the kinds' own deletion.
    void LiberaNo(CNo* No);
    // Destroys No and gives its memory back: to the tree's pool when it came from there, else
    // to delete. Touches neither Raiz nor Marcado.
    void DestroiNo(CNo* No);
    // A new TNo in the tree's pool (see PoolDeNos); a plain new one when the pool's slots have
    // another size.
    template <class TNo, class... TArgs>
    TNo* NovoNo(TArgs&&... Args);
    // The tree's pool itself, for a kind whose nodes carry more than their class (the B-tree's
    // arrays) and find their way back to it on their own.
    CPoolNos& PoolProprio() { return Pool; }
    // True when this tree is a TArvore itself, not a kind derived from it. A kind whose nodes
    // come from NovoNo asks it first, so that a kind derived from it, which may release the
    // nodes it inherits the making of with delete, keeps getting nodes made by new.
    template <class TArvore>
    bool EsteTipo() const {
        return typeid(*this) == typeid(TArvore);
    }
    // Tells one step to Observador. Called only where Observador is set, so that nothing is
    // built for a step while nobody listens.
    void ContaPasso(const SPasso& Passo);
    // The same for a step naming up to three nodes and the pseudo-code line it ran.
    void ContaPasso(EPasso Tipo, const char* Linha, const CNo* A = nullptr, const CNo* B = nullptr,
                    const CNo* C = nullptr, int Chave = 0, int Valor = 0);
    // Told at the end of a search: "encontrado" when No holds Chave, else "ausente" (No, the last
    // node seen, may be null); Linha the line that ended it.
    void ContaResultado(const CNo* No, int Chave, bool Achou, const char* Linha);
    // The successor of x, which has two children, telling the walk ("sucessor") while an
    // observer listens: LinhaDir for the step right, LinhaEsq for each step left.
    CNo* SucessorContado(CNo* x, const char* LinhaDir, const char* LinhaEsq);
    // What the next rotation's step says beyond the rotation itself, when a repair calls it:
    // its line, case and secondary nodes. Used once, then cleared; without it the step names
    // the rotation's own listing.
    SPasso MotivoRotacao;

private:
    CPoolNos Pool;

    void ContaRotacao(EPasso Tipo, const CNo* x, const CNo* y);
    // The binary-search descent of Busca; Contar tells a "compara" per node and the result.
    template <bool Contar>
    CNo* Desce(CNo* x, std::int16_t k);
};

template <class TNo, class... TArgs>
TNo* CArvoreBinaria::NovoNo(TArgs&&... Args) {
    void* p = Pool.Aloca(sizeof(TNo));
    if (p == nullptr)
        return new TNo(std::forward<TArgs>(Args)...);
    try {
        return ::new (p) TNo(std::forward<TArgs>(Args)...);
    } catch (...) {
        Pool.Devolve(p);
        throw;
    }
}

inline void CArvoreBinaria::DestroiNo(CNo* No) {
    if (Pool.Possui(No)) {
        No->~CNo();
        Pool.Devolve(No);
    } else {
        delete No;
    }
}
