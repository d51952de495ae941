// SPDX-License-Identifier: GPL-3.0-or-later

// A recording (SetRecording, Recorded) written as a document: an SVG document or a TikZ picture.
// The texts are placed in the surface's own fonts and metrics (gdi_escrita.h); the replay onto a
// QPainter, for images and PDF, is the platform's (exporta_registros.h).
#pragma once

#include "gdi_escrita.h"

#include <string>
#include <vector>

// The recording as an SVG document of the area's size: each rectangle a <rect> covering the
// pixels the surface gave it, each line a <line>, each text one <text> in the surface's font (a
// text's black shadow a filter on it), a blit the part of `copias` it reads; the shipped face the
// texts use embedded as a web font. With `textoEmCurvas` each text is the outline of its letters
// instead, a <path> titled with the text. Returns false, with `svg` unchanged, when `continua`
// stopped.
bool SvgDosRegistros(const std::vector<DrawRecord>& registros, RECT area, std::string& svg,
                     const GdiCopias& copias = {}, const GdiContinua& continua = {},
                     bool textoEmCurvas = false);

// The recording as a tikzpicture that needs only the tikz package: coordinates in the drawing's
// pixels, written exactly as the drawing has them, x to the right and y down as on screen, one
// pixel 0.75 pt (halved as often as it takes when the drawing reaches past 21,333 pixels, beyond
// which TeX's dimensions overflow, and said so in a comment); every rectangle that carries a text
// (a node box) one \node holding that text, other rectangles filled paths, lines \draw, texts
// outside boxes placed nodes, the colours \definecolor; blits are left out. A picture too large
// for pdflatex's default memory says so and names lualatex. `area` is the picture's bounding
// box. Returns false, with `tikz` unchanged, when `continua` stopped.
bool TikzDosRegistros(const std::vector<DrawRecord>& registros, RECT area, std::string& tikz,
                      const GdiContinua& continua = {});
