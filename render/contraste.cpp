// SPDX-License-Identifier: GPL-3.0-or-later

#include "contraste.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB transfer curve for one 0–255 channel, giving linear light from 0 to 1. Near
// black the curve is a straight line: 10 (0.0392) is divided by 12.92, while 11 (0.0431) already
// takes the power branch.
double Linear(int c8) {
    const double c = c8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Codificado(double linear) {
    // SimulaVisao's matrices have negative entries and rows that overshoot 1, so pure green under
    // Protanopia gives 1.052583 for red; clamping makes that 255 and keeps the result a valid
    // byte.
    const double l = std::clamp(linear, 0.0, 1.0);
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255.0));
}

struct SLab {
    double L, a, b;
};

SLab Lab(COLORREF c) {
    const double r = Linear(GetRValue(c)), g = Linear(GetGValue(c)), b = Linear(GetBValue(c));
    // sRGB to XYZ (D65), then to CIELAB with the D65 white.
    const double X = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double Y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double Z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        // The straight piece gives 4/29 at zero, which 116 * fy - 16 turns into L = 0 for black.
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    // The divisors are the row sums above, so white gives 1 in all three and lands on L = 100, a =
    // b = 0.
    const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

} // namespace

double Luminancia(COLORREF Cor) {
    return 0.2126 * Linear(GetRValue(Cor)) + 0.7152 * Linear(GetGValue(Cor)) +
           0.0722 * Linear(GetBValue(Cor));
}

double RazaoDeContraste(COLORREF a, COLORREF b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    // Taking max and min makes the argument order irrelevant, and the 0.05 keeps the divisor above
    // zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

COLORREF SimulaVisao(COLORREF Cor, EVisao Visao) {
    static constexpr double kMatrizes[3][3][3] = {
        {{0.152286, 1.052583, -0.204868},
         {0.114503, 0.786281, 0.099216},
         {-0.003882, -0.048116, 1.051998}},
        {{0.367322, 0.860646, -0.227968},
         {0.280085, 0.672501, 0.047413},
         {-0.011820, 0.042940, 0.968881}},
        {{1.255528, -0.076749, -0.178779},
         {-0.078411, 0.930809, 0.147602},
         {0.004733, 0.691367, 0.303900}},
    };
    // Normal has no matrix and would index -1 below.
    if (Visao == EVisao::Normal)
        return Cor;
    // The matrices must stay in EVisao's order: Protanopia (1) reads index 0, Tritanopia (3) index
    // 2.
    const auto& m = kMatrizes[static_cast<int>(Visao) - 1];
    const double v[3] = {Linear(GetRValue(Cor)), Linear(GetGValue(Cor)), Linear(GetBValue(Cor))};
    int s[3];
    // Each row sums to 1 within rounding, so greys stay grey.
    for (int i = 0; i < 3; ++i)
        s[i] = Codificado(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2]);
    return RGB(s[0], s[1], s[2]);
}

double DiferencaDeCor(COLORREF a, COLORREF b) {
    const SLab x = Lab(a), y = Lab(b);
    return std::sqrt((x.L - y.L) * (x.L - y.L) + (x.a - y.a) * (x.a - y.a) +
                     (x.b - y.b) * (x.b - y.b));
}

std::vector<SParDeCores> ParesDoEsquema(const CAmbiente& a) {
    // Where Texto is true, the key, line or label colour comes first and its background second;
    // the last two entries compare fill with fill.
    return {
        {"chave binária", a.CorBinariaT, a.CorBinariaF, true},
        {"chave verde", a.CorVT, a.CorVF, true},
        {"chave amarela", a.CorAT, a.CorAF, true},
        {"folha do código de prefixo", a.CorPrefixFolhaT, a.CorPrefixFolhaF, true},
        {"nó interno do código de prefixo", a.CorPrefixNoT, a.CorPrefixNoF, true},
        {"chaves da árvore B", a.CorBTreeT, a.CorBTreeF, true},
        {"arestas", a.CorAresta, a.CorFundo, true},
        {"rótulos 0 e 1", a.CorRotulo, a.CorFundo, true},
        {"prioridade do treap", a.CorBinariaT, a.CorFundo, true},
        {"nó verde e nó amarelo", a.CorVF, a.CorAF, false},
        {"folha e nó interno do código de prefixo", a.CorPrefixFolhaF, a.CorPrefixNoF, false},
    };
}
