// SPDX-License-Identifier: GPL-3.0-or-later

#include "tscroller.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int32_t Clamp(long value, std::int32_t low, std::int32_t high) {
    return static_cast<std::int32_t>(std::clamp<long>(value, low, high));
}

// A negative range counts as 0. With MinOf giving 0 or less, low never exceeds high in the clamps
// below, which std::clamp requires.
std::int32_t RangeOf(long range) {
    return static_cast<std::int32_t>(std::clamp<long>(range, 0, INT32_MAX));
}

std::int32_t MinOf(long min) {
    return static_cast<std::int32_t>(std::clamp<long>(min, INT32_MIN, 0));
}

} // namespace

TScroller::TScroller(TScrollerHost* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window), XRange(RangeOf(xRange)), YRange(RangeOf(yRange)),
      XUnit(static_cast<std::int16_t>(xUnit)), YUnit(static_cast<std::int16_t>(yUnit)) {}

void TScroller::SetRange(long xRange, long yRange) {
    SetRange(0, xRange, 0, yRange);
}

void TScroller::SetRange(long xMin, long xRange, long yMin, long yRange) {
    const std::int32_t xm = MinOf(xMin);
    const std::int32_t ym = MinOf(yMin);
    const std::int32_t xr = RangeOf(xRange);
    const std::int32_t yr = RangeOf(yRange);
    // The position is fitted to the new bounds before the comparison, so a shrinking range moves
    // it: XPos 50 under a new range of 30 becomes 30.
    const std::int32_t xp = std::clamp(XPos, xm, xr);
    const std::int32_t yp = std::clamp(YPos, ym, yr);
    if (xm == XMin && ym == YMin && xr == XRange && yr == YRange && xp == XPos && yp == YPos)
        return;
    // Every field is written before the host is told, since ScrollerChanged receives this object
    // and may read it.
    XMin = xm;
    YMin = ym;
    XRange = xr;
    YRange = yr;
    XPos = xp;
    YPos = yp;
    if (Window != nullptr)
        Window->ScrollerChanged(*this);
}

void TScroller::ScrollTo(long x, long y) {
    const std::int32_t xp = Clamp(x, XMin, XRange);
    const std::int32_t yp = Clamp(y, YMin, YRange);
    if (xp == XPos && yp == YPos)
        return;
    XPos = xp;
    YPos = yp;
    if (Window != nullptr)
        Window->ScrollerChanged(*this);
}

void TScroller::ScrollBy(long dx, long dy) {
    // ScrollTo clamps the sum, so a step past an end stops there: from XPos 2, a dx of -5 gives 0
    // when XMin is 0.
    ScrollTo(XPos + dx, YPos + dy);
}

void TScroller::BeginView(HDC dc) {
    // The offset is the product of position and unit as the nodes compute it: 16-bit across,
    // 32-bit down.
    savedOrigin_ = GetViewportOrg(dc);
    // Formed in 64 bits first, so that a huge position cannot overflow before the truncation.
    const auto dx = static_cast<std::int16_t>(static_cast<std::int64_t>(XPos) * XUnit);
    const auto dy = static_cast<std::int32_t>(static_cast<std::int64_t>(YPos) * YUnit);
    // Subtracted, so with XPos 10 and XUnit 8 the origin moves 80 pixels left.
    SetViewportOrg(dc, savedOrigin_.x - dx, savedOrigin_.y - dy);
}

// Puts back what the last BeginView saved. There is one slot for it, so the calls come in pairs
// and do not nest.
void TScroller::EndView(HDC dc) {
    SetViewportOrg(dc, savedOrigin_.x, savedOrigin_.y);
}
