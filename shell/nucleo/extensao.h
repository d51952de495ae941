// SPDX-License-Identifier: GPL-3.0-or-later

// How a feature plugs into the core: an object the frame owns, told what happens in the frame
// and its tree windows. The core calls these hooks and knows nothing else of the features; a
// feature adds its menu commands to the frame's or a window's response table (RespondTo) from
// the hooks. The features the program has are listed once, in shell/programa.cpp.
#pragma once

#include "gdi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMDIFrame;
class CQuelvoArvore;

class CExtensao {
public:
    virtual ~CExtensao() = default;

    // The frame's window and its menu exist; no tree window yet.
    virtual void FrameAberto(CMDIFrame& /*frame*/) {}
    // The frame is set up: its toolbar and its first tree window exist too.
    virtual void FrameMontado(CMDIFrame& /*frame*/) {}
    // A tree window was made, its commands bound; it may not be shown yet.
    virtual void JanelaCriada(CQuelvoArvore& /*janela*/) {}
    // The window is going away: what the feature keeps of it goes too.
    virtual void JanelaDestruida(CQuelvoArvore& /*janela*/) {}
    // A tree command begins and ends on the window (CComandoDaJanela): its tree may tell its
    // steps in between.
    virtual void ComandoComeca(CQuelvoArvore& /*janela*/) {}
    virtual void ComandoTermina(CQuelvoArvore& /*janela*/) {}
    // The command moves on to its next key (one of the keys in the entry field).
    virtual void ChaveComeca(CQuelvoArvore& /*janela*/) {}
    // What the window shows is about to be replaced (a new tree, an undo): anything drawn over
    // the tree ends.
    virtual void Interrompe(CQuelvoArvore& /*janela*/) {}
    // After the background, before the tree: true when the feature drew the window itself.
    virtual bool PintaNoLugar(CQuelvoArvore& /*janela*/, HDC /*DC*/) { return false; }
    // After the tree, over it; also over what a feature drew in its place.
    virtual void PintaPorCima(CQuelvoArvore& /*janela*/, HDC /*DC*/) {}
    // A left click at (x, y) of the drawing (at any zoom and scroll): true when the feature
    // took it, and the window marks no node.
    virtual bool Clique(CQuelvoArvore& /*janela*/, int /*x*/, int /*y*/) { return false; }
    // The window's tree command `id` (cm::) is about to run: true keeps it from running, with
    // `motivo` (UTF-8; empty: nothing) for the status bar.
    virtual bool Recusa(CQuelvoArvore& /*janela*/, unsigned /*id*/, std::string& /*motivo*/) {
        return false;
    }
    // True while what the window's tree keeps of its kind's rules must not be told (its tree is
    // an exercise's: the verdict would give the answer away).
    virtual bool EscondeRegras(const CQuelvoArvore& /*janela*/) const { return false; }
    // A menu command (0 for a window switch) has run in the frame.
    virtual void DepoisDoComando(CMDIFrame& /*frame*/, unsigned /*id*/) {}
    // "Em Todas as Janelas" is about to send the entry text `texto` to `janelas`, in order: a
    // feature may leave some of them out. DifusaoTermina follows once all were sent to.
    virtual void DifusaoComeca(CMDIFrame& /*frame*/, const char* /*texto*/,
                               std::vector<CQuelvoArvore*>& /*janelas*/) {}
    virtual void DifusaoTermina(CMDIFrame& /*frame*/) {}
    // The frame's undo items were brought up to date: a feature's own undo items follow.
    virtual void DesfazerMudou(CMDIFrame& /*frame*/) {}
    // The frame is asked to close: false keeps it open (the feature asked, and was told no).
    virtual bool PodeFechar(CMDIFrame& /*frame*/) { return true; }
};

// Makes a feature's object for one frame.
using FazExtensao = std::function<std::unique_ptr<CExtensao>(CMDIFrame&)>;

// Wraps one tree command of a window: every feature is told when it begins and when it ends.
class CComandoDaJanela {
public:
    explicit CComandoDaJanela(CQuelvoArvore& janela);
    ~CComandoDaJanela();
    CComandoDaJanela(const CComandoDaJanela&) = delete;
    CComandoDaJanela& operator=(const CComandoDaJanela&) = delete;

private:
    CQuelvoArvore& Janela;
};
