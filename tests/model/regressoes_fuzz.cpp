// Faults the operation-sequence fuzzing found, each reduced to the few steps that show it.
#include "ambiente.h"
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

} // namespace
