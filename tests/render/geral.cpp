// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing primitives: what the node box draws and in which order and state, what the caller's
// surface keeps, and the bitmap copies pixel by pixel.
#include "geral.h"
#include "support/gdi_leaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 200, 0);
constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// One vector per rectangle lets a single comparison check all four edges and print them together
// when it fails.
std::vector<int> Coords(const DrawRecord& r) {
    return {r.x1, r.y1, r.x2, r.y2};
}

// The search covers x0 to x1 - 1 and y0 to y1 - 1, the same half-open convention as the rectangles
// drawn here. It stops at the first match, and an empty range gives false.
bool Has(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (GetDevicePixel(dc, x, y) == colour)
                return true;
    return false;
}

// Gives each test a new 120 by 80 surface. The base class's set-up runs before the surface is made
// and its tear-down after the surface is gone, so the surface never outlives the base class's
// part. A test must delete what else it creates.
class Geral : public GdiLeakCheck {
protected:
    void SetUp() override {
        GdiLeakCheck::SetUp();
        dc = CreateRasterDC(120, 80);
    }
    void TearDown() override {
        DeleteDC(dc);
        GdiLeakCheck::TearDown();
    }
    HDC dc = nullptr;
};

TEST_F(Geral, MostraTextoDrawsShadowBoxAndShadowedTextInThatOrder) {
    SetRecording(dc, true);
    MostraTexto(dc, "42", 20, 10, 50, 30, kRed, 16, 1, kBlue);
    const auto& rec = Recorded(dc);
    // An assertion that stops the test, since the lines below index the four records.
    ASSERT_EQ(rec.size(), 4u);

    EXPECT_EQ(rec[0].op, DrawOp::Rectangle);
    // The shadow is the box moved 3 pixels right and down, not enlarged: 20, 10, 50, 30 becomes
    // 23, 13, 53, 33. It has to come first, or it would cover the box.
    EXPECT_EQ(Coords(rec[0]), (std::vector<int>{23, 13, 53, 33}));
    EXPECT_EQ(rec[0].brushColor, kBlack);
    EXPECT_EQ(rec[1].op, DrawOp::Rectangle);
    EXPECT_EQ(Coords(rec[1]), (std::vector<int>{20, 10, 50, 30}));
    EXPECT_EQ(rec[1].brushColor, kBlue);
    for (int i : {0, 1}) { // outlined with the surface's default pen
        EXPECT_EQ(rec[i].penStyle, PS_SOLID);
        EXPECT_EQ(rec[i].penWidth, 1);
        EXPECT_EQ(rec[i].penColor, kBlack);
    }

    EXPECT_EQ(rec[2].op, DrawOp::DrawText);
    // The black copy of the text lies one pixel right and down of the red one and is drawn before
    // it, so that the red stays whole on top.
    EXPECT_EQ(Coords(rec[2]), (std::vector<int>{21, 11, 51, 31}));
    EXPECT_EQ(rec[2].textColor, kBlack);
    EXPECT_EQ(rec[3].op, DrawOp::DrawText);
    EXPECT_EQ(Coords(rec[3]), (std::vector<int>{20, 10, 50, 30}));
    EXPECT_EQ(rec[3].textColor, kRed);
    for (int i : {2, 3}) {
        EXPECT_EQ(rec[i].text, "42");
        EXPECT_EQ(rec[i].format, kCentred);
        EXPECT_EQ(rec[i].fontHeight, 16);
        EXPECT_EQ(rec[i].fontWeight, FW_BOLD);
        EXPECT_EQ(rec[i].fontFace, "Lucida Casual");
        EXPECT_EQ(rec[i].bkMode, TRANSPARENT);
    }
}

TEST_F(Geral, MostraTextoGivesTheSurfaceBackItsObjectsAndLeavesItTransparent) {
    // Objects other than the surface's own defaults: a function that put back default objects
    // instead of the caller's would fail here.
    HPEN pen = CreatePen(PS_SOLID, 1, kGreen);
    HBRUSH brush = CreateSolidBrush(kGreen);
    HFONT font = CreateFont(20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, kGreen);
    SetRecording(dc, true);

    MostraTexto(dc, "7", 10, 10, 40, 30, kRed, 14, 1, kBlue);

    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Pen), pen);
    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Brush), brush);
    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Font), font);
    EXPECT_EQ(GetTextColor(dc), kGreen);
    // The text colour comes back as the caller set it, but the background mode stays TRANSPARENT.
    // Labels written after a node depend on that.
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    // The boxes use the caller's pen, which the function neither creates nor changes.
    ASSERT_GE(Recorded(dc).size(), 2u);
    EXPECT_EQ(Recorded(dc)[0].penColor, kGreen);
    EXPECT_EQ(GetDevicePixel(dc, 10, 10), kGreen);

    // GDI does not delete a pen, brush or font that is still selected into a surface, so the
    // former objects go back in before the deletions are checked.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
    for (HGDIOBJ o : std::initializer_list<HGDIOBJ>{pen, brush, font})
        EXPECT_TRUE(DeleteObject(o));
}

TEST_F(Geral, MostraTextoBoxPixels) {
    // With no text, no letter can cover a sampled pixel.
    MostraTexto(dc, "", 20, 10, 50, 30, kRed, 16, 1, kBlue);
    EXPECT_EQ(GetDevicePixel(dc, 20, 10), kBlack); // outline
    // Right and bottom are exclusive: a box to 50, 30 has its last outline pixel at 49, 29.
    EXPECT_EQ(GetDevicePixel(dc, 49, 29), kBlack);
    EXPECT_EQ(GetDevicePixel(dc, 21, 11), kBlue); // fill
    EXPECT_EQ(GetDevicePixel(dc, 48, 28), kBlue);
    // A 3-pixel black band right of and below the box, starting 3 pixels in.
    for (int x = 50; x < 53; ++x)
        for (int y = 13; y < 33; ++y)
            ASSERT_EQ(GetDevicePixel(dc, x, y), kBlack) << x << "," << y;
    for (int y = 30; y < 33; ++y)
        for (int x = 23; x < 53; ++x)
            ASSERT_EQ(GetDevicePixel(dc, x, y), kBlack) << x << "," << y;
    // One pixel past the shadow on three sides: row 12 is just above its top at 13, column 22 just
    // left of its edge at 23, and 53, 33 is its exclusive corner.
    EXPECT_EQ(GetDevicePixel(dc, 50, 12), kWhite);
    EXPECT_EQ(GetDevicePixel(dc, 22, 30), kWhite);
    EXPECT_EQ(GetDevicePixel(dc, 53, 33), kWhite);
}

TEST_F(Geral, MostraTextoTextShowsInItsColourOverABlackCopy) {
    MostraTexto(dc, "88", 20, 10, 60, 40, kRed, 16, 1, kBlue);
    // Both searches stay inside the box's outline, which is black too. Without that inset the
    // second one would succeed on the outline alone.
    EXPECT_TRUE(Has(dc, 21, 11, 59, 39, kRed));
    // The black copy one pixel right and down shows where the red text does not cover it.
    EXPECT_TRUE(Has(dc, 22, 12, 59, 39, kBlack));
}

TEST_F(Geral, MostraTextoWithFundoOtherThanOneDrawsTheTextAlone) {
    // Only the value 1 asks for the box. Neither another positive number nor a negative one counts
    // as true.
    for (int fundo : {0, 2, -1}) {
        SCOPED_TRACE(fundo);
        // A canvas for each value, so that pixels left by one pass cannot satisfy or spoil the
        // checks of the next.
        HDC canvas = CreateRasterDC(80, 40);
        SetRecording(canvas, true);
        MostraTexto(canvas, "15", 10, 5, 40, 25, kRed, 16, fundo, kBlue);
        const auto& rec = Recorded(canvas);
        ASSERT_EQ(rec.size(), 2u);
        EXPECT_EQ(rec[0].op, DrawOp::DrawText);
        EXPECT_EQ(rec[1].op, DrawOp::DrawText);
        EXPECT_FALSE(Has(canvas, 0, 0, 80, 40, kBlue));
        EXPECT_TRUE(Has(canvas, 10, 5, 40, 25, kRed));
        EXPECT_EQ(GetDevicePixel(canvas, 10, 5), kWhite); // no outline
        DeleteDC(canvas);
    }
}

TEST_F(Geral, MostraTextoWithEmptyTextDrawsTheBoxAndNoText) {
    SetRecording(dc, true);
    MostraTexto(dc, "", 20, 10, 50, 30, kRed, 16, 1, kBlue);
    ASSERT_EQ(Recorded(dc).size(), 2u);
    EXPECT_EQ(Recorded(dc)[0].op, DrawOp::Rectangle);
    EXPECT_EQ(Recorded(dc)[1].op, DrawOp::Rectangle);
    // Red is passed only as the text colour, so one red pixel anywhere would mean that text was
    // drawn.
    EXPECT_FALSE(Has(dc, 0, 0, 120, 80, kRed));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
}

TEST_F(Geral, TextWrittenAfterMostraTextoHasNoBackgroundBox) {
    // As the prefix-code tree writes its "0" and "1" labels after drawing a node.
    SetBkColor(dc, kBlue);
    MostraTexto(dc, "a", 20, 10, 50, 30, kRed, 16, 0, kBlue);
    TextOut(dc, 70, 40, "0", 1);
    EXPECT_TRUE(Has(dc, 70, 40, 90, 60, kBlack)); // the caller's own text colour
    // In opaque mode TextOut would fill the label's cell with the blue background colour. The area
    // starts at 60, 35, clear of the node's box.
    EXPECT_FALSE(Has(dc, 60, 35, 120, 80, kBlue));
}

TEST_F(Geral, MostraTextoOnAWindowReleasesItsSurface) {
    // The count is compared with its value before the call, since the fixture's own surface is
    // alive as well.
    const int surfaces = GdiLiveSurfaces();
    MostraTexto(static_cast<HWND>(nullptr), "3", 0, 0, 30, 20, kRed, 16, 1, kBlue);
    EXPECT_EQ(GdiLiveSurfaces(), surfaces);
}

TEST_F(Geral, RetanguloFillsAndOutlinesInItsColoursAndRestores) {
    HGDIOBJ pen = GetCurrentObject(dc, GdiKind::Pen);
    HGDIOBJ brush = GetCurrentObject(dc, GdiKind::Brush);
    SetRecording(dc, true);
    Retangulo(dc, 5, 6, 25, 16, kBlue, kRed);
    ASSERT_EQ(Recorded(dc).size(), 1u);
    EXPECT_EQ(Coords(Recorded(dc)[0]), (std::vector<int>{5, 6, 25, 16}));
    EXPECT_EQ(Recorded(dc)[0].brushColor, kBlue);
    EXPECT_EQ(Recorded(dc)[0].penColor, kRed);
    EXPECT_EQ(GetDevicePixel(dc, 5, 6), kRed);
    EXPECT_EQ(GetDevicePixel(dc, 24, 15), kRed);
    EXPECT_EQ(GetDevicePixel(dc, 6, 7), kBlue);
    // The corner 25, 16 is exclusive, so the pixel there is still the surface's white.
    EXPECT_EQ(GetDevicePixel(dc, 25, 16), kWhite);
    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Pen), pen);
    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Brush), brush);
}

TEST_F(Geral, SombraIsABlackRectangleThreePixelsOff) {
    HGDIOBJ brush = GetCurrentObject(dc, GdiKind::Brush);
    SetRecording(dc, true);
    Sombra(dc, 10, 10, 20, 20);
    ASSERT_EQ(Recorded(dc).size(), 1u);
    EXPECT_EQ(Coords(Recorded(dc)[0]), (std::vector<int>{13, 13, 23, 23}));
    EXPECT_EQ(Recorded(dc)[0].brushColor, kBlack);
    EXPECT_EQ(GetDevicePixel(dc, 18, 18), kBlack);
    // This pixel is inside the rectangle passed in but stays white, because Sombra draws only the
    // displaced copy.
    EXPECT_EQ(GetDevicePixel(dc, 12, 12), kWhite);
    EXPECT_EQ(GetCurrentObject(dc, GdiKind::Brush), brush);
}

// ---- Bitmaps ----------------------------------------------------------------------------------

COLORREF ColumnColour(int x) {
    // The low byte goes into red and the high byte into green, so columns past 255 stay distinct:
    // column 300 is RGB(44, 1, 7). The blue of 7, against 9 for rows, keeps the two kinds of
    // stripe apart.
    return RGB(x & 0xFF, x >> 8, 7);
}
COLORREF RowColour(int y) {
    return RGB(y & 0xFF, y >> 8, 9);
}

// A bitmap whose every column (or row) has a colour of its own, drawn through the surface.
HBITMAP StripedBitmap(int w, int h, bool columns) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, w, h);
    SelectObject(memory, bitmap);
    HGDIOBJ old = GetCurrentObject(memory, GdiKind::Pen);
    // LineTo leaves out its end point, so a line drawn to h or w paints the last pixel, h - 1 or w
    // - 1, and nothing beyond.
    for (int i = 0; i < (columns ? w : h); ++i) {
        HPEN pen = CreatePen(PS_SOLID, 1, columns ? ColumnColour(i) : RowColour(i));
        SelectObject(memory, pen);
        MoveTo(memory, columns ? i : 0, columns ? 0 : i);
        LineTo(memory, columns ? i : w, columns ? h : i);
        // The pen must be out of the surface before it can be deleted.
        SelectObject(memory, old);
        DeleteObject(pen);
    }
    // Deleting the surface releases the bitmap selected into it. The caller can then select it
    // elsewhere and has to delete it.
    DeleteDC(memory);
    return bitmap;
}

// A small bitmap whose pixels tell where they came from.
COLORREF Cell(int x, int y) {
    // The products fit a byte up to x = 12 and y = 8, so keep test bitmaps within that. The fixed
    // blue of 50 keeps every cell different from the white surface.
    return RGB(x * 20, y * 30, 50);
}
HBITMAP CellBitmap(int w, int h) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(memory, w, h);
    SelectObject(memory, bitmap);
    HGDIOBJ old = GetCurrentObject(memory, GdiKind::Pen);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            HPEN pen = CreatePen(PS_SOLID, 1, Cell(x, y));
            SelectObject(memory, pen);
            MoveTo(memory, x, y);
            // The end point is not drawn, so this line paints exactly one pixel.
            LineTo(memory, x + 1, y);
            SelectObject(memory, old);
            DeleteObject(pen);
        }
    DeleteDC(memory);
    return bitmap;
}

TEST_F(Geral, MostraBitMapCopiesExactlyWidthByHeight) {
    HBITMAP bitmap = CellBitmap(8, 6);
    MostraBitMap(dc, bitmap, 30, 20, 5, 4, 2, 1);
    for (int y = 18; y < 27; ++y)
        for (int x = 28; x < 38; ++x) {
            // The scan takes in a margin around the 5 by 4 block to catch a copy that is too
            // large. Inside, 30, 20 must show Cell(2, 1) and the last pixel, 34, 23, must show
            // Cell(6, 4).
            const bool inside = x >= 30 && x < 35 && y >= 20 && y < 24;
            ASSERT_EQ(GetDevicePixel(dc, x, y), inside ? Cell(x - 30 + 2, y - 20 + 1) : kWhite)
                << x << "," << y;
        }
    EXPECT_TRUE(DeleteObject(bitmap)) << "the bitmap stays the caller's and is free again";
}

TEST_F(Geral, MostraBitMapOfABitmapSmallerThanTheBlockIsCutAtItsEdges) {
    HBITMAP bitmap = CellBitmap(4, 3);
    MostraBitMap(dc, bitmap, 10, 10, 20, 20, 0, 0);
    // The 4 by 3 bitmap ends at 13, 12 on the surface. The rest of the 20 by 20 block has no
    // source pixels and stays white.
    EXPECT_EQ(GetDevicePixel(dc, 13, 12), Cell(3, 2));
    EXPECT_EQ(GetDevicePixel(dc, 14, 12), kWhite);
    EXPECT_EQ(GetDevicePixel(dc, 13, 13), kWhite);
    DeleteObject(bitmap);
}

TEST_F(Geral, MostraBitMapOfAResourceLoadsCopiesAndFreesIt) {
    HBITMAP picture = LoadBitmap(nullptr, "BMPSobre");
    ASSERT_NE(picture, nullptr);
    // The reference is drawn with the overload that takes a loaded bitmap, so the resource
    // overload must give the same pixels.
    HDC expected = CreateRasterDC(120, 80);
    MostraBitMap(expected, picture, 10, 5, 60, 40, 100, 120);
    DeleteObject(picture);

    MostraBitMap(static_cast<HINSTANCE>(nullptr), dc, "BMPSobre", 10, 5, 60, 40, 100, 120);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(GetDevicePixel(dc, x, y), GetDevicePixel(expected, x, y)) << x << "," << y;
    bool drawn = false; // the picture, not the white of an empty surface
    for (int y = 5; y < 45 && !drawn; ++y)
        for (int x = 10; x < 70 && !drawn; ++x)
            drawn = GetDevicePixel(dc, x, y) != kWhite;
    EXPECT_TRUE(drawn);
    EXPECT_EQ(GetDevicePixel(dc, 9, 5), kWhite);
    EXPECT_EQ(GetDevicePixel(dc, 70, 44), kWhite);
    DeleteDC(expected);
}

TEST_F(Geral, MostraBitMapOfAMissingResourceDrawsNothing) {
    SetRecording(dc, true);
    MostraBitMap(static_cast<HINSTANCE>(nullptr), dc, "NaoExiste", 0, 0, 10, 10, 0, 0);
    // An empty recording is stricter than unchanged pixels: no drawing call may be made at all.
    EXPECT_TRUE(Recorded(dc).empty());
}

// The size is the destination's; the source picture is 640 by 480 in every case.
struct StretchCase {
    const char* name;
    int w, h;
};

// GdiLeakCheck is already a test fixture, so only the parameter interface is added to it. The
// class has the name of the function under test and hides it, hence the leading :: on the call.
class MostraBitMapS : public GdiLeakCheck, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(MostraBitMapS, StretchesTheWholePictureNearestPixel) {
    const int w = GetParam().w, h = GetParam().h;
    // Leaves a border of 2 pixels on each side of the stretched picture.
    HDC canvas = CreateRasterDC(w + 4, h + 4);
    for (bool columns : {true, false}) {
        SCOPED_TRACE(columns ? "columns" : "rows");
        // Column stripes reveal the horizontal mapping and row stripes the vertical one.
        HBITMAP picture = StripedBitmap(640, 480, columns);
        // Both passes use one canvas and each expects a single record, so switching recording on
        // again has to start an empty list.
        SetRecording(canvas, true);
        // The source position takes no part: the whole picture is stretched.
        ::MostraBitMapS(canvas, picture, 2, 2, w, h, 100, 50);
        ASSERT_EQ(Recorded(canvas).size(), 1u);
        EXPECT_EQ(Recorded(canvas)[0].stretchMode, COLORONCOLOR);
        EXPECT_EQ(GetStretchBltMode(canvas), COLORONCOLOR);
        // Whole source rows and columns are dropped or repeated, never blended.
        for (int i = 0; i < (columns ? w : h); ++i) {
            // Integer division picks the source stripe. Halved, column 1 shows source column 2; at
            // 960 wide, columns 0 and 1 both show source column 0; at 517 wide, the last column,
            // 516, shows 638.
            const COLORREF want = columns ? ColumnColour(i * 640 / w) : RowColour(i * 480 / h);
            // A stripe has one colour along its length, so its start, middle and last pixel are
            // enough.
            for (int j : {0, (columns ? h : w) / 2, (columns ? h : w) - 1}) {
                const int x = 2 + (columns ? i : j), y = 2 + (columns ? j : i);
                ASSERT_EQ(GetDevicePixel(canvas, x, y), want) << x << "," << y;
            }
        }
        EXPECT_EQ(GetDevicePixel(canvas, 1, 1), kWhite);
        EXPECT_EQ(GetDevicePixel(canvas, w + 2, h + 2), kWhite);
        DeleteObject(picture);
    }
    DeleteDC(canvas);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Geral, MostraBitMapS,
                         ::testing::Values(StretchCase{"SameSizeCopies", 640, 480},
                                           StretchCase{"Halved", 320, 240},
                                           StretchCase{"OneAndAHalf", 960, 720},
                                           StretchCase{"OddSize", 517, 301}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
