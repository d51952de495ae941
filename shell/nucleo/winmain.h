// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the application object, which owns the two pictures every window shares and makes
// the frame with the program's features.
#pragma once

#include "extensao.h"
#include "imagens.h"
#include "tapplication.h"

#include <vector>

class TMyApp : public TApplication, public CImagens {
public:
    TMyApp(const char* AName, HINSTANCE hInstance, HINSTANCE hPrevInstance, const char* lpCmdLine,
           int nCmdShow);
    // Loads "Fundo" and "BMPSobre", then makes the frame the main window, with a feature of
    // each kind in Extensoes plugged into it.
    void InitMainWindow() override;

    // What each frame is made with, in order (shell/programa.cpp fills it).
    std::vector<FazExtensao> Extensoes;
};
