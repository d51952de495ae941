// SPDX-License-Identifier: GPL-3.0-or-later

#include "ambiente.h"

#include <algorithm>
#include <iterator>

CAmbiente* Ambiente = nullptr;

namespace {

EEsquema Escolhido = EEsquema::Padrao;
int TamanhoPedido = 100;

int TamanhoValido(int t) {
    return std::find(std::begin(TamanhosDasChaves), std::end(TamanhosDasChaves), t) !=
                   std::end(TamanhosDasChaves)
               ? t
               : 100;
}

} // namespace

CAmbiente::CAmbiente(int PQtdCores, EEsquema PEsquema, int PTamanho)
    : Esquema(PEsquema), QtdCores(PQtdCores), CorAresta(RGB(0, 0, 0)), LarguraAresta(0),
      CorRotulo(RGB(0, 0, 0)), AlturaRotulo(0), AlturaBTree(14), Tamanho(TamanhoValido(PTamanho)) {
    if (PEsquema == EEsquema::AltoContraste) {
        // Black or white text on every box, at 7:1 or more; black edges and labels on a white
        // background, thicker and larger. The two colours of the green-yellow tree differ in
        // lightness as well as in hue (dark green, bright yellow), which every common colour
        // blindness keeps; the prefix-code tree reuses them, as in the full palette.
        CorBinariaF = RGB(210, 230, 255);
        CorBinariaT = RGB(0, 0, 120);
        CorVF = RGB(0, 90, 0);
        CorVT = RGB(255, 255, 255);
        CorAF = RGB(255, 225, 0);
        CorAT = RGB(0, 0, 0);
        CorHeapF = RGB(0, 0, 0);
        CorHeapT = RGB(255, 255, 255);
        CorPrefixFolhaF = CorVF;
        CorPrefixFolhaT = CorVT;
        CorPrefixNoF = CorAF;
        CorPrefixNoT = CorAT;
        CorBTreeF = RGB(225, 225, 225);
        CorBTreeT = RGB(0, 0, 0);
        CorFundo = RGB(255, 255, 255);
        PermiteTimbrado = 0;
        LarguraAresta = 2;
        AlturaRotulo = 20;
        AlturaBTree = 16;
    } else if (PQtdCores == 16 || PQtdCores == 20) {
        // 16-colour displays and 256-colour palette displays (20 reserved colours): pure
        // colours only, and no background picture.
        CorBinariaF = RGB(0, 255, 255);
        CorBinariaT = RGB(0, 0, 255);
        CorVF = RGB(0, 255, 0);
        CorVT = RGB(0, 128, 0);
        CorAF = RGB(255, 255, 0);
        CorAT = RGB(255, 0, 0);
        CorHeapF = RGB(0, 0, 0);
        CorHeapT = RGB(255, 255, 255);
        CorPrefixFolhaF = RGB(255, 0, 0);
        CorPrefixFolhaT = RGB(255, 255, 0);
        CorPrefixNoF = RGB(0, 255, 255);
        CorPrefixNoT = RGB(0, 0, 255);
        CorBTreeF = RGB(0, 255, 0);
        CorBTreeT = RGB(0, 186, 0);
        CorFundo = RGB(0, 128, 0);
        PermiteTimbrado = 0;
    } else {
        // The prefix-code tree reuses the green-yellow pairs: leaves green, inner nodes yellow.
        CorBinariaF = RGB(149, 188, 255);
        CorBinariaT = RGB(96, 75, 255);
        CorVF = RGB(10, 240, 10);
        CorVT = RGB(10, 100, 10);
        CorAF = RGB(250, 250, 5);
        CorAT = RGB(240, 180, 10);
        CorHeapF = RGB(0, 0, 0);
        CorHeapT = RGB(255, 255, 255);
        CorPrefixFolhaF = RGB(10, 240, 10);
        CorPrefixFolhaT = RGB(10, 100, 10);
        CorPrefixNoF = RGB(250, 250, 5);
        CorPrefixNoT = RGB(240, 180, 10);
        CorBTreeF = RGB(130, 180, 140);
        CorBTreeT = RGB(160, 255, 200);
        CorFundo = RGB(3, 97, 35);
        PermiteTimbrado = 1;
    }
    CorFundoEntrada = RGB(0, 128, 128);
}

void CriaAmbiente(HWND window) {
    if (Ambiente != nullptr)
        return;
    HDC DC = GetDC(window);
    const int QtdCores = GetDeviceCaps(DC, NUMCOLORS);
    Ambiente = new CAmbiente(QtdCores, Escolhido, TamanhoPedido);
    ReleaseDC(window, DC);
}

void EscolheEsquema(EEsquema Esquema) {
    Escolhido = Esquema;
    if (Ambiente != nullptr)
        *Ambiente = CAmbiente(Ambiente->QtdCores, Esquema, Ambiente->Tamanho);
}

void EscolheTamanho(int Tamanho) {
    TamanhoPedido = TamanhoValido(Tamanho);
    if (Ambiente != nullptr)
        Ambiente->Tamanho = TamanhoPedido;
}

EEsquema EsquemaEscolhido() {
    return Escolhido;
}

int TamanhoEscolhido() {
    return TamanhoPedido;
}

CEsquemaTemporario::CEsquemaTemporario(EEsquema Esquema) : Anterior(*Ambiente) {
    *Ambiente = CAmbiente(Anterior.QtdCores, Esquema, Anterior.Tamanho);
}

CEsquemaTemporario::~CEsquemaTemporario() {
    *Ambiente = Anterior;
}

std::optional<EEsquema> EsquemaDoNome(std::string_view nome) {
    if (nome == "padrao")
        return EEsquema::Padrao;
    if (nome == "alto-contraste")
        return EEsquema::AltoContraste;
    return std::nullopt;
}

const char* NomeDoEsquema(EEsquema esquema) {
    return esquema == EEsquema::AltoContraste ? "alto-contraste" : "padrao";
}
