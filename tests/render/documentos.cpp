// SPDX-License-Identifier: GPL-3.0-or-later

// The SVG and TikZ writers on recordings made with the node primitives: far from the origin as
// near it, both documents place every box and every line where the drawing has them, to the half
// pixel, and the TikZ picture stays within the dimensions TeX can hold.
#include "documentos.h"
#include "geral.h"
#include "support/gdi_leaks.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kYellow = RGB(250, 250, 5);
constexpr COLORREF kGreen = RGB(10, 100, 10);

using Pontos = std::vector<std::pair<double, double>>;

// The numbers that follow the marks of `antes` in turn, from `desde` in `texto` (each mark found
// after the number before it); empty when a mark or a number is missing.
std::vector<double> Numeros(const std::string& texto, std::size_t desde,
                            const std::vector<std::string>& antes) {
    std::vector<double> out;
    std::size_t p = desde;
    for (const std::string& marca : antes) {
        p = texto.find(marca, p);
        if (p == std::string::npos)
            return {};
        p += marca.size();
        double v = 0;
        const auto [fim, erro] = std::from_chars(texto.data() + p, texto.data() + texto.size(), v);
        if (erro != std::errc{})
            return {};
        out.push_back(v);
        p = static_cast<std::size_t>(fim - texto.data());
    }
    return out;
}

// Where each `elemento` starts in `texto`.
std::vector<std::size_t> Onde(const std::string& texto, const std::string& elemento) {
    std::vector<std::size_t> out;
    for (std::size_t p = texto.find(elemento); p != std::string::npos;
         p = texto.find(elemento, p + 1))
        out.push_back(p);
    return out;
}

Pontos DoisPares(const std::vector<double>& v) {
    return v.size() == 4 ? Pontos{{v[0], v[1]}, {v[2], v[3]}} : Pontos{};
}

class Documentos : public GdiLeakCheck {};

// Two node boxes joined by an edge, the second box below the first, at each place of the table:
// a drawing thousands of pixels wide must not lose its half pixels.
TEST_F(Documentos, BoxesAndLinesAtTheDrawingsPlaceAtAnySize) {
    struct SCaso {
        const char* nome;
        int x, y;       // the first box's top-left corner
        double unidade; // the picture's pixel in pt: 0.75, or half that past 21,333 pixels
    };
    const SCaso casos[] = {{"at the origin", 0, 0, 0.75},
                           {"past 1000", 1237, 41, 0.75},
                           {"past 10000", 12345, 1001, 0.75},
                           {"near the 16-bit end", 32601, 30011, 0.375},
                           {"left of the origin", -16001, -7, 0.75}};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        HDC dc = CreateRasterDC(0, 0);
        SetRecording(dc, true);
        const int x2 = c.x + 60, y2 = c.y + 40; // the second box, lower right
        MostraTexto(dc, "17", c.x, c.y, c.x + 31, c.y + 21, kGreen, 12, 1, kYellow);
        MoveTo(dc, c.x + 15, c.y + 21);
        LineTo(dc, x2 + 15, y2);
        MostraTexto(dc, "-4", x2, y2, x2 + 31, y2 + 21, kGreen, 12, 1, kYellow);
        const std::vector<DrawRecord> registros = Recorded(dc);
        DeleteDC(dc);
        const RECT area = RecordedBounds(registros);

        std::string tikz, svg;
        ASSERT_TRUE(TikzDosRegistros(registros, area, tikz));
        ASSERT_TRUE(SvgDosRegistros(registros, area, svg));

        // The box's centre, the line from its pixel centres: as the recording has them.
        const Pontos caixas = {{c.x + 15.5, c.y + 10.5}, {x2 + 15.5, y2 + 10.5}};
        const Pontos linha = {{c.x + 15.5, c.y + 21.5}, {x2 + 15.5, y2 + 0.5}};
        Pontos caixasTikz;
        for (std::size_t p : Onde(tikz, "\\node["))
            if (const auto v = Numeros(tikz, p, {"] at (", ","}); v.size() == 2)
                caixasTikz.emplace_back(v[0], v[1]);
        EXPECT_EQ(caixasTikz, caixas) << tikz;
        const std::vector<std::size_t> arestas = Onde(tikz, "\\draw[");
        ASSERT_EQ(arestas.size(), 1u) << tikz;
        EXPECT_EQ(DoisPares(Numeros(tikz, arestas[0], {"] (", ",", ") -- (", ","})), linha);
        // Every coordinate a dimension TeX can hold (under 16384 pt), in the picture's unit.
        const std::vector<double> unidade = Numeros(tikz, 0, {"\\begin{tikzpicture}[x=", "pt,y="});
        ASSERT_EQ(unidade.size(), 2u) << tikz;
        EXPECT_EQ(unidade[1], -unidade[0]);
        const double pt = unidade[0];
        for (const auto& [x, y] : caixas) {
            EXPECT_LT(std::abs(x) * pt, 16384.0) << pt;
            EXPECT_LT(std::abs(y) * pt, 16384.0) << pt;
        }
        EXPECT_EQ(pt, c.unidade) << "one pixel 0.75 pt wherever TeX can hold it";
        EXPECT_NE(tikz.find("\\useasboundingbox (" + std::to_string(area.left) + "," +
                            std::to_string(area.top) + ") rectangle (" +
                            std::to_string(area.right) + "," + std::to_string(area.bottom) + ")"),
                  std::string::npos)
            << tikz;

        // The SVG's node boxes (outlined, their text right after them, the outline's middle half
        // a pixel inside the drawn box) and its line: the same.
        Pontos caixasSvg;
        for (std::size_t p : Onde(svg, "<rect ")) {
            const std::size_t fim = svg.find("/>", p);
            if (svg.compare(fim, 8, "/>\n<text") != 0 ||
                svg.substr(p, fim - p).find(" stroke=") == std::string::npos)
                continue;
            const auto v = Numeros(svg, p, {" x=\"", " y=\"", " width=\"", " height=\""});
            ASSERT_EQ(v.size(), 4u) << svg.substr(p, fim - p);
            caixasSvg.emplace_back(v[0] + v[2] / 2, v[1] + v[3] / 2);
        }
        EXPECT_EQ(caixasSvg, caixas) << svg;
        const std::vector<std::size_t> linhas = Onde(svg, "<line ");
        ASSERT_EQ(linhas.size(), 1u) << svg;
        EXPECT_EQ(DoisPares(Numeros(svg, linhas[0], {" x1=\"", " y1=\"", " x2=\"", " y2=\""})),
                  linha);
    }
}

} // namespace

// The blank's open box, drawn through the UTF-8 text, in both documents: LaTeX's visible space in
// the TikZ picture, the character itself in the SVG, as text or as its letters' outline; the
// labels drawn in Windows-1252 beside it as before.
TEST_F(Documentos, TheBlanksOpenBoxInBothDocuments) {
    HDC dc = CreateRasterDC(0, 0);
    SetRecording(dc, true);
    MostraTextoUtf8(dc, "\xE2\x90\xA3:7", 0, 0, 40, 21, kGreen, 12, 1, kYellow);
    MostraTexto(dc, "\xE9:5", 60, 0, 100, 21, kGreen, 12, 1, kYellow);
    const std::vector<DrawRecord> registros = Recorded(dc);
    DeleteDC(dc);
    const RECT area = RecordedBounds(registros);
    std::string tikz, svg, curvas;
    ASSERT_TRUE(TikzDosRegistros(registros, area, tikz));
    ASSERT_TRUE(SvgDosRegistros(registros, area, svg));
    ASSERT_TRUE(SvgDosRegistros(registros, area, curvas, {}, {}, true));
    EXPECT_NE(tikz.find("{\\textvisiblespace{}:7}"), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("{\\'{e}:5}"), std::string::npos) << tikz;
    EXPECT_NE(svg.find(">\xE2\x90\xA3:7</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find(">\xC3\xA9:5</text>"), std::string::npos) << svg;
    const std::size_t titulo = curvas.find("<title>\xE2\x90\xA3:7</title>");
    ASSERT_NE(titulo, std::string::npos) << curvas;
    const std::size_t d = curvas.rfind("<path d=\"", titulo);
    ASSERT_NE(d, std::string::npos);
    EXPECT_GT(curvas.find('"', d + 9) - (d + 9), 100u) << "the outline of three letters";
}
