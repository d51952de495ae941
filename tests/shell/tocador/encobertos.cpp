// SPDX-License-Identifier: GPL-3.0-or-later

// A frame of the step player drawn straight onto an image leaves out what its later drawing
// covers whole: the nodes piled under others when a large tree is squeezed into the window at
// 100 %, the parts of them, their edges. Every pixel stays as the frame drawn whole leaves it.
#include "support/passos_casos.h"

#include "ambiente.h"
#include "gdi_qt.h"
#include "geral.h"
#include "reprodutor.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Largura = 600, Altura = 400;

void GaranteAmbiente() {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
}

struct CasoEncoberto {
    const char* nome;
    const char* tipo;
    int grau;
    const char* chaves; // empty: `aleatorias` random keys of seed `semente`
    const char* comando;
    int aleatorias = 0;
    unsigned semente = 0;
    int larguraDoDesenho = Largura; // what the window hands the tree to lay it out in
    int tamanho = 100;              // the key size
    bool contraste = false;
    bool marca = false;
    int roladoX = 0, roladoY = 0; // the view scrolled
    double razao = 1.0;           // device pixels a logical one
};

void PrintTo(const CasoEncoberto& c, std::ostream* os) {
    *os << c.nome;
}

// 0 first, the search tree's root, then the random keys.
std::string ChavesAleatorias(int n, unsigned semente) {
    std::mt19937 gerador(semente);
    std::uniform_int_distribution<int> chave(-999, 999);
    std::string s = "0 ";
    for (int i = 0; i < n; ++i)
        s += std::to_string(chave(gerador)) + " ";
    return s;
}

// Piled: a few hundred keys laid out in a narrow drawing, as a large tree is in the window.
// Ordinary: every kind's own shapes, the moves and fades of its commands.
const CasoEncoberto Casos[] = {
    {"empilhada_insere", "bst", 0, "", "inserir 5", 300, 1, 200},
    {"empilhada_deleta", "bst", 0, "", "deletar 0", 300, 2, 160},
    // Wider than the window, scrolled: piles cut by the window's edges.
    {"empilhada_rotaciona_rolada", "bst", 0, "", "rotacionar-dir 0", 500, 3, 1000, 100, false,
     false, 200, 60},
    {"empilhada_busca_marcada", "bst", 0, "", "buscar 500", 300, 4, 200, 100, false, true},
    // So narrow that nodes of a row lie on one another: a node the search looks at lies under
    // the next, and only its outline shows.
    {"estreita_busca", "bst", 0, "", "buscar -500", 300, 11, 60},
    {"empilhada_va_deleta", "va", 0, "", "deletar 0", 300, 5, 200},
    {"empilhada_heap", "heap", 0, "", "inserir -1000", 300, 6, 200},
    {"empilhada_btree", "btree", 2, "", "inserir 7", 300, 7, 150},
    // Each node's balance written beside its box (TextOut).
    {"empilhada_avl", "avl", 0, "", "inserir 5", 300, 12, 200},
    {"empilhada_bplus", "bplus", 2, "", "deletar 0", 300, 8, 150},
    {"empilhada_150_contraste", "bst", 0, "", "inserir 5", 300, 9, 200, 150, true},
    {"empilhada_razao_dois", "bst", 0, "", "inserir 5", 200, 10, 150, 100, false, false, 0, 0, 2.0},
    {"bst_deleta", "bst", 0, "50 30 70 20 40 60 80", "deletar 30"},
    // The stand-in for the missing yellow, its edge drawn before its box.
    {"va_deleta_com_substituto", "va", 0, "1 2 3 4 5 6", "deletar 1"},
    {"heap_troca", "heap", 0, "9 4 7 1 8", "inserir 0"},
    {"prefix", "prefix", 0, "", "inserir abracadabra"},
    // The blank written as an open box (UTF-8).
    {"prefix_com_espaco", "prefix", 0, "", "inserir ab ra ca da bra"},
    {"avl_insere", "avl", 0, "10 20 30 40 50", "inserir 60"},
    {"btree_divide", "btree", 2, "1 2 3 4 5 6 7 8 9", "inserir 10"},
    {"bplus_divide_125", "bplus", 2, "10 20 30 40 50 60 70 80 90", "inserir 100", 0, 0, Largura,
     125},
    {"treap_marcada_contraste", "treap", 0, "5 3 8 1 4 7 9", "deletar 5", 0, 0, Largura, 200, true,
     true},
};

// The scheme and key size of a case for as long as it lives.
class CAparencia {
public:
    explicit CAparencia(const CasoEncoberto& c) {
        EscolheEsquema(c.contraste ? EEsquema::AltoContraste : EEsquema::Padrao);
        EscolheTamanho(c.tamanho);
    }
    ~CAparencia() {
        EscolheEsquema(EEsquema::Padrao);
        EscolheTamanho(100);
    }
    CAparencia(const CAparencia&) = delete;
    CAparencia& operator=(const CAparencia&) = delete;
};

// The steps of the case's command, recorded as the window records them.
struct SGravado {
    std::unique_ptr<CArvoreBinaria> Arvore;
    std::unique_ptr<CGravador> G;
};

SGravado Grava(const CasoEncoberto& c) {
    const std::string chaves = *c.chaves != '\0' || c.aleatorias == 0
                                   ? std::string(c.chaves)
                                   : ChavesAleatorias(c.aleatorias, c.semente);
    passos_casos::Caso caso{c.nome, c.tipo, c.grau, chaves.c_str(), c.comando, {}};
    SGravado r;
    r.Arvore = passos_casos::Prepara(caso);
    if (c.marca && r.Arvore->Raiz != nullptr) {
        r.Arvore->Marcado = r.Arvore->Raiz;
        r.Arvore->Raiz->Marcado = 1;
    }
    SVista vista;
    vista.Desenho = RECT{10, 0, c.larguraDoDesenho - 25, Altura};
    vista.Visivel =
        RECT{0, 0, std::max(Largura + c.roladoX, c.larguraDoDesenho), Altura + c.roladoY};
    r.G = std::make_unique<CGravador>(vista);
    r.G->Comeca(*r.Arvore);
    passos_casos::Executa(caso, *r.Arvore, *r.G);
    r.G->Termina(*r.Arvore);
    return r;
}

// A surface of the window's size with its background, and what it reports drawn.
struct SSuperficie {
    QImage Imagem;
    HDC DC = nullptr;
    int Desenhados = 0; // primitives that changed some pixel
    explicit SSuperficie(double razao)
        : Imagem(static_cast<int>(Largura * razao), static_cast<int>(Altura * razao),
                 QImage::Format_RGB32) {
        Imagem.setDevicePixelRatio(razao);
        DC = CreateDCOnImage(&Imagem, [this](const QRect&) { ++Desenhados; });
        Retangulo(DC, 0, 0, Largura, Altura, Ambiente->CorFundo, Ambiente->CorFundo);
        Desenhados = 0;
    }
    ~SSuperficie() {
        DeleteDC(DC);
        GdiReleaseImage(&Imagem);
    }
    SSuperficie(const SSuperficie&) = delete;
    SSuperficie& operator=(const SSuperficie&) = delete;
};

// The first pixel where two images differ, and how many do.
std::string Diferencas(const QImage& a, const QImage& b) {
    int n = 0;
    std::string primeiro;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0)
                primeiro = " first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
    return n == 0 ? std::string() : std::to_string(n) + " pixels differ," + primeiro;
}

struct SQuadroDesenhado {
    std::string Diferencas;
    int Inteiro = 0, Encobrindo = 0; // primitives drawn by each
    std::size_t NosEncobertos = 0;
};

// One moment drawn whole and drawn leaving out what is covered, each with pictures of its own.
SQuadroDesenhado Desenha(const CasoEncoberto& c, const CGravador& g, int de, int para, double t,
                         CPinceis& inteiro, CPinceis& encobrindo) {
    SSuperficie a(c.razao), b(c.razao);
    const RECT visivel{c.roladoX, c.roladoY, c.roladoX + Largura, c.roladoY + Altura};
    inteiro.PulaEncobertos = false;
    for (SSuperficie* s : {&a, &b}) {
        SetViewportOrg(s->DC, -c.roladoX, -c.roladoY);
        DesenhaMomento(s->DC, g, de, para, t, Ambiente->CorFundo, visivel,
                       s == &a ? inteiro : encobrindo);
    }
    SQuadroDesenhado r;
    r.Diferencas = Diferencas(a.Imagem, b.Imagem);
    r.Inteiro = a.Desenhados;
    r.Encobrindo = b.Desenhados;
    r.NosEncobertos = encobrindo.NosEncobertos;
    return r;
}

class Encobertos : public ::testing::TestWithParam<CasoEncoberto> {};

// Every step still, and every move into it at its start, part way and near its end (the nodes'
// pictures copied, the new ones fading in, the old ones out), and back out of it.
TEST_P(Encobertos, QuadroIgualAoDesenhadoInteiro) {
    GaranteAmbiente();
    const CasoEncoberto& c = GetParam();
    const CAparencia aparencia(c);
    const SGravado gravado = Grava(c);
    const CGravador& g = *gravado.G;
    ASSERT_GE(g.Quadros.size(), 2u);
    CPinceis inteiro, encobrindo;
    int inteiros = 0, encobrindos = 0;
    const int n = static_cast<int>(g.Quadros.size());
    for (int k = 0; k < n; ++k) {
        for (const double t : {1.0, 0.0, 0.4, 0.97}) {
            for (const int de : {k - 1, k + 1}) {
                if (t == 1.0 && de == k + 1)
                    continue;
                SCOPED_TRACE("step " + std::to_string(k) + " from " + std::to_string(de) + " at " +
                             std::to_string(t));
                const SQuadroDesenhado q = Desenha(c, g, de, k, t, inteiro, encobrindo);
                EXPECT_EQ(q.Diferencas, "");
                inteiros += q.Inteiro;
                encobrindos += q.Encobrindo;
            }
        }
    }
    // What is drawn whole draws something.
    EXPECT_GT(inteiros, 0);
    // Piled, some of it lies under what comes after it.
    if (c.aleatorias > 0) {
        EXPECT_LT(encobrindos, inteiros);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Encobertos, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Drawn whole, a piled frame draws every node in view; leaving out what is covered, it draws
// many of them not at all, and a good part less in all.
TEST(Encoberto, NosEmpilhadosNaoSaoDesenhados) {
    GaranteAmbiente();
    const CasoEncoberto& c = Casos[0];
    const SGravado gravado = Grava(c);
    const CGravador& g = *gravado.G;
    const int ultimo = static_cast<int>(g.Quadros.size()) - 1;
    CPinceis inteiro, encobrindo;
    const SQuadroDesenhado parado = Desenha(c, g, -1, ultimo, 1.0, inteiro, encobrindo);
    EXPECT_EQ(parado.Diferencas, "");
    EXPECT_EQ(inteiro.NosEncobertos, 0u);
    EXPECT_GT(inteiro.NosDesenhados, 200u);
    EXPECT_EQ(encobrindo.NosDesenhados + encobrindo.NosEncobertos, inteiro.NosDesenhados);
    EXPECT_GT(encobrindo.NosEncobertos, 50u);
    EXPECT_LT(parado.Encobrindo, parado.Inteiro * 3 / 4);
    // A rotation at the root moves every node, copying their pictures: those covered are not
    // copied.
    const CasoEncoberto& r = Casos[2];
    const SGravado rotacao = Grava(r);
    ASSERT_GE(rotacao.G->Quadros.size(), 2u);
    const SQuadroDesenhado movendo = Desenha(r, *rotacao.G, 0, 1, 0.5, inteiro, encobrindo);
    EXPECT_EQ(movendo.Diferencas, "");
    EXPECT_GT(encobrindo.NosEncobertos, 20u);
    EXPECT_LT(movendo.Encobrindo, movendo.Inteiro);
}

// A recording surface keeps every primitive, covered or not: the exports redraw it elsewhere.
TEST(Encoberto, GravacaoGuardaTudo) {
    GaranteAmbiente();
    const CasoEncoberto& c = Casos[0];
    const SGravado gravado = Grava(c);
    const CGravador& g = *gravado.G;
    const int ultimo = static_cast<int>(g.Quadros.size()) - 1;
    std::size_t registros[2] = {0, 0};
    for (const bool pula : {false, true}) {
        HDC dc = CreateRasterDC(Largura, Altura);
        SetRecording(dc, true);
        CPinceis pinceis;
        pinceis.PulaEncobertos = pula;
        DesenhaMomento(dc, g, ultimo - 1, ultimo, 0.5, Ambiente->CorFundo,
                       RECT{0, 0, Largura, Altura}, pinceis);
        registros[pula ? 1 : 0] = Recorded(dc).size();
        EXPECT_EQ(pinceis.NosEncobertos, 0u);
        DeleteDC(dc);
    }
    EXPECT_GT(registros[0], 0u);
    EXPECT_EQ(registros[1], registros[0]);
}

} // namespace
