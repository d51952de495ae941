// SPDX-License-Identifier: GPL-3.0-or-later

#include "btree.h"

#include "ambiente.h"
#include "geral.h"
#include "w16.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// Cria sizes its block and the constructor lays out the arrays from separate calls of this clamp,
// so both arrive at the same t for the same Grau.
int GrauDoNo(int Grau) {
    return std::clamp(Grau, CBTree::GrauMinimoMin, CBTree::GrauMinimoMax);
}

// Room for 2t - 1 elements followed by 2t children; the children stay aligned since an element
// is a multiple of a pointer's alignment.
std::size_t BytesDosArrays(int t) {
    // Filhos starts right after the last element, so it is aligned only if the element size is a
    // multiple of the pointer's alignment. For t = 2 the room is 3 elements and 4 child pointers.
    static_assert(sizeof(SElemento) % alignof(CNoBTree*) == 0);
    return sizeof(SElemento) * static_cast<std::size_t>(2 * t - 1) +
           sizeof(CNoBTree*) * static_cast<std::size_t>(2 * t);
}

} // namespace

// ---- CNoBTree ---------------------------------------------------------------------------------

// Defined here rather than as a default argument: CBTree, whose constant it takes, is declared
// after the node.
CNoBTree::CNoBTree(int PFolha) : CNoBTree(PFolha, CBTree::GrauMinimoMax, nullptr) {}

CNoBTree::CNoBTree(int PFolha, int Grau) : CNoBTree(PFolha, Grau, nullptr) {}

// Every node made by Cria or CriaNoPool has one word before it: the pool its slot belongs to,
// or null for memory from operator new. Its delete reads it to give the memory back.
namespace {

constexpr std::size_t Cabecalho = sizeof(CPoolNos*);
static_assert(Cabecalho % alignof(CNoBTree) == 0);

} // namespace

std::size_t CNoBTree::BytesDoBloco(int Grau) {
    static_assert(sizeof(CNoBTree) % alignof(SElemento) == 0);
    return Cabecalho + sizeof(CNoBTree) + BytesDosArrays(GrauDoNo(Grau));
}

CNoBTree* CNoBTree::Cria(int PFolha, int Grau) {
    void* bloco = ::operator new(BytesDoBloco(Grau));
    return ConstroiApos(bloco, nullptr, PFolha, Grau);
}

CNoBTree* CNoBTree::CriaNoPool(CPoolNos& Pool, int PFolha, int Grau) {
    void* bloco = Pool.Aloca(BytesDoBloco(Grau));
    if (bloco == nullptr)
        return nullptr;
    return ConstroiApos(bloco, &Pool, PFolha, Grau);
}

void* CNoBTree::operator new(std::size_t n) {
    void* bloco = ::operator new(Cabecalho + n);
    *static_cast<CPoolNos**>(bloco) = nullptr;
    return static_cast<unsigned char*>(bloco) + Cabecalho;
}

void CNoBTree::operator delete(void* p) {
    if (p == nullptr)
        return;
    void* bloco = static_cast<unsigned char*>(p) - Cabecalho;
    CPoolNos* pool = *static_cast<CPoolNos**>(bloco);
    if (pool != nullptr)
        pool->Devolve(bloco);
    else
        ::operator delete(bloco);
}

CNoBTree* CNoBTree::ConstroiApos(void* Bloco, CPoolNos* Pool, int PFolha, int Grau) {
    *static_cast<CPoolNos**>(Bloco) = Pool;
    void* p = static_cast<unsigned char*>(Bloco) + Cabecalho;
    return ::new (p) CNoBTree(PFolha, Grau, static_cast<unsigned char*>(p) + sizeof(CNoBTree));
}

CNoBTree::CNoBTree(int PFolha, int Grau, void* Arrays) : CNo(0), Folha(W16(PFolha)) {
    QtdChaves = 0;
    // Sized from the degree: a node of degree 2 takes a tenth of the room of one of degree 20,
    // which keeps large trees of small degree compact.
    const int t = GrauDoNo(Grau);
    Capacidade = W16(2 * t - 1);
    // Bloco is set only when the node allocates its arrays itself. For a node made by Cria it
    // stays null, so the destructor's delete of it does nothing and the arrays go with the node's
    // memory.
    Bloco = Arrays == nullptr ? ::operator new(BytesDosArrays(t)) : nullptr;
    unsigned char* base = static_cast<unsigned char*>(Arrays != nullptr ? Arrays : Bloco);
    Elementos = reinterpret_cast<SElemento*>(base);
    // The memory is raw, so each slot has to be constructed before the edits may assign to it.
    for (int i = 0; i < 2 * t - 1; ++i)
        ::new (static_cast<void*>(Elementos + i)) SElemento();
    Filhos = reinterpret_cast<CNoBTree**>(base + sizeof(SElemento) * (2 * t - 1));
    for (int i = 0; i < 2 * t; ++i)
        ::new (static_cast<void*>(Filhos + i)) CNoBTree*(nullptr);
}

CNoBTree::~CNoBTree() {
    ::operator delete(Bloco);
}

void CNoBTree::Busca(int Chave) {
    const std::int16_t k = W16(Chave);
    int i = 0;
    // The bound is tested before the key is read. For keys 10, 20, 20, 30, seeking 20 stops at Pos
    // 1 with Achou 1; seeking 40 stops at Pos 4, which equals QtdChaves and is still a valid child
    // index in an inner node.
    while (i < QtdChaves && Elementos[i].Chave < k)
        ++i;
    Achou = (i < QtdChaves && Elementos[i].Chave == k) ? 1 : 0;
    Pos = W16(i);
}

void CNoBTree::Insere(int Chave) {
    assert(QtdChaves < Capacidade);
    if (QtdChaves >= Capacidade)
        return;
    const std::int16_t k = W16(Chave);
    int i = QtdChaves - 1;
    // Shifts from the top down, so no element is overwritten before it is copied. The strict
    // comparison stops at an equal key, which puts the new key after it.
    while (i >= 0 && Elementos[i].Chave > k) {
        Elementos[i + 1] = Elementos[i];
        --i;
    }
    // Only the key field: the slot keeps whatever satellite it held.
    Elementos[i + 1].Chave = k;
    ++QtdChaves;
}

void CNoBTree::InsereComFilhoEsq(int Chave, CNoBTree* Filho) {
    assert(QtdChaves < Capacidade);
    if (QtdChaves >= Capacidade)
        return;
    for (int i = QtdChaves - 1; i >= 0; --i)
        Elementos[i + 1] = Elementos[i];
    Elementos[0].Chave = W16(Chave);
    // The key is counted before the child goes in, so InsereFilho's range check and shift work
    // with the new count. A borrowing node starts with t - 1 keys and reaches t, and t + 1 still
    // fits in 2t - 1 because t is at least 2.
    ++QtdChaves;
    InsereFilho(Filho, 0);
}

void CNoBTree::InsereComFilhoDir(int Chave, CNoBTree* Filho) {
    assert(QtdChaves < Capacidade);
    if (QtdChaves >= Capacidade)
        return;
    const std::int16_t k = W16(Chave);
    int i = QtdChaves - 1;
    while (i >= 0 && Elementos[i].Chave > k) {
        Elementos[i + 1] = Elementos[i];
        --i;
    }
    Elementos[i + 1].Chave = k;
    ++QtdChaves;
    // The key landed at i + 1, so the child right of it is i + 2. With one key 10 and a new key
    // 20, i ends at 0, the key goes to slot 1 and the child to slot 2.
    InsereFilho(Filho, i + 2);
}

void CNoBTree::InsereFilho(CNoBTree* Filho, int Pos) {
    // The highest index written is QtdChaves + 1.
    assert(QtdChaves + 1 <= Capacidade && Pos >= 0 && Pos <= QtdChaves + 1);
    // Filhos has Capacidade + 1 entries, so index QtdChaves + 1 is inside the array exactly while
    // QtdChaves + 1 does not exceed Capacidade.
    if (QtdChaves + 1 > Capacidade || Pos < 0 || Pos > QtdChaves + 1)
        return;
    for (int i = QtdChaves; i >= Pos; --i)
        Filhos[i + 1] = Filhos[i];
    Filhos[Pos] = Filho;
}

void CNoBTree::InsereElemento(SElemento Elemento, int Pos) {
    assert(QtdChaves < Capacidade && Pos >= 0 && Pos <= QtdChaves);
    if (QtdChaves >= Capacidade || Pos < 0 || Pos > QtdChaves)
        return;
    for (int i = QtdChaves - 1; i >= Pos; --i)
        Elementos[i + 1] = Elementos[i];
    Elementos[Pos] = Elemento;
    ++QtdChaves;
}

void CNoBTree::Deleta(int Chave) {
    // Busca stops at the first key not less than Chave, so for an absent key Pos would name the
    // next greater key, or QtdChaves, which DeletaPos refuses. Callers therefore pass only keys
    // the node holds.
    Busca(Chave);
    DeletaPos(Pos);
}

void CNoBTree::DeletaPos(int Pos) {
    assert(Pos >= 0 && Pos < QtdChaves);
    if (Pos < 0 || Pos >= QtdChaves)
        return;
    for (int i = Pos; i < QtdChaves - 1; ++i)
        Elementos[i] = Elementos[i + 1];
    // From keys 10, 20, 30 with children c0 to c3, removing Pos 1 leaves 10, 30 with c0, c1, c3.
    // The child is only unlinked, not freed: the caller has merged it, will merge it, or has moved
    // it to another node.
    if (!Folha)
        for (int i = Pos + 1; i < QtdChaves; ++i)
            Filhos[i] = Filhos[i + 1];
    --QtdChaves;
}

void CNoBTree::DeletaPosEsq(int Pos) {
    assert(Pos >= 0 && Pos < QtdChaves);
    if (Pos < 0 || Pos >= QtdChaves)
        return;
    for (int i = Pos; i < QtdChaves - 1; ++i)
        Elementos[i] = Elementos[i + 1];
    // Starts one index lower than DeletaPos, so child Pos itself is overwritten. Removing key 0 of
    // 10, 20, 30 leaves children c1, c2, c3, as needed after the first child has gone to a
    // sibling.
    if (!Folha)
        for (int i = Pos; i < QtdChaves; ++i)
            Filhos[i] = Filhos[i + 1];
    --QtdChaves;
}

void CNoBTree::AjustaCoordFilhos() {
    if (Folha)
        return;
    const int n = std::min<int>(QtdChaves, Capacidade);
    const std::int16_t Size = W16(W16(Coord.ColDir - Coord.ColEsq) / (n + 1));
    std::int16_t iCol = Coord.ColEsq;
    for (int i = 0; i <= n; ++i) {
        // With three or more keys every second child sits 15 pixels lower, so that neighbouring
        // boxes, 30 pixels wide per key, stand apart.
        const int linha = Coord.Linha + Escala((n > 2 && i % 2 == 1) ? 55 : 40);
        Filhos[i]->CNo::SetaCoord(iCol, W16(iCol + Size), linha);
        iCol = W16(iCol + Size);
    }
}

void CNoBTree::Texto(char (&texto)[TamanhoTexto]) const {
    texto[0] = '\0';
    const int n = std::min<int>(QtdChaves, Capacidade);
    std::size_t usado = 0;
    for (int i = 0; i < n; ++i) {
        const char* formato = i < n - 1 ? "%3i |" : "%3i";
        const int escrito = std::snprintf(texto + usado, sizeof texto - usado, formato,
                                          static_cast<int>(Elementos[i].Chave));
        // snprintf returns the length it would have written, which can exceed the room left.
        // Capping usado at the last byte keeps the next write position and the remaining size
        // valid. Keys 5 and 120 give "  5 |120".
        if (escrito > 0)
            usado = std::min(usado + static_cast<std::size_t>(escrito), sizeof texto - 1);
    }
}

int CNoBTree::LarguraNecessaria(HDC DC, const char* /*Str*/) {
    char texto[TamanhoTexto];
    Texto(texto);
    return LarguraDoTexto(DC, texto, AlturaDaBTree());
}

void CNoBTree::DesenhaNo(HDC DC, const char* /*Str*/, RECT r) {
    char texto[TamanhoTexto];
    Texto(texto);
    const COLORREF texto_cor = Marcado ? Ambiente->CorBTreeF : Ambiente->CorBTreeT;
    const COLORREF fundo_cor = Marcado ? Ambiente->CorBTreeT : Ambiente->CorBTreeF;
    MostraTexto(DC, texto, r.left, r.top, r.right, r.bottom, texto_cor, AlturaDaBTree(), 1,
                fundo_cor);
}

// ---- CBTree -----------------------------------------------------------------------------------

CBTree::CBTree(int PGrauMinimo)
    : GrauMinimo(W16(std::clamp(PGrauMinimo, GrauMinimoMin, GrauMinimoMax))) {
    Raiz = NovoNoB(1);
}

CBTree::~CBTree() {
    std::vector<CNoBTree*> pilha;
    if (Raiz != nullptr)
        pilha.push_back(RaizB());
    while (!pilha.empty()) {
        CNoBTree* n = pilha.back();
        pilha.pop_back();
        // The children are pushed before the node is deleted, because its child array is released
        // with it.
        if (!n->Folha)
            for (int i = 0; i <= n->QtdChaves; ++i)
                pilha.push_back(n->Filhos[i]);
        delete n;
    }
    // The base destructor then finds nothing to release.
    Raiz = nullptr;
    Marcado = nullptr;
}

CNoBTree* CBTree::NovoNoB(int PFolha) {
    if (EsteTipo<CBTree>())
        if (CNoBTree* n = CNoBTree::CriaNoPool(PoolProprio(), PFolha, GrauMinimo))
            return n;
    return CNoBTree::Cria(PFolha, GrauMinimo);
}

CNo* CBTree::Insere(int Chave) {
    CNoBTree* r = RaizB();
    if (r->QtdChaves == 2 * GrauMinimo - 1) {
        CNoBTree* s = NovoNoB(0);
        Raiz = s;
        s->InsereFilho(r, 0);
        r->Pai = s;
        Split(s, 0, r);
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Raiz, "b-insere.4", s, nullptr, nullptr, W16(Chave));
        return InsereNaoCheio(s, Chave);
    }
    return InsereNaoCheio(r, Chave);
}

void CBTree::Split(CNoBTree* x, int i, CNoBTree* y) {
    const int t = GrauMinimo;
    CNoBTree* z = NovoNoB(0);
    z->Folha = y->Folha;
    z->QtdChaves = W16(t - 1);
    for (int j = 0; j <= t - 2; ++j)
        z->Elementos[j] = y->Elementos[j + t];
    if (!y->Folha)
        for (int j = 0; j <= t - 1; ++j) {
            z->Filhos[j] = y->Filhos[j + t];
            z->Filhos[j]->Pai = z;
        }
    y->QtdChaves = W16(t - 1);
    z->Pai = x;
    x->InsereFilho(z, i + 1);
    x->InsereElemento(y->Elementos[t - 1], i);
    if (Observador != nullptr) [[unlikely]]
        ContaPasso(EPasso::Divide, "b-insere.15", y, x, z, 0, x->ChaveAt(i));
}

CNoBTree* CBTree::InsereNaoCheio(CNoBTree* x, int Chave) {
    const std::int16_t k = W16(Chave);
    // Read once: the node edits below write through pointers the compiler cannot tell from
    // the tree's own fields.
    const bool contar = Observador != nullptr;
    for (;;) {
        if (x->Folha) {
            x->Insere(k);
            if (contar) [[unlikely]]
                ContaPasso(EPasso::InsereFolha, k, x, "b-insere.12");
            return x;
        }
        x->Busca(k);
        if (contar) [[unlikely]]
            ContaPasso(EPasso::Compara, k, x, "b-insere.7");
        CNoBTree* filho = x->Filhos[x->Pos];
        if (filho->QtdChaves == 2 * GrauMinimo - 1) {
            Split(x, x->Pos, filho);
            // A key equal to the median that moved up stays left of it.
            if (x->ChaveAt(x->Pos) < k)
                ++x->Pos;
            // The median now in x decides between the two halves.
            if (contar) [[unlikely]]
                ContaPasso(EPasso::Compara, k, x, "b-insere.10");
        }
        x = x->Filhos[x->Pos];
    }
}

void CBTree::ContaPasso(EPasso Tipo, std::int16_t Chave, CNoBTree* x, const char* Linha) {
    SPasso p;
    p.Tipo = Tipo;
    p.Nos[0] = x;
    p.Chave = Chave;
    p.Linha = Linha;
    if (Tipo == EPasso::Compara) {
        p.Lado = 1;
        p.Valor = x->Pos;
    } else {
        p.Valor = Chave;
    }
    CArvoreBinaria::ContaPasso(p);
}

// The subtree must hold a key, as the node reached is read without a test. DeletaSub calls this
// and Maximo only on children with at least t keys.
int CBTree::Minimo(CNoBTree* x) {
    while (!x->Folha)
        x = x->MinimoFilho();
    return x->MinimoChave();
}

int CBTree::Maximo(CNoBTree* x) {
    while (!x->Folha)
        x = x->MaximoFilho();
    return x->MaximoChave();
}

// Returns the first node on the way down that holds the key, so with equal keys it is the one
// nearest the root. Reaching a leaf without a match ends the search with null.
CNoBTree* CBTree::Busca(CNoBTree* x, int Chave) {
    for (;;) {
        x->Busca(Chave);
        if (x->Achou)
            return x;
        if (x->Folha)
            return nullptr;
        x = x->Filhos[x->Pos];
    }
}

void CBTree::Deleta(int Chave) {
    DeletaSub(RaizB(), Chave);
}

void CBTree::Deleta(CNo* /*x*/) {}

void CBTree::DeletaSub(CNoBTree* x, int Chave) {
    const int t = GrauMinimo;
    std::int16_t k = W16(Chave);
    const bool contar = Observador != nullptr;
    // What the descent changed, for the caption of a key that is not there after all.
    int juntas = 0, emprestimos = 0;
    // Each round enters one node, one level lower: the root, or a node holding at least t keys.
    for (;;) {
        x->Busca(k);
        const int pos = x->Pos;
        if (x->Achou) {
            if (contar) [[unlikely]]
                ContaPasso(EPasso::Encontrado, "b-deleta.3", x, nullptr, nullptr, k);
            if (x->Folha) {
                DeletaEfetivamente(x, k);
                if (contar) [[unlikely]] {
                    SPasso p;
                    p.Tipo = EPasso::RemoveFolha;
                    p.Nos[0] = x;
                    p.Chave = k;
                    p.Valor = k;
                    p.Caso = 1;
                    p.Linha = "b-deleta.4";
                    ContaPasso(p);
                }
                return;
            }
            CNoBTree* y = x->FilhoEsq(pos);
            CNoBTree* z = x->FilhoDir(pos);
            if (y->QtdChaves >= t || z->QtdChaves >= t) {
                // The predecessor (or the successor) takes the key's place and is deleted below.
                const bool antecessor = y->QtdChaves >= t;
                CNoBTree* filho = antecessor ? y : z;
                const std::int16_t novo = W16(antecessor ? Maximo(y) : Minimo(z));
                x->SubstChave(pos, novo);
                if (contar) [[unlikely]] {
                    SPasso p;
                    p.Tipo = EPasso::Substitui;
                    p.Nos[0] = x;
                    p.Nos[1] = filho;
                    p.Chave = k;
                    p.Valor = novo;
                    p.Lado = antecessor ? -1 : 1;
                    p.Caso = 2;
                    p.SubCaso = antecessor ? 'a' : 'b';
                    p.Linha = antecessor ? "b-deleta.7" : "b-deleta.9";
                    ContaPasso(p);
                }
                x = filho;
                k = novo;
            } else {
                const bool raiz = x == Raiz && x->QtdChaves == 1;
                Merge(y, z, k);
                DeletaEfetivamente(x, k);
                if (contar) [[unlikely]]
                    ContaJunta("b-deleta.11", 2, 'c', k, y, raiz ? nullptr : x);
                x = y;
            }
            continue;
        }
        if (x->Folha) {
            if (contar) [[unlikely]] {
                SPasso p;
                p.Tipo = EPasso::Ausente;
                p.Nos[0] = x->QtdChaves > 0 ? x : nullptr;
                p.Chave = k;
                p.Valor = juntas;
                p.Valor2 = emprestimos;
                p.Linha = "b-deleta.13";
                ContaPasso(p);
            }
            return; // not in the tree
        }
        if (contar) [[unlikely]]
            ContaPasso(EPasso::Compara, k, x, "b-deleta.14");
        CNoBTree* y = x->Filhos[pos];
        if (y->QtdChaves >= t) {
            x = y;
            continue;
        }
        if (contar) [[unlikely]]
            ContaPasso(EPasso::PoucasChaves, "b-garante.3", y, x, nullptr, k, t - 1);
        CNoBTree* IrmaoE = x->IrmaoEsq(pos);
        CNoBTree* IrmaoD = x->IrmaoDir(pos);
        const bool raiz = x == Raiz && x->QtdChaves == 1;
        if ((IrmaoE != nullptr && IrmaoE->QtdChaves >= t) ||
            (IrmaoD != nullptr && IrmaoD->QtdChaves >= t)) {
            const bool esquerdo = IrmaoE != nullptr && IrmaoE->QtdChaves >= t;
            CNoBTree* irmao = esquerdo ? IrmaoE : IrmaoD;
            if (esquerdo)
                Rouba1Esquerdo(y, IrmaoE, x);
            else
                Rouba1Direito(y, IrmaoD, x);
            ++emprestimos;
            if (contar) [[unlikely]] {
                SPasso p;
                p.Tipo = esquerdo ? EPasso::EmprestaEsq : EPasso::EmprestaDir;
                p.Nos[0] = y;
                p.Nos[1] = irmao;
                p.Nos[2] = x;
                p.Outros[0] = irmao;
                p.Chave = k;
                // The separator came down into y; the sibling's key nearest y went up.
                p.Valor = esquerdo ? y->MinimoChave() : y->MaximoChave();
                p.Valor2 = x->ChaveAt(esquerdo ? pos - 1 : pos);
                p.Caso = 3;
                p.SubCaso = 'a';
                p.Linha = esquerdo ? "b-garante.5" : "b-garante.7";
                ContaPasso(p);
            }
            x = y;
        } else if (IrmaoE != nullptr) {
            const std::int16_t ChaveT = W16(x->ChaveAt(pos - 1));
            x->DeletaPos(pos - 1); // drops the separator and y, the child right of it
            RegraRaiz(x);
            Merge(IrmaoE, y, ChaveT);
            ++juntas;
            if (contar) [[unlikely]]
                ContaJunta("b-garante.9", 3, 'b', ChaveT, IrmaoE, raiz ? nullptr : x);
            x = IrmaoE;
        } else {
            // Only the right sibling exists: y is child 0.
            const std::int16_t ChaveT = W16(x->ChaveAt(pos));
            DeletaEfetivamente(x, ChaveT);
            Merge(y, IrmaoD, ChaveT);
            ++juntas;
            if (contar) [[unlikely]]
                ContaJunta("b-garante.11", 3, 'b', ChaveT, y, raiz ? nullptr : x);
            x = y;
        }
    }
}

void CBTree::ContaJunta(const char* Linha, std::uint8_t Caso, char SubCaso, int Chave,
                        CNoBTree* Destino, CNoBTree* Pai) {
    // Told once the parent has let the key go, so that every node named is in the tree; a root
    // that went with its last key leaves the merged node as the new root.
    SPasso p;
    p.Tipo = EPasso::Junta;
    p.Nos[0] = Destino;
    p.Nos[1] = Pai;
    p.Chave = Chave;
    p.Valor = Chave;
    p.Caso = Caso;
    p.SubCaso = SubCaso;
    p.Linha = Linha;
    ContaPasso(p);
    if (Pai == nullptr)
        ContaPasso(EPasso::Raiz, Caso == 2 ? "b-deleta.11" : "b-garante.12", Destino, nullptr,
                   nullptr, Chave);
}

void CBTree::Merge(CNoBTree* Destino, CNoBTree* Fonte, int Chave) {
    // DeletaSub merges only two nodes of t - 1 keys each. Together with the separator that is 2t -
    // 1 keys, exactly a full node.
    assert(Destino->QtdChaves + 1 + Fonte->QtdChaves <= Destino->CapacidadeChaves());
    Destino->Elementos[Destino->QtdChaves].Chave = W16(Chave);
    ++Destino->QtdChaves;
    // Taken after the separator was counted, so n is both the slot of Fonte's first key and the
    // index of its first child. With 1 key in each node, the separator sits in slot 1 and Fonte's
    // key goes to slot 2, its children to 2 and 3.
    const int n = Destino->QtdChaves;
    for (int i = 0; i < Fonte->QtdChaves; ++i)
        Destino->Elementos[n + i] = Fonte->Elementos[i];
    if (!Destino->Folha)
        for (int i = 0; i <= Fonte->QtdChaves; ++i) {
            Destino->Filhos[n + i] = Fonte->Filhos[i];
            Destino->Filhos[n + i]->Pai = Destino;
        }
    Destino->QtdChaves = W16(Destino->QtdChaves + Fonte->QtdChaves);
    Libera(Fonte);
}

void CBTree::Rouba1Esquerdo(CNoBTree* Destino, CNoBTree* Fonte, CNoBTree* Pai) {
    // Relies on Busca having last run on Pai for the key being deleted, with no edit to Pai since.
    // Pos must be at least 1 here, as Fonte is child Pos - 1.
    const int pos = Pai->Pos;
    Destino->InsereComFilhoEsq(Pai->ChaveAt(pos - 1), Fonte->MaximoFilho());
    if (!Destino->Folha)
        Destino->MinimoFilho()->Pai = Destino;
    // Fonte's largest key and last child are read before DeletaPos, which drops both from Fonte.
    // With [10 | 20], separator 30 and [40], the result is [10], separator 20 and [30 | 40].
    Pai->SubstChave(pos - 1, Fonte->MaximoChave());
    Fonte->DeletaPos(Fonte->QtdChaves - 1);
}

void CBTree::Rouba1Direito(CNoBTree* Destino, CNoBTree* Fonte, CNoBTree* Pai) {
    const int pos = Pai->Pos;
    // The separator is not less than any key of Destino, so the ascending insertion places it last
    // and the borrowed child becomes the last child.
    Destino->InsereComFilhoDir(Pai->ChaveAt(pos), Fonte->MinimoFilho());
    if (!Destino->Folha)
        Destino->MaximoFilho()->Pai = Destino;
    Pai->SubstChave(pos, Fonte->MinimoChave());
    // The child that moved was Fonte's first, so the variant that drops the left child is needed;
    // DeletaPos would unlink the second child and leave the moved one in two nodes.
    Fonte->DeletaPosEsq(0);
}

void CBTree::DeletaEfetivamente(CNoBTree* x, int Chave) {
    x->Deleta(Chave);
    RegraRaiz(x);
}

void CBTree::RegraRaiz(CNoBTree* x) {
    // An empty leaf root is kept: it is the empty tree. Any node other than the root passes
    // through unchanged, so callers need not test for it.
    if (x == Raiz && x->QtdChaves == 0 && !x->Folha) {
        Raiz = x->MinimoFilho();
        // The new root's Pai still names the node about to be freed, so it is cleared first.
        Raiz->Pai = nullptr;
        Libera(x);
    }
}

void CBTree::Libera(CNoBTree* x) {
    if (Marcado == x)
        Marcado = nullptr;
    delete x;
}

int CBTree::EstaContido(int Chave) {
    if (Observador == nullptr)
        return Busca(RaizB(), Chave) != nullptr ? 1 : 0;
    // The same descent as Busca, telling each node it looks at.
    const std::int16_t k = W16(Chave);
    CNoBTree* x = RaizB();
    for (;;) {
        x->Busca(k);
        if (x->Achou) {
            ContaPasso(EPasso::Encontrado, "b-busca.4", x, nullptr, nullptr, k);
            return 1;
        }
        if (x->Folha) {
            // An empty tree has an empty leaf root, which shows nothing: no node to name.
            ContaResultado(x->QtdChaves > 0 ? x : nullptr, k, false, "b-busca.5");
            return 0;
        }
        ContaPasso(EPasso::Compara, k, x, "b-busca.6");
        x = x->Filhos[x->Pos];
    }
}

void CBTree::Marca(HDC DC, int Chave, TScroller* Scroller) {
    CNoBTree* n = Busca(RaizB(), Chave);
    if (n == nullptr)
        return;
    n->Marcado = 1;
    Marcado = n;
    n->Mostra(DC, Scroller);
}

void CBTree::PreOrderMostra(HDC DC, CNo* x) {
    // Recursion one level per tree level: the height grows with the logarithm of the key count.
    CNoBTree* n = static_cast<CNoBTree*>(x);
    if (n == nullptr || n->QtdChaves <= 0)
        return;
    n->Mostra(DC, nullptr);
    if (n->Folha)
        return;
    for (int i = 0; i <= n->QtdChaves; ++i) {
        n->Filhos[i]->Pai = n;
        PreOrderMostra(DC, n->Filhos[i]);
    }
}

CNo* CBTree::PreOrderCursorContido(int x, int y, CNo* No) {
    CNoBTree* n = static_cast<CNoBTree*>(No);
    // An empty node (the root leaf of an emptied tree) is not drawn, so its box still has the
    // width of its last measure: it must not be hit where it used to show keys.
    if (n == nullptr || n->QtdChaves <= 0)
        return nullptr;
    if (n->CursorContido(x, y))
        return n;
    if (n->Folha)
        return nullptr;
    // No subtree is ruled out by position; the children are tried from left to right, and the
    // first hit ends the walk at every level.
    for (int i = 0; i <= n->QtdChaves; ++i)
        if (CNo* a = PreOrderCursorContido(x, y, n->Filhos[i]))
            return a;
    return nullptr;
}
