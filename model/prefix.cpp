// SPDX-License-Identifier: GPL-3.0-or-later

#include "prefix.h"

#include "ambiente.h"
#include "geral.h"
#include "limites.h"
#include "w16.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The subtrees a heap of the build holds, in the order its extractions would yield them. A copy
// of the same shape is emptied, so the heap itself is not touched.
std::vector<const CNo*> OrdemDoHeap(const CHeap& Heap) {
    CHeap Copia;
    std::vector<const CNo*> fila;
    if (Heap.Raiz != nullptr)
        fila.push_back(Heap.Raiz);
    for (std::size_t i = 0; i < fila.size(); ++i) {
        Copia.ColocaNaUltimaPosicao(new CNo(fila[i]->Chave, fila[i]->Satelite));
        if (fila[i]->FilhoEsq != nullptr)
            fila.push_back(fila[i]->FilhoEsq);
        if (fila[i]->FilhoDir != nullptr)
            fila.push_back(fila[i]->FilhoDir);
    }
    std::vector<const CNo*> ordem;
    while (CNo* Entrada = Copia.ExtractMin()) {
        ordem.push_back(static_cast<const CNo*>(Entrada->Satelite.Ponteiro));
        delete Entrada;
    }
    return ordem;
}

// The blank's leaf label in UTF-8: a blank drawn as itself would leave ":7", so it is the open
// box "␣" that stands for a blank, which Windows-1252 lacks.
std::string RotuloDoBranco(const char* Str) {
    std::string rotulo = "\xE2\x90\xA3:";
    rotulo += Str != nullptr ? Str : "";
    return rotulo;
}

} // namespace

CNoPrefix::CNoPrefix(int Chave) : CNo(Chave) {}

CNoPrefix::CNoPrefix(int Chave, SSatelite Satelite) : CNo(Chave, Satelite) {}

void CNoPrefix::DesenhaNo(HDC DC, const char* Str, RECT r) {
    if (EFolha()) {
        const COLORREF texto = Marcado ? Ambiente->CorPrefixFolhaF : Ambiente->CorPrefixFolhaT;
        const COLORREF fundo = Marcado ? Ambiente->CorPrefixFolhaT : Ambiente->CorPrefixFolhaF;
        const int d = Escala(4);
        if (Satelite.Indice == ' ') {
            MostraTextoUtf8(DC, RotuloDoBranco(Str), W16(r.left - d), r.top, W16(r.right + d),
                            r.bottom, texto, Escala(16), 1, fundo);
            return;
        }
        char NStr[40];
        Rotulo(Str, NStr);
        MostraTexto(DC, NStr, W16(r.left - d), r.top, W16(r.right + d), r.bottom, texto, Escala(16),
                    1, fundo);
    } else {
        const COLORREF texto = Marcado ? Ambiente->CorPrefixNoF : Ambiente->CorPrefixNoT;
        const COLORREF fundo = Marcado ? Ambiente->CorPrefixNoT : Ambiente->CorPrefixNoF;
        const int d = Escala(2);
        MostraTexto(DC, Str, W16(r.left + d), r.top, W16(r.right - d), r.bottom, texto, Escala(16),
                    1, fundo);
        if (Ambiente->AlturaRotulo == 0 && Ambiente->Tamanho == 100) {
            // With the font, text colour and background mode MostraTexto leaves behind.
            TextOut(DC, W16(r.left - 6), r.bottom, "0", 1);
            TextOut(DC, W16(r.right + 2), r.bottom, "1", 1);
        } else {
            // Larger, in the scheme's colour: the "0" ends where today's does, the "1" starts
            // clear of the shadow.
            const int altura = Escala(Ambiente->AlturaRotulo > 0 ? Ambiente->AlturaRotulo : 16);
            MostraRotulo(DC, "0", W16(r.left + Escala(3)), r.bottom, Ambiente->CorRotulo, altura,
                         true);
            MostraRotulo(DC, "1", W16(r.right + Escala(4)), r.bottom, Ambiente->CorRotulo, altura,
                         false);
        }
    }
}

void CNoPrefix::Rotulo(const char* Str, char (&NStr)[40]) const {
    // "%c:" then the count appended after the first terminator, so a node whose code is 0
    // shows the count alone.
    std::snprintf(NStr, sizeof NStr, "%c:", static_cast<unsigned char>(Satelite.Indice));
    std::strncat(NStr, Str, sizeof NStr - std::strlen(NStr) - 1);
}

int CNoPrefix::LarguraNecessaria(HDC DC, const char* Str) {
    if (EFolha()) {
        if (Satelite.Indice == ' ')
            return LarguraDoTextoUtf8(DC, RotuloDoBranco(Str), Escala(16)) - 2 * Escala(4);
        char NStr[40];
        Rotulo(Str, NStr);
        return LarguraDoTexto(DC, NStr, Escala(16)) - 2 * Escala(4);
    }
    return LarguraDoTexto(DC, Str, Escala(16)) + 2 * Escala(2);
}

RECT CNoPrefix::CaixaVisivel(RECT r) const {
    const int d = EFolha() ? Escala(4) : -Escala(2);
    return RECT{W16(r.left - d), r.top, W16(r.right + d), r.bottom};
}

CPrefix::CPrefix() {
    std::memset(Freq, 0, sizeof Freq);
}

CPrefix::~CPrefix() {
    delete Heap;
    Heap = nullptr;
    // The nodes go with the base destructor.
}

CNo* CPrefix::Insere(int Chave) {
    const std::int16_t Codigo = W16(Chave);
    if (Codigo == 0)
        MontaArvore();
    else if (Codigo > 0 && Codigo <= 255 && Recebido.size() < MaximoDoTexto) {
        // Past the limit a character is not counted, so that the text saved reads back.
        Freq[Codigo] = W16(Freq[Codigo] + 1);
        Recebido += static_cast<char>(Codigo);
    }
    return nullptr;
}

CNo* CPrefix::CriaNo(int Chave) {
    return new CNoPrefix(Chave);
}

CNo* CPrefix::CriaNo(int Chave, SSatelite Satelite) {
    return new CNoPrefix(Chave, Satelite);
}

void CPrefix::MontaArvore() {
    // The steps know a node by its address: the old tree is released only once the new one
    // stands, or a new node could take the address of an old one and be shown moving from where
    // that one was, from whichever old node the allocator happened to hand back.
    CNo* const Velha = Raiz;
    Raiz = nullptr;
    Marcado = nullptr;

    delete Heap;
    Heap = new CHeap;
    const bool contar = Observador != nullptr;

    // Every entry of the heap names the root of the subtree it stands for: first a leaf per
    // counted character, made here so that the steps can show the forest from the start.
    std::vector<const CNo*> Folhas;
    int Qtd = 0;
    for (int i = 0; i < 256; ++i) {
        if (Freq[i] > 0) {
            CNo* Folha = CriaNo(Freq[i], SSatelite{W16(i), nullptr});
            Heap->Insere(CriaNo(Freq[i], SSatelite{W16(i), Folha}));
            ++Qtd;
            if (contar) [[unlikely]] {
                Folhas.push_back(Folha);
                SPasso p;
                p.Tipo = EPasso::Conta;
                p.Nos[0] = Folha;
                p.Chave = Freq[i];
                p.Valor = i;
                p.Linha = "prefixo-monta.4";
                p.Floresta = Folhas;
                ContaPasso(p);
            }
        }
    }

    auto Filho = [](CNo* Entrada) { return static_cast<CNo*>(Entrada->Satelite.Ponteiro); };

    for (int k = 0; k < Qtd - 1; ++k) {
        CNo* No = CriaNo(0);
        CNo* x = Heap->ExtractMin();
        CNo* y = Heap->ExtractMin();
        CNo* Esq = Filho(x);
        CNo* Dir = Filho(y);
        delete x;
        delete y;
        No->FilhoEsq = Esq;
        No->FilhoDir = Dir;
        Esq->Pai = No;
        Dir->Pai = No;
        No->Chave = W16(Esq->Chave + Dir->Chave);
        No->Satelite.Ponteiro = No;
        if (contar) [[unlikely]] {
            SPasso p;
            p.Tipo = EPasso::Une;
            p.Nos[0] = Esq;
            p.Nos[1] = Dir;
            p.Nos[2] = No;
            p.Chave = No->Chave;
            p.Linha = "prefixo-monta.8";
            p.Floresta = {Esq, Dir};
            for (const CNo* Outro : OrdemDoHeap(*Heap))
                p.Floresta.push_back(Outro);
            // Ties the heap's order decided: the next subtree has the count of the second
            // taken, so either could have gone (1); the two taken have equal counts, so the
            // heap chose which one is bit 0 (2).
            if (p.Floresta.size() > 2 && p.Floresta[2]->Chave == Dir->Chave) {
                p.Valor |= 1;
                p.Outros[0] = p.Floresta[2];
            }
            if (Esq->Chave == Dir->Chave)
                p.Valor |= 2;
            ContaPasso(p);
        }
        Heap->Insere(CriaNo(No->Chave, No->Satelite));
    }

    if (Qtd >= 1) {
        CNo* x = Heap->ExtractMin();
        Raiz = Filho(x);
        delete x;
    }

    delete Heap;
    Heap = nullptr;
    std::memset(Freq, 0, sizeof Freq);
    Texto = std::move(Recebido);
    Recebido.clear();
    if (contar) [[unlikely]] {
        ContaPasso(EPasso::Raiz, "prefixo-monta.10", Raiz);
        if (Raiz != nullptr)
            ContaPasso(EPasso::Codigos, "prefixo-monta.11", Raiz);
    }
    LimpaTudo(Velha);
}

int CPrefix::EstaContido(int Chave) {
    return Procura(Chave) != nullptr ? 1 : 0;
}

void CPrefix::Marca(HDC DC, int Chave, TScroller* Scroller) {
    // The search that found the leaf has been told already.
    CNo* x = ProcuraFolha<false>(Chave);
    if (x == nullptr)
        return;
    x->Marcado = 1;
    Marcado = x;
    x->Mostra(DC, Scroller);
}

CNo* CPrefix::Procura(int Codigo) {
    if (Observador != nullptr) [[unlikely]]
        return ProcuraFolha<true>(Codigo);
    return ProcuraFolha<false>(Codigo);
}

template <bool Contar>
CNo* CPrefix::ProcuraFolha(int Codigo) {
    // The tree is not ordered by character: every node is looked at, level by level.
    const bool valido = Codigo > 0 && Codigo <= 255;
    std::vector<CNo*> fila;
    if (Raiz != nullptr && valido)
        fila.push_back(Raiz);
    for (std::size_t i = 0; i < fila.size(); ++i) {
        CNo* n = fila[i];
        if (n->EFolha() && n->Satelite.Indice == Codigo) {
            if constexpr (Contar)
                ContaPasso(EPasso::Encontrado, "prefixo-busca.5", n, nullptr, nullptr, Codigo);
            return n;
        }
        if constexpr (Contar)
            ContaPasso(EPasso::Compara, "prefixo-busca.6", n, nullptr, nullptr, Codigo);
        if (n->FilhoEsq != nullptr)
            fila.push_back(n->FilhoEsq);
        if (n->FilhoDir != nullptr)
            fila.push_back(n->FilhoDir);
    }
    if constexpr (Contar)
        ContaPasso(EPasso::Ausente, "prefixo-busca.7", fila.empty() ? nullptr : fila.back(),
                   nullptr, nullptr, Codigo);
    return nullptr;
}
