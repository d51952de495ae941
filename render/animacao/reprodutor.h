// SPDX-License-Identifier: GPL-3.0-or-later

// The step player's recording and drawing, free of Qt: a recorder that keeps, at every step a
// tree tells, what the tree window would draw at that moment (node by node, each node with its
// identity so that it can move between steps), and the drawing of one moment of a playback,
// still or between two steps, through the drawing surface.
#pragma once

#include "arvobina.h"
#include "gdi.h"
#include "passos.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// One drawing primitive of a node as the node drew it, in the tree's drawing coordinates.
struct SPrimitiva {
    DrawOp Op = DrawOp::Rectangle;
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    COLORREF Caneta = 0, Pincel = 0, CorTexto = 0;
    std::uint8_t EstiloCaneta = PS_SOLID, LarguraCaneta = 1, ModoFundo = OPAQUE;
    std::uint16_t Formato = 0;
    std::int16_t AlturaFonte = 0, PesoFonte = 0;
    std::uint16_t Face = 0; // index into the faces of the recording
    std::string Texto;      // Windows-1252
};

// One node of one step: its identity (compared, never followed), its box and its primitives,
// the edge to its parent among them.
struct SNoGravado {
    const CNo* No = nullptr;
    RECT Caixa;              // the box, its last rectangle
    RECT Extensao;           // what its primitives cover, the edge left out
    std::int32_t Pai = -1;   // the parent's index in the same step, -1 when not drawn
    bool Destaque = false;   // a node the step acts on
    bool Secundario = false; // a node the step looks at (uncle, sibling): the lighter highlight
    bool Marcado = false;    // drawn with the mark's exchanged colours already
    std::uint32_t Primeira = 0, Quantas = 0; // range in SQuadro::Primitivas
};

// What the window shows at one step.
struct SQuadro {
    std::vector<SNoGravado> Nos; // in drawing order
    std::vector<SPrimitiva> Primitivas;
    // (node, index into Nos), sorted, to find a node of another step.
    std::vector<std::pair<const CNo*, std::int32_t>> Indice;
    // A heap exchange: the two nodes whose keys changed places, so that a move into or out of
    // this step carries each key from the other's box.
    const CNo* Trocados[2] = {nullptr, nullptr};
    // A B+ tree's link between two neighbouring leaves drawn in this step: its arrow's lines,
    // the first starting at De's box and everything else at Para's.
    struct SElo {
        const CNo* De = nullptr;
        const CNo* Para = nullptr;
        std::uint32_t Primeira = 0, Quantas = 0; // range in Primitivas
    };
    std::vector<SElo> Elos;      // drawn after every node, as the tree draws them
    std::string Identificador;   // "compara", ...; empty for the final tree
    std::string Legenda;         // UTF-8
    const char* Linha = nullptr; // the pseudo-code line the step ran (listagens.h), or null
    bool Final = false;          // the tree after the command, as the window paints it
    std::size_t Bytes = 0;       // what this step takes in memory, near enough

    // The index of `no` in Nos, -1 when this step does not draw it.
    std::int32_t Procura(const CNo* no) const;
};

// Where the window draws: the rectangle its painting hands the tree, and the part of the
// drawing, in drawing coordinates, that scrolling can bring into view.
struct SVista {
    RECT Desenho;
    RECT Visivel;
};

// A playback's memory budget per window.
constexpr std::size_t OrcamentoPadrao = 64u * 1024u * 1024u;

// Attached to a tree around one command. Each step is drawn onto a recording surface that
// rasterises nothing, node by node; only nodes within the view are kept, and the subtrees below
// it are not even laid out. Past the budget no further step is drawn or kept but the final
// tree, which Termina adds; the final step's caption then says how many were left out.
//
// Drawing a tree writes its nodes' layout cells, as every paint does; nothing else of the tree
// is touched, and the final step leaves the cells as the window's next paint would.
class CGravador : public CObservadorPassos {
public:
    explicit CGravador(SVista vista, std::size_t orcamento = OrcamentoPadrao);
    ~CGravador() override;
    CGravador(const CGravador&) = delete;
    CGravador& operator=(const CGravador&) = delete;

    // The tree before the command, so that the first step's changes can move from there.
    void Comeca(const CArvoreBinaria& arvore);
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override;
    // The tree after the command: the last step, drawn as the window paints it.
    void Termina(const CArvoreBinaria& arvore);
    // The command moves on to its next key: the next step kept is where that key begins.
    void NovaChave();

    std::vector<SQuadro> Quadros;
    std::vector<std::string> Faces; // font faces the primitives name
    std::size_t Bytes = 0;          // every step kept, together
    std::size_t Orcamento;
    int Omitidos = 0; // steps told but not kept
    // The index of the first step of each key of the command, ascending (NovaChave); empty
    // when the command did not name its keys.
    std::vector<int> InicioDasChaves;
    // Told apart from every other recording, even one made later at the same address: a
    // picture kept of it holds this weakly, and a later recording has a token of its own.
    const std::shared_ptr<const char> Serie = std::make_shared<const char>('\0');

private:
    SQuadro Desenha(const CArvoreBinaria& arvore, const SPasso* passo);
    void Guarda(SQuadro q);
    void GravaSubarvore(SQuadro& q, CNo* raiz, std::int32_t pai);
    void GuardaNo(SQuadro& q, CNo* no, std::int32_t pai);
    void GravaElos(SQuadro& q, const CArvoreBinaria& arvore);
    void TrocaPorNulo(SQuadro& q, SNoGravado& n);
    std::uint16_t IndiceFace(const std::string& face);

    SVista Vista;
    HDC Gravacao;
    HBITMAP Vazio;
    std::size_t MaiorQuadro = 0;
    bool Cheio = false;
    const CNo* Provisorio = nullptr; // the green-yellow deletion's stand-in, while one is drawn
};

// The caption of the step before the command's first.
extern const char* const LegendaInicial;
// The caption of the final step: the tree after the command, and how many steps the budget
// left out, if any.
std::string LegendaFinal(int omitidos, std::size_t orcamento);

// The colour of the double outline round the nodes a step acts on, and of the dashed outline
// round the nodes it only looks at. Besides their colours the two differ in shape (a solid
// double frame, a dashed one), and neither exchanges the box's colours as the mark does.
COLORREF CorDestaque();
COLORREF CorSecundaria();

// What drawing recordings needs and keeps between frames: pens, brushes and fonts made once,
// and the pictures of the nodes of one step, drawn once, which the frames of a move copy to
// where the nodes are at that moment instead of drawing every text again.
class CPinceis {
public:
    CPinceis() = default;
    ~CPinceis();
    CPinceis(const CPinceis&) = delete;
    CPinceis& operator=(const CPinceis&) = delete;
    HPEN Caneta(int estilo, int largura, COLORREF cor);
    HBRUSH Pincel(COLORREF cor);
    HFONT Fonte(int altura, int peso, const std::string& face);

    // The pictures of the nodes of step `quadro` of `g` over `fundo`, drawn now unless they
    // already are. Lugares[i] is where node i's picture lies on Folha (empty when it did not fit).
    void Prepara(const CGravador& g, int quadro, COLORREF fundo);
    HDC Folha = nullptr;
    std::vector<RECT> Lugares;

private:
    void LiberaFolha();
    std::map<std::tuple<int, int, COLORREF>, HPEN> Canetas;
    std::map<COLORREF, HBRUSH> Pinceis;
    std::map<std::tuple<int, int, std::string>, HFONT> Fontes;
    HBITMAP Bitmap = nullptr;
    std::weak_ptr<const char> Gravacao;
    int Quadro = -1;
    COLORREF CorFundo = 0;
};

// Draws the nodes of a moment of a playback onto DC (the background is the caller's): step
// `para` when t is 1, else on the way from step `de` to `para` (t from 0 to 1): a node in both
// moves from its old place to its new one, a node in one of them only fades in or out towards
// `fundo`. Nodes of `para` the step acts on get a solid double outline in CorDestaque, the
// nodes it looks at a dashed one in CorSecundaria. Only what meets `visivel` (drawing coordinates)
// is drawn. A still step draws every primitive as recorded; during a move the nodes that travel are
// copied from their pictures (pinceis.Prepara), which differ from drawing only in the background
// seen through the corners of a box and its shadow. Without Figuras every node is drawn
// primitive by primitive during a move too, for a surface that is painted again at another
// scale.
void DesenhaMomento(HDC DC, const CGravador& g, int de, int para, double t, COLORREF fundo,
                    RECT visivel, CPinceis& pinceis, bool Figuras = true);
