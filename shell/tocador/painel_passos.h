// SPDX-License-Identifier: GPL-3.0-or-later

// The player's panel: a small tool window over the frame, near its bottom edge, with the
// buttons (start, back, play/pause, forward, end), the speed, "Passo 3 de 12" and the caption
// of the step shown. It drives the player of the tree window that played last or took a key.
#pragma once

#include "gdi.h"
#include "tocador.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QWidget;

class CPainelPassos : public COuvinteTocador {
public:
    // `tocadorDoTopo` finds the player of the window whose outermost widget is given.
    explicit CPainelPassos(std::function<CTocador*(const QWidget*)> tocadorDoTopo);
    ~CPainelPassos() override;
    CPainelPassos(const CPainelPassos&) = delete;
    CPainelPassos& operator=(const CPainelPassos&) = delete;

    // Shows the panel over the frame `frame` (made the first time) or hides it.
    void Mostra(HWND frame, bool mostra);
    // The panel now shows and drives `tocador` (null: none).
    void Segue(CTocador* tocador);
    // What `tocador` shows changed; the panel follows when it shows that player.
    void Atualiza(CTocador* tocador);
    // `tocador` is going away.
    void Esquece(CTocador* tocador);
    // What the players it listens to tell: follows a change, the player a key drove, and
    // forgets one that goes.
    void Mudou(CTocador& tocador) override { Atualiza(&tocador); }
    void Conduzido(CTocador& tocador) override { Segue(&tocador); }
    void Acabou(CTocador& tocador) override { Esquece(&tocador); }
    // The panel's widget, null until made.
    QWidget* Widget() const { return Widget_.data(); }

private:
    std::function<CTocador*(const QWidget*)> TocadorDoTopo;
    QPointer<QWidget> Widget_;
};
