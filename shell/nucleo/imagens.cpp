// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagens.h"

#include "tapplication.h"
#include "traducao.h"

namespace {

// Null both before an application object exists and when that object is not a CImagens; callers
// must test for it.
CImagens* DoPrograma() {
    return dynamic_cast<CImagens*>(GetApplicationObject());
}

} // namespace

CImagens::~CImagens() {
    Apaga();
}

void CImagens::Carrega(HINSTANCE modulo) {
    Fundo = LoadBitmap(modulo, "Fundo");
    Sobre = LoadBitmap(modulo, "BMPSobre");
}

// The fields go back to null so that the destructor, running after an explicit call, does not
// delete the same handles twice.
void CImagens::Apaga() {
    DeleteObject(Fundo);
    Fundo = nullptr;
    DeleteObject(Sobre);
    Sobre = nullptr;
    DeleteObject(SobreEmIngles);
    SobreEmIngles = nullptr;
}

HBITMAP FiguraDeFundo() {
    const CImagens* imagens = DoPrograma();
    return imagens != nullptr ? imagens->Fundo : nullptr;
}

HBITMAP FiguraSobre() {
    CImagens* imagens = DoPrograma();
    if (imagens == nullptr)
        return nullptr;
    if (IdiomaInstalado() == EIdioma::Ingles && imagens->Sobre != nullptr) {
        // Kept once loaded; while loading fails the field stays null, so the next call tries again
        // and the Portuguese picture stands in.
        if (imagens->SobreEmIngles == nullptr)
            imagens->SobreEmIngles = LoadBitmap(nullptr, "BMPSobreEn");
        if (imagens->SobreEmIngles != nullptr)
            return imagens->SobreEmIngles;
    }
    return imagens->Sobre;
}
