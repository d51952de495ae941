// SPDX-License-Identifier: GPL-3.0-or-later

// The binary search tree against std::multiset<int16_t> (insertion, search, deletion of random
// 16-bit keys), and a full drawing pass of a random tree against raw QPainter drawing the same
// boxes, texts and edges (bench/ref/desenho_qpainter.h). Each pair runs in alternating rounds
// (bench_support.h); the median of the rounds' ratios is printed after the run.
#include "ambiente.h"
#include "arvobina.h"
#include "bench_support.h"
#include "gdi_qt.h"
#include "ref/desenho_qpainter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QString>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace bench_support;

// ---- Drawing ----------------------------------------------------------------------------------

constexpr int kLargura = 4000;
constexpr int kAltura = 1000;
const RECT kArea{10, 0, kLargura - 10, kAltura};

void GaranteAmbiente() {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
}

FazLado LadoDesenho(int n) {
    return [=] {
        GaranteAmbiente();
        auto t = std::make_shared<CArvoreBinaria>();
        for (std::int16_t k : RandomKeys(n))
            t->Insere(k);
        std::shared_ptr<std::remove_pointer_t<HDC>> dc(CreateRasterDC(kLargura, kAltura),
                                                       [](HDC d) { DeleteDC(d); });
        t->Mostra(dc.get(), kArea); // warms the font cache as the window's first repaint does
        return Lado([t, dc] {
            return Cronometra([&] {
                t->Mostra(dc.get(), kArea);
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

// What one full drawing pass puts on the surface, taken from a laid-out tree.
std::vector<referencia::Caixa> Caixas(int n) {
    GaranteAmbiente();
    CArvoreBinaria t;
    for (std::int16_t k : RandomKeys(n))
        t.Insere(k);
    HDC dc = CreateRasterDC(16, 16);
    t.Mostra(dc, kArea); // lays the tree out
    DeleteDC(dc);
    std::vector<referencia::Caixa> out;
    std::vector<CNo*> pilha{t.Raiz};
    while (!pilha.empty()) {
        CNo* no = pilha.back();
        pilha.pop_back();
        RECT r;
        no->Coordenadas(r);
        referencia::Caixa c{
            r.left, r.top, r.right, r.bottom, QString::number(no->Chave), no->Pai != nullptr,
            0,      0,     0,       0};
        if (c.aresta) {
            c.x1 = no->Pai->Coord.Coluna;
            c.y1 = no->Pai->Coord.Linha + 10;
            c.x2 = no->Coord.Coluna;
            c.y2 = no->Coord.Linha - 10;
        }
        out.push_back(c);
        if (no->FilhoDir)
            pilha.push_back(no->FilhoDir);
        if (no->FilhoEsq)
            pilha.push_back(no->FilhoEsq);
    }
    return out;
}

QColor Qc(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The node font exactly as the surface resolves it for MostraTexto.
QFont FonteDoNo() {
    HFONT f = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                         "Lucida Casual");
    const QFont q = GdiQFont(f);
    DeleteObject(f);
    return q;
}

// The same boxes drawn by the best plain QPainter code (bench/ref/desenho_qpainter.h), its
// labels prepared by a first pass as ours are: glyphs laid out once, or labels painted once into
// images. The ratio is taken against the faster of the two.
FazLado LadoQPainter(int n, referencia::DesenhoQPainter::Rotulos modo) {
    return [=] {
        const std::vector<referencia::Caixa> caixas = Caixas(n);
        auto img = std::make_shared<QImage>(kLargura, kAltura, QImage::Format_RGB32);
        img->fill(Qt::white);
        auto ref = std::make_shared<referencia::DesenhoQPainter>(
            FonteDoNo(), Qc(Ambiente->CorBinariaT), Qc(Ambiente->CorBinariaF), modo);
        ref->Desenha(*img, caixas, img->rect());
        return Lado([caixas, img, ref] {
            return Cronometra([&] {
                ref->Desenha(*img, caixas, img->rect());
                benchmark::DoNotOptimize(img->constBits());
            });
        });
    };
}

void Registra() {
    for (int n : {10000, 30000}) {
        const std::string arg = " n=" + std::to_string(n);
        Compara("insertion" + arg, 1.2, LadoInsere(n, Nova<CArvoreBinaria>()),
                LadoInsereMultiset(n));
        Compara("search" + arg, 1.5, LadoBusca(n, Nova<CArvoreBinaria>()), LadoBuscaMultiset(n));
        Compara("deletion" + arg, 1.5, LadoDeleta(n, Nova<CArvoreBinaria>()),
                LadoDeletaMultiset(n));
    }
    using R = referencia::DesenhoQPainter::Rotulos;
    for (int n : {1000, 10000}) {
        const std::string arg = " n=" + std::to_string(n);
        Compara("drawing / QPainter glyphs" + arg, 0, LadoDesenho(n), LadoQPainter(n, R::Glifos),
                15);
        Compara("drawing / QPainter images" + arg, 0, LadoDesenho(n), LadoQPainter(n, R::Imagens),
                15);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Registra();
    return RodaComparacoes(argc, argv, "The binary search tree:", [] {
        // Drawing: against the faster of the two references, the larger of the two ratios.
        for (const char* n : {"1000", "10000"}) {
            const SComparacao* g = Comparacao(std::string("drawing / QPainter glyphs n=") + n);
            const SComparacao* i = Comparacao(std::string("drawing / QPainter images n=") + n);
            if (g == nullptr || i == nullptr)
                continue;
            const double r = std::max(g->Mediana(), i->Mediana());
            std::printf("  %-44s %6.2fx [<= 1.30x] %s\n",
                        (std::string("drawing n=") + n + " / the faster QPainter").c_str(), r,
                        r <= 1.3 ? "ok" : "OVER");
        }
    });
}
