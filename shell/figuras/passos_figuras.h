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

// The frame every step is drawn over: the union of what the steps draw and `margem` round it.
// Each step is drawn and measured in turn and let go, so that however many steps a recording
// holds, no more than one step's drawing is in memory; `cada`, when given, is told of every
// step measured and stops the measuring (nullopt) when it returns false.
std::optional<RECT> AreaDosPassos(const CGravador& g, int margem = 10,
                                  const std::function<bool()>& cada = {});
// The recorded drawing of step `i` over `area` (AreaDosPassos), still, as the player shows it.
SFiguraArvore FiguraDoPasso(const CGravador& g, int i, RECT area, CPinceis& pinceis);

// The picture of a moment of the playback (DesenhaMomento: step `para`, on the way from `de`
// when t < 1) over `area`, `largura` pixels wide, on white; with `legenda`, a band below it
// holding that caption. A null image when it cannot be allocated.
QImage ImagemDoMomento(const CGravador& g, RECT area, int de, int para, double t, int largura,
                       const std::string& legenda, CPinceis& pinceis);

// The handout drawn on a paged device already set to its page size (a PDF writer, a printer):
// `porPagina` steps a page, each with "Passo k de N", its caption, its code line when there is
// one, and its figure fitted to its cell; the title on top of each page. The steps are measured
// first, then each drawn when its cell comes and let go: the device can write each page as it
// ends. `progresso` hears of every step measured and every step drawn; false when it cancelled.
bool DesenhaFolheto(QPagedPaintDevice& dispositivo, QPainter& p, const CGravador& g,
                    const SOpcoesPassos& o, const FProgressoFigura& progresso = {});

// Writes the steps to `caminho` (UTF-8): one file through a temporary one that replaces an older
// file only when complete, or for the images one file a step ("passo-01.svg", ...) in the folder,
// made when missing. One step's drawing (or an animation's frame) at a time is in memory, written
// before the next is made. A failure names the file and the reason in Portuguese.
SResultadoFigura ExportaPassos(const CGravador& g, const SOpcoesPassos& o,
                               const std::string& caminho, const FProgressoFigura& progresso = {});

// The frames of the playback, drawn one at a time when asked for: every move at the player's
// pace (a third of the step's time, in steps of at most 1/12 s), each step then held for the rest
// of its time, the last one longer. Nothing of a frame is kept once it is handed out.
struct SQuadroAnimado {
    QImage Imagem;
    int Duracao = 100; // ms
};
class CQuadrosDaAnimacao {
public:
    CQuadrosDaAnimacao(const CGravador& g, const SOpcoesPassos& o, RECT area);
    std::size_t Total() const { return Quantos; }
    // The step frame j shows, or moves to.
    int PassoDoQuadro(std::size_t j) const;
    // Whether frame j holds its step still (the last frame of that step).
    bool Parado(std::size_t j) const;
    // Frame j, drawn now; a null image when it cannot be allocated.
    SQuadroAnimado Quadro(std::size_t j);

private:
    const CGravador& G;
    SOpcoesPassos O;
    RECT Area;
    int N = 0, NMov = 1, DuracaoMov = 0;
    double Passo = 1000, Movimento = 1000.0 / 3;
    std::size_t Quantos = 0;
    CPinceis Pinceis;
};

// The animation's encoders (animacao.cpp): `total` frames of one size, each with its delay in
// milliseconds, fetched one at a time from `quadro` (false stops the encoding), the file's bytes
// handed to `escreve` (false stops it too). An animated GIF is written as its frames come (giflib,
// the palette by libimagequant from a sample of the frames, fetched once more later); an
// animated WebP is fed frame by frame to libwebp's animation encoder, which keeps each frame
// compressed until the file is assembled at the end.
using FQuadroAnimado = std::function<bool(std::size_t j, SQuadroAnimado& quadro)>;
using FEscreveBytes = std::function<bool(const char* bytes, std::size_t n)>;
enum class EAnimacao { Gravada, Interrompida, Falhou };
// How many frames of `total` the GIF draws for its palette before it writes them all.
std::size_t AmostrasDoGif(std::size_t total);
EAnimacao GifAnimado(std::size_t total, const FQuadroAnimado& quadro, const FEscreveBytes& escreve);
EAnimacao WebpAnimado(std::size_t total, const FQuadroAnimado& quadro,
                      const FEscreveBytes& escreve);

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
// What the progress dialog says of an export of `passos` steps to `formato`: a long one is told
// that it is written a step at a time (its memory stays small, its time and file grow with the
// steps) and that cancelling leaves no half-written file.
std::string TextoDoAndamento(std::size_t passos, EFormatoPassos formato);
// The export of the window's recorded steps with the progress dialog; what happened.
SResultadoFigura ExportaPassosDaJanela(CQuelvoArvore& janela, const SOpcoesPassos& o,
                                       const std::string& caminho);
