// SPDX-License-Identifier: GPL-3.0-or-later

// The recording as SVG, written here rather than through QSvgGenerator: the generator opens a
// group with the whole painter state for every primitive and writes each text shadow as glyph
// outlines, which for 30,000 nodes takes seconds and hundreds of megabytes. Here each primitive is
// one element with its own colours; a text's black shadow is a filter on the text itself, so the
// document holds each text once.
#include "documentos.h"
#include "numero_exato.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

void Atributo(std::string& out, const char* nome, double v) {
    out += ' ';
    out += nome;
    out += "=\"";
    NumeroExato(out, v); // four decimals also cover the text's baseline
    out += '"';
}

void Cor(std::string& out, const char* nome, COLORREF c) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, " %s=\"#%02x%02x%02x\"", nome, GetRValue(c), GetGValue(c),
                  GetBValue(c));
    out += buffer;
}

void Escapa(std::string& out, std::string_view utf8) {
    for (const char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
            break;
        }
    }
}

// A font as the surface resolves it: the family, pixel size and weight, and its metrics for
// placing the baseline. Looked up once for each recorded font.
struct SFonte {
    std::string Atributos; // font-family, font-size, font-weight
    GdiFonteDoRegistro Metricas;
};

class CFontes {
public:
    explicit CFontes(bool curvas) : curvas_(curvas) {}

    const SFonte& Para(const DrawRecord& r) {
        const auto chave = std::make_tuple(r.fontHeight, r.fontWeight, r.fontFace);
        auto it = fontes_.find(chave);
        if (it != fontes_.end())
            return it->second;
        const GdiFonteDoRegistro fonte(r);
        if (!curvas_ && !fonte.ArquivoBase64().empty() &&
            std::find(Embutidas.begin(), Embutidas.end(), fonte.Familia()) == Embutidas.end()) {
            Embutidas.push_back(fonte.Familia());
            Arquivos.push_back(&fonte.ArquivoBase64());
        }
        std::string a = " font-family=\"";
        Escapa(a, "'" + fonte.Familia() + "', sans-serif");
        a += '"';
        Atributo(a, "font-size", std::max(1, fonte.Pixels()));
        if (fonte.Negrito())
            a += " font-weight=\"bold\"";
        return fontes_.emplace(chave, SFonte{std::move(a), fonte}).first->second;
    }

    // The shipped faces the texts use, each with its file, for the document's @font-face.
    std::vector<std::string> Embutidas;
    std::vector<const std::string*> Arquivos;

    bool Curvas() const { return curvas_; }

private:
    std::map<std::tuple<int, int, std::string>, SFonte> fontes_;
    bool curvas_;
};

// The faces the texts use that the program ships, as web fonts, so that every viewer draws the
// letters the program drew (a viewer without the face would put a wider one in its place).
std::string EstiloDasFontes(const CFontes& fontes) {
    if (fontes.Embutidas.empty())
        return {};
    std::string out = "<style type=\"text/css\"><![CDATA[\n";
    for (std::size_t i = 0; i < fontes.Embutidas.size(); ++i) {
        out += "@font-face { font-family: '";
        Escapa(out, fontes.Embutidas[i]);
        out += "'; font-weight: bold; src: url(data:font/otf;base64,";
        out += *fontes.Arquivos[i];
        out += ") format('opentype'); }\n";
    }
    out += "]]></style>\n";
    return out;
}

void Retangulo(std::string& out, const DrawRecord& r) {
    const int esq = std::min(r.x1, r.x2), dir = std::max(r.x1, r.x2);
    const int topo = std::min(r.y1, r.y2), base = std::max(r.y1, r.y2);
    const bool contorno = r.penStyle != PS_NULL;
    // As on the surface: without an outline one pixel less in each direction; the outline inside.
    const int w = dir - esq - (contorno ? 0 : 1);
    const int h = base - topo - (contorno ? 0 : 1);
    if (w <= 0 || h <= 0)
        return;
    const int t = std::max(1, r.penWidth);
    out += "<rect";
    if (!contorno || w <= 2 * t || h <= 2 * t) {
        Atributo(out, "x", esq);
        Atributo(out, "y", topo);
        Atributo(out, "width", w);
        Atributo(out, "height", h);
        Cor(out, "fill", contorno ? r.penColor : r.brushColor);
    } else {
        Atributo(out, "x", esq + t / 2.0);
        Atributo(out, "y", topo + t / 2.0);
        Atributo(out, "width", w - t);
        Atributo(out, "height", h - t);
        Cor(out, "fill", r.brushColor);
        Cor(out, "stroke", r.penColor);
        if (t != 1)
            Atributo(out, "stroke-width", t);
    }
    out += "/>\n";
}

void Linha(std::string& out, const DrawRecord& r) {
    if (r.penStyle == PS_NULL || (r.x1 == r.x2 && r.y1 == r.y2))
        return;
    out += "<line";
    Atributo(out, "x1", r.x1 + 0.5);
    Atributo(out, "y1", r.y1 + 0.5);
    Atributo(out, "x2", r.x2 + 0.5);
    Atributo(out, "y2", r.y2 + 0.5);
    Cor(out, "stroke", r.penColor);
    if (r.penWidth > 1)
        Atributo(out, "stroke-width", r.penWidth);
    out += "/>\n";
}

// MostraTexto's black copy one pixel lower right, drawn just before the text it shadows.
bool SombraDe(const DrawRecord& sombra, const DrawRecord& texto) {
    return sombra.op == DrawOp::DrawText && texto.op == DrawOp::DrawText &&
           (sombra.textColor & 0xFFFFFF) == 0 && sombra.text == texto.text &&
           sombra.x1 == texto.x1 + 1 && sombra.y1 == texto.y1 + 1 && sombra.x2 == texto.x2 + 1 &&
           sombra.y2 == texto.y2 + 1 && sombra.format == texto.format;
}

// The text as the surface shows it, in Windows-1252 (one byte a character) or, for a text drawn
// in UTF-8, in UTF-8 ('&' is one byte in both): unless DT_NOPREFIX, '&' marks the next character
// and "&&" shows one '&'.
std::string Visivel(const DrawRecord& r) {
    if (r.op != DrawOp::DrawText || (r.format & DT_NOPREFIX) != 0)
        return r.text;
    std::string out;
    for (std::size_t i = 0; i < r.text.size(); ++i) {
        if (r.text[i] == '&' && ++i >= r.text.size())
            break;
        out += r.text[i];
    }
    return out;
}

// A text placed as Qt's drawText places it in the surface's font: the anchor at the box's side
// or centre, the baseline from the font's ascent and height.
void Texto(std::string& out, const DrawRecord& r, CFontes& fontes, bool sombreado) {
    const std::string texto = Visivel(r);
    if (texto.empty())
        return;
    const SFonte& f = fontes.Para(r);
    const GdiFonteDoRegistro& m = f.Metricas;
    double x = r.x1, topo = r.y1;
    const char* ancora = nullptr;
    if (r.op == DrawOp::DrawText) {
        const double w = r.x2 - r.x1, h = r.y2 - r.y1;
        if (r.format & DT_CENTER) {
            x = r.x1 + w / 2.0;
            ancora = "middle";
        } else if (r.format & DT_RIGHT) {
            x = r.x2;
            ancora = "end";
        }
        if (r.format & DT_VCENTER)
            topo = r.y1 + (h - m.Altura()) / 2.0;
        else if (r.format & DT_BOTTOM)
            topo = r.y2 - m.Altura();
    }
    if (r.bkMode == OPAQUE) {
        // The recording keeps no background colour: an opaque text cell is the surface's white.
        const double largura = m.Avanco(texto, r.unicode);
        const double esq = ancora == nullptr ? x : x - (ancora[0] == 'm' ? largura / 2 : largura);
        out += "<rect";
        Atributo(out, "x", esq);
        Atributo(out, "y", topo);
        Atributo(out, "width", largura);
        Atributo(out, "height", m.Altura());
        out += " fill=\"#ffffff\"/>\n";
    }
    if (fontes.Curvas()) {
        // The letters as their outline, the key kept as the path's title for searching.
        const double largura = m.Avanco(texto, r.unicode);
        const double esq = ancora == nullptr ? x : x - (ancora[0] == 'm' ? largura / 2 : largura);
        out += "<path d=\"" + m.Contorno(texto, esq, topo + m.Ascendente(), r.unicode) + '"';
        Cor(out, "fill", r.textColor);
        if (sombreado)
            out += " filter=\"url(#sombra)\"";
        out += "><title>";
        Escapa(out, r.unicode ? texto : Utf8FromCp1252(texto));
        out += "</title></path>\n";
        return;
    }
    out += "<text";
    Atributo(out, "x", x);
    Atributo(out, "y", topo + m.Ascendente());
    if (ancora != nullptr) {
        out += " text-anchor=\"";
        out += ancora;
        out += '"';
    }
    out += f.Atributos;
    Cor(out, "fill", r.textColor);
    if (sombreado)
        out += " filter=\"url(#sombra)\"";
    out += '>';
    Escapa(out, r.unicode ? texto : Utf8FromCp1252(texto));
    out += "</text>\n";
}

class CCopias {
public:
    explicit CCopias(const GdiCopias& imagem) : imagem_(imagem) {}

    // The image once as PNG in base64, for every blit that reads it.
    const std::string& Png() {
        if (!feito_) {
            const std::string base64 = imagem_.PngBase64();
            if (!base64.empty())
                png_ = "data:image/png;base64," + base64;
        }
        feito_ = true;
        return png_;
    }
    int Largura() const { return imagem_.Largura(); }
    int Altura() const { return imagem_.Altura(); }

private:
    const GdiCopias& imagem_;
    bool feito_ = false;
    std::string png_;
};

// A blit: the source rectangle of the image shown in the destination rectangle, stretched.
void Copia(std::string& out, const DrawRecord& r, CCopias& copias) {
    // A plain copy keeps the size: its source is as large as its destination.
    const int sw = r.op == DrawOp::StretchBlt ? r.sourceW : r.x2;
    const int sh = r.op == DrawOp::StretchBlt ? r.sourceH : r.y2;
    if (r.x2 <= 0 || r.y2 <= 0 || sw <= 0 || sh <= 0)
        return;
    const std::string& png = copias.Png();
    if (png.empty())
        return;
    out += "<svg";
    Atributo(out, "x", r.x1);
    Atributo(out, "y", r.y1);
    Atributo(out, "width", r.x2);
    Atributo(out, "height", r.y2);
    out += " viewBox=\"" + std::to_string(r.sourceX) + ' ' + std::to_string(r.sourceY) + ' ' +
           std::to_string(sw) + ' ' + std::to_string(sh) +
           "\" preserveAspectRatio=\"none\"><image width=\"" + std::to_string(copias.Largura()) +
           "\" height=\"" + std::to_string(copias.Altura()) +
           "\" image-rendering=\"optimizeSpeed\" xlink:href=\"" + png + "\"/></svg>\n";
}

constexpr std::size_t kPasso = 512;

} // namespace

bool SvgDosRegistros(const std::vector<DrawRecord>& registros, RECT area, std::string& svg,
                     const GdiCopias& copias, const GdiContinua& continua, bool textoEmCurvas) {
    const int w = std::max(1, area.right - area.left);
    const int h = std::max(1, area.bottom - area.top);
    std::string out;
    out.reserve(registros.size() * 110 + 1024);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\"";
    Atributo(out, "width", w);
    Atributo(out, "height", h);
    out += " viewBox=\"" + std::to_string(area.left) + ' ' + std::to_string(area.top) + ' ' +
           std::to_string(w) + ' ' + std::to_string(h) + "\">\n";
    out += "<title>Quelvo de \xC3\x81rvores</title>\n"
           "<defs><filter id=\"sombra\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"160%\">"
           "<feOffset in=\"SourceAlpha\" dx=\"1\" dy=\"1\" result=\"s\"/>"
           "<feMerge><feMergeNode in=\"s\"/><feMergeNode in=\"SourceGraphic\"/></feMerge>"
           "</filter></defs>\n";
    // The faces' rules go here once the texts have named them.
    const std::size_t estilo = out.size();
    out += "<g shape-rendering=\"crispEdges\">\n";
    CFontes fontes(textoEmCurvas);
    CCopias imagens(copias);
    for (std::size_t i = 0; i < registros.size(); ++i) {
        if (continua && i % kPasso == 0 && !continua(i))
            return false;
        const DrawRecord& r = registros[i];
        switch (r.op) {
        case DrawOp::Rectangle:
            Retangulo(out, r);
            break;
        case DrawOp::Line:
            Linha(out, r);
            break;
        case DrawOp::DrawText:
            if (i + 1 < registros.size() && SombraDe(r, registros[i + 1])) {
                Texto(out, registros[i + 1], fontes, true);
                ++i;
            } else {
                Texto(out, r, fontes, false);
            }
            break;
        case DrawOp::TextOut:
            Texto(out, r, fontes, false);
            break;
        case DrawOp::BitBlt:
        case DrawOp::StretchBlt:
            if (copias.Existe())
                Copia(out, r, imagens);
            break;
        }
    }
    out += "</g>\n</svg>\n";
    out.insert(estilo, EstiloDasFontes(fontes));
    svg = std::move(out);
    return true;
}
