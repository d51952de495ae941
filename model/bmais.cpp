// SPDX-License-Identifier: GPL-3.0-or-later

#include "bmais.h"

#include "ambiente.h"
#include "geral.h"
#include "w16.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <new>
#include <utility>

namespace {

// Both CNoBMais::Cria and the CBMais constructor clamp through here, so a tree and its nodes agree
// on t even when the degree asked for is out of range.
int GrauValido(int Grau) {
    return std::clamp(Grau, CBMais::GrauMinimoMin, CBMais::GrauMinimoMax);
}

// 2t keys (one past a full node) and 2t + 1 children; the children stay aligned.
std::size_t BytesDosArrays(int t) {
    // With t = 3 and 8-byte pointers: 6 keys take 12 bytes, rounded up to 16, and 7 children take
    // 56, so 72 bytes in all.
    const std::size_t chaves = sizeof(std::int16_t) * static_cast<std::size_t>(2 * t);
    const std::size_t alinhado =
        (chaves + alignof(CNoBMais*) - 1) / alignof(CNoBMais*) * alignof(CNoBMais*);
    return alinhado + sizeof(CNoBMais*) * static_cast<std::size_t>(2 * t + 1);
}

} // namespace

// ---- CNoBMais ---------------------------------------------------------------------------------

CNoBMais* CNoBMais::Cria(int PFolha, int Grau) {
    // The arrays start right after the node in the same block, at offset sizeof(CNoBMais). This
    // holds only while that size is a multiple of the pointer's alignment. As one block carries
    // both, the arrays need no release of their own, and their size is fixed for the node's life.
    static_assert(sizeof(CNoBMais) % alignof(CNoBMais*) == 0);
    const int t = GrauValido(Grau);
    void* p = ::operator new(sizeof(CNoBMais) + BytesDosArrays(t));
    return ::new (p) CNoBMais(PFolha, t, static_cast<unsigned char*>(p) + sizeof(CNoBMais));
}

// Grau must be the value that sized the block in Cria, since the offsets are worked out from it
// again. The node starts without keys, with its keys zeroed and its child slots null.
CNoBMais::CNoBMais(int PFolha, int Grau, void* Arrays) : CNo(0), Folha(W16(PFolha)) {
    QtdChaves = 0;
    CapacidadeChaves = W16(2 * Grau);
    auto* base = static_cast<unsigned char*>(Arrays);
    Chaves = reinterpret_cast<std::int16_t*>(base);
    std::fill_n(Chaves, 2 * Grau, std::int16_t{0});
    // Taking the children's share off the total leaves the padded size of the keys, which is where
    // the children begin: 72 - 56 = 16 for t = 3 with 8-byte pointers.
    const std::size_t bytes = BytesDosArrays(Grau) - sizeof(CNoBMais*) * (2 * Grau + 1);
    Filhos = reinterpret_cast<CNoBMais**>(base + bytes);
    for (int i = 0; i <= 2 * Grau; ++i)
        ::new (static_cast<void*>(Filhos + i)) CNoBMais*(nullptr);
}

// The index of the first key greater than k, or QtdChaves when there is none. Used as a child
// index it sends a key equal to a separator to the right. In 5 8 8 12, k = 8 gives 3.
int CNoBMais::PrimeiraMaior(int k) const {
    int i = 0;
    while (i < QtdChaves && Chaves[i] <= k)
        ++i;
    return i;
}

// The index of the first key not less than k, or QtdChaves when there is none. It finds the first
// of several equal keys and, as a child index, goes left of an equal separator. In 5 8 8 12, k = 8
// gives 1.
int CNoBMais::PrimeiraNaoMenor(int k) const {
    int i = 0;
    while (i < QtdChaves && Chaves[i] < k)
        ++i;
    return i;
}

// Puts k at Pos and, in an inner node, FilhoDir just right of it; a leaf ignores FilhoDir. The
// node may reach 2t keys, one more than it may keep, and the caller then has to split it. The
// count goes up last because both shifts work from the old one.
void CNoBMais::InsereEm(int Pos, int k, CNoBMais* FilhoDir) {
    assert(QtdChaves < CapacidadeChaves && Pos >= 0 && Pos <= QtdChaves);
    if (QtdChaves >= CapacidadeChaves)
        return;
    // From the end backwards, so that each key is copied before its slot is overwritten.
    for (int i = QtdChaves; i > Pos; --i)
        Chaves[i] = Chaves[i - 1];
    Chaves[Pos] = W16(k);
    if (!Folha) {
        for (int i = QtdChaves + 1; i > Pos + 1; --i)
            Filhos[i] = Filhos[i - 1];
        Filhos[Pos + 1] = FilhoDir;
    }
    ++QtdChaves;
}

// Takes out the key at Pos and, in an inner node, the child to its right, the one at Pos + 1. The
// child is dropped from the array but not freed. Pos must be below QtdChaves: nothing checks it
// here.
void CNoBMais::RemoveEm(int Pos) {
    for (int i = Pos; i < QtdChaves - 1; ++i)
        Chaves[i] = Chaves[i + 1];
    if (!Folha) {
        for (int i = Pos + 1; i < QtdChaves; ++i)
            Filhos[i] = Filhos[i + 1];
        // QtdChaves is still the old count, so this is the slot the last child has just left.
        Filhos[QtdChaves] = nullptr;
    }
    --QtdChaves;
}

// Shares the node's width equally among its n + 1 children, from left to right. It relies on Coord
// being set already, so a parent has to be placed before its children. A width of 400 with 3 keys
// gives four columns of 100.
void CNoBMais::AjustaCoordFilhos() {
    if (Folha)
        return;
    const int n = std::min<int>(QtdChaves, CapacidadeChaves);
    const std::int16_t Size = W16(W16(Coord.ColDir - Coord.ColEsq) / (n + 1));
    std::int16_t iCol = Coord.ColEsq;
    for (int i = 0; i <= n; ++i) {
        // Every second child a little lower, as in the B-tree, so that wide neighbours stand
        // apart.
        const int linha = Coord.Linha + Escala((n > 2 && i % 2 == 1) ? 55 : 40);
        Filhos[i]->CNo::SetaCoord(iCol, W16(iCol + Size), linha);
        iCol = W16(iCol + Size);
    }
}

// Writes the keys as one line, with a bar between neighbours: 5, 8 and 12 give "  5 |  8 | 12". A
// node without keys gives an empty text.
void CNoBMais::Texto(char (&texto)[TamanhoTexto]) const {
    texto[0] = '\0';
    const int n = std::min<int>(QtdChaves, CapacidadeChaves);
    std::size_t usado = 0;
    for (int i = 0; i < n; ++i) {
        const char* formato = i < n - 1 ? "%3i |" : "%3i";
        const int escrito = std::snprintf(texto + usado, sizeof texto - usado, formato,
                                          static_cast<int>(Chaves[i]));
        // snprintf returns the length the text would have had, which may be more than fitted. The
        // clamp keeps usado on the terminator at most, so the room passed to the next call is at
        // least 1.
        if (escrito > 0)
            usado = std::min(usado + static_cast<std::size_t>(escrito), sizeof texto - 1);
    }
}

// Measures the same text at the same height as DesenhaNo draws; the two must change together or
// the box will not fit its keys.
int CNoBMais::LarguraNecessaria(HDC DC, const char* /*Str*/) {
    char texto[TamanhoTexto];
    Texto(texto);
    return LarguraDoTexto(DC, texto, AlturaDaBTree());
}

void CNoBMais::DesenhaNo(HDC DC, const char* /*Str*/, RECT r) {
    char texto[TamanhoTexto];
    Texto(texto);
    // A marked node is drawn with the two colours swapped.
    const COLORREF cor = Marcado ? Ambiente->CorBTreeF : Ambiente->CorBTreeT;
    const COLORREF fundo = Marcado ? Ambiente->CorBTreeT : Ambiente->CorBTreeF;
    MostraTexto(DC, texto, r.left, r.top, r.right, r.bottom, cor, AlturaDaBTree(), 1, fundo);
}

// ---- CBMais -----------------------------------------------------------------------------------

CBMais::CBMais(int PGrauMinimo) : GrauMinimo(W16(GrauValido(PGrauMinimo))) {
    // The root exists from the start: an empty tree is a leaf without keys, not a null root. The
    // descents rely on this and read the root without a null test.
    Raiz = CNoBMais::Cria(1, GrauMinimo);
}

CBMais::~CBMais() {
    // Walks with its own stack. The children are pushed before their parent is deleted, since
    // their pointers live in the parent's block.
    std::vector<CNoBMais*> pilha{RaizB()};
    while (!pilha.empty()) {
        CNoBMais* n = pilha.back();
        pilha.pop_back();
        if (n == nullptr)
            continue;
        if (!n->Folha)
            for (int i = 0; i <= n->QtdChaves; ++i)
                pilha.push_back(n->Filhos[i]);
        delete n;
    }
    // The base class's destructor runs after this one and must not find pointers to freed nodes.
    Raiz = nullptr;
    Marcado = nullptr;
}

CNoBMais* CBMais::PrimeiraFolha() const {
    CNoBMais* x = RaizB();
    while (!x->Folha)
        x = x->Filhos[0];
    return x;
}

// Goes down to the leaf where k belongs and records the way: Caminho[0] is the root, each entry
// holds a node and the index of the child taken, and the entry at the returned depth d is the
// leaf. Splits and merges climb by this record. A null Linha keeps the descent silent.
int CBMais::Desce(std::int16_t k, SNivel (&Caminho)[ProfundidadeMax], const char* Linha) {
    CNoBMais* x = RaizB();
    int d = 0;
    // The second test leaves room for the final entry written after the loop.
    while (!x->Folha && d < ProfundidadeMax - 1) {
        const int pos = x->PrimeiraMaior(k);
        if (Linha != nullptr) [[unlikely]]
            ContaDescida(x, k, pos, Linha);
        Caminho[d++] = {x, pos};
        x = x->Filhos[pos];
    }
    Caminho[d] = {x, 0};
    return d;
}

// Inserts first and splits afterwards: the leaf may briefly hold 2t keys, which its arrays have
// room for. Equal keys are kept, the new one after those already in the leaf. Returns the leaf
// that ends up with the new key.
CNo* CBMais::Insere(int Chave) {
    const std::int16_t k = W16(Chave);
    const bool contar = Observador != nullptr;
    SNivel caminho[ProfundidadeMax];
    const int d = Desce(k, caminho, contar ? "bmais-insere.5" : nullptr);
    CNoBMais* folha = caminho[d].No;
    folha->InsereEm(folha->PrimeiraMaior(k), k, nullptr);
    if (contar) [[unlikely]]
        ContaPasso(EPasso::InsereFolha, "bmais-insere.6", folha, nullptr, nullptr, k, k);
    if (folha->QtdChaves < 2 * GrauMinimo)
        return folha;
    // The key's leaf after the split: the right half when the key is not less than its first.
    const int t = GrauMinimo;
    // Decided before the split, while Chaves[t] is still in this leaf. Equality means the right
    // half even with duplicates, since the new key is the last of its equals and so stands at t or
    // later. For t = 3 and 1 2 3 4 5 6, a new 4 is at index 3 and goes right.
    const bool direita = k >= folha->Chaves[t];
    DivideAcima(caminho, d, folha);
    return direita ? folha->Proxima : folha;
}

// Splits x, which lies at depth d of Caminho, and goes on up while the parent that received a key
// has 2t keys itself. The path must still match the tree: the entries above d supply each parent
// and the place of x in it.
void CBMais::DivideAcima(SNivel (&Caminho)[ProfundidadeMax], int d, CNoBMais* x) {
    const int t = GrauMinimo;
    const bool contar = Observador != nullptr;
    while (x->QtdChaves >= 2 * t) {
        CNoBMais* z = CNoBMais::Cria(x->Folha, t);
        int sobe = 0;
        if (x->Folha) {
            // Two leaves of t keys; the first key of the right one is copied up.
            for (int j = 0; j < t; ++j)
                z->Chaves[j] = x->Chaves[t + j];
            z->QtdChaves = W16(t);
            x->QtdChaves = W16(t);
            // The new leaf takes over the old link before x points to it; the other way round the
            // rest of the chain of leaves would be lost.
            z->Proxima = x->Proxima;
            x->Proxima = z;
            sobe = z->Chaves[0];
        } else {
            // t keys stay, the median goes up, t - 1 keys and t children go right.
            sobe = x->Chaves[t];
            // For t = 3 and keys 10 20 30 40 50 60: x keeps 10 20 30, 40 goes up, and z gets 50 60
            // with the last three of the seven children.
            for (int j = 0; j < t - 1; ++j)
                z->Chaves[j] = x->Chaves[t + 1 + j];
            for (int j = 0; j < t; ++j) {
                z->Filhos[j] = x->Filhos[t + 1 + j];
                // The moved children still point to x as their parent until this line.
                z->Filhos[j]->Pai = z;
                x->Filhos[t + 1 + j] = nullptr;
            }
            z->QtdChaves = W16(t - 1);
            x->QtdChaves = W16(t);
        }
        CNoBMais* pai = nullptr;
        bool novaRaiz = false;
        if (d == 0) {
            // The tree grows in height only here. x becomes child 0 of the new root and InsereEm
            // places z as child 1.
            pai = CNoBMais::Cria(0, t);
            pai->Filhos[0] = x;
            Raiz = pai;
            novaRaiz = true;
            pai->InsereEm(0, sobe, z);
        } else {
            pai = Caminho[d - 1].No;
            // The place comes from the path, not from a search for the key, so z lands directly
            // right of x even when the parent holds equal separators.
            pai->InsereEm(Caminho[d - 1].Filho, sobe, z);
        }
        x->Pai = pai;
        z->Pai = pai;
        if (contar) [[unlikely]] {
            // A leaf keeps the key that goes up (x and z hold all it held); an inner node lets
            // its median go.
            ContaPasso(EPasso::Divide, x->Folha ? "bmais-insere.9" : "bmais-insere.11", x, pai, z,
                       sobe, sobe);
            if (novaRaiz)
                ContaPasso(EPasso::Raiz, "bmais-insere.12", pai, nullptr, nullptr, sobe);
        }
        // The new root holds one key and has no entry in Caminho, so the climb ends here.
        if (novaRaiz)
            return;
        x = pai;
        --d;
    }
}

// Goes to the leaf even when an inner node holds the key: a separator only guides the descent and
// does not prove that the key is present. Returns the leaf holding it, or null.
CNoBMais* CBMais::Busca(int Chave) const {
    const std::int16_t k = W16(Chave);
    CNoBMais* x = RaizB();
    while (!x->Folha)
        x = x->Filhos[x->PrimeiraMaior(k)];
    const int pos = x->PrimeiraNaoMenor(k);
    return pos < x->QtdChaves && x->Chaves[pos] == k ? x : nullptr;
}

int CBMais::EstaContido(int Chave) {
    // With no observer the plain search answers; otherwise the same descent is made through Desce
    // so that each step is told.
    if (Observador == nullptr)
        return Busca(Chave) != nullptr ? 1 : 0;
    const std::int16_t k = W16(Chave);
    SNivel caminho[ProfundidadeMax];
    CNoBMais* folha = caminho[Desce(k, caminho, "bmais-busca.5")].No;
    const int pos = folha->PrimeiraNaoMenor(k);
    const bool achou = pos < folha->QtdChaves && folha->Chaves[pos] == k;
    if (achou)
        ContaResultado(folha, k, true, "bmais-busca.6");
    else
        ContaResultado(folha->QtdChaves > 0 ? folha : nullptr, k, false, "bmais-busca.7");
    return achou ? 1 : 0;
}

// An absent key changes neither the mark nor the drawing.
void CBMais::Marca(HDC DC, int Chave, TScroller* Scroller) {
    CNoBMais* n = Busca(Chave);
    if (n == nullptr)
        return;
    n->Marcado = 1;
    Marcado = n;
    n->Mostra(DC, Scroller);
}

// Counts the keys from De to Ate, both ends included and in either order, so 20 to 10 means 10 to
// 20. It descends once and then follows the chain of leaves. Keys found are appended to Achadas,
// and Primeira gets the leaf of the first one or null; either pointer may be null.
int CBMais::BuscaIntervalo(int De, int Ate, std::vector<std::int16_t>* Achadas,
                           CNoBMais** Primeira) {
    std::int16_t lo = W16(De);
    std::int16_t hi = W16(Ate);
    if (hi < lo)
        std::swap(lo, hi);
    const bool contar = Observador != nullptr;
    if (Primeira != nullptr)
        *Primeira = nullptr;
    // Down to the first leaf that can hold lo: left of a separator equal to it, since keys equal
    // to a separator may also end the subtree left of it.
    CNoBMais* x = RaizB();
    while (!x->Folha) {
        // With leaves 3 5 and 8 8 9 under the separator 8, the range 8 to 8 starts at the left
        // leaf, skips both its keys, counts two in the next leaf and stops at 9.
        const int pos = x->PrimeiraNaoMenor(lo);
        if (contar) [[unlikely]]
            ContaDescida(x, lo, pos, "bmais-intervalo.5");
        x = x->Filhos[pos];
    }
    int total = 0;
    for (bool primeira = true;; primeira = false) {
        if (contar && !primeira) [[unlikely]]
            ContaPasso(EPasso::SegueFolha, "bmais-intervalo.9", x, nullptr, nullptr, lo, total);
        bool passou = false;
        for (int i = 0; i < x->QtdChaves; ++i) {
            const std::int16_t c = x->Chaves[i];
            if (c < lo)
                continue;
            if (c > hi) {
                // The break leaves only the loop over this leaf's keys; the flag ends the walk
                // along the leaves, since the keys that follow are larger still.
                passou = true;
                break;
            }
            if (total == 0 && Primeira != nullptr)
                *Primeira = x;
            ++total;
            if (Achadas != nullptr)
                Achadas->push_back(c);
        }
        if (passou || x->Proxima == nullptr)
            break;
        x = x->Proxima;
    }
    if (contar) [[unlikely]] {
        SPasso p;
        p.Tipo = total > 0 ? EPasso::Encontrado : EPasso::Ausente;
        p.Nos[0] = x->QtdChaves > 0 ? x : nullptr;
        p.Chave = lo;
        p.Valor = total;
        p.Valor2 = hi;
        p.Linha = "bmais-intervalo.10";
        ContaPasso(p);
    }
    return total;
}

// Removes one occurrence of the key, the first in the leaf the descent reaches, and does nothing
// but tell the result when it is absent. The separators are put right before Rebalanceia, which
// reads and moves them.
void CBMais::Deleta(int Chave) {
    const std::int16_t k = W16(Chave);
    const bool contar = Observador != nullptr;
    SNivel caminho[ProfundidadeMax];
    const int d = Desce(k, caminho, contar ? "bmais-deleta.4" : nullptr);
    CNoBMais* folha = caminho[d].No;
    const int pos = folha->PrimeiraNaoMenor(k);
    if (pos >= folha->QtdChaves || folha->Chaves[pos] != k) {
        if (contar) [[unlikely]]
            ContaResultado(folha->QtdChaves > 0 ? folha : nullptr, k, false, "bmais-deleta.5");
        return;
    }
    if (contar) [[unlikely]]
        ContaResultado(folha, k, true, "bmais-deleta.6");
    folha->RemoveEm(pos);
    if (contar) [[unlikely]]
        ContaPasso(EPasso::RemoveFolha, "bmais-deleta.7", folha, nullptr, nullptr, k, k);
    // Removing the first key outdates the separator that named it. A leaf left empty has no first
    // key to offer yet, so Rebalanceia puts that right once the leaf has been refilled or merged.
    if (pos == 0 && folha->QtdChaves > 0)
        AcertaSeparador(caminho, d, folha, "bmais-deleta.8");
    Rebalanceia(caminho, d, folha);
}

// Does nothing: a node here can hold several keys, so deletion goes by key.
void CBMais::Deleta(CNo* /*x*/) {}

void CBMais::AcertaSeparador(SNivel (&Caminho)[ProfundidadeMax], int d, CNoBMais* x,
                             const char* Linha) {
    if (x->QtdChaves == 0)
        return;
    // The nearest ancestor where the path turns right of a key: that key names the first key of
    // the subtree x begins. None when x is the leftmost node of the tree.
    for (int j = d - 1; j >= 0; --j) {
        // Child 0 has no key to its left in this node, so the search goes further up. If the path
        // took child 2 of the root and then child 0, the separator is key 1 of the root.
        const int filho = Caminho[j].Filho;
        if (filho == 0)
            continue;
        CNoBMais* a = Caminho[j].No;
        const std::int16_t antiga = a->Chaves[filho - 1];
        if (antiga == x->Chaves[0])
            return;
        a->Chaves[filho - 1] = x->Chaves[0];
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Substitui, Linha, a, x, nullptr, antiga, x->Chaves[0]);
        return;
    }
}

// Repairs x, at depth d of Caminho, when it has fewer than t - 1 keys. Borrowing from a sibling
// keeps the parent's key count and ends the work; merging takes a key from the parent, so the loop
// goes on there. The root is exempt from the minimum.
void CBMais::Rebalanceia(SNivel (&Caminho)[ProfundidadeMax], int d, CNoBMais* x) {
    const int t = GrauMinimo;
    const bool contar = Observador != nullptr;
    for (;;) {
        if (d == 0) {
            // Root rule: an inner root left without keys gives way to its only child.
            if (!x->Folha && x->QtdChaves == 0) {
                // The child must become the root before x, which holds the pointer to it, is
                // freed.
                Raiz = x->Filhos[0];
                Raiz->Pai = nullptr;
                Libera(x);
                if (contar) [[unlikely]]
                    ContaPasso(EPasso::Raiz, "bmais-deleta.16", RaizB());
            }
            return;
        }
        if (x->QtdChaves >= t - 1)
            return;
        CNoBMais* pai = Caminho[d - 1].No;
        const int ci = Caminho[d - 1].Filho;
        CNoBMais* esq = ci > 0 ? pai->Filhos[ci - 1] : nullptr;
        CNoBMais* dir = ci < pai->QtdChaves ? pai->Filhos[ci + 1] : nullptr;
        // A sibling lends only with t keys or more, so that it keeps the minimum of t - 1.
        if (esq != nullptr && esq->QtdChaves >= t) {
            if (x->Folha) {
                // For t = 3, with 1 2 3 on the left and 7 in x: x becomes 3 7, the sibling keeps 1
                // 2 and the separator becomes 3.
                x->InsereEm(0, esq->Chaves[esq->QtdChaves - 1], nullptr);
                esq->RemoveEm(esq->QtdChaves - 1);
                pai->Chaves[ci - 1] = x->Chaves[0];
            } else {
                // The separator comes down in front, the sibling's last child comes along, and
                // the sibling's last key goes up.
                CNoBMais* filho = esq->Filhos[esq->QtdChaves];
                // For t = 3, with 10 20 30 on the left, separator 40 and 50 in x: x becomes 40 50,
                // 30 goes up and 10 20 stay. A key passing straight across would skip the
                // separator and break the order.
                for (int i = x->QtdChaves; i > 0; --i)
                    x->Chaves[i] = x->Chaves[i - 1];
                for (int i = x->QtdChaves + 1; i > 0; --i)
                    x->Filhos[i] = x->Filhos[i - 1];
                x->Chaves[0] = pai->Chaves[ci - 1];
                x->Filhos[0] = filho;
                filho->Pai = x;
                ++x->QtdChaves;
                pai->Chaves[ci - 1] = esq->Chaves[esq->QtdChaves - 1];
                esq->Filhos[esq->QtdChaves] = nullptr;
                --esq->QtdChaves;
            }
            if (contar) [[unlikely]]
                ContaEmprestimo(EPasso::EmprestaEsq, "bmais-deleta.11", x, esq, pai,
                                pai->Chaves[ci - 1]);
            return;
        }
        if (dir != nullptr && dir->QtdChaves >= t) {
            if (x->Folha) {
                x->InsereEm(x->QtdChaves, dir->Chaves[0], nullptr);
                dir->RemoveEm(0);
                // The separator names the sibling's new first key. With 1 in x and 5 6 7 on the
                // right, x becomes 1 5, the sibling 6 7 and the separator 6.
                pai->Chaves[ci] = dir->Chaves[0];
            } else {
                CNoBMais* filho = dir->Filhos[0];
                // The mirror of the left case: with 10 in x, separator 20 and 30 40 50 on the
                // right, x becomes 10 20, 30 goes up and 40 50 stay.
                x->Chaves[x->QtdChaves] = pai->Chaves[ci];
                x->Filhos[x->QtdChaves + 1] = filho;
                filho->Pai = x;
                ++x->QtdChaves;
                pai->Chaves[ci] = dir->Chaves[0];
                for (int i = 0; i < dir->QtdChaves - 1; ++i)
                    dir->Chaves[i] = dir->Chaves[i + 1];
                for (int i = 0; i < dir->QtdChaves; ++i)
                    dir->Filhos[i] = dir->Filhos[i + 1];
                dir->Filhos[dir->QtdChaves] = nullptr;
                --dir->QtdChaves;
            }
            if (contar) [[unlikely]]
                ContaEmprestimo(EPasso::EmprestaDir, "bmais-deleta.13", x, dir, pai,
                                pai->Chaves[ci]);
            // A leaf that was empty begins with the borrowed key now.
            if (x->Folha)
                AcertaSeparador(Caminho, d, x, "bmais-deleta.13");
            return;
        }
        // No sibling can spare a key: the right one of the pair goes into the left one.
        CNoBMais* destino = esq != nullptr ? esq : x;
        // The pair is x with its left sibling when there is one, otherwise with its right. Two
        // leaves then hold at most (t - 2) + (t - 1) = 2t - 3 keys; two inner nodes hold one more,
        // the separator that comes down. Both fit below the limit of 2t - 1.
        CNoBMais* fonte = esq != nullptr ? x : dir;
        const int sep = esq != nullptr ? ci - 1 : ci;
        if (fonte == nullptr)
            return; // a parent with one child only: not a tree this class builds
        // Kept now because RemoveEm overwrites or drops this key in the parent before the step is
        // told.
        const std::int16_t separador = pai->Chaves[sep];
        const bool vazio = destino->QtdChaves == 0;
        if (destino->Folha) {
            // The separator goes: it only named the first key of the right leaf.
            for (int i = 0; i < fonte->QtdChaves; ++i)
                destino->Chaves[destino->QtdChaves + i] = fonte->Chaves[i];
            destino->QtdChaves = W16(destino->QtdChaves + fonte->QtdChaves);
            // Takes the emptied leaf out of the chain before it is freed.
            destino->Proxima = fonte->Proxima;
        } else {
            const int n = destino->QtdChaves;
            // An inner separator comes down between the two halves: the first child of fonte needs
            // a key on its left.
            destino->Chaves[n] = separador;
            for (int i = 0; i < fonte->QtdChaves; ++i)
                destino->Chaves[n + 1 + i] = fonte->Chaves[i];
            for (int i = 0; i <= fonte->QtdChaves; ++i) {
                destino->Filhos[n + 1 + i] = fonte->Filhos[i];
                destino->Filhos[n + 1 + i]->Pai = destino;
            }
            destino->QtdChaves = W16(n + 1 + fonte->QtdChaves);
        }
        // Also drops the child right of the separator, which is fonte, so the parent no longer
        // points to it when it is freed.
        pai->RemoveEm(sep);
        Libera(fonte);
        // As in the B-tree, a root left without keys is not named: it goes at once ("raiz").
        if (contar) [[unlikely]]
            ContaPasso(EPasso::Junta, "bmais-deleta.14", destino,
                       pai == Raiz && pai->QtdChaves == 0 ? nullptr : pai, nullptr, separador,
                       separador);
        // An empty leaf that took in its right neighbour begins with that neighbour's first key.
        if (destino == x && vazio && destino->Folha)
            AcertaSeparador(Caminho, d, destino, "bmais-deleta.14");
        x = pai;
        --d;
    }
}

void CBMais::Libera(CNoBMais* x) {
    // The mark must not outlive its node.
    if (Marcado == x)
        Marcado = nullptr;
    delete x;
}

// Draws a node before its children, and the arrows between leaves after the whole tree, in the
// outermost call. A root that is itself a leaf has no neighbour to point to.
void CBMais::PreOrderMostra(HDC DC, CNo* x) {
    auto* n = static_cast<CNoBMais*>(x);
    if (n == nullptr || n->QtdChaves <= 0)
        return;
    n->Mostra(DC, nullptr);
    if (!n->Folha)
        for (int i = 0; i <= n->QtdChaves; ++i) {
            n->Filhos[i]->Pai = n;
            PreOrderMostra(DC, n->Filhos[i]);
        }
    if (n != Raiz || n->Folha)
        return;
    // Every leaf has its place now: an arrow from each to its right neighbour.
    for (CNoBMais* f = PrimeiraFolha(); f != nullptr && f->Proxima != nullptr; f = f->Proxima)
        MostraElo(DC, f);
}

void CBMais::MostraElo(HDC DC, CNoBMais* f) const {
    // From the middle of its right side to the middle of the neighbour's left side.
    RECT a;
    RECT b;
    f->Coordenadas(a);
    f->Proxima->Coordenadas(b);
    const int y1 = (a.top + a.bottom) / 2;
    const int y2 = (b.top + b.bottom) / 2;
    const int x1 = a.right + 3; // past the shadow
    const int x2 = b.left - 1;
    const int ponta = Escala(5), abertura = Escala(3), margem = Escala(6);
    // The smaller and larger coordinates are sorted out because either leaf may stand higher. The
    // margin of Escala(6) covers the arrowhead, which reaches Escala(5) back and Escala(3) to each
    // side.
    const RECT alcance{W16(std::min(x1, x2) - margem), W16(std::min(y1, y2) - margem),
                       W16(std::max(x1, x2) + margem), W16(std::max(y1, y2) + margem)};
    if (!RectVisible(DC, &alcance))
        return;
    const CCanetaAresta caneta(DC);
    MoveTo(DC, x1, y1);
    LineTo(DC, x2, y2);
    MoveTo(DC, x2, y2);
    LineTo(DC, x2 - ponta, y2 - abertura);
    MoveTo(DC, x2, y2);
    LineTo(DC, x2 - ponta, y2 + abertura);
}

// Returns the first node under the point, parents before children and left before right, or null.
CNo* CBMais::PreOrderCursorContido(int x, int y, CNo* No) {
    auto* n = static_cast<CNoBMais*>(No);
    if (n == nullptr || n->QtdChaves <= 0)
        return nullptr;
    if (n->CursorContido(x, y))
        return n;
    if (n->Folha)
        return nullptr;
    for (int i = 0; i <= n->QtdChaves; ++i)
        if (CNo* a = PreOrderCursorContido(x, y, n->Filhos[i]))
            return a;
    return nullptr;
}

// Pos is the index of the child the descent takes, not of a key that matched.
void CBMais::ContaDescida(const CNoBMais* x, std::int16_t k, int Pos, const char* Linha) {
    SPasso p;
    p.Tipo = EPasso::Compara;
    p.Nos[0] = x;
    p.Chave = k;
    p.Lado = 1;
    p.Valor = Pos;
    p.Linha = Linha;
    ContaPasso(p);
}

// Called after the keys have moved, so Separador is the parent's new key.
void CBMais::ContaEmprestimo(EPasso Tipo, const char* Linha, const CNoBMais* x,
                             const CNoBMais* Irmao, const CNoBMais* Pai, int Separador) {
    SPasso p;
    p.Tipo = Tipo;
    p.Nos[0] = x;
    p.Nos[1] = Irmao;
    p.Nos[2] = Pai;
    p.Outros[0] = Irmao;
    p.Chave = Separador;
    p.Valor = Separador;
    p.Linha = Linha;
    ContaPasso(p);
}
