// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the drawing layer: 10,000 node boxes drawn with MostraTexto on a raster surface,
// against raw QPainter drawing the same shadows, boxes and shadowed texts with a font made per
// box, and against the best plain QPainter drawing of them (bench/ref/desenho_qpainter.h: font
// resolved once, labels painted once), each in alternating rounds (bench_support.h). After the
// runs it prints both ratios; the layer should stay within 1.3x of the best.
#include "gdi_qt.h"
#include "geral.h"
#include "ref/desenho_qpainter.h"

#include "bench_support.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace bench_support;

constexpr int kBoxes = 10000;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr COLORREF kText = RGB(96, 75, 255);
constexpr COLORREF kFill = RGB(149, 188, 255);

// Where box i goes: spread over the surface, every box fully inside it.
int BoxX(int i) {
    return (i * 37) % (kWidth - 40);
}
int BoxY(int i) {
    return (i * 53) % (kHeight - 30);
}
int Key(int i) {
    return i - kBoxes / 2;
}

FazLado LadoMostraTexto() {
    return [] {
        std::shared_ptr<std::remove_pointer_t<HDC>> dc(CreateRasterDC(kWidth, kHeight),
                                                       [](HDC d) { DeleteDC(d); });
        return Lado([dc] {
            return Cronometra([&] {
                char texto[10];
                for (int i = 0; i < kBoxes; ++i) {
                    const int x = BoxX(i), y = BoxY(i);
                    std::snprintf(texto, sizeof texto, "%d", Key(i));
                    MostraTexto(dc.get(), texto, x, y, x + 30, y + 20, kText, 16, 1, kFill);
                }
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

// The pixel size that gives the node font its 16-pixel cell, found once as the layer does.
int NodePixelSize(const QString& family) {
    QFont font(family);
    font.setBold(true);
    int size = 16;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > 16)
        font.setPixelSize(--size);
    return size;
}

FazLado LadoRawQPainter() {
    return [] {
        auto image = std::make_shared<QImage>(kWidth, kHeight, QImage::Format_RGB32);
        image->fill(Qt::white);
        return Lado([image] {
            const QString family = QStringLiteral("Comic Neue");
            const QColor text(GetRValue(kText), GetGValue(kText), GetBValue(kText));
            const QColor fill(GetRValue(kFill), GetGValue(kFill), GetBValue(kFill));
            static const int pixelSize = NodePixelSize(family);
            QPainter p(image.get());
            p.setRenderHint(QPainter::TextAntialiasing, false);
            return Cronometra([&] {
                for (int i = 0; i < kBoxes; ++i) {
                    const int x = BoxX(i), y = BoxY(i);
                    const QString label = QString::number(Key(i));
                    p.setPen(Qt::black);
                    p.setBrush(Qt::black);
                    p.drawRect(x + 3, y + 3, 29, 19);
                    p.setBrush(fill);
                    p.drawRect(x, y, 29, 19);
                    QFont font(family);
                    font.setPixelSize(pixelSize);
                    font.setBold(true);
                    font.setStyleStrategy(QFont::NoAntialias);
                    p.setFont(font);
                    p.drawText(QRect(x + 1, y + 1, 30, 20), Qt::AlignCenter | Qt::TextSingleLine,
                               label);
                    p.setPen(text);
                    p.drawText(QRect(x, y, 30, 20), Qt::AlignCenter | Qt::TextSingleLine, label);
                }
                benchmark::DoNotOptimize(image->constBits());
            });
        });
    };
}

FazLado LadoMelhorQPainter() {
    return [] {
        auto image = std::make_shared<QImage>(kWidth, kHeight, QImage::Format_RGB32);
        image->fill(Qt::white);
        std::vector<referencia::Caixa> caixas;
        for (int i = 0; i < kBoxes; ++i) {
            const int x = BoxX(i), y = BoxY(i);
            caixas.push_back({x, y, x + 30, y + 20, QString::number(Key(i)), false, 0, 0, 0, 0});
        }
        HFONT f = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             "Lucida Casual");
        auto ref = std::make_shared<referencia::DesenhoQPainter>(
            GdiQFont(f), QColor(GetRValue(kText), GetGValue(kText), GetBValue(kText)),
            QColor(GetRValue(kFill), GetGValue(kFill), GetBValue(kFill)),
            referencia::DesenhoQPainter::Rotulos::Imagens);
        DeleteObject(f);
        ref->Desenha(*image, caixas,
                     image->rect()); // labels painted once, as the layer's first pass
        return Lado([image, caixas, ref] {
            return Cronometra([&] {
                ref->Desenha(*image, caixas, image->rect());
                benchmark::DoNotOptimize(image->constBits());
            });
        });
    };
}

void Registra() {
    Compara("layer / raw QPainter, a font per box", 0, LadoMostraTexto(), LadoRawQPainter(), 15);
    Compara("layer / best plain QPainter", 1.3, LadoMostraTexto(), LadoMelhorQPainter(), 15);
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Registra();
    return RodaComparacoes(argc, argv, "The drawing layer, 10,000 boxes:");
}
