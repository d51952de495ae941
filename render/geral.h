// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing primitives: the shaded node box with centred, shadowed text, rectangles, shadows
// and bitmap copies. Each call creates what it needs, selects it, draws, selects back what was
// there and deletes what it created. MostraTexto leaves the background mode TRANSPARENT and
// MostraBitMapS leaves the stretch mode COLORONCOLOR.
#pragma once

#include "gdi.h"

#include <string_view>

// Fundo == 1: black shadow box at +3, box in CorFundo, then the text in Cor over a black copy
// at +1 (height Altura, bold). Any other Fundo: the text alone.
void MostraTexto(HDC DC, const char* Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                 int Altura, int Fundo, COLORREF CorFundo);
// The width MostraTexto's text takes at height Altura: measured on DC in the font MostraTexto
// draws with; 0 without a surface.
int LarguraDoTexto(HDC DC, const char* Texto, int Altura);
// The same two for a text in UTF-8 (DrawTextUtf8), for a label with a character beyond
// Windows-1252.
void MostraTextoUtf8(HDC DC, std::string_view Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                     int Altura, int Fundo, COLORREF CorFundo);
int LarguraDoTextoUtf8(HDC DC, std::string_view Texto, int Altura);
// MostraTexto's node box inside a second outline: a frame in the surface's pen round the box
// and its shadow, `Folga` pixels off them, filled with CorFundo, so that the box shows a double
// border that tells its kind of node without colour. Drawn before the box, which stays the last
// rectangle and text of the node.
void MostraTextoMoldura(HDC DC, const char* Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                        int Altura, COLORREF CorFundo, int Folga);
// A label in MostraTexto's font at height Altura, in Cor, with no background: its text cell's
// top-left corner at (x, y), or its top-right corner there when PelaDireita. The surface keeps
// its font and text colour.
void MostraRotulo(HDC DC, const char* Texto, int x, int y, COLORREF Cor, int Altura,
                  bool PelaDireita);
// The pen of the scheme's edges (CorAresta, LarguraAresta at the key size), selected into DC
// for as long as it lives; in a scheme without one (LarguraAresta 0) the surface keeps its own.
class CCanetaAresta {
public:
    explicit CCanetaAresta(HDC DC);
    ~CCanetaAresta();
    CCanetaAresta(const CCanetaAresta&) = delete;
    CCanetaAresta& operator=(const CCanetaAresta&) = delete;

private:
    HDC DC_;
    HPEN Caneta_ = nullptr;
    HPEN Antiga_ = nullptr;
};
void MostraTexto(HWND HWindow, const char* Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                 int Altura, int Fundo, COLORREF CorFundo);
void Retangulo(HDC DC, int x1, int y1, int x2, int y2, COLORREF CorFill, COLORREF CorBorda);
void Sombra(HDC DC, int x1, int y1, int x2, int y2);
// Copies w x h pixels from (fontex, fontey) of the bitmap to (x, y) one to one.
void MostraBitMap(HDC DC, HBITMAP BmpFundo, int x, int y, int w, int h, int fontex, int fontey);
void MostraBitMap(HINSTANCE hInstance, HDC DC, const char* Arquivo, int x, int y, int w, int h,
                  int fontex, int fontey);
// Stretches the whole 640 x 480 picture onto (x, y, w, h); fontex and fontey take no part.
void MostraBitMapS(HDC DC, HBITMAP BmpFundo, int x, int y, int w, int h, int fontex, int fontey);
