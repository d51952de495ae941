// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window goes back to: GetWindowPlacement gives the place MoveWindow set, and
// SetWindowPlacement puts a window there and shows it as asked.
#include "twindow.h"
#include "window_qt.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A window is placed by MoveWindow and read back, then placed by SetWindowPlacement and read back
// again, with queued events drained after each move. Both rounds compare the rectangle as left,
// top, right and bottom. The last calls check that a null window or a null placement is refused.
void Pump() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class Simples : public TWindow {
public:
    Simples() : TWindow(nullptr, "lugar") {
        Attr.W = 300;
        Attr.H = 200;
        Attr.Style = WS_VISIBLE;
    }
};

TEST(LugarDaJanela, OQueMoveWindowPosEOQueSetWindowPlacementPoe) {
    Simples janela;
    ASSERT_NE(DefaultModule()->MakeWindow(&janela), nullptr);
    Pump();
    MoveWindow(janela.HWindow, 40, 50, 320, 210, TRUE);
    Pump();
    WINDOWPLACEMENT lugar;
    // Starts with a different value, so the check below fails if the call leaves the field alone.
    lugar.showCmd = SW_SHOWMAXIMIZED;
    ASSERT_TRUE(GetWindowPlacement(janela.HWindow, &lugar));
    EXPECT_EQ(lugar.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    const RECT& r = lugar.rcNormalPosition;
    // MoveWindow takes a size but the placement holds corners: 40 + 320 = 360 and 50 + 210 = 260.
    EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
              std::vector<int>({40, 50, 360, 260}));

    WINDOWPLACEMENT outro;
    // These are corners too, so the window becomes 250 wide and 160 high.
    outro.rcNormalPosition = RECT{10, 20, 260, 180};
    ASSERT_TRUE(SetWindowPlacement(janela.HWindow, &outro));
    Pump();
    ASSERT_TRUE(GetWindowPlacement(janela.HWindow, &lugar));
    const RECT& p = lugar.rcNormalPosition;
    EXPECT_EQ(std::vector<int>({p.left, p.top, p.right, p.bottom}),
              std::vector<int>({10, 20, 260, 180}));

    EXPECT_FALSE(GetWindowPlacement(nullptr, &lugar));
    EXPECT_FALSE(SetWindowPlacement(janela.HWindow, nullptr));
    janela.Destroy();
}

} // namespace
