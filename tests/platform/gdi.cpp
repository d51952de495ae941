// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface: exact geometry of rectangles, lines and blits on the raster, objects and
// their accounting, state, recording, and surfaces over window images.
#include "gdi_qt.h"
#include "support/gdi_leaks.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// These four colours are the ones Picture has a letter for. A new surface starts white, so kWhite
// in an assertion means that nothing was drawn there. The comparisons are exact, so a shade
// slightly off one of these fails.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The surface as text, one character a pixel, so that a failure shows the shape drawn.
std::string Picture(HDC dc, int w, int h) {
    // The leading newline puts the first row on a line of its own, under the "at x,y" text of the
    // failure message, so that the columns line up.
    std::string s = "\n";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Reading takes device pixels: the viewport origin plays no part, so a test that moved
            // the origin still reads the raster from its top left corner.
            const COLORREF c = GetDevicePixel(dc, x, y);
            s += c == kWhite ? '.' : c == kBlack ? '#' : c == kRed ? 'r' : c == kBlue ? 'b' : '?';
        }
        s += '\n';
    }
    return s;
}

// A surface with its own pen and brush selected, put back and deleted at the end.
class Canvas {
public:
    // The canvas takes over the pen and brush it is given, so callers may pass freshly created
    // ones without keeping them. A null leaves the surface's own object in place: a black solid
    // pen of width 1, or a white brush.
    Canvas(int w, int h, HPEN pen = nullptr, HBRUSH brush = nullptr)
        : dc_(CreateRasterDC(w, h)), pen_(pen), brush_(brush) {
        if (pen_)
            oldPen_ = SelectObject(dc_, pen_);
        if (brush_)
            oldBrush_ = SelectObject(dc_, brush_);
    }
    ~Canvas() {
        // The order matters. DeleteObject refuses an object that is still selected, so the old pen
        // goes back first; otherwise the canvas's pen would stay alive. The surface is deleted
        // last because SelectObject still needs it.
        if (pen_) {
            SelectObject(dc_, oldPen_);
            DeleteObject(pen_);
        }
        if (brush_) {
            SelectObject(dc_, oldBrush_);
            DeleteObject(brush_);
        }
        DeleteDC(dc_);
    }
    // A copy would hold the same handles, and its destructor would delete them a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HPEN pen_;
    HBRUSH brush_;
    // Set only when the matching object was given; the destructor tests pen_ and brush_ and not
    // these.
    HPEN oldPen_ = nullptr;
    HBRUSH oldBrush_ = nullptr;
};

using GdiTest = GdiLeakCheck;

// ---- Rectangle --------------------------------------------------------------------------------

struct RectCase {
    // Becomes the suffix of the test's name, so within one suite it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    int penStyle;
    // Added to the logical coordinates to get device pixels.
    int originX, originY;
    int l, t, r, b; // as passed, logical
    // What must be drawn, device pixels: outline on [L, R) x [T, B) (none when the pen is
    // null), brush inside it.
    int L, T, R, B;
};

// The fixture base already brings in the test class, so the parameter comes from
// WithParamInterface; TestWithParam would add a second test base.
class RectangleGeometry : public GdiLeakCheck, public ::testing::WithParamInterface<RectCase> {};

// The expected colour is worked out for the whole 14 x 12 raster, so a stray pixel outside the
// rectangle fails as well. In the case Plain, the corners (2,3) and (7,8) give red in columns 2
// and 6 and rows 3 and 7, and a blue 3 x 3 block within.
TEST_P(RectangleGeometry, CoversLeftTopAndExcludesRightBottom) {
    const RectCase& c = GetParam();
    Canvas canvas(14, 12, CreatePen(c.penStyle, 1, kRed), CreateSolidBrush(kBlue));
    // The ViewportOrigin case shows the shift: with origin (3,2), the logical corners (-1,-1) and
    // (4,3) become device (2,1) and (7,5).
    SetViewportOrg(canvas.dc(), c.originX, c.originY);
    Rectangle(canvas.dc(), c.l, c.t, c.r, c.b);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 14; ++x) {
            COLORREF want = kWhite;
            if (x >= c.L && x < c.R && y >= c.T && y < c.B) {
                // R and B are exclusive, so the last covered column is R - 1 and the last row is B
                // - 1. A 2 x 2 rectangle has columns L and R - 1 only, so all of it is outline.
                const bool edge = x == c.L || x == c.R - 1 || y == c.T || y == c.B - 1;
                // With a null pen L, T, R, B already describe the smaller filled area, so its rim
                // is brush colour too.
                want = edge && c.penStyle != PS_NULL ? kRed : kBlue;
            }
            // ASSERT stops at the first wrong pixel, so the picture is printed once and not for
            // many pixels.
            ASSERT_EQ(GetDevicePixel(canvas.dc(), x, y), want)
                << "at " << x << "," << y << Picture(canvas.dc(), 14, 12);
        }
}

// For a shape that draws nothing the device bounds are all 0, so the inside test never holds.
// CutAtTheImageEdge keeps negative bounds: its left and top edges lie off the raster, and only
// column 2 and row 2 show red.
INSTANTIATE_TEST_SUITE_P(
    Gdi, RectangleGeometry,
    ::testing::Values(RectCase{"Plain", PS_SOLID, 0, 0, 2, 3, 7, 8, 2, 3, 7, 8},
                      RectCase{"CornersSwapped", PS_SOLID, 0, 0, 7, 8, 2, 3, 2, 3, 7, 8},
                      RectCase{"TwoByTwoIsAllOutline", PS_SOLID, 0, 0, 4, 4, 6, 6, 4, 4, 6, 6},
                      RectCase{"ZeroWidthDrawsNothing", PS_SOLID, 0, 0, 4, 4, 4, 9, 0, 0, 0, 0},
                      RectCase{"ViewportOrigin", PS_SOLID, 3, 2, -1, -1, 4, 3, 2, 1, 7, 5},
                      RectCase{"CutAtTheImageEdge", PS_SOLID, 0, 0, -2, -2, 3, 3, -2, -2, 3, 3},
                      // Without an outline the platform fills one pixel less each way.
                      RectCase{"NullPenFillsOneLess", PS_NULL, 0, 0, 2, 3, 7, 8, 2, 3, 6, 7}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Lines ------------------------------------------------------------------------------------

struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
    // The exact set of device pixels to be black; the rest of the raster must stay white. The
    // entries are written in drawing order, but a set ignores order, so only the coverage is
    // checked.
    std::set<std::pair<int, int>> pixels;
};

class LineGeometry : public GdiLeakCheck, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineGeometry, DrawsFromTheStartAndExcludesTheEnd) {
    const LineCase& c = GetParam();
    // No pen is given, so the lines are drawn with the surface's own black pen of width 1.
    Canvas canvas(10, 10);
    // MoveTo only sets the current position; LineTo draws from there.
    MoveTo(canvas.dc(), c.x0, c.y0);
    LineTo(canvas.dc(), c.x1, c.y1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(GetDevicePixel(canvas.dc(), x, y), c.pixels.count({x, y}) ? kBlack : kWhite)
                << "at " << x << "," << y << Picture(canvas.dc(), 10, 10);
}

// Direction changes the result, because the start is drawn and the end is not: from 2 to 7 covers
// columns 2 to 6, while from 7 to 2 covers 7 down to 3. A line of zero length has its start at its
// excluded end and draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Gdi, LineGeometry,
    ::testing::Values(LineCase{"Rightward", 2, 5, 7, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
                      LineCase{"Leftward", 7, 5, 2, 5, {{7, 5}, {6, 5}, {5, 5}, {4, 5}, {3, 5}}},
                      LineCase{"Downward", 4, 1, 4, 5, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},
                      LineCase{"Upward", 4, 5, 4, 1, {{4, 5}, {4, 4}, {4, 3}, {4, 2}}},
                      LineCase{"Diagonal", 1, 1, 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
                      LineCase{"AntiDiagonal", 5, 1, 1, 5, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
                      LineCase{"ZeroLengthDrawsNothing", 3, 3, 3, 3, {}},
                      LineCase{"CutAtTheImageEdge", -3, 2, 2, 2, {{0, 2}, {1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// This leaves the rounding of the rows open and checks only what must hold for a slope of 3 in 8:
// one pixel in each of columns 0 to 7, rows that never go back up, and none below row 3.
TEST_F(GdiTest, ShallowLineHasOnePixelPerColumn) {
    Canvas canvas(10, 10);
    MoveTo(canvas.dc(), 0, 0);
    LineTo(canvas.dc(), 8, 3);
    // The line starts in row 0, so the first column is held to the same rule as the others.
    int previous = 0;
    for (int x = 0; x < 10; ++x) {
        std::vector<int> ys;
        for (int y = 0; y < 10; ++y)
            if (GetDevicePixel(canvas.dc(), x, y) == kBlack)
                ys.push_back(y);
        // Column 8 holds the excluded end point and column 9 lies past it, so both must be empty.
        if (x >= 8) {
            EXPECT_TRUE(ys.empty()) << "column " << x << Picture(canvas.dc(), 10, 10);
            continue;
        }
        // An ASSERT is needed here: the lines below read ys[0], which does not exist when the
        // column is empty.
        ASSERT_EQ(ys.size(), 1u) << "column " << x << Picture(canvas.dc(), 10, 10);
        EXPECT_GE(ys[0], previous);
        EXPECT_LE(ys[0], 3);
        previous = ys[0];
    }
}

// With origin (2,1) the first line runs along device row 1 from column 1 to 4. The second starts
// where the first ended, so it draws the corner (5,1) that the first left out, and goes down to
// (5,4).
TEST_F(GdiTest, LineToContinuesFromItsEndAndHonoursTheOrigin) {
    Canvas canvas(10, 10, CreatePen(PS_SOLID, 1, kRed));
    SetViewportOrg(canvas.dc(), 2, 1);
    // MoveTo answers the position before the call, which is 0 in x on a new surface.
    EXPECT_EQ(MoveTo(canvas.dc(), -1, 0).x, 0);
    LineTo(canvas.dc(), 3, 0);
    LineTo(canvas.dc(), 3, 4);
    // The answer is the end point passed to the last LineTo, in logical coordinates: (3,4), not
    // the device point (5,5).
    const POINT end = MoveTo(canvas.dc(), 0, 0);
    EXPECT_EQ(end.x, 3);
    EXPECT_EQ(end.y, 4);
    std::set<std::pair<int, int>> want = {{1, 1}, {2, 1}, {3, 1}, {4, 1},
                                          {5, 1}, {5, 2}, {5, 3}, {5, 4}};
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(GetDevicePixel(canvas.dc(), x, y), want.count({x, y}) ? kRed : kWhite)
                << "at " << x << "," << y << Picture(canvas.dc(), 10, 10);
}

// The pen carries a colour and a width, yet its style alone decides that nothing is drawn.
TEST_F(GdiTest, NullPenDrawsNoLine) {
    Canvas canvas(6, 6, CreatePen(PS_NULL, 1, kRed));
    MoveTo(canvas.dc(), 0, 2);
    LineTo(canvas.dc(), 5, 2);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(GetDevicePixel(canvas.dc(), x, 2), kWhite);
}

// ---- Objects ----------------------------------------------------------------------------------

TEST_F(GdiTest, NewSurfaceHasTheDefaultState) {
    HDC dc = CreateRasterDC(4, 4);
    // GetCurrentObject answers the common base type. The cast down is valid because the kind asked
    // for is the kind cast to.
    auto* pen = static_cast<HPEN>(GetCurrentObject(dc, GdiKind::Pen));
    auto* brush = static_cast<HBRUSH>(GetCurrentObject(dc, GdiKind::Brush));
    // The fields are read through these pointers below, so a null must end the test here.
    ASSERT_NE(pen, nullptr);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(pen->style, PS_SOLID);
    EXPECT_EQ(pen->width, 1);
    EXPECT_EQ(pen->color, kBlack);
    EXPECT_EQ(brush->color, kWhite);
    EXPECT_NE(GetCurrentObject(dc, GdiKind::Font), nullptr);
    EXPECT_EQ(GetTextColor(dc), kBlack);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetBkColor(dc), kWhite);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    // The far corner of the 4 x 4 raster shows that the white fill reaches its last pixel.
    EXPECT_EQ(GetDevicePixel(dc, 3, 3), kWhite);
    DeleteDC(dc);
}

// Each setter hands back the value it replaced, so a caller can restore it later. The second call
// of a pair also proves that the first value was stored.
TEST_F(GdiTest, SettersAnswerThePreviousValue) {
    HDC dc = CreateRasterDC(4, 4);
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, OPAQUE), TRANSPARENT);
    EXPECT_EQ(SetTextColor(dc, kRed), kBlack);
    EXPECT_EQ(SetTextColor(dc, kBlue), kRed);
    EXPECT_EQ(SetBkColor(dc, kBlue), kWhite);
    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_EQ(GetStretchBltMode(dc), COLORONCOLOR);
    // The origin may be negative: (5,-7) comes back unchanged from the second call.
    const POINT first = SetViewportOrg(dc, 5, -7);
    EXPECT_EQ(first.x, 0);
    const POINT second = SetViewportOrg(dc, 0, 0);
    EXPECT_EQ(second.x, 5);
    EXPECT_EQ(second.y, -7);
    DeleteDC(dc);
}

TEST_F(GdiTest, SelectObjectAnswersThePreviousObjectOfTheSameKind) {
    HDC dc = CreateRasterDC(4, 4);
    // The surface's own objects are kept here because they must be selected again before the
    // test's objects can be deleted.
    HGDIOBJ defaultPen = GetCurrentObject(dc, GdiKind::Pen);
    HGDIOBJ defaultBrush = GetCurrentObject(dc, GdiKind::Brush);
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    HPEN blue = CreatePen(PS_SOLID, 1, kBlue);
    HBRUSH brush = CreateSolidBrush(kRed);

    EXPECT_EQ(SelectObject(dc, red), defaultPen);
    EXPECT_EQ(SelectObject(dc, brush), defaultBrush); // a brush replaces the brush, not the pen
    // The brush selected in between does not disturb the pen: the answer is still the red pen,
    // because each kind has a place of its own.
    EXPECT_EQ(SelectObject(dc, blue), red);
    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Pen), blue);
    // From here on the surface holds none of the test's pens or brushes, which is what lets the
    // deletes at the end succeed.
    EXPECT_EQ(SelectObject(dc, defaultPen), blue);
    EXPECT_EQ(SelectObject(dc, defaultBrush), brush);
    // Only memory surfaces take bitmaps.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
    // A refusal is answered with null and leaves the bitmap unselected, so it can be deleted while
    // this surface is still there.
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);

    // The element type is spelled out because the handles are pointers to different types, from
    // which no common list type would be deduced.
    for (HGDIOBJ o : std::initializer_list<HGDIOBJ>{red, blue, brush, bitmap})
        EXPECT_TRUE(DeleteObject(o));
    DeleteDC(dc);
}

TEST_F(GdiTest, DeleteObjectRefusesASelectedObjectAndKeepsItAlive) {
    // Counts are compared with the number alive at the start, so objects held elsewhere in the
    // process do not matter.
    const int pens = GdiLiveObjects(GdiKind::Pen);
    HDC dc = CreateRasterDC(8, 4);
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Pen), pens + 1);
    HGDIOBJ old = SelectObject(dc, red);
    // A refused delete changes nothing: the pen stays selected and counted, and the same call
    // succeeds once the old pen is back.
    EXPECT_FALSE(DeleteObject(red));
    EXPECT_EQ(GdiLiveObjects(GdiKind::Pen), pens + 1);
    // Still usable: it draws in red.
    MoveTo(dc, 0, 1);
    // The line covers columns 0 to 2 of row 1, so (1,1) is in its middle.
    LineTo(dc, 3, 1);
    EXPECT_EQ(GetDevicePixel(dc, 1, 1), kRed);
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_EQ(GdiLiveObjects(GdiKind::Pen), pens);
    // The surface's own objects are not counted and survive a delete.
    EXPECT_TRUE(DeleteObject(old));
    // Deleting the surface's own pen answers TRUE and has no effect, so code that deletes whatever
    // SelectObject gave back does no harm.
    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Pen), old);
    DeleteDC(dc);
}

TEST_F(GdiTest, AccountingCountsEachKindAndSurfaces) {
    // The order is pen, brush, font, bitmap; the indexes into this array below depend on it.
    const int before[] = {GdiLiveObjects(GdiKind::Pen), GdiLiveObjects(GdiKind::Brush),
                          GdiLiveObjects(GdiKind::Font), GdiLiveObjects(GdiKind::Bitmap)};
    const int surfaces = GdiLiveSurfaces();
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    HFONT font = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Lucida Casual");
    // A null surface is accepted as the model for a bitmap.
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, 3, 3);
    HDC raster = CreateRasterDC(2, 2);
    // A memory surface is counted like a raster, hence the 2 below. The pens, brushes and fonts
    // that the two surfaces start with add nothing to the object counts, which rise by one only.
    HDC memory = CreateCompatibleDC(raster);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Pen), before[0] + 1);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Brush), before[1] + 1);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Font), before[2] + 1);
    EXPECT_EQ(GdiLiveObjects(GdiKind::Bitmap), before[3] + 1);
    EXPECT_EQ(GdiLiveSurfaces(), surfaces + 2);
    // A memory surface holds its bitmap until the surface is deleted.
    SelectObject(memory, bitmap);
    EXPECT_FALSE(DeleteObject(bitmap));
    // Deleting the surface lets go of the bitmap, even though the old one was never selected back.
    // That is why the last loop can delete the bitmap, and why this must come before it.
    DeleteDC(memory);
    DeleteDC(raster);
    EXPECT_EQ(GdiLiveSurfaces(), surfaces);
    for (HGDIOBJ o : std::initializer_list<HGDIOBJ>{pen, brush, font, bitmap})
        EXPECT_TRUE(DeleteObject(o));
}

// ---- Memory surfaces and blits ----------------------------------------------------------------

COLORREF Pattern(int x, int y) {
    // The red part gives the column and the green part the row: (2,1) is RGB(70, 60, 99). Both
    // stay within a byte up to column 8 and row 5. The overlap test has rows beyond that, but
    // compares none of them.
    return RGB(10 + x * 30, 20 + y * 40, 99);
}

// A bitmap whose every pixel tells where it came from.
HBITMAP PatternBitmap(int w, int h) {
    // Made without a surface, the bitmap has ratio 1, so w x h is also the size of its image. The
    // caller must delete it.
    HBITMAP bitmap = CreateCompatibleBitmap(nullptr, w, h);
    QImage* image = GdiBitmapImage(bitmap);
    // COLORREF keeps red in its low byte and Qt's QRgb keeps it in a higher one, so the value is
    // taken apart and put together again; copying the number would swap red and blue.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->setPixel(x, y, qRgb(GetRValue(Pattern(x, y)), GetGValue(Pattern(x, y)), 99));
    return bitmap;
}

// The image is read straight from the bitmap while it is still selected, so drawing must be
// visible there without first taking it off the surface. Pixel (0,0) is the outline of the default
// black pen and (2,2) is the brush.
TEST_F(GdiTest, DrawingOnAMemorySurfaceChangesItsBitmap) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, 6, 4);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(kBlue);
    HGDIOBJ oldBrush = SelectObject(memory, brush);
    Rectangle(memory, 0, 0, 6, 4);
    SelectObject(memory, oldBrush);
    DeleteObject(brush);
    EXPECT_EQ(GdiBitmapImage(bitmap)->pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(GdiBitmapImage(bitmap)->pixel(2, 2), qRgb(0, 0, 255));
    // The bitmap must leave the surface, or the surface must go, before the delete below can
    // answer TRUE.
    SelectObject(memory, old);
    DeleteDC(memory);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(GdiTest, BitBltCopiesExactlyTheBlock) {
    Canvas canvas(12, 10);
    HBITMAP bitmap = PatternBitmap(6, 4);
    HDC memory = CreateCompatibleDC(canvas.dc());
    SelectObject(memory, bitmap);
    // The origin belongs to the destination surface alone. The source block is still read from
    // (2,1) of the memory surface, whose own origin is 0.
    SetViewportOrg(canvas.dc(), 1, 1);
    BitBlt(canvas.dc(), 4, 4, 3, 2, memory, 2, 1, SRCCOPY); // lands at device (5, 5)
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            // The block is 3 x 2, so it covers columns 5 to 7 and rows 5 and 6. Device (5,5) must
            // show Pattern(2,1) and (7,6) must show Pattern(4,2).
            const bool inside = x >= 5 && x < 8 && y >= 5 && y < 7;
            ASSERT_EQ(GetDevicePixel(canvas.dc(), x, y),
                      inside ? Pattern(x - 5 + 2, y - 5 + 1) : kWhite)
                << "at " << x << "," << y;
        }
    // The surface goes first because it still holds the bitmap, which could not be deleted
    // otherwise.
    DeleteDC(memory);
    DeleteObject(bitmap);
}

TEST_F(GdiTest, BitBltWithinOneSurfaceKeepsAnOverlappingBlockIntact) {
    // The toolbar's pressed look moves a block 2 right and 1 down on the same surface; the other
    // direction must hold as well.
    for (int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        HDC memory = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = PatternBitmap(8, 8);
        SelectObject(memory, bitmap);
        // Forward, the block goes from (1,1) to (3,2); backward, from (3,2) to (1,1). In both
        // cases the two 4 x 4 blocks share columns 3 and 4 and rows 2 to 4, so a plain copy in one
        // fixed order would read pixels it had already overwritten in one of the directions.
        const int sx = dir > 0 ? 1 : 3, sy = dir > 0 ? 1 : 2;
        const int dx = sx + 2 * dir, dy = sy + dir;
        BitBlt(memory, dx, dy, 4, 4, memory, sx, sy, SRCCOPY);
        // The result is compared with the formula and not with the surface, since part of the
        // source has been overwritten by now.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                ASSERT_EQ(GetDevicePixel(memory, dx + x, dy + y), Pattern(sx + x, sy + y))
                    << "at " << x << "," << y;
        DeleteDC(memory);
        DeleteObject(bitmap);
    }
}

struct StretchCase {
    const char* name;
    // Source width and height, then destination width and height.
    int sw, sh, dw, dh;
};

class StretchNearest : public GdiLeakCheck, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(StretchNearest, EachDestinationPixelIsOneSourcePixel) {
    const StretchCase& c = GetParam();
    // One pixel of margin on each side shows whether the stretch writes outside its rectangle.
    Canvas canvas(c.dw + 2, c.dh + 2);
    HBITMAP bitmap = PatternBitmap(c.sw, c.sh);
    HDC memory = CreateCompatibleDC(canvas.dc());
    SelectObject(memory, bitmap);
    // In this mode a pixel is picked and never mixed with its neighbours, so each result can be
    // compared with one exact source pixel.
    SetStretchBltMode(canvas.dc(), COLORONCOLOR);
    StretchBlt(canvas.dc(), 1, 1, c.dw, c.dh, memory, 0, 0, c.sw, c.sh, SRCCOPY);
    for (int y = 0; y < c.dh + 2; ++y)
        for (int x = 0; x < c.dw + 2; ++x) {
            const bool inside = x >= 1 && x <= c.dw && y >= 1 && y <= c.dh;
            // Integer division gives the source pixel, counted from the destination's own corner.
            // From 3 to 5 pixels, the columns 0 to 4 read 0, 0, 1, 1, 2; from 4 to 2 they read 0
            // and 2.
            const COLORREF want = inside ? Pattern((x - 1) * c.sw / c.dw, (y - 1) * c.sh / c.dh)
                                         : kWhite;
            ASSERT_EQ(GetDevicePixel(canvas.dc(), x, y), want) << "at " << x << "," << y;
        }
    DeleteDC(memory);
    DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Gdi, StretchNearest,
                         ::testing::Values(StretchCase{"Identity", 3, 2, 3, 2},
                                           StretchCase{"DoubledRepeatsEachPixel", 2, 2, 4, 4},
                                           StretchCase{"HalvedDropsOddPixels", 4, 4, 2, 2},
                                           StretchCase{"ThreeToFive", 3, 3, 5, 5},
                                           StretchCase{"WideAndShort", 2, 4, 6, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stretch mode stays at its default here, so plain enlargement must also come out right
// without COLORONCOLOR. The points (1,1) and (2,1) lie on either side of the line between two
// quadrants.
TEST_F(GdiTest, StretchBltOfTwoByTwoGivesFourQuadrants) {
    Canvas canvas(4, 4);
    HBITMAP bitmap = PatternBitmap(2, 2);
    HDC memory = CreateCompatibleDC(canvas.dc());
    SelectObject(memory, bitmap);
    StretchBlt(canvas.dc(), 0, 0, 4, 4, memory, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 1, 1), Pattern(0, 0));
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 2, 1), Pattern(1, 0));
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 1, 2), Pattern(0, 1));
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 3, 3), Pattern(1, 1));
    DeleteDC(memory);
    DeleteObject(bitmap);
}

TEST_F(GdiTest, LoadBitmapLoadsTheProgramsPictures) {
    struct Row {
        const char* name;
        int w, h;
    };
    for (const Row& row : {Row{"Fundo", 640, 480}, Row{"BMPSobre", 399, 299}}) {
        SCOPED_TRACE(row.name);
        HBITMAP bitmap = LoadBitmap(nullptr, row.name);
        // The size is read through the pointer next, so a picture that is not found must stop the
        // test.
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->Width(), row.w);
        EXPECT_EQ(bitmap->Height(), row.h);
        EXPECT_TRUE(DeleteObject(bitmap));
    }
}

// The program's pictures are read by Qt's own reader of their format: asked to guess, Qt
// would first load every image plugin installed (the SVG one with the whole SVG module).
TEST_F(GdiTest, ProgramsPicturesReadWithoutLoadingImagePlugins) {
    // On Linux this file lists the libraries mapped into the process, and Qt keeps its image
    // plugins in a folder named imageformats. Where the file cannot be opened the answer is false.
    auto pluginsLoaded = [] {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find("imageformats") != std::string::npos)
                return true;
        return false;
    };
    // A loaded plugin normally stays mapped, so after an earlier test loaded one nothing could be
    // learnt here.
    if (pluginsLoaded())
        GTEST_SKIP() << "an earlier test of this process loaded them; run this test alone";
    HBITMAP fundo = LoadBitmap(nullptr, "Fundo");
    ASSERT_NE(fundo, nullptr);
    const QImage pixels = *GdiBitmapImage(fundo);
    const QImage icon = ReadResourceImage(QStringLiteral(":/icons/INovo.bmp"));
    // This check must stay ahead of the QImage constructors below: those let Qt guess the format
    // and may load the plugins themselves.
    EXPECT_FALSE(pluginsLoaded());
    EXPECT_FALSE(icon.isNull());
    // A missing resource gives a null image or an invalid size, not a failure of the program.
    EXPECT_TRUE(ReadResourceImage(QStringLiteral(":/icons/NaoExiste.png")).isNull());
    EXPECT_FALSE(ResourceImageSize(QStringLiteral(":/bitmaps/NaoExiste.bmp")).isValid());

    // The very pixels Qt's guessing reader gives.
    EXPECT_EQ(pixels,
              QImage(QStringLiteral(":/bitmaps/Fundo.bmp")).convertToFormat(pixels.format()));
    DeleteObject(fundo);
    int pictures = 0;
    for (const char* folder : {":/bitmaps/", ":/icons/"})
        for (const QString& name : QDir(QString::fromLatin1(folder)).entryList()) {
            SCOPED_TRACE(folder + name.toStdString());
            // Qt's own reading is the reference: the program's readers must agree with it on both
            // the pixels and the size of whatever the folders hold.
            const QImage qt(folder + name);
            EXPECT_EQ(ReadResourceImage(folder + name), qt);
            EXPECT_EQ(ResourceImageSize(folder + name), qt.size());
            ++pictures;
        }
    // Without this, an empty listing would let the loop pass without comparing anything.
    EXPECT_GT(pictures, 10);
}

// The program's own reader of 8-bit bitmaps takes nothing it cannot check: a bitmap cut short,
// of another depth, packed, or with parts pointing past its end is left to Qt's reader.
TEST_F(GdiTest, DecodeIndexedBitmapRefusesWhatItCannotRead) {
    QFile file(QStringLiteral(":/icons/INovo.bmp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    // The unchanged file must decode first; otherwise the refusals below would prove nothing about
    // the damage done to it.
    ASSERT_FALSE(DecodeIndexedBitmap(good).isNull());
    // Gives a copy of the good file with one field overwritten, lowest byte first as the format
    // stores numbers. For example, with(28, 24, 2) writes 24 and then 0 at bytes 28 and 29. The
    // original stays intact for the next case.
    auto with = [&good](int at, std::uint32_t value, int bytes) {
        QByteArray b = good;
        for (int i = 0; i < bytes; ++i)
            b[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        return b;
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Most rows spoil one header field of a file that is otherwise good, so a row that decodes
    // points to one lacking check. The cut at 54 bytes leaves just the two headers, 14 and 40
    // bytes long, and the pixel offset of 100 falls within the palette that follows them.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"header only", good.left(54)},
        {"last row cut", good.left(good.size() - 1)},
        {"not BM", with(0, 'X', 1)},
        {"24 bits", with(28, 24, 2)},
        {"run-length packed", with(30, 1, 4)},
        {"pixels past the end", with(10, 0x7fffffff, 4)},
        {"palette over the pixels", with(10, 100, 4)},
        {"info header past the end", with(14, 0x10000000, 4)},
        {"no width", with(18, 0, 4)},
        {"no height", with(22, 0, 4)},
        {"width past 16 bits", with(18, 40000, 4)},
        {"300 colours", with(46, 300, 4)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(DecodeIndexedBitmap(c.bytes).isNull()) << c.what;

    // A top-down bitmap (negative height) keeps its rows in order.
    const QImage upsideDown = DecodeIndexedBitmap(good);
    // Only the sign of the height changes, from 32 to -32, while the rows keep their place in the
    // file. The same bytes are then read from the top down, so the picture comes out flipped.
    const QImage topDown = DecodeIndexedBitmap(with(22, static_cast<std::uint32_t>(-32), 4));
    ASSERT_FALSE(topDown.isNull());
    // The second argument asks for the vertical flip; the first would swap left and right.
    EXPECT_EQ(topDown.mirrored(false, true), upsideDown);
}

TEST_F(GdiTest, LoadBitmapOfAMissingPictureIsNull) {
    // An unknown name and an empty one both give null, which callers must test before using the
    // bitmap.
    EXPECT_EQ(LoadBitmap(nullptr, "NaoExiste"), nullptr);
    EXPECT_EQ(LoadBitmap(nullptr, ""), nullptr);
}

// The loaded background copied straight from its 8-bit pixels gives the very pixels that its
// 32-bit copy, selected into a memory surface, gives: one to one, stretched either way, clipped
// by the surface's edges, from a part of the picture.
TEST_F(GdiTest, StretchBitmapOfALoadedPictureMatchesTheCopyFromAMemorySurface) {
    struct Row {
        const char* name;
        int x, y, w, h, sx, sy, sw, sh;
    };
    // The rows mix scaling with clipping. Enlarged runs from (-5,-7) to (996,726) and so is cut on
    // all four sides of the 700 x 520 surface. PartReachingPastThePicture asks for 100 x 100 from
    // (600,400), of which only 40 x 80 lies in the 640 x 480 picture.
    const Row rows[] = {
        {"OneToOne", 0, 0, 640, 480, 0, 0, 640, 480},
        {"Halved", 3, 2, 320, 240, 0, 0, 640, 480},
        {"Enlarged", -5, -7, 1001, 733, 0, 0, 640, 480},
        {"OddSizePastTheEdges", -11, 9, 517, 701, 0, 0, 640, 480},
        {"PartOfThePicture", 4, 4, 300, 200, 100, 50, 250, 190},
        {"PartReachingPastThePicture", 0, 0, 200, 200, 600, 400, 100, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Canvas straight(700, 520);
        Canvas selected(700, 520);
        // Two separate loads are needed: one is drawn while its 32-bit pixels have not been asked
        // for, the other goes through a memory surface. Asking for the image of the first before
        // StretchBitmap would test the wrong path.
        HBITMAP fresh = LoadBitmap(nullptr, "Fundo");
        HBITMAP other = LoadBitmap(nullptr, "Fundo");
        ASSERT_NE(fresh, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_TRUE(
            StretchBitmap(straight.dc(), r.x, r.y, r.w, r.h, fresh, r.sx, r.sy, r.sw, r.sh));
        HDC memory = CreateCompatibleDC(selected.dc());
        HGDIOBJ before = SelectObject(memory, other);
        StretchBlt(selected.dc(), r.x, r.y, r.w, r.h, memory, r.sx, r.sy, r.sw, r.sh, SRCCOPY);
        // Taking the bitmap off the surface here frees it for the delete at the end of the loop.
        SelectObject(memory, before);
        DeleteDC(memory);
        const QImage* a = GdiSurfaceImage(straight.dc());
        const QImage* b = GdiSurfaceImage(selected.dc());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // Differences are counted instead of asserted one by one, so a failure tells in a single
        // number how far apart the two surfaces are.
        int differ = 0;
        for (int y = 0; y < a->height(); ++y)
            for (int x = 0; x < a->width(); ++x)
                differ += a->pixel(x, y) != b->pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0);
        // The picture did reach the surface: near its first corner on the surface the canvas's
        // white is gone.
        EXPECT_NE(GetDevicePixel(straight.dc(), std::max(r.x, 0) + 1, std::max(r.y, 0) + 1),
                  kWhite);
        // Its 32-bit pixels, made afterwards, are the same picture.
        const QImage* late = GdiBitmapImage(fresh);
        const QImage* early = GdiBitmapImage(other);
        ASSERT_NE(late, nullptr);
        EXPECT_TRUE(*late == *early);
        EXPECT_EQ(fresh->Width(), 640);
        EXPECT_EQ(fresh->Height(), 480);
        DeleteObject(fresh);
        DeleteObject(other);
    }
}

TEST_F(GdiTest, StretchBitmapWithoutASurfaceOrABitmapDrawsNothing) {
    Canvas canvas(8, 8);
    HBITMAP picture = LoadBitmap(nullptr, "Fundo");
    // Either handle missing makes the call answer FALSE; the canvas's white pixel below shows that
    // nothing was drawn before the refusal.
    EXPECT_FALSE(StretchBitmap(nullptr, 0, 0, 8, 8, picture, 0, 0, 640, 480));
    EXPECT_FALSE(StretchBitmap(canvas.dc(), 0, 0, 8, 8, nullptr, 0, 0, 640, 480));
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 4, 4), kWhite);
    DeleteObject(picture);
}

// ---- Recording --------------------------------------------------------------------------------

TEST_F(GdiTest, RecordingKeepsLogicalCoordinatesAndTheStateInForce) {
    Canvas canvas(40, 30, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue));
    HDC dc = canvas.dc();
    // Set before recording starts, yet the entries below hold 1,2,10,12 and not 6,8,15,18: the
    // origin is not added to what is recorded.
    SetViewportOrg(dc, 5, 6);
    SetRecording(dc, true);
    Rectangle(dc, 1, 2, 10, 12);
    // The setters make no entry of their own. They change what later entries carry, while the
    // rectangle recorded before keeps OPAQUE.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kRed);
    // MoveTo makes no entry either; the line's entry carries the start point (0,0) along with its
    // end.
    MoveTo(dc, 0, 0);
    LineTo(dc, 7, 3);
    RECT r{2, 3, 20, 15};
    DrawText(dc, "ab", -1, &r, DT_SINGLELINE | DT_CENTER);
    SetRecording(dc, false);
    Rectangle(dc, 0, 0, 3, 3); // not recorded

    const auto& rec = Recorded(dc);
    // The count is asserted because the entries are indexed below. Three of them also show that
    // the rectangle drawn after recording stopped was left out.
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(rec[0].op, DrawOp::Rectangle);
    EXPECT_EQ(std::vector<int>({rec[0].x1, rec[0].y1, rec[0].x2, rec[0].y2}),
              std::vector<int>({1, 2, 10, 12}));
    EXPECT_EQ(rec[0].penColor, kRed);
    EXPECT_EQ(rec[0].brushColor, kBlue);
    EXPECT_EQ(rec[0].bkMode, OPAQUE);
    EXPECT_EQ(rec[1].op, DrawOp::Line);
    EXPECT_EQ(std::vector<int>({rec[1].x1, rec[1].y1, rec[1].x2, rec[1].y2}),
              std::vector<int>({0, 0, 7, 3}));
    EXPECT_EQ(rec[2].op, DrawOp::DrawText);
    EXPECT_EQ(rec[2].text, "ab");
    EXPECT_EQ(rec[2].format, DT_SINGLELINE | DT_CENTER);
    EXPECT_EQ(rec[2].textColor, kRed);
    EXPECT_EQ(rec[2].bkMode, TRANSPARENT);

    SetRecording(dc, true); // starting again forgets what was recorded
    EXPECT_TRUE(Recorded(dc).empty());
}

TEST_F(GdiTest, RecordedBoundsHoldEveryPrimitive) {
    Canvas canvas(40, 30, CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue));
    HDC dc = canvas.dc();
    SetRecording(dc, true);
    bool empty = false;
    // The flag tells an empty recording apart from a real rectangle, so it must be looked at
    // before the bounds are used.
    RecordedBounds(Recorded(dc), &empty);
    EXPECT_TRUE(empty);

    Rectangle(dc, 5, 6, 10, 12);
    MoveTo(dc, -3, 8);
    LineTo(dc, 7, 20); // a line's end point counts: it bounds the drawing's extent
    TextOut(dc, 30, 1, "1", 1);
    const RECT b = RecordedBounds(Recorded(dc), &empty);
    EXPECT_FALSE(empty);
    // The left edge and the bottom come from the line, the top from the text at row 1. The bottom
    // is exclusive: the line's end in row 20 gives 21.
    EXPECT_EQ(b.left, -3);
    EXPECT_EQ(b.top, 1);
    EXPECT_EQ(b.bottom, 21);
    EXPECT_GT(b.right, 31); // the text's cell is measured, not taken as a point
    EXPECT_LT(b.right, 60);
}

TEST_F(GdiTest, RecordingDoesNotChangeWhatIsDrawn) {
    auto scene = [](HDC dc) {
        Rectangle(dc, 2, 2, 30, 20);
        MoveTo(dc, 0, 25);
        LineTo(dc, 39, 29);
        RECT r{2, 2, 30, 20};
        DrawText(dc, "42", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    };
    HDC plain = CreateRasterDC(40, 30);
    HDC recorded = CreateRasterDC(40, 30);
    SetRecording(recorded, true);
    scene(plain);
    scene(recorded);
    // Compares the whole images, text included.
    EXPECT_EQ(*GdiSurfaceImage(plain), *GdiSurfaceImage(recorded));
    // Shows that recording really was on; otherwise the images would match for no reason.
    EXPECT_EQ(Recorded(recorded).size(), 3u);
    DeleteDC(plain);
    DeleteDC(recorded);
}

TEST_F(GdiTest, TextUnderAViewportOriginLandsWhereTheMovedTextWould) {
    // Both ways of writing: DrawText in a box and TextOut at a point.
    auto escreve = [](HDC dc, int x, int y) {
        RECT r{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
               static_cast<std::int16_t>(x + 30), static_cast<std::int16_t>(y + 20)};
        DrawText(dc, "42", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        TextOut(dc, x, y + 20, "7", 1);
    };
    HDC movido = CreateRasterDC(80, 60);
    HDC direto = CreateRasterDC(80, 60);
    // The origin (25,12) added to (2,3) gives (27,15), the very point at which the other surface
    // is drawn on directly.
    SetViewportOrg(movido, 25, 12);
    escreve(movido, 2, 3);
    escreve(direto, 27, 15);
    EXPECT_EQ(*GdiSurfaceImage(movido), *GdiSurfaceImage(direto));
    // And something was written there, inside the box.
    bool tinta = false;
    // Two blank images would also be equal, so some ink must be found. The box is 30 x 20 from
    // (27,15), thus columns 27 to 56 and rows 15 to 34; TextOut writes from row 35 on, so the ink
    // found here is that of DrawText.
    for (int y = 15; y < 35; ++y)
        for (int x = 27; x < 57; ++x)
            tinta = tinta || GetDevicePixel(movido, x, y) != kWhite;
    EXPECT_TRUE(tinta);
    DeleteDC(movido);
    DeleteDC(direto);
}

TEST_F(GdiTest, DeviceCoordinatesWrapAt16BitsAsTheModelsDo) {
    // Drawing x 33000 is -32536 in the model's 16 bits; seen from a scroll offset of 32760 it
    // lies at device x 240, as the unwrapped arithmetic says.
    Canvas canvas(300, 10, nullptr, nullptr);
    // Traced: -32536 plus the origin -32760 is -65296, and adding 65536 gives 240. The other edge,
    // 33010, lands on 250 in the same way and is excluded, so the last column drawn is 249.
    SetViewportOrg(canvas.dc(), -32760, 0);
    // Keeps the low 16 bits and reads them as a signed number: 33000 becomes 33000 - 65536 =
    // -32536.
    const auto w16 = [](int v) { return static_cast<int>(static_cast<std::int16_t>(v)); };
    Rectangle(canvas.dc(), w16(33000), 2, w16(33010), 6);
    MoveTo(canvas.dc(), w16(33000), 8);
    LineTo(canvas.dc(), w16(33010), 8);
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 240, 2), kBlack);
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 249, 5), kBlack);
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 239, 2), kWhite);
    EXPECT_EQ(GetDevicePixel(canvas.dc(), 245, 8), kBlack);
}

// ---- What misses the image ---------------------------------------------------------------

TEST_F(GdiTest, RectVisibleAnswersWhetherARectangleReachesTheImage) {
    struct Case {
        const char* name;
        RECT r;
        int originX, originY;
        double ratio;
        BOOL want;
    };
    // The image is 20 x 10, and right and bottom are exclusive. Column 20 is therefore already
    // outside, and a rectangle from -5 to 0 ends in row -1. OriginBringsItIn moves -10..-5 by 8 to
    // -2..3, which reaches columns 0 to 2. SpanningTheImage has no corner within the image and
    // still counts.
    const Case cases[] = {
        {"Inside", {2, 2, 5, 5}, 0, 0, 1.0, TRUE},
        {"LastPixel", {19, 9, 25, 15}, 0, 0, 1.0, TRUE},
        {"RightEdgeIsOutside", {20, 0, 25, 5}, 0, 0, 1.0, FALSE},
        {"AboveIsOutside", {0, -5, 5, 0}, 0, 0, 1.0, FALSE},
        {"CornersSwapped", {5, 5, 2, 2}, 0, 0, 1.0, TRUE},
        {"SpanningTheImage", {-50, -50, 50, 50}, 0, 0, 1.0, TRUE},
        {"OriginBringsItIn", {-10, 0, -5, 5}, 8, 0, 1.0, TRUE},
        {"OriginTakesItOut", {0, 0, 5, 5}, 0, -5, 1.0, FALSE},
        // The size is logical: a ratio-2 image of 20 x 10 logical pixels ends at x = 20 too.
        {"RatioTwoLastPixel", {19, 9, 21, 11}, 0, 0, 2.0, TRUE},
        {"RatioTwoPastTheEnd", {20, 0, 30, 5}, 0, 0, 2.0, FALSE},
    };
    for (const Case& c : cases) {
        HDC dc = CreateRasterDC(20, 10, c.ratio);
        SetViewportOrg(dc, c.originX, c.originY);
        EXPECT_EQ(RectVisible(dc, &c.r), c.want) << c.name;
        // While recording, the answer is TRUE even for the rectangles that were just refused,
        // because a recording also takes what lies off the image. Code that skips invisible shapes
        // then skips none.
        SetRecording(dc, true);
        EXPECT_EQ(RectVisible(dc, &c.r), TRUE) << c.name << ": a recording holds everything";
        DeleteDC(dc);
    }
}

TEST_F(GdiTest, PrimitivesOffTheImageAreRecordedAndChangeNoPixel) {
    Canvas canvas(20, 10, CreatePen(PS_SOLID, 3, kRed), CreateSolidBrush(kBlue));
    HDC dc = canvas.dc();
    SetRecording(dc, true);
    // The shapes miss the image to the right, above left, below and to the right again, so
    // clipping is tried on several sides.
    Rectangle(dc, 30, 2, 40, 8);
    MoveTo(dc, -20, -5);
    LineTo(dc, -2, -30);
    RECT far{100, 100, 140, 120};
    // The text is still measured when it lies off the image, so the answer stays positive.
    EXPECT_GT(DrawText(dc, "17", -1, &far, DT_SINGLELINE | DT_VCENTER | DT_CENTER), 0);
    TextOut(dc, 60, 0, "8", 1);
    ASSERT_EQ(Recorded(dc).size(), 4u);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(GetDevicePixel(dc, x, y), kWhite) << "at " << x << "," << y;
    // A wide pen's line just outside still reaches in by its width.
    MoveTo(dc, -1, 0);
    LineTo(dc, -1, 9);
    EXPECT_EQ(GetDevicePixel(dc, 0, 4), kRed) << Picture(dc, 20, 10);
}

// ---- Surfaces of another device pixel ratio ------------------------------------------------

// Shapes whose every edge lies on whole logical pixels: at any ratio they are the ratio-1
// picture with each pixel made a block.
void Shapes(HDC dc) {
    // The function makes and deletes its own objects and leaves the surface's pen, brush and
    // origin as it found them, so it can run on several surfaces in turn within a leak-checked
    // test.
    HPEN red = CreatePen(PS_SOLID, 1, kRed);
    // Pen widths are logical: this one must be 4 device pixels wide at ratio 2 and 6 at ratio 3.
    HPEN thick = CreatePen(PS_SOLID, 2, kBlack);
    HPEN none = CreatePen(PS_NULL, 1, kBlack);
    HBRUSH blue = CreateSolidBrush(kBlue);
    HGDIOBJ oldPen = SelectObject(dc, red);
    HGDIOBJ oldBrush = SelectObject(dc, blue);
    Rectangle(dc, 1, 1, 9, 7);
    SelectObject(dc, thick);
    Rectangle(dc, 10, 1, 17, 8);
    SelectObject(dc, none);
    Rectangle(dc, 18, 2, 23, 6);
    SelectObject(dc, red);
    // The lines are drawn under a shifted origin, so the shift has to be scaled as well; the first
    // runs along logical row 10 from column 2 up to, but not including, 22.
    SetViewportOrg(dc, 2, 1);
    // The four lines are a level one, an exact diagonal, a shallow one going left and a steep one
    // going up, so either axis leads and steps go both ways.
    for (const auto& [x0, y0, x1, y1] : std::vector<std::array<int, 4>>{
             {0, 9, 20, 9}, {1, 10, 7, 16}, {22, 10, 9, 15}, {3, 17, 4, 11}}) {
        MoveTo(dc, x0, y0);
        LineTo(dc, x1, y1);
    }
    // The blits below are placed without a shift, so the origin has to return to 0 here.
    SetViewportOrg(dc, 0, 0);
    // A ratio-1 picture, copied and enlarged, and a block of the surface copied onto itself.
    HBITMAP pattern = PatternBitmap(4, 3);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ oldBitmap = SelectObject(memory, pattern);
    BitBlt(dc, 24, 1, 4, 3, memory, 0, 0, SRCCOPY);
    // A 3 x 3 part starting at column 1 becomes 6 x 6, so each picture pixel is doubled on top of
    // the surface's own ratio.
    StretchBlt(dc, 24, 5, 6, 6, memory, 1, 0, 3, 3, SRCCOPY);
    // The 8 x 6 block at (1,1) is exactly the first rectangle, outline included; its copy ends at
    // column 31 and row 18, within the 34 x 20 surface of the test.
    BitBlt(dc, 24, 13, 8, 6, dc, 1, 1, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteDC(memory);
    DeleteObject(pattern);
    // Both go back before the deletes, since the red pen and the blue brush are still selected and
    // would be refused.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(red);
    DeleteObject(thick);
    DeleteObject(none);
    DeleteObject(blue);
}

TEST_F(GdiTest, AtAnotherRatioShapesKeepTheirLogicalGeometry) {
    constexpr int w = 34, h = 20;
    HDC one = CreateRasterDC(w, h);
    Shapes(one);
    for (const int ratio : {2, 3}) {
        HDC fine = CreateRasterDC(w, h, ratio);
        // The size is asserted first, so that the loops below read only pixels that exist.
        ASSERT_EQ(GdiSurfaceImage(fine)->size(), QSize(w * ratio, h * ratio));
        Shapes(fine);
        // Dividing by the ratio finds the logical pixel that a device pixel belongs to: at ratio
        // 3, device column 7 is logical column 2. All device pixels of a block must therefore have
        // the colour of that one pixel.
        for (int y = 0; y < h * ratio; ++y)
            for (int x = 0; x < w * ratio; ++x)
                ASSERT_EQ(GetDevicePixel(fine, x, y), GetDevicePixel(one, x / ratio, y / ratio))
                    << "ratio " << ratio << " at device " << x << "," << y << Picture(one, w, h);
        DeleteDC(fine);
    }
    DeleteDC(one);
}

TEST_F(GdiTest, BitmapsMadeForAFineSurfaceShareItsRatio) {
    HDC fine = CreateRasterDC(10, 10, 2.0);
    HBITMAP bitmap = CreateCompatibleBitmap(fine, 6, 4);
    // Width and Height answer the logical size, while the image behind them has twice as many
    // pixels each way.
    EXPECT_EQ(bitmap->Width(), 6);
    EXPECT_EQ(bitmap->Height(), 4);
    EXPECT_EQ(GdiBitmapImage(bitmap)->size(), QSize(12, 8));
    // Drawn on through a memory surface and copied back, it keeps the device detail: a block
    // copied from it is not the ratio-1 copy enlarged.
    HDC memory = CreateCompatibleDC(fine);
    HGDIOBJ old = SelectObject(memory, bitmap);
    GdiBitmapImage(bitmap)->setPixel(1, 1, qRgb(255, 0, 0)); // one device pixel
    // Logical (2,2) is device (4,4) at ratio 2, so the marked pixel (1,1) must land on (5,5). Its
    // neighbours stay black, the colour a new bitmap starts with; if the copy went through logical
    // pixels, the mark would be lost or spread over the block.
    BitBlt(fine, 2, 2, 6, 4, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(GetDevicePixel(fine, 5, 5), kRed);
    EXPECT_EQ(GetDevicePixel(fine, 4, 4), kBlack);
    EXPECT_EQ(GetDevicePixel(fine, 5, 4), kBlack);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    DeleteDC(fine);
}

TEST_F(GdiTest, DamageOnAFineImageIsReportedInDevicePixels) {
    QImage image(40, 20, QImage::Format_RGB32);
    // The surface takes its ratio from the image, so this must be set before the surface is made.
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    std::vector<QRect> damage;
    // The callback keeps a reference to the vector, which must live as long as the surface.
    HDC dc = CreateDCOnImage(&image, [&](const QRect& r) { damage.push_back(r); });
    Rectangle(dc, 3, 2, 8, 6);
    ASSERT_EQ(damage.size(), 1u);
    // Logical (3,2) to (8,6) becomes device (6,4) to (16,12), reported as position (6,4) and size
    // 10 x 8. It comes as one report for outline and fill together.
    EXPECT_EQ(damage[0], QRect(6, 4, 10, 8));
    EXPECT_EQ(image.pixel(6, 4), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(5, 4), qRgb(255, 255, 255));
    DeleteDC(dc);
}

// ---- Device capabilities ----------------------------------------------------------------------

TEST_F(GdiTest, ColourCountIsThatOfADeepDisplayUnlessSimulated) {
    HDC dc = CreateRasterDC(2, 2);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    // The simulated count takes no surface as argument and shows at once on one that already
    // exists.
    for (int count : {16, 20, 2}) {
        SetSimulatedColorCount(count);
        EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), count);
    }
    // The setting is not tied to the surface and would outlive this test, so -1 puts the real
    // answer back for the tests that follow.
    SetSimulatedColorCount(-1);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    DeleteDC(dc);
}

// Right and bottom are exclusive, as in Rectangle: for 10..40 by 20..30 the last point inside is
// (39,29).
TEST(GdiRect, PtInRectIncludesLeftTopOnly) {
    RECT r;
    SetRect(&r, 10, 20, 40, 30);
    EXPECT_TRUE(PtInRect(&r, POINT{10, 20}));
    EXPECT_TRUE(PtInRect(&r, POINT{39, 29}));
    EXPECT_FALSE(PtInRect(&r, POINT{40, 25}));
    EXPECT_FALSE(PtInRect(&r, POINT{20, 30}));
    EXPECT_FALSE(PtInRect(&r, POINT{9, 25}));
}

// ---- Window surfaces --------------------------------------------------------------------------

struct FakeWindow : WindowHandle {
    // The window owns this image and hands out its address, so the window must outlive any surface
    // drawn on it.
    QImage backing{30, 20, QImage::Format_RGB32};
    std::vector<QRect> damage;
    // A QImage made from a size alone has undefined pixels, so it is filled before anything is
    // compared.
    FakeWindow() { backing.fill(Qt::white); }
    QImage* BackingImage() override { return &backing; }
    void Damaged(const QRect& r) override { damage.push_back(r); }
    // Damage may come in several pieces or be larger than the shape. This joins the pieces, takes
    // them away from the wanted rectangle and accepts only if nothing is left over.
    bool Covered(const QRect& r) const {
        QRegion all;
        for (const QRect& d : damage)
            all += d;
        return (QRegion(r) - all).isEmpty();
    }
};

TEST_F(GdiTest, WindowSurfaceDrawsOnTheBackingImageAndReportsDamage) {
    FakeWindow window;
    HDC dc = GetDC(&window);
    SetViewportOrg(dc, 20, 0); // damage is reported in device pixels
    // With origin 20 this covers device columns 2 to 7 and rows 2 to 5, which is QRect(2, 2, 6,
    // 4). The line below covers columns 0 to 9 of row 10.
    Rectangle(dc, -18, 2, -12, 6);
    MoveTo(dc, -20, 10);
    LineTo(dc, -10, 10);
    // The surface is released before the image is read, so whatever it still held must have
    // reached the image by then.
    EXPECT_EQ(ReleaseDC(&window, dc), 1);
    EXPECT_EQ(window.backing.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(window.backing.pixel(4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(window.backing.pixel(9, 10), qRgb(0, 0, 0));
    EXPECT_TRUE(window.Covered(QRect(2, 2, 6, 4)));
    EXPECT_TRUE(window.Covered(QRect(0, 10, 10, 1)));
}

TEST_F(GdiTest, SurfaceOnImageReportsToItsCallbackAndSurvivesAResize) {
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    std::vector<QRect> damage;
    HDC dc = CreateDCOnImage(&image, [&](const QRect& r) { damage.push_back(r); });
    RECT r{0, 0, 10, 10};
    DrawText(dc, "8", -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    ASSERT_FALSE(damage.empty());
    // The window layer releases the image before it changes it; drawing then starts afresh.
    GdiReleaseImage(&image);
    // The assignment replaces the pixels and the size but keeps the same QImage object, so the
    // address that the surface was given stays valid.
    image = QImage(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    // This lies outside the old 10 x 10 image, so it can appear only if the surface has taken up
    // the new size.
    Rectangle(dc, 15, 15, 18, 18);
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 0));
    EXPECT_EQ(damage.back(), QRect(15, 15, 3, 3));
    DeleteDC(dc);
}

TEST_F(GdiTest, TwoSurfacesOnOneImageBothLand) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC a = CreateDCOnImage(&image);
    HDC b = CreateDCOnImage(&image);
    RECT left{0, 0, 20, 20};
    RECT right{20, 0, 40, 20};
    SetTextColor(a, kRed);
    SetTextColor(b, kBlue);
    DrawText(a, "8", -1, &left, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    DrawText(b, "8", -1, &right, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // The first surface draws again after the second one has drawn on the same image. Each must
    // work on the current pixels and not on a copy of its own from before.
    DrawText(a, "8", -1, &right, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    int red = 0, blue = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            red += image.pixel(x, y) == qRgb(255, 0, 0);
            // Blue is counted in the left half alone, where the second surface never wrote; blue
            // left in the right half would not count. Red is counted over the whole image.
            blue += x < 20 && image.pixel(x, y) == qRgb(0, 0, 255);
        }
    EXPECT_GT(red, 0);
    EXPECT_EQ(blue, 0);
    DeleteDC(a);
    DeleteDC(b);
}

TEST_F(GdiTest, SurfaceOfNoWindowStillAnswers) {
    // No window means no image to draw on, yet the surface given is not null: it answers
    // questions, accepts drawing and is released in the same way.
    HDC dc = GetDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
    Rectangle(dc, 0, 0, 5, 5);
    EXPECT_EQ(ReleaseDC(nullptr, dc), 1);
}

} // namespace
