// SPDX-License-Identifier: GPL-3.0-or-later

// The scroller: ranges and positions kept in bounds, the window told of every change, and the
// view moved by the scroll offset.
#include "support/gdi_leaks.h"
#include "tscroller.h"

#include <gtest/gtest.h>

namespace {

struct Host : TScrollerHost {
    int calls = 0;
    void ScrollerChanged(TScroller&) override { ++calls; }
};

TEST(TScroller, RangesBelowZeroAreNoRange) {
    TScroller s(nullptr, 20, 20, -5, 0);
    EXPECT_EQ(s.XRange, 0);
    EXPECT_EQ(s.YRange, 0);
    EXPECT_EQ(s.XUnit, 20);
    s.ScrollTo(3, 3);
    EXPECT_EQ(s.XPos, 0);
    EXPECT_EQ(s.YPos, 0);
}

TEST(TScroller, ScrollToKeepsThePositionWithinTheRange) {
    struct Row {
        long x, y;
        int wantX, wantY;
    };
    for (const Row& row : {Row{3, 4, 3, 4}, Row{-1, -10, 0, 0}, Row{11, 21, 10, 20},
                           Row{10, 20, 10, 20}, Row{0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        TScroller s(nullptr, 20, 20, 10, 20);
        s.ScrollTo(row.x, row.y);
        EXPECT_EQ(s.XPos, row.wantX);
        EXPECT_EQ(s.YPos, row.wantY);
    }
}

TEST(TScroller, SetRangePullsThePositionIn) {
    TScroller s(nullptr, 20, 20, 10, 20);
    s.ScrollTo(8, 15);
    s.SetRange(5, -1);
    EXPECT_EQ(s.XRange, 5);
    EXPECT_EQ(s.YRange, 0);
    EXPECT_EQ(s.XPos, 5);
    EXPECT_EQ(s.YPos, 0);
    s.ScrollBy(-2, 4);
    EXPECT_EQ(s.XPos, 3);
    EXPECT_EQ(s.YPos, 0);
}

TEST(TScroller, TellsTheWindowOfEachChangeOnly) {
    Host host;
    TScroller s(&host, 20, 20, 10, 20);
    EXPECT_EQ(host.calls, 0);
    s.ScrollTo(2, 3);
    EXPECT_EQ(host.calls, 1);
    s.ScrollTo(2, 3); // no change
    s.ScrollBy(0, 0);
    s.ScrollTo(-4, -4); // clamped to (0, 0): a change
    EXPECT_EQ(host.calls, 2);
    s.SetRange(10, 20); // same range
    EXPECT_EQ(host.calls, 2);
    s.SetRange(30, 20);
    EXPECT_EQ(host.calls, 3);
}

using TScrollerView = GdiLeakCheck;

TEST_F(TScrollerView, BeginViewMovesTheOriginByTheScrollOffsetAndEndViewPutsItBack) {
    HDC dc = CreateRasterDC(100, 60);
    SetViewportOrg(dc, 7, 5);
    TScroller s(nullptr, 20, 20, 10, 10);
    s.ScrollTo(2, 1);
    s.BeginView(dc);
    const POINT o = GetViewportOrg(dc);
    EXPECT_EQ(o.x, 7 - 40);
    EXPECT_EQ(o.y, 5 - 20);
    // What is drawn at logical (50, 30) lands 40 to the left and 20 higher than unscrolled.
    Rectangle(dc, 50, 30, 53, 33);
    EXPECT_EQ(GetDevicePixel(dc, 7 + 10, 5 + 10), RGB(0, 0, 0));
    s.EndView(dc);
    EXPECT_EQ(GetViewportOrg(dc).x, 7);
    EXPECT_EQ(GetViewportOrg(dc).y, 5);
    DeleteDC(dc);
}

} // namespace

namespace {

TEST_F(TScrollerView, UnitsOfTheTwoDirectionsApplyEachToItsOwn) {
    HDC dc = CreateRasterDC(100, 60);
    TScroller s(nullptr, 7, 13, 10, 10);
    s.ScrollTo(3, 2);
    s.BeginView(dc);
    EXPECT_EQ(GetViewportOrg(dc).x, -21);
    EXPECT_EQ(GetViewportOrg(dc).y, -26);
    Rectangle(dc, 21 + 5, 26 + 4, 21 + 8, 26 + 7);
    EXPECT_EQ(GetDevicePixel(dc, 5, 4), RGB(0, 0, 0));
    EXPECT_EQ(GetDevicePixel(dc, 4, 4), RGB(255, 255, 255));
    EXPECT_EQ(GetDevicePixel(dc, 5, 3), RGB(255, 255, 255));
    s.EndView(dc);
    DeleteDC(dc);
}

} // namespace

namespace {

// A drawing that reaches left of (or above) the origin: the position goes below 0 down to the
// minimum and no further, the range setter pulls it in from both sides, and the view shifts the
// other way.
TEST(TScroller, AMinimumBelowZeroLetsThePositionGoThere) {
    struct Row {
        long xMin, yMin; // asked for
        long x, y;       // scrolled to
        int minX, minY, wantX, wantY;
    };
    for (const Row& row : {Row{-4, -2, -3, -1, -4, -2, -3, -1}, Row{-4, -2, -9, -9, -4, -2, -4, -2},
                           Row{3, 5, -1, -1, 0, 0, 0, 0}, Row{-4, 0, 12, 25, -4, 0, 10, 20}}) {
        SCOPED_TRACE(testing::Message() << row.xMin << "," << row.yMin);
        Host host;
        TScroller s(&host, 20, 20, 10, 20);
        s.SetRange(row.xMin, 10, row.yMin, 20);
        EXPECT_EQ(s.XMin, row.minX);
        EXPECT_EQ(s.YMin, row.minY);
        s.ScrollTo(row.x, row.y);
        EXPECT_EQ(s.XPos, row.wantX);
        EXPECT_EQ(s.YPos, row.wantY);
    }
    TScroller s(nullptr, 20, 20, 10, 20);
    s.SetRange(-6, 10, -6, 20);
    s.ScrollTo(-5, -5);
    // A narrower minimum pulls the position up to it; the plain setter back to 0.
    s.SetRange(-2, 10, -3, 20);
    EXPECT_EQ(s.XPos, -2);
    EXPECT_EQ(s.YPos, -3);
    s.SetRange(10, 20);
    EXPECT_EQ(s.XMin, 0);
    EXPECT_EQ(s.XPos, 0);
    EXPECT_EQ(s.YPos, 0);
}

TEST_F(TScrollerView, APositionBelowZeroMovesTheOriginRight) {
    HDC dc = CreateRasterDC(100, 60);
    TScroller s(nullptr, 7, 13, 10, 10);
    s.SetRange(-3, 10, -2, 10);
    s.ScrollTo(-3, -2);
    s.BeginView(dc);
    EXPECT_EQ(GetViewportOrg(dc).x, 21);
    EXPECT_EQ(GetViewportOrg(dc).y, 26);
    // Logical (-21, -26) is the image's corner.
    Rectangle(dc, -21, -26, -18, -23);
    EXPECT_EQ(GetDevicePixel(dc, 0, 0), RGB(0, 0, 0));
    s.EndView(dc);
    EXPECT_EQ(GetViewportOrg(dc).x, 0);
    DeleteDC(dc);
}

} // namespace
