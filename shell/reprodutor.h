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
#include <string>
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

// One node of one step: its identity (compared, never followed), its box, the edge from its
// parent, and its primitives.
struct SNoGravado {
    const CNo* No = nullptr;
    std::int16_t X = 0, Y = 0;       // the box's centre (Coluna, Linha)
    RECT Limites;                    // what its primitives cover, edge left out
    std::int32_t Pai = -1;           // the parent's index in the same step, -1 when not kept
    bool TemAresta = false;
    POINT De, Ate;                   // the edge, from the parent's bottom to this box's top
    COLORREF CorAresta = 0;
    std::uint8_t LarguraAresta = 1, EstiloAresta = PS_SOLID;
    bool Destaque = false;           // a node the step acts on
    std::uint32_t Primeira = 0, Quantas = 0; // range in SQuadro::Primitivas
};

// What the window shows at one step.
struct SQuadro {
    std::vector<SNoGravado> Nos; // in drawing order
    std::vector<SPrimitiva> Primitivas;
    std::string Identificador; // "compara", ...; empty for the final tree
    std::string Legenda;       // UTF-8
    bool Final = false;        // the tree after the command, as the window paints it
    std::size_t Bytes = 0;     // what this step takes in memory, near enough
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
// it are not even laid out. Past the budget no further step is kept except the final tree,
// which Termina adds; the final step's caption then says how many were left out.
class CGravador : public CObservadorPassos {
public:
    explicit CGravador(SVista vista, std::size_t orcamento = OrcamentoPadrao);
    ~CGravador() override;
    CGravador(const CGravador&) = delete;
    CGravador& operator=(const CGravador&) = delete;

    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override;
    // The tree after the command: the last step, drawn as the window paints it.
    void Termina(const CArvoreBinaria& arvore);

    std::vector<SQuadro> Quadros;
    std::vector<std::string> Faces; // font faces the primitives name
    std::size_t Bytes = 0;          // every step kept, together
    std::size_t Orcamento;
    int Omitidos = 0;               // steps told but not kept

private:
    SQuadro Desenha(const CArvoreBinaria& arvore, const SPasso* passo);
    void GravaSubarvore(SQuadro& q, const CArvoreBinaria& arvore, const CNo* raiz, RECT celula);
    void GuardaNo(SQuadro& q, const CNo* no, std::size_t antes, std::int32_t pai);
    std::uint16_t IndiceFace(const std::string& face);

    SVista Vista;
    HDC Gravacao;
    std::size_t MaiorQuadro = 0;
};

// The size the recorder gives a step, so that tests and the budget agree.
std::size_t TamanhoDoQuadro(const SQuadro& q);

// The colour of the thick outline round the nodes a step acts on.
COLORREF CorDestaque();

// Draws the nodes of a moment of a playback onto DC (the background is the caller's): step
// `para` when t is 1, else on the way from step `de` to `para` (t from 0 to 1): a node in both
// moves from its old place to its new one, a node in one of them only fades in or out towards
// `fundo`. Nodes the step acts on get a thick outline in CorDestaque.
void DesenhaMomento(HDC DC, const CGravador& g, int de, int para, double t, COLORREF fundo);
