// SPDX-License-Identifier: GPL-3.0-or-later

// The scroller of a window: scroll position and units, and the ranges its scroll bars offer.
// Qt-free, so the tree model can read a window's scroll offset without a window system.
#pragma once

#include "gdi.h"

#include <cstdint>

class TScroller;

// What a scroller tells its window: the range or the position changed (the window moves its
// scroll bars and repaints).
class TScrollerHost {
public:
    virtual void ScrollerChanged(TScroller& scroller) = 0;

protected:
    ~TScrollerHost() = default;
};

class TScroller {
public:
    // XUnit, YUnit: pixels per scroll unit; XRange, YRange: units (zero or negative: no range).
    TScroller(TScrollerHost* window, int xUnit, int yUnit, long xRange, long yRange);
    virtual ~TScroller() = default;

    // New ranges from 0; the position is kept within them.
    void SetRange(long xRange, long yRange);
    // New ranges from xMin, yMin (zero or below: a drawing that reaches left of or above the
    // origin) to xRange, yRange; the position is kept within them.
    void SetRange(long xMin, long xRange, long yMin, long yRange);
    // New position, kept within min .. range. Each of these calls Window->ScrollerChanged when the
    // range or the position actually changes (and Window is set).
    void ScrollTo(long x, long y);
    void ScrollBy(long dx, long dy);

    // Moves the surface's origin by (-XPos * XUnit, -YPos * YUnit) so that painting draws in
    // unscrolled coordinates; EndView puts the origin back.
    void BeginView(HDC dc);
    void EndView(HDC dc);

    TScrollerHost* Window;
    std::int32_t XPos = 0;
    std::int32_t YPos = 0;
    std::int32_t XRange = 0;
    std::int32_t YRange = 0;
    // The lowest positions, never above 0.
    std::int32_t XMin = 0;
    std::int32_t YMin = 0;
    std::int16_t XUnit = 0;
    std::int16_t YUnit = 0;

private:
    POINT savedOrigin_{};
};
