// SPDX-License-Identifier: GPL-3.0-or-later

// How far apart two colours of a scheme are, for the eye and for the common colour-vision
// deficiencies: the contrast ratio of the Web Content Accessibility Guidelines, a simulation of
// dichromacy, and the CIELAB colour difference. Used to hold the schemes to their promises.
#pragma once

#include "ambiente.h"

#include <string>
#include <vector>

// The relative luminance of an sRGB colour, 0 (black) to 1 (white), as WCAG 2 defines it.
double Luminancia(COLORREF Cor);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 for equal colours, 21 for black on white.
// WCAG asks 4.5 of text (AA) and 7 (AAA).
double RazaoDeContraste(COLORREF a, COLORREF b);

enum class EVisao { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr EVisao Deficiencias[] = {EVisao::Protanopia, EVisao::Deuteranopia,
                                          EVisao::Tritanopia};

// The colour as a dichromat sees it: the matrices of Machado, Oliveira and Fernandes, "A
// Physiologically-based Model for Simulation of Color Vision Deficiency" (IEEE TVCG 15(6),
// 2009), at severity 1, applied to linear sRGB and clipped to the gamut.
COLORREF SimulaVisao(COLORREF Cor, EVisao Visao);

// The CIE 1976 colour difference ΔE*ab between two sRGB colours (D65): about 2.3 is just
// noticeable, more than 20 reads as two different colours at a glance.
double DiferencaDeCor(COLORREF a, COLORREF b);

// A pair of colours of a scheme that tells something: a key on its box (which must read), or
// two fills that must not be taken for one another (a green and a yellow node).
struct SParDeCores {
    std::string Nome;
    COLORREF A;
    COLORREF B;
    bool Texto; // A is a text or a line on B
};
// Every such pair of the scheme: each kind's key on its box, the edges and labels on the
// background, and the fills that mean different things. A new kind adds its pairs here.
std::vector<SParDeCores> ParesDoEsquema(const CAmbiente& a);
