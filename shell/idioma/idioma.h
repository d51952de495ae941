// SPDX-License-Identifier: GPL-3.0-or-later

// "Configurações → Idioma": the interface in Portuguese or in English, switched at once in
// every open window and remembered across runs ("--idioma" of the command line chooses for
// one run).
#pragma once

#include "extensao.h"
#include "traducao.h"

class CMDIFrame;

// Called by the frame once its menu exists: the language asked on the command line, else the
// one the user left (QSettings "idioma"); with neither, the program's own Portuguese texts
// and nothing installed. Then the menu's marks and the items' handlers.
void InstalaIdiomaDoFrame(CMDIFrame& frame);

// What a menu item does, also for the tests: the language installed, remembered and marked,
// and the texts the program put on screen itself (the status bar) shown again.
void AplicaIdioma(CMDIFrame& frame, EIdioma idioma);

class CIdioma : public CExtensao {
public:
    void FrameAberto(CMDIFrame& frame) override { InstalaIdiomaDoFrame(frame); }
};
