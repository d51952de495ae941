// One drawing, many outputs: what a surface recorded (SetRecording, Recorded) replayed onto any
// QPainter (an image at another scale, a PDF writer), or written as an SVG document or a TikZ
// picture. The window layer and the shell use it; render/ and model/ never include it.
#pragma once

#include "gdi.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Asked every few hundred records with how many are done; false stops the work.
using GdiContinua = std::function<bool(std::size_t feitos)>;

// The font a surface drew a recorded text in, resolved as the surface resolves it (the shipped
// face standing for one that is not installed, the cell height fitted).
QFont FonteDoRegistro(const DrawRecord& r);

// Replays `registros` on `p` in their order, each with the state it holds: a rectangle or a line
// covers the pixels the surface gave it, text is laid out in the surface's font with the same
// alignment (a text's black shadow, the copy one pixel lower right drawn just before it, as the
// outline of its glyphs, so that a vector document holds each text once), and a blit copies
// from `copias` (the one image the recording's blits read; without it blits are left out). The
// painter's transform places the drawing. False when `continua` stopped the replay.
bool ReproduzRegistros(QPainter& p, const std::vector<DrawRecord>& registros,
                       const QImage* copias = nullptr, const GdiContinua& continua = {});

// The recording as an SVG document of the area's size: each rectangle a <rect> covering the
// pixels the surface gave it, each line a <line>, each text one <text> in the surface's font (a
// text's black shadow a filter on it), a blit the part of `copias` it reads. Returns false, with
// `svg` unchanged, when `continua` stopped.
bool SvgDosRegistros(const std::vector<DrawRecord>& registros, RECT area, std::string& svg,
                     const QImage* copias = nullptr, const GdiContinua& continua = {});

// The recording as a tikzpicture that needs only the tikz package: coordinates in the drawing's
// pixels, x to the right and y down as on screen, one pixel 0.75 pt; every rectangle that
// carries a text (a node box) one \node holding that text, other rectangles filled paths, lines
// \draw, texts outside boxes placed nodes, the colours \definecolor; blits are left out. `area`
// is the picture's bounding box. Returns false, with `tikz` unchanged, when `continua` stopped.
bool TikzDosRegistros(const std::vector<DrawRecord>& registros, RECT area, std::string& tikz,
                      const GdiContinua& continua = {});
