// SPDX-License-Identifier: GPL-3.0-or-later

// The program without a mouse and with a screen reader: the arrow keys move a tree window's
// mark, Enter opens the marked node's commands, Esc clears the mark; the focused window and its
// marked node are framed; the window's accessible name is its caption and its description the
// tree in a sentence, with the marked node; a change of the mark or a step's caption is sent to
// the screen reader; "Descrever Árvore" shows the tree as an indented outline; Tab and Shift+Tab
// go round the entry field, the tree windows and the panels (foco.h).
#pragma once

#include "extensao.h"

#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>
#include <string>

class CCicloDeFoco;
class CNo;
class QAccessibleEvent;
class QObject;
class QWidget;

class CAcessibilidade : public CExtensao {
public:
    explicit CAcessibilidade(CMDIFrame& frame);
    ~CAcessibilidade() override;

    void FrameMontado(CMDIFrame& frame) override;
    void JanelaCriada(CQuelvoArvore& janela) override;
    void ComandoTermina(CQuelvoArvore& janela) override;
    bool PintaNoLugar(CQuelvoArvore& janela, HDC DC) override;
    void PintaPorCima(CQuelvoArvore& janela, HDC DC) override;
    void DepoisDoComando(CMDIFrame& frame, unsigned id) override;

    // The marked node becomes No (null clears the mark), redrawn and announced.
    static void Marca(CQuelvoArvore& janela, CNo* No);
    // The window's accessible name and description from its caption and tree, with an event
    // when they changed; `anuncia` sends the description's change even when it is the same.
    static void Atualiza(CQuelvoArvore& janela, bool anuncia = false);
    // A text for the screen reader about the window (a step's caption): the description, then
    // the text, with its event.
    static void Anuncia(CQuelvoArvore& janela, const std::string& texto);
    // The same for a widget of a feature's own (an exercise's verdict): the text becomes its
    // description, with its event.
    static void AnunciaEm(QWidget* w, const std::string& texto);

    // Sees every event sent to the reader before Qt does. Qt hands an event to its own update
    // handler only while a platform's accessibility is active, which the offscreen platform
    // never is: this is how the tests hear what a reader would.
    static inline std::function<void(QAccessibleEvent*)> Observador;

private:
    // Installs the keys and the focus on the window's surface, once.
    void Prepara(CQuelvoArvore& janela);
    void DescreveArvore();

    CMDIFrame& Frame;
    // What the connections to Qt's signals hang on: they end with the feature.
    std::unique_ptr<QObject> Contexto;
    // Tab and Shift+Tab across the frame's windows (foco.h), once the frame is set up.
    std::unique_ptr<CCicloDeFoco> Ciclo;
};

// The window's surface, which holds the focus and the accessible texts; null before it exists.
QWidget* SuperficieDe(const CQuelvoArvore& janela);
// Where the marked node's menu of `menu`'s size opens, in screen coordinates: beside the node's
// box as the window shows it (its zoom and scroll), on the screen; the window's middle when
// nothing is marked.
QPoint LugarDoMenu(const CQuelvoArvore& janela, QSize menu);
