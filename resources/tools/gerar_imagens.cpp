// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures and icons. Those the program loads are 8-bit BMP files with a
// 256-colour palette (bottom-up rows, BITMAPINFOHEADER), the form the drawing layer loads:
//
//   bitmaps/Fundo.bmp     640 x 480  background picture stretched behind the trees
//   bitmaps/BMPSobre.bmp  399 x 299  picture of the About box (BMPSobreEn.bmp: in English)
//   icons/<Name>.bmp      32 x 32    toolbar icons on the teal ground
//   desktop/quelvo.svg    and desktop/quelvo-<48|128|256>.png: the program's icon for the
//                         desktop's menu (PNG with an alpha channel)
//
// Usage: gerar_imagens <resources directory>
//
// The pictures are drawn with the standard library alone; Qt only encodes the PNG files. Every
// number is fixed (the scattered trees come from a fixed random start), so every run writes the
// same bytes; the output is kept in the repository and this tool only needs running when a
// picture changes.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QString>

namespace {

// ---------------------------------------------------------------------------------------------
// Colours and the working canvas (floating point RGB, 0..255 per channel)

struct Cor {
    double r = 0, g = 0, b = 0;
};

constexpr Cor Rgb(int r, int g, int b) {
    return {static_cast<double>(r), static_cast<double>(g), static_cast<double>(b)};
}

Cor Mistura(Cor a, Cor b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Cor Escala(Cor a, double f) {
    return {a.r * f, a.g * f, a.b * f};
}

class Imagem {
public:
    Imagem(int w, int h, Cor c = {}) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, c) {}

    int Largura() const { return w_; }
    int Altura() const { return h_; }
    bool Dentro(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    Cor Em(int x, int y) const { return px_[Indice(x, y)]; }
    void Poe(int x, int y, Cor c) {
        if (Dentro(x, y))
            px_[Indice(x, y)] = c;
    }
    void Funde(int x, int y, Cor c, double alfa) {
        if (Dentro(x, y) && alfa > 0)
            px_[Indice(x, y)] = Mistura(px_[Indice(x, y)], c, std::min(alfa, 1.0));
    }
    // Pixels x1..x2-1, y1..y2-1, as the drawing surface fills a rectangle.
    void Retangulo(int x1, int y1, int x2, int y2, Cor c) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                Poe(x, y, c);
    }
    // Filled rectangle with a one-pixel outline, the surface's Rectangle with a black pen.
    void Caixa(int x1, int y1, int x2, int y2, Cor fill, Cor borda) {
        Retangulo(x1, y1, x2, y2, borda);
        Retangulo(x1 + 1, y1 + 1, x2 - 1, y2 - 1, fill);
    }
    // Bresenham line without its end point, like MoveTo/LineTo.
    void Linha(int x0, int y0, int x1, int y1, Cor c) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            Poe(x0, y0, c);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }

private:
    size_t Indice(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }

    int w_, h_;
    std::vector<Cor> px_;
};

// ---------------------------------------------------------------------------------------------
// Coverage layers: shapes are added with 4 x 4 samples per pixel and united by taking the
// larger coverage, so overlapping shapes of one layer darken or lighten the ground only once.

class Camada {
public:
    Camada(int w, int h) : w_(w), h_(h), c_(static_cast<size_t>(w) * h, 0.0) {}

    using Forma = std::function<bool(double, double)>;

    void Adiciona(double x0, double y0, double x1, double y1, const Forma& dentro) {
        const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
        const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
        const int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil(x1)));
        const int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil(y1)));
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                int n = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        n += dentro(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
                double& c = c_[static_cast<size_t>(y) * w_ + x];
                c = std::max(c, n / 16.0);
            }
    }

    void Disco(double cx, double cy, double r) {
        Adiciona(cx - r, cy - r, cx + r, cy + r, [=](double x, double y) {
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        });
    }

    void Ret(double x0, double y0, double x1, double y1) {
        Adiciona(x0, y0, x1, y1,
                 [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
    }

    void Triangulo(double ax, double ay, double bx, double by, double cx, double cy) {
        auto lado = [](double px, double py, double qx, double qy, double x, double y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        Adiciona(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}),
                 std::max({ay, by, cy}), [=](double x, double y) {
                     const double d1 = lado(ax, ay, bx, by, x, y);
                     const double d2 = lado(bx, by, cx, cy, x, y);
                     const double d3 = lado(cx, cy, ax, ay, x, y);
                     const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
                     const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
                     return !(neg && pos);
                 });
    }

    // A thick segment with round ends.
    void Traco(double ax, double ay, double bx, double by, double r) {
        Adiciona(std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r,
                 std::max(ay, by) + r, [=](double x, double y) {
                     const double vx = bx - ax, vy = by - ay;
                     const double len2 = vx * vx + vy * vy;
                     double t = len2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / len2 : 0;
                     t = std::clamp(t, 0.0, 1.0);
                     const double dx = x - (ax + t * vx), dy = y - (ay + t * vy);
                     return dx * dx + dy * dy <= r * r;
                 });
    }

    // Multiplies the image's colour by `fator` where the layer covers it.
    void Aplica(Imagem& img, double fator, double alfa = 1.0) const {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const double c = c_[static_cast<size_t>(y) * w_ + x];
                if (c > 0)
                    img.Funde(x, y, Escala(img.Em(x, y), fator), c * alfa);
            }
    }
    // Paints `cor` where the layer covers the image.
    void Pinta(Imagem& img, Cor cor, double alfa = 1.0) const {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const double c = c_[static_cast<size_t>(y) * w_ + x];
                if (c > 0)
                    img.Funde(x, y, cor, c * alfa);
            }
    }

private:
    int w_, h_;
    std::vector<double> c_;
};

// Fixed-start linear congruential generator: the scattered trees fall in the same places on
// every run and every machine.
class Sorteio {
public:
    explicit Sorteio(std::uint32_t inicio) : estado_(inicio) {}
    double Entre(double a, double b) {
        estado_ = estado_ * 1664525u + 1013904223u;
        return a + (b - a) * ((estado_ >> 8) / 16777216.0);
    }

private:
    std::uint32_t estado_;
};

// ---------------------------------------------------------------------------------------------
// A small bitmap font: 5 columns, 11 rows (rows 0-2 hold accents, capitals and digits use
// rows 3-9, the x-height is rows 5-9, row 10 is the descender). Glyphs are proportional: a
// glyph is as wide as its lit columns.

struct Glifo {
    char32_t c;
    std::array<std::string_view, 11> linhas;
};

// clang-format off
const Glifo kFonte[] = {
    {U'Q', {".....", ".....", ".....", ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", "...##"}},
    {U'F', {".....", ".....", ".....", "#####", "#....", "#....", "####.", "#....", "#....", "#....", "....."}},
    {U'A', {".....", ".....", ".....", ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "....."}},
    {U'\u00C1', {"...#.", "..#..", ".....", ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "....."}},
    {U'a', {".....", ".....", ".....", ".....", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."}},
    {U'\u00E1', {".....", ".....", "...#.", "..#..", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."}},
    {U'b', {".....", ".....", ".....", "#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####.", "....."}},
    {U'c', {".....", ".....", ".....", ".....", ".....", ".###.", "#....", "#....", "#...#", ".###.", "....."}},
    {U'd', {".....", ".....", ".....", "....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####", "....."}},
    {U'e', {".....", ".....", ".....", ".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", "....."}},
    {U'f', {".....", ".....", ".....", "..##.", ".#...", "###..", ".#...", ".#...", ".#...", ".#...", "....."}},
    {U'g', {".....", ".....", ".....", ".....", ".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {U'h', {".....", ".....", ".....", "#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#", "....."}},
    {U'i', {".....", ".....", ".....", ".#...", ".....", "##...", ".#...", ".#...", ".#...", "###..", "....."}},
    {U'l', {".....", ".....", ".....", "##...", ".#...", ".#...", ".#...", ".#...", ".#...", "###..", "....."}},
    {U'm', {".....", ".....", ".....", ".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#", "....."}},
    {U'n', {".....", ".....", ".....", ".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#", "....."}},
    {U'o', {".....", ".....", ".....", ".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "....."}},
    {U'r', {".....", ".....", ".....", ".....", ".....", "#.##.", "##..#", "#....", "#....", "#....", "....."}},
    {U's', {".....", ".....", ".....", ".....", ".....", ".####", "#....", ".###.", "....#", "####.", "....."}},
    {U't', {".....", ".....", ".....", ".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##.", "....."}},
    {U'u', {".....", ".....", ".....", ".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", "....."}},
    {U'v', {".....", ".....", ".....", ".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", "....."}},
    {U'0', {".....", ".....", ".....", ".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###.", "....."}},
    {U'1', {".....", ".....", ".....", ".#...", "##...", ".#...", ".#...", ".#...", ".#...", "###..", "....."}},
    {U'2', {".....", ".....", ".....", ".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####", "....."}},
    {U'3', {".....", ".....", ".....", "#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###.", "....."}},
    {U'4', {".....", ".....", ".....", "...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "....."}},
    {U'5', {".....", ".....", ".....", "#####", "#....", "####.", "....#", "....#", "#...#", ".###.", "....."}},
    {U'6', {".....", ".....", ".....", "..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###.", "....."}},
    {U'7', {".....", ".....", ".....", "#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#...", "....."}},
    {U'8', {".....", ".....", ".....", ".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###.", "....."}},
    {U'9', {".....", ".....", ".....", ".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##..", "....."}},
    {U':', {".....", ".....", ".....", ".....", ".....", "#....", ".....", ".....", "#....", ".....", "....."}},
};
// clang-format on

constexpr int kAlturaFonte = 11;
constexpr int kLarguraEspaco = 3;

// A one-bit picture: text, signs, their outlines.
struct Mascara {
    int w = 0, h = 0;
    std::vector<std::uint8_t> m;

    Mascara() = default;
    Mascara(int w_, int h_) : w(w_), h(h_), m(static_cast<size_t>(w_) * h_, 0) {}
    bool Em(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h && m[static_cast<size_t>(y) * w + x] != 0;
    }
    void Poe(int x, int y) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            m[static_cast<size_t>(y) * w + x] = 1;
    }
};

std::u32string Decodifica(std::string_view utf8) {
    std::u32string s;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            s += static_cast<char32_t>(b);
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            s += static_cast<char32_t>(((b & 0x1F) << 6) |
                                       (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
            i += 2;
        } else {
            s += U'?';
            i += 1;
        }
    }
    return s;
}

const Glifo* Procura(char32_t c) {
    for (const Glifo& g : kFonte)
        if (g.c == c)
            return &g;
    return nullptr;
}

// The lit columns of a glyph, as [primeira, ultima].
std::pair<int, int> Colunas(const Glifo& g) {
    int primeira = 5, ultima = -1;
    for (const auto& linha : g.linhas)
        for (int x = 0; x < 5; ++x)
            if (linha[static_cast<size_t>(x)] == '#') {
                primeira = std::min(primeira, x);
                ultima = std::max(ultima, x);
            }
    return {primeira, ultima};
}

Mascara TextoMascara(std::string_view utf8) {
    const std::u32string s = Decodifica(utf8);
    int largura = 0;
    for (char32_t c : s) {
        const Glifo* g = Procura(c);
        if (g == nullptr) {
            largura += kLarguraEspaco + 1;
            continue;
        }
        const auto [p, u] = Colunas(*g);
        largura += u - p + 2;
    }
    Mascara m(std::max(1, largura - 1), kAlturaFonte);
    int x = 0;
    for (char32_t c : s) {
        const Glifo* g = Procura(c);
        if (g == nullptr) {
            x += kLarguraEspaco + 1;
            continue;
        }
        const auto [p, u] = Colunas(*g);
        for (int y = 0; y < kAlturaFonte; ++y)
            for (int gx = p; gx <= u; ++gx)
                if (g->linhas[static_cast<size_t>(y)][static_cast<size_t>(gx)] == '#')
                    m.Poe(x + gx - p, y);
        x += u - p + 2;
    }
    return m;
}

// Doubles a one-bit picture, rounding its diagonal steps (the EPX / Scale2x rule).
Mascara Dobra(const Mascara& s) {
    Mascara d(s.w * 2, s.h * 2);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const bool p = s.Em(x, y);
            const bool a = s.Em(x, y - 1), b = s.Em(x + 1, y);
            const bool c = s.Em(x - 1, y), e = s.Em(x, y + 1);
            const bool q0 = (c == a && c != e && a != b) ? a : p;
            const bool q1 = (a == b && a != c && b != e) ? b : p;
            const bool q2 = (e == c && e != b && c != a) ? c : p;
            const bool q3 = (b == e && b != a && e != c) ? e : p;
            if (q0)
                d.Poe(2 * x, 2 * y);
            if (q1)
                d.Poe(2 * x + 1, 2 * y);
            if (q2)
                d.Poe(2 * x, 2 * y + 1);
            if (q3)
                d.Poe(2 * x + 1, 2 * y + 1);
        }
    return d;
}

// Grows a one-bit picture by `r` pixels in every direction (round brush); the picture gains a
// border of `r` pixels so nothing is cut.
Mascara Engorda(const Mascara& s, int r) {
    Mascara d(s.w + 2 * r, s.h + 2 * r);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (s.Em(x, y))
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        if (dx * dx + dy * dy <= r * r + r / 2)
                            d.Poe(x + r + dx, y + r + dy);
    return d;
}

// Puts a one-bit picture padded by `r` on every side so that it lines up with Engorda(s, r).
Mascara Margem(const Mascara& s, int r) {
    Mascara d(s.w + 2 * r, s.h + 2 * r);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (s.Em(x, y))
                d.Poe(x + r, y + r);
    return d;
}

struct Limites {
    int x0, y0, x1, y1; // lit pixels span x0..x1, y0..y1 inclusive
};

Limites Aceso(const Mascara& m) {
    Limites l{m.w, m.h, -1, -1};
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.Em(x, y)) {
                l.x0 = std::min(l.x0, x);
                l.y0 = std::min(l.y0, y);
                l.x1 = std::max(l.x1, x);
                l.y1 = std::max(l.y1, y);
            }
    return l;
}

// Paints the lit pixels of `m` with its top-left corner at (x, y); the colour may vary with
// the row inside the mask (a gradient fill).
void Carimba(Imagem& img, const Mascara& m, int x, int y, const std::function<Cor(int)>& cor,
             double alfa = 1.0) {
    for (int my = 0; my < m.h; ++my)
        for (int mx = 0; mx < m.w; ++mx)
            if (m.Em(mx, my))
                img.Funde(x + mx, y + my, cor(my), alfa);
}

void Carimba(Imagem& img, const Mascara& m, int x, int y, Cor cor, double alfa = 1.0) {
    Carimba(
        img, m, x, y, [cor](int) { return cor; }, alfa);
}

// ---------------------------------------------------------------------------------------------
// Node boxes as the program draws them: a black shadow 3 pixels right and down, the box
// outlined in black, the key centred with a black copy one pixel right and down.

void NoDesenhado(Imagem& img, int coluna, int linha, int qtdChaves, std::string_view chave,
                 Cor texto, Cor fill) {
    const int w = qtdChaves * 30 / 2;
    const int x1 = coluna - w, x2 = coluna + w, y1 = linha - 10, y2 = linha + 10;
    const Cor preto = Rgb(0, 0, 0);
    img.Caixa(x1 + 3, y1 + 3, x2 + 3, y2 + 3, preto, preto);
    img.Caixa(x1, y1, x2, y2, fill, preto);
    const Mascara m = Dobra(TextoMascara(chave));
    const Limites l = Aceso(m);
    const int tw = l.x1 - l.x0 + 1, th = l.y1 - l.y0 + 1;
    const int tx = (x1 + x2 - tw) / 2 - l.x0, ty = (y1 + y2 - th) / 2 - l.y0;
    Carimba(img, m, tx + 1, ty + 1, preto);
    Carimba(img, m, tx, ty, texto);
}

// ---------------------------------------------------------------------------------------------
// Reduction to 256 colours (median cut; the colours listed as fixed keep their exact values)
// and the BMP writer.

struct Rgb8 {
    std::uint8_t r, g, b;
};

std::uint32_t Chave(Rgb8 c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}
Rgb8 DaChave(std::uint32_t k) {
    return {static_cast<std::uint8_t>(k >> 16), static_cast<std::uint8_t>(k >> 8),
            static_cast<std::uint8_t>(k)};
}

Rgb8 Arredonda(Cor c) {
    auto canal = [](double v) {
        return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
    };
    return {canal(c.r), canal(c.g), canal(c.b)};
}

struct Indexada {
    int w, h;
    std::vector<Rgb8> paleta;         // at most 256 entries
    std::vector<std::uint8_t> indice; // top row first
};

Indexada Reduz(const Imagem& img, const std::vector<Rgb8>& fixas) {
    std::map<std::uint32_t, std::uint64_t> contagem;
    for (int y = 0; y < img.Altura(); ++y)
        for (int x = 0; x < img.Largura(); ++x)
            ++contagem[Chave(Arredonda(img.Em(x, y)))];

    std::vector<Rgb8> paleta = fixas;
    for (const Rgb8& f : fixas)
        contagem.erase(Chave(f));

    using Amostra = std::pair<std::uint32_t, std::uint64_t>;
    const size_t vagas = 256 - paleta.size();
    if (contagem.size() <= vagas) {
        for (const auto& [k, n] : contagem)
            paleta.push_back(DaChave(k));
    } else {
        std::vector<std::vector<Amostra>> caixas(1);
        caixas[0].assign(contagem.begin(), contagem.end());
        auto canal = [](std::uint32_t k, int c) {
            return static_cast<int>((k >> (16 - 8 * c)) & 0xFF);
        };
        auto extensao = [&](const std::vector<Amostra>& cx, int& melhor) {
            int maior = -1;
            for (int c = 0; c < 3; ++c) {
                int lo = 255, hi = 0;
                for (const auto& [k, n] : cx) {
                    lo = std::min(lo, canal(k, c));
                    hi = std::max(hi, canal(k, c));
                }
                if (hi - lo > maior) {
                    maior = hi - lo;
                    melhor = c;
                }
            }
            return maior;
        };
        while (caixas.size() < vagas) {
            size_t escolhida = caixas.size();
            int maior = 0, canalEscolhido = 0;
            for (size_t i = 0; i < caixas.size(); ++i) {
                if (caixas[i].size() < 2)
                    continue;
                int c = 0;
                const int e = extensao(caixas[i], c);
                if (e > maior) {
                    maior = e;
                    escolhida = i;
                    canalEscolhido = c;
                }
            }
            if (escolhida == caixas.size())
                break;
            auto& cx = caixas[escolhida];
            std::stable_sort(cx.begin(), cx.end(), [&](const Amostra& a, const Amostra& b) {
                return canal(a.first, canalEscolhido) < canal(b.first, canalEscolhido);
            });
            std::uint64_t total = 0;
            for (const auto& a : cx)
                total += a.second;
            std::uint64_t acumulado = 0;
            size_t corte = 1;
            for (size_t i = 0; i + 1 < cx.size(); ++i) {
                acumulado += cx[i].second;
                corte = i + 1;
                if (acumulado * 2 >= total)
                    break;
            }
            std::vector<Amostra> resto(cx.begin() + static_cast<std::ptrdiff_t>(corte), cx.end());
            cx.resize(corte);
            caixas.push_back(std::move(resto));
        }
        for (const auto& cx : caixas) {
            double r = 0, g = 0, b = 0, n = 0;
            for (const auto& [k, q] : cx) {
                const Rgb8 c = DaChave(k);
                r += c.r * static_cast<double>(q);
                g += c.g * static_cast<double>(q);
                b += c.b * static_cast<double>(q);
                n += static_cast<double>(q);
            }
            paleta.push_back(Arredonda({r / n, g / n, b / n}));
        }
    }

    Indexada out{img.Largura(), img.Altura(), paleta, {}};
    out.indice.resize(static_cast<size_t>(out.w) * out.h);
    std::map<std::uint32_t, std::uint8_t> mais_proximo;
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) {
            const Rgb8 c = Arredonda(img.Em(x, y));
            auto it = mais_proximo.find(Chave(c));
            if (it == mais_proximo.end()) {
                int melhor = 0;
                long menor = -1;
                for (size_t i = 0; i < paleta.size(); ++i) {
                    const long dr = c.r - paleta[i].r, dg = c.g - paleta[i].g,
                               db = c.b - paleta[i].b;
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (menor < 0 || d < menor) {
                        menor = d;
                        melhor = static_cast<int>(i);
                    }
                }
                it = mais_proximo.emplace(Chave(c), static_cast<std::uint8_t>(melhor)).first;
            }
            out.indice[static_cast<size_t>(y) * out.w + x] = it->second;
        }
    return out;
}

void Escreve16(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void Escreve32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    Escreve16(v, x & 0xFFFF);
    Escreve16(v, x >> 16);
}

bool GravaBmp(const std::filesystem::path& arquivo, const Indexada& img) {
    const std::uint32_t linha = (static_cast<std::uint32_t>(img.w) + 3u) & ~3u;
    const std::uint32_t dados = linha * static_cast<std::uint32_t>(img.h);
    const std::uint32_t inicio = 14 + 40 + 256 * 4;
    std::vector<std::uint8_t> v;
    v.reserve(inicio + dados);
    v.push_back('B');
    v.push_back('M');
    Escreve32(v, inicio + dados);
    Escreve32(v, 0);
    Escreve32(v, inicio);
    Escreve32(v, 40); // BITMAPINFOHEADER
    Escreve32(v, static_cast<std::uint32_t>(img.w));
    Escreve32(v, static_cast<std::uint32_t>(img.h)); // positive: bottom-up rows
    Escreve16(v, 1);
    Escreve16(v, 8);
    Escreve32(v, 0); // BI_RGB
    Escreve32(v, dados);
    Escreve32(v, 2835); // 72 dpi
    Escreve32(v, 2835);
    Escreve32(v, 256);
    Escreve32(v, 0);
    for (size_t i = 0; i < 256; ++i) {
        const Rgb8 c = i < img.paleta.size() ? img.paleta[i] : Rgb8{0, 0, 0};
        v.push_back(c.b);
        v.push_back(c.g);
        v.push_back(c.r);
        v.push_back(0);
    }
    for (int y = img.h - 1; y >= 0; --y) {
        for (int x = 0; x < img.w; ++x)
            v.push_back(img.indice[static_cast<size_t>(y) * img.w + x]);
        for (std::uint32_t x = static_cast<std::uint32_t>(img.w); x < linha; ++x)
            v.push_back(0);
    }
    std::filesystem::create_directories(arquivo.parent_path());
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
    const bool ok = static_cast<bool>(f);
    std::printf("%s %s (%zu bytes, %zu colours)\n", ok ? "wrote" : "FAILED", arquivo.c_str(),
                v.size(), img.paleta.size());
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Tree silhouettes shared by both pictures

// A broad-leaved tree: a trunk with two boughs under a crown of overlapping discs whose
// places vary a little from tree to tree.
void Arvore(Camada& c, Sorteio& s, double bx, double by, double alt) {
    c.Ret(bx - alt * 0.045, by - alt * 0.5, bx + alt * 0.045, by);
    c.Traco(bx, by - alt * 0.36, bx - alt * 0.17, by - alt * 0.55, alt * 0.025);
    c.Traco(bx, by - alt * 0.4, bx + alt * 0.16, by - alt * 0.6, alt * 0.025);
    c.Disco(bx, by - alt * 0.7, alt * 0.22);
    const double lugares[][3] = {{-0.2, -0.56, 0.16}, {0.2, -0.58, 0.16},  {-0.1, -0.86, 0.15},
                                 {0.12, -0.84, 0.15}, {-0.27, -0.7, 0.12}, {0.28, -0.72, 0.12},
                                 {0.0, -0.95, 0.1}};
    for (const auto& l : lugares)
        c.Disco(bx + alt * (l[0] + s.Entre(-0.04, 0.04)), by + alt * (l[1] + s.Entre(-0.04, 0.04)),
                alt * l[2] * s.Entre(0.85, 1.15));
}

void Pinheiro(Camada& c, double bx, double by, double alt) {
    const double w = alt * 0.36;
    c.Ret(bx - alt * 0.04, by - alt * 0.25, bx + alt * 0.04, by);
    c.Triangulo(bx - w, by - alt * 0.2, bx + w, by - alt * 0.2, bx, by - alt * 0.62);
    c.Triangulo(bx - w * 0.8, by - alt * 0.45, bx + w * 0.8, by - alt * 0.45, bx, by - alt * 0.83);
    c.Triangulo(bx - w * 0.58, by - alt * 0.67, bx + w * 0.58, by - alt * 0.67, bx, by - alt);
}

// A faint drawing of a small binary tree: round nodes joined by edges.
void ArvoreDeNos(Camada& c, double cx, double cy, double abertura, int niveis, double raio) {
    if (niveis <= 0)
        return;
    if (niveis > 1) {
        const double dy = raio * 4.2;
        c.Traco(cx, cy, cx - abertura, cy + dy, raio * 0.22);
        c.Traco(cx, cy, cx + abertura, cy + dy, raio * 0.22);
        ArvoreDeNos(c, cx - abertura, cy + dy, abertura / 2, niveis - 1, raio);
        ArvoreDeNos(c, cx + abertura, cy + dy, abertura / 2, niveis - 1, raio);
    }
    c.Disco(cx, cy, raio);
}

// ---------------------------------------------------------------------------------------------
// Fundo: a green gradient around the tree window's ground colour (3, 97, 35), lighter at the
// top, with a row of darker tree silhouettes along the bottom and two faint node-and-edge
// drawings above. Contrasts stay within a few shades so node boxes drawn on top read well.

Imagem Fundo() {
    const int W = 640, H = 480;
    Imagem img(W, H);
    const Cor topo = Rgb(14, 124, 52), base = Rgb(2, 70, 25);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = y / (H - 1.0);
            Cor c = Mistura(topo, base, t * t * 0.4 + t * 0.6);
            // A soft light from above the centre, and gently darker sides.
            const double dx = (x - W * 0.5) / (W * 0.5), dy = (y + 80.0) / H;
            const double luz = std::exp(-(dx * dx * 1.6 + dy * dy * 3.0));
            c = Escala(c, 0.94 + 0.12 * luz);
            img.Poe(x, y, c);
        }

    Sorteio s(0x51A7B00Fu);

    // Far row: small, barely darker.
    Camada longe(W, H);
    for (double x = -10; x < W + 20; x += s.Entre(28, 52)) {
        const double by = 392 + s.Entre(-6, 8), alt = s.Entre(40, 70);
        if (s.Entre(0, 1) < 0.45)
            Pinheiro(longe, x, by, alt);
        else
            Arvore(longe, s, x, by, alt);
    }
    longe.Ret(0, 388, W, H);
    longe.Aplica(img, 0.93);

    // Near row with a low hill: larger and a little darker.
    Camada perto(W, H);
    for (int x = 0; x < W; ++x) {
        const double topoMorro = 440 + 10 * std::sin(x * 0.011 + 0.7) + 5 * std::sin(x * 0.029);
        perto.Ret(x, topoMorro, x + 1, H);
    }
    for (double x = 20; x < W; x += s.Entre(70, 120)) {
        const double by = 448 + s.Entre(-4, 10), alt = s.Entre(80, 130);
        if (s.Entre(0, 1) < 0.4)
            Pinheiro(perto, x, by, alt);
        else
            Arvore(perto, s, x, by, alt);
    }
    perto.Aplica(img, 0.86);

    // Two drawings of binary trees in the upper corners, slightly lighter than the ground.
    Camada nos(W, H);
    ArvoreDeNos(nos, 92, 58, 44, 3, 8);
    ArvoreDeNos(nos, 548, 96, 38, 3, 7);
    nos.Aplica(img, 1.07);
    return img;
}

// ---------------------------------------------------------------------------------------------
// BMPSobre: the program's name over a small green-yellow tree drawn as the program draws it,
// on a light green ground with faint trees, and a line saying what the program is for.

Imagem Sobre(const char* linha1, const char* linha2) {
    const int W = 399, H = 299;
    Imagem img(W, H);
    const Cor topo = Rgb(236, 246, 226), base = Rgb(160, 210, 165);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double t = y / (H - 1.0);
            const double dx = (x - W * 0.5) / (W * 0.5);
            img.Poe(x, y, Escala(Mistura(topo, base, t), 1.0 - 0.05 * dx * dx));
        }

    Sorteio s(0x0A1B2C3Du);
    Camada silhuetas(W, H);
    for (double x = 6; x < W; x += s.Entre(34, 60)) {
        const double by = H + 4 + s.Entre(0, 6), alt = s.Entre(55, 95);
        if (s.Entre(0, 1) < 0.4)
            Pinheiro(silhuetas, x, by, alt);
        else
            Arvore(silhuetas, s, x, by, alt);
    }
    silhuetas.Aplica(img, 0.9);

    // Title: 4 times the font, rounded by doubling twice, with a dark outline and a soft shadow.
    const Mascara titulo = Dobra(Dobra(TextoMascara("Quelvo de Árvores")));
    const int borda = 2;
    const Mascara contorno = Engorda(titulo, borda);
    const Mascara miolo = Margem(titulo, borda);
    const int tx = (W - contorno.w) / 2, ty = 5;
    Carimba(img, contorno, tx + 3, ty + 3, Rgb(20, 50, 20), 0.35);
    Carimba(img, contorno, tx, ty, Rgb(10, 70, 15));
    const Limites l = Aceso(miolo);
    Carimba(img, miolo, tx, ty, [&](int y) {
        const double t = std::clamp((y - l.y0) / double(l.y1 - l.y0), 0.0, 1.0);
        return Mistura(Rgb(255, 236, 60), Rgb(235, 170, 10), t);
    });

    // The tree: a green-yellow tree laid out as the program lays trees out (the interval is
    // halved at every level, rows 40 pixels apart), in the full palette's colours.
    const Cor verdeF = Rgb(10, 240, 10), verdeT = Rgb(10, 100, 10);
    const Cor amareloF = Rgb(250, 250, 5), amareloT = Rgb(240, 180, 10);
    struct No {
        const char* chave;
        bool verde;
        int pai; // index of the parent, -1 for the root
        int esq, dir;
    };
    // 13 (8 (1, 11), 17 (15, 25 (22, 27))), green where the red-black rules put red.
    const No nos[] = {
        {"13", false, -1, 10, 390}, {"8", true, 0, 10, 200},    {"17", true, 0, 200, 390},
        {"1", false, 1, 10, 105},   {"11", false, 1, 105, 200}, {"15", false, 2, 200, 295},
        {"25", false, 2, 295, 390}, {"22", true, 6, 295, 342},  {"27", true, 6, 342, 390},
    };
    const int nivel[] = {0, 1, 1, 2, 2, 2, 2, 3, 3};
    const int linha0 = 84;
    std::vector<std::pair<int, int>> centro;
    for (size_t i = 0; i < std::size(nos); ++i)
        centro.emplace_back((nos[i].esq + nos[i].dir) / 2, linha0 + 40 * nivel[i]);
    for (size_t i = 0; i < std::size(nos); ++i)
        NoDesenhado(img, centro[i].first, centro[i].second, 1, nos[i].chave,
                    nos[i].verde ? verdeT : amareloT, nos[i].verde ? verdeF : amareloF);
    for (size_t i = 0; i < std::size(nos); ++i)
        if (nos[i].pai >= 0) {
            const auto [px, py] = centro[static_cast<size_t>(nos[i].pai)];
            img.Linha(px, py + 10, centro[i].first, centro[i].second - 10, Rgb(0, 0, 0));
        }

    // What the program is for, twice the font size, on two centred lines.
    const char* linhas[] = {linha1, linha2};
    int y = 232;
    for (const char* texto : linhas) {
        const Mascara m = Dobra(TextoMascara(texto));
        const int x = (W - m.w) / 2;
        Carimba(img, m, x + 1, y + 1, Rgb(255, 255, 240), 0.8);
        Carimba(img, m, x, y, Rgb(20, 60, 30));
        y += 26;
    }
    return img;
}

// ---------------------------------------------------------------------------------------------
// Toolbar icons: a raised sign on the teal ground (0, 128, 128): lighter edges at the top and
// left, darker at the bottom and right, and a dark teal shadow below and to the right. The
// signs lie within the face that the toolbar shifts when a button is pressed (x 2 to 27,
// y 3 to 24).

const Cor kTeal = Rgb(0, 128, 128);

Imagem Icone(const Mascara& sinal, Cor fill, Cor claro, Cor escuro) {
    Imagem img(32, 32, kTeal);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!sinal.Em(x, y) && (sinal.Em(x - 1, y - 1) || sinal.Em(x - 2, y - 2)))
                img.Poe(x, y, Rgb(0, 72, 72));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (!sinal.Em(x, y))
                continue;
            const bool beiraClara = !sinal.Em(x, y - 1) || !sinal.Em(x - 1, y);
            const bool beiraEscura = !sinal.Em(x, y + 1) || !sinal.Em(x + 1, y);
            const bool quaseEscura = !sinal.Em(x, y + 2) || !sinal.Em(x + 2, y);
            Cor c = fill;
            if (beiraClara)
                c = claro;
            else if (beiraEscura)
                c = escuro;
            else if (quaseEscura)
                c = Mistura(fill, escuro, 0.45);
            img.Poe(x, y, c);
        }
    return img;
}

Mascara Barras(std::initializer_list<std::array<int, 4>> barras) {
    Mascara m(32, 32);
    for (const auto& b : barras)
        for (int y = b[1]; y < b[3]; ++y)
            for (int x = b[0]; x < b[2]; ++x)
                m.Poe(x, y);
    return m;
}

// The question mark: an open ring, a stem and a dot, sampled at the pixel centres.
Mascara Interrogacao() {
    Mascara m(32, 32);
    const double cx = 14.5, cy = 9.5, r1 = 3.2, r2 = 7.6;
    constexpr double kPi = 3.14159265358979323846;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double d = std::hypot(px - cx, py - cy);
            const double a = std::atan2(py - cy, px - cx) * 180.0 / kPi; // 0 to the right, 90 down
            // The ring runs from the lower left (150 degrees) over the top round to straight
            // down (90 degrees), where the stem takes over.
            const bool anel = d >= r1 && d <= r2 && !(a > 90.0 && a < 150.0);
            const bool haste = px >= cx - 2.4 && px <= cx + 2.4 && py >= cy + 3.0 && py <= 20.5;
            const bool ponto = std::hypot(px - cx, py - 24.0) <= 2.7;
            if (anel || haste || ponto)
                m.Poe(x, y);
        }
    return m;
}

// A mask made of the pixels whose centres pass `dentro`.
Mascara Amostra(const std::function<bool(double, double)>& dentro) {
    Mascara m(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (dentro(x + 0.5, y + 0.5))
                m.Poe(x, y);
    return m;
}

Mascara Espelha(const Mascara& s) {
    Mascara m(s.w, s.h);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if (s.Em(s.w - 1 - x, y))
                m.Poe(x, y);
    return m;
}

// Undo: an arc over the top from the right, ending in a head pointing down on the left.
Mascara SetaVolta() {
    const double cx = 17.0, cy = 17.0, r1 = 4.5, r2 = 9.0;
    return Amostra([=](double px, double py) {
        const double d = std::hypot(px - cx, py - cy);
        const bool arco = d >= r1 && d <= r2 && (py <= cy || px >= cx + r1);
        // The head: a triangle below the arc's left end, its point at the bottom.
        const double meio = cx - (r1 + r2) / 2.0;
        const double desce = py - (cy - 1.0);
        const bool ponta = desce >= 0.0 && desce <= 8.0 && std::abs(px - meio) <= 6.5 - desce * 0.8;
        return arco || ponta;
    });
}

// Generated keys: a die showing five.
Mascara Dado() {
    return Amostra([](double px, double py) {
        if (px < 6.0 || px > 26.0 || py < 6.0 || py > 26.0)
            return false;
        for (const auto& [x, y] :
             {std::pair{11.0, 11.0}, {21.0, 11.0}, {16.0, 16.0}, {11.0, 21.0}, {21.0, 21.0}})
            if (std::hypot(px - x, py - y) <= 2.2)
                return false;
        return true;
    });
}

// Steps: play up to a bar.
Mascara PassoAFrente() {
    return Amostra([](double px, double py) {
        const bool barra = px >= 21.0 && px <= 25.0 && py >= 7.0 && py <= 25.0;
        const bool triangulo = px >= 7.0 && px <= 20.0 && std::abs(py - 16.0) <= (20.0 - px) * 0.7;
        return barra || triangulo;
    });
}

// Export: an arrow rising out of a tray.
Mascara Exporta() {
    return Amostra([](double px, double py) {
        const bool haste = px >= 14.0 && px <= 18.0 && py >= 10.0 && py <= 20.0;
        const bool ponta = py >= 3.0 && py <= 11.0 && std::abs(px - 16.0) <= (py - 3.0) * 0.9;
        const bool bandeja =
            (py >= 23.0 && py <= 26.0 && px >= 6.0 && px <= 26.0) ||
            (py >= 17.0 && py <= 26.0 && ((px >= 6.0 && px <= 9.0) || (px >= 23.0 && px <= 26.0)));
        return haste || ponta || bandeja;
    });
}

// Every window: three window frames one behind the other.
Mascara Janelas() {
    return Amostra([](double px, double py) {
        for (const double o : {4.0, 10.0, 16.0}) {
            const bool dentro = px >= o && px <= o + 12.0 && py >= o && py <= o + 10.0;
            const bool miolo = px > o + 2.5 && px < o + 9.5 && py > o + 3.5 && py < o + 7.5;
            if (dentro && !miolo)
                return true;
        }
        return false;
    });
}

// ---------------------------------------------------------------------------------------------
// The program's icon in the desktop's menu: a small green-yellow tree of node boxes drawn as the
// program draws them (black shadow, black outline, edges from box to box) on a rounded tile of
// the tree window's green. The shapes are described once, in a square of 256 units, and drawn
// twice from that description: as SVG for the scalable icon and through coverage layers for the
// PNG sizes, so both look alike.

constexpr double kLadoIcone = 256;
constexpr double kBordaTile = 8, kRaioTile = 44;
const Cor kTopoTile = Rgb(14, 124, 52), kBaseTile = Rgb(2, 70, 25);

struct FormaIcone {
    bool traco; // a thick segment from (x0, y0) to (x1, y1); otherwise a filled rectangle
    double x0, y0, x1, y1;
    Cor cor;
    double espessura = 0;
};

std::vector<FormaIcone> FormasIcone() {
    struct Caixa {
        double cx, cy, w, h;
        Cor fill;
        int pai; // -1 for the root
    };
    const Cor verde = Rgb(10, 240, 10), amarelo = Rgb(250, 250, 5), preto = Rgb(0, 0, 0);
    // Yellow root, green children, yellow leaves: a valid green-yellow tree of seven keys.
    const Caixa caixas[] = {
        {128, 64, 72, 40, amarelo, -1}, {70, 132, 60, 36, verde, 0},
        {186, 132, 60, 36, verde, 0},   {42, 196, 44, 32, amarelo, 1},
        {98, 196, 44, 32, amarelo, 1},  {158, 196, 44, 32, amarelo, 2},
        {214, 196, 44, 32, amarelo, 2},
    };
    const double sombra = 6, contorno = 4;
    std::vector<FormaIcone> f;
    for (const Caixa& c : caixas)
        if (c.pai >= 0) {
            const Caixa& p = caixas[c.pai];
            f.push_back({true, p.cx, p.cy + p.h / 2, c.cx, c.cy - c.h / 2, preto, 5});
        }
    for (const Caixa& c : caixas) {
        const double x0 = c.cx - c.w / 2, y0 = c.cy - c.h / 2, x1 = c.cx + c.w / 2,
                     y1 = c.cy + c.h / 2;
        f.push_back({false, x0 + sombra, y0 + sombra, x1 + sombra, y1 + sombra, preto});
        f.push_back({false, x0, y0, x1, y1, preto});
        f.push_back({false, x0 + contorno, y0 + contorno, x1 - contorno, y1 - contorno, c.fill});
    }
    return f;
}

bool DentroDoTile(double x, double y, double escala) {
    const double a = kBordaTile * escala, b = (kLadoIcone - kBordaTile) * escala;
    const double r = kRaioTile * escala;
    const double cx = std::clamp(x, a + r, b - r), cy = std::clamp(y, a + r, b - r);
    return x >= a && x < b && y >= a && y < b && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// The icon at `lado` x `lado` pixels; the tile's coverage is the alpha channel.
struct IconeRgba {
    Imagem cor;
    std::vector<double> alfa;
};

IconeRgba IconeDoPrograma(int lado) {
    const double escala = lado / kLadoIcone;
    Imagem img(lado, lado);
    for (int y = 0; y < lado; ++y) {
        const double t =
            std::clamp(((y + 0.5) / escala - kBordaTile) / (kLadoIcone - 2 * kBordaTile), 0.0, 1.0);
        for (int x = 0; x < lado; ++x)
            img.Poe(x, y, Mistura(kTopoTile, kBaseTile, t));
    }
    for (const FormaIcone& f : FormasIcone()) {
        Camada c(lado, lado);
        if (f.traco)
            c.Traco(f.x0 * escala, f.y0 * escala, f.x1 * escala, f.y1 * escala,
                    f.espessura / 2 * escala);
        else
            c.Ret(f.x0 * escala, f.y0 * escala, f.x1 * escala, f.y1 * escala);
        c.Pinta(img, f.cor);
    }
    // Coverage of the tile with the same 4 x 4 samples the layers take.
    std::vector<double> alfa(static_cast<size_t>(lado) * lado, 0.0);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) {
            int n = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    n += DentroDoTile(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0, escala) ? 1 : 0;
            alfa[static_cast<size_t>(y) * lado + x] = n / 16.0;
        }
    return {img, alfa};
}

// PNG through Qt's writer, at its strongest compression (quality 0).
bool GravaPng(const std::filesystem::path& arquivo, const IconeRgba& icone) {
    const int w = icone.cor.Largura(), h = icone.cor.Altura();
    QImage img(w, h, QImage::Format_ARGB32);
    auto canal = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Cor c = icone.cor.Em(x, y);
            img.setPixel(x, y,
                         qRgba(canal(c.r), canal(c.g), canal(c.b),
                               canal(icone.alfa[static_cast<size_t>(y) * w + x] * 255)));
        }
    std::filesystem::create_directories(arquivo.parent_path());
    const bool ok = img.save(QString::fromStdString(arquivo.string()), "PNG", 0);
    std::printf("%s %s (%d x %d)\n", ok ? "wrote" : "FAILED", arquivo.c_str(), w, h);
    return ok;
}

std::string CorSvg(Cor c) {
    const Rgb8 v = Arredonda(c);
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", v.r, v.g, v.b);
    return s;
}

bool GravaSvg(const std::filesystem::path& arquivo) {
    std::string s;
    auto num = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return std::string(b);
    };
    const double a = kBordaTile, lado = kLadoIcone - 2 * kBordaTile;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
         "viewBox=\"0 0 256 256\">\n";
    s += "  <defs>\n    <linearGradient id=\"tile\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" "
         "y1=\"" +
         num(a) + "\" x2=\"0\" y2=\"" + num(a + lado) + "\">\n";
    s += "      <stop offset=\"0\" stop-color=\"" + CorSvg(kTopoTile) + "\"/>\n";
    s += "      <stop offset=\"1\" stop-color=\"" + CorSvg(kBaseTile) + "\"/>\n";
    s += "    </linearGradient>\n  </defs>\n";
    s += "  <rect x=\"" + num(a) + "\" y=\"" + num(a) + "\" width=\"" + num(lado) + "\" height=\"" +
         num(lado) + "\" rx=\"" + num(kRaioTile) + "\" fill=\"url(#tile)\"/>\n";
    for (const FormaIcone& f : FormasIcone()) {
        if (f.traco)
            s += "  <line x1=\"" + num(f.x0) + "\" y1=\"" + num(f.y0) + "\" x2=\"" + num(f.x1) +
                 "\" y2=\"" + num(f.y1) + "\" stroke=\"" + CorSvg(f.cor) + "\" stroke-width=\"" +
                 num(f.espessura) + "\" stroke-linecap=\"round\"/>\n";
        else
            s += "  <rect x=\"" + num(f.x0) + "\" y=\"" + num(f.y0) + "\" width=\"" +
                 num(f.x1 - f.x0) + "\" height=\"" + num(f.y1 - f.y0) + "\" fill=\"" +
                 CorSvg(f.cor) + "\"/>\n";
    }
    s += "</svg>\n";
    std::filesystem::create_directories(arquivo.parent_path());
    std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
    out << s;
    const bool ok = static_cast<bool>(out);
    std::printf("%s %s (%zu bytes)\n", ok ? "wrote" : "FAILED", arquivo.c_str(), s.size());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <resources directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    bool ok = true;

    // The colours of the node boxes and the outline keep their exact values.
    const std::vector<Rgb8> fixasSobre = {
        {0, 0, 0},      {10, 240, 10}, {10, 100, 10}, {250, 250, 5},
        {240, 180, 10}, {10, 70, 15},  {20, 60, 30},
    };
    ok &= GravaBmp(dir / "bitmaps" / "Fundo.bmp", Reduz(Fundo(), {}));
    ok &= GravaBmp(dir / "bitmaps" / "BMPSobre.bmp",
                   Reduz(Sobre("Ferramenta de ensino de", "estruturas de árvore"), fixasSobre));
    // The same box for the English interface: only the line saying what the program is for.
    ok &= GravaBmp(dir / "bitmaps" / "BMPSobreEn.bmp",
                   Reduz(Sobre("A teaching tool for", "tree data structures"), fixasSobre));

    const std::vector<Rgb8> fixasIcone = {{0, 128, 128}};
    const Cor verde = Rgb(0, 176, 0), verdeClaro = Rgb(150, 255, 150), verdeEscuro = Rgb(0, 90, 0);
    const Cor vermelho = Rgb(220, 0, 0), vermelhoClaro = Rgb(255, 140, 140),
              vermelhoEscuro = Rgb(120, 0, 0);
    ok &= GravaBmp(
        dir / "icons" / "INovo.bmp",
        Reduz(Icone(Barras({{5, 11, 25, 17}, {12, 4, 18, 24}}), verde, verdeClaro, verdeEscuro),
              fixasIcone));
    ok &= GravaBmp(
        dir / "icons" / "IAbrir.bmp",
        Reduz(Icone(Barras({{5, 11, 25, 17}}), verde, verdeClaro, verdeEscuro), fixasIcone));
    ok &= GravaBmp(
        dir / "icons" / "ISalvar.bmp",
        Reduz(Icone(Barras({{5, 7, 25, 12}, {5, 16, 25, 21}}), verde, verdeClaro, verdeEscuro),
              fixasIcone));
    ok &= GravaBmp(dir / "icons" / "IFundo.bmp", Reduz(Imagem(32, 32, kTeal), fixasIcone));
    ok &=
        GravaBmp(dir / "icons" / "IHelp.bmp",
                 Reduz(Icone(Interrogacao(), vermelho, vermelhoClaro, vermelhoEscuro), fixasIcone));
    const Cor azul = Rgb(30, 90, 220), azulClaro = Rgb(150, 190, 255),
              azulEscuro = Rgb(10, 40, 120);
    const Cor ouro = Rgb(230, 180, 0), ouroClaro = Rgb(255, 240, 150), ouroEscuro = Rgb(130, 90, 0);
    const auto icone = [&](const char* nome, const Mascara& m, Cor f, Cor c, Cor e) {
        return GravaBmp(dir / "icons" / nome, Reduz(Icone(m, f, c, e), fixasIcone));
    };
    ok &= icone("IDesfazer.bmp", SetaVolta(), azul, azulClaro, azulEscuro);
    ok &= icone("IRefazer.bmp", Espelha(SetaVolta()), azul, azulClaro, azulEscuro);
    ok &= icone("IGerarChaves.bmp", Dado(), ouro, ouroClaro, ouroEscuro);
    ok &= icone("IPassos.bmp", PassoAFrente(), verde, verdeClaro, verdeEscuro);
    ok &= icone("IExportar.bmp", Exporta(), azul, azulClaro, azulEscuro);
    ok &= icone("IEmTodas.bmp", Janelas(), ouro, ouroClaro, ouroEscuro);

    // The program's icon for the desktop: the sizes the hicolor theme is asked for, and SVG.
    for (int lado : {48, 128, 256})
        ok &= GravaPng(dir / "desktop" / ("quelvo-" + std::to_string(lado) + ".png"),
                       IconeDoPrograma(lado));
    ok &= GravaSvg(dir / "desktop" / "quelvo.svg");
    return ok ? 0 : 1;
}
