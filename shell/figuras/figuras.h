// SPDX-License-Identifier: GPL-3.0-or-later

// Figures as a feature of the frame: every tree window gets the export and copy commands, the
// export of its playback's steps and printing; "Exportar Passos ..." is on while the active
// window shows a playback.
#pragma once

#include "extensao.h"

class CFiguras : public CExtensao {
public:
    void JanelaCriada(CQuelvoArvore& janela) override;
    void ComandoTermina(CQuelvoArvore& janela) override;
    void DepoisDoComando(CMDIFrame& frame, unsigned id) override;
};
