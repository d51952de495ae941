// SPDX-License-Identifier: GPL-3.0-or-later

// "Configurações → Cores" and "Configurações → Tamanho das Chaves": the colour scheme and the key
// size of every tree window, remembered across runs.
#pragma once

#include "ambiente.h"
#include "extensao.h"

class CMDIFrame;

// Called by the frame once its menu exists: the scheme and the size the user left (QSettings
// "aparencia/cores", "aparencia/tamanho"; the default scheme at 100 % the first time), the
// menu's check marks, and the handlers of the menu's items, which apply the choice at once to
// every tree window and remember it.
void InstalaAparencia(CMDIFrame& frame);

// What a menu item does, also for the tests: the choice made, remembered, marked in the menu,
// and every tree window drawn again (a playback in progress ends: it was recorded in the
// scheme before).
void AplicaEsquema(CMDIFrame& frame, EEsquema esquema);
void AplicaTamanho(CMDIFrame& frame, int tamanho);

// The feature as the program plugs it in: installed when the frame opens.
class CAparencia : public CExtensao {
public:
    void FrameAberto(CMDIFrame& frame) override { InstalaAparencia(frame); }
};
