// SPDX-License-Identifier: GPL-3.0-or-later

// The tree window's zoom: the scale its drawing is shown at, the steps of Ctrl++ and Ctrl+-,
// and the drawing of a recording at that scale. At 100 % the window draws as it always has;
// at any other zoom the tree is drawn onto a recording in drawing coordinates and the
// recording is painted again at the zoomed size (text at the zoomed font size, not a scaled
// picture), with the parts that cannot be read at that size drawn in less detail.
#pragma once

#include "gdi.h"

class CArvoreBinaria;

#include <cstdint>
#include <vector>

constexpr double ZoomMinimo = 0.1;
constexpr double ZoomMaximo = 4.0;
// A text whose font would be shorter than this many pixels on screen is left out: its box shows
// where it is, and nobody could read it.
constexpr double AlturaLegivel = 7.0;

// z brought into ZoomMinimo .. ZoomMaximo; 1 for what is not a number.
double LimitaZoom(double z);
// The next step of Ctrl++ (sentido > 0) or Ctrl+- (sentido < 0) from z, within the range.
double ZoomSeguinte(double z, int sentido);
// "150 %": the zoom as the status bar shows it.
int PercentualDoZoom(double z);

// Where the view stands: a drawing point (x, y) shows at (x * Zoom - X, y * Zoom - Y) of the
// window's client area; X and Y are the scroll offset in screen pixels.
struct SVistaZoom {
    double Zoom = 1.0;
    std::int64_t X = 0;
    std::int64_t Y = 0;
    // A client point in drawing coordinates (rounded down).
    std::int64_t DesenhoX(int tela) const;
    std::int64_t DesenhoY(int tela) const;
    // A drawing coordinate on screen, scroll left out (rounded to the nearest pixel).
    std::int64_t Tela(std::int64_t desenho) const;
};

// What the last PintaComZoom did, for the tests and the measures.
struct SPinturaZoom {
    std::size_t Caixas = 0;         // rectangles painted
    std::size_t CaixasFundidas = 0; // left out: one before landed on the same pixels, alike
    std::size_t Linhas = 0;         // lines painted
    std::size_t Fundidas = 0;       // lines left out because one before landed on the same pixels
    std::size_t Textos = 0;         // texts painted
    std::size_t Ilegiveis = 0;      // texts left out as too small to read
    std::size_t Fora = 0;           // primitives off the view
};

// Paints `registros` (drawing coordinates, as a surface recorded them) onto the image of `dc`
// at the view `vista`, within the client area largura x altura. Rectangles and lines keep the
// surface's geometry scaled (a box at least one pixel each way, so that no node is ever lost
// from the picture, only simplified); a line that lands on the pixels of one drawn before is
// drawn once; texts are drawn in their fonts scaled when readable (AlturaLegivel), else left out;
// what lies off the view costs nothing but the test. Blits are left out.
SPinturaZoom PintaComZoom(HDC dc, const std::vector<DrawRecord>& registros, const SVistaZoom& vista,
                          int largura, int altura);

// A fingerprint of what the drawing of `arvore` in the rectangle `desenho` depends on: every
// node's place in the tree, key, key count, mark and satellite, the rectangle, and the scheme's
// colours and key size. A recording of the drawing stays good while this stays the same (and
// no command ran: a kind's own fields, a colour of the green-yellow tree, are not read here).
std::uint64_t ImpressaoDoDesenho(const CArvoreBinaria* arvore, RECT desenho);
