// SPDX-License-Identifier: GPL-3.0-or-later

// The node's layout cell and box, the binary search tree's shape after insertions, deletions
// and rotations, and what drawing, hit testing and marking put on a recording surface.
#include "arvobina.h"
#include "ambiente.h"
#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using tree_dump::CheckLinks;
using tree_dump::Dump;
using tree_dump::InsertKeys;

std::int16_t W16(int v) {
    return static_cast<std::int16_t>(v);
}

// ---- Record descriptions ----------------------------------------------------------------------
// Recorded primitives as short lines, so that a failing comparison lists what was drawn.

std::string Hex(COLORREF c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", static_cast<unsigned>(c));
    return buf;
}

std::string Describe(const DrawRecord& d) {
    char buf[160];
    switch (d.op) {
    case DrawOp::Rectangle:
        std::snprintf(buf, sizeof buf, "rect %d,%d-%d,%d brush %s", d.x1, d.y1, d.x2, d.y2,
                      Hex(d.brushColor).c_str());
        return buf;
    case DrawOp::Line:
        std::snprintf(buf, sizeof buf, "line %d,%d-%d,%d pen %s/%d", d.x1, d.y1, d.x2, d.y2,
                      Hex(d.penColor).c_str(), d.penWidth);
        return buf;
    case DrawOp::DrawText:
        std::snprintf(buf, sizeof buf, "text '%s' %d,%d-%d,%d colour %s height %d", d.text.c_str(),
                      d.x1, d.y1, d.x2, d.y2, Hex(d.textColor).c_str(), d.fontHeight);
        return buf;
    default:
        return "other primitive";
    }
}

std::vector<std::string> Describe(const std::vector<DrawRecord>& records) {
    std::vector<std::string> out;
    for (const DrawRecord& d : records)
        out.push_back(Describe(d));
    return out;
}

// What one node box leaves on the surface: the black shadow at +3, the box in the fill colour,
// the black text copy at +1, the text in its colour.
void AddBox(std::vector<std::string>& out, RECT r, const std::string& text, COLORREF cor,
            COLORREF fundo) {
    DrawRecord d{};
    d.op = DrawOp::Rectangle;
    d.x1 = r.left + 3, d.y1 = r.top + 3, d.x2 = r.right + 3, d.y2 = r.bottom + 3;
    d.brushColor = RGB(0, 0, 0);
    out.push_back(Describe(d));
    d.x1 = r.left, d.y1 = r.top, d.x2 = r.right, d.y2 = r.bottom;
    d.brushColor = fundo;
    out.push_back(Describe(d));
    d.op = DrawOp::DrawText;
    d.text = text;
    d.fontHeight = 16;
    d.x1 = r.left + 1, d.y1 = r.top + 1, d.x2 = r.right + 1, d.y2 = r.bottom + 1;
    d.textColor = RGB(0, 0, 0);
    out.push_back(Describe(d));
    d.x1 = r.left, d.y1 = r.top, d.x2 = r.right, d.y2 = r.bottom;
    d.textColor = cor;
    out.push_back(Describe(d));
}

// An edge drawn with the surface's default pen, solid black, one pixel.
void AddEdge(std::vector<std::string>& out, int x1, int y1, int x2, int y2) {
    DrawRecord d{};
    d.op = DrawOp::Line;
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    d.penColor = RGB(0, 0, 0);
    d.penWidth = 1;
    out.push_back(Describe(d));
}

RECT Rect(int l, int t, int r, int b) {
    return RECT{W16(l), t, W16(r), b}; // columns are 16-bit, rows 32-bit
}

// ---- Fixture ----------------------------------------------------------------------------------

// A raster surface per test; teardown checks that no drawing object or surface was left alive.
class ArvoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
    }
    void SetUp() override {
        objetos_ = GdiLiveObjects();
        superficies_ = GdiLiveSurfaces();
        dc = CreateRasterDC(640, 480);
        ASSERT_NE(dc, nullptr);
        // Marked and unmarked boxes must be told apart.
        ASSERT_NE(Ambiente->CorBinariaF, Ambiente->CorBinariaT);
        F = Ambiente->CorBinariaF;
        T = Ambiente->CorBinariaT;
    }
    void TearDown() override {
        DeleteDC(dc);
        EXPECT_EQ(GdiLiveObjects(), objetos_) << "drawing objects left alive";
        EXPECT_EQ(GdiLiveSurfaces(), superficies_) << "surfaces left alive";
    }

    // A full drawing pass in the rectangle the window's examples use, not recorded.
    void Lay(CArvoreBinaria& t, RECT r = Rect(10, 0, 575, 480)) {
        SetRecording(dc, false);
        t.Mostra(dc, r);
    }
    void Record() { SetRecording(dc, true); }
    std::vector<std::string> Drawn() { return Describe(Recorded(dc)); }

    HDC dc = nullptr;
    COLORREF F = 0;
    COLORREF T = 0;

private:
    int objetos_ = 0;
    int superficies_ = 0;
};

// ---- Layout of one node -----------------------------------------------------------------------

struct LayoutRow {
    const char* name;
    int esq, dir, linha;
    bool left, right; // which children the node has
    int qtdChaves;
    int coluna;
    RECT box;
    friend void PrintTo(const LayoutRow& r, std::ostream* os) { *os << r.name; }
};

class LayoutTest : public ::testing::TestWithParam<LayoutRow> {};

TEST_P(LayoutTest, CellGivesColumnBoxAndChildCells) {
    const LayoutRow& p = GetParam();
    CNo n(0), l(0), r(0);
    if (p.left) {
        n.FilhoEsq = &l;
        l.Pai = &n;
    }
    if (p.right) {
        n.FilhoDir = &r;
        r.Pai = &n;
    }
    n.QtdChaves = W16(p.qtdChaves);
    n.SetaCoord(p.esq, p.dir, p.linha);
    RECT box{};
    n.Coordenadas(box);
    EXPECT_EQ(n.Coord.Coluna, p.coluna);
    EXPECT_EQ(box.left, p.box.left);
    EXPECT_EQ(box.top, p.box.top);
    EXPECT_EQ(box.right, p.box.right);
    EXPECT_EQ(box.bottom, p.box.bottom);

    // Children split the interval at Coluna, one row (40 pixels) lower.
    n.AjustaCoordFilhos();
    if (p.left) {
        EXPECT_EQ(l.Coord.ColEsq, p.esq);
        EXPECT_EQ(l.Coord.ColDir, p.coluna);
        EXPECT_EQ(l.Coord.Linha, p.linha + 40);
    }
    if (p.right) {
        EXPECT_EQ(r.Coord.ColEsq, p.coluna);
        EXPECT_EQ(r.Coord.ColDir, p.dir);
        EXPECT_EQ(r.Coord.Linha, p.linha + 40);
    }
}

// Coluna = esq + (dir - esq) / 2; only a right child: esq + (Coluna - esq) / 2; only a left
// child: Coluna + (dir - Coluna) / 2; all 16-bit, truncating toward zero.
INSTANTIATE_TEST_SUITE_P(
    Cells, LayoutTest,
    ::testing::Values(
        // 10 + 565 / 2 = 292; children (10, 292, 65) and (292, 575, 65).
        LayoutRow{"worked_example_two_children", 10, 575, 25, true, true, 1, 292,
                  Rect(277, 15, 307, 35)},
        LayoutRow{"leaf_centred", 10, 575, 25, false, false, 1, 292, Rect(277, 15, 307, 35)},
        // 10 + (292 - 10) / 2 = 151.
        LayoutRow{"only_right_child_first_quarter", 10, 575, 25, false, true, 1, 151,
                  Rect(136, 15, 166, 35)},
        // 292 + (575 - 292) / 2 = 292 + 141 = 433.
        LayoutRow{"only_left_child_third_quarter", 10, 575, 25, true, false, 1, 433,
                  Rect(418, 15, 448, 35)},
        // 10 + (-35) / 2 = 10 - 17 = -7 (floor would give -8).
        LayoutRow{"reversed_interval_truncates_toward_zero", 10, -25, 25, false, false, 1, -7,
                  Rect(-22, 15, 8, 35)},
        // -7, then 10 + (-17) / 2 = 10 - 8 = 2 (floor would give 1).
        LayoutRow{"reversed_interval_right_child", 10, -25, 25, false, true, 1, 2,
                  Rect(-13, 15, 17, 35)},
        // 30000 - (-30000) wraps to -5536: -30000 - 2768 = -32768; the box's left end wraps.
        LayoutRow{"interval_difference_wraps_16bit", -30000, 30000, 25, false, false, 1, -32768,
                  Rect(32753, 15, -32753, 35)},
        // Rows are 32-bit: a row past 16 bits does not wrap, nor do its children's.
        LayoutRow{"row_past_16bit_does_not_wrap", 0, 100, 32760, true, true, 1, 50,
                  Rect(35, 32750, 65, 32770)},
        LayoutRow{"three_keys_box_90_wide", 10, 210, 25, false, false, 3, 110,
                  Rect(65, 15, 155, 35)},
        LayoutRow{"two_keys_box_60_wide", 10, 210, 25, false, false, 2, 110,
                  Rect(80, 15, 140, 35)}),
    [](const ::testing::TestParamInfo<LayoutRow>& info) { return std::string(info.param.name); });

TEST(NoTest, HitTestIncludesLeftTopEdgesOnly) {
    CNo n(7);
    n.SetaCoord(10, 575, 25); // box (277, 15) - (307, 35)
    struct {
        int x, y, inside;
    } rows[] = {{277, 15, 1}, {306, 34, 1}, {292, 25, 1}, {307, 15, 0},
                {277, 35, 0}, {276, 20, 0}, {290, 14, 0}, {307, 35, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "point " << row.x << "," << row.y);
        EXPECT_EQ(n.CursorContido(row.x, row.y) != 0, row.inside == 1);
    }
}

TEST(NoTest, ConstructorsAndChildQueries) {
    SSatelite s;
    s.Indice = 65;
    int payload = 0;
    s.Ponteiro = &payload;
    CNo a(70000); // taken as a 16-bit value
    CNo b(-5, s);
    EXPECT_EQ(a.Chave, 4464);
    EXPECT_EQ(a.Satelite.Indice, 0);
    EXPECT_EQ(a.Satelite.Ponteiro, nullptr);
    EXPECT_EQ(b.Satelite.Indice, 65);
    EXPECT_EQ(b.Satelite.Ponteiro, &payload);
    for (const CNo* n : {&a, &b}) {
        EXPECT_EQ(n->Pai, nullptr);
        EXPECT_EQ(n->FilhoEsq, nullptr);
        EXPECT_EQ(n->FilhoDir, nullptr);
        EXPECT_EQ(n->Marcado, 0);
        EXPECT_EQ(n->QtdChaves, 1);
    }
    EXPECT_EQ(a.EFolha(), 1);
    a.FilhoDir = &b;
    EXPECT_EQ(a.EFolha(), 0);
    EXPECT_EQ(a.TemDir(), 1);
    EXPECT_EQ(a.TemEsq(), 0);
}

// ---- Drawing ----------------------------------------------------------------------------------

// The tree 50 30 70 20 40 in the rectangle (10, 0) - (575, 480):
//   50: cell (10, 575, 25), Coluna 292, box (277, 15) - (307, 35)
//   30: cell (10, 292, 65), Coluna 10 + 282 / 2 = 151, box (136, 55) - (166, 75)
//   20: cell (10, 151, 105), Coluna 10 + 141 / 2 = 80, box (65, 95) - (95, 115)
//   40: cell (151, 292, 105), Coluna 151 + 141 / 2 = 221, box (206, 95) - (236, 115)
//   70: cell (292, 575, 65), Coluna 292 + 283 / 2 = 433, box (418, 55) - (448, 75)
// Edges run from the parent's bottom centre to the child's top centre.
constexpr const char* kCinco = "50 30 70 20 40";

TEST_F(ArvoreTest, FullDrawingIsPreOrderBoxThenEdge) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    Record();
    t.Mostra(dc, Rect(10, 0, 575, 480));

    std::vector<std::string> want;
    AddBox(want, Rect(277, 15, 307, 35), "50", T, F); // the root: no edge
    AddBox(want, Rect(136, 55, 166, 75), "30", T, F);
    AddEdge(want, 292, 35, 151, 55);
    AddBox(want, Rect(65, 95, 95, 115), "20", T, F);
    AddEdge(want, 151, 75, 80, 95);
    AddBox(want, Rect(206, 95, 236, 115), "40", T, F);
    AddEdge(want, 151, 75, 221, 95);
    AddBox(want, Rect(418, 55, 448, 75), "70", T, F);
    AddEdge(want, 292, 35, 433, 55);
    EXPECT_EQ(Drawn(), want);
}

TEST_F(ArvoreTest, MarkedNodeIsDrawnWithColoursExchanged) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    Lay(t);
    t.Marca(dc, 40, nullptr);
    Record();
    t.Mostra(dc, Rect(10, 0, 575, 480));
    std::vector<std::string> want;
    AddBox(want, Rect(277, 15, 307, 35), "50", T, F);
    AddBox(want, Rect(136, 55, 166, 75), "30", T, F);
    AddEdge(want, 292, 35, 151, 55);
    AddBox(want, Rect(65, 95, 95, 115), "20", T, F);
    AddEdge(want, 151, 75, 80, 95);
    AddBox(want, Rect(206, 95, 236, 115), "40", F, T);
    AddEdge(want, 151, 75, 221, 95);
    AddBox(want, Rect(418, 55, 448, 75), "70", T, F);
    AddEdge(want, 292, 35, 433, 55);
    EXPECT_EQ(Drawn(), want);
}

TEST_F(ArvoreTest, EmptyTreeDrawsNothing) {
    CArvoreBinaria t;
    Record();
    t.Mostra(dc, Rect(10, 0, 575, 480));
    EXPECT_TRUE(Recorded(dc).empty());
}

TEST_F(ArvoreTest, KeyTextIsSignedDecimal) {
    CArvoreBinaria t;
    InsertKeys(t, "0 -32768 32767 -1");
    Record();
    t.Mostra(dc, Rect(10, 0, 575, 480));
    std::vector<std::string> texts;
    for (const DrawRecord& d : Recorded(dc))
        if (d.op == DrawOp::DrawText && d.textColor != RGB(0, 0, 0))
            texts.push_back(d.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "-32768", "-1", "32767"}));
}

TEST_F(ArvoreTest, EdgeUsesThePenTheSurfaceHolds) {
    CArvoreBinaria t;
    InsertKeys(t, "50 70");
    HPEN red = CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    HPEN old = SelectObject(dc, red);
    Record();
    t.Mostra(dc, Rect(10, 0, 575, 480));
    SelectObject(dc, old);
    DeleteObject(red);
    int lines = 0;
    for (const DrawRecord& d : Recorded(dc)) {
        if (d.op != DrawOp::Line)
            continue;
        ++lines;
        EXPECT_EQ(d.penColor, RGB(255, 0, 0));
        EXPECT_EQ(d.penWidth, 3);
    }
    EXPECT_EQ(lines, 1);
}

// Single-node redraws take the window's scroller: box and edge move by (-XPos * XUnit,
// -YPos * YUnit), each product as a 16-bit value. Tree 50 70 in (10, 0) - (575, 480): the root
// has only a right child, Coluna 151; 70 gets (151, 575, 65), Coluna 151 + 424 / 2 = 363, box
// (348, 55) - (378, 75), edge (151, 35) - (363, 55).
struct ScrollRow {
    const char* name;
    int xPos, xUnit, yPos, yUnit;
    int dx, dy; // the offset the box and the edge move by, to the left and up
    friend void PrintTo(const ScrollRow& r, std::ostream* os) { *os << r.name; }
};

class ScrollerTest : public ArvoreTest, public ::testing::WithParamInterface<ScrollRow> {};

TEST_P(ScrollerTest, BoxAndEdgeMoveByTheScrollOffset) {
    const ScrollRow& p = GetParam();
    CArvoreBinaria t;
    InsertKeys(t, "50 70");
    Lay(t);
    TScroller s(nullptr, p.xUnit, p.yUnit, 0, 0);
    s.XPos = p.xPos;
    s.YPos = p.yPos;
    s.XUnit = W16(p.xUnit);
    s.YUnit = W16(p.yUnit);
    Record();
    t.Raiz->FilhoDir->Mostra(dc, &s);
    std::vector<std::string> want;
    AddBox(want, Rect(W16(348 - p.dx), W16(55 - p.dy), W16(378 - p.dx), W16(75 - p.dy)), "70", T,
           F);
    AddEdge(want, W16(151 - p.dx), W16(35 - p.dy), W16(363 - p.dx), W16(55 - p.dy));
    EXPECT_EQ(Drawn(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ScrollerTest,
    ::testing::Values(ScrollRow{"two_units_left_one_up", 2, 20, 1, 20, 40, 20},
                      ScrollRow{"at_origin", 0, 20, 0, 20, 0, 0},
                      // 2000 * 20 = 40000, as a 16-bit value -25536: the box moves right.
                      ScrollRow{"product_taken_as_16bit", 2000, 20, 0, 20, -25536, 0}),
    [](const ::testing::TestParamInfo<ScrollRow>& info) { return std::string(info.param.name); });

// ---- Insertion, search, deletion --------------------------------------------------------------

TEST(ArvoreForma, InsertionShape) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    EXPECT_EQ(Dump(t), "50\n"
                       "  L 30\n"
                       "    L 20\n"
                       "    R 40\n"
                       "  R 70\n");
    EXPECT_EQ(CheckLinks(t), "");
}

TEST(ArvoreForma, InsertReturnsTheLinkedNewNode) {
    CArvoreBinaria t;
    CNo* raiz = t.Insere(50);
    EXPECT_EQ(t.Raiz, raiz);
    CNo* n = t.Insere(30);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Chave, 30);
    EXPECT_EQ(n->Pai, raiz);
    EXPECT_EQ(raiz->FilhoEsq, n);
}

// A key already present goes right and on down like a greater key: the equal node's right
// subtree stays, and every copy is kept.
TEST(ArvoreForma, DuplicateKeysContinueDownTheRight) {
    CArvoreBinaria t;
    InsertKeys(t, "50 30 70 50");
    CNo* terceiro = t.Insere(50);
    InsertKeys(t, "60");
    EXPECT_EQ(Dump(t), "50\n"
                       "  L 30\n"
                       "  R 70\n"
                       "    L 50\n"
                       "      R 50\n"
                       "        R 60\n");
    EXPECT_EQ(terceiro, t.Raiz->FilhoDir->FilhoEsq->FilhoDir);
    EXPECT_EQ(CheckLinks(t), "");

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.EstaContido(50), 1);
        t.Deleta(50);
        EXPECT_EQ(CheckLinks(t), "");
    }
    EXPECT_EQ(t.EstaContido(50), 0);
    EXPECT_EQ(Dump(t), "60\n"
                       "  L 30\n"
                       "  R 70\n");
}

TEST(ArvoreForma, NegativeKeysOrderBelowPositive) {
    CArvoreBinaria t;
    InsertKeys(t, "0 -5 5 -32768 32767 32768"); // 32768 is taken as -32768
    EXPECT_EQ(Dump(t), "0\n"
                       "  L -5\n"
                       "    L -32768\n"
                       "      R -32768\n"
                       "  R 5\n"
                       "    R 32767\n");
    EXPECT_EQ(t.Minimo(t.Raiz)->Chave, -32768);
    EXPECT_EQ(t.Maximo(t.Raiz)->Chave, 32767);
}

TEST(ArvoreForma, SearchReturnsTheNodeOrItsWouldBeParent) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    struct {
        int key, found, contained;
    } rows[] = {{45, 40, 0}, {30, 30, 1}, {50, 50, 1}, {10, 20, 0},
                {-1, 20, 0}, {60, 70, 0}, {99, 70, 0}, {35, 40, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(t.Busca(t.Raiz, row.key)->Chave, row.found);
        EXPECT_EQ(t.EstaContido(row.key), row.contained);
    }
    EXPECT_EQ(t.Sucessor(t.Raiz)->Chave, 70);
    EXPECT_EQ(t.Sucessor(t.Raiz->FilhoEsq)->Chave, 40);
    EXPECT_EQ(t.Busca(t.Raiz->FilhoDir, 20)->Chave, 70); // the descent starts where it is told
}

TEST(ArvoreForma, EmptyTreeContainsNothing) {
    CArvoreBinaria t;
    EXPECT_EQ(t.EstaContido(0), 0);
    t.Deleta(0);
    t.Deleta(static_cast<CNo*>(nullptr));
    EXPECT_EQ(t.Raiz, nullptr);
}

struct DeleteRow {
    const char* name;
    const char* keys;
    const char* remove;
    const char* dump;
    friend void PrintTo(const DeleteRow& r, std::ostream* os) { *os << r.name; }
};

class DeleteTest : public ::testing::TestWithParam<DeleteRow> {};

TEST_P(DeleteTest, LeavesTheShape) {
    const DeleteRow& p = GetParam();
    CArvoreBinaria t;
    InsertKeys(t, p.keys);
    for (int k : tree_dump::ParseKeys(p.remove))
        t.Deleta(k);
    EXPECT_EQ(Dump(t), p.dump);
    EXPECT_EQ(CheckLinks(t), "");
    std::vector<int> keys = tree_dump::InOrderKeys(t.Raiz);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteTest,
    ::testing::Values(
        // The successor's key 40 replaces 30; the successor's node goes.
        DeleteRow{"two_children", kCinco, "30", "50\n  L 40\n    L 20\n  R 70\n"},
        // The successor 60 has a right child 65, which takes its place under 70.
        DeleteRow{"successor_with_right_child", "50 30 70 60 80 65", "50",
                  "60\n  L 30\n  R 70\n    L 65\n    R 80\n"},
        DeleteRow{"root_with_only_right_child", "50 70 60 80", "50", "70\n  L 60\n  R 80\n"},
        DeleteRow{"root_with_only_left_child", "50 30 20", "50", "30\n  L 20\n"},
        DeleteRow{"leaves", kCinco, "20 70", "50\n  L 30\n    R 40\n"},
        DeleteRow{"inner_node_one_child", "50 30 20 10", "30", "50\n  L 20\n    L 10\n"},
        DeleteRow{"only_node", "10", "10", "(empty)\n"},
        DeleteRow{"absent_key", kCinco, "45 0 99", "50\n  L 30\n    L 20\n    R 40\n  R 70\n"},
        DeleteRow{"empty_tree", "", "5", "(empty)\n"},
        DeleteRow{"everything", kCinco, "50 30 70 20 40", "(empty)\n"},
        DeleteRow{"negative_keys", "0 -5 5 -7 -3", "-5", "0\n  L -3\n    L -7\n  R 5\n"}),
    [](const ::testing::TestParamInfo<DeleteRow>& info) { return std::string(info.param.name); });

TEST(ArvoreForma, DeletionWithTwoChildrenKeepsTheNodeObject) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    CNo* trinta = t.Raiz->FilhoEsq;
    trinta->Satelite.Indice = 3;
    CNo* quarenta = trinta->FilhoDir;
    quarenta->Satelite.Indice = 4;
    t.Deleta(30);
    ASSERT_EQ(t.Raiz->FilhoEsq, trinta);
    EXPECT_EQ(trinta->Chave, 40);
    EXPECT_EQ(trinta->Satelite.Indice, 3); // only the key moves
    EXPECT_EQ(trinta->FilhoDir, nullptr);
}

// ---- The virtual slots ------------------------------------------------------------------------

// A node kind that logs its destruction.
struct NoEspia : CNo {
    NoEspia(int k, std::vector<int>* log) : CNo(k), log_(log) {}
    ~NoEspia() override { log_->push_back(Chave); }
    std::vector<int>* log_;
};

// A tree kind that counts what reaches its virtual slots.
struct ArvoreEspia : CArvoreBinaria {
    explicit ArvoreEspia(std::vector<int>* log) : log_(log) {}
    CNo* CriaNo(int Chave) override { return new NoEspia(Chave, log_); }
    void Deleta(CNo* x) override {
        ++deletaNo;
        CArvoreBinaria::Deleta(x);
    }
    void PreOrderMostra(HDC DC, CNo* x) override {
        ++mostra;
        CArvoreBinaria::PreOrderMostra(DC, x);
    }
    CNo* PreOrderCursorContido(int x, int y, CNo* No) override {
        ++cursor;
        return CArvoreBinaria::PreOrderCursorContido(x, y, No);
    }
    using CArvoreBinaria::Deleta;
    std::vector<int>* log_;
    int deletaNo = 0, mostra = 0, cursor = 0;
};

TEST_F(ArvoreTest, OperationsGoThroughTheKindsVirtualSlots) {
    std::vector<int> liberados;
    {
        ArvoreEspia t(&liberados);
        InsertKeys(t, kCinco);
        t.Mostra(dc, Rect(10, 0, 575, 480));
        EXPECT_EQ(t.mostra, 1);
        t.MarcaApontado(dc, 292, 25, nullptr);
        EXPECT_EQ(t.cursor, 1);
        EXPECT_EQ(t.Marcado, t.Raiz);
        t.Deleta(20);
        EXPECT_EQ(t.deletaNo, 1);
        EXPECT_EQ(liberados, std::vector<int>{20});
        t.Deleta(21); // absent: the node deletion is not reached
        EXPECT_EQ(t.deletaNo, 1);

        InsertKeys(t, "20 10 25"); // 30 now has 20 (with 10 and 25) and 40
        liberados.clear();
        t.LimpaTudo(t.Raiz->FilhoEsq);
        // Children before their parent, the left subtree before the right.
        EXPECT_EQ(liberados, (std::vector<int>{10, 25, 20, 40, 30}));
        t.Raiz->FilhoEsq = nullptr;
        InsertKeys(t, "60 80");
        liberados.clear();
    }
    // The destructor releases every node through the base type, in the same order.
    EXPECT_EQ(liberados, (std::vector<int>{60, 80, 70, 50}));
}

// ---- Marking ----------------------------------------------------------------------------------

TEST_F(ArvoreTest, MarcaRedrawsOnlyThatNodeInvertedWithItsEdge) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    Lay(t);
    Record();
    t.Marca(dc, 40, nullptr);
    std::vector<std::string> want;
    AddBox(want, Rect(206, 95, 236, 115), "40", F, T);
    AddEdge(want, 151, 75, 221, 95);
    EXPECT_EQ(Drawn(), want);
    ASSERT_NE(t.Marcado, nullptr);
    EXPECT_EQ(t.Marcado->Chave, 40);
    EXPECT_EQ(tree_dump::FlaggedNodes(t.Raiz), std::vector<const CNo*>{t.Marcado});

    Record();
    t.Desmarca(dc, nullptr);
    want.clear();
    AddBox(want, Rect(206, 95, 236, 115), "40", T, F);
    AddEdge(want, 151, 75, 221, 95);
    EXPECT_EQ(Drawn(), want);
    EXPECT_EQ(t.Marcado, nullptr);
    EXPECT_TRUE(tree_dump::FlaggedNodes(t.Raiz).empty());

    Record();
    t.Desmarca(dc, nullptr); // nothing marked: nothing drawn
    EXPECT_TRUE(Recorded(dc).empty());
}

TEST_F(ArvoreTest, ClickOutsideEveryNodeKeepsTheMark) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    Lay(t);
    t.Marca(dc, 40, nullptr);
    CNo* marcado = t.Marcado;
    Record();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{307, 25}, std::pair{292, 36}}) {
        t.MarcaApontado(dc, x, y, nullptr);
        EXPECT_EQ(t.Marcado, marcado);
    }
    EXPECT_TRUE(Recorded(dc).empty());
    EXPECT_EQ(marcado->Marcado, 1);
}

TEST_F(ArvoreTest, ClickOnAnotherNodeRedrawsTheOldOneFirst) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    Lay(t);
    t.Marca(dc, 40, nullptr);
    Record();
    t.MarcaApontado(dc, 433, 65, nullptr); // inside 70's box
    std::vector<std::string> want;
    AddBox(want, Rect(206, 95, 236, 115), "40", T, F);
    AddEdge(want, 151, 75, 221, 95);
    AddBox(want, Rect(418, 55, 448, 75), "70", F, T);
    AddEdge(want, 292, 35, 433, 55);
    EXPECT_EQ(Drawn(), want);
    ASSERT_NE(t.Marcado, nullptr);
    EXPECT_EQ(t.Marcado->Chave, 70);
    EXPECT_EQ(tree_dump::FlaggedNodes(t.Raiz), std::vector<const CNo*>{t.Marcado});

    // Clicking the marked node again unmarks and marks it: it stays marked.
    Record();
    t.MarcaApontado(dc, 418, 55, nullptr);
    EXPECT_EQ(Drawn().size(), 10u);
    EXPECT_EQ(t.Marcado->Chave, 70);
    EXPECT_EQ(t.Marcado->Marcado, 1);
}

// A click arrives in client coordinates: the scroll offset is added before the hit test, and
// the redraw is moved back by it.
TEST_F(ArvoreTest, ClickWithScrollerConvertsClientCoordinates) {
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    Lay(t);
    TScroller s(nullptr, 20, 20, 0, 0);
    s.XPos = 2;
    s.YPos = 1;
    s.XUnit = 20;
    s.YUnit = 20;
    Record();
    t.MarcaApontado(dc, 433, 65, &s); // drawing (473, 85): no node there
    EXPECT_EQ(t.Marcado, nullptr);
    EXPECT_TRUE(Recorded(dc).empty());

    t.MarcaApontado(dc, 433 - 40, 65 - 20, &s); // drawing (433, 65): inside 70
    std::vector<std::string> want;
    AddBox(want, Rect(418 - 40, 55 - 20, 448 - 40, 75 - 20), "70", F, T);
    AddEdge(want, 292 - 40, 35 - 20, 433 - 40, 55 - 20);
    EXPECT_EQ(Drawn(), want);
    ASSERT_NE(t.Marcado, nullptr);
    EXPECT_EQ(t.Marcado->Chave, 70);
}

// In the rectangle (0, 0) - (20, 480) the tree 50 30 70 gives the root Coluna 10, 30 the cell
// (0, 10, 65) and Coluna 5, box (-10, 55) - (20, 75), and 70 the cell (10, 20, 65) and Coluna
// 15, box (0, 55) - (30, 75): the two boxes overlap on x from 0 to 19.
TEST_F(ArvoreTest, OverlappingBoxesYieldTheFirstInPreOrder) {
    CArvoreBinaria t;
    InsertKeys(t, "50 30 70");
    Lay(t, Rect(0, 0, 20, 480));
    struct {
        int x, y, key; // 0: no node
    } rows[] = {{12, 60, 30}, {0, 55, 30},   {19, 74, 30}, {20, 60, 70},
                {29, 60, 70}, {-10, 60, 30}, {10, 25, 50}, {30, 60, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "point " << row.x << "," << row.y);
        CNo* n = t.PreOrderCursorContido(row.x, row.y, t.Raiz);
        EXPECT_EQ(n == nullptr ? 0 : n->Chave, row.key);
    }
    t.MarcaApontado(dc, 12, 60, nullptr);
    ASSERT_NE(t.Marcado, nullptr);
    EXPECT_EQ(t.Marcado->Chave, 30);
    EXPECT_EQ(t.PreOrderCursorContido(12, 60, nullptr), nullptr);
}

struct DeleteMarkedRow {
    const char* name;
    int marked;
    int remove;
    int stillMarked; // key of the node still marked afterwards; 0: none
    friend void PrintTo(const DeleteMarkedRow& r, std::ostream* os) { *os << r.name; }
};

class DeleteMarkedTest : public ArvoreTest,
                         public ::testing::WithParamInterface<DeleteMarkedRow> {};

TEST_P(DeleteMarkedTest, MarkNeverOutlivesItsNode) {
    const DeleteMarkedRow& p = GetParam();
    CArvoreBinaria t;
    InsertKeys(t, kCinco);
    Lay(t);
    t.Marca(dc, p.marked, nullptr);
    t.Deleta(p.remove);
    std::vector<const CNo*> flagged = tree_dump::FlaggedNodes(t.Raiz);
    if (p.stillMarked == 0) {
        EXPECT_EQ(t.Marcado, nullptr);
        EXPECT_TRUE(flagged.empty());
    } else {
        ASSERT_NE(t.Marcado, nullptr);
        EXPECT_EQ(t.Marcado->Chave, p.stillMarked);
        EXPECT_EQ(flagged, std::vector<const CNo*>{t.Marcado});
    }
    // A redraw must not touch a released node (the sanitizer build catches it).
    t.Desmarca(dc, nullptr);
    t.Mostra(dc, Rect(10, 0, 575, 480));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteMarkedTest,
    ::testing::Values(DeleteMarkedRow{"marked_leaf", 20, 20, 0},
                      // 30 keeps its node, now holding 40, and loses its mark.
                      DeleteMarkedRow{"marked_node_with_two_children", 30, 30, 0},
                      // Deleting 30 releases the node of its successor 40, the marked one.
                      DeleteMarkedRow{"marked_successor_released", 40, 30, 0},
                      DeleteMarkedRow{"marked_root", 50, 50, 0},
                      DeleteMarkedRow{"other_node_deleted", 70, 20, 70}),
    [](const ::testing::TestParamInfo<DeleteMarkedRow>& info) {
        return std::string(info.param.name);
    });

// ---- Rotations --------------------------------------------------------------------------------

struct RotateRow {
    const char* name;
    const char* keys;
    int about; // key of the node rotated about; 0: a null node
    bool left;
    const char* dump;
    friend void PrintTo(const RotateRow& r, std::ostream* os) { *os << r.name; }
};

class RotateTest : public ::testing::TestWithParam<RotateRow> {};

TEST_P(RotateTest, RelinksTheNodes) {
    const RotateRow& p = GetParam();
    CArvoreBinaria t;
    InsertKeys(t, p.keys);
    CNo* x = p.about == 0 ? nullptr : t.Busca(t.Raiz, p.about);
    if (p.left)
        t.LeftRotate(x);
    else
        t.RightRotate(x);
    EXPECT_EQ(Dump(t), p.dump);
    EXPECT_EQ(CheckLinks(t), "");
}

constexpr const char* kSete = "50 30 70 20 40 60 80";
constexpr const char* kSeteDump = "50\n  L 30\n    L 20\n    R 40\n  R 70\n    L 60\n    R 80\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RotateTest,
    ::testing::Values(RotateRow{"left_about_root", kSete, 50, true,
                                "70\n  L 50\n    L 30\n      L 20\n      R 40\n    R 60\n  R 80\n"},
                      RotateRow{"right_about_root", kSete, 50, false,
                                "30\n  L 20\n  R 50\n    L 40\n    R 70\n      L 60\n      R 80\n"},
                      RotateRow{"left_about_a_left_child", kSete, 30, true,
                                "50\n  L 40\n    L 30\n      L 20\n  R 70\n    L 60\n    R 80\n"},
                      RotateRow{"right_about_a_right_child", kSete, 70, false,
                                "50\n  L 30\n    L 20\n    R 40\n  R 60\n    R 70\n      R 80\n"},
                      RotateRow{"left_without_right_child", "50 30", 50, true, "50\n  L 30\n"},
                      RotateRow{"right_without_left_child", "50 70", 50, false, "50\n  R 70\n"},
                      RotateRow{"left_about_leaf", kSete, 20, true, kSeteDump},
                      RotateRow{"left_about_null", kSete, 0, true, kSeteDump},
                      RotateRow{"right_about_null", kSete, 0, false, kSeteDump}),
    [](const ::testing::TestParamInfo<RotateRow>& info) { return std::string(info.param.name); });

TEST(Rotacao, RightRotateRestoresTheShapeExactly) {
    CArvoreBinaria t;
    InsertKeys(t, kSete);
    const std::vector<const CNo*> antes = tree_dump::PreOrder(t.Raiz);
    CNo* raiz = t.Raiz;
    CNo* direito = raiz->FilhoDir;
    t.LeftRotate(raiz);
    EXPECT_EQ(t.Raiz, direito);
    EXPECT_EQ(t.Raiz->Pai, nullptr);
    t.RightRotate(t.Raiz);
    EXPECT_EQ(t.Raiz, raiz);
    EXPECT_EQ(tree_dump::PreOrder(t.Raiz), antes); // the same node objects in the same places
    EXPECT_EQ(Dump(t), kSeteDump);
    EXPECT_EQ(CheckLinks(t), "");
}

} // namespace
