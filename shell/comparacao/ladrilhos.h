// SPDX-License-Identifier: GPL-3.0-or-later

// Tiling the tree windows in the part of the frame's window area that its floating windows
// ("Entrada de Dados", "Passo a Passo") leave uncovered, so that no tile starts hidden under
// them. The geometry is plain rectangles; LadrilhaNoLivre applies it to the frame's windows.
#pragma once

#include "gdi.h"

#include <vector>

class CMDIFrame;

// The largest rectangle of `area` that none of `cobertas` touches (they may lie partly or
// wholly outside it); `area` itself when none reaches into it, empty when nothing is free.
RECT AreaLivre(const RECT& area, const std::vector<RECT>& cobertas);

// `n` tiles that fill `livre` in a grid of about as many columns as rows, in reading order;
// the last row, when shorter, shares the width among its tiles. None overlaps another.
std::vector<RECT> Ladrilhos(const RECT& livre, int n);

// Tiles the frame's windows in what its floating windows leave free. With no floating window
// over the area, or too little left free beside them, the frame's own tiling.
void LadrilhaNoLivre(CMDIFrame& frame);
