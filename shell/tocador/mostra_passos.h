// SPDX-License-Identifier: GPL-3.0-or-later

// "Mostrar Passos", a feature of the frame: the steps of each command recorded and played in
// its window by the window's player (tocador.h), with the panel (painel_passos.h).
#pragma once

#include "extensao.h"
#include "tocador.h"

#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class CMDIFrame;
class CPainelPassos;
class CQuelvoArvore;
class QWidget;

// "Mostrar Passos" in one frame: while it is on, the steps each command of a window tells are
// recorded and handed to that window's player, and the panel follows the active window. The
// switch, the players and the panel are this frame's own.
class CMostraPassos : public CExtensao {
public:
    explicit CMostraPassos(CMDIFrame& frame);
    ~CMostraPassos() override;

    void FrameMontado(CMDIFrame& frame) override;
    void JanelaCriada(CQuelvoArvore& janela) override;
    void JanelaDestruida(CQuelvoArvore& janela) override;
    void ComandoComeca(CQuelvoArvore& janela) override;
    void ComandoTermina(CQuelvoArvore& janela) override;
    // The recording notes where each key's steps begin (CGravador::NovaChave).
    void ChaveComeca(CQuelvoArvore& janela) override;
    void Interrompe(CQuelvoArvore& janela) override;
    bool PintaNoLugar(CQuelvoArvore& janela, HDC DC) override;
    // After any command of the frame (a new tree, other colours): the windows whose next
    // recording would start from nothing are drawn once, a moment later, for a seed.
    void DepoisDoComando(CMDIFrame& frame, unsigned id) override;

    // 211: on or off, remembered, with the panel; off ends every playback.
    void Aplica(bool ligado);
    bool Ligado() const { return Ligado_; }
    // The switch alone, as the program starts.
    void Liga(bool ligado) { Ligado_ = ligado; }

    // The window's player, made now if it has none; or null when it has none.
    CTocador& TocadorDe(CQuelvoArvore& janela);
    CTocador* TocadorDaJanela(const CQuelvoArvore& janela) const;
    // The player of the window whose outermost widget is `topo`; null when it has none.
    CTocador* TocadorDoTopo(const QWidget* topo) const;
    CPainelPassos& Painel() { return *Painel_; }
    // What the window's next recording starts from; null when nothing.
    const SSemente* SementeDe(const CQuelvoArvore& janela) const;
    // How long after a command the seeds are made: the window has painted by then.
    static constexpr int AtrasoDaSemente = 150; // ms

private:
    struct SGravacao {
        std::unique_ptr<CGravador> Gravador;
        int Profundidade = 0; // commands run inside a command are part of it
    };
    CMDIFrame& Frame;
    bool Ligado_ = false;
    std::unique_ptr<CPainelPassos> Painel_;
    std::vector<std::pair<const CQuelvoArvore*, std::unique_ptr<CTocador>>> Tocadores;
    std::vector<std::pair<const CQuelvoArvore*, SGravacao>> Gravacoes;
    SGravacao& GravacaoDe(const CQuelvoArvore& janela);
    // What each window's last recording leaves for its next (CGravador::Semente): on a large
    // tree most nodes then draw nothing again.
    std::vector<std::pair<const CQuelvoArvore*, SSemente>> Sementes;
    void GuardaSemente(const CQuelvoArvore& janela, SSemente semente);
    // The first command recorded in a window with a large tree would draw every node: done
    // beforehand, while the user looks, for every window that has no seed for its tree.
    QTimer Semeia;
    void SemeiaJanelas();
};

// The feature of the frame `janela` lives in; null outside a frame that has it.
CMostraPassos* MostraPassosDe(const CQuelvoArvore& janela);
CMostraPassos* MostraPassosDe(const CMDIFrame& frame);
// The window's player, made now if it has none (the window must be in a frame with the feature).
CTocador& TocadorDe(CQuelvoArvore& janela);
// The window's player; null until its first command was played.
CTocador* TocadorDaJanela(const CQuelvoArvore& janela);
// "Mostrar Passos" of a frame: off when the program starts.
bool MostraPassosLigado(const CMDIFrame& frame);
void LigaMostraPassos(CMDIFrame& frame, bool ligado);
// The frame's panel of steps, null until first shown.
QWidget* PainelPassos(const CMDIFrame& frame);
// The view a recording of the window keeps: what its painting hands the tree and what
// scrolling can show.
SVista VistaDaJanela(CQuelvoArvore& janela);
