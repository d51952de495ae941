// SPDX-License-Identifier: GPL-3.0-or-later

#include "zoom.h"

#include "ambiente.h"
#include "arvobina.h"
#include "exporta_registros.h"
#include "gdi_qt.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The steps of Ctrl++ and Ctrl+-, as image viewers offer them.
constexpr double Degraus[] = {0.10, 0.15, 0.20, 0.25, 0.33, 0.50, 0.67, 0.75, 0.90,
                              1.00, 1.10, 1.25, 1.50, 1.75, 2.00, 2.50, 3.00, 4.00};

QRgb Rgb(COLORREF c) {
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// std::floor of a value within int's range without the library's call, for the hundred
// thousand corners of one paint: the truncation, one less below zero when something was cut.
int Piso(double v) {
    const int i = static_cast<int>(v);
    return i - (v < static_cast<double>(i) ? 1 : 0);
}

// Straight onto the image's pixels: the boxes and edges of a zoomed-out tree are many and
// small, and a painter call each would cost more than the pixels.
class CPixels {
public:
    // The pixels are reached once: asking the image for each row would check for a shared
    // copy every time.
    CPixels(QImage& imagem, QRect tela)
        : Bits(imagem.bits()), PorLinha(imagem.bytesPerLine()), Tela(tela & imagem.rect()) {}

    QRgb* Linha(int y) const { return reinterpret_cast<QRgb*>(Bits + y * PorLinha); }

    void Preenche(QRect r, QRgb cor) {
        r &= Tela;
        if (r.isEmpty())
            return;
        const int n = r.width();
        for (int y = r.top(); y <= r.bottom(); ++y)
            FillPixels(Linha(y) + r.left(), n, cor);
    }

    // One pixel wide, through the pixel centres, the end point left out as the surface does.
    void Traco(double x0, double y0, double x1, double y1, QRgb cor) {
        if (!Recorta(x0, y0, x1, y1))
            return;
        int ax = Piso(x0), ay = Piso(y0);
        const int bx = Piso(x1), by = Piso(y1);
        const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
        const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
        int err = dx + dy;
        while (ax != bx || ay != by) {
            if (Tela.contains(ax, ay))
                Linha(ay)[ax] = cor;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                ax += sx;
            }
            if (e2 <= dx) {
                err += dx;
                ay += sy;
            }
        }
    }

private:
    // Liang-Barsky: the part of the segment within the screen (one pixel of margin), so that a
    // long edge crossing the view costs only the pixels it shows.
    bool Recorta(double& x0, double& y0, double& x1, double& y1) const {
        const double l = Tela.left() - 1, t = Tela.top() - 1, r = Tela.right() + 2,
                     b = Tela.bottom() + 2;
        double u0 = 0, u1 = 1;
        const double dx = x1 - x0, dy = y1 - y0;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x0 - l, r - x0, y0 - t, b - y0};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0)
                    return false;
                continue;
            }
            const double u = q[i] / p[i];
            if (p[i] < 0)
                u0 = std::max(u0, u);
            else
                u1 = std::min(u1, u);
            if (u0 > u1)
                return false;
        }
        const double nx0 = x0 + u0 * dx, ny0 = y0 + u0 * dy;
        x1 = x0 + u1 * dx;
        y1 = y0 + u1 * dy;
        x0 = nx0;
        y0 = ny0;
        return true;
    }

    uchar* Bits;
    qsizetype PorLinha;
    QRect Tela;
};

// The places already painted: open addressing over a table that only grows, for the hundred
// thousand boxes and edges of one paint (a node-based set costs more than the pixels it saves).
class CJaPintados {
public:
    // In the table kept from the paint before, emptied: the next paint of the same tree holds
    // about as many places, and growing a fresh table step by step, with the pages it touches
    // for the first time, cost as much as the places themselves.
    CJaPintados(std::vector<std::uint64_t>& tabela, bool usada) : Tabela(tabela) {
        if (usada)
            std::fill(Tabela.begin(), Tabela.end(), 0);
    }

    // False when `chave` was there already; else it is now.
    bool Insere(std::uint64_t chave) {
        if (chave == 0) // 0 marks an empty slot
            chave = 0x9E3779B97F4A7C15ull;
        if (2 * (Usados + 1) > Tabela.size())
            Cresce();
        const std::size_t mascara = Tabela.size() - 1;
        for (std::size_t i = Espalha(chave) & mascara;; i = (i + 1) & mascara) {
            if (Tabela[i] == chave)
                return false;
            if (Tabela[i] == 0) {
                Tabela[i] = chave;
                ++Usados;
                return true;
            }
        }
    }

private:
    static std::size_t Espalha(std::uint64_t v) {
        v ^= v >> 33;
        v *= 0xff51afd7ed558ccdull;
        v ^= v >> 33;
        return static_cast<std::size_t>(v);
    }
    void Cresce() {
        std::vector<std::uint64_t> antiga(std::max<std::size_t>(1024, Tabela.size() * 2), 0);
        antiga.swap(Tabela);
        Usados = 0;
        for (const std::uint64_t v : antiga)
            if (v != 0)
                Insere(v);
    }
    std::vector<std::uint64_t>& Tabela;
    std::size_t Usados = 0;
};

int Alinhamento(const DrawRecord& r) {
    int flags = (r.format & DT_CENTER) ? Qt::AlignHCenter
                                       : ((r.format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    flags |= (r.format & DT_VCENTER) ? Qt::AlignVCenter
                                     : ((r.format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop);
    if (r.format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    if ((r.format & DT_NOPREFIX) == 0)
        flags |= Qt::TextShowMnemonic;
    if (r.format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    return flags;
}

} // namespace

double LimitaZoom(double z) {
    if (!std::isfinite(z))
        return 1.0;
    return std::clamp(z, ZoomMinimo, ZoomMaximo);
}

double ZoomSeguinte(double z, int sentido) {
    z = LimitaZoom(z);
    constexpr double folga = 1e-6;
    if (sentido > 0) {
        for (const double d : Degraus)
            if (d > z + folga)
                return d;
        return ZoomMaximo;
    }
    for (auto it = std::rbegin(Degraus); it != std::rend(Degraus); ++it)
        if (*it < z - folga)
            return *it;
    return ZoomMinimo;
}

int PercentualDoZoom(double z) {
    return static_cast<int>(std::lround(z * 100.0));
}

std::int64_t SVistaZoom::DesenhoX(int tela) const {
    return static_cast<std::int64_t>(std::floor((static_cast<double>(tela) + X) / Zoom));
}

std::int64_t SVistaZoom::DesenhoY(int tela) const {
    return static_cast<std::int64_t>(std::floor((static_cast<double>(tela) + Y) / Zoom));
}

std::int64_t SVistaZoom::Tela(std::int64_t desenho) const {
    return std::llround(static_cast<double>(desenho) * Zoom);
}

SPinturaZoom PintaComZoom(HDC dc, const std::vector<DrawRecord>& registros, const SVistaZoom& vista,
                          int largura, int altura) {
    SPinturaZoom feito;
    QImage* imagem = GdiSurfaceImage(dc);
    if (imagem == nullptr || imagem->isNull() || largura <= 0 || altura <= 0)
        return feito;
    GdiReleaseImage(imagem);
    const double z = vista.Zoom;
    const double razao = imagem->devicePixelRatio();
    // Device pixels: a drawing coordinate v lands on v * s - o.
    const double s = z * razao;
    const double ox = static_cast<double>(vista.X) * razao;
    const double oy = static_cast<double>(vista.Y) * razao;
    const QRect tela(0, 0, static_cast<int>(std::ceil(largura * razao)),
                     static_cast<int>(std::ceil(altura * razao)));
    // The view in drawing coordinates, a pixel wider each way.
    const double vx0 = (static_cast<double>(vista.X) - 1) / z;
    const double vy0 = (static_cast<double>(vista.Y) - 1) / z;
    const double vx1 = (static_cast<double>(vista.X) + largura + 1) / z;
    const double vy1 = (static_cast<double>(vista.Y) + altura + 1) / z;
    const auto fora = [&](double l, double t, double r, double b) {
        return r < vx0 || l > vx1 || b < vy0 || t > vy1;
    };
    const auto px = [&](double v) { return Piso(v * s - ox + 0.5); };
    const auto py = [&](double v) { return Piso(v * s - oy + 0.5); };

    const bool direto = imagem->depth() == 32;
    CPixels pixels(*imagem, tela);
    QPainter p(imagem);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    const QTransform desenho(z, 0, 0, z, -static_cast<double>(vista.X),
                             -static_cast<double>(vista.Y));
    // Zoomed out, many edges land on the same pixels: each is drawn once.
    const bool funde = z < 1.0;
    static thread_local std::vector<std::uint64_t> TabelaDasArestas, TabelaDasCaixas;
    CJaPintados arestas(TabelaDasArestas, funde), caixas(TabelaDasCaixas, funde);
    const auto preenche = [&](const QRect& r, QRgb cor) {
        if (direto) {
            pixels.Preenche(r, cor);
        } else {
            p.resetTransform();
            p.scale(1 / razao, 1 / razao);
            p.fillRect(r, QColor(cor));
        }
    };

    // A text laid mostly over one drawn before cannot be read (a crowded row of boxes, zoomed
    // out): where a text is drawn is kept, in cells of a few pixels, and a text whose place is
    // more than half taken is left out, its box still drawn. Two boxes that only overlap a
    // little keep both their texts, as at 100 %.
    constexpr int Celula = 4;
    const int colunas = tela.width() / Celula + 1, linhas = tela.height() / Celula + 1;
    std::vector<std::uint8_t> ocupado(static_cast<std::size_t>(colunas) * linhas, 0);
    const auto Livre = [&](QRect d) {
        // A pixel of slack each side: neighbouring keys of one box touch without overlapping.
        d = d.adjusted(1, 1, -1, -1) & tela;
        if (d.isEmpty())
            return true;
        const int c0 = d.left() / Celula, c1 = d.right() / Celula;
        const int l0 = d.top() / Celula, l1 = d.bottom() / Celula;
        int tomadas = 0;
        for (int y = l0; y <= l1; ++y)
            for (int x = c0; x <= c1; ++x)
                tomadas += ocupado[static_cast<std::size_t>(y) * colunas + x];
        if (2 * tomadas > (c1 - c0 + 1) * (l1 - l0 + 1))
            return false;
        for (int y = l0; y <= l1; ++y)
            std::fill_n(ocupado.begin() + static_cast<std::ptrdiff_t>(y) * colunas + c0,
                        c1 - c0 + 1, std::uint8_t{1});
        return true;
    };
    bool pulaTexto = false;
    const DrawRecord* fonte = nullptr;
    for (std::size_t i = 0; i < registros.size(); ++i) {
        const DrawRecord& r = registros[i];
        switch (r.op) {
        case DrawOp::Rectangle: {
            const int esq = std::min(r.x1, r.x2), topo = std::min(r.y1, r.y2);
            int dir = std::max(r.x1, r.x2), base = std::max(r.y1, r.y2);
            const bool contorno = r.penStyle != PS_NULL;
            // Without an outline the surface fills one pixel less in each direction.
            if (!contorno) {
                --dir;
                --base;
            }
            if (dir <= esq || base <= topo)
                break;
            if (fora(esq, topo, dir, base)) {
                ++feito.Fora;
                break;
            }
            const int l = px(esq), t = py(topo);
            const int w = std::max(1, px(dir) - l), h = std::max(1, py(base) - t);
            const QRect caixa(l, t, w, h);
            if (funde) {
                // Zoomed out, the boxes of a crowded row land on the pixels of one drawn a
                // moment before, or a pixel beside them: each place and look is painted once,
                // places told apart by two pixels across.
                const std::uint64_t chave =
                    (static_cast<std::uint64_t>(static_cast<std::uint16_t>(l >> 1)) |
                     static_cast<std::uint64_t>(static_cast<std::uint16_t>(t)) << 16 |
                     static_cast<std::uint64_t>(static_cast<std::uint16_t>(w)) << 32 |
                     static_cast<std::uint64_t>(static_cast<std::uint16_t>(h)) << 48) ^
                    ((static_cast<std::uint64_t>(r.brushColor) << 24 ^ r.penColor ^
                      (contorno ? 1ull << 63 : 0)) *
                     0x9E3779B97F4A7C15ull);
                if (!caixas.Insere(chave)) {
                    ++feito.CaixasFundidas;
                    break;
                }
            }
            ++feito.Caixas;
            if (!contorno) {
                preenche(caixa, Rgb(r.brushColor));
                break;
            }
            const int e = std::max(1, static_cast<int>(std::lround(std::max(1, r.penWidth) * s)));
            if (w <= 2 * e || h <= 2 * e) {
                preenche(caixa, Rgb(r.penColor));
                break;
            }
            // The outline inside the box, each pixel painted once.
            preenche(QRect(l, t, w, e), Rgb(r.penColor));
            preenche(QRect(l, t + h - e, w, e), Rgb(r.penColor));
            preenche(QRect(l, t + e, e, h - 2 * e), Rgb(r.penColor));
            preenche(QRect(l + w - e, t + e, e, h - 2 * e), Rgb(r.penColor));
            preenche(caixa.adjusted(e, e, -e, -e), Rgb(r.brushColor));
            break;
        }
        case DrawOp::Line: {
            if (r.penStyle == PS_NULL || (r.x1 == r.x2 && r.y1 == r.y2))
                break;
            if (fora(std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2) + 1,
                     std::max(r.y1, r.y2) + 1)) {
                ++feito.Fora;
                break;
            }
            // Through the pixel centres, as the surface draws.
            const double x0 = (r.x1 + 0.5) * s - ox, y0 = (r.y1 + 0.5) * s - oy;
            const double x1 = (r.x2 + 0.5) * s - ox, y1 = (r.y2 + 0.5) * s - oy;
            const int e = std::max(1, static_cast<int>(std::lround(std::max(1, r.penWidth) * s)));
            if (funde) {
                const auto c = [](double v) {
                    return static_cast<std::uint64_t>(static_cast<std::uint16_t>(Piso(v)));
                };
                const std::uint64_t chave = c(x0) | c(y0) << 16 | c(x1) << 32 | c(y1) << 48;
                // The colour and the width too, folded in: two edges of one place and look.
                const std::uint64_t mistura =
                    chave ^ (static_cast<std::uint64_t>(r.penColor) * 0x9E3779B97F4A7C15ull) ^
                    static_cast<std::uint64_t>(e) << 59;
                if (!arestas.Insere(mistura)) {
                    ++feito.Fundidas;
                    break;
                }
            }
            ++feito.Linhas;
            if (e == 1 && direto) {
                pixels.Traco(x0, y0, x1, y1, Rgb(r.penColor));
            } else {
                p.resetTransform();
                p.scale(1 / razao, 1 / razao);
                p.setPen(QPen(QColor(Rgb(r.penColor)), e, Qt::SolidLine, Qt::FlatCap));
                p.drawLine(QPointF(x0, y0), QPointF(x1, y1));
            }
            break;
        }
        case DrawOp::DrawText:
        case DrawOp::TextOut: {
            if (pulaTexto) {
                // The shadow's text, decided with its shadow.
                pulaTexto = false;
                ++feito.Ilegiveis;
                break;
            }
            const int altura_fonte = r.fontHeight > 0 ? r.fontHeight : 16;
            const double l = r.x1, t = r.y1;
            const double dir = r.op == DrawOp::DrawText ? r.x2 : r.x1 + altura_fonte * 6.0;
            const double base = r.op == DrawOp::DrawText ? r.y2 : r.y1 + altura_fonte * 2.0;
            if (fora(std::min(l, dir) - altura_fonte, std::min(t, base),
                     std::max(l, dir) + altura_fonte, std::max(t, base))) {
                ++feito.Fora;
                break;
            }
            // MostraTexto's black copy one pixel lower right comes just before its text: the
            // two are drawn or left out together, as the text's place decides.
            const DrawRecord* texto = &r;
            const bool sombra = i + 1 < registros.size() && registros[i + 1].op == r.op &&
                                registros[i + 1].text == r.text &&
                                registros[i + 1].x1 + 1 == r.x1 && registros[i + 1].y1 + 1 == r.y1;
            if (sombra)
                texto = &registros[i + 1];
            // Its place on screen: the text's rectangle (for a line, its cell as estimated
            // above), taken from the text rather than from its shadow.
            const int tl = std::min(texto->x1, texto->x1 + static_cast<int>(dir - l));
            const int tt = std::min(texto->y1, texto->y1 + static_cast<int>(base - t));
            const int tr = std::max(texto->x1, texto->x1 + static_cast<int>(dir - l));
            const int tb = std::max(texto->y1, texto->y1 + static_cast<int>(base - t));
            const bool legivel =
                altura_fonte * z >= AlturaLegivel &&
                Livre(QRect(QPoint(px(tl), py(tt)), QPoint(px(tr) - 1, py(tb) - 1)));
            if (!legivel) {
                ++feito.Ilegiveis;
                pulaTexto = sombra;
                break;
            }
            ++feito.Textos;
            p.setTransform(desenho);
            if (!fonte || fonte->fontHeight != r.fontHeight || fonte->fontWeight != r.fontWeight ||
                fonte->fontFace != r.fontFace) {
                fonte = &r;
                p.setFont(FonteDoRegistro(r));
            }
            p.setPen(QColor(Rgb(r.textColor)));
            p.setBackgroundMode(r.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
            p.setBackground(Qt::white);
            const QString cadeia = QStringFromCp1252(r.text);
            if (r.op == DrawOp::TextOut) {
                p.drawText(QRectF(r.x1, r.y1, 0, 0),
                           Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                           cadeia);
            } else {
                const QRectF caixa(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
                if ((r.format & DT_NOCLIP) == 0 && (caixa.width() <= 0 || caixa.height() <= 0))
                    break;
                p.drawText(caixa, Alinhamento(r), cadeia);
            }
            break;
        }
        case DrawOp::BitBlt:
        case DrawOp::StretchBlt:
            break;
        }
    }
    p.end();
    return feito;
}

std::uint64_t ImpressaoDoDesenho(const CArvoreBinaria* arvore, RECT r) {
    // FNV-1a over what every kind's drawing reads of its nodes, the rectangle the tree is laid
    // out in and the scheme it is drawn in.
    std::uint64_t h = 1469598103934665603ull;
    const auto mistura = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mistura(static_cast<std::uint16_t>(r.left) |
            static_cast<std::uint64_t>(static_cast<std::uint16_t>(r.right)) << 16);
    if (Ambiente == nullptr)
        return h;
    mistura(static_cast<std::uint64_t>(Ambiente->Tamanho) << 32 |
            static_cast<std::uint64_t>(Ambiente->Esquema));
    mistura(static_cast<std::uint64_t>(static_cast<std::uint16_t>(Ambiente->LarguraAresta)) |
            static_cast<std::uint64_t>(static_cast<std::uint16_t>(Ambiente->AlturaRotulo)) << 16 |
            static_cast<std::uint64_t>(static_cast<std::uint16_t>(Ambiente->AlturaBTree)) << 32);
    for (const COLORREF c :
         {Ambiente->CorBinariaF, Ambiente->CorBinariaT, Ambiente->CorVF, Ambiente->CorVT,
          Ambiente->CorAF, Ambiente->CorAT, Ambiente->CorPrefixFolhaF, Ambiente->CorPrefixNoF,
          Ambiente->CorBTreeF, Ambiente->CorBTreeT, Ambiente->CorFundo, Ambiente->CorAresta})
        mistura(c);
    mistura(reinterpret_cast<std::uintptr_t>(arvore));
    if (arvore == nullptr)
        return h;
    mistura(reinterpret_cast<std::uintptr_t>(arvore->Marcado));
    std::vector<const CNo*> pilha;
    if (arvore->Raiz != nullptr)
        pilha.push_back(arvore->Raiz);
    while (!pilha.empty()) {
        const CNo* n = pilha.back();
        pilha.pop_back();
        mistura(reinterpret_cast<std::uintptr_t>(n));
        mistura(static_cast<std::uint16_t>(n->Chave) |
                static_cast<std::uint64_t>(static_cast<std::uint16_t>(n->QtdChaves)) << 16 |
                static_cast<std::uint64_t>(static_cast<std::uint16_t>(n->Marcado)) << 32 |
                static_cast<std::uint64_t>(static_cast<std::uint16_t>(n->Satelite.Indice)) << 48);
        mistura(reinterpret_cast<std::uintptr_t>(n->Satelite.Ponteiro));
        if (n->FilhoDir != nullptr)
            pilha.push_back(n->FilhoDir);
        if (n->FilhoEsq != nullptr)
            pilha.push_back(n->FilhoEsq);
        mistura(pilha.size());
    }
    return h;
}
