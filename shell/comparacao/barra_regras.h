// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's status bar: what the active tree window holds (nodes, keys of a B-tree, height)
// and, for each rule of its kind, whether the tree keeps it, with the first node that breaks
// it. A click on the message marks that node. The checks are kept per window until a command
// may have changed a tree, so repaints, searches and window switches cost nothing.
#pragma once

#include "regras.h"
#include "tipos_arvore.h"

#include <memory>
#include <string>
#include <vector>

class CArvoreBinaria;
class CMDIFrame;
class CQuelvoArvore;
class QLabel;
class QObject;

// The first broken rule, or null when every rule holds.
const SRegra* PrimeiraViolacao(const SVerificacao& v);
// The status bar's line for a tree and its check, in UTF-8.
std::string TextoDaBarra(const CArvoreBinaria& Arvore, const SVerificacao& v);
// The one-line summary a window shows in its corner while every window takes the same keys:
// kind, nodes, height (UTF-8).
std::string ResumoDaJanela(const CArvoreBinaria& Arvore, const SVerificacao& v);

class CBarraEstado {
public:
    // Puts the message, a permanent widget, on the frame's status bar: a temporary message
    // (showMessage) from elsewhere hides it only while shown.
    explicit CBarraEstado(CMDIFrame& Frame);
    ~CBarraEstado();
    CBarraEstado(const CBarraEstado&) = delete;
    CBarraEstado& operator=(const CBarraEstado&) = delete;

    // A command may have changed any tree: every kept check goes.
    void Mudou();
    // Shows the active window's state (nothing while no tree window is open).
    void Mostra();
    // The check of a window's tree, kept until Mudou; null for a window without a tree.
    const SVerificacao* De(CQuelvoArvore& Janela);
    // Marks, in the active window, the node where its first broken rule fails; false when
    // there is none to mark.
    bool MarcaViolacao();

    // What the message shows (UTF-8), and how many checks have run, for the tests.
    std::string Texto() const;
    int Verificacoes() const { return verificacoes_; }

private:
    // Whether a feature keeps the window's verdict untold (an exercise's tree): the message
    // shows only what the tree is, and a click marks nothing.
    bool Escondidas(const CQuelvoArvore& Janela) const;

    struct SGuardada {
        CQuelvoArvore* Janela;
        const CArvoreBinaria* Arvore;
        SVerificacao V;
    };
    CMDIFrame& frame_;
    QLabel* rotulo_ = nullptr;
    // The connections' context: gone with this object, so no signal reaches it afterwards.
    std::unique_ptr<QObject> contexto_;
    std::vector<SGuardada> guardadas_;
    // A rule's name in the language the checks kept were worded in: another language words
    // them again.
    std::string lingua_;
    int verificacoes_ = 0;
};

// Marks No in the window's tree as a click on it would, and draws it at once.
void MarcaNo(CQuelvoArvore& Janela, CNo* No);
