// SPDX-License-Identifier: GPL-3.0-or-later

// The figure of a tree: the whole drawing as a tree window draws it (layout, width factor,
// colours, font, mark, shadows), not only the part the window shows, written as PNG, SVG, PDF or
// TikZ. Used by the window's export and copy commands and by the command line.
#pragma once

#include "ambiente.h"
#include "arvobina.h"
#include "gdi.h"

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SOpcoesFigura {
    // The window's client area that the layout uses, in pixels.
    int LarguraCliente = 800;
    int AlturaCliente = 600;
    // The client width times the width factor, as the window computes it for its layout.
    int LarguraDesenho = 800;
    // The window's background (CorFundo, and `Figura` where given) instead of plain white.
    bool Fundo = false;
    // With Fundo: the picture stretched over the window's area, as the window draws it when its
    // background switch allows; null leaves it out, and so does a scheme without the picture.
    HBITMAP Figura = nullptr;
    // The colour scheme the figure is drawn in, the key size kept; none: the one in use. The
    // scheme in use is the same again once the figure is made.
    std::optional<EEsquema> Cores;
    // Cropped to what the tree draws (boxes, shadows, labels) with `Margem` pixels round it;
    // off, the figure is the window's whole area, grown where the drawing passes it. An empty
    // tree has nothing to crop to and keeps the area.
    bool Recorte = true;
    int Margem = 10;
    // The tree laid out in the rectangle the window's own painting hands it (its margins and
    // the scroll bar's room), so that an uncropped figure is the window's drawing pixel for
    // pixel; off, the layout spans the figure's whole width and the tree is centred in it.
    bool MargensDaJanela = false;
    // SVG only: each key the outline of its letters (kept as the path's title for searching)
    // instead of text in the embedded face.
    bool TextoEmCurvas = false;
};

class CQuelvoArvore;

// What a tree window's export uses: its client size, its drawing width, and with `fundo` its
// background, the picture included when the window shows it.
SOpcoesFigura OpcoesDaJanela(const CQuelvoArvore& janela, bool fundo);

// The drawing recorded: the background's primitives (when asked), then the tree's, and the
// figure's rectangle in the tree's drawing coordinates: what the tree's primitives cover and the
// margin round it, or uncropped the window's area at the scroll origin grown to hold them all.
struct SFiguraArvore {
    std::vector<DrawRecord> Registros;
    RECT Area;
    int Largura() const { return Area.right - Area.left; }
    int Altura() const { return Area.bottom - Area.top; }
};

// Lays the tree out and records its drawing. The colour scheme must exist.
SFiguraArvore GravaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& opcoes);

// The most memory one image of a figure may take (4 bytes a pixel): past it a PNG export or a
// copy is refused, and SVG or PDF, which need no pixels, are suggested.
constexpr std::size_t OrcamentoDaImagem = 256u << 20;
bool ImagemCabe(long long largura, long long altura);
// Why such an image is refused (UTF-8, Portuguese), its size named.
std::string MotivoImagemGrande(long long largura, long long altura);

// The figure's pixels. Scale 1: drawn by the surface itself, exactly what the window shows;
// scale 2: the recording replayed at twice the size. A null image when it would pass the budget
// or cannot be allocated.
QImage ImagemDaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& opcoes, int escala = 1);
// The figure as an SVG document (the copy command puts it on the clipboard).
QByteArray SvgDaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& opcoes);

enum class EFormatoFigura { Png, Svg, Pdf, Tikz };

// The format named by a file's extension (.png, .svg, .pdf, .tex, in any case).
std::optional<EFormatoFigura> FormatoDoNome(std::string_view nome);

// Told how far the export is (done out of total steps); false cancels it.
using FProgressoFigura = std::function<bool(std::size_t feito, std::size_t total)>;

enum class EResultadoFigura { Gravado, Falhou, Cancelado };
struct SResultadoFigura {
    EResultadoFigura Resultado = EResultadoFigura::Gravado;
    std::string Mensagem; // UTF-8, in Portuguese, naming the file; empty when written
};

// Writes the figure to `caminho` (UTF-8) through a temporary file that replaces the old one only
// when complete: a failed or cancelled export leaves any older file of that name whole and no
// new one. `escala` (1 or 2) counts for PNG only.
SResultadoFigura ExportaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& opcoes,
                               EFormatoFigura formato, const std::string& caminho, int escala = 1,
                               const FProgressoFigura& progresso = {});

// ---- The tree window's commands -----------------------------------------------------------

// What the export dialog answered.
struct SPedidoFigura {
    std::string Caminho; // UTF-8
    EFormatoFigura Formato = EFormatoFigura::Png;
    int Escala = 1;
    bool Fundo = false;
    std::optional<EEsquema> Cores; // none: the scheme in use
    bool Recorte = true;
};

// "Exportar Figura ...", "Exportar Figura com Fundo ..." and "Copiar Figura" (Ctrl+C, from the
// menu resource) on the window. Called by the window's constructor.
// The export asks with Qt's save dialog "Exportar Figura": the four filters, and the choices
// "PNG com o dobro de pixels", "Manter o fundo da janela" (checked for the second item) and
// "Recortar ao desenho" (checked), and "Cores:" ("Padrão", "Alto Contraste"; the scheme in use
// to begin with).
void InstalaComandosDeFigura(CQuelvoArvore& janela);

// The copy: the figure as an image and as SVG ("image/svg+xml") on the clipboard.
void CopiaFiguraDaJanela(CQuelvoArvore& janela);
// The export, with a progress dialog after half a second that can cancel it; a failure is told
// in a message box naming the file. Returns what happened.
SResultadoFigura ExportaFiguraDaJanela(CQuelvoArvore& janela, const SPedidoFigura& pedido);
