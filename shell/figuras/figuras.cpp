// SPDX-License-Identifier: GPL-3.0-or-later

// The figures feature: the commands bound to each tree window, and the menu item of the steps'
// export kept to the active window's playback.
#include "figuras.h"

#include "exporta.h"
#include "impressao.h"
#include "mdiframe.h"
#include "mostra_passos.h"
#include "passos_figuras.h"
#include "quelvo.h"

void CFiguras::JanelaCriada(CQuelvoArvore& janela) {
    InstalaComandosDeFigura(janela);
    InstalaComandosDePassos(janela);
    InstalaComandosDeImpressao(janela);
}

void CFiguras::ComandoTermina(CQuelvoArvore& janela) {
    // "Mostrar Passos", told before, has handed the command's steps to the player by now. The
    // player tells of every later change, its end by a key included.
    if (CTocador* t = TocadorDaJanela(janela)) {
        CQuelvoArvore* j = &janela;
        t->Mudou = [j] { AtualizaMenuDosPassos(*j); };
    }
    AtualizaMenuDosPassos(janela);
}

void CFiguras::DepoisDoComando(CMDIFrame& frame, unsigned /*id*/) {
    // Another window active, or "Mostrar Passos" switched: the item follows the active window.
    if (auto* janela = dynamic_cast<CQuelvoArvore*>(frame.ActiveChild))
        AtualizaMenuDosPassos(*janela);
}
