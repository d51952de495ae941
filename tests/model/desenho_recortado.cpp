// SPDX-License-Identifier: GPL-3.0-or-later

// A tree drawn on a surface that shows only part of it: nodes and edges that cannot reach the
// surface are skipped before their text is written, and what remains must be exactly the same
// part of the whole picture, for every kind and wherever the part lies.
#include "ambiente.h"
#include "arvoreva.h"
#include "avl.h"
#include "btree.h"
#include "gdi_qt.h"
#include "heap.h"
#include "prefix.h"
#include "splay.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kLargura = 1200;
constexpr int kAltura = 520;

struct Tipo {
    const char* nome;
    std::function<std::unique_ptr<CArvoreBinaria>()> cria;
};

void PrintTo(const Tipo& t, std::ostream* os) {
    *os << t.nome;
}

// Random keys from a fixed starting value; the prefix-code tree takes character codes and a 0.
// The heap's keys are wide enough to be cut at their boxes, also where a box starts left of
// the part.
std::unique_ptr<CArvoreBinaria> Preenche(std::unique_ptr<CArvoreBinaria> t, int n, int de,
                                         int ate) {
    std::mt19937 gen(977u);
    std::uniform_int_distribution<int> dist(de, ate);
    for (int i = 0; i < n; ++i)
        t->Insere(dist(gen));
    return t;
}

const std::vector<Tipo>& Tipos() {
    static const std::vector<Tipo> tipos = {
        {"Binaria", [] { return Preenche(std::make_unique<CArvoreBinaria>(), 200, -999, 999); }},
        {"VerdeAmarela", [] { return Preenche(std::make_unique<CArvoreVA>(), 200, -999, 999); }},
        {"Heap", [] { return Preenche(std::make_unique<CHeap>(), 120, -30000, 30000); }},
        {"BTree", [] { return Preenche(std::make_unique<CBTree>(2), 300, -999, 999); }},
        {"AVL", [] { return Preenche(std::make_unique<CArvoreAVL>(), 200, -999, 999); }},
        {"Splay", [] { return Preenche(std::make_unique<CArvoreSplay>(), 200, -999, 999); }},
        {"Prefixo",
         [] {
             auto t = Preenche(std::make_unique<CPrefix>(), 400, 33, 90);
             t->Insere(0);
             return t;
         }},
    };
    return tipos;
}

class DesenhoRecortado : public ::testing::TestWithParam<Tipo> {
protected:
    static void SetUpTestSuite() {
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
    }
};

TEST_P(DesenhoRecortado, UmaParteEhAMesmaParteDoDesenhoInteiro) {
    const int objetos = GdiLiveObjects();
    auto t = GetParam().cria();
    ASSERT_NE(t->Raiz, nullptr);
    const RECT area{10, 0, kLargura - 10, kAltura};
    // The whole picture, with a margin for what is drawn past the area's edges.
    constexpr int m = 120;
    HDC inteiro = CreateRasterDC(kLargura + 2 * m, kAltura + 2 * m);
    SetViewportOrg(inteiro, m, m);
    // Edges start where the parent's last drawing put it: the second pass is the steady one.
    t->Mostra(inteiro, area);
    GdiSurfaceImage(inteiro)->fill(Qt::white);
    t->Mostra(inteiro, area);
    const QImage todo = GdiSurfaceImage(inteiro)->copy();
    DeleteDC(inteiro);
    // Parts on every side of the drawing, a few pixels off any grid, and one wholly below it.
    constexpr int w = 173, h = 91;
    for (int oy = -m; oy + h <= kAltura + m; oy += 67)
        for (int ox = -m; ox + w <= kLargura + m; ox += 131) {
            HDC parte = CreateRasterDC(w, h);
            SetViewportOrg(parte, -ox, -oy);
            t->Mostra(parte, area);
            const QImage& visto = *GdiSurfaceImage(parte);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    ASSERT_EQ(visto.pixel(x, y), todo.pixel(x + ox + m, y + oy + m))
                        << "part at " << ox << "," << oy << ", pixel " << x << "," << y;
                }
            DeleteDC(parte);
        }
    t.reset();
    EXPECT_EQ(GdiLiveObjects(), objetos);
}

INSTANTIATE_TEST_SUITE_P(Tipos, DesenhoRecortado, ::testing::ValuesIn(Tipos()),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
