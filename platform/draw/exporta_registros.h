// SPDX-License-Identifier: GPL-3.0-or-later

// One drawing, many outputs: what a surface recorded (SetRecording, Recorded) replayed onto any
// QPainter (an image at another scale, a PDF writer, the clipboard's image). The SVG and TikZ
// writers are render/'s (documentos.h). The window layer and the shell use this header; render/
// and model/ never include it.
#pragma once

#include "gdi.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <cstddef>
#include <functional>
#include <vector>

// The font a surface drew a recorded text in, resolved as the surface resolves it (the shipped
// face standing for one that is not installed, the cell height fitted).
QFont FonteDoRegistro(const DrawRecord& r);

// Replays `registros` on `p` in their order, each with the state it holds: a rectangle or a line
// covers the pixels the surface gave it, text is laid out in the surface's font with the same
// alignment (a text's black shadow, the copy one pixel lower right drawn just before it, as the
// outline of its glyphs, so that a vector document holds each text once), and a blit copies
// from `copias` (the one image the recording's blits read; without it blits are left out). The
// painter's transform places the drawing. False when `continua` stopped the replay (it is
// gdi_escrita.h's GdiContinua, spelt out here because gdi_escrita.cpp includes this header).
bool ReproduzRegistros(QPainter& p, const std::vector<DrawRecord>& registros,
                       const QImage* copias = nullptr,
                       const std::function<bool(std::size_t feitos)>& continua = {});
