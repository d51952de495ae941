// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbar "Entrada de Dados": thirteen icon buttons, the band that describes the button
// under the pointer, and the entry field that every tree window reads its keys from.
#pragma once

#include "tdialog.h"
#include "tedit.h"

#include <cstdint>

// What the toolbar's buttons ask of the frame it belongs to (CMDIFrame is one).
class CAlvoFerramentas {
public:
    virtual ~CAlvoFerramentas() = default;
    // The first three buttons: commands 101, 102 and 103.
    virtual void TrataInsere() = 0;
    virtual void TrataDeleta() = 0;
    virtual void TrataBusca() = 0;
    // The other buttons: their command as from the menu.
    virtual void ComandoDoBotao(UINT id) = 0;
    // The tree window the commands go to; null when none is open.
    virtual TWindowsObject* JanelaAtiva() const = 0;
};

// The entry field: an edit control of the toolbar's template.
class CEntrada : public TEdit {
public:
    CEntrada(TWindowsObject* AParent, int AnId, unsigned ATextLen);
};

class TFerramentas : public TDialog {
public:
    // AParent is the frame, a CAlvoFerramentas, whose TrataInsere, TrataDeleta and TrataBusca
    // the first three buttons call.
    explicit TFerramentas(TWindowsObject* AParent);
    ~TFerramentas() override;

    // The dialog's own setup, then the colour scheme from this window if there is none yet.
    void SetupWindow() override;

    void WMLButtonDown(TMessage& Msg);
    void WMMouseMove(TMessage& Msg);

    // Pressed look: saves the cell into DCMemoria, then shifts its face 2 right and 1 down.
    void Aperta(int Qual);
    // Released look: puts the saved cell back.
    void Desaperta(int Qual);
    // Writes the button's description at (2, 34) in dark grey.
    void MostraDescricao(int Qual);
    // Covers the description band with a piece of the empty panel.
    void ApagaDescricao(int Qual);
    // Paints the description band anew from the toolbar's template.
    void LimpaFaixa();

    static constexpr int QtdBotoes = 13;
    static constexpr int LarguraBotao = 32;

    char FileName[30];
    HDC DCMemoria;
    HBITMAP BitMapMemoria;
    HBITMAP Antes;
    HDC DC;
    char* DescricoesBotoes[QtdBotoes];
    std::int16_t MostrandoDescricao;
    CEntrada* Entrada;
};
