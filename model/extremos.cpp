// SPDX-License-Identifier: GPL-3.0-or-later

#include "extremos.h"

#include "arvobina.h"
#include "bmais.h"
#include "btree.h"
#include "heap.h"
#include "passos.h"
#include "prefix.h"

#include <string>

namespace {

// Tells one step of the walk; nothing is built while nobody listens.
void Conta(CArvoreBinaria& arvore, EPasso tipo, const CNo* no, bool ultimo, int valor, int chave) {
    if (arvore.Observador == nullptr)
        return;
    SPasso p;
    p.Tipo = tipo;
    p.Nos[0] = no;
    p.Chave = chave;
    p.Lado = ultimo ? +1 : -1;
    p.Valor = valor;
    arvore.Observador->Passo(arvore, p);
}

CNo* DaBTree(CBTree& arvore, bool ultimo) {
    auto* no = static_cast<CNoBTree*>(arvore.Raiz);
    if (no == nullptr || no->QtdChaves == 0)
        return nullptr;
    while (no->Folha == 0) {
        Conta(arvore, EPasso::DesceExtremo, no, ultimo, ultimo ? no->QtdChaves : 0, 0);
        no = ultimo ? no->MaximoFilho() : no->MinimoFilho();
    }
    const int chave = ultimo ? no->MaximoChave() : no->ChaveAt(0);
    Conta(arvore, EPasso::Extremo, no, ultimo, ExtremoBTree, chave);
    return no;
}

// The B+ tree: its first (last) key is in its first (last) leaf, down the first (last)
// children; an inner node's keys are copies of leaf keys.
CNo* DaBMais(CBMais& arvore, bool ultimo) {
    auto* no = static_cast<CNoBMais*>(arvore.Raiz);
    if (no == nullptr || no->QtdChaves == 0)
        return nullptr;
    while (no->Folha == 0) {
        const int filho = ultimo ? no->QtdChaves : 0;
        Conta(arvore, EPasso::DesceExtremo, no, ultimo, filho, 0);
        no = no->Filhos[filho];
    }
    const int chave = no->ChaveAt(ultimo ? no->QtdChaves - 1 : 0);
    Conta(arvore, EPasso::Extremo, no, ultimo, ExtremoBMais, chave);
    return no;
}

CNo* DoHeap(CHeap& arvore, bool ultimo) {
    CNo* no = ultimo ? arvore.Ultimo : arvore.Raiz;
    if (no == nullptr)
        return nullptr;
    Conta(arvore, EPasso::Extremo, no, ultimo, ultimo ? ExtremoUltimoDoHeap : ExtremoRaizDoHeap,
          no->Chave);
    return no;
}

// Down one side as far as the links go: a search tree's extreme key, a code tree's extreme
// leaf (whose inner nodes always have both children).
CNo* PeloLado(CArvoreBinaria& arvore, bool ultimo, bool folha) {
    CNo* no = arvore.Raiz;
    if (no == nullptr)
        return nullptr;
    for (CNo* proximo = ultimo ? no->FilhoDir : no->FilhoEsq; proximo != nullptr;
         proximo = ultimo ? no->FilhoDir : no->FilhoEsq) {
        Conta(arvore, EPasso::DesceExtremo, no, ultimo, 0, no->Chave);
        no = proximo;
    }
    Conta(arvore, EPasso::Extremo, no, ultimo, folha ? ExtremoFolha : ExtremoSemFilho, no->Chave);
    return no;
}

} // namespace

CNo* Extremo(CArvoreBinaria& arvore, bool ultimo) {
    if (auto* btree = dynamic_cast<CBTree*>(&arvore))
        return DaBTree(*btree, ultimo);
    if (auto* bmais = dynamic_cast<CBMais*>(&arvore))
        return DaBMais(*bmais, ultimo);
    if (auto* heap = dynamic_cast<CHeap*>(&arvore))
        return DoHeap(*heap, ultimo);
    return PeloLado(arvore, ultimo, dynamic_cast<CPrefix*>(&arvore) != nullptr);
}
