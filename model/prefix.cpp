#include "prefix.h"

#include "ambiente.h"
#include "geral.h"

#include <cstdio>
#include <cstring>

namespace {

std::int16_t W16(int v) {
    return static_cast<std::int16_t>(v);
}

} // namespace

CNoPrefix::CNoPrefix(int Chave) : CNo(Chave) {}

CNoPrefix::CNoPrefix(int Chave, SSatelite Satelite) : CNo(Chave, Satelite) {}

void CNoPrefix::DesenhaNo(HDC DC, const char* Str, RECT r) {
    if (EFolha()) {
        const COLORREF texto = Marcado ? Ambiente->CorPrefixFolhaF : Ambiente->CorPrefixFolhaT;
        const COLORREF fundo = Marcado ? Ambiente->CorPrefixFolhaT : Ambiente->CorPrefixFolhaF;
        char NStr[40];
        Rotulo(Str, NStr);
        MostraTexto(DC, NStr, W16(r.left - 4), r.top, W16(r.right + 4), r.bottom, texto, 16, 1,
                    fundo);
    } else {
        const COLORREF texto = Marcado ? Ambiente->CorPrefixNoF : Ambiente->CorPrefixNoT;
        const COLORREF fundo = Marcado ? Ambiente->CorPrefixNoT : Ambiente->CorPrefixNoF;
        MostraTexto(DC, Str, W16(r.left + 2), r.top, W16(r.right - 2), r.bottom, texto, 16, 1,
                    fundo);
        // With the font, text colour and background mode MostraTexto leaves behind.
        TextOut(DC, W16(r.left - 6), r.bottom, "0", 1);
        TextOut(DC, W16(r.right + 2), r.bottom, "1", 1);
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
        char NStr[40];
        Rotulo(Str, NStr);
        return LarguraDoTexto(DC, NStr, 16) - 8;
    }
    return LarguraDoTexto(DC, Str, 16) + 4;
}

RECT CNoPrefix::CaixaVisivel(RECT r) const {
    const int d = EFolha() ? 4 : -2;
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
    else if (Codigo > 0 && Codigo <= 255) {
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
    LimpaTudo(Raiz);
    Raiz = nullptr;
    Marcado = nullptr;

    delete Heap;
    Heap = new CHeap;

    int Qtd = 0;
    for (int i = 0; i < 256; ++i) {
        if (Freq[i] > 0) {
            SSatelite Sat;
            Sat.Indice = W16(i);
            Sat.Ponteiro = nullptr;
            Heap->Insere(CriaNo(Freq[i], Sat));
            ++Qtd;
        }
    }

    // An entry with a null Ponteiro stands for a character and becomes a new leaf; otherwise it
    // stands for the subtree whose root it names.
    auto Filho = [this](CNo* Entrada) -> CNo* {
        if (Entrada->Satelite.Ponteiro == nullptr)
            return CriaNo(Entrada->Chave, Entrada->Satelite);
        return static_cast<CNo*>(Entrada->Satelite.Ponteiro);
    };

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
}
