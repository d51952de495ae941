// SPDX-License-Identifier: GPL-3.0-or-later

// Text on the drawing surface: placement, clipping, background modes, font sizes and the
// fallback face; and the Windows-1252 conversions.
#include "exporta_registros.h"
#include "gdi_qt.h"
#include "support/gdi_leaks.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr UINT kCentred = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// The box around every pixel of one colour (empty when there is none).
QRect Ink(HDC dc, COLORREF colour) {
    const QImage* image = GdiSurfaceImage(dc);
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            if (GetDevicePixel(dc, x, y) == colour) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return l == INT_MAX ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

// A surface with a node font of `height` selected and red text.
class TextCanvas {
public:
    TextCanvas(int w, int h, int height = 16, const char* face = "Lucida Casual",
               double ratio = 1.0)
        : dc_(CreateRasterDC(w, h, ratio)),
          font_(CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           face)),
          old_(SelectObject(dc_, font_)) {
        SetTextColor(dc_, kRed);
    }
    ~TextCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
        DeleteDC(dc_);
    }
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HFONT font_;
    HFONT old_;
};

using GdiText = GdiLeakCheck;

TEST_F(GdiText, DrawTextCentresOneLineInTheRectangle) {
    TextCanvas canvas(80, 60);
    SetBkMode(canvas.dc(), TRANSPARENT);
    RECT r{10, 10, 70, 50};
    DrawText(canvas.dc(), "888", -1, &r, kCentred);
    const QRect ink = Ink(canvas.dc(), kRed);
    ASSERT_FALSE(ink.isEmpty());
    // The ink of a symmetric text sits in the middle, within a pixel or two of rounding and of
    // the face's own side bearings; the cell (not the ink) is what is centred vertically.
    EXPECT_NEAR(ink.center().x(), 40, 2);
    EXPECT_NEAR(ink.center().y(), 30, 3);
    EXPECT_LT(ink.height(), 16);
}

TEST_F(GdiText, DrawTextIsCutAtTheRectangleUnlessNoClip) {
    for (bool noclip : {false, true}) {
        SCOPED_TRACE(noclip ? "DT_NOCLIP" : "clipped");
        TextCanvas canvas(120, 30);
        SetBkMode(canvas.dc(), TRANSPARENT);
        RECT r{50, 5, 70, 25};
        DrawText(canvas.dc(), "WWWWWWWW", -1, &r, kCentred | (noclip ? DT_NOCLIP : 0));
        const QRect ink = Ink(canvas.dc(), kRed);
        ASSERT_FALSE(ink.isEmpty());
        if (noclip) {
            EXPECT_LT(ink.left(), 50);
            EXPECT_GE(ink.right(), 70);
        } else {
            EXPECT_TRUE(QRect(50, 5, 20, 20).contains(ink)) << ink.x() << "," << ink.width();
            EXPECT_LE(ink.left(), 51); // still centred: the cut text fills the box
            EXPECT_GE(ink.right(), 68);
        }
    }
}

TEST_F(GdiText, OpaqueModeFillsTheTextCellsWithTheBackgroundColour) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        SCOPED_TRACE(mode);
        TextCanvas canvas(80, 40);
        SetBkMode(canvas.dc(), mode);
        SetBkColor(canvas.dc(), kBlue);
        RECT r{0, 0, 80, 40};
        DrawText(canvas.dc(), "12", -1, &r, kCentred);
        const QRect ink = Ink(canvas.dc(), kRed);
        const QRect ground = Ink(canvas.dc(), kBlue);
        ASSERT_FALSE(ink.isEmpty());
        if (mode == OPAQUE) {
            // The cells, not the whole rectangle.
            ASSERT_FALSE(ground.isEmpty());
            EXPECT_TRUE(ground.contains(ink));
            EXPECT_LT(ground.width(), 80);
            EXPECT_LE(ground.height(), 16);
        } else {
            EXPECT_TRUE(ground.isEmpty());
        }
    }
}

TEST_F(GdiText, TextOutPutsTheCellTopLeftAtThePoint) {
    TextCanvas canvas(100, 50);
    SetBkMode(canvas.dc(), OPAQUE);
    SetBkColor(canvas.dc(), kBlue);
    SetViewportOrg(canvas.dc(), 3, 2);
    TextOut(canvas.dc(), 17, 18, "Inserir", -1);
    const QRect cell = Ink(canvas.dc(), kBlue).united(Ink(canvas.dc(), kRed));
    ASSERT_FALSE(cell.isEmpty());
    EXPECT_EQ(cell.topLeft(), QPoint(20, 20));
    EXPECT_LE(cell.height(), 16);
}

TEST_F(GdiText, DefaultFontWritesWithoutASelectedFont) {
    HDC dc = CreateRasterDC(100, 40);
    SetTextColor(dc, RGB(50, 50, 50));
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 2, 4, "Deletar", -1);
    const QRect ink = Ink(dc, RGB(50, 50, 50));
    EXPECT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 4);
    EXPECT_LE(ink.bottom(), 4 + 16);
    // The toolbar erases a description by copying a 50-pixel piece over it: the longest one
    // must fit, or its tail stays on screen.
    EXPECT_LE(ink.right(), 2 + 50 - 1);
    DeleteDC(dc);
}

TEST_F(GdiText, PositiveHeightIsTheCellHeight) {
    for (int height : {14, 16, 32}) {
        SCOPED_TRACE(height);
        TextCanvas canvas(200, 60, height);
        RECT r{0, 0, 200, 60};
        const int cell = DrawText(canvas.dc(), "Xg", -1, &r, kCentred);
        EXPECT_LE(cell, height);
        EXPECT_GE(cell, height - 2);
    }
    // Taller cells draw taller letters.
    TextCanvas small(200, 60, 16), large(200, 60, 32);
    RECT r{0, 0, 200, 60};
    DrawText(small.dc(), "H", -1, &r, kCentred);
    DrawText(large.dc(), "H", -1, &r, kCentred);
    EXPECT_GT(Ink(large.dc(), kRed).height(), Ink(small.dc(), kRed).height() * 3 / 2);
}

TEST_F(GdiText, MissingFacesFallBackToTheShippedFace) {
    auto draw = [](const char* face) {
        TextCanvas canvas(80, 30, 16, face);
        RECT r{0, 0, 80, 30};
        DrawText(canvas.dc(), "Quelvo", -1, &r, kCentred);
        return GdiSurfaceImage(canvas.dc())->copy();
    };
    const QImage lucida = draw("Lucida Casual");
    EXPECT_EQ(lucida, draw("No Such Face At All"));
    EXPECT_NE(lucida, draw("")); // the surface's default face looks different
}

TEST_F(GdiText, TextIsNeverBlended) {
    TextCanvas canvas(80, 30);
    SetBkMode(canvas.dc(), TRANSPARENT);
    RECT r{0, 0, 80, 30};
    DrawText(canvas.dc(), Cp1252FromUtf8("Árvore").c_str(), -1, &r, kCentred);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const COLORREF c = GetDevicePixel(canvas.dc(), x, y);
            ASSERT_TRUE(c == kRed || c == RGB(255, 255, 255)) << x << "," << y << ": " << c;
        }
}

TEST_F(GdiText, EmptyTextDrawsAndRecordsNothing) {
    TextCanvas canvas(40, 20);
    const QImage before = GdiSurfaceImage(canvas.dc())->copy();
    SetRecording(canvas.dc(), true);
    RECT r{0, 0, 40, 20};
    DrawText(canvas.dc(), "", -1, &r, kCentred);
    DrawText(canvas.dc(), "abc", 0, &r, kCentred);
    TextOut(canvas.dc(), 0, 0, "", -1);
    EXPECT_TRUE(Recorded(canvas.dc()).empty());
    EXPECT_EQ(*GdiSurfaceImage(canvas.dc()), before);
}

TEST_F(GdiText, AmpersandIsAPrefixUnlessNoPrefix) {
    auto draw = [](const char* text, UINT extra) {
        TextCanvas canvas(60, 20);
        RECT r{0, 0, 60, 20};
        DrawText(canvas.dc(), text, -1, &r, kCentred | extra);
        return GdiSurfaceImage(canvas.dc())->copy();
    };
    EXPECT_EQ(draw("a&&b", 0), draw("a&b", DT_NOPREFIX));
    EXPECT_NE(draw("a&b", 0), draw("a&b", DT_NOPREFIX));
}

TEST_F(GdiText, CountLimitsTheCharactersDrawn) {
    TextCanvas canvas(60, 20);
    SetRecording(canvas.dc(), true);
    RECT r{0, 0, 60, 20};
    DrawText(canvas.dc(), "12345", 2, &r, kCentred);
    ASSERT_EQ(Recorded(canvas.dc()).size(), 1u);
    EXPECT_EQ(Recorded(canvas.dc())[0].text, "12");
}

// ---- Windows-1252 -----------------------------------------------------------------------------

// A plain line without a background is drawn from glyphs laid out once; the same line with an
// opaque white background goes through Qt's own text drawing. On white they must not differ by
// one pixel, whatever the alignment, the cut or the ratio, nor answer different heights.
TEST_F(GdiText, CachedLinesArePlacedAsQtPlacesThem) {
    struct Case {
        const char* name;
        const char* text;
        RECT r;
        UINT format;
    };
    const Case cases[] = {
        {"Centred", "-32768", {3, 4, 71, 37}, kCentred},
        {"OddBox", "7", {10, 9, 23, 30}, kCentred},
        {"CutAtTheBox", "WWWWWWWW", {20, 5, 41, 22}, kCentred},
        {"NotCut", "WWWWWWWW", {20, 5, 41, 22}, kCentred | DT_NOCLIP},
        {"TopLeft", "Qg", {5, 5, 60, 35}, DT_SINGLELINE},
        {"BottomRight", "Qg", {5, 5, 60, 35}, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT},
        {"HalfOffTheImage", "4711", {-15, -6, 25, 14}, kCentred},
    };
    for (const double ratio : {1.0, 2.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (ratio == 1.0 ? "" : " at ratio 2"));
            TextCanvas cached(80, 40, 16, "Lucida Casual", ratio);
            TextCanvas qt(80, 40, 16, "Lucida Casual", ratio);
            SetBkMode(cached.dc(), TRANSPARENT);
            SetBkMode(qt.dc(), OPAQUE);
            SetBkColor(qt.dc(), RGB(255, 255, 255));
            RECT a = c.r, b = c.r;
            // Twice: the second time the layout comes from the cache.
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(DrawText(cached.dc(), c.text, -1, &a, c.format),
                          DrawText(qt.dc(), c.text, -1, &b, c.format));
            ASSERT_FALSE(Ink(qt.dc(), kRed).isEmpty());
            EXPECT_EQ(*GdiSurfaceImage(cached.dc()), *GdiSurfaceImage(qt.dc()));
        }
}

TEST_F(GdiText, EachFontDrawsItsOwnGlyphsOfTheSameText) {
    // The small font lays "42" out first; the large one must not reuse that layout. The
    // reference goes through Qt's own text drawing (an opaque white background on white).
    TextCanvas both(120, 50, 16), large(120, 50, 34);
    SetBkMode(both.dc(), TRANSPARENT);
    SetBkMode(large.dc(), OPAQUE);
    SetBkColor(large.dc(), RGB(255, 255, 255));
    RECT r{0, 0, 120, 50};
    DrawText(both.dc(), "42", -1, &r, kCentred);
    HFONT big = CreateFont(34, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           "Lucida Casual");
    HGDIOBJ old = SelectObject(both.dc(), big);
    GdiSurfaceImage(both.dc())->fill(Qt::white);
    DrawText(both.dc(), "42", -1, &r, kCentred);
    SelectObject(both.dc(), old);
    DeleteObject(big);
    DrawText(large.dc(), "42", -1, &r, kCentred);
    EXPECT_EQ(*GdiSurfaceImage(both.dc()), *GdiSurfaceImage(large.dc()));
}

TEST_F(GdiText, TextOffTheImageAnswersItsHeightAndDrawsNothing) {
    TextCanvas canvas(40, 20);
    RECT inside{0, 0, 40, 20};
    RECT outside{0, 30, 40, 50};
    const int height = DrawText(canvas.dc(), "5", -1, &inside, kCentred);
    GdiSurfaceImage(canvas.dc())->fill(Qt::white);
    EXPECT_EQ(DrawText(canvas.dc(), "123", -1, &outside, kCentred), height);
    EXPECT_TRUE(Ink(canvas.dc(), kRed).isEmpty());
}

// At ratio 2 a line keeps its logical place and size, and its glyphs are made at device
// resolution: they are not the ratio-1 glyphs with every pixel doubled.
TEST_F(GdiText, AtRatioTwoTextKeepsItsPlaceAndIsSharp) {
    TextCanvas one(90, 40), two(90, 40, 16, "Lucida Casual", 2.0);
    RECT r{5, 5, 85, 35};
    const int h1 = DrawText(one.dc(), Cp1252FromUtf8("Árvore 42").c_str(), -1, &r, kCentred);
    const int h2 = DrawText(two.dc(), Cp1252FromUtf8("Árvore 42").c_str(), -1, &r, kCentred);
    EXPECT_EQ(h1, h2);
    const QRect ink1 = Ink(one.dc(), kRed);
    const QRect ink2 = Ink(two.dc(), kRed);
    ASSERT_FALSE(ink1.isEmpty());
    ASSERT_EQ(GdiSurfaceImage(two.dc())->size(), QSize(180, 80));
    // The same box in logical pixels, within the rounding of the glyphs' finer edges.
    EXPECT_NEAR(ink2.left() / 2.0, ink1.left(), 1.0);
    EXPECT_NEAR(ink2.top() / 2.0, ink1.top(), 1.0);
    EXPECT_NEAR((ink2.right() + 1) / 2.0, ink1.right() + 1, 1.0);
    EXPECT_NEAR((ink2.bottom() + 1) / 2.0, ink1.bottom() + 1, 1.0);
    int mixed = 0; // 2 x 2 device blocks holding both ink and background
    for (int y = 0; y + 1 < 80; y += 2)
        for (int x = 0; x + 1 < 180; x += 2) {
            const int red = (GetDevicePixel(two.dc(), x, y) == kRed) +
                            (GetDevicePixel(two.dc(), x + 1, y) == kRed) +
                            (GetDevicePixel(two.dc(), x, y + 1) == kRed) +
                            (GetDevicePixel(two.dc(), x + 1, y + 1) == kRed);
            mixed += red != 0 && red != 4;
        }
    EXPECT_GT(mixed, 20);
}

// What a caller that leaves out covered drawing is told of a text: exactly the logical pixels
// whose device pixels the text changes, wherever the origin puts it, cut or not, written from
// its mask or drawn by Qt (a prefix, UTF-8, TextOut); nothing behind a background.
TEST_F(GdiText, TextReachIsThePixelsTheTextChanges) {
    enum class Como { DrawText, Utf8, TextOut };
    struct Caso {
        Como como;
        const char* text;
        RECT r; // TextOut: the point at its left and top
        UINT format;
        int mode;
        double ratio;
    };
    const Caso casos[] = {
        {Como::DrawText, "888", {10, 10, 70, 50}, kCentred, TRANSPARENT, 1.0},
        {Como::DrawText, "-32768", {11, 7, 60, 30}, kCentred, TRANSPARENT, 1.0},
        {Como::DrawText, "Wj\xe7", {3, 4, 40, 28}, kCentred, TRANSPARENT, 2.0},
        {Como::DrawText, "WWWWWWWW", {50, 5, 70, 25}, kCentred, TRANSPARENT, 1.0},
        {Como::DrawText, "WWWWWWWW", {50, 5, 71, 25}, kCentred | DT_NOCLIP, TRANSPARENT, 2.0},
        {Como::DrawText,
         "fff",
         {0, 0, 30, 20},
         DT_SINGLELINE | DT_RIGHT | DT_BOTTOM,
         TRANSPARENT,
         1.0},
        {Como::DrawText, "1&2", {7, 2, 60, 30}, kCentred, TRANSPARENT, 2.0},
        {Como::Utf8, "\xE2\x90\xA3", {9, 1, 40, 30}, kCentred, TRANSPARENT, 1.0},
        {Como::TextOut, "-1", {21, 5, 0, 0}, 0, TRANSPARENT, 1.0},
        {Como::TextOut, "+2", {13, 9, 0, 0}, 0, TRANSPARENT, 2.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.text);
        TextCanvas canvas(130, 60, 16, "Lucida Casual", c.ratio);
        SetBkMode(canvas.dc(), c.mode);
        SetViewportOrg(canvas.dc(), 5, 3);
        RECT r = c.r;
        const HFONT font = static_cast<HFONT>(GetCurrentObject(canvas.dc(), GdiKind::Font));
        RECT reach;
        BOOL known = FALSE;
        switch (c.como) {
        case Como::DrawText:
            DrawText(canvas.dc(), c.text, -1, &r, c.format);
            known = GetTextReach(canvas.dc(), font, c.mode, c.text, -1, &c.r, c.format, &reach);
            break;
        case Como::Utf8:
            DrawTextUtf8(canvas.dc(), c.text, &r, c.format);
            known = GetTextReachUtf8(canvas.dc(), font, c.mode, c.text, &c.r, c.format, &reach);
            break;
        case Como::TextOut:
            TextOut(canvas.dc(), c.r.left, c.r.top, c.text, -1);
            known =
                GetTextOutReach(canvas.dc(), font, c.mode, c.r.left, c.r.top, c.text, -1, &reach);
            break;
        }
        ASSERT_TRUE(known);
        const QRect ink = Ink(canvas.dc(), kRed);
        ASSERT_FALSE(ink.isEmpty());
        const auto logical = [&](int v, bool up) {
            return static_cast<int>(up ? std::ceil(v / c.ratio) : std::floor(v / c.ratio));
        };
        EXPECT_EQ(reach.left + 5, logical(ink.left(), false));
        EXPECT_EQ(reach.top + 3, logical(ink.top(), false));
        EXPECT_EQ(reach.right + 5, logical(ink.right() + 1, true));
        EXPECT_EQ(reach.bottom + 3, logical(ink.bottom() + 1, true));
    }
    // Nothing drawn, nothing reached; a background, a fractional ratio are not measured.
    TextCanvas canvas(80, 40);
    const HFONT font = static_cast<HFONT>(GetCurrentObject(canvas.dc(), GdiKind::Font));
    RECT r{0, 0, 80, 40}, reach;
    EXPECT_FALSE(GetTextReach(canvas.dc(), font, OPAQUE, "12", -1, &r, kCentred, &reach));
    EXPECT_FALSE(GetTextOutReach(canvas.dc(), font, OPAQUE, 0, 0, "12", -1, &reach));
    EXPECT_TRUE(GetTextReach(canvas.dc(), font, TRANSPARENT, "", -1, &r, kCentred, &reach));
    EXPECT_EQ(reach.left, reach.right);
    TextCanvas fractional(80, 40, 16, "Lucida Casual", 1.5);
    EXPECT_FALSE(GetTextReach(fractional.dc(), font, TRANSPARENT, "12", -1, &r, kCentred, &reach));
}

// The image a caller may find covered pixels on, in logical pixels; none on a recording.
TEST_F(GdiText, ImageExtentIsTheLogicalImageOfARasterSurface) {
    TextCanvas canvas(90, 40, 16, "Lucida Casual", 2.0);
    SIZE size;
    double ratio = 0;
    ASSERT_TRUE(GetImageExtent(canvas.dc(), &size, &ratio));
    EXPECT_EQ(size.cx, 90);
    EXPECT_EQ(size.cy, 40);
    EXPECT_EQ(ratio, 2.0);
    SetRecording(canvas.dc(), true);
    EXPECT_FALSE(GetImageExtent(canvas.dc(), &size, &ratio));
}

// A character Windows-1252 lacks (the open box that stands for a blank) drawn through the UTF-8
// text: ink on the surface, the text kept as UTF-8 in the recording, and the same ink where the
// figures' painter replays it.
TEST_F(GdiText, Utf8TextDrawsWhatWindows1252LacksAndIsRecordedSo) {
    const std::string caixa = "\xE2\x90\xA3";
    TextCanvas canvas(80, 40);
    SetRecording(canvas.dc(), true);
    RECT r{0, 0, 80, 40};
    DrawTextUtf8(canvas.dc(), caixa, &r, kCentred);
    const QRect tinta = Ink(canvas.dc(), kRed);
    EXPECT_FALSE(tinta.isEmpty());
    SIZE tamanho{};
    ASSERT_TRUE(GetTextExtentPointUtf8(canvas.dc(), caixa, &tamanho));
    EXPECT_GT(tamanho.cx, 0);
    ASSERT_EQ(Recorded(canvas.dc()).size(), 1u);
    const DrawRecord registro = Recorded(canvas.dc()).front();
    EXPECT_EQ(registro.text, caixa);
    EXPECT_TRUE(registro.unicode);
    EXPECT_EQ(Utf8DoRegistro(registro), caixa);
    QImage imagem(80, 40, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        ASSERT_TRUE(ReproduzRegistros(p, {registro}));
    }
    QRect replay;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) == qRgb(255, 0, 0))
                replay |= QRect(x, y, 1, 1);
    EXPECT_EQ(replay, tinta);
}

TEST(Cp1252, PortugueseTextRoundTrips) {
    const std::string utf8 = "Árvore Não é";
    const std::string bytes = Cp1252FromUtf8(utf8);
    EXPECT_EQ(bytes, "\xC1rvore N\xE3o \xE9");
    EXPECT_EQ(Utf8FromCp1252(bytes), utf8);
    EXPECT_EQ(QStringFromCp1252(bytes), QString::fromUtf8(utf8.c_str()));
    EXPECT_EQ(Cp1252FromQString(QString::fromUtf8(utf8.c_str())), bytes);
}

TEST(Cp1252, TypographicRangeUsesTheWindowsTable) {
    struct Row {
        const char* utf8;
        unsigned char byte;
    };
    for (const Row& row : {Row{"€", 0x80}, Row{"‚", 0x82}, Row{"…", 0x85}, Row{"Š", 0x8A},
                           Row{"Œ", 0x8C}, Row{"Ž", 0x8E}, Row{"‘", 0x91}, Row{"”", 0x94},
                           Row{"—", 0x97}, Row{"™", 0x99}, Row{"œ", 0x9C}, Row{"Ÿ", 0x9F}}) {
        SCOPED_TRACE(row.utf8);
        EXPECT_EQ(Cp1252FromUtf8(row.utf8), std::string(1, static_cast<char>(row.byte)));
        EXPECT_EQ(Utf8FromCp1252(std::string(1, static_cast<char>(row.byte))), row.utf8);
    }
}

TEST(Cp1252, WhatTheSetCannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(Cp1252FromUtf8("a→b"), "a?b");
    EXPECT_EQ(Cp1252FromUtf8("ğ"), "?");
    EXPECT_EQ(Cp1252FromUtf8("\xF0\x9F\x8C\xB3"), "?"); // outside the 16-bit plane
    EXPECT_EQ(Cp1252FromQString(QString::fromUtf8("x→")), "x?");
    // Broken UTF-8 does not swallow the text after it.
    EXPECT_EQ(Cp1252FromUtf8("\xC3"), "?");
    EXPECT_EQ(Cp1252FromUtf8("\xC3z"), "?z");
    EXPECT_EQ(Cp1252FromUtf8("\x80z"), "?z");
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Cp1252FromUtf8(Utf8FromCp1252(all)), all);
    EXPECT_EQ(Cp1252FromQString(QStringFromCp1252(all)), all);
}

} // namespace
