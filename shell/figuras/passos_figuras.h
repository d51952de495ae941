// SPDX-License-Identifier: GPL-3.0-or-later
// The recorded steps of a playback as documents for a lecture: a PDF handout (1, 2, 4 or 6 steps
// a page), a 16:9 PDF of one step a page, a beamer deck (one frame, one overlay a step), an
// animated GIF or WebP of the playback with its smooth moves, or one SVG or PNG a step in a
// folder. Every output draws the steps the player recorded (reprodutor.h) through the figure's
// writers: no second layout.
#pragma once

#include "exporta.h"
#include "reprodutor.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPagedPaintDevice;

enum class EFormatoPassos { Folheto, Slides, Beamer, Gif, Webp, Svgs, Pngs };
enum class EPapel { A4, Carta };

struct SOpcoesPassos {
    EFormatoPassos Formato = EFormatoPassos::Folheto;
    // The handout: steps a page (1, 2, 4 or 6), the paper and its orientation.
    int PorPagina = 1;
    EPapel Papel = EPapel::A4;
    bool Paisagem = false;
    // The animation: its width in pixels (the height follows), the player's speed in steps a
    // second, and the caption drawn below the tree.
    int Largura = 800;
    double PassosPorSegundo = 1.0;
    bool LegendaNaAnimacao = true;
    // White pixels round the drawing of every step; all steps share one frame, the union of
    // what each draws, so that nothing jumps from one to the next.
    int Margem = 10;
    // A title for the handout's pages and the deck (the window's caption, the command).
    std::string Titulo; // UTF-8
    // The pseudo-code line a step highlights, shown under its caption in the handout and the
    // slides; empty (or unset) for none. The code pane's line of the step goes here.
    std::function<std::string(const SQuadro&)> LinhaDoCodigo;
};

// The output a name asks for: ".pdf" the handout, ".gif", ".webp", ".tex" the beamer deck, a
// name ending in '/' a folder of SVG images; nullopt otherwise.
std::optional<EFormatoPassos> FormatoDosPassos(std::string_view nome);

// The recorded drawing of every step, each over the same area: the union of what the steps
// draw and `margem` round it.
std::vector<SFiguraArvore> FigurasDosPassos(const CGravador& g, int margem = 10);

// The picture of a moment of the playback (DesenhaMomento: step `para`, on the way from `de`
// when t < 1) over `area`, `largura` pixels wide, on white; with `legenda`, a band below it
// holding that caption. A null image when it cannot be allocated.
QImage ImagemDoMomento(const CGravador& g, RECT area, int de, int para, double t, int largura,
                       const std::string& legenda, CPinceis& pinceis);

// The handout drawn on a paged device already set to its page size (a PDF writer, a printer):
// `porPagina` steps a page, each with "Passo k de N", its caption, its code line when there is
// one, and its figure fitted to its cell; the title on top of each page. False when `progresso`
// cancelled it.
bool DesenhaFolheto(QPagedPaintDevice& dispositivo, QPainter& p, const CGravador& g,
                    const SOpcoesPassos& o, const FProgressoFigura& progresso = {});

// Writes the steps to `caminho` (UTF-8): one file through a temporary one that replaces an older
// file only when complete, or for the images one file a step ("passo-01.svg", ...) in the folder,
// made when missing. A failure names the file and the reason in Portuguese.
SResultadoFigura ExportaPassos(const CGravador& g, const SOpcoesPassos& o,
                               const std::string& caminho, const FProgressoFigura& progresso = {});

// The animation's encoders (animacao.cpp): frames of one size, each with its delay in
// milliseconds, written as an animated GIF (giflib, the palette by libimagequant) or an
// animated WebP (libwebp's animation encoder). Empty bytes when encoding failed.
struct SQuadroAnimado {
    QImage Imagem;
    int Duracao = 100; // ms
};
std::string GifAnimado(const std::vector<SQuadroAnimado>& quadros);
std::string WebpAnimado(const std::vector<SQuadroAnimado>& quadros);
// The frames of the playback: every move at the player's pace (a third of the step's time, in
// steps of at most 1/12 s), each step then held for the rest of its time, the last one longer.
std::vector<SQuadroAnimado> QuadrosDaAnimacao(const CGravador& g, const SOpcoesPassos& o,
                                              const FProgressoFigura& progresso, bool& cancelada);

// ---- The tree window's command ------------------------------------------------------------

class CQuelvoArvore;
// "Arquivo → Exportar Passos ...": the steps of the window's playback through a dialog of the
// outputs and their choices, then a file or folder dialog; a progress dialog after half a
// second; a failure in a message box. Bound when the window is made (CFiguras).
void InstalaComandosDePassos(CQuelvoArvore& janela);
// The window shows a playback of recorded steps.
bool TemPassosGravados(const CQuelvoArvore& janela);
// "Arquivo → Exportar Passos ..." on while the active window shows a playback; nothing when
// `janela` is not the active one.
void AtualizaMenuDosPassos(CQuelvoArvore& janela);
// The export of the window's recorded steps with the progress dialog; what happened.
SResultadoFigura ExportaPassosDaJanela(CQuelvoArvore& janela, const SOpcoesPassos& o,
                                       const std::string& caminho);
