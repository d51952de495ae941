// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing kinds side by side, one feature of the frame: the status bar with the rules of the
// active window's kind (barra_regras.h), "Comparar Tipos" (one window per kind), the first
// violation marked, the code tables (tabela_codigos.h), and the one-line summary a tree window
// draws in its corner while "Em Todas as Janelas" is on. Sending the same keys to every window
// is the frame's own (CMDIFrame::ParaTodas); which windows it reaches, and undoing it in all of
// them, are this feature's (difusao.h).
#pragma once

#include "difusao.h"
#include "extensao.h"
#include "gdi.h"

#include <memory>
#include <optional>
#include <vector>

class CBarraEstado;
class CMDIFrame;
class CQuelvoArvore;

class CComparacao : public CExtensao {
public:
    explicit CComparacao(CMDIFrame& frame);
    ~CComparacao() override;

    void FrameAberto(CMDIFrame& frame) override;
    void DepoisDoComando(CMDIFrame& frame, unsigned id) override;
    void PintaPorCima(CQuelvoArvore& janela, HDC DC) override;
    // While "Em Todas as Janelas" is on, a code tree whose command left leaves over one another
    // in its (tiled, narrow) window is drawn wider, as "Ajustar Largura" would: the step taken
    // keeps the factor from before, so undoing it narrows the window again.
    void ComandoTermina(CQuelvoArvore& janela) override;
    // The code-tree windows left out of a broadcast of keys, and the broadcast noted so that
    // "Desfazer Em Todas as Janelas" (281) can take it back (difusao.h).
    void DifusaoComeca(CMDIFrame& frame, const char* texto,
                       std::vector<CQuelvoArvore*>& janelas) override;
    void DifusaoTermina(CMDIFrame& frame) override;
    void DesfazerMudou(CMDIFrame& frame) override;

    // 260: one new window per kind, tiled, with 108 on, each given the entry text.
    void ComparaTipos();
    CBarraEstado* Barra() const { return Barra_.get(); }

private:
    CMDIFrame& Frame;
    std::unique_ptr<CBarraEstado> Barra_;
    // The broadcasts that can still be undone, the last one last; the one under way.
    std::vector<SDifusao> Difusoes;
    std::optional<CDifusao> Difusao;
    int DeFora = 0;
};

// The frame's status bar of rules; null when the frame has no comparison.
CBarraEstado* BarraDe(const CMDIFrame& frame);

// Draws the window's summary (kind, nodes, height) in the lower left corner of its client
// area, over the tree, on the DC its Paint draws on; nothing while "Em Todas as Janelas" is off.
void DesenhaResumo(HDC DC, CQuelvoArvore& Janela);
