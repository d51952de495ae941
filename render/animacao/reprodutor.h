// SPDX-License-Identifier: GPL-3.0-or-later

// The step player's recording and drawing, free of Qt: a recorder that keeps, at every step a
// tree tells, what the tree window would draw at that moment (node by node, each node with its
// identity so that it can move between steps), and the drawing of one moment of a playback,
// still or between two steps, through the drawing surface.
#pragma once

#include "ambiente.h"
#include "arvobina.h"
#include "gdi.h"
#include "legendas.h"
#include "passos.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// One drawing primitive of a node as the node drew it. In a node's run its coordinates are
// measured from the top-left corner of the node's box, so that a node that only moves between
// steps keeps drawing the same run; in a leaf link's run they are the tree's drawing coordinates.
struct SPrimitiva {
    DrawOp Op = DrawOp::Rectangle;
    std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    COLORREF Caneta = 0, Pincel = 0, CorTexto = 0;
    std::uint8_t EstiloCaneta = PS_SOLID, LarguraCaneta = 1, ModoFundo = OPAQUE;
    bool Unicode = false; // Texto is UTF-8 (DrawTextUtf8)
    std::uint16_t Formato = 0;
    std::int16_t AlturaFonte = 0, PesoFonte = 0;
    std::uint16_t Face = 0; // index into the faces of the recording
    std::string Texto;      // Windows-1252 unless Unicode
    bool operator==(const SPrimitiva&) const = default;
};

// A run of primitives kept once by a recording and drawn by every step that draws the same:
// [Primeira, Primeira + Quantas) of CGravador::Primitivas, and what they cover, the edge left out,
// in the run's own coordinates.
struct SCorrida {
    std::uint32_t Primeira = 0, Quantas = 0;
    std::int32_t Esquerda = 0, Topo = 0, Direita = 0, Base = 0;
};

// The edge from a node up to its parent, in drawing coordinates, and the pen it was drawn with.
struct SAresta {
    // Columns are 16-bit, rows 32-bit: a deep tree never wraps.
    std::int16_t X1 = 0;
    std::int32_t Y1 = 0;
    std::int16_t X2 = 0;
    std::int32_t Y2 = 0;
    COLORREF Cor = 0;
    std::uint8_t Estilo = PS_SOLID, Largura = 1;
    bool Tem = false;
    bool Antes = false; // drawn before the node's other primitives (the green-yellow stand-in)
};

// One node of one step: its identity (compared, never followed), its box, the run of what it
// draws but its edge, and the edge.
struct SNoGravado {
    const CNo* No = nullptr;
    RECT Caixa;                // the box, its last rectangle; the run is measured from its corner
    std::int32_t Pai = -1;     // the parent's index in the same step, -1 when not drawn
    std::uint32_t Corrida = 0; // into CGravador::Corridas
    SAresta Aresta;
    bool Marcado = false; // drawn with the mark's exchanged colours already
};

// A B+ tree's link between two neighbouring leaves: its arrow's lines, the first starting at
// De's box and everything else at Para's.
struct SElo {
    const CNo* De = nullptr;
    const CNo* Para = nullptr;
    std::uint32_t Corrida = 0; // into CGravador::Corridas, in drawing coordinates
};

// What a step draws but its highlight. Consecutive steps that draw the same tree the same way
// (the comparisons of a search, say) share one.
struct SDesenhoDoPasso {
    std::vector<SNoGravado> Nos; // in drawing order
    // The indices of Nos in the order of their nodes' identities, to find a node of another step.
    std::vector<std::int32_t> Ordem;
    std::vector<SElo> Elos; // drawn after every node, as the tree draws them
    std::size_t Bytes = 0;  // what it takes in memory, near enough

    // The index of `no` in Nos, -1 when not drawn.
    std::int32_t Procura(const CNo* no) const;
};

// What the window shows at one step.
struct SQuadro {
    std::shared_ptr<const SDesenhoDoPasso> Desenho;
    // The nodes the step acts on and those it only looks at (uncle, sibling): indices into
    // Nos(), -1 for none.
    std::int32_t Destacados[3] = {-1, -1, -1};
    std::int32_t Secundarios[2] = {-1, -1};
    // A heap exchange: the two nodes whose keys changed places, so that a move into or out of
    // this step carries each key from the other's box.
    const CNo* Trocados[2] = {nullptr, nullptr};
    std::string Identificador; // "compara", ...; empty for the final tree
    // Kept as data where it can be, worded (Texto(), UTF-8) when shown: a recording made before
    // the language changed shows its captions in the new one.
    CLegenda Legenda;
    const char* Linha = nullptr; // the pseudo-code line the step ran (listagens.h), or null
    bool Final = false;          // the tree after the command, as the window paints it
    std::size_t Bytes = 0;       // what this step added to the recording's memory, near enough

    const std::vector<SNoGravado>& Nos() const;
    const std::vector<SElo>& Elos() const;
    // Node i is one the step acts on (the solid double outline), one it looks at (dashed).
    bool Destaque(std::size_t i) const;
    bool Secundario(std::size_t i) const;
    // The index of `no` in Nos(), -1 when this step does not draw it.
    std::int32_t Procura(const CNo* no) const;
};

// Where the window draws: the rectangle its painting hands the tree, and the part of the
// drawing, in drawing coordinates, that scrolling can bring into view.
struct SVista {
    RECT Desenho;
    RECT Visivel;
};

// The runs recordings draw, each kept once, with what finds them by content. A window's
// recordings share one, one after the other, so that a command finds kept what the command
// before drew: a run is only primitives, whatever tree or colours drew it.
struct SReservatorio {
    std::deque<SPrimitiva> Primitivas;
    std::vector<SCorrida> Corridas;
    std::vector<std::string> Faces; // font faces the primitives name
    // The runs by a hash of their primitives (and whether they are the stand-in's).
    std::unordered_multimap<std::uint64_t, std::uint32_t> PorConteudo;
    std::size_t Bytes = 0; // every run kept, near enough
    // Counts the times runs were taken back (a step past the budget): an index then names
    // another run, and what a player keeps by index is to be measured again.
    std::uint64_t Geracao = 0;
};

// What a recording leaves for the next command's recording in the same window: its runs, and
// the node list of its last step with what each node read as it drew, so that nodes that read
// the same draw nothing again. Taken only for the same tree in the same colours and key size.
struct SSemente {
    std::shared_ptr<SReservatorio> Reservatorio;
    std::shared_ptr<const SDesenhoDoPasso> Desenho;
    std::vector<std::uint64_t> Chaves;
    std::optional<std::uint64_t> Impressao; // the tree as that step left it
    SVista Vista;
    const CArvoreBinaria* Arvore = nullptr; // compared, never followed
    const std::type_info* Tipo = nullptr;
    std::optional<CAmbiente> Aparencia;
};

// Whether the seed still tells what `arvore` draws: the same tree, in the same colours and key
// size, not changed since (an undo, a new tree, keys added with nobody recording would each
// leave most of its nodes to be drawn again).
bool SementeServe(const SSemente& semente, const CArvoreBinaria& arvore);

// A playback's memory budget per window.
constexpr std::size_t OrcamentoPadrao = 64u * 1024u * 1024u;
// How many nodes a recording draws, its steps together, at most: however large the tree, a
// command is recorded in a few seconds at worst.
constexpr std::size_t LimiteDeNosPadrao = 4'000'000;

// Attached to a tree around one command. Each step is drawn onto a recording surface that
// rasterises nothing, node by node; only nodes within the view are kept, and the subtrees below
// it are not even laid out. What a node draws is kept once, as a run measured from its box, and
// every later step in which it draws the same (however it moved) points at that run; a step that
// draws the same nodes in the same places as the step before shares that step's node list, and
// keeps only its highlight and caption. A step after which nothing the drawing reads changed is
// not drawn at all, and at one that changed the tree a node that reads what it read at the step
// before keeps its record without being drawn again. Past the budget, or past the limit of nodes
// drawn, no further step is drawn or kept but the final tree, which Termina adds; the final step's
// caption then says how many were left out, and why.
//
// Drawing a tree writes its nodes' layout cells, as every paint does; nothing else of the tree
// is touched, and the final step leaves the cells as the window's next paint would.
class CGravador : public CObservadorPassos {
public:
    // With a seed, what the window's last recording drew serves this one's first step (and
    // its runs every step) wherever the tree reads the same.
    explicit CGravador(SVista vista, std::size_t orcamento = OrcamentoPadrao,
                       std::size_t limiteDeNos = LimiteDeNosPadrao,
                       const SSemente* semente = nullptr);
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

    // What node `n` draws, in drawing coordinates and in the order it drew them, the edge a Line.
    std::vector<SPrimitiva> PrimitivasDe(const SNoGravado& n) const;
    // What `n` covers, its edge left out, in drawing coordinates.
    RECT Extensao(const SNoGravado& n) const;

    // The seed for the window's next recording, from the last step kept.
    SSemente Semente() const;

    std::vector<SQuadro> Quadros;
    // The runs every step draws, each kept once; shared with the recordings before and after
    // it in the same window, which only ever add to them.
    const std::shared_ptr<SReservatorio> Reservatorio;
    std::deque<SPrimitiva>& Primitivas;
    std::vector<SCorrida>& Corridas;
    std::vector<std::string>& Faces; // font faces the primitives name
    std::size_t Bytes = 0;           // every step kept, together
    std::size_t Orcamento;
    std::size_t LimiteDeNos;
    std::size_t Desenhados = 0; // nodes drawn, every step together
    // Of them, those whose record was kept from the step before instead of being drawn again.
    std::size_t Reaproveitados = 0;
    int Omitidos = 0;             // steps told but not kept
    bool PeloLimiteDeNos = false; // they were left out for the nodes drawn, not for memory
    // The index of the first step of each key of the command, ascending (NovaChave); empty
    // when the command did not name its keys.
    std::vector<int> InicioDasChaves;
    // Told apart from every other recording, even one made later at the same address: a
    // picture kept of it holds this weakly, and a later recording has a token of its own.
    const std::shared_ptr<const char> Serie = std::make_shared<const char>('\0');

private:
    SQuadro Desenha(const CArvoreBinaria& arvore, const SPasso* passo);
    // Draws the tree's nodes onto q's node list (the list before when they draw the same).
    void DesenhaArvore(SQuadro& q, const CArvoreBinaria& arvore, const SPasso* passo,
                       bool floresta);
    void Guarda(SQuadro q);
    // What the recording takes with step `q` kept, its strings now counted in q.Bytes.
    std::size_t BytesComOPasso(SQuadro& q) const;
    void GravaSubarvore(SDesenhoDoPasso& d, CNo* raiz, std::int32_t pai);
    void GuardaNo(SDesenhoDoPasso& d, CNo* no, std::int32_t pai);
    void GravaElos(SDesenhoDoPasso& d, const CArvoreBinaria& arvore);
    // d.Ordem, from the order of the list before where the nodes are the same.
    void OrdenaPorIdentidade(SDesenhoDoPasso& d);
    void TrocaPorNulo(SNoGravado& n);
    // The run of Rascunho, relative to (x, y): one already kept with the same primitives (tried
    // first: `provavel`, unless all ones), or a new one covering `extensao` (drawing
    // coordinates, null to measure it here).
    std::uint32_t Corrida(int x, int y, bool nulo, const RECT* extensao, std::uint32_t provavel);
    std::uint16_t IndiceFace(const std::string& face);

    SVista Vista;
    HDC Gravacao;
    HBITMAP Vazio;
    std::shared_ptr<const SDesenhoDoPasso> Anterior; // the node list of the last step kept
    // What the tree was when Anterior was drawn, and when the step being kept was (nothing when
    // the tree cannot say: see ImpressaoDaArvore).
    std::optional<std::uint64_t> ImpressaoDoAnterior, ImpressaoDoPasso;
    // What each node of Anterior, and of the step being drawn, read as it drew (ChaveDoNo).
    std::vector<std::uint64_t> ChavesDoAnterior, ChavesDoPasso;
    // Where each node of the step being drawn stands in Anterior's list (-1: not there), and
    // the other way round.
    std::vector<std::int32_t> AntigosDoPasso, NovosDoAnterior;
    // How far the node being drawn stands, in Anterior's list, from its place in this step's.
    std::int64_t Desvio = 0;
    std::vector<SPrimitiva> Rascunho;       // the node being recorded
    std::vector<const DrawRecord*> Origens; // what each primitive of Rascunho was recorded from
    std::unordered_multimap<std::uint64_t, std::uint32_t>& PorConteudo;
    std::optional<SSemente> Semente_; // until the first step, which takes it if it can
    void TomaSemente(const CArvoreBinaria& arvore);
    // The tree recorded and the colours it was drawn in, from the first step on.
    const CArvoreBinaria* Arvore = nullptr;
    const std::type_info* Tipo = nullptr;
    std::optional<CAmbiente> Aparencia;
    bool AnteriorDaSemente = false;    // Anterior is the seed's, not yet counted here
    std::size_t BytesDosPassos = 0;    // Bytes but the list of steps itself
    std::size_t NovosBytes = 0;        // the runs the step being drawn added
    std::uint32_t PrimeiraCorrida = 0; // the first of them
    // The largest node list and the most bytes of runs one step added: room kept for the final
    // tree. The most nodes a step drew: room kept, in nodes drawn, for the next step and the final.
    std::size_t MaiorDesenho = 0, MaioresCorridas = 0;
    std::size_t MaisNos = 0;
    bool Cheio = false;
    const CNo* Provisorio = nullptr; // the green-yellow deletion's stand-in, while one is drawn
};

// The caption of the step before the command's first.
extern const char* const LegendaInicial;
// The caption of the final step: the tree after the command, and how many steps were left out,
// if any, and why: the memory budget, or (when `limiteDeNos` is given) the nodes a recording
// draws at most.
std::string LegendaFinal(int omitidos, std::size_t orcamento, std::size_t limiteDeNos = 0);
// The same caption kept as data, as a recording keeps it.
CLegenda LegendaFinalGuardada(int omitidos, std::size_t orcamento, std::size_t limiteDeNos = 0);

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

    // For a move from step `de` to step `para` of `g`: where each node of `para` stood in `de`
    // (its index there, -1 when not drawn) and where each node of `de` stands in `para`, found
    // once for every frame of the move by walking both steps in the order of their identities.
    void Corresponde(const CGravador& g, int de, int para);
    std::vector<std::int32_t> NoDe, NoPara;

    // A frame drawn straight onto an image leaves out what later drawing of the same frame
    // covers whole (false: everything drawn, for a test to compare with).
    bool PulaEncobertos = true;
    // Of the nodes the last frame had in view: those drawn, and those left out because what
    // was drawn after them covered them (their edges drawn unless covered as well).
    std::size_t NosDesenhados = 0, NosEncobertos = 0;
    // The runs measured for leaving out what is covered, kept between recordings that share
    // them.
    std::size_t CorridasMedidas() const;
    // What finding the covered needs between frames: the pixels covered, the nodes of the
    // frame, what each run of the window's recordings may paint (reprodutor.cpp).
    struct SCobertura;
    std::shared_ptr<SCobertura> Cobertura;

private:
    void LiberaFolha();
    std::weak_ptr<const char> GravacaoDoPar;
    int ParDe = -1, ParPara = -1;
    const SDesenhoDoPasso* ListaDe = nullptr;
    const SDesenhoDoPasso* ListaPara = nullptr;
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
// scale. With Figuras, on a surface that does not record and has whole device pixels a logical
// one, whatever later drawing of the frame covers whole is left out: the same pixels, less
// drawn (CPinceis::PulaEncobertos).
void DesenhaMomento(HDC DC, const CGravador& g, int de, int para, double t, COLORREF fundo,
                    RECT visivel, CPinceis& pinceis, bool Figuras = true);
