// The colour scheme: every colour trees are drawn in, chosen once from the display's colour
// count, reached through the global Ambiente until the program ends.
#pragma once

#include "gdi.h"

#include <cstdint>

class CAmbiente {
public:
    // 16 or 20 colours (palette displays): the basic palette, no background picture; any other
    // count: the full palette, and the picture may be drawn.
    explicit CAmbiente(int QtdCores);

    COLORREF CorBinariaF;
    COLORREF CorBinariaT;
    COLORREF CorVF;
    COLORREF CorVT;
    COLORREF CorAF;
    COLORREF CorAT;
    COLORREF CorHeapF; // set aside; heap nodes draw as binary nodes
    COLORREF CorHeapT;
    COLORREF CorPrefixFolhaF;
    COLORREF CorPrefixFolhaT;
    COLORREF CorPrefixNoF;
    COLORREF CorPrefixNoT;
    COLORREF CorBTreeF;
    COLORREF CorBTreeT;
    COLORREF CorFundo;
    std::int16_t PermiteTimbrado;
    COLORREF CorFundoEntrada;
};

// Null until the first shell window is set up; never reset.
extern CAmbiente* Ambiente;

// The creation step shared by the toolbar's and the frame's set-up: when Ambiente is still
// null, build it from the NUMCOLORS of a surface of `window`.
void CriaAmbiente(HWND window);
