// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing the B-tree on a recording surface (boxes of 30 pixels per key in strips, edges from
// each parent's bottom centre, marked colours), the hit test over the boxes of the last layout,
// and a large tree built, drawn, hit, emptied and destroyed on a small stack.
#include "btree.h"

#include "ambiente.h"
#include "gdi.h"
#include "tscroller.h"

#include "support/btree_dump.h"
#include "support/small_stack.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using btree_dump::Aplica;

RECT Ret(int l, int t, int r, int b) {
    RECT x;
    SetRect(&x, l, t, r, b);
    return x;
}

class DesenhoBTree : public ::testing::Test {
protected:
    void SetUp() override {
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
        dc = CreateRasterDC(900, 400);
        SetRecording(dc, true);
    }
    void TearDown() override {
        DeleteDC(dc);
        EXPECT_EQ(GdiLiveObjects(), 0) << "a drawing object was left alive";
        EXPECT_EQ(GdiLiveSurfaces(), 0);
    }

    // What was drawn since recording started, one line per item: "box l,t,r,b" for a node box
    // (with "marked" when drawn in the exchanged colours), "text ..." for its coloured text and
    // "line x1,y1-x2,y2" for an edge. The black shadows of box and text are left out.
    std::vector<std::string> Desenhado() const {
        std::vector<std::string> out;
        const COLORREF F = Ambiente->CorBTreeF;
        const COLORREF T = Ambiente->CorBTreeT;
        for (const DrawRecord& r : Recorded(dc)) {
            const std::string canto = std::to_string(r.x1) + "," + std::to_string(r.y1);
            const std::string fim = std::to_string(r.x2) + "," + std::to_string(r.y2);
            switch (r.op) {
            case DrawOp::Rectangle:
                if (r.brushColor == F)
                    out.push_back("box " + canto + "," + fim);
                else if (r.brushColor == T)
                    out.push_back("box " + canto + "," + fim + " marked");
                break;
            case DrawOp::DrawText:
                if (r.textColor == T || r.textColor == F)
                    out.push_back("text " + r.text);
                break;
            case DrawOp::Line:
                out.push_back("line " + canto + "-" + fim);
                break;
            default:
                out.push_back("unexpected primitive");
            }
        }
        return out;
    }

    HDC dc = nullptr;
};

struct Desenho {
    const char* nome;
    const char* passos; // t = 2
    RECT r;
    std::vector<std::string> itens;
};

// Worked by hand from the layout rules: the root's cell is r's width at r.top + 25; a node is
// centred in its cell, QtdChaves x 30 wide and 20 high; its children get equal strips 40 lower,
// odd ones 55 lower under a node of three or more keys.
const Desenho kDesenhos[] = {
    {"root_and_two_leaves",
     "10 20 30 40",
     Ret(0, 0, 400, 300),
     {"box 185,15,215,35", "text  20",                              // root, cell 0-400
      "box 85,55,115,75", "text  10", "line 200,35-100,55",         // strip 0-200
      "box 270,55,330,75", "text  30 | 40", "line 200,35-300,55"}}, // strip 200-400
    {"three_keys_stagger_the_odd_children",
     "10 20 30 40 50 60 70 80",
     Ret(0, 0, 800, 300),
     {"box 355,15,445,35", "text  20 | 40 | 60",                    // 90 wide
      "box 85,55,115,75", "text  10", "line 400,35-100,55",         // 0-200 at +40
      "box 285,70,315,90", "text  30", "line 400,35-300,70",        // 200-400 at +55
      "box 485,55,515,75", "text  50", "line 400,35-500,55",        // 400-600 at +40
      "box 670,70,730,90", "text  70 | 80", "line 400,35-700,70"}}, // 600-800 at +55
    {"three_levels_in_pre_order",
     "10 20 30 40 50 60 70 80 90",
     Ret(0, 0, 800, 600),
     {"box 385,15,415,35",  "text  40",           "box 185,55,215,75",  "text  20",
      "line 400,35-200,55", "box 85,95,115,115",  "text  10",           "line 200,75-100,95",
      "box 285,95,315,115", "text  30",           "line 200,75-300,95", "box 585,55,615,75",
      "text  60",           "line 400,35-600,55", "box 485,95,515,115", "text  50",
      "line 600,75-500,95", "box 655,95,745,115", "text  70 | 80 | 90", "line 600,75-700,95"}},
    {"rectangle_with_an_offset",
     "1 2 3",
     Ret(100, 50, 301, 300),
     {"box 155,65,245,85", "text   1 |  2 |  3"}},
};

class DesenhosBTree : public DesenhoBTree, public ::testing::WithParamInterface<Desenho> {};

TEST_P(DesenhosBTree, BoxesAndEdges) {
    const Desenho& d = GetParam();
    CBTree tree(2);
    Aplica(tree, d.passos);
    tree.Mostra(dc, d.r);
    EXPECT_EQ(Desenhado(), d.itens);
    // Every box comes with its shadow and its text's black copy: four primitives per node.
    const auto& rec = Recorded(dc);
    const auto linhas = std::count_if(rec.begin(), rec.end(),
                                      [](const DrawRecord& r) { return r.op == DrawOp::Line; });
    EXPECT_EQ(rec.size() - static_cast<std::size_t>(linhas),
              4 * (static_cast<std::size_t>(linhas) + 1));
    // Drawing set every child's Pai, so the tree still verifies.
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
}

INSTANTIATE_TEST_SUITE_P(BTree, DesenhosBTree, ::testing::ValuesIn(kDesenhos),
                         [](const ::testing::TestParamInfo<Desenho>& info) {
                             return std::string(info.param.nome);
                         });

TEST_F(DesenhoBTree, AnEmptyTreeDrawsNothing) {
    {
        CBTree tree(3);
        tree.Mostra(dc, Ret(0, 0, 400, 300));
        EXPECT_TRUE(Recorded(dc).empty());
    }
    {
        CBTree tree(2);
        Aplica(tree, "7 d7");
        tree.Mostra(dc, Ret(0, 0, 400, 300));
        EXPECT_TRUE(Recorded(dc).empty());
        // An empty root has a box of no width: nothing is ever hit.
        EXPECT_EQ(tree.PreOrderCursorContido(200, 25, tree.Raiz), nullptr);
    }
}

TEST_F(DesenhoBTree, MarkedNodeDrawsInExchangedColoursUntilUnmarked) {
    CBTree tree(2);
    Aplica(tree, "10 20 30 40");
    tree.Mostra(dc, Ret(0, 0, 400, 300));
    CNoBTree* folha = tree.RaizB()->Filhos[1];

    SetRecording(dc, true);
    ASSERT_EQ(tree.EstaContido(40), 1);
    tree.Marca(dc, 40, nullptr);
    EXPECT_EQ(tree.Marcado, folha);
    EXPECT_EQ(folha->Marcado, 1);
    // Only the marked node is redrawn, with its edge.
    EXPECT_EQ(Desenhado(), (std::vector<std::string>{"box 270,55,330,75 marked", "text  30 | 40",
                                                     "line 200,35-300,55"}));
    for (const DrawRecord& r : Recorded(dc))
        if (r.op == DrawOp::DrawText && r.textColor != RGB(0, 0, 0)) {
            EXPECT_EQ(r.textColor, Ambiente->CorBTreeF);
        }

    // A repaint keeps the mark, since the flag lives in the node.
    SetRecording(dc, true);
    tree.Mostra(dc, Ret(0, 0, 400, 300));
    const std::vector<std::string> itens = Desenhado();
    ASSERT_EQ(itens.size(), 8u);
    EXPECT_EQ(itens[0], "box 185,15,215,35");
    EXPECT_EQ(itens[2], "box 85,55,115,75");
    EXPECT_EQ(itens[5], "box 270,55,330,75 marked");

    SetRecording(dc, true);
    tree.Desmarca(dc, nullptr);
    EXPECT_EQ(tree.Marcado, nullptr);
    EXPECT_EQ(folha->Marcado, 0);
    EXPECT_EQ(Desenhado(), (std::vector<std::string>{"box 270,55,330,75", "text  30 | 40",
                                                     "line 200,35-300,55"}));
}

TEST_F(DesenhoBTree, MarcaRedrawsAtTheScrolledPlace) {
    CBTree tree(2);
    Aplica(tree, "10 20 30 40");
    tree.Mostra(dc, Ret(0, 0, 400, 300));
    TScroller rolagem(nullptr, 20, 20, 100, 100);
    rolagem.XPos = 2; // 40 pixels
    rolagem.YPos = 1; // 20 pixels
    SetRecording(dc, true);
    tree.Marca(dc, 10, &rolagem);
    EXPECT_EQ(Desenhado(), (std::vector<std::string>{"box 45,35,75,55 marked", "text  10",
                                                     "line 160,15-60,35"}));
}

// A merge frees a node whose children move to another one; a leaf redrawn alone before the
// next repaint used to reach the freed node through its Pai.
TEST_F(DesenhoBTree, MarkingAfterAMergeWithoutARepaintReachesNoFreedNode) {
    CBTree tree(2);
    Aplica(tree, "10 20 30 40 50 60 70 80 90");
    tree.Mostra(dc, Ret(0, 0, 800, 600));
    tree.Deleta(35); // frees the root and the inner node 60, whose leaves move under 20 40 60
    std::string why;
    ASSERT_TRUE(Cumpre(VerificaBTree(tree), &why)) << why;
    SetRecording(dc, true);
    tree.Marca(dc, 80, nullptr);
    // Drawn where the last layout put it, until the window repaints.
    ASSERT_FALSE(Desenhado().empty());
    EXPECT_EQ(Desenhado().front(), "box 655,95,745,115 marked");
    tree.Desmarca(dc, nullptr);
}

TEST_F(DesenhoBTree, MarcaOfAnAbsentKeyDoesNothing) {
    CBTree tree(2);
    Aplica(tree, "10 20 30 40");
    tree.Mostra(dc, Ret(0, 0, 400, 300));
    SetRecording(dc, true);
    tree.Marca(dc, 25, nullptr);
    EXPECT_EQ(tree.Marcado, nullptr);
    EXPECT_TRUE(Recorded(dc).empty());
}

TEST_F(DesenhoBTree, HitTestFindsTheBoxUnderThePoint) {
    CBTree tree(2);
    Aplica(tree, "10 20 30 40"); // [20] / [10] [30 40]
    tree.Mostra(dc, Ret(0, 0, 400, 300));
    CNo* raiz = tree.Raiz;
    CNo* dez = tree.RaizB()->Filhos[0];
    CNo* trintaQuarenta = tree.RaizB()->Filhos[1];
    struct Caso {
        const char* nome;
        int x, y;
        CNo* esperado;
    };
    const Caso casos[] = {
        {"inside a leaf's box", 100, 65, dez},
        {"top-left corner counts as inside", 85, 55, dez},
        {"just inside the bottom-right corner", 114, 74, dez},
        {"right and bottom edges are outside", 115, 75, nullptr},
        {"between two boxes on one row", 150, 65, nullptr},
        {"between two rows", 200, 45, nullptr},
        {"inside the root's box", 200, 25, raiz},
        {"inside a two-key leaf", 320, 60, trintaQuarenta},
        {"left of the two-key leaf", 269, 60, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(tree.PreOrderCursorContido(c.x, c.y, tree.Raiz), c.esperado);
    }

    // A click goes through the same test.
    SetRecording(dc, true);
    tree.MarcaApontado(dc, 300, 65, nullptr);
    EXPECT_EQ(tree.Marcado, trintaQuarenta);
    EXPECT_EQ(Desenhado().front(), "box 270,55,330,75 marked");
    tree.MarcaApontado(dc, 150, 65, nullptr); // misses: the mark stays
    EXPECT_EQ(tree.Marcado, trintaQuarenta);
    tree.Desmarca(dc, nullptr);
}

// Nodes of the tree, counted with an explicit stack.
std::size_t ContaNos(const CBTree& tree) {
    std::size_t n = 0;
    std::vector<const CNoBTree*> pilha{tree.RaizB()};
    while (!pilha.empty()) {
        const CNoBTree* no = pilha.back();
        pilha.pop_back();
        ++n;
        if (!no->Folha)
            for (int i = 0; i <= no->QtdChaves; ++i)
                pilha.push_back(no->Filhos[i]);
    }
    return n;
}

class GrandeBTree : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
    }
    void TearDown() override { EXPECT_EQ(GdiLiveObjects(), 0); }
};

// 30,000 keys built, drawn, hit, emptied and destroyed on a 256 KiB stack: every walk of the
// B-tree is bounded by its height, which grows with the logarithm of the key count.
TEST_P(GrandeBTree, ThirtyThousandKeysOnASmallStack) {
    const int t = GetParam();
    small_stack::RunWithStack(256 * 1024, [t] {
        constexpr int kN = 30000;
        auto* tree = new CBTree(t);
        std::mt19937 gen(static_cast<unsigned>(1000 + t));
        std::uniform_int_distribution<int> dist(-32768, 32767);
        std::vector<std::int16_t> chaves;
        for (int i = 0; i < kN; ++i) {
            chaves.push_back(static_cast<std::int16_t>(dist(gen)));
            tree->Insere(chaves.back());
        }
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaBTree(*tree), &why)) << why;
        std::vector<std::int16_t> ordenadas = chaves;
        std::sort(ordenadas.begin(), ordenadas.end());
        ASSERT_EQ(btree_dump::Chaves(*tree), ordenadas);

        HDC dc = CreateRasterDC(1024, 768);
        SetRecording(dc, true);
        tree->Mostra(dc, Ret(0, 0, 1024, 768));
        const std::size_t nos = ContaNos(*tree);
        const auto& rec = Recorded(dc);
        std::size_t caixas = 0;
        std::size_t linhas = 0;
        for (const DrawRecord& r : rec) {
            caixas += r.op == DrawOp::Rectangle && r.brushColor == Ambiente->CorBTreeF;
            linhas += r.op == DrawOp::Line;
        }
        EXPECT_EQ(caixas, nos);
        EXPECT_EQ(linhas, nos - 1);
        SetRecording(dc, false);
        DeleteDC(dc);

        // The root's centre hits the root; the leftmost leaf, the first node of its row in
        // pre-order, is hit at its centre; a point between the first two rows hits nothing.
        CNoBTree* raiz = tree->RaizB();
        EXPECT_EQ(tree->PreOrderCursorContido(raiz->Coord.Coluna, raiz->Coord.Linha, raiz), raiz);
        CNoBTree* folha = raiz;
        while (!folha->Folha)
            folha = folha->MinimoFilho();
        EXPECT_EQ(tree->PreOrderCursorContido(folha->Coord.Coluna, folha->Coord.Linha, raiz),
                  folha);
        EXPECT_EQ(tree->PreOrderCursorContido(raiz->Coord.Coluna, raiz->Coord.Linha + 20, raiz),
                  nullptr);

        std::shuffle(chaves.begin(), chaves.end(), gen);
        for (std::size_t i = 0; i < chaves.size(); ++i) {
            ASSERT_EQ(tree->EstaContido(chaves[i]), 1) << chaves[i];
            tree->Deleta(chaves[i]);
            if (i % 5000 == 0) {
                ASSERT_TRUE(Cumpre(VerificaBTree(*tree), &why)) << why;
            }
        }
        EXPECT_EQ(btree_dump::Dump(*tree), "[]\n");
        delete tree;
    });
}

INSTANTIATE_TEST_SUITE_P(BTree, GrandeBTree, ::testing::Values(2, 20),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string nome = "t";
                             nome += std::to_string(info.param);
                             return nome;
                         });

} // namespace
