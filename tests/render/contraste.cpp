// SPDX-License-Identifier: GPL-3.0-or-later

// The high-contrast scheme against the contrast ratios it promises, for normal vision and for
// the three dichromacies; the scheme switches and the key size.
#include "contraste.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keys on their boxes: WCAG AAA. Edges and labels on the background: AA for text.
constexpr double kChave = 7.0;
constexpr double kRotulo = 4.5;
// Two fills that mean different things stay this far apart (ΔE*ab) however they are seen: well
// past the 20 at which two colours read as different at a glance.
constexpr double kFundos = 40.0;

const char* Nome(EVisao v) {
    switch (v) {
    case EVisao::Normal:
        return "normal";
    case EVisao::Protanopia:
        return "protanopia";
    case EVisao::Deuteranopia:
        return "deuteranopia";
    case EVisao::Tritanopia:
        return "tritanopia";
    }
    return "?";
}

bool EChave(const SParDeCores& p) {
    return p.Texto && p.Nome.find("aresta") == std::string::npos &&
           p.Nome.find("rótulo") == std::string::npos &&
           p.Nome.find("prioridade") == std::string::npos;
}

TEST(Contraste, RatiosOfTheGuidelinesEnds) {
    EXPECT_DOUBLE_EQ(RazaoDeContraste(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0);
    EXPECT_DOUBLE_EQ(RazaoDeContraste(RGB(255, 255, 255), RGB(0, 0, 0)), 21.0);
    EXPECT_DOUBLE_EQ(RazaoDeContraste(RGB(90, 90, 90), RGB(90, 90, 90)), 1.0);
    // Mid grey #777777 on white is the usual example of a colour just short of 4.5:1.
    EXPECT_NEAR(RazaoDeContraste(RGB(0x77, 0x77, 0x77), RGB(255, 255, 255)), 4.48, 0.01);
}

TEST(Contraste, SimulationKeepsGreysAndMergesRedWithGreenForRedGreenBlindness) {
    for (const EVisao v : Deficiencias) {
        SCOPED_TRACE(Nome(v));
        // Each matrix row sums to one: a grey stays grey.
        for (const COLORREF c : {RGB(0, 0, 0), RGB(128, 128, 128), RGB(255, 255, 255)})
            EXPECT_LE(DiferencaDeCor(SimulaVisao(c, v), c), 1.0);
    }
    const COLORREF vermelho = RGB(200, 60, 40), verde = RGB(90, 140, 40);
    const double normal = DiferencaDeCor(vermelho, verde);
    EXPECT_LT(DiferencaDeCor(SimulaVisao(vermelho, EVisao::Protanopia),
                             SimulaVisao(verde, EVisao::Protanopia)),
              normal / 2);
    EXPECT_LT(DiferencaDeCor(SimulaVisao(vermelho, EVisao::Deuteranopia),
                             SimulaVisao(verde, EVisao::Deuteranopia)),
              normal / 2);
}

// Every pair that carries meaning in the high-contrast scheme, seen with normal vision and
// with each dichromacy: keys at 7:1 on their boxes, edges and labels at 4.5:1 on the
// background, and fills that mean different things kFundos apart.
TEST(Contraste, HighContrastPairsHoldForEveryVision) {
    const CAmbiente a(-1, EEsquema::AltoContraste);
    for (const EVisao v :
         {EVisao::Normal, EVisao::Protanopia, EVisao::Deuteranopia, EVisao::Tritanopia}) {
        for (const SParDeCores& p : ParesDoEsquema(a)) {
            SCOPED_TRACE(std::string(Nome(v)) + ": " + p.Nome);
            const COLORREF x = SimulaVisao(p.A, v), y = SimulaVisao(p.B, v);
            if (p.Texto)
                EXPECT_GE(RazaoDeContraste(x, y), EChave(p) ? kChave : kRotulo);
            else
                EXPECT_GE(DiferencaDeCor(x, y), kFundos);
        }
    }
}

TEST(Contraste, HighContrastIsTheSameOnEveryDisplayAndHasNoPicture) {
    for (const int cores : {16, 20, -1}) {
        const CAmbiente a(cores, EEsquema::AltoContraste);
        EXPECT_EQ(a.PermiteTimbrado, 0);
        EXPECT_EQ(a.CorFundo, RGB(255, 255, 255));
        EXPECT_EQ(a.CorVF, RGB(0, 90, 0));
        EXPECT_GT(a.LarguraAresta, 1);
        EXPECT_GT(a.AlturaRotulo, 16);
        EXPECT_GT(a.AlturaBTree, 14);
    }
}

// What the double border of the yellow nodes is for: in the default palettes green and yellow
// fall close together for a protanope or a deuteranope.
TEST(Contraste, DefaultGreenAndYellowMergeForRedGreenBlindness) {
    for (const int cores : {16, -1}) {
        const CAmbiente a(cores);
        EXPECT_LT(DiferencaDeCor(SimulaVisao(a.CorVF, EVisao::Protanopia),
                                 SimulaVisao(a.CorAF, EVisao::Protanopia)),
                  20.0);
        EXPECT_GE(DiferencaDeCor(a.CorVF, a.CorAF), kFundos);
    }
}

class EscolhaDoEsquema : public ::testing::Test {
protected:
    void TearDown() override {
        EscolheEsquema(EEsquema::Padrao);
        EscolheTamanho(100);
        delete Ambiente;
        Ambiente = nullptr;
    }
};

TEST_F(EscolhaDoEsquema, SwitchesTheSameObjectAndKeepsTheDisplaysPaletteAndTheSize) {
    ASSERT_EQ(Ambiente, nullptr);
    SetSimulatedColorCount(16);
    EscolheTamanho(150);
    EscolheEsquema(EEsquema::AltoContraste);
    CriaAmbiente(nullptr);
    SetSimulatedColorCount(-1);
    ASSERT_NE(Ambiente, nullptr);
    CAmbiente* esquema = Ambiente;
    EXPECT_EQ(esquema->Esquema, EEsquema::AltoContraste);
    EXPECT_EQ(esquema->Tamanho, 150);
    EXPECT_EQ(esquema->CorFundo, RGB(255, 255, 255));
    EscolheEsquema(EEsquema::Padrao);
    EXPECT_EQ(Ambiente, esquema);
    // Back to the basic palette of the 16-colour display it was made for.
    EXPECT_EQ(Ambiente->CorFundo, RGB(0, 128, 0));
    EXPECT_EQ(Ambiente->Tamanho, 150);
    EscolheTamanho(123); // not a size of the menu
    EXPECT_EQ(Ambiente->Tamanho, 100);
    EXPECT_EQ(TamanhoEscolhido(), 100);
    {
        const CEsquemaTemporario hc(EEsquema::AltoContraste);
        EXPECT_EQ(Ambiente->CorVF, RGB(0, 90, 0));
    }
    EXPECT_EQ(Ambiente->CorVF, RGB(0, 255, 0));
    EXPECT_EQ(EsquemaEscolhido(), EEsquema::Padrao);
}

TEST_F(EscolhaDoEsquema, ScaleIsExactAtOneHundredAndRoundsOtherwise) {
    // No scheme: the layout's own numbers.
    EXPECT_EQ(Escala(30), 30);
    Ambiente = new CAmbiente(-1);
    for (const int v : {-40, -1, 0, 1, 3, 10, 25, 30, 40, 55, 32767})
        EXPECT_EQ(Escala(v), v);
    struct Caso {
        int tamanho, v, esperado;
    };
    for (const Caso c : {Caso{125, 10, 13}, Caso{125, 30, 38}, Caso{125, -10, -13},
                         Caso{150, 25, 38}, Caso{150, 16, 24}, Caso{200, 55, 110}}) {
        EscolheTamanho(c.tamanho);
        EXPECT_EQ(Escala(c.v), c.esperado) << c.tamanho << " % of " << c.v;
    }
}

} // namespace
