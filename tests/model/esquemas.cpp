// SPDX-License-Identifier: GPL-3.0-or-later

// What the high-contrast scheme and the key size change in the drawing of the kinds, and what
// the default scheme at 100 % leaves as it was: the surface's own pen for the edges and its own
// font for the 0/1 labels.
#include "ambiente.h"
#include "arvoreva.h"
#include "btree.h"
#include "gdi.h"
#include "prefix.h"
#include "support/gdi_leaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SCaso {
    EEsquema esquema;
    int tamanho;
};

std::string Nome(const SCaso& c) {
    return (c.esquema == EEsquema::AltoContraste ? "AltoContraste" : "Padrao") +
           std::to_string(c.tamanho);
}

class Esquemas : public ::testing::TestWithParam<SCaso> {
protected:
    void SetUp() override {
        anterior = Ambiente;
        Ambiente = &esquema;
        vivos = GdiLiveObjects();
    }
    void TearDown() override {
        Ambiente = anterior;
        EXPECT_EQ(GdiLiveObjects(), vivos) << "a drawing object was left alive";
    }
    std::vector<DrawRecord> Desenho(CArvoreBinaria& arvore) {
        HDC dc = CreateRasterDC(800, 400);
        SetRecording(dc, true);
        arvore.Mostra(dc, RECT{10, 0, 775, 400});
        std::vector<DrawRecord> rec = Recorded(dc);
        DeleteDC(dc);
        return rec;
    }

    CAmbiente esquema{-1, GetParam().esquema, GetParam().tamanho};
    CAmbiente* anterior = nullptr;
    int vivos = 0;
};

TEST_P(Esquemas, EdgesLabelsAndBTreeKeysInTheSchemesPenAndFonts) {
    const bool hc = GetParam().esquema == EEsquema::AltoContraste;
    const int t = GetParam().tamanho;
    CPrefix prefixo;
    for (const char c : std::string("abracadabra"))
        prefixo.Insere(static_cast<unsigned char>(c));
    prefixo.Insere(0);
    int arestas = 0, rotulos = 0;
    for (const DrawRecord& r : Desenho(prefixo)) {
        if (r.op == DrawOp::Line) {
            ++arestas;
            // The default scheme draws with the surface's pen, one black pixel wide.
            EXPECT_EQ(r.penWidth, hc ? 2 * t / 100 : 1);
            EXPECT_EQ(r.penColor, RGB(0, 0, 0));
        }
        if (r.op == DrawOp::TextOut) {
            ++rotulos;
            EXPECT_TRUE(r.text == "0" || r.text == "1") << r.text;
            // The surface's own font (height 0: its 16-pixel cell) in the default scheme at
            // 100 %; else the node font at the label's height, larger in high contrast.
            EXPECT_EQ(r.fontHeight, !hc && t == 100 ? 0 : (hc ? 20 : 16) * t / 100);
            EXPECT_EQ(r.textColor, RGB(0, 0, 0));
            EXPECT_EQ(r.fontFace != "Lucida Casual", !hc && t == 100) << r.fontFace;
        }
    }
    // a, b, r, c, d: five leaves, four inner nodes.
    EXPECT_EQ(arestas, 8);
    EXPECT_EQ(rotulos, 8);

    CBTree btree(2);
    for (int k = 1; k <= 10; ++k)
        btree.Insere(k);
    int chaves = 0;
    for (const DrawRecord& r : Desenho(btree))
        if (r.op == DrawOp::DrawText) {
            ++chaves;
            EXPECT_EQ(r.fontHeight, (hc ? 16 : 14) * t / 100) << r.text;
        }
    EXPECT_GT(chaves, 0);
}

// A yellow node's double border in every scheme and at every size: the frame round the box and
// its shadow, 3 pixels (at 100 %) from both, before the box.
TEST_P(Esquemas, YellowNodesHaveTheDoubleBorderGreenOnesNot) {
    const int t = GetParam().tamanho;
    CArvoreVA va;
    for (const int k : {2, 1, 3})
        va.Insere(k); // 2 yellow at the root, 1 and 3 green
    std::vector<DrawRecord> caixas;
    for (const DrawRecord& r : Desenho(va))
        if (r.op == DrawOp::Rectangle)
            caixas.push_back(r);
    // Frame, shadow and box for the root; shadow and box for each green child.
    ASSERT_EQ(caixas.size(), 7u);
    RECT raiz;
    va.Raiz->Coordenadas(raiz);
    const int f = 3 * t / 100;
    EXPECT_EQ(caixas[0].brushColor, esquema.CorAF);
    EXPECT_EQ(caixas[0].x1, raiz.left - f);
    EXPECT_EQ(caixas[0].y1, raiz.top - f);
    EXPECT_EQ(caixas[0].x2, raiz.right + 3 + f);
    EXPECT_EQ(caixas[0].y2, raiz.bottom + 3 + f);
    EXPECT_EQ(caixas[2].x1, raiz.left);
    EXPECT_EQ(caixas[2].brushColor, esquema.CorAF);
    EXPECT_EQ(caixas[4].brushColor, esquema.CorVF);
    EXPECT_EQ(caixas[6].brushColor, esquema.CorVF);
    // The box and the rows at the key size.
    EXPECT_EQ(raiz.bottom - raiz.top, 20 * t / 100);
    EXPECT_EQ(raiz.right - raiz.left, 2 * (30 * t / 100 / 2));
    EXPECT_EQ(va.Raiz->FilhoEsq->Coord.Linha - va.Raiz->Coord.Linha, 40 * t / 100);
}

INSTANTIATE_TEST_SUITE_P(Esquemas, Esquemas,
                         ::testing::Values(SCaso{EEsquema::Padrao, 100},
                                           SCaso{EEsquema::Padrao, 200},
                                           SCaso{EEsquema::AltoContraste, 100},
                                           SCaso{EEsquema::AltoContraste, 200}),
                         [](const auto& info) { return Nome(info.param); });

} // namespace
