// Figures as a feature of the frame: every tree window gets the export and copy commands.
#pragma once

#include "extensao.h"

class CFiguras : public CExtensao {
public:
    void JanelaCriada(CQuelvoArvore& janela) override;
};
