// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagens.h"

#include "tapplication.h"

namespace {

const CImagens* DoPrograma() {
    return dynamic_cast<const CImagens*>(GetApplicationObject());
}

} // namespace

CImagens::~CImagens() {
    Apaga();
}

void CImagens::Carrega(HINSTANCE modulo) {
    Fundo = LoadBitmap(modulo, "Fundo");
    Sobre = LoadBitmap(modulo, "BMPSobre");
}

void CImagens::Apaga() {
    DeleteObject(Fundo);
    Fundo = nullptr;
    DeleteObject(Sobre);
    Sobre = nullptr;
}

HBITMAP FiguraDeFundo() {
    const CImagens* imagens = DoPrograma();
    return imagens != nullptr ? imagens->Fundo : nullptr;
}

HBITMAP FiguraSobre() {
    const CImagens* imagens = DoPrograma();
    return imagens != nullptr ? imagens->Sobre : nullptr;
}
