// Comparing kinds side by side: the one-line summary a tree window draws in its corner while
// "Em Todas as Janelas" is on. The frame's side (the same keys into every window, one window
// per kind) is CMDIFrame's, in comparacao.cpp.
#pragma once

#include "gdi.h"

class CQuelvoArvore;

// Draws the window's summary (kind, nodes, height) in the lower left corner of its client
// area, over the tree, on the DC its Paint draws on; nothing while "Em Todas as Janelas" is off.
void DesenhaResumo(HDC DC, CQuelvoArvore& Janela);
