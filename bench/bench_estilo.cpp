// SPDX-License-Identifier: GPL-3.0-or-later

// Painting the tree window's vertical scroll bar, 700 pixels tall: the application's style (the
// bar in bands, on this thread) against Fusion alone (one gradient fill that Qt hands to its
// thread pool), at device pixel ratios 1 and 2, the bar rendered into an image each time; both
// in alternating rounds (bench_support.h).
#include "bench_support.h"
#include "style.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace bench_support;

// The style, then the bar that uses it, then the image: released in the other order.
struct SBarra {
    explicit SBarra(QStyle* s) : Estilo(s) {}
    ~SBarra() { Barra.setStyle(nullptr); }
    std::unique_ptr<QStyle> Estilo;
    QScrollBar Barra{Qt::Vertical};
    QImage Imagem;
};

// The bar rendered into an image at device pixel ratio razao, with the style estilo makes.
FazLado LadoBarra(int razao, std::function<QStyle*()> estilo) {
    return [=] {
        auto b = std::make_shared<SBarra>(estilo());
        b->Barra.setRange(0, 1000);
        b->Barra.setPageStep(200);
        b->Barra.setValue(300);
        b->Barra.resize(16, 700);
        b->Barra.setStyle(b->Estilo.get());
        b->Imagem = QImage(b->Barra.size() * razao, QImage::Format_ARGB32_Premultiplied);
        b->Imagem.setDevicePixelRatio(razao);
        return Lado([b] {
            return Cronometra([&] {
                b->Barra.render(&b->Imagem);
                benchmark::DoNotOptimize(b->Imagem.constBits());
            });
        });
    };
}

QStyle* Fusion() {
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

// The CPU time of the whole process: Fusion's fill, handed to Qt's thread pool, is counted in
// every thread it runs on.
void Registra() {
    for (int razao : {1, 2})
        Compara("bands / Fusion, device pixel ratio " + std::to_string(razao), 0,
                LadoBarra(razao, [] { return new BandedScrollBarStyle(Fusion()); }),
                LadoBarra(razao, Fusion));
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Registra();
    return bench_support::RodaComparacoes(argc, argv, "The scroll bar in bands / Fusion alone:");
}
