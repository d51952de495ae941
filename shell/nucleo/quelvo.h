// SPDX-License-Identifier: GPL-3.0-or-later

// The tree window: an MDI child holding one tree, painted on a coloured and optionally
// textured background, scrolled over a drawing that can be wider than the window, and carrying
// out the tree commands on the keys typed in the toolbar's entry field.
#pragma once

#include "arvobina.h"
#include "desfazer.h"
#include "twindow.h"
#include "zoom.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CEntrada;
struct STipoArvore;
struct Ignorados;
class CDonoDasJanelas;

class CQuelvoArvore : public TWindow, public CAlvoDesfazer {
public:
    // AParent is the frame; the window starts with the frame's Timbrado and with the tree kind
    // of the frame's ArvoreSelecionada, whose command it runs on itself.
    CQuelvoArvore(TWindowsObject* AParent, int ChildNum, CEntrada* PEntrada);
    // Destroys the tree with all its nodes.
    ~CQuelvoArvore() override;

    // Ctrl+wheel over the client area zooms (RodaZoom) instead of scrolling.
    void SetupWindow() override;
    void GetWindowClass(WNDCLASS& AWndClass) override;
    const char* GetClassName() override;
    // Background in CorFundo, the picture where allowed, then the tree laid out over the
    // client width times FatorLargura.
    void Paint(HDC DC, PAINTSTRUCT& ps) override;

    // The ranges, in units of 20 pixels, by which the drawing goes past the window: its width
    // to the right, the last layout's bottom edge below; back to the origin.
    void AdjustScroller();
    // The same ranges, keeping the position where they allow.
    void AjustaAlcance();
    // Checks the kind's menu item and makes it the kind new windows start with.
    void AjustaMenu(int PArvoreSelecionada);
    // The frame's background switch: flips this window's Timbrado and repaints without erase.
    virtual void TrataTimbrado();

    // The drawing width: client width times FatorLargura, truncated, kept within 16-bit
    // coordinates so that the layout's arithmetic cannot overflow.
    int LarguraDesenho(int LarguraCliente) const;
    // The rectangle Paint hands the tree: the drawing width less 10 pixels on the left and 25
    // on the right, the client height.
    RECT RetanguloDaArvore() const;
    // Ends what a feature draws in place of the tree (a playback of steps), if anything.
    void Interrompe();

    // The zoom (1 is 100 %) and the view's scroll offset in screen pixels.
    SVistaZoom Vista() const;
    // A new zoom, brought into range, with the drawing point under the client point (x, y)
    // kept there as far as the scroll units allow; the status bar tells the zoom.
    void MudaZoom(double zoom, int x, int y);
    // The same about the middle of the client area.
    void MudaZoom(double zoom);
    // Ctrl+wheel: a step up (delta > 0) or down per notch, about the pointer.
    void RodaZoom(int delta, int x, int y);
    // Ctrl++, Ctrl+-, Ctrl+0, and Ajustar à Janela (the zoom at which the whole tree drawn
    // last fits in the client area, the view scrolled to it).
    void TrataAumentaZoom(TMessage& Msg);
    void TrataDiminuiZoom(TMessage& Msg);
    void TrataZoom100(TMessage& Msg);
    void TrataAjustaJanela(TMessage& Msg);
    // A rectangle of drawing coordinates where the window shows it, on the surface features
    // paint over the tree with (PintaPorCima): itself at 100 %.
    RECT NaTela(RECT desenho) const;
    // The surface for drawing a mark straight onto the window (Marca, Desmarca, Mostra of one
    // node): the window's own at 100 %; at any other zoom one that shows nothing, and
    // LiberaDCDeMarca repaints the window so that the mark shows at the zoom.
    HDC DCDeMarca();
    void LiberaDCDeMarca(HDC DC);
    // Forgets the recording of the tree a zoomed paint keeps: the tree or its drawing changed.
    void EsqueceGravacao();

    // Messages.
    void WMSize(TMessage& Msg);
    void WMLButtonDown(TMessage& Msg);
    void WMKeyDown(TMessage& Msg);

    // Operations (101 to 107).
    void TrataInsere(TMessage& Msg);
    void TrataDeleta(TMessage& Msg);
    void TrataBusca(TMessage& Msg);
    void TrataSucessor(TMessage& Msg);
    void TrataAnterior(TMessage& Msg);
    // Primeiro and Ultimo mark the node of the smallest and of the largest key (Extremo) and
    // name it in the status bar.
    void TrataPrimeiro(TMessage& Msg);
    void TrataUltimo(TMessage& Msg);
    void MarcaExtremo(bool ultimo);
    // Tells the recording of the command's steps, if any, that the next key begins.
    void AnunciaChave();
    // Help (201) and repaint (202).
    void TrataHelp(TMessage& Msg);
    void TrataLimpa(TMessage& Msg);
    // A tree kind's command (tipos_arvore.h): a new empty tree of the kind, asking for the
    // degree first for a kind with one.
    void TrataTipo(const STipoArvore& tipo);
    // Width factor (208): asks, starting with the factor in use, until the answer is a number
    // greater than 0 or the dialog is cancelled (the factor then stays).
    void TrataFatorLargura(TMessage& Msg);
    // Ajustar Largura (210): the factor of FatorSemSobreposicao.
    void TrataAjustaLargura(TMessage& Msg);
    // The smallest factor, at least 1, at which no two boxes of the tree overlap in this
    // window's width, and at most the factor of the widest drawing.
    float FatorSemSobreposicao();
    // A new width factor: the scroll range, back to the origin, a repaint with erase.
    void MudaFator(float Fator);

    // A kind's command once the degree is known (2..20 for a kind with one).
    void TrocaPorTipo(const STipoArvore& tipo, int Grau = 2);
    // Command 207 once the degree is known: an empty B-tree of minimum degree Grau (2..20).
    void TrocaPorBTree(int Grau);
    // The row of the window's kind.
    const STipoArvore& Tipo() const;
    // Deletion with a marked node: that node, or for a B-tree each key of it by key (the mark
    // cleared first). The entry text is not read.
    void DeletaMarcado();
    // The input file of the entry field; `nome` is a path in UTF-8. False when the file
    // cannot be read (the field keeps its text) or the text cannot be saved (an old file stays
    // whole).
    bool LerEntradaDoArquivo(const char* nome);
    bool SalvarEntrada(const char* nome);

    // Undo and redo of this window's commands (cm::Desfazer, cm::Refazer), and closing it.
    void TrataDesfazer(TMessage& Msg);
    void TrataRefazer(TMessage& Msg);
    void TrataFechaJanela(TMessage& Msg);
    // The window's kind, exact tree and width factor, and putting them back (undo).
    SEstadoJanela EstadoAtual() const override;
    void RestauraEstado(const SEstadoJanela& estado) override;
    // The caption of the window's kind: "Heap (2) " and so on.
    std::string TituloDaArvore() const;

    CHistorico Historico;
    // The zoom the drawing is shown at, ZoomMinimo .. ZoomMaximo; 1 draws as at 100 % always.
    double Zoom = 1.0;
    // The client width of the last WM_SIZE.
    int LarguraDoCliente = -1;
    // The view's offset in screen pixels the last zoom asked for, and the scroll position it
    // got (in units): while the view stays there, the next zoom starts from the former.
    double ZoomDesejado[2] = {0, 0};
    long ZoomPosicao[2] = {-1, -1};
    // Eighths of a degree the wheel turned with Ctrl short of a notch.
    int RestoDaRoda = 0;
    // What a zoomed paint recorded of the tree, kept for the next paints (a scroll, another
    // zoom) while the tree and its drawing stay as they were: the recording costs more than
    // painting it again. Impressao tells a changed tree even where nobody said so.
    std::vector<DrawRecord> GravacaoZoom;
    std::uint64_t ImpressaoGravada = 0;
    bool GravacaoValida = false;
    std::uint64_t ImpressaoDaArvore() const;
    float FatorLargura;
    std::int16_t Timbrado;
    // The bottom edge of what the last paint drew of the tree, drawing coordinates.
    int FundoDesenhado = 0;
    // Its left and right edges and its top: a wide node reaches left of 0 or past the drawing
    // width, and the scroll ranges go that far. Right edge -1: nothing drawn.
    int EsquerdaDesenhada = 0;
    int DireitaDesenhada = -1;
    int TopoDesenhado = 0;
    std::int16_t NumeroDaJanela;
    std::int16_t ArvoreSelecionada;
    CEntrada* Entrada;
    CArvoreBinaria* ArvoreBinaria;
    // The seed of this window's treaps, drawn when the window is made: each treap it makes
    // starts its generator here.
    std::uint32_t SementeTreap = 1;
    // The keys typed into insertions, in their order, for "Manter as Chaves". Deletions and
    // undo are not followed here: the keys the tree holds are matched against this list when
    // the kind changes (ChavesParaManter).
    std::vector<std::int16_t> OrdemDeInsercao;
    // The keys the tree holds, in the order they were inserted; those this window did not see
    // inserted (a session's, a tree undone to) after them, ascending. Empty for a prefix-code
    // tree, which holds characters.
    std::vector<std::int16_t> ChavesParaManter() const;

private:
    // The frame the window lives in; null outside one.
    CDonoDasJanelas* Dono() const;
    // Binds command `id` to `handler` run as one undo step named by `nome`, taken before the
    // command runs; a command that changes nothing leaves no step, nor one without a name.
    void ComDesfazer(UINT id, std::function<void(TMessage&)> handler,
                     QString (CQuelvoArvore::*nome)() const);
    void ComDesfazer(UINT id, void (CQuelvoArvore::*handler)(TMessage&),
                     QString (CQuelvoArvore::*nome)() const);
    QString NomeInsercao() const;
    QString NomeDelecao() const;
    QString NomeRotacaoEsq() const;
    QString NomeRotacaoDir() const;
    QString NomeTipo() const;
    // A search changes only the mark and the field, and leaves no step (a null name), except
    // in a splay tree, which it reshapes.
    QString NomeBusca() const;
    QString NomeLargura() const;
    // A line for the frame's status bar (Windows-1252; empty clears it): the tokens a command
    // skipped, or why it did nothing.
    void Avisa(const std::string& linha);
    void Avisa(const Ignorados& ignorados);
    // Paint at a zoom other than 1: the background over the client area, the tree (or what a
    // feature draws in its place) recorded and painted again at the zoom.
    void PintaComZoomAtual(HDC DC);
    // The extent of what a paint drew of the tree (none: nothing) into FundoDesenhado and the
    // others; true when it moved.
    bool GuardaExtensao(const std::optional<RECT>& limites);
    // The horizontal scroll position, in units, that puts the root's column in the middle of
    // the client area at the current width factor and zoom.
    long PosicaoDaRaiz();
    // Why the rotation to that side cannot turn the tree about its marked node (Windows-1252);
    // empty when it can.
    std::string PorQueNaoGira(bool direita) const;
    // A feature refuses command `id` now (Recusa): its reason, if any, is on the status bar.
    bool Recusado(unsigned id);
    // The entry field's text into a buffer of 1000 bytes.
    void LeEntrada(char (&texto)[1000]) const;
};

// Asks for the minimum degree of the B-tree or the B+ tree, the field starting with Sugerido,
// until the user gives one the tree can hold (one whole number, white space around it allowed)
// or cancels; nothing on Cancel. Pai owns the dialogs.
std::optional<int> PerguntaGrauMinimo(TWindowsObject& Pai, const char* Sugerido = "");
