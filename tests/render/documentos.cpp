// The SVG and TikZ writers on recordings made with the node primitives: far from the origin as
// near it, both documents place every box and every line where the drawing has them, to the half
// pixel, and the TikZ picture stays within the dimensions TeX can hold.
#include "documentos.h"
#include "geral.h"
#include "support/gdi_leaks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF kYellow = RGB(250, 250, 5);
constexpr COLORREF kGreen = RGB(10, 100, 10);

using Pontos = std::vector<std::pair<double, double>>;

// Every match of `padrao` in `texto`, its first two groups as numbers.
Pontos Pares(const std::string& texto, const std::regex& padrao) {
    Pontos out;
    for (std::sregex_iterator it(texto.begin(), texto.end(), padrao), fim; it != fim; ++it)
        out.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return out;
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
        const std::string num = "(-?[0-9]+(?:\\.[0-9]+)?)";
        EXPECT_EQ(Pares(tikz, std::regex("\\\\node\\[[^\\]]*\\] at \\(" + num + "," + num + "\\)")),
                  caixas)
            << tikz;
        const std::regex aresta("\\\\draw\\[[^\\]]*\\] \\(" + num + "," + num + "\\) -- \\(" +
                                num + "," + num + "\\)");
        std::smatch m;
        if (std::regex_search(tikz, m, aresta))
            EXPECT_EQ(
                (Pontos{{std::stod(m[1]), std::stod(m[2])}, {std::stod(m[3]), std::stod(m[4])}}),
                linha);
        else
            ADD_FAILURE() << "no edge in\n" << tikz;
        // Every coordinate a dimension TeX can hold (under 16384 pt), in the picture's unit.
        std::smatch unidade;
        ASSERT_TRUE(std::regex_search(
            tikz, unidade,
            std::regex("\\\\begin\\{tikzpicture\\}\\[x=" + num + "pt,y=-" + num + "pt")));
        EXPECT_EQ(unidade[1], unidade[2]);
        const double pt = std::stod(unidade[1]);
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
        const std::regex rect("<rect x=\"" + num + "\" y=\"" + num + "\" width=\"" + num +
                              "\" height=\"" + num + "\"[^>]* stroke=[^>]*/>\n<text");
        for (std::sregex_iterator it(svg.begin(), svg.end(), rect), fim; it != fim; ++it)
            caixasSvg.emplace_back(std::stod((*it)[1]) + std::stod((*it)[3]) / 2,
                                   std::stod((*it)[2]) + std::stod((*it)[4]) / 2);
        EXPECT_EQ(caixasSvg, caixas) << svg;
        const std::regex line("<line x1=\"" + num + "\" y1=\"" + num + "\" x2=\"" + num +
                              "\" y2=\"" + num + "\"");
        if (std::regex_search(svg, m, line))
            EXPECT_EQ(
                (Pontos{{std::stod(m[1]), std::stod(m[2])}, {std::stod(m[3]), std::stod(m[4])}}),
                linha);
        else
            ADD_FAILURE() << "no line in\n" << svg;
    }
}

} // namespace
