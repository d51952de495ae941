// SPDX-License-Identifier: GPL-3.0-or-later

// The colour scheme: the palette chosen from the display's colour count, and the creation step
// that builds it once.
#include "ambiente.h"
#include "support/gdi_leaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every member in declaration order, so that one comparison covers the whole scheme.
std::vector<COLORREF> Colours(const CAmbiente& a) {
    return {a.CorBinariaF,     a.CorBinariaT,     a.CorVF,        a.CorVT,
            a.CorAF,           a.CorAT,           a.CorHeapF,     a.CorHeapT,
            a.CorPrefixFolhaF, a.CorPrefixFolhaT, a.CorPrefixNoF, a.CorPrefixNoT,
            a.CorBTreeF,       a.CorBTreeT,       a.CorFundo,     a.CorFundoEntrada};
}

// The two palettes as COLORREF values 0x00BBGGRR, in the same order.
const std::vector<COLORREF> kBasic = {
    0x00FFFF00, 0x00FF0000, 0x0000FF00, 0x00008000, 0x0000FFFF, 0x000000FF, 0x00000000, 0x00FFFFFF,
    0x000000FF, 0x0000FFFF, 0x00FFFF00, 0x00FF0000, 0x0000FF00, 0x0000BA00, 0x00008000, 0x00808000};
const std::vector<COLORREF> kFull = {
    0x00FFBC95, 0x00FF4B60, 0x000AF00A, 0x000A640A, 0x0005FAFA, 0x000AB4F0, 0x00000000, 0x00FFFFFF,
    0x000AF00A, 0x000A640A, 0x0005FAFA, 0x000AB4F0, 0x008CB482, 0x00C8FFA0, 0x00236103, 0x00808000};

struct PaletteCase {
    int count;
    bool basic;
};

class Palette : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(Palette, FollowsTheColourCount) {
    const CAmbiente a(GetParam().count);
    EXPECT_EQ(Colours(a), GetParam().basic ? kBasic : kFull);
    EXPECT_EQ(a.PermiteTimbrado, GetParam().basic ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ambiente, Palette,
                         ::testing::Values(PaletteCase{16, true}, PaletteCase{20, true},
                                           PaletteCase{-1, false}, PaletteCase{2, false},
                                           PaletteCase{256, false}, PaletteCase{0, false},
                                           PaletteCase{15, false}, PaletteCase{24, false}),
                         [](const auto& info) {
                             const int n = info.param.count;
                             return (n < 0 ? "minus" + std::to_string(-n) : std::to_string(n)) +
                                    "colours";
                         });

TEST(Ambiente, AFewColoursByTheirComponents) {
    const CAmbiente basic(16), full(-1);
    EXPECT_EQ(basic.CorVF, RGB(0, 255, 0));
    EXPECT_EQ(basic.CorVT, RGB(0, 128, 0));
    EXPECT_EQ(full.CorVF, RGB(10, 240, 10));
    EXPECT_EQ(full.CorVT, RGB(10, 100, 10));
    EXPECT_EQ(full.CorBinariaF, RGB(149, 188, 255));
    EXPECT_EQ(full.CorFundo, RGB(3, 97, 35));
    EXPECT_EQ(basic.CorFundoEntrada, RGB(0, 128, 128));
    // The full palette draws prefix-code trees in the green-yellow tree's colours.
    EXPECT_EQ(full.CorPrefixFolhaF, full.CorVF);
    EXPECT_EQ(full.CorPrefixNoT, full.CorAT);
}

using CriaAmbienteTest = GdiLeakCheck;

TEST_F(CriaAmbienteTest, BuildsTheSchemeOnceFromTheSurfacesColourCount) {
    ASSERT_EQ(Ambiente, nullptr) << "the scheme exists before any window is set up";
    SetSimulatedColorCount(16);
    CriaAmbiente(nullptr);
    ASSERT_NE(Ambiente, nullptr);
    CAmbiente* first = Ambiente;
    EXPECT_EQ(Colours(*first), kBasic);
    // A later set-up, even on a display that now reports more colours, keeps the scheme.
    SetSimulatedColorCount(-1);
    CriaAmbiente(nullptr);
    EXPECT_EQ(Ambiente, first);
    EXPECT_EQ(Colours(*Ambiente), kBasic);
    EXPECT_EQ(Ambiente->PermiteTimbrado, 0);

    delete Ambiente; // only a test ever takes the scheme away
    Ambiente = nullptr;
    CriaAmbiente(nullptr);
    ASSERT_NE(Ambiente, nullptr);
    EXPECT_EQ(Colours(*Ambiente), kFull);
    delete Ambiente;
    Ambiente = nullptr;
}

} // namespace
