// SPDX-License-Identifier: GPL-3.0-or-later

// Regression: a tree built from ascending keys is a chain as tall as it has nodes, and a walk
// that recursed once per level overflowed the stack and crashed the program. The whole life of
// the tallest tree a 16-bit key allows runs here on a thread with a 256 KiB stack.
#include "ambiente.h"
#include "arvobina.h"
#include "support/small_stack.h"
#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kN = 32767;

TEST(CadeiaAltaRegression, ChainOfEveryPositiveKeyOnSmallStack) {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
    const int objetos = GdiLiveObjects();

    small_stack::RunWithSmallStack([] {
        auto* t = new CArvoreBinaria;
        for (int k = 1; k <= kN; ++k)
            t->Insere(k);
        // Every node hangs to the right of the one before it.
        ASSERT_EQ(t->Raiz->Chave, 1);
        EXPECT_EQ(t->Maximo(t->Raiz)->Chave, kN);
        EXPECT_EQ(t->Minimo(t->Raiz), t->Raiz);

        EXPECT_EQ(t->EstaContido(kN), 1);
        EXPECT_EQ(t->EstaContido(0), 0);
        EXPECT_EQ(t->Busca(t->Raiz, 40000)->Chave, 1); // 40000 is -25536 as a key
        EXPECT_EQ(t->Busca(t->Raiz, kN)->Pai->Chave, kN - 1);

        // A small surface: the rows wrap in 16 bits, which the drawing does not mind.
        HDC dc = CreateRasterDC(64, 64);
        SetRecording(dc, true);
        t->Mostra(dc, RECT{0, 0, 640, 480});
        const auto& rec = Recorded(dc);
        // Four primitives per box and one edge for every node but the root.
        ASSERT_EQ(rec.size(), static_cast<size_t>(5 * kN - 1));
        // The coloured text of the n-th box drawn is the key n: pre-order down the chain.
        int n = 0;
        bool inOrder = true;
        for (const DrawRecord& d : rec)
            if (d.op == DrawOp::DrawText && d.textColor != RGB(0, 0, 0))
                inOrder = inOrder && d.text == std::to_string(++n);
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(n, kN);
        SetRecording(dc, false);

        // The point lies left of every box: the hit test visits the whole chain.
        EXPECT_EQ(t->PreOrderCursorContido(-1000, 25, t->Raiz), nullptr);
        // Node 2: cell (160, 640, 65), Coluna 400, first quarter 280, box (265, 55)-(295, 75).
        CNo* hit = t->PreOrderCursorContido(280, 65, t->Raiz);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Chave, 2);

        // Left rotations about the root turn the chain into one hanging to the left, so that
        // the walks also go deep through left children (a compiler turns a last call into the
        // right child into a jump, which would hide a recursive walk on a right chain).
        for (int i = 1; i < kN; ++i)
            t->LeftRotate(t->Raiz);
        ASSERT_EQ(t->Raiz->Chave, kN);
        EXPECT_EQ(t->Raiz->FilhoDir, nullptr);
        EXPECT_EQ(t->Minimo(t->Raiz)->Chave, 1);
        EXPECT_EQ(tree_dump::CheckLinks(*t), "");

        SetRecording(dc, true);
        t->Mostra(dc, RECT{0, 0, 640, 480});
        n = kN + 1;
        inOrder = true;
        for (const DrawRecord& d : Recorded(dc))
            if (d.op == DrawOp::DrawText && d.textColor != RGB(0, 0, 0))
                inOrder = inOrder && d.text == std::to_string(--n);
        EXPECT_TRUE(inOrder);
        EXPECT_EQ(n, 1);
        SetRecording(dc, false);

        EXPECT_EQ(t->PreOrderCursorContido(-1000, 25, t->Raiz), nullptr);
        // The root has only a left child: Coluna 320 + 320 / 2 = 480. Its child gets (0, 480,
        // 65): Coluna 240, third quarter 360, box (345, 55)-(375, 75).
        t->MarcaApontado(dc, 360, 65, nullptr);
        ASSERT_NE(t->Marcado, nullptr);
        EXPECT_EQ(t->Marcado->Chave, kN - 1);
        DeleteDC(dc);

        t->Deleta(1);      // the deepest node
        t->Deleta(kN / 2); // one in the middle
        t->Deleta(kN - 1); // the marked one
        t->Deleta(kN);     // the root
        EXPECT_EQ(t->Marcado, nullptr);
        EXPECT_EQ(t->Raiz->Chave, kN - 2);
        EXPECT_EQ(t->Raiz->Pai, nullptr);
        EXPECT_EQ(tree_dump::CheckLinks(*t), "");
        EXPECT_EQ(t->Minimo(t->Raiz)->Chave, 2);
        delete t;
    });

    EXPECT_EQ(GdiLiveObjects(), objetos) << "drawing objects left alive";
}

} // namespace
