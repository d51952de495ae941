// SPDX-License-Identifier: GPL-3.0-or-later

// The two pictures every window shares, the background behind the trees and the About picture.
// The application object owns them (TMyApp is a CImagens): loaded before any window, deleted
// with it.
#pragma once

#include "gdi.h"

class CImagens {
public:
    CImagens() = default;
    virtual ~CImagens();
    CImagens(const CImagens&) = delete;
    CImagens& operator=(const CImagens&) = delete;

    // Loads "Fundo" and "BMPSobre" from the module's resources.
    void Carrega(HINSTANCE modulo);
    // Deletes both (after the last window is gone) and sets them back to null.
    void Apaga();

    HBITMAP Fundo = nullptr;
    HBITMAP Sobre = nullptr;
    // The About box's picture with its line in English, loaded the first time it is shown.
    HBITMAP SobreEmIngles = nullptr;
};

// The running application's pictures; null while there is none or before it loads them.
HBITMAP FiguraDeFundo();
// The About box's picture in the language installed (Portuguese unless English is).
HBITMAP FiguraSobre();
