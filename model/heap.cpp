// SPDX-License-Identifier: GPL-3.0-or-later

#include "heap.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

// Sifting moves contents, never nodes: links, Marcado, QtdChaves and Coord stay put.
void TrocaConteudo(CNo* A, CNo* B) {
    std::swap(A->Chave, B->Chave);
    std::swap(A->Satelite, B->Satelite);
}

} // namespace

CNo* CHeap::CriaNo(int Chave) {
    if (EsteTipo<CHeap>())
        return NovoNo<CNo>(Chave);
    return new CNo(Chave);
}

CNo* CHeap::CriaNo(int Chave, SSatelite Satelite) {
    if (EsteTipo<CHeap>())
        return NovoNo<CNo>(Chave, Satelite);
    return new CNo(Chave, Satelite);
}

CNo* CHeap::Insere(int Chave) {
    CNo* No = CriaNo(Chave);
    Insere(No);
    return No;
}

CNo* CHeap::Insere(int Chave, SSatelite Satelite) {
    CNo* No = CriaNo(Chave, Satelite);
    Insere(No);
    return No;
}

void CHeap::Insere(CNo* No) {
    if (No == nullptr)
        return;
    ColocaNaUltimaPosicao(No);
    HeapFySobe(No);
}

void CHeap::Deleta(int Chave) {
    Deleta(Procura(Chave));
}

void CHeap::Deleta(CNo* x) {
    if (x == nullptr)
        return;
    if (Ultimo == nullptr)
        Ultimo = UltimoEmNivel();
    TrocaConteudo(x, Ultimo);
    if (Observador != nullptr && x != Ultimo) [[unlikely]]
        ContaPasso(EPasso::Troca, "heap-deleta.3", x, Ultimo, nullptr, Ultimo->Chave);
    // The deletion ends the mark. When another node than x carries it (a deletion by key while
    // a node is marked), its flag goes too, or that box would stay highlighted with no mark.
    x->Marcado = 0;
    if (Marcado != nullptr)
        Marcado->Marcado = 0;
    Marcado = nullptr;
    if (x == Ultimo) {
        DeletaUltimaPosicao();
        return;
    }
    // The node destroyed is always the one at Ultimo, never x, so x can be sifted from. The
    // last key may be smaller than x's parent (x below the root, reached by key or by the mark):
    // then it goes up, else down, so that the heap keeps its order.
    DeletaUltimaPosicao();
    if (x->Pai != nullptr && x->Chave < x->Pai->Chave) {
        // The sift-up's steps name the line of this listing that calls it.
        SobeNaDelecao = true;
        HeapFySobe(x);
        SobeNaDelecao = false;
    } else {
        HeapFyDesce(x);
    }
}

CNo* CHeap::ExtractMin() {
    if (Raiz == nullptr)
        return nullptr;
    CNo* Copia = new CNo(0);
    Copia->Chave = Raiz->Chave;
    Copia->Satelite = Raiz->Satelite;
    Copia->Pai = Raiz->Pai;
    Copia->FilhoEsq = Raiz->FilhoEsq;
    Copia->FilhoDir = Raiz->FilhoDir;
    Copia->Marcado = Raiz->Marcado;
    Copia->QtdChaves = Raiz->QtdChaves;
    Copia->Coord = Raiz->Coord;
    Deleta(Raiz);
    return Copia;
}

int CHeap::EstaContido(int Chave) {
    return Procura(Chave) != nullptr ? 1 : 0;
}

void CHeap::Marca(HDC DC, int Chave, TScroller* Scroller) {
    // The search that found the key has been told already.
    CNo* x = ProcuraEmNivel<false>(static_cast<std::int16_t>(Chave));
    if (x == nullptr)
        return;
    x->Marcado = 1;
    Marcado = x;
    x->Mostra(DC, Scroller);
}

CNo* CHeap::Procura(int Chave) {
    const auto k = static_cast<std::int16_t>(Chave);
    if (Observador != nullptr) [[unlikely]]
        return ProcuraEmNivel<true>(k);
    return ProcuraEmNivel<false>(k);
}

template <bool Contar>
CNo* CHeap::ProcuraEmNivel(std::int16_t Chave) {
    // Level order, every node: below a greater key a rotated heap may still hold the key.
    if (Raiz == nullptr) {
        if constexpr (Contar)
            ContaResultado(nullptr, Chave, false, "heap-busca.7");
        return nullptr;
    }
    std::vector<CNo*> fila{Raiz};
    for (std::size_t i = 0; i < fila.size(); ++i) {
        CNo* n = fila[i];
        if (n->Chave == Chave) {
            if constexpr (Contar)
                ContaResultado(n, Chave, true, "heap-busca.5");
            return n;
        }
        if constexpr (Contar)
            ContaPasso(EPasso::Compara, "heap-busca.6", n, nullptr, nullptr, Chave);
        if (n->FilhoEsq != nullptr)
            fila.push_back(n->FilhoEsq);
        if (n->FilhoDir != nullptr)
            fila.push_back(n->FilhoDir);
    }
    if constexpr (Contar)
        ContaResultado(fila.back(), Chave, false, "heap-busca.7");
    return nullptr;
}

void CHeap::ColocaNaUltimaPosicao(CNo* No) {
    if (No == nullptr)
        return;
    if (Raiz == nullptr) {
        Raiz = No;
        Ultimo = No;
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Liga, "heap-insere.3", No, nullptr, nullptr, No->Chave);
        return;
    }
    // The place the walk from Ultimo finds; null when a reshaped tree leaves it missing or
    // taken.
    CNo* Vaga = nullptr;
    bool Esquerda = true;
    // Only a tree not built by this heap lacks Ultimo; the fallback below finds it a place.
    if (Ultimo != nullptr) {
        if (Ultimo->Pai == nullptr) {
            if (Ultimo->FilhoEsq == nullptr)
                Vaga = Ultimo;
        } else if (Ultimo == Ultimo->Pai->FilhoEsq) {
            if (Ultimo->Pai->FilhoDir == nullptr) {
                Vaga = Ultimo->Pai;
                Esquerda = false;
            }
        } else {
            // Ultimo is a right child, so its parent is full: the next place is below the
            // leftmost node of the subtree to the right of the nearest turn, or a new level.
            CNo* Ancestral = AncestralComEsquerdo(Ultimo->Pai);
            CNo* Inicio = Ancestral != nullptr ? Ancestral->FilhoDir : Raiz;
            if (Inicio != nullptr)
                Vaga = Minimo(Inicio);
        }
    }
    if (Vaga == nullptr)
        Vaga = PrimeiraVaga(Esquerda);
    if (Esquerda)
        Vaga->FilhoEsq = No;
    else
        Vaga->FilhoDir = No;
    No->Pai = Vaga;
    Ultimo = No;
    if (Observador != nullptr) [[unlikely]] {
        SPasso p;
        p.Tipo = EPasso::Liga;
        p.Nos[0] = No;
        p.Nos[1] = Vaga;
        p.Chave = No->Chave;
        p.Lado = Esquerda ? -1 : 1;
        p.Linha = "heap-insere.4";
        ContaPasso(p);
    }
}

void CHeap::DeletaUltimaPosicao() {
    CNo* Apagar = Ultimo;
    if (Apagar == nullptr)
        return;
    if (!Apagar->EFolha()) {
        // Rotations left children under the last position: keep them in the tree.
        CNo* Substituto = Apagar->FilhoEsq != nullptr ? Apagar->FilhoEsq : Apagar->FilhoDir;
        Desliga(Apagar);
        Ultimo = UltimoEmNivel();
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Remove, "heap-deleta.4", Apagar, Substituto, nullptr, Apagar->Chave);
        LiberaNo(Apagar);
        return;
    } else if (Apagar->Pai == nullptr) {
        Raiz = nullptr;
        Ultimo = nullptr;
    } else if (Apagar == Apagar->Pai->FilhoDir) {
        Apagar->Pai->FilhoDir = nullptr;
        Ultimo = Apagar->Pai->FilhoEsq;
        if (Ultimo == nullptr)
            Ultimo = UltimoEmNivel();
    } else {
        // The node before Apagar in level order is found while Apagar is still linked: the
        // rightmost node below the left side of the nearest turn, or of the whole tree when
        // Apagar was alone on its level.
        CNo* Ancestral = AncestralComDireito(Apagar->Pai);
        CNo* Inicio = Ancestral != nullptr ? Ancestral->FilhoEsq : Raiz;
        CNo* Ulti = Inicio != nullptr ? Maximo(Inicio) : nullptr;
        Apagar->Pai->FilhoEsq = nullptr;
        Ultimo = Ulti != nullptr ? Ulti : UltimoEmNivel();
    }
    if (Observador != nullptr) [[unlikely]]
        ContaPasso(EPasso::Remove, "heap-deleta.4", Apagar, nullptr, nullptr, Apagar->Chave);
    LiberaNo(Apagar);
}

CNo* CHeap::AncestralComEsquerdo(CNo* No) {
    for (;;) {
        CNo* Pai = No->Pai;
        if (Pai == nullptr)
            return nullptr;
        if (Pai->FilhoEsq == No)
            return Pai;
        No = Pai;
    }
}

CNo* CHeap::AncestralComDireito(CNo* No) {
    for (;;) {
        CNo* Pai = No->Pai;
        if (Pai == nullptr)
            return nullptr;
        if (Pai->FilhoDir == No)
            return Pai;
        No = Pai;
    }
}

void CHeap::HeapFySobe(CNo* No) {
    if (No == nullptr)
        return;
    // Read once: the exchanges write through node pointers, which the compiler cannot tell
    // from the tree's own fields.
    const bool contar = Observador != nullptr;
    // A node that starts at the root (the first key of an empty heap) has nothing to stop.
    const bool raiz = No->Pai == nullptr;
    for (;;) {
        CNo* Pai = No->Pai;
        if (Pai == nullptr || Pai->Chave <= No->Chave) {
            if (contar && !raiz) [[unlikely]]
                ContaPara(No, Pai, nullptr, true);
            return;
        }
        TrocaConteudo(Pai, No);
        if (contar) [[unlikely]]
            ContaTroca(Pai, No, nullptr, true);
        No = Pai;
    }
}

void CHeap::HeapFyDesce(CNo* x) {
    const bool contar = Observador != nullptr;
    while (x != nullptr) {
        CNo* Esq = x->FilhoEsq;
        CNo* Dir = x->FilhoDir;
        if (Esq == nullptr && Dir == nullptr) {
            if (contar) [[unlikely]]
                ContaPara(x, nullptr, nullptr, false);
            return;
        }
        // The smaller child, the left one among equals; which one it is is the keys' coin toss,
        // so it is taken by a mask, not a branch.
        CNo* Filho = Esq == nullptr   ? Dir
                     : Dir == nullptr ? Esq
                                      : FilhoDoLado(x, Dir->Chave < Esq->Chave);
        // A key equal to the smaller child's stays; a missing child never stops the descent.
        if (x->Chave <= Filho->Chave) {
            if (contar) [[unlikely]]
                ContaPara(x, Filho, Filho == Esq ? Dir : Esq, false);
            return;
        }
        TrocaConteudo(x, Filho);
        if (contar) [[unlikely]]
            ContaTroca(x, Filho, Filho == Esq ? Dir : Esq, false);
        x = Filho;
    }
}

void CHeap::ContaTroca(const CNo* Acima, const CNo* Abaixo, const CNo* Outro, bool Sobe) {
    // After the exchange the smaller key is above.
    SPasso p;
    p.Tipo = EPasso::Troca;
    p.Nos[0] = Acima;
    p.Nos[1] = Abaixo;
    p.Outros[0] = Outro;
    p.Chave = Sobe ? Acima->Chave : Abaixo->Chave;
    p.Lado = Sobe ? -1 : 1;
    p.Linha = !Sobe ? "heap-deleta.11" : SobeNaDelecao ? "heap-deleta.5" : "heap-insere.9";
    ContaPasso(p);
}

void CHeap::ContaPara(const CNo* No, const CNo* Outro, const CNo* Irmao, bool Sobe) {
    SPasso p;
    p.Tipo = EPasso::Para;
    p.Nos[0] = No;
    p.Nos[1] = Outro;
    p.Outros[0] = Irmao;
    p.Chave = No->Chave;
    p.Lado = Sobe ? -1 : 1;
    if (Sobe)
        p.Linha = SobeNaDelecao      ? "heap-deleta.5"
                  : Outro == nullptr ? "heap-insere.7"
                                     : "heap-insere.8";
    else
        p.Linha = Outro == nullptr ? "heap-deleta.8" : "heap-deleta.10";
    ContaPasso(p);
}

CNo* CHeap::PrimeiraVaga(bool& Esquerda) {
    std::vector<CNo*> fila{Raiz};
    for (std::size_t i = 0; i < fila.size(); ++i) {
        CNo* n = fila[i];
        if (n->FilhoEsq == nullptr) {
            Esquerda = true;
            return n;
        }
        if (n->FilhoDir == nullptr) {
            Esquerda = false;
            return n;
        }
        fila.push_back(n->FilhoEsq);
        fila.push_back(n->FilhoDir);
    }
    return nullptr; // not reached: a finite tree has a free place
}

CNo* CHeap::UltimoEmNivel() {
    if (Raiz == nullptr)
        return nullptr;
    std::vector<CNo*> fila{Raiz};
    for (std::size_t i = 0; i < fila.size(); ++i) {
        CNo* n = fila[i];
        if (n->FilhoEsq != nullptr)
            fila.push_back(n->FilhoEsq);
        if (n->FilhoDir != nullptr)
            fila.push_back(n->FilhoDir);
    }
    return fila.back();
}

void CHeap::Desliga(CNo* No) {
    CNo* Esq = No->FilhoEsq;
    CNo* Dir = No->FilhoDir;
    CNo* Substituto = Esq != nullptr ? Esq : Dir;
    if (Esq != nullptr && Dir != nullptr) {
        CNo* Fim = Maximo(Esq);
        Fim->FilhoDir = Dir;
        Dir->Pai = Fim;
    }
    Substituto->Pai = No->Pai;
    if (No->Pai == nullptr)
        Raiz = Substituto;
    else if (No->Pai->FilhoEsq == No)
        No->Pai->FilhoEsq = Substituto;
    else
        No->Pai->FilhoDir = Substituto;
    No->Pai = nullptr;
    No->FilhoEsq = nullptr;
    No->FilhoDir = nullptr;
}
