// SPDX-License-Identifier: GPL-3.0-or-later

// The recording as TikZ. A node box is the rectangle MostraTexto draws just before its texts
// with the same rectangle (the black copy one pixel lower right is its text shadow, drawn
// inside the box as the box's path picture, under the text as on screen); the box's drop shadow
// and every other rectangle stay filled paths, in the recording's order, so what covers what is
// as on screen.
#include "documentos.h"
#include "numero_exato.h"
#include "traduzivel.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <system_error>

namespace {

// One pixel of the drawing: 0.75 pt, so the picture has the size the window shows at 96 dpi.
constexpr double kPt = 0.75;
// TeX's largest dimension is just under 16,384 pt, and pgf reaches each coordinate as a
// dimension: a drawing reaching farther from the origin than that (21,333 pixels at 0.75 pt) is
// drawn at half the size, each length halved with it, so that it still compiles. (pgf reads a
// negative number as a dimension in points before it applies the unit, so a coordinate below
// -16,383 does not compile at any unit; the layout starts near the top left corner and grows
// right and down.)
constexpr double kMaiorDimensao = 16000;

double PontosPorPixel(const std::vector<DrawRecord>& registros, RECT area) {
    int maior = std::max({std::abs(int{area.left}), std::abs(int{area.top}),
                          std::abs(int{area.right}), std::abs(int{area.bottom})});
    for (const DrawRecord& r : registros)
        maior = std::max({maior, std::abs(r.x1), std::abs(r.y1), std::abs(r.x2), std::abs(r.y2)});
    double pt = kPt;
    while (maior * pt >= kMaiorDimensao)
        pt /= 2;
    return pt;
}

// Written exactly: a drawing thousands of pixels wide keeps its coordinates to the half pixel.
std::string Num(double v) {
    return NumeroExato(v);
}

// The unit, 0.75 pt halved k times, has an exact decimal of k + 2 digits: written whole, so that
// a picture drawn smaller keeps its proportions exactly (0.75, 0.375 and 0.1875 as before).
std::string Unidade(double pt) {
    char buffer[64];
    const auto [fim, erro] =
        std::to_chars(buffer, buffer + sizeof buffer, pt, std::chars_format::fixed);
    return erro == std::errc{} ? std::string(buffer, fim) : Num(pt);
}

std::string NomeDaCor(COLORREF c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "quelvo%02X%02X%02X", GetRValue(c), GetGValue(c),
                  GetBValue(c));
    return buffer;
}

// A character of Windows-1252 as pdflatex reads it with nothing but tikz loaded (OT1 fonts):
// what the fonts cannot show becomes '?'.
std::string TexDoCaractere(unsigned char c) {
    switch (c) {
    case '\\':
        return "\\textbackslash{}";
    case '{':
        return "\\{";
    case '}':
        return "\\}";
    case '#':
        return "\\#";
    case '$':
        return "\\$";
    case '%':
        return "\\%";
    case '&':
        return "\\&";
    case '_':
        return "\\_";
    case '~':
        return "\\textasciitilde{}";
    case '^':
        return "\\textasciicircum{}";
    case '|':
        return "\\textbar{}";
    case '<':
        return "\\textless{}";
    case '>':
        return "\\textgreater{}";
    case '"':
        return "''";
    case '`':
        return "{}`{}";
    case '\'':
        return "{}'{}";
    case '-':
        return "-{}";
    case ' ':
        return "~";
    case 0xA3:
        return "\\pounds{}";
    case 0xA7:
        return "\\S{}";
    case 0xA9:
        return "\\copyright{}";
    case 0xB0:
        return "\\ensuremath{^\\circ}";
    case 0xB1:
        return "\\ensuremath{\\pm}";
    case 0xB5:
        return "\\ensuremath{\\mu}";
    case 0xB6:
        return "\\P{}";
    case 0xB7:
        return "\\ensuremath{\\cdot}";
    case 0xC5:
        return "\\AA{}";
    case 0xC6:
        return "\\AE{}";
    case 0xD7:
        return "\\ensuremath{\\times}";
    case 0xD8:
        return "\\O{}";
    case 0xDF:
        return "\\ss{}";
    case 0xE5:
        return "\\aa{}";
    case 0xE6:
        return "\\ae{}";
    case 0xF7:
        return "\\ensuremath{\\div}";
    case 0xF8:
        return "\\o{}";
    case 0x8C:
        return "\\OE{}";
    case 0x9C:
        return "\\oe{}";
    default:
        break;
    }
    if (c >= 0x20 && c < 0x7F)
        return std::string(1, static_cast<char>(c));
    // The accented Latin letters: the accent command over the base letter.
    static const char* const kLetras = "AAAAAA?CEEEEIIII?NOOOOO?OUUUUY??"
                                       "aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
    static const char* const kAcentos = "`'^~\"r?c`'^\"`'^\"?~`'^~\"??`'^\"'??"
                                        "`'^~\"r?c`'^\"`'^\"?~`'^~\"??`'^\"'?\"";
    if (c >= 0xC0) {
        const char letra = kLetras[c - 0xC0];
        const char acento = kAcentos[c - 0xC0];
        if (letra != '?' && acento != '?') {
            if (acento == 'c')
                return std::string("\\c{") + letra + "}";
            if (acento == 'r')
                return std::string("\\r{") + letra + "}";
            if (letra == 'i')
                return std::string("\\") + acento + "{\\i}";
            return std::string("\\") + acento + "{" + letra + "}";
        }
    }
    return "?";
}

// The text as the surface shows it: unless DT_NOPREFIX, '&' marks the next character and "&&"
// shows one '&'.
std::string TexDoTexto(const DrawRecord& r) {
    const bool prefixo = r.op == DrawOp::DrawText && (r.format & DT_NOPREFIX) == 0;
    std::string out;
    // A text drawn in UTF-8: its open box is LaTeX's own visible space, the rest as if in
    // Windows-1252.
    static constexpr std::string_view Caixa = "\xE2\x90\xA3";
    std::string_view resto = r.text;
    std::string pedaco;
    while (!resto.empty()) {
        std::size_t fim = r.unicode ? resto.find(Caixa) : std::string_view::npos;
        pedaco = r.unicode ? Cp1252FromUtf8(resto.substr(0, fim)) : std::string(resto);
        for (std::size_t i = 0; i < pedaco.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(pedaco[i]);
            if (prefixo && c == '&') {
                if (i + 1 >= pedaco.size())
                    break;
                c = static_cast<unsigned char>(pedaco[++i]);
            }
            out += TexDoCaractere(c);
        }
        if (fim == std::string_view::npos)
            break;
        out += "\\textvisiblespace{}";
        resto.remove_prefix(fim + Caixa.size());
    }
    return out.empty() ? "\\strut" : out;
}

std::string Fonte(const DrawRecord& r, double pontos) {
    const double pt = std::max(1, GdiFonteDoRegistro(r).Pixels()) * pontos;
    std::string out = "\\fontsize{" + Num(pt) + "}{" + Num(pt * 1.2) + "}\\selectfont\\sffamily";
    if (r.fontWeight >= FW_BOLD)
        out += "\\bfseries";
    return out;
}

bool MesmaCaixa(const DrawRecord& a, const DrawRecord& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

bool SombraDoTexto(const DrawRecord& sombra, const DrawRecord& texto) {
    return sombra.op == DrawOp::DrawText && sombra.text == texto.text &&
           sombra.textColor == RGB(0, 0, 0) && sombra.x1 == texto.x1 + 1 &&
           sombra.y1 == texto.y1 + 1 && sombra.x2 == texto.x2 + 1 && sombra.y2 == texto.y2 + 1;
}

// The text drawn in the box of the rectangle at `i`: its index, or 0 when there is none. The
// text shadow between them, when there is one, is returned in `sombra`.
std::size_t TextoDaCaixa(const std::vector<DrawRecord>& rs, std::size_t i, std::size_t& sombra) {
    sombra = 0;
    const DrawRecord& caixa = rs[i];
    for (std::size_t j = i + 1; j < rs.size() && j <= i + 2; ++j) {
        if (rs[j].op != DrawOp::DrawText)
            return 0;
        if (MesmaCaixa(rs[j], caixa) && (rs[j].format & DT_CENTER) && (rs[j].format & DT_VCENTER)) {
            if (j == i + 2) {
                if (!SombraDoTexto(rs[i + 1], rs[j]))
                    return 0;
                sombra = i + 1;
            }
            return j;
        }
    }
    return 0;
}

constexpr std::size_t kPasso = 512;

// pdflatex holds a whole picture in its main memory, five million words by default: a chain of
// 6,000 nodes (18,000 drawing commands) runs out near its 5,200th node. Past this many commands
// the file says so and points to lualatex, whose memory grows as it needs.
constexpr std::size_t kComandosDoPdflatex = 12000;

// What the file says before the picture when it is larger than TeX takes as it is.
std::string Avisos(double pt, std::size_t comandos) {
    std::string out;
    if (pt < kPt) {
        out += "% " +
               TraduzidaCom("Figuras",
                            QT_TRANSLATE_NOOP("Figuras", "Desenhada a 1/%1 do tamanho da tela: o "
                                                         "TeX não representa dimensões acima de "
                                                         "16383,99 pt."),
                            {std::to_string(static_cast<long long>(kPt / pt + 0.5))}) +
               "\n";
    }
    if (comandos > kComandosDoPdflatex)
        out += "% " +
               TraduzidaCom("Figuras",
                            QT_TRANSLATE_NOOP("Figuras",
                                              "Esta figura tem %1 comandos de desenho, mais do que "
                                              "a memória padrão do pdflatex comporta: compile-a "
                                              "com lualatex."),
                            {std::to_string(comandos)}) +
               "\n";
    return out;
}

} // namespace

bool TikzDosRegistros(const std::vector<DrawRecord>& registros, RECT area, std::string& tikz,
                      const GdiContinua& continua) {
    std::map<COLORREF, std::string> cores;
    auto cor = [&cores](COLORREF c) -> const std::string& {
        auto [it, novo] = cores.try_emplace(c & 0xFFFFFF);
        if (novo)
            it->second = NomeDaCor(c);
        return it->second;
    };
    const double pt = PontosPorPixel(registros, area);
    const std::string linha = "line width=" + Num(pt) + "pt";
    bool sombras = false;

    std::string corpo;
    corpo.reserve(registros.size() * 120);
    for (std::size_t i = 0; i < registros.size(); ++i) {
        if (continua && i % kPasso == 0 && !continua(i))
            return false;
        const DrawRecord& r = registros[i];
        switch (r.op) {
        case DrawOp::Rectangle: {
            const int esq = std::min(r.x1, r.x2), dir = std::max(r.x1, r.x2);
            const int topo = std::min(r.y1, r.y2), base = std::max(r.y1, r.y2);
            const bool contorno = r.penStyle != PS_NULL;
            if (dir - esq <= 1 || base - topo <= 1)
                break;
            std::size_t sombra = 0;
            const std::size_t t = contorno ? TextoDaCaixa(registros, i, sombra) : 0;
            if (t != 0) {
                const DrawRecord& texto = registros[t];
                std::string sombreado;
                if (sombra != 0) {
                    // Without it a light key on a light box (orange on yellow) is hardly seen.
                    const DrawRecord& s = registros[sombra];
                    sombreado = ",/quelvo/cor=" + cor(s.textColor) + ",/quelvo/fonte={" +
                                Fonte(s, pt) + "},/quelvo/texto={" + TexDoTexto(s) +
                                "},quelvo sombra";
                    sombras = true;
                }
                corpo += "\\node[draw=" + cor(r.penColor) + ",fill=" + cor(r.brushColor) +
                         ",text=" + cor(texto.textColor) + "," + linha + sombreado +
                         ",minimum width=" + Num((dir - esq - 1) * pt) +
                         "pt,minimum height=" + Num((base - topo - 1) * pt) +
                         "pt,font=" + Fonte(texto, pt) + "] at (" + Num((esq + dir) / 2.0) + "," +
                         Num((topo + base) / 2.0) + ") {" + TexDoTexto(texto) + "};\n";
                i = t; // the box's texts are its node's
                break;
            }
            if (contorno && r.penColor != r.brushColor)
                corpo += "\\filldraw[fill=" + cor(r.brushColor) + ",draw=" + cor(r.penColor) + "," +
                         linha + "] (" + Num(esq + 0.5) + "," + Num(topo + 0.5) + ") rectangle (" +
                         Num(dir - 0.5) + "," + Num(base - 0.5) + ");\n";
            else
                corpo += "\\fill[" + cor(contorno ? r.penColor : r.brushColor) + "] (" + Num(esq) +
                         "," + Num(topo) + ") rectangle (" + Num(dir - (contorno ? 0 : 1)) + "," +
                         Num(base - (contorno ? 0 : 1)) + ");\n";
            break;
        }
        case DrawOp::Line:
            if (r.penStyle == PS_NULL || (r.x1 == r.x2 && r.y1 == r.y2))
                break;
            corpo += "\\draw[" + cor(r.penColor) +
                     ",line width=" + Num(std::max(1, r.penWidth) * pt) + "pt] (" +
                     Num(r.x1 + 0.5) + "," + Num(r.y1 + 0.5) + ") -- (" + Num(r.x2 + 0.5) + "," +
                     Num(r.y2 + 0.5) + ");\n";
            break;
        case DrawOp::DrawText: {
            const double x = (r.format & DT_CENTER) ? (r.x1 + r.x2) / 2.0
                                                    : ((r.format & DT_RIGHT) ? r.x2 : r.x1);
            const double y = (r.format & DT_VCENTER) ? (r.y1 + r.y2) / 2.0
                                                     : ((r.format & DT_BOTTOM) ? r.y2 : r.y1);
            std::string ancora =
                (r.format & DT_VCENTER) ? "" : ((r.format & DT_BOTTOM) ? "south" : "north");
            const std::string lado =
                (r.format & DT_CENTER) ? "" : ((r.format & DT_RIGHT) ? "east" : "west");
            if (!lado.empty())
                ancora += (ancora.empty() ? "" : " ") + lado;
            if (ancora.empty())
                ancora = "center";
            corpo += "\\path (" + Num(x) + "," + Num(y) + ") node[anchor=" + ancora +
                     ",text=" + cor(r.textColor) + ",font=" + Fonte(r, pt) + "] {" + TexDoTexto(r) +
                     "};\n";
            break;
        }
        case DrawOp::TextOut:
            corpo += "\\path (" + Num(r.x1) + "," + Num(r.y1) +
                     ") node[anchor=north west,text=" + cor(r.textColor) + ",font=" + Fonte(r, pt) +
                     "] {" + TexDoTexto(r) + "};\n";
            break;
        case DrawOp::BitBlt:
        case DrawOp::StretchBlt:
            corpo += "% " +
                     TraduzidaCom("Figuras",
                                  QT_TRANSLATE_NOOP(
                                      "Figuras", "(uma imagem de %1 x %2 pixels, deixada de fora)"),
                                  {std::to_string(r.x2), std::to_string(r.y2)}) +
                     "\n";
            break;
        }
    }

    const auto comandos = static_cast<std::size_t>(std::count(corpo.begin(), corpo.end(), '\n'));
    std::string out;
    out.reserve(corpo.size() + 1024);
    out += "% " +
           Traduzida("Figuras", QT_TRANSLATE_NOOP(
                                    "Figuras", "Figura TikZ do Quelvo de Árvores. Para incluí-la: "
                                               "\\usepackage{tikz} no preâmbulo e "
                                               "\\input{este-arquivo} no documento.")) +
           "\n";
    out += Avisos(pt, comandos);
    out += "% " +
           Traduzida("Figuras",
                     QT_TRANSLATE_NOOP("Figuras", "Para outro tamanho (caber em \\textwidth, por "
                                                  "exemplo), antes do \\input: \\tikzset{quelvo "
                                                  "figura/.style={scale=0.8,transform shape}}.")) +
           "\n";
    // The document's own style, when it gives one, last: a scale changes the size the picture
    // shows at, not its coordinates.
    out += "\\begin{tikzpicture}[x=" + Unidade(pt) + "pt,y=-" + Unidade(pt) +
           "pt,inner sep=0pt,outer sep=0pt,quelvo figura/.try]\n";
    if (sombras) {
        // The text shadow: the key once more in its colour one pixel lower right, drawn after the
        // box's fill and before its text. Its parts are keys, not the arguments of a style: a
        // picture inside a macro's argument (a beamer frame) cannot hold a parameter sign.
        const std::string passo = Num(pt) + "pt";
        out +=
            "\\tikzset{/quelvo/cor/.initial=black,/quelvo/fonte/.initial=,/quelvo/texto/.initial=,"
            "quelvo sombra/.style={path picture={\\path ([xshift=" +
            passo + ",yshift=-" + passo +
            "]path picture bounding box.center) node[draw=none,fill=none,minimum width=0pt,"
            "minimum height=0pt,text=\\pgfkeysvalueof{/quelvo/cor},"
            "font=\\pgfkeysvalueof{/quelvo/fonte}] {\\pgfkeysvalueof{/quelvo/texto}};}}}\n";
    }
    for (const auto& [c, nome] : cores)
        out += "\\definecolor{" + nome + "}{RGB}{" + std::to_string(GetRValue(c)) + "," +
               std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c)) + "}\n";
    out += "\\useasboundingbox (" + Num(area.left) + "," + Num(area.top) + ") rectangle (" +
           Num(area.right) + "," + Num(area.bottom) + ");\n";
    out += corpo;
    out += "\\end{tikzpicture}\n";
    tikz = std::move(out);
    return true;
}
