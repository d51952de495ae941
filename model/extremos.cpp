#include "extremos.h"

#include "arvobina.h"
#include "bmais.h"
#include "btree.h"
#include "heap.h"
#include "legenda.h"
#include "passos.h"
#include "prefix.h"

#include <string>

namespace {

void Conta(CArvoreBinaria& arvore, EPasso tipo, const CNo* no, int lado, int valor,
           std::string texto) {
    if (arvore.Observador == nullptr)
        return;
    SPasso p;
    p.Tipo = tipo;
    p.Nos[0] = no;
    p.Chave = no->Chave;
    p.Lado = lado;
    p.Valor = valor;
    p.Legenda = std::move(texto);
    arvore.Observador->Passo(arvore, p);
}

const char* Menor(bool ultimo) {
    return ultimo ? "maior" : "menor";
}

CNo* DaBTree(CBTree& arvore, bool ultimo) {
    auto* no = static_cast<CNoBTree*>(arvore.Raiz);
    if (no == nullptr || no->QtdChaves == 0)
        return nullptr;
    while (no->Folha == 0) {
        const int filho = ultimo ? no->QtdChaves : 0;
        Conta(arvore, EPasso::Compara, no, +1, filho,
              legenda::Texto("Desce pelo ", ultimo ? "último" : "primeiro", " filho"));
        no = ultimo ? no->MaximoFilho() : no->MinimoFilho();
    }
    const int chave = ultimo ? no->MaximoChave() : no->ChaveAt(0);
    Conta(arvore, EPasso::Encontrado, no, 0, chave,
          legenda::Texto(chave, " é a ", Menor(ultimo), " chave"));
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
        Conta(arvore, EPasso::Compara, no, +1, filho,
              legenda::Texto("Desce pelo ", ultimo ? "último" : "primeiro", " filho"));
        no = no->Filhos[filho];
    }
    const int chave = no->ChaveAt(ultimo ? no->QtdChaves - 1 : 0);
    Conta(arvore, EPasso::Encontrado, no, 0, chave,
          legenda::Texto(chave, " é a ", Menor(ultimo), " chave, na ",
                         ultimo ? "última" : "primeira", " folha"));
    return no;
}

CNo* DoHeap(CHeap& arvore, bool ultimo) {
    CNo* no = ultimo ? arvore.Ultimo : arvore.Raiz;
    if (no == nullptr)
        return nullptr;
    Conta(arvore, EPasso::Encontrado, no, 0, 0,
          ultimo ? legenda::Texto(no->Chave, " está na última posição")
                 : legenda::Texto(no->Chave, " está na raiz: é a menor chave"));
    return no;
}

// Down one side as far as the links go: a search tree's extreme key, a code tree's extreme
// leaf (whose inner nodes always have both children).
CNo* PeloLado(CArvoreBinaria& arvore, bool ultimo, bool folha) {
    CNo* no = arvore.Raiz;
    if (no == nullptr)
        return nullptr;
    const char* lado = ultimo ? "direita" : "esquerda";
    for (CNo* proximo = ultimo ? no->FilhoDir : no->FilhoEsq; proximo != nullptr;
         proximo = ultimo ? no->FilhoDir : no->FilhoEsq) {
        Conta(arvore, EPasso::Compara, no, ultimo ? +1 : -1, 0,
              legenda::Texto(no->Chave, ": desce à ", lado));
        no = proximo;
    }
    if (folha)
        Conta(arvore, EPasso::Encontrado, no, 0, 0,
              legenda::Texto(ultimo ? "Última" : "Primeira", " folha: ", no->Chave));
    else
        Conta(arvore, EPasso::Encontrado, no, 0, 0,
              legenda::Texto(no->Chave, ": à ", lado, " não há nó; é a ", Menor(ultimo), " chave"));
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
