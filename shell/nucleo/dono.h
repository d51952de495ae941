// SPDX-License-Identifier: GPL-3.0-or-later

// What a tree window asks of the frame it lives in (CMDIFrame is one): the choices a new window
// starts with, the undo group, the features to tell, and the window with the menu and the
// status bar.
#pragma once

#include "extensao.h"
#include "gdi.h"

#include <QUndoGroup>

#include <cstdint>
#include <memory>
#include <vector>

class CQuelvoArvore;

class CDonoDasJanelas {
public:
    virtual ~CDonoDasJanelas() = default;

    // The background switch and the kind a new window starts with; a window's kind command
    // makes its kind the one new windows start with.
    virtual std::int16_t TimbradoDasJanelas() const = 0;
    virtual std::int16_t TipoDasNovasJanelas() const = 0;
    virtual void MudaTipoDasNovasJanelas(std::int16_t tipo) = 0;
    // The undo stacks of every window; each window adds its own.
    virtual QUndoGroup& GrupoDesfazer() = 0;
    // The features told of what happens in the window.
    virtual const std::vector<std::unique_ptr<CExtensao>>& Extensoes() const = 0;
    // The window that holds the menu and the status bar.
    virtual HWND JanelaDoMenu() const = 0;
    // Every tree window, this one too: the node limits count the trees of all of them.
    virtual std::vector<CQuelvoArvore*> JanelasDeArvore() const = 0;
    // "Manter as Chaves": a kind command rebuilds the new tree from the old one's keys.
    virtual bool MantemAsChaves() const = 0;
    // A tree command has run (the entry field's typing is older now); the texts of "Desfazer"
    // and "Refazer" follow a change; Ctrl+Z and its reverse in `janela`.
    virtual void ComandoDeArvore() = 0;
    virtual void AtualizaDesfazer() = 0;
    virtual void Desfaz(CQuelvoArvore& janela) = 0;
    virtual void Refaz(CQuelvoArvore& janela) = 0;
};
