// SPDX-License-Identifier: GPL-3.0-or-later

// The application's style: a tall scroll bar looks exactly as the base style draws it, and
// painting it starts no thread.
#include "style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

std::unique_ptr<QStyle> Fusion() {
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
}

// A vertical scroll bar as the tree window has it, much taller than a band.
std::unique_ptr<QScrollBar> Barra(int altura, int valor, int pagina) {
    auto barra = std::make_unique<QScrollBar>(Qt::Vertical);
    barra->setRange(0, 1000);
    barra->setPageStep(pagina);
    barra->setValue(valor);
    barra->resize(16, altura);
    return barra;
}

// The scroll bar drawn by `estilo` into an image of the given device pixel ratio.
QImage Pinta(QScrollBar& barra, QStyle& estilo, qreal razao) {
    barra.setStyle(&estilo);
    QImage imagem(barra.size() * razao, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(razao);
    imagem.fill(Qt::magenta);
    barra.render(&imagem);
    barra.setStyle(nullptr);
    return imagem;
}

std::size_t Linhas() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& tarefa :
         std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

TEST(EstiloDaAplicacao, BarraAltaPintadaSemIniciarLinhasDeExecucao) {
    auto barra = Barra(900, 300, 200);
    BandedScrollBarStyle faixas(Fusion().release());
    const std::size_t antes = Linhas();
    for (const qreal razao : {1.0, 2.0, 1.5, 3.0})
        Pinta(*barra, faixas, razao);
    EXPECT_EQ(Linhas(), antes);

    // The same bar through the base style alone starts Qt's threads, which the test above
    // could otherwise not tell apart from a machine with one processor.
    auto base = Fusion();
    Pinta(*barra, *base, 1.0);
    if (Linhas() == antes)
        GTEST_SKIP() << "Qt filled the gradient on one thread here: the base style proves nothing";
}

// The pixels of `a` and `b` that differ, outside the device columns left of `desdeColuna`.
int Diferentes(const QImage& a, const QImage& b, int desdeColuna = 0) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = desdeColuna; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(EstiloDaAplicacao, BarraAltaIgualAoEstiloBase) {
    struct Caso {
        int altura, valor, pagina;
        qreal razao;
    };
    for (const Caso c :
         {Caso{900, 0, 100, 1.0}, Caso{900, 700, 100, 1.0}, Caso{640, 0, 1000, 1.0},
          Caso{130, 500, 50, 1.0}, Caso{900, 300, 200, 2.0}, Caso{700, 1000, 10, 1.5},
          Caso{500, 20, 300, 1.25}, Caso{400, 400, 400, 4.0}}) {
        auto barra = Barra(c.altura, c.valor, c.pagina);
        auto base = Fusion();
        BandedScrollBarStyle faixas(Fusion().release());
        EXPECT_EQ(Diferentes(Pinta(*barra, faixas, c.razao), Pinta(*barra, *base, c.razao)), 0)
            << "altura " << c.altura << ", valor " << c.valor << ", razão " << c.razao;
    }
}

// At ratio 3 Qt rasterises the groove's three-pixel left edge one device column apart when
// the line is cut by a band's edge; nothing else may differ.
TEST(EstiloDaAplicacao, BarraAltaARazaoTresDifereSoNaBordaEsquerda) {
    auto barra = Barra(600, 300, 200);
    auto base = Fusion();
    BandedScrollBarStyle faixas(Fusion().release());
    EXPECT_EQ(Diferentes(Pinta(*barra, faixas, 3.0), Pinta(*barra, *base, 3.0), 3), 0);
}

// A tall bar with no width (a window squeezed to nothing) is painted without a word from Qt.
TEST(EstiloDaAplicacao, BarraSemLarguraNaoReclama) {
    static int avisos = 0;
    const QtMessageHandler antes = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++avisos; });
    auto barra = Barra(600, 0, 100);
    BandedScrollBarStyle faixas(Fusion().release());
    QImage imagem(1, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&imagem);
    QStyleOptionSlider opcao;
    opcao.initFrom(barra.get());
    opcao.orientation = Qt::Vertical;
    opcao.rect = QRect(0, 0, 0, 600);
    faixas.drawComplexControl(QStyle::CC_ScrollBar, &opcao, &p, barra.get());
    p.end();
    qInstallMessageHandler(antes);
    EXPECT_EQ(avisos, 0);
}

TEST(EstiloDaAplicacao, InstaladaUmaVezSobreODaAreaDeTrabalho) {
    const QString daAreaDeTrabalho = QApplication::style()->name();
    InstallApplicationStyle();
    auto* estilo = dynamic_cast<BandedScrollBarStyle*>(QApplication::style());
    ASSERT_NE(estilo, nullptr);
    EXPECT_EQ(estilo->baseStyle()->name(), daAreaDeTrabalho);
    InstallApplicationStyle();
    EXPECT_EQ(QApplication::style(), estilo);
}

} // namespace

namespace {

// The bar drawn through `estilo` by a painter stretched `sx` across and `sy` down.
QImage PintaEsticada(QScrollBar& barra, QStyle& estilo, qreal sx, qreal sy) {
    QImage imagem(static_cast<int>(barra.width() * sx), static_cast<int>(barra.height() * sy),
                  QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::magenta);
    QPainter p(&imagem);
    p.scale(sx, sy);
    QStyleOptionSlider opcao;
    opcao.initFrom(&barra);
    opcao.orientation = Qt::Vertical;
    opcao.minimum = barra.minimum();
    opcao.maximum = barra.maximum();
    opcao.sliderPosition = barra.value();
    opcao.sliderValue = barra.value();
    opcao.pageStep = barra.pageStep();
    opcao.singleStep = barra.singleStep();
    opcao.subControls = QStyle::SC_All;
    opcao.rect = barra.rect();
    estilo.drawComplexControl(QStyle::CC_ScrollBar, &opcao, &p, &barra);
    p.end();
    return imagem;
}

} // namespace

// A painter that stretches one way more than the other (a print preview, a figure scaled to a
// page) has no one device row per band: the bar goes to the base style whole, pixel for pixel.
TEST(EstiloDaAplicacao, BarraAltaSobEscalaDesigualIgualAoEstiloBase) {
    auto barra = Barra(900, 300, 200);
    auto base = Fusion();
    BandedScrollBarStyle faixas(Fusion().release());
    for (const auto& [sx, sy] : {std::pair{2.0, 1.0}, std::pair{1.0, 2.0}, std::pair{3.0, 1.5}}) {
        SCOPED_TRACE(std::to_string(sx) + " x " + std::to_string(sy));
        EXPECT_EQ(
            Diferentes(PintaEsticada(*barra, faixas, sx, sy), PintaEsticada(*barra, *base, sx, sy)),
            0);
    }
}
