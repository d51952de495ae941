// SPDX-License-Identifier: GPL-3.0-or-later

// Tiling the tree windows in the part of the frame's window area that its floating windows
// ("Entrada de Dados", "Passo a Passo") leave uncovered, so that no tile starts hidden under
// them. The geometry is plain rectangles; LadrilhaNoLivre applies it to the frame's windows.
#pragma once

#include "gdi.h"

#include <vector>

class CMDIFrame;

// The rectangle of `area` that none of `cobertas` touches (they may lie partly or wholly outside
// it) where `n` windows fit best, their tiles largest and nearest the shape of a window. `area`
// itself when none reaches into it, empty when nothing is free.
RECT AreaLivre(const RECT& area, const std::vector<RECT>& cobertas, int n);

// `n` tiles that fill `livre` in reading order, in the grid whose tiles come nearest 4:3, the
// windows spread over its rows as evenly as they go. None overlaps another.
std::vector<RECT> Ladrilhos(const RECT& livre, int n);

// Tiles the frame's windows in what its floating windows leave free. With no floating window
// over the area, or too little left free beside them, the frame's own tiling.
void LadrilhaNoLivre(CMDIFrame& frame);
