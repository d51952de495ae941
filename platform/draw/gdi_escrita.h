// SPDX-License-Identifier: GPL-3.0-or-later

// What a writer of a recording (render/'s SVG and TikZ documents) needs of the drawing surface
// beyond gdi.h, free of Qt like it: the font a recorded text was drawn in with its metrics, the
// one picture the recording's blits read, and how a long writing is asked to go on.
#pragma once

#include "gdi.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class QImage; // the platform's picture: a writer only passes it through

// Asked every few hundred records with how many are done; false stops the work.
using GdiContinua = std::function<bool(std::size_t feitos)>;

struct GdiFonteResolvida;

// The font of a recorded text (its height, weight and face), resolved as the surface resolves
// it: the shipped face standing for one that is not installed, the cell height fitted. Each font
// is resolved once and kept for the program's life, so making one of these again costs a
// lookup. Needs the application object, as every surface does.
class GdiFonteDoRegistro {
public:
    explicit GdiFonteDoRegistro(const DrawRecord& r);

    const std::string& Familia() const; // the family's name, UTF-8
    int Pixels() const;                 // the em, in pixels
    bool Negrito() const;               // bold or heavier
    double Altura() const;              // ascent plus descent: where a line is placed
    double Ascendente() const;          // from the line's top to its baseline
    // The advance of one line of Windows-1252 text (UTF-8 when `utf8`), in fractional pixels.
    double Avanco(std::string_view cp1252, bool utf8 = false) const;
    // When the face is the one shipped with the program: its file (OpenType) as base64, for a
    // document to carry it, so that every viewer draws the same letters; empty for a face the
    // system has.
    const std::string& ArquivoBase64() const;
    // The outline of one line of Windows-1252 text (UTF-8 when `utf8`) whose pen starts at
    // (x, linhaDeBase), as the data of an SVG path (absolute M, L, C and Z, in pixels).
    std::string Contorno(std::string_view cp1252, double x, double linhaDeBase,
                         bool utf8 = false) const;

private:
    const GdiFonteResolvida* fonte_;
};

// The one picture a recording's blits read (a window's background), or none.
class GdiCopias {
public:
    // Implicit, so that a picture can be handed wherever copies are asked for.
    GdiCopias(const QImage* imagem = nullptr) : imagem_(imagem) {}

    bool Existe() const { return imagem_ != nullptr; }
    int Largura() const; // pixels of the picture; 0 without one
    int Altura() const;
    // The picture as PNG, base64; empty without one or when it is empty.
    std::string PngBase64() const;

private:
    const QImage* imagem_;
};
