// SPDX-License-Identifier: GPL-3.0-or-later

// Faults the operation-sequence fuzzing found, each reduced to the few steps that show it.
#include "ambiente.h"
#include "btree.h"
#include "heap.h"
#include "support/gdi_leaks.h"
#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RegressaoFuzz : public GdiLeakCheck {
protected:
    void SetUp() override {
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
        GdiLeakCheck::SetUp();
    }
};

// The heap's deletion cleared the tree's Marcado but only the flag of the node it deleted: a
// deletion by key while another node was marked left that node's box highlighted with no mark,
// and the next search marked a second one.
TEST_F(RegressaoFuzz, HeapDeletionWhileAnotherNodeIsMarkedLeavesNoStrayFlag) {
    CHeap h;
    tree_dump::InsertKeys(h, "1 2 3 4 5 6 7");
    HDC dc = CreateRasterDC(400, 300);
    h.Mostra(dc, RECT{10, 0, 375, 300});
    CNo* folha = h.Raiz->FilhoEsq->FilhoEsq; // the leftmost leaf, not the last position
    h.MarcaApontado(dc, folha->Coord.Coluna, folha->Coord.Linha, nullptr);
    ASSERT_EQ(h.Marcado, folha);

    h.Deleta(1); // the root, found by the search; the marked leaf is not touched
    EXPECT_EQ(h.Marcado, nullptr);
    EXPECT_EQ(tree_dump::FlaggedNodes(h.Raiz), std::vector<const CNo*>{});

    h.Desmarca(dc, nullptr);
    h.Marca(dc, 2, nullptr);
    EXPECT_EQ(tree_dump::FlaggedNodes(h.Raiz), std::vector<const CNo*>{h.Marcado});
    DeleteDC(dc);
}

// Deleting the last keys leaves the B-tree's empty root leaf, which is no longer drawn and so
// keeps the width its last measure gave it: a click where its box used to be marked a node
// that shows nothing.
TEST_F(RegressaoFuzz, BTreeEmptiedRootIsNotHitWhereItsOldBoxWas) {
    CBTree t(2);
    tree_dump::InsertKeys(t, "-8 -1");
    HDC dc = CreateRasterDC(400, 300);
    t.Mostra(dc, RECT{10, 0, 375, 300});
    const int x = t.Raiz->Coord.Coluna;
    const int y = t.Raiz->Coord.Linha;
    ASSERT_EQ(t.PreOrderCursorContido(x, y, t.Raiz), t.Raiz); // the drawn box is hit

    t.Deleta(-8);
    t.Deleta(-1);
    ASSERT_EQ(t.RaizB()->QtdChaves, 0);
    t.Mostra(dc, RECT{10, 0, 375, 300});
    EXPECT_EQ(t.PreOrderCursorContido(x, y, t.Raiz), nullptr);
    t.MarcaApontado(dc, x, y, nullptr);
    EXPECT_EQ(t.Marcado, nullptr);
    EXPECT_EQ(tree_dump::FlaggedNodes(t.Raiz), std::vector<const CNo*>{});
    DeleteDC(dc);
}

} // namespace
