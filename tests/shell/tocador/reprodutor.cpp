// SPDX-License-Identifier: GPL-3.0-or-later

// The step player: what it records of every step, how it draws a moment between two steps,
// and the player in the tree window as the user drives it with "Mostrar Passos" on: the
// panel's controls, the keys, the speed, a new command, closing, the memory budget.
#include "support/dialogos.h"
#include "support/passos_casos.h"
#include "support/quelvo_app.h"
#include "support/tree_dump.h"

#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "legendas.h"
#include "listagens.h"
#include "mostra_passos.h"
#include "painel_passos.h"
#include "passos_figuras.h"
#include "reprodutor.h"
#include "texto_arvore.h"
#include "treap.h"

#include "geral.h"
#include "tinputdialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

constexpr int Largura = 600, Altura = 400;

SVista Vista() {
    SVista v;
    v.Desenho = RECT{10, 0, Largura - 25, Altura};
    v.Visivel = RECT{0, 0, Largura, Altura + 400};
    return v;
}

void GaranteAmbiente() {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
}

// A surface of the window's size with the window's flat background.
HDC Superficie() {
    HDC dc = CreateRasterDC(Largura, Altura);
    Retangulo(dc, 0, 0, Largura, Altura, Ambiente->CorFundo, Ambiente->CorFundo);
    return dc;
}

// The pixels where two surfaces differ, at most a few named.
std::string Diferencas(HDC a, HDC b) {
    int n = 0;
    std::string primeiros;
    for (int y = 0; y < Altura; ++y)
        for (int x = 0; x < Largura; ++x)
            if (GetDevicePixel(a, x, y) != GetDevicePixel(b, x, y)) {
                if (++n <= 3)
                    primeiros += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
    return n == 0 ? std::string() : std::to_string(n) + " pixels differ:" + primeiros;
}

// The step of `q` that draws `no`.
const SNoGravado* NoDe(const SQuadro& q, const CNo* no) {
    const std::int32_t i = q.Procura(no);
    return i >= 0 ? &q.Nos()[static_cast<std::size_t>(i)] : nullptr;
}

// Whether step `q` highlights `no` as one it acts on.
bool Destacado(const SQuadro& q, const CNo* no) {
    const std::int32_t i = q.Procura(no);
    return i >= 0 && q.Destaque(static_cast<std::size_t>(i));
}

// ---- The recorder and the drawing of a moment, without a window -------------------------------

struct CasoFinal {
    const char* nome;
    const char* tipo;
    int grau;
    const char* chaves;
    const char* comando;
};

void PrintTo(const CasoFinal& c, std::ostream* os) {
    *os << c.nome;
}

class FinalIgualAoDesenho : public ::testing::TestWithParam<CasoFinal> {};

// Every kind, with the shapes each draws: multi-key boxes, the prefix code's bits beside its
// inner nodes, the green-yellow colours, a mark.
const CasoFinal CasosFinais[] = {
    {"bst_insere", "bst", 0, "50 30 70 20 40 60 80", "inserir 35"},
    {"bst_deleta", "bst", 0, "50 30 70 20 40 60 80", "deletar 30"},
    {"bst_rotaciona", "bst", 0, "50 30 70 20 40", "rotacionar-esq 30"},
    {"va_insere", "va", 0, "1 2 3 4 5 6 7 8 9", "inserir 10"},
    {"heap_insere", "heap", 0, "9 4 7 1 8", "inserir 0"},
    {"prefix_abracadabra", "prefix", 0, "", "inserir abracadabra"},
    {"btree_divide", "btree", 2, "1 2 3 4 5 6 7 8 9", "inserir 10"},
    {"btree_deleta", "btree", 3, "10 20 30 40 50 60 70 80 90 15 25 35", "deletar 40"},
    // Found by fuzz_passos (its corpus keeps the input): the arrows linking neighbouring
    // leaves, which the B+ tree draws after its nodes, were missing from the last step.
    {"bplus_divide", "bplus", 2, "10 20 30 40 50 60 70 80 90", "inserir 100"},
    {"bplus_deleta", "bplus", 2, "10 20 30 40 50 60 70 80 90 100", "deletar 50"},
};

TEST_P(FinalIgualAoDesenho, UltimoPassoDesenhaOsMesmosPixelsQueAJanela) {
    GaranteAmbiente();
    const CasoFinal& c = GetParam();
    passos_casos::Caso caso{c.nome, c.tipo, c.grau, c.chaves, c.comando, {}};
    auto arvore = passos_casos::Prepara(caso);
    // A mark, drawn exchanged, belongs to the final drawing as well.
    if (arvore->Raiz != nullptr && std::string(c.tipo) != "btree") {
        arvore->Marcado = arvore->Raiz;
        arvore->Raiz->Marcado = 1;
    }
    CGravador g(Vista());
    passos_casos::Executa(caso, *arvore, g);
    g.Termina(*arvore);
    ASSERT_FALSE(g.Quadros.empty());
    ASSERT_TRUE(g.Quadros.back().Final);
    ASSERT_FALSE(g.Quadros.back().Nos().empty());

    HDC normal = Superficie();
    arvore->Mostra(normal, Vista().Desenho);
    HDC tocado = Superficie();
    CPinceis pinceis;
    const int ultimo = static_cast<int>(g.Quadros.size()) - 1;
    DesenhaMomento(tocado, g, -1, ultimo, 1.0, Ambiente->CorFundo, RECT{0, 0, Largura, Altura},
                   pinceis);
    EXPECT_EQ(Diferencas(normal, tocado), "");
    DeleteDC(normal);
    DeleteDC(tocado);
}

INSTANTIATE_TEST_SUITE_P(Tipos, FinalIgualAoDesenho, ::testing::ValuesIn(CasosFinais),
                         [](const auto& info) { return std::string(info.param.nome); });

// Found by fuzz_passos (its corpus keeps the input): seven equal keys hang one below the other,
// and in a view 240 pixels tall the seventh lies just below it. Its box is out of sight, but
// the start of the edge to it is not: the last step left that stub out.
TEST(Gravador, NoLogoAbaixoDaVistaGuardaOComecoDaArestaAteEle) {
    GaranteAmbiente();
    constexpr int L = 320, A = 240;
    SVista vista;
    vista.Desenho = RECT{10, 0, L - 25, A};
    vista.Visivel = RECT{0, 0, L, A};
    CArvoreBinaria arvore;
    for (int i = 0; i < 6; ++i)
        arvore.Insere(7);
    CGravador g(vista);
    g.Comeca(arvore);
    arvore.Observador = &g;
    arvore.Insere(7);
    arvore.Observador = nullptr;
    g.Termina(arvore);
    const auto superficie = [] {
        HDC dc = CreateRasterDC(L, A);
        Retangulo(dc, 0, 0, L, A, Ambiente->CorFundo, Ambiente->CorFundo);
        return dc;
    };
    HDC normal = superficie();
    arvore.Mostra(normal, vista.Desenho);
    HDC tocado = superficie();
    CPinceis pinceis;
    DesenhaMomento(tocado, g, -1, static_cast<int>(g.Quadros.size()) - 1, 1.0, Ambiente->CorFundo,
                   RECT{0, 0, L, A}, pinceis);
    int diferentes = 0;
    for (int y = 0; y < A; ++y)
        for (int x = 0; x < L; ++x)
            diferentes += GetDevicePixel(normal, x, y) != GetDevicePixel(tocado, x, y) ? 1 : 0;
    EXPECT_EQ(diferentes, 0);
    DeleteDC(normal);
    DeleteDC(tocado);
}

// Both the steps told and the recorder's frames of them.
class CAmbos : public CObservadorPassos {
public:
    explicit CAmbos(CGravador& g) : G(g) {}
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        Passos.push_back(passo);
        Legendas.push_back(LegendaDoPasso(arvore, passo));
        G.Passo(arvore, passo);
    }
    CGravador& G;
    std::vector<SPasso> Passos;
    std::vector<std::string> Legendas; // as the step was told
};

// Every step of the hand-worked tables highlights exactly the nodes it names (a new node's
// parent aside), among the nodes the tree draws at that moment; the last step is the tree
// after the command.
TEST(Gravador, CadaPassoDestacaOsNosQueNomeia) {
    GaranteAmbiente();
    for (const passos_casos::Caso& caso : passos_casos::Casos()) {
        SCOPED_TRACE(caso.nome);
        auto arvore = passos_casos::Prepara(caso);
        CGravador g(Vista());
        CAmbos ambos(g);
        passos_casos::Executa(caso, *arvore, ambos);
        g.Termina(*arvore);
        ASSERT_EQ(g.Quadros.size(), ambos.Passos.size() + 1);
        for (std::size_t i = 0; i < ambos.Passos.size(); ++i) {
            const SQuadro& q = g.Quadros[i];
            const SPasso& p = ambos.Passos[i];
            EXPECT_EQ(q.Identificador, IdentificadorDoPasso(p.Tipo));
            EXPECT_EQ(q.Legenda.Texto(), ambos.Legendas[i]);
            EXPECT_EQ(q.Linha, p.Linha);
            EXPECT_FALSE(q.Final);
            for (std::size_t j = 0; j < q.Nos().size(); ++j) {
                const SNoGravado& n = q.Nos()[j];
                bool nomeado = false, olhado = false;
                for (int k = 0; k < 3; ++k)
                    nomeado |= p.Nos[k] == n.No && !(p.Tipo == EPasso::Liga && k > 0);
                for (const CNo* o : p.Outros)
                    olhado |= o == n.No;
                EXPECT_EQ(q.Destaque(j), nomeado) << q.Identificador << " " << n.No->Chave;
                EXPECT_EQ(q.Secundario(j), olhado) << q.Identificador << " " << n.No->Chave;
            }
        }
        EXPECT_TRUE(g.Quadros.back().Final);
        for (std::size_t j = 0; j < g.Quadros.back().Nos().size(); ++j)
            EXPECT_FALSE(g.Quadros.back().Destaque(j));
        EXPECT_EQ(g.Quadros.back().Legenda.Texto(), LegendaFinal(0, OrcamentoPadrao));
    }
}

// The green-yellow deletion's stand-in holds no key: over random deletions no recorded frame
// writes a number that is a key of neither the tree before nor the tree after the command.
TEST(Gravador, ONoNuloNaoApareceComoChave) {
    GaranteAmbiente();
    std::mt19937 rng(25);
    std::uniform_int_distribution<int> chave(1, 40);
    int nulos = 0;
    for (int rodada = 0; rodada < 20; ++rodada) {
        CArvoreVA t;
        for (int i = 0; i < 25; ++i)
            t.Insere(chave(rng));
        for (int i = 0; i < 15; ++i) {
            const int k = chave(rng);
            std::set<std::string> chaves;
            for (const CNo* n : tree_dump::PreOrder(t.Raiz))
                chaves.insert(std::to_string(n->Chave));
            CGravador g(Vista());
            g.Comeca(t);
            t.Observador = &g;
            t.Deleta(k);
            t.Observador = nullptr;
            g.Termina(t);
            for (const SQuadro& q : g.Quadros) {
                for (const SNoGravado& n : q.Nos())
                    for (const SPrimitiva& p : g.PrimitivasDe(n)) {
                        if (p.Op == DrawOp::DrawText || p.Op == DrawOp::TextOut) {
                            EXPECT_EQ(chaves.count(p.Texto), 1u)
                                << "\"" << p.Texto << "\" drawn at " << q.Identificador;
                        }
                    }
                for (const SNoGravado& n : q.Nos())
                    nulos += n.Caixa.right - n.Caixa.left == 18 ? 1 : 0;
            }
        }
    }
    // The stand-in is drawn, as its small empty box.
    EXPECT_GT(nulos, 0);
}

// A step in a narrow view keeps the nodes the view can show and not the rows below it.
TEST(Gravador, GuardaSoOQueAJanelaPodeMostrar) {
    GaranteAmbiente();
    CArvoreBinaria arvore;
    for (int k = 1; k <= 60; ++k)
        arvore.Insere(k); // a chain: one node per row, 40 pixels apart
    SVista v = Vista();
    v.Visivel.bottom = 400;
    CGravador g(v);
    g.Termina(arvore);
    const SQuadro& q = g.Quadros.back();
    ASSERT_FALSE(q.Nos().empty());
    EXPECT_LT(q.Nos().size(), 60u);
    // Rows 25, 65, ...: those whose box starts within the view, and the first one below it,
    // the edge to which starts within the view (at its parent's bottom, row 395).
    EXPECT_EQ(q.Nos().size(), static_cast<std::size_t>((400 + 10 - 25) / 40 + 2));
    for (const SNoGravado& n : q.Nos())
        EXPECT_LE(n.Caixa.top - 20, 400);
}

// The steps a green-yellow insertion into a tree of 40 keys tells, recorded with `orcamento`
// and `limiteDeNos`.
std::unique_ptr<CGravador> GravaInsercaoVA(std::size_t orcamento, std::size_t limiteDeNos) {
    CArvoreVA arvore;
    for (int k = 1; k <= 40; ++k)
        arvore.Insere(k * 10);
    auto g = std::make_unique<CGravador>(Vista(), orcamento, limiteDeNos);
    g->Comeca(arvore);
    arvore.Observador = g.get();
    for (int k : {405, 406, 407, 408})
        arvore.Insere(k);
    arvore.Observador = nullptr;
    g->Termina(arvore);
    return g;
}

// Past the memory budget, or past the nodes a recording may draw, no step is kept but the first
// ones and the final tree, and the final step says how many were left out and why.
TEST(Gravador, OrcamentoELimiteDeNosCortamOsPassosEDizemPorque) {
    GaranteAmbiente();
    const auto sem = GravaInsercaoVA(OrcamentoPadrao, LimiteDeNosPadrao);
    ASSERT_GE(sem->Quadros.size(), 12u);
    ASSERT_EQ(sem->Omitidos, 0);
    const auto primeirosIguais = [&sem](const CGravador& g) {
        for (std::size_t i = 0; i + 1 < g.Quadros.size(); ++i)
            EXPECT_EQ(g.Quadros[i].Legenda.Texto(), sem->Quadros[i].Legenda.Texto()) << i;
    };
    {
        SCOPED_TRACE("memory");
        const auto g = GravaInsercaoVA(sem->Bytes * 3 / 4, LimiteDeNosPadrao);
        EXPECT_LE(g->Bytes, g->Orcamento);
        EXPECT_GT(g->Quadros.size(), 2u);
        EXPECT_LT(g->Quadros.size(), sem->Quadros.size());
        EXPECT_EQ(g->Omitidos, static_cast<int>(sem->Quadros.size() - g->Quadros.size()));
        primeirosIguais(*g);
        EXPECT_FALSE(g->PeloLimiteDeNos);
        EXPECT_EQ(g->Quadros.back().Legenda.Texto(), LegendaFinal(g->Omitidos, g->Orcamento));
        EXPECT_NE(g->Quadros.back().Legenda.Texto().find("MiB de memória"), std::string::npos);
    }
    {
        SCOPED_TRACE("nodes drawn");
        const auto g = GravaInsercaoVA(OrcamentoPadrao, sem->Desenhados / 2);
        EXPECT_LE(g->Desenhados, g->LimiteDeNos);
        EXPECT_GT(g->Quadros.size(), 2u);
        EXPECT_LT(g->Quadros.size(), sem->Quadros.size());
        EXPECT_EQ(g->Omitidos, static_cast<int>(sem->Quadros.size() - g->Quadros.size()));
        primeirosIguais(*g);
        EXPECT_TRUE(g->PeloLimiteDeNos);
        EXPECT_EQ(g->Quadros.back().Legenda.Texto(),
                  LegendaFinal(g->Omitidos, g->Orcamento, g->LimiteDeNos));
        EXPECT_NE(g->Quadros.back().Legenda.Texto().find("desenha no máximo " +
                                                         std::to_string(g->LimiteDeNos) + " nós"),
                  std::string::npos);
    }
    EXPECT_NE(LegendaFinal(3, OrcamentoPadrao, 4'000'000)
                  .find("3 passos não foram guardados: a gravação de um comando desenha no "
                        "máximo 4 milhões de nós"),
              std::string::npos);
}

// The longest command the entry field holds, a 999-byte file of 257 keys (a text of 999
// characters for the prefix-code tree), keeps every step, in a quarter of the budget: the nodes
// a step draws as the step before drew them are kept once, and a step that redraws the tree of
// the step before shares its node list.
struct CasoLongo {
    const char* nome;
    ETipoArvore tipo;
    bool deleta; // the 257 keys are in the tree, and the command deletes them
};

void PrintTo(const CasoLongo& c, std::ostream* os) {
    *os << c.nome;
}

class ComandoMaisLongo : public ::testing::TestWithParam<CasoLongo> {};

const CasoLongo CasosLongos[] = {
    {"bst", ETipoArvore::Binaria, false},
    {"va", ETipoArvore::VA, false},
    {"heap", ETipoArvore::Heap, false},
    {"prefix", ETipoArvore::Prefix, false},
    {"btree2", ETipoArvore::BTree, false},
    {"avl", ETipoArvore::AVL, false},
    {"bplus2", ETipoArvore::BMais, false},
    {"splay", ETipoArvore::Splay, false},
    {"treap", ETipoArvore::Treap, false},
    // Each deletion searches the heap in level order: some 17,000 steps.
    {"heap_deleta", ETipoArvore::Heap, true},
};

TEST_P(ComandoMaisLongo, GuardaTodosOsPassosNumQuartoDoOrcamento) {
    GaranteAmbiente();
    const CasoLongo& c = GetParam();
    // 257 distinct keys in 999 bytes: 100 of one or two digits, 75 of three, 82 of four.
    std::vector<int> chaves;
    for (int k = 0; k < 175; ++k)
        chaves.push_back(k);
    for (int k = 1000; k < 1082; ++k)
        chaves.push_back(k);
    std::shuffle(chaves.begin(), chaves.end(), std::mt19937(999u));
    std::string texto;
    for (int k : chaves)
        texto += (texto.empty() ? "" : " ") + std::to_string(k);
    ASSERT_EQ(texto.size(), 999u);
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(c.tipo, 2));
    if (c.deleta)
        for (int k : chaves)
            arvore->Insere(k);
    // As the command line records: every node kept, wherever it lies.
    SVista vista;
    vista.Desenho = RECT{0, 0, 1280, 800};
    vista.Visivel = RECT{-32768, -32768, 32767, 32767};
    CGravador g(vista);
    g.Comeca(*arvore);
    arvore->Observador = &g;
    if (c.tipo == ETipoArvore::Prefix) {
        // Every character code at least three times: the largest code tree of 999 characters.
        for (int i = 0; i < 999; ++i)
            arvore->Insere(1 + i * 7 % 255);
        arvore->Insere(0);
    } else {
        for (int k : chaves) {
            g.NovaChave();
            if (c.deleta)
                arvore->Deleta(k);
            else
                arvore->Insere(k);
        }
    }
    arvore->Observador = nullptr;
    g.Termina(*arvore);
    EXPECT_EQ(g.Omitidos, 0);
    EXPECT_GT(g.Quadros.size(), 500u);
    EXPECT_LE(g.Bytes, OrcamentoPadrao / 4);
    EXPECT_EQ(g.Quadros.back().Legenda.Texto(), LegendaFinal(0, OrcamentoPadrao));
    if (c.tipo != ETipoArvore::Prefix) {
        EXPECT_EQ(g.InicioDasChaves.size(), chaves.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Tipos, ComandoMaisLongo, ::testing::ValuesIn(CasosLongos),
                         [](const auto& info) { return std::string(info.param.nome); });

// The two lists of primitives are the same, field by field; else `onde` says where not.
bool MesmosRegistros(const std::vector<DrawRecord>& a, const std::vector<DrawRecord>& b,
                     std::string& onde) {
    if (a.size() != b.size()) {
        onde = std::to_string(a.size()) + " primitives against " + std::to_string(b.size());
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const DrawRecord& x = a[i];
        const DrawRecord& y = b[i];
        if (x.op != y.op || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 ||
            x.text != y.text || x.format != y.format || x.sourceX != y.sourceX ||
            x.sourceY != y.sourceY || x.sourceW != y.sourceW || x.sourceH != y.sourceH ||
            x.penStyle != y.penStyle || x.penWidth != y.penWidth || x.penColor != y.penColor ||
            x.brushColor != y.brushColor || x.fontHeight != y.fontHeight ||
            x.fontWeight != y.fontWeight || x.fontFace != y.fontFace ||
            x.textColor != y.textColor || x.bkMode != y.bkMode) {
            onde = "primitive " + std::to_string(i);
            return false;
        }
    }
    return true;
}

// A step recorded on the way by the recording under test, by one of its own, and by one that
// also holds the step before.
class CTodasAsGravacoes : public CObservadorPassos {
public:
    explicit CTodasAsGravacoes(CGravador& g) : G(g) {}
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        G.Passo(arvore, passo);
        Sos.push_back(std::make_unique<CGravador>(Vista()));
        Sos.back()->Passo(arvore, passo);
        if (Anterior != nullptr) {
            Anterior->Passo(arvore, passo);
            Pares.push_back(std::move(Anterior));
        }
        Anterior = std::make_unique<CGravador>(Vista());
        Anterior->Passo(arvore, passo);
    }
    CGravador& G;
    std::vector<std::unique_ptr<CGravador>> Sos;   // step i alone
    std::vector<std::unique_ptr<CGravador>> Pares; // steps i and i + 1
    std::unique_ptr<CGravador> Anterior;
};

std::vector<DrawRecord> Registros(const CGravador& g, int de, int para, double t) {
    HDC dc = CreateRasterDC(0, 0);
    SetRecording(dc, true);
    CPinceis pinceis;
    DesenhaMomento(dc, g, de, para, t, RGB(255, 255, 255), RECT{-32768, -32768, 32767, 32767},
                   pinceis);
    std::vector<DrawRecord> r = Recorded(dc);
    DeleteDC(dc);
    return r;
}

// Sharing changes nothing that is drawn: for every hand-worked case, each step still (as the
// player shows it and as the export draws it) and each move into it have exactly the primitives
// of a recording that holds that step alone, or only it and the step before, where nothing is
// shared with the steps before.
TEST(Gravador, CompartilharNaoMudaNenhumQuadroNemOQueSeExporta) {
    GaranteAmbiente();
    int passos = 0, compartilhados = 0;
    for (const passos_casos::Caso& caso : passos_casos::Casos()) {
        SCOPED_TRACE(caso.nome);
        auto arvore = passos_casos::Prepara(caso);
        CGravador g(Vista());
        CTodasAsGravacoes todas(g);
        passos_casos::Executa(caso, *arvore, todas);
        ASSERT_EQ(g.Quadros.size(), todas.Sos.size());
        const RECT area = AreaDosPassos(g).value();
        CPinceis pinceis;
        std::string onde;
        for (std::size_t i = 0; i < g.Quadros.size(); ++i) {
            const int k = static_cast<int>(i);
            const std::vector<DrawRecord> so = Registros(*todas.Sos[i], 0, 0, 1.0);
            EXPECT_TRUE(MesmosRegistros(Registros(g, k, k, 1.0), so, onde)) << i << ": " << onde;
            EXPECT_TRUE(MesmosRegistros(FiguraDoPasso(g, k, area, pinceis).Registros, so, onde))
                << i << ": " << onde;
            if (i > 0) {
                for (double t : {0.25, 0.5})
                    EXPECT_TRUE(MesmosRegistros(Registros(g, k - 1, k, t),
                                                Registros(*todas.Pares[i - 1], 0, 1, t), onde))
                        << i << " at " << t << ": " << onde;
                compartilhados += g.Quadros[i].Desenho == g.Quadros[i - 1].Desenho ? 1 : 0;
            }
            ++passos;
        }
    }
    // The comparisons of a search share their node list: there is sharing to check.
    EXPECT_GT(compartilhados, passos / 5);
}

// A step whose tree did not change keeps the node list of the step before without drawing it
// again; one where only what a kind keeps of its own changed in one node (a colour, a height
// that shows as a balance factor, a key inside a B-tree or B+ node, a treap's priority, the
// mark) draws that node anew and shows the change, the others kept as they were drawn.
TEST(Gravador, PassoSemMudancaReusaAListaEMudancaSoDoTipoEDesenhadaDeNovo) {
    GaranteAmbiente();
    struct SCaso {
        const char* nome;
        std::function<std::unique_ptr<CArvoreBinaria>()> cria;
        std::function<void(CArvoreBinaria&)> muda;
    };
    const auto chaves = [](CArvoreBinaria& a) {
        for (int k : {50, 30, 70, 20, 40, 60, 80})
            a.Insere(k);
    };
    const SCaso casos[] = {
        {"green_yellow_colour",
         [&] {
             auto a = std::make_unique<CArvoreVA>();
             chaves(*a);
             return a;
         },
         [](CArvoreBinaria& a) {
             auto* n = static_cast<CNoVA*>(a.Raiz->FilhoEsq);
             n->Cor = n->Cor == VERDE ? AMARELO : VERDE;
         }},
        {"avl_height",
         [&] {
             auto a = std::make_unique<CArvoreAVL>();
             chaves(*a);
             return a;
         },
         [](CArvoreBinaria& a) { static_cast<CNoAVL*>(a.Raiz->FilhoEsq->FilhoEsq)->Altura = 3; }},
        {"btree_key",
         [&] {
             auto a = std::make_unique<CBTree>(2);
             for (int k : {50, 30, 70, 20, 40, 60, 80})
                 a->Insere(k);
             return a;
         },
         [](CArvoreBinaria& a) { static_cast<CNoBTree*>(a.Raiz)->SubstChave(0, 45); }},
        {"bplus_key",
         [&] {
             auto a = std::make_unique<CBMais>(2);
             for (int k : {50, 30, 70, 20, 40, 60, 80})
                 a->Insere(k);
             return a;
         },
         [](CArvoreBinaria& a) { static_cast<CNoBMais*>(a.Raiz)->Chaves[0] = 45; }},
        {"treap_priority",
         [&] {
             auto a = std::make_unique<CTreap>();
             for (int k : {50, 30, 70})
                 a->Insere(k, 90 - k);
             return a;
         },
         [](CArvoreBinaria& a) { static_cast<CNoTreap*>(a.Raiz)->SetaPrioridade(5); }},
        {"mark",
         [&] {
             auto a = std::make_unique<CArvoreBinaria>();
             chaves(*a);
             return a;
         },
         [](CArvoreBinaria& a) {
             a.Marcado = a.Raiz->FilhoDir;
             a.Marcado->Marcado = 1;
         }},
    };
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto arvore = caso.cria();
        SPasso passo;
        passo.Nos[0] = arvore->Raiz;
        // Laid out and measured once, as by the window's paint: each node then reads at the
        // steps below what it read at the first, and only the changed one is drawn again.
        CGravador(Vista()).Passo(*arvore, passo);
        CGravador g(Vista());
        g.Passo(*arvore, passo);
        g.Passo(*arvore, passo);
        caso.muda(*arvore);
        g.Passo(*arvore, passo);
        CGravador so(Vista());
        so.Passo(*arvore, passo);
        ASSERT_EQ(g.Quadros.size(), 3u);
        EXPECT_EQ(g.Quadros[1].Desenho, g.Quadros[0].Desenho);
        EXPECT_EQ(g.Desenhados, 2 * g.Quadros[0].Nos().size() + g.Quadros[2].Nos().size());
        EXPECT_NE(g.Quadros[2].Desenho, g.Quadros[1].Desenho);
        std::string onde;
        EXPECT_TRUE(MesmosRegistros(Registros(g, 2, 2, 1.0), Registros(so, 0, 0, 1.0), onde))
            << onde;
        EXPECT_FALSE(MesmosRegistros(Registros(g, 2, 2, 1.0), Registros(g, 1, 1, 1.0), onde));
    }
}

// A key added early in the drawing order moves every node after it in the step's list; those
// that read what they read before keep their records all the same: only the new node and its
// parent are drawn, and the step shows what a recording of its own would.
TEST(Gravador, NoQueLeOMesmoGuardaSeuRegistroMesmoDeslocadoNaOrdem) {
    GaranteAmbiente();
    CArvoreBinaria arvore;
    for (int k : {50, 30, 70, 20, 40, 60, 80})
        arvore.Insere(k);
    SPasso passo;
    passo.Nos[0] = arvore.Raiz;
    CGravador(Vista()).Passo(arvore, passo);
    CGravador g(Vista());
    g.Passo(arvore, passo);
    arvore.Insere(10); // drawn fourth: 40, 70, 60 and 80 move one place on
    g.Passo(arvore, passo);
    CGravador so(Vista());
    so.Passo(arvore, passo);
    ASSERT_EQ(g.Quadros.size(), 2u);
    ASSERT_EQ(g.Quadros[1].Nos().size(), 8u);
    EXPECT_EQ(g.Reaproveitados, 6u);
    std::string onde;
    EXPECT_TRUE(MesmosRegistros(Registros(g, 1, 1, 1.0), Registros(so, 0, 0, 1.0), onde)) << onde;
}

// A command recorded as the window records one: the tree before, each step, the tree after.
std::unique_ptr<CGravador> GravaComando(const std::function<void(CGravador&)>& comando,
                                        CArvoreBinaria& arvore, SVista vista,
                                        const SSemente* semente,
                                        std::size_t orcamento = OrcamentoPadrao) {
    auto g = std::make_unique<CGravador>(vista, orcamento, LimiteDeNosPadrao, semente);
    g->Comeca(arvore);
    comando(*g);
    g->Termina(arvore);
    return g;
}

// Every step still, and every move into it half way, drawn the same by both recordings.
void EsperaMesmosQuadros(const CGravador& a, const CGravador& b) {
    ASSERT_EQ(a.Quadros.size(), b.Quadros.size());
    std::string onde;
    for (std::size_t i = 0; i < a.Quadros.size(); ++i) {
        const int k = static_cast<int>(i);
        EXPECT_TRUE(MesmosRegistros(Registros(a, k, k, 1.0), Registros(b, k, k, 1.0), onde))
            << i << ": " << onde;
        if (i == 0)
            continue;
        EXPECT_TRUE(MesmosRegistros(Registros(a, k - 1, k, 0.5), Registros(b, k - 1, k, 0.5), onde))
            << i << " moving: " << onde;
    }
}

// A window's recording starts from what the one before left (CGravador::Semente): for every
// hand-worked case, run twice on a tree as a window would, each recording seeded by the one
// before draws exactly what a recording of its own draws, and its first step is the list the
// one before ended with (the tree did not change in between), drawn nothing again.
TEST(Gravador, SementeDaGravacaoAnteriorNaoMudaNenhumQuadro) {
    GaranteAmbiente();
    for (const passos_casos::Caso& caso : passos_casos::Casos()) {
        SCOPED_TRACE(caso.nome);
        auto arvore = passos_casos::Prepara(caso);
        auto sozinha = passos_casos::Prepara(caso);
        const auto comando = [&caso](CArvoreBinaria& a) {
            return [&caso, &a](CGravador& g) { passos_casos::Executa(caso, a, g); };
        };
        SSemente semente = GravaComando([](CGravador&) {}, *arvore, Vista(), nullptr)->Semente();
        for (int vez = 0; vez < 2; ++vez) {
            auto com = GravaComando(comando(*arvore), *arvore, Vista(), &semente);
            auto sem = GravaComando(comando(*sozinha), *sozinha, Vista(), nullptr);
            EsperaMesmosQuadros(*com, *sem);
            EXPECT_EQ(com->Reservatorio, semente.Reservatorio);
            // The prefix-code tree's labels lie outside its nodes: nothing of it is reused.
            if (std::string(caso.tipo) != "prefix") {
                EXPECT_EQ(com->Quadros[0].Desenho.get(), semente.Desenho.get());
            }
            semente = com->Semente();
        }
    }
}

// What the seed cannot know of: colours, key size, the view, a mark or a key changed with nobody
// recording, another tree. Each recording after such a change still draws what one of its own
// draws; where the nodes' drawing cannot be trusted the seed's list is not taken at all.
TEST(Gravador, SementeNaoServeOndeADiferencaNaoSeVeNosNos) {
    GaranteAmbiente();
    const CAmbiente original = *Ambiente;
    struct SCaso {
        const char* nome;
        std::function<void(CArvoreBinaria&)> muda; // after the seed, before the next recording
        int baseDaVista;                           // of the seed's view; 0: the same view
        bool listaServe;                           // the seed's first list serves
    };
    const SCaso casos[] = {
        {"nothing", [](CArvoreBinaria&) {}, 0, true},
        {"colours", [](CArvoreBinaria&) { Ambiente->CorBinariaF = RGB(1, 2, 3); }, 0, false},
        {"key_size", [](CArvoreBinaria&) { Ambiente->Tamanho = 150; }, 0, false},
        {"view", [](CArvoreBinaria&) {}, 60, false}, // the seed saw the root's row alone
        {"mark",
         [](CArvoreBinaria& a) {
             a.Marcado = a.Raiz->FilhoEsq;
             a.Marcado->Marcado = 1;
         },
         0, false},
        {"unrecorded_insert", [](CArvoreBinaria& a) { a.Insere(45); }, 0, false},
    };
    for (const SCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CArvoreBinaria arvore;
        for (int k : {50, 30, 70, 20, 40, 60, 80})
            arvore.Insere(k);
        const auto busca = [&arvore](CGravador& g) {
            arvore.Observador = &g;
            arvore.EstaContido(40);
            arvore.Observador = nullptr;
        };
        SVista daSemente = Vista();
        if (caso.baseDaVista != 0)
            daSemente.Visivel.bottom = caso.baseDaVista;
        const SSemente semente = GravaComando(busca, arvore, daSemente, nullptr)->Semente();
        caso.muda(arvore);
        auto com = GravaComando(busca, arvore, Vista(), &semente);
        auto sem = GravaComando(busca, arvore, Vista(), nullptr);
        EsperaMesmosQuadros(*com, *sem);
        EXPECT_EQ(com->Quadros[0].Desenho == semente.Desenho, caso.listaServe);
        *Ambiente = original;
    }
    // Another tree, even of the same kind, takes nothing but the runs.
    CArvoreBinaria uma, outra;
    for (int k : {50, 30, 70}) {
        uma.Insere(k);
        outra.Insere(k);
    }
    const SSemente semente = GravaComando([](CGravador&) {}, uma, Vista(), nullptr)->Semente();
    auto g = GravaComando([](CGravador&) {}, outra, Vista(), &semente);
    EXPECT_NE(g->Quadros[0].Desenho.get(), semente.Desenho.get());
    EXPECT_EQ(g->Reservatorio, semente.Reservatorio);
}

// The runs a window's recordings share are bounded: once they take more than half the budget
// the next recording starts from none, and draws the same.
TEST(Gravador, CorridasDaJanelaSoSeCompartilhamDentroDoOrcamento) {
    GaranteAmbiente();
    CArvoreBinaria arvore;
    for (int k : {50, 30, 70, 20, 40, 60, 80})
        arvore.Insere(k);
    const auto nada = [](CGravador&) {};
    const SSemente semente = GravaComando(nada, arvore, Vista(), nullptr)->Semente();
    const std::size_t bytes = semente.Reservatorio->Bytes;
    EXPECT_GT(bytes, 7 * sizeof(SPrimitiva)); // at least a box per node
    // As if many commands had added to them.
    semente.Reservatorio->Bytes = OrcamentoPadrao / 2;
    auto cabe = GravaComando(nada, arvore, Vista(), &semente);
    EXPECT_EQ(cabe->Reservatorio, semente.Reservatorio);
    semente.Reservatorio->Bytes = OrcamentoPadrao / 2 + 1;
    auto passa = GravaComando(nada, arvore, Vista(), &semente);
    EXPECT_NE(passa->Reservatorio, semente.Reservatorio);
    EXPECT_NE(passa->Quadros[0].Desenho.get(), semente.Desenho.get());
    EXPECT_EQ(passa->Reservatorio->Bytes, bytes);
    EsperaMesmosQuadros(*passa, *cabe);
}

// The prefix-code build: the subtrees not yet joined side by side in the heap's order, the two
// being joined highlighted, no edge from a root to a parent the step does not draw.
TEST(Gravador, FlorestaLadoALadoNaOrdemDoHeap) {
    GaranteAmbiente();
    // While the build runs the forest is what there is to draw, even beside an old root.
    CArvoreBinaria vazia;
    vazia.Insere(99);
    CNo a(5), b(2), c(4), d(1), e(1), uniao(2);
    c.FilhoEsq = &d;
    c.FilhoDir = &e;
    d.Pai = &c;
    e.Pai = &c;
    b.Pai = &uniao; // joined by this step
    a.Pai = &uniao;
    SPasso p;
    p.Tipo = EPasso::Une;
    p.Nos[0] = &b;
    p.Nos[1] = &a;
    p.Nos[2] = &uniao;
    p.Floresta = {&b, &a, &c};
    CGravador g(Vista());
    g.Passo(vazia, p);
    ASSERT_EQ(g.Quadros.size(), 1u);
    const SQuadro& q = g.Quadros[0];
    EXPECT_EQ(q.Nos().size(), 5u);
    const SNoGravado* nb = NoDe(q, &b);
    const SNoGravado* na = NoDe(q, &a);
    const SNoGravado* nc = NoDe(q, &c);
    ASSERT_TRUE(nb && na && nc && NoDe(q, &d) && NoDe(q, &e));
    EXPECT_EQ(NoDe(q, &uniao), nullptr);
    EXPECT_EQ(NoDe(q, vazia.Raiz), nullptr);
    EXPECT_LT(nb->Caixa.right, na->Caixa.left);
    EXPECT_LT(na->Caixa.right, nc->Caixa.left);
    EXPECT_TRUE(Destacado(q, &b));
    EXPECT_TRUE(Destacado(q, &a));
    EXPECT_FALSE(Destacado(q, &c));
    auto arestas = [&g](const SNoGravado& n) {
        int k = 0;
        for (const SPrimitiva& p : g.PrimitivasDe(n))
            k += p.Op == DrawOp::Line ? 1 : 0;
        return k;
    };
    EXPECT_EQ(arestas(*nb), 0);
    EXPECT_EQ(arestas(*na), 0);
    EXPECT_EQ(arestas(*NoDe(q, &d)), 1);
    // Each cell is a third of the width.
    const int terco = (Vista().Desenho.right - Vista().Desenho.left) / 3;
    EXPECT_EQ((nb->Caixa.left + nb->Caixa.right) / 2, Vista().Desenho.left + terco / 2);
}

// Between two steps a node in both moves from its old box to its new one, and a node in only
// one of them is drawn in colours between its own and the background.
TEST(Momento, NosSeMovemEntreDoisPassosEOsNovosAparecemAosPoucos) {
    GaranteAmbiente();
    CArvoreBinaria arvore;
    tree_dump::InsertKeys(arvore, "50 30 70 20 40");
    CGravador g(Vista());
    g.Termina(arvore);
    CNo* x = arvore.Busca(arvore.Raiz, 30);
    arvore.Insere(45);               // hangs under 40: new, and 40 keeps its place
    arvore.RightRotate(arvore.Raiz); // 30 becomes the root
    g.Termina(arvore);
    ASSERT_EQ(g.Quadros.size(), 2u);
    const RECT antes = NoDe(g.Quadros[0], x)->Caixa;
    const RECT depois = NoDe(g.Quadros[1], x)->Caixa;
    ASSERT_NE(antes.top, depois.top);

    struct Momento {
        double t;
        double fracao; // how far the move has come
    };
    const Momento momentos[] = {{0.0, 0.0}, {0.5, 0.5}, {1.0, 1.0}};
    for (const Momento& m : momentos) {
        SCOPED_TRACE(m.t);
        HDC dc = Superficie();
        SetRecording(dc, true);
        CPinceis pinceis;
        DesenhaMomento(dc, g, 0, 1, m.t, Ambiente->CorFundo, RECT{0, 0, Largura, Altura}, pinceis);
        // The box of 30 where the move has brought it: its fill inside, its black outline.
        const int x = depois.left +
                      static_cast<int>(std::lround((antes.left - depois.left) * (1 - m.fracao)));
        const int y =
            depois.top + static_cast<int>(std::lround((antes.top - depois.top) * (1 - m.fracao)));
        EXPECT_EQ(GetDevicePixel(dc, x + 2, y + 2), Ambiente->CorBinariaF) << x << "," << y;
        EXPECT_EQ(GetDevicePixel(dc, x + 27, y + 17), Ambiente->CorBinariaF);
        EXPECT_EQ(GetDevicePixel(dc, x, y + 5), RGB(0, 0, 0));
        EXPECT_EQ(GetDevicePixel(dc, x + 29, y + 5), RGB(0, 0, 0));
        // 45 appears: its fill between the background and its own at half way, its own at the
        // end, the background's at the start.
        const SNoGravado* novo = NoDe(g.Quadros[1], arvore.Busca(arvore.Raiz, 45));
        ASSERT_NE(novo, nullptr);
        const COLORREF proprio = g.PrimitivasDe(*novo)[1].Pincel;
        COLORREF visto = 0xFFFFFFFF;
        for (const DrawRecord& r : Recorded(dc))
            if (r.op == DrawOp::Rectangle && r.x1 == novo->Caixa.left && r.y1 == novo->Caixa.top &&
                r.brushColor != 0)
                visto = r.brushColor;
        if (m.t == 1.0)
            EXPECT_EQ(visto, proprio);
        else if (m.t == 0.0)
            EXPECT_EQ(visto, Ambiente->CorFundo);
        else {
            EXPECT_NE(visto, proprio);
            EXPECT_NE(visto, Ambiente->CorFundo);
        }
        DeleteDC(dc);
    }

    // At the end of the move, the pictures the move copies are the nodes drawn as they are.
    HDC quase = Superficie();
    HDC parado = Superficie();
    CPinceis pinceis;
    DesenhaMomento(quase, g, 0, 1, 0.99999, Ambiente->CorFundo, RECT{0, 0, Largura, Altura},
                   pinceis);
    DesenhaMomento(parado, g, 0, 1, 1.0, Ambiente->CorFundo, RECT{0, 0, Largura, Altura}, pinceis);
    EXPECT_EQ(Diferencas(quase, parado), "");
    DeleteDC(quase);
    DeleteDC(parado);
}

// A heap exchange moves the two keys: on the way into the step, each box travels from the
// other's place, while the edges stay where the nodes are.
TEST(Momento, TrocaDoHeapLevaCadaChaveDaOutraCaixa) {
    GaranteAmbiente();
    CHeap heap;
    tree_dump::InsertKeys(heap, "1 4 7 9 8");
    CGravador g(Vista());
    g.Comeca(heap);
    CAmbos ambos(g);
    heap.Observador = &ambos;
    heap.Insere(0);
    heap.Observador = nullptr;
    g.Termina(heap);
    int k = -1;
    for (std::size_t i = 0; i < g.Quadros.size(); ++i)
        if (g.Quadros[i].Identificador == "troca") {
            k = static_cast<int>(i);
            break;
        }
    ASSERT_GT(k, 0);
    const SQuadro& q = g.Quadros[static_cast<std::size_t>(k)];
    const RECT a = NoDe(q, q.Trocados[0])->Caixa;
    const RECT b = NoDe(q, q.Trocados[1])->Caixa;
    ASSERT_NE(a.top, b.top);
    HDC dc = Superficie();
    CPinceis pinceis;
    DesenhaMomento(dc, g, k - 1, k, 0.5, Ambiente->CorFundo, RECT{0, 0, Largura, Altura}, pinceis);
    // Half way both boxes meet in the middle, with their outlines.
    const int x = (a.left + b.left) / 2, y = (a.top + b.top) / 2;
    EXPECT_EQ(GetDevicePixel(dc, x + 2, y + 2), Ambiente->CorBinariaF);
    EXPECT_EQ(GetDevicePixel(dc, x + 27, y + 17), Ambiente->CorBinariaF);
    EXPECT_EQ(GetDevicePixel(dc, x - 3, y + 10), CorDestaque());
    // Neither box is at its own place yet.
    EXPECT_NE(GetDevicePixel(dc, a.left + 2, a.top + 2), Ambiente->CorBinariaF);
    EXPECT_NE(GetDevicePixel(dc, b.left + 2, b.top + 2), Ambiente->CorBinariaF);
    DeleteDC(dc);
}

// The node pictures kept between frames belong to one recording: a later recording made at the
// same address gets pictures of its own nodes.
TEST(Momento, FigurasSaoDaGravacaoQueAsFez) {
    GaranteAmbiente();
    CPinceis pinceis;
    std::optional<CGravador> g;
    const char* chaves[] = {"50 30 70 20 40", "5 3 8 1 4 7 9"};
    for (const char* k : chaves) {
        SCOPED_TRACE(k);
        CArvoreBinaria arvore;
        tree_dump::InsertKeys(arvore, k);
        g.reset();
        g.emplace(Vista());
        g->Termina(arvore);
        arvore.LeftRotate(arvore.Raiz);
        g->Termina(arvore);
        HDC quase = Superficie();
        HDC parado = Superficie();
        DesenhaMomento(quase, *g, 0, 1, 0.99999, Ambiente->CorFundo, RECT{0, 0, Largura, Altura},
                       pinceis);
        DesenhaMomento(parado, *g, 0, 1, 1.0, Ambiente->CorFundo, RECT{0, 0, Largura, Altura},
                       pinceis);
        EXPECT_EQ(Diferencas(quase, parado), "");
        DeleteDC(quase);
        DeleteDC(parado);
    }
}

// A highlighted node keeps its own colours, so that it never looks like the marked node (whose
// colours are exchanged), and gets a solid double frame; a node the step only looks at gets a
// dashed frame of another colour. Each look differs from the others in shape, not only colour.
TEST(Momento, DestaqueEMarcaSeDistinguemSemDependerDaCor) {
    GaranteAmbiente();
    CArvoreBinaria arvore;
    tree_dump::InsertKeys(arvore, "50 30 70");
    CGravador g(Vista());
    arvore.Observador = &g;
    arvore.EstaContido(70);
    arvore.Observador = nullptr;
    g.Termina(arvore);
    ASSERT_GE(g.Quadros.size(), 2u);
    const SNoGravado* n = NoDe(g.Quadros[0], arvore.Raiz); // "compara 50"
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(Destacado(g.Quadros[0], arvore.Raiz));
    HDC dc = Superficie();
    CPinceis pinceis;
    DesenhaMomento(dc, g, -1, 0, 1.0, Ambiente->CorFundo, RECT{0, 0, Largura, Altura}, pinceis);
    const RECT c = n->Caixa;
    const int meio = (c.top + c.bottom) / 2;
    EXPECT_EQ(GetDevicePixel(dc, c.left + 2, c.top + 2), Ambiente->CorBinariaF);
    // The double frame: a thick ring, a gap, a thin ring, on every side.
    EXPECT_EQ(GetDevicePixel(dc, c.left - 3, meio), CorDestaque());
    EXPECT_NE(GetDevicePixel(dc, c.left - 6, meio), CorDestaque());
    EXPECT_EQ(GetDevicePixel(dc, c.left - 8, meio), CorDestaque());
    EXPECT_EQ(GetDevicePixel(dc, c.right + 5, meio), CorDestaque());
    EXPECT_EQ(GetDevicePixel(dc, c.right + 10, meio), CorDestaque());
    // The node not acted on keeps its look.
    const SNoGravado* outro = NoDe(g.Quadros[0], arvore.Raiz->FilhoEsq);
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(GetDevicePixel(dc, outro->Caixa.left + 2, outro->Caixa.top + 2),
              Ambiente->CorBinariaF);
    EXPECT_NE(GetDevicePixel(dc, outro->Caixa.left - 3, outro->Caixa.top + 5), CorDestaque());
    // A marked node the step acts on keeps the mark's look inside its frame.
    {
        CArvoreBinaria m;
        tree_dump::InsertKeys(m, "50 30 70");
        m.Marcado = m.Raiz;
        m.Raiz->Marcado = 1;
        CGravador gm(Vista());
        m.Observador = &gm;
        m.EstaContido(70);
        m.Observador = nullptr;
        HDC dm = Superficie();
        DesenhaMomento(dm, gm, -1, 0, 1.0, Ambiente->CorFundo, RECT{0, 0, Largura, Altura},
                       pinceis);
        const RECT cm = NoDe(gm.Quadros[0], m.Raiz)->Caixa;
        EXPECT_EQ(GetDevicePixel(dm, cm.left + 2, cm.top + 2), Ambiente->CorBinariaT);
        EXPECT_EQ(GetDevicePixel(dm, cm.left - 3, (cm.top + cm.bottom) / 2), CorDestaque());
        DeleteDC(dm);
    }
    // The uncle of a green-yellow insertion: a dashed frame, one ring, in its own colour.
    {
        CArvoreVA va;
        tree_dump::InsertKeys(va, "1 2 3 4 5 6 7");
        CGravador gv(Vista());
        va.Observador = &gv;
        va.Insere(8); // case 1 at 6, then case 3 with the yellow uncle 1
        va.Observador = nullptr;
        const SQuadro* recolore = nullptr;
        const SNoGravado* tio = nullptr;
        for (const SQuadro& q : gv.Quadros)
            for (std::size_t j = 0; j < q.Nos().size(); ++j)
                if (recolore == nullptr && q.Secundario(j) && !q.Destaque(j)) {
                    recolore = &q;
                    tio = &q.Nos()[j];
                }
        ASSERT_NE(tio, nullptr);
        EXPECT_EQ(tio->No->Chave, 1);
        const int i = static_cast<int>(recolore - gv.Quadros.data());
        HDC dv = Superficie();
        DesenhaMomento(dv, gv, -1, i, 1.0, Ambiente->CorFundo, RECT{0, 0, Largura, Altura},
                       pinceis);
        const RECT ct = tio->Caixa;
        EXPECT_NE(CorSecundaria(), CorDestaque());
        // Along the top edge the dashes alternate with gaps.
        int tracos = 0, vaos = 0;
        for (int x = ct.left - 4; x <= ct.right + 6; ++x)
            (GetDevicePixel(dv, x, ct.top - 3) == CorSecundaria() ? tracos : vaos) += 1;
        EXPECT_GT(tracos, 10);
        EXPECT_GT(vaos, 5);
        EXPECT_NE(GetDevicePixel(dv, ct.left - 8, (ct.top + ct.bottom) / 2), CorSecundaria());
        DeleteDC(dv);
    }
    // Coming back to this step from the next one, the copied pictures carry the highlight.
    HDC volta = Superficie();
    DesenhaMomento(volta, g, 1, 0, 0.99999, Ambiente->CorFundo, RECT{0, 0, Largura, Altura},
                   pinceis);
    EXPECT_EQ(Diferencas(volta, dc), "");
    DeleteDC(volta);
    DeleteDC(dc);
}

// ---- The player in the tree window --------------------------------------------------------------

class Reprodutor : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        janela = Janelas().at(0);
        TamanhoCliente(janela, Largura, Altura);
    }
    void TearDown() override {
        LigaMostraPassos(*frame, false);
        QuelvoApp::TearDown();
    }

    void Liga() {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 211));
        Pump();
    }
    // Keys typed into the window, with nobody listening.
    void Prepara(const char* chaves) {
        tree_dump::InsertKeys(*janela->ArvoreBinaria, chaves);
        InvalidateRect(janela->HWindow, nullptr, TRUE);
        Pump();
    }
    void Insere(const char* texto) {
        Escreve(texto);
        Comando(janela, 101);
    }
    CTocador& Tocador() const { return *TocadorDaJanela(*janela); }
    void Tecla(QWidget* w, int tecla) const {
        QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
        Pump();
    }
    QWidget* Cliente() const { return ClientWidgetOf(janela->HWindow); }
    QToolButton* Botao(const char* nome) const {
        return PainelPassos(*frame)->findChild<QToolButton*>(QString::fromLatin1(nome));
    }
    QString Rotulo(const char* nome) const {
        return PainelPassos(*frame)->findChild<QLabel*>(QString::fromLatin1(nome))->text();
    }
    // A clock the test moves by hand.
    void Relogio() {
        Tocador().Relogio = [this] { return agora; };
    }

    CQuelvoArvore* janela = nullptr;
    std::int64_t agora = 1000;
};

TEST_F(Reprodutor, MostrarPassosComecaDesligadoENadaMuda) {
    HMENU menu = GetMenu(frame->HWindow);
    EXPECT_EQ(GetMenuState(menu, 211, MF_BYCOMMAND) & MF_CHECKED, 0u);
    Prepara("50 30 70");
    const QImage antes = quelvo_test::Image(janela->HWindow);
    Insere("35");
    EXPECT_EQ(TocadorDaJanela(*janela), nullptr);
    EXPECT_EQ(janela->ArvoreBinaria->Observador, nullptr);
    EXPECT_EQ(PainelPassos(*frame), nullptr);
    EXPECT_NE(quelvo_test::Image(janela->HWindow), antes);

    Liga();
    EXPECT_EQ(GetMenuState(menu, 211, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    ASSERT_NE(PainelPassos(*frame), nullptr);
    EXPECT_TRUE(PainelPassos(*frame)->isVisible());
    Liga(); // off again: the panel goes, the next command is not played
    EXPECT_EQ(GetMenuState(menu, 211, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_FALSE(PainelPassos(*frame)->isVisible());
    Insere("36");
    EXPECT_EQ(janela->ArvoreBinaria->Observador, nullptr);
    EXPECT_FALSE(Tocador().Ativo());
}

TEST_F(Reprodutor, ComandoTocaSeusPassosEOUltimoEhADesenhoNormal) {
    Prepara("50 30 70 20 40 60 80");
    Liga();
    Insere("35");
    ASSERT_NE(TocadorDaJanela(*janela), nullptr);
    ASSERT_TRUE(Tocador().Ativo());
    // The tree before, four steps and the tree after them.
    EXPECT_EQ(Tocador().Total(), 6);
    EXPECT_EQ(Tocador().Atual(), 0);
    EXPECT_TRUE(Tocador().Tocando());
    EXPECT_EQ(Rotulo("Contador"), QString::fromUtf8("Passo 1 de 6"));
    EXPECT_EQ(Rotulo("Legenda").toStdString(), LegendaInicial);
    const std::vector<SQuadro>& quadros = Tocador().Gravacao()->Quadros;
    EXPECT_EQ(quadros.front().Nos().size(), 7u);
    EXPECT_EQ(quadros[1].Identificador, "compara");
    EXPECT_EQ(quadros.back().Nos().size(), 8u);
    const std::string arvore = tree_dump::Dump(*janela->ArvoreBinaria);
    const QImage primeiro = quelvo_test::Image(janela->HWindow);

    Botao("Fim")->click();
    Pump();
    EXPECT_EQ(Tocador().Atual(), 5);
    const QImage ultimo = quelvo_test::Image(janela->HWindow);
    EXPECT_NE(ultimo, primeiro);
    Tocador().Encerra();
    Pump();
    EXPECT_EQ(quelvo_test::Image(janela->HWindow), ultimo);
    EXPECT_EQ(tree_dump::Dump(*janela->ArvoreBinaria), arvore);
}

// A command that tells no step has nothing to play: the window keeps its normal drawing, and a
// playback under way before it ends.
TEST_F(Reprodutor, ComandoSemPassosNaoComecaReproducao) {
    Prepara("50 30 70");
    Liga();
    Insere("35");
    ASSERT_TRUE(Tocador().Ativo());
    struct Caso {
        const char* nome;
        UINT comando;
        const char* texto;
    };
    // An empty entry gives no key; a rotation without a mark turns nothing.
    const Caso casos[] = {{"insercao vazia", 101, ""},
                          {"delecao vazia", 102, "   "},
                          {"rotacao sem marca", 104, ""},
                          {"rotacao sem marca", 105, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Insere("36"); // playing again
        ASSERT_TRUE(Tocador().Ativo());
        Escreve(c.texto);
        Comando(janela, c.comando);
        EXPECT_FALSE(Tocador().Ativo());
        EXPECT_EQ(janela->ArvoreBinaria->Observador, nullptr);
    }
}

// The code pane shows the listing of the step and highlights the line it ran, following the
// player forward, back, to the start and to the end; hiding it is remembered.
TEST_F(Reprodutor, CodigoSegueOPasso) {
    Prepara("50 30 70 20 40 60 80");
    Liga();
    Insere("35");
    ASSERT_TRUE(Tocador().Ativo());
    Tocador().TocaPausa();
    auto* codigo = PainelPassos(*frame)->findChild<QListWidget*>(QStringLiteral("Codigo"));
    ASSERT_NE(codigo, nullptr);
    EXPECT_TRUE(codigo->isVisible());
    EXPECT_EQ(Rotulo("TituloCodigo"), QString::fromUtf8("Inserção na árvore de busca"));
    const SListagem* l = Listagem("abb-insere");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(codigo->count(), static_cast<int>(l->Linhas.size()));
    // The line of each step, by its id; none before and after the command.
    auto linha = [&] { return codigo->currentRow(); };
    auto indice = [&](const char* id) { return IndiceDaLinha(*l, id); };
    struct Clique {
        const char* botao;
        int linha;
    };
    for (const Clique& c :
         {Clique{"Inicio", -1}, Clique{"Avanca", indice("abb-insere.6")},
          Clique{"Avanca", indice("abb-insere.9")}, Clique{"Avanca", indice("abb-insere.6")},
          Clique{"Avanca", indice("abb-insere.7")}, Clique{"Volta", indice("abb-insere.6")},
          Clique{"Fim", -1}, Clique{"Volta", indice("abb-insere.7")}, Clique{"Inicio", -1}}) {
        Botao(c.botao)->click();
        Pump();
        ASSERT_EQ(linha(), c.linha) << c.botao << " to step " << Tocador().Atual();
        for (int i = 0; i < codigo->count(); ++i)
            EXPECT_EQ(codigo->item(i)->text().startsWith(QString::fromUtf8("▶")), i == c.linha);
    }
    // Hidden and shown again, remembered for the next time.
    Botao("MostraCodigo")->click();
    Pump();
    EXPECT_FALSE(codigo->isVisible());
    EXPECT_FALSE(QSettings().value(QStringLiteral("passos/codigo"), true).toBool());
    Botao("MostraCodigo")->click();
    Pump();
    EXPECT_TRUE(codigo->isVisible());
    EXPECT_TRUE(QSettings().value(QStringLiteral("passos/codigo"), false).toBool());
}

TEST_F(Reprodutor, BotoesDoPainelAndamPelosPassos) {
    Prepara("50 30 70 20 40 60 80");
    Liga();
    Insere("35");
    struct Clique {
        const char* botao;
        int passo;
        bool tocando;
    };
    const Clique cliques[] = {
        {"Toca", 0, false}, // pauses the playback that started by itself
        {"Avanca", 1, false}, {"Avanca", 2, false}, {"Volta", 1, false},
        {"Fim", 5, false},    {"Avanca", 5, false}, // nothing past the end
        {"Inicio", 0, false}, {"Volta", 0, false},  // nor before the start
        {"Toca", 0, true},    {"Toca", 0, false},   {"Fim", 5, false},
        {"Toca", 0, true}, // from the end it starts over
    };
    std::string anterior;
    for (const Clique& c : cliques) {
        SCOPED_TRACE(std::string(c.botao) + " -> " + std::to_string(c.passo));
        Botao(c.botao)->click();
        Pump();
        EXPECT_EQ(Tocador().Atual(), c.passo);
        EXPECT_EQ(Tocador().Tocando(), c.tocando);
        EXPECT_EQ(Rotulo("Contador"), QString::fromUtf8("Passo %1 de 6").arg(c.passo + 1));
        EXPECT_EQ(Rotulo("Legenda").toStdString(), Tocador().Legenda());
    }
}

TEST_F(Reprodutor, TeclasDaJanelaEDoPainel) {
    Prepara("50 30 70 20 40 60 80");
    Liga();
    Insere("35");
    Tocador().TocaPausa(); // paused at the first step
    ASSERT_FALSE(Tocador().Tocando());
    for (QWidget* w : {Cliente(), PainelPassos(*frame)}) {
        SCOPED_TRACE(w == Cliente() ? "janela" : "painel");
        Tocador().Inicio();
        struct Passo {
            int tecla;
            int passo;
            bool tocando;
        };
        const Passo passos[] = {
            {Qt::Key_Right, 1, false}, {Qt::Key_Right, 2, false}, {Qt::Key_Left, 1, false},
            {Qt::Key_End, 5, false},   {Qt::Key_Home, 0, false},  {Qt::Key_Space, 0, true},
            {Qt::Key_Space, 0, false},
        };
        for (const Passo& p : passos) {
            Tecla(w, p.tecla);
            EXPECT_EQ(Tocador().Atual(), p.passo) << p.tecla;
            EXPECT_EQ(Tocador().Tocando(), p.tocando) << p.tecla;
        }
    }
    // Esc ends the playback; then the keys are the window's own again.
    Tecla(Cliente(), Qt::Key_Escape);
    EXPECT_FALSE(Tocador().Ativo());
    EXPECT_FALSE(Tocador().Tecla(Qt::Key_Right));
    EXPECT_EQ(Rotulo("Contador"), QString::fromUtf8("Nenhum passo"));
}

TEST_F(Reprodutor, VelocidadeDitaODuracaoDeCadaPasso) {
    Prepara("50 30 70 20 40 60 80");
    Liga();
    Insere("35");
    Relogio();
    struct Caso {
        double velocidade;
        std::int64_t duracao; // ms
    };
    // Up to 16 steps a second (62.5 ms: the 63rd ms shows the next); outside the range, its
    // ends.
    const Caso casos[] = {{1.0, 1000}, {4.0, 250}, {0.25, 4000}, {2.0, 500},
                          {10.0, 100}, {16.0, 63}, {40.0, 63},   {0.01, 4000}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.velocidade);
        Tocador().MudaVelocidade(c.velocidade);
        Tocador().Inicio();
        Tocador().TocaPausa();
        ASSERT_TRUE(Tocador().Tocando());
        agora += c.duracao - 1;
        Tocador().Pulso();
        EXPECT_EQ(Tocador().Atual(), 0);
        agora += 1;
        Tocador().Pulso();
        EXPECT_EQ(Tocador().Atual(), 1);
        // The move towards the new step takes a third of the step.
        EXPECT_TRUE(Tocador().EmMovimento());
        agora += c.duracao / 3 + 1;
        Tocador().Pulso();
        EXPECT_FALSE(Tocador().EmMovimento());
        EXPECT_EQ(Tocador().Atual(), 1);
    }
    // Playing runs to the last step and stops there.
    Tocador().MudaVelocidade(1.0);
    for (int i = 0; i < 10; ++i) {
        agora += 1000;
        Tocador().Pulso();
    }
    EXPECT_EQ(Tocador().Atual(), Tocador().Total() - 1);
    EXPECT_FALSE(Tocador().Tocando());
}

// A command of many keys is walked key by key: the buttons and Page Down / Page Up go to the
// first step of the next key and of the key before.
TEST_F(Reprodutor, ProximaChaveEChaveAnteriorAndamDeChaveEmChave) {
    Prepara("50");
    Liga();
    Insere("30 70 20");
    const CGravador* g = Tocador().Gravacao();
    ASSERT_NE(g, nullptr);
    // Each insertion compares on its way down and links: 30 (2 steps), 70 (2), 20 (3).
    ASSERT_EQ(g->InicioDasChaves, (std::vector<int>{1, 3, 5}));
    for (const int i : g->InicioDasChaves)
        EXPECT_EQ(g->Quadros[static_cast<std::size_t>(i)].Identificador, "compara") << i;
    Tocador().Inicio();
    std::vector<int> indo;
    for (int i = 0; i < 4; ++i) {
        Botao("ProximaChave")->click();
        Pump();
        indo.push_back(Tocador().Atual());
    }
    EXPECT_EQ(indo, (std::vector<int>{1, 3, 5, Tocador().Total() - 1}));
    EXPECT_FALSE(Tocador().Tocando());
    std::vector<int> voltando;
    for (int i = 0; i < 4; ++i) {
        Tecla(Cliente(), Qt::Key_PageUp);
        voltando.push_back(Tocador().Atual());
    }
    EXPECT_EQ(voltando, (std::vector<int>{5, 3, 1, 0}));
    // From the middle of a key, the key before goes to that key's own start.
    Tocador().Inicio();
    Tocador().Avanca();
    Tocador().Avanca(); // the second step of 30
    Tecla(Cliente(), Qt::Key_PageUp);
    EXPECT_EQ(Tocador().Atual(), 1);
    Tecla(Cliente(), Qt::Key_PageDown);
    EXPECT_EQ(Tocador().Atual(), 3);
}

// In a tree wider than the window the step's node used to be off screen ("50 < 244" with 244
// out of sight): the playback scrolls smoothly after it, until the user scrolls by hand.
TEST_F(Reprodutor, AReproducaoRolaAteONoDoPassoAMenosQueOUsuarioRole) {
    janela->MudaFator(4.0f); // 2400 pixels of drawing in a window 600 wide
    Prepara("50 30 70 20 40 60 80 90");
    Liga();
    const auto visivel = [this](const CNo* no) {
        const long x = static_cast<long>(janela->Scroller->XPos) * janela->Scroller->XUnit;
        return no->Coord.Coluna - 15 >= x && no->Coord.Coluna + 15 <= x + Largura;
    };
    const CNo* noventa = janela->ArvoreBinaria->Raiz->FilhoDir->FilhoDir->FilhoDir;
    ASSERT_EQ(noventa->Chave, 90);
    ASSERT_FALSE(visivel(noventa));
    Insere("95");
    Relogio();
    // Played again from its first step, on the test's clock.
    Tocador().Inicio();
    Tocador().TocaPausa();
    ASSERT_TRUE(Tocador().Tocando());
    // Playing through the comparisons down the right: a few frames of every step.
    const SQuadro* ultimaComparacao = nullptr;
    for (int i = 0; i < 200 && Tocador().Tocando(); ++i) {
        agora += 50;
        Tocador().Pulso();
        const SQuadro& q =
            Tocador().Gravacao()->Quadros[static_cast<std::size_t>(Tocador().Atual())];
        if (q.Identificador == "compara")
            ultimaComparacao = &q;
        if (ultimaComparacao != nullptr && Tocador().Atual() == 4)
            break;
    }
    ASSERT_EQ(Tocador().Atual(), 4) << "the step comparing 95 with 90";
    for (int i = 0; i < 10; ++i) {
        agora += 10;
        Tocador().Pulso(); // the last frames of the scroll, the step still showing
    }
    EXPECT_TRUE(visivel(noventa)) << "scrolled to " << janela->Scroller->XPos;

    // Scrolled back by hand: the next steps leave the view where the user put it.
    janela->Scroller->ScrollTo(0, 0);
    for (int i = 0; i < 40; ++i) {
        agora += 50;
        Tocador().Pulso();
    }
    EXPECT_EQ(janela->Scroller->XPos, 0);
}

TEST_F(Reprodutor, OPainelEscolheAVelocidade) {
    Prepara("50 30 70");
    Liga();
    Insere("35");
    auto* slider = PainelPassos(*frame)->findChild<QSlider*>(QStringLiteral("Velocidade"));
    ASSERT_NE(slider, nullptr);
    slider->setValue(slider->minimum());
    EXPECT_DOUBLE_EQ(Tocador().Velocidade(), CTocador::VelocidadeMin);
    slider->setValue(slider->maximum());
    EXPECT_DOUBLE_EQ(Tocador().Velocidade(), CTocador::VelocidadeMax);
    // A new playback keeps the speed chosen.
    Insere("36");
    EXPECT_DOUBLE_EQ(Tocador().Velocidade(), CTocador::VelocidadeMax);
}

// A chain 2,000 levels deep, scrolled to its end: the last step of a search is drawn where the
// window draws the tree, on the rows past 16 bits too.
TEST_F(Reprodutor, UmaCadeiaFundaRoladaAteOFimTocaOndeAJanelaADesenha) {
    for (int k = 1; k <= 2000; ++k)
        janela->ArvoreBinaria->Insere(k);
    InvalidateRect(janela->HWindow, nullptr, TRUE);
    Pump();
    janela->Scroller->ScrollTo(0, janela->Scroller->YRange);
    Pump();
    const CNo* fundo = janela->ArvoreBinaria->Maximo(janela->ArvoreBinaria->Raiz);
    ASSERT_EQ(fundo->Chave, 2000);
    ASSERT_GT(fundo->Coord.Linha, 32767);
    Liga();
    Escreve("0");
    Comando(janela, 103); // absent: the search stops at the root
    ASSERT_TRUE(Tocador().Ativo());
    Tocador().Fim();
    Pump();
    const int y =
        fundo->Coord.Linha - static_cast<int>(janela->Scroller->YPos * janela->Scroller->YUnit);
    ASSERT_GT(y, 40);
    ASSERT_LT(y, Altura);
    for (const CNo* no : {fundo, static_cast<const CNo*>(fundo->Pai)}) {
        const int dy = fundo->Coord.Linha - no->Coord.Linha;
        EXPECT_EQ(quelvo_test::Pixel(janela->HWindow, no->Coord.Coluna - 13, y - dy - 8),
                  Ambiente->CorBinariaF)
            << no->Chave;
    }
}

// With the steps shown, a window that has no seed for its tree gets one a moment after a
// command of the frame, so that even its first recorded command does not draw every node (nor
// its player's first frame measure every node again); each
// recording leaves the seed for the next, other colours make a new one, and turning the steps
// off lets every seed go.
TEST_F(Reprodutor, JanelaSemeiaOPrimeiroComandoEnquantoOUsuarioOlha) {
    CMostraPassos& passos = *MostraPassosDe(*frame);
    const auto serve = [&] {
        const SSemente* s = passos.SementeDe(*janela);
        return s != nullptr && SementeServe(*s, *janela->ArvoreBinaria);
    };
    const auto semeada = [&] {
        return QTest::qWaitFor(serve, 10 * CMostraPassos::AtrasoDaSemente);
    };
    Prepara("50 30 70 20 40 60 80");
    Liga();
    ASSERT_TRUE(semeada());
    // The player measured, unseen, what its first frame would: a run for each node.
    EXPECT_GE(Tocador().CorridasMedidas(), 7u);
    const SDesenhoDoPasso* lista = passos.SementeDe(*janela)->Desenho.get();
    Insere("35");
    ASSERT_TRUE(Tocador().Ativo());
    EXPECT_EQ(Tocador().Gravacao()->Quadros.front().Desenho.get(), lista);
    EXPECT_EQ(passos.SementeDe(*janela)->Desenho, Tocador().Gravacao()->Quadros.back().Desenho);
    // The window's paint after the command leaves the tree as the recording's last step did.
    Pump();
    EXPECT_TRUE(serve());

    // An undo puts back the tree of before in nodes of its own: the seed no longer serves.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 111));
    EXPECT_EQ(quelvo_test::InOrder(janela->ArvoreBinaria->Raiz), "20 30 40 50 60 70 80");
    EXPECT_FALSE(serve());
    ASSERT_TRUE(semeada());

    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 341)); // high contrast
    ASSERT_TRUE(semeada());
    EXPECT_EQ(passos.SementeDe(*janela)->Aparencia->Esquema, EEsquema::AltoContraste);
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 340));
    ASSERT_TRUE(semeada());

    Liga(); // off
    EXPECT_EQ(passos.SementeDe(*janela), nullptr);
}

TEST_F(Reprodutor, NovoComandoEncerraOAnteriorETocaONovo) {
    Prepara("50 30 70 20 40 60 80");
    Liga();
    Insere("35");
    Tocador().Avanca();
    const std::weak_ptr<const char> primeiro = Tocador().Gravacao()->Serie;
    Escreve("40");
    Comando(janela, 103); // a search
    ASSERT_TRUE(Tocador().Ativo());
    EXPECT_TRUE(primeiro.expired());
    EXPECT_EQ(Tocador().Atual(), 0);
    EXPECT_TRUE(Tocador().Tocando());
    // The tree, compara 50, compara 30, encontrado 40, the tree with 40 marked.
    EXPECT_EQ(Tocador().Total(), 5);
    EXPECT_EQ(Tocador().Gravacao()->Quadros[3].Identificador, "encontrado");
    // The tree the first command left, 35 included, is what the search ran on.
    EXPECT_EQ(quelvo_test::InOrder(janela->ArvoreBinaria->Raiz), "20 30 35 40 50 60 70 80");
}

// A rotation is told once it is done: the playback starts from the tree before it, so that the
// nodes can be seen moving to their new places.
TEST_F(Reprodutor, RotacaoPartiDaArvoreDeAntes) {
    Prepara("50 30 70 20 40");
    Liga();
    janela->ArvoreBinaria->Marcado = janela->ArvoreBinaria->Raiz;
    janela->ArvoreBinaria->Raiz->Marcado = 1;
    Comando(janela, 105); // Antecessor: a right rotation about the marked node
    ASSERT_TRUE(Tocador().Ativo());
    const std::vector<SQuadro>& q = Tocador().Gravacao()->Quadros;
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1].Identificador, "rotaciona-dir");
    const CNo* trinta = janela->ArvoreBinaria->Raiz;
    ASSERT_EQ(trinta->Chave, 30);
    EXPECT_EQ(NoDe(q[0], trinta)->Caixa.top, 65 - 10);
    EXPECT_EQ(NoDe(q[1], trinta)->Caixa.top, 25 - 10);
    EXPECT_TRUE(Destacado(q[1], trinta));
    Relogio();
    Tocador().Inicio();
    Tocador().Avanca();
    EXPECT_TRUE(Tocador().EmMovimento());
}

TEST_F(Reprodutor, TipoLarguraETamanhoEncerramAReproducao) {
    struct Caso {
        const char* nome;
        std::function<void()> acao;
    };
    const Caso casos[] = {
        {"tipo", [this] { Comando(janela, 204); }},
        {"largura",
         [this] {
             quelvo_test::Dialogos usuario;
             usuario.Responde(
                 [](QWidget* w) { quelvo_test::DigitaEConfirma(w, QStringLiteral("2")); });
             Comando(janela, 208);
         }},
        {"tamanho", [this] { TamanhoCliente(janela, Largura - 50, Altura); }},
        {"clique", [this] { Clica(janela, 5, 300); }},
        {"desfazer", [this] { Comando(janela, 111); }},
        {"desliga", [this] { ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 211)); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!MostraPassosLigado(*frame))
            Liga();
        Comando(janela, 203);
        TamanhoCliente(janela, Largura, Altura);
        Prepara("50 30 70");
        Insere("35");
        ASSERT_TRUE(Tocador().Ativo());
        c.acao();
        Pump();
        EXPECT_FALSE(Tocador().Ativo());
    }
}

// The panel shows the player of the active window: a new window has no steps yet, and going
// back to the first window brings its playback back to the panel.
TEST_F(Reprodutor, PainelSegueAJanelaAtiva) {
    Prepara("50 30 70");
    Liga();
    Insere("35");
    ASSERT_EQ(Rotulo("Contador"), QString::fromUtf8("Passo 1 de %1").arg(Tocador().Total()));
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, CM_CREATECHILD));
    Pump();
    ASSERT_EQ(Janelas().size(), 2u);
    EXPECT_EQ(Rotulo("Contador"), QString::fromUtf8("Nenhum passo"));
    QMdiArea* area = MdiAreaOf(frame->HWindow);
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(TopWidgetOf(janela->HWindow)));
    Pump();
    EXPECT_EQ(Ativa(), janela);
    EXPECT_EQ(Rotulo("Contador"), QString::fromUtf8("Passo 1 de %1").arg(Tocador().Total()));
}

TEST_F(Reprodutor, FecharAJanelaDuranteAReproducao) {
    Prepara("50 30 70 20 40 60 80");
    Liga();
    Insere("35");
    ASSERT_TRUE(Tocador().Tocando());
    Tocador().Avanca();
    janela->CloseWindow();
    Pump();
    EXPECT_TRUE(Janelas().empty());
    EXPECT_EQ(Rotulo("Contador"), QString::fromUtf8("Nenhum passo"));
    EXPECT_FALSE(Botao("Toca")->isEnabled());
    Botao("Toca")->click(); // nothing to drive
    Pump();
}

TEST_F(Reprodutor, ArvoreEnormeFicaNoOrcamentoEDizQueFicou) {
    // 30,000 distinct keys in random order: a tree about 30 levels deep.
    std::vector<int> chaves;
    for (int k = -15000; k < 15000; ++k)
        chaves.push_back(k);
    std::mt19937 rng(7);
    std::shuffle(chaves.begin(), chaves.end(), rng);
    for (int k : chaves)
        janela->ArvoreBinaria->Insere(k);
    // Shown once, as the user sees it: the scroll range follows what was laid out.
    InvalidateRect(janela->HWindow, nullptr, TRUE);
    Pump();
    Liga();
    Escreve("15000 15001 15002 15003 15004 15005 15006 15007 15008 15009");
    Comando(janela, 101);
    ASSERT_TRUE(Tocador().Ativo());
    const CGravador& g = *Tocador().Gravacao();
    EXPECT_LE(g.Bytes, OrcamentoPadrao);
    // Every step draws the 30,000 nodes: the nodes a recording draws run out first.
    EXPECT_LE(g.Desenhados, LimiteDeNosPadrao + 30000);
    EXPECT_GT(g.Omitidos, 0);
    EXPECT_GE(g.Quadros.size(), 2u);
    Tocador().Fim();
    Pump();
    EXPECT_EQ(Rotulo("Legenda").toStdString(),
              LegendaFinal(g.Omitidos, OrcamentoPadrao, LimiteDeNosPadrao));
    EXPECT_NE(Rotulo("Legenda").indexOf(QStringLiteral("4 milhões de nós")), -1);
}

} // namespace

// Two frames in one process, each with its own "Mostrar Passos", its own players and its own
// panel: what the first one plays, the second neither records nor shows.
TEST_F(Reprodutor, DoisFramesNaoVeemOTocadorUmDoOutro) {
    auto* segundo = new CMDIFrame;
    for (const FazExtensao& faz : app->Extensoes)
        segundo->Anexa(faz(*segundo));
    ASSERT_EQ(frame->GetModule()->MakeWindow(segundo), segundo);
    Pump();
    auto* outra = dynamic_cast<CQuelvoArvore*>(segundo->ChildList().back());
    ASSERT_NE(outra, nullptr);
    ASSERT_NE(outra->Entrada, janela->Entrada);

    Prepara("50 30 70");
    Liga();
    Insere("35");
    ASSERT_NE(TocadorDaJanela(*janela), nullptr);
    EXPECT_TRUE(Tocador().Ativo());
    EXPECT_TRUE(MostraPassosLigado(*frame));
    EXPECT_FALSE(MostraPassosLigado(*segundo));
    EXPECT_EQ(PainelPassos(*segundo), nullptr);
    EXPECT_EQ(MostraPassosDe(*outra), segundo->Extensao<CMostraPassos>());
    // The first frame's players are not found from the second's windows.
    EXPECT_EQ(segundo->Extensao<CMostraPassos>()->TocadorDoTopo(TopWidgetOf(janela->HWindow)),
              nullptr);

    SetWindowText(outra->Entrada->HWindow, "20");
    Comando(outra, 101);
    EXPECT_EQ(TocadorDaJanela(*outra), nullptr);
    EXPECT_EQ(outra->ArvoreBinaria->Observador, nullptr);
    EXPECT_EQ(quelvo_test::InOrder(outra->ArvoreBinaria->Raiz), "20");
    // The first window's playback goes on.
    EXPECT_TRUE(Tocador().Ativo());
    delete segundo;
    Pump();
    EXPECT_TRUE(Tocador().Ativo());
}
