// SPDX-License-Identifier: GPL-3.0-or-later

// The tree window's zoom: the steps and their range, Ctrl+wheel about the pointer, "Ajustar à
// Janela", clicks that hit the node under the pointer at any zoom, 100 % as it always was, the
// less detailed drawing of a zoomed-out tree and the playback at the zoom.
#include "support/quelvo_app.h"

#include "barra_estado.h"
#include "comandos.h"
#include "gdi_qt.h"
#include "mostra_passos.h"
#include "zoom.h"

#include <QRect>
#include <QWheelEvent>

#include <cmath>
#include <string>
#include <vector>

using quelvo_test::Pixel;
using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

constexpr int Largura = 600;
constexpr int Altura = 400;

class Zoom : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        janela = Janelas().at(0);
        TamanhoCliente(janela, Largura, Altura);
    }

    CArvoreBinaria& Arvore() const { return *janela->ArvoreBinaria; }
    std::string Estado() const { return Utf8FromCp1252(MensagemEstado(frame->HWindow)); }

    // The wheel turned `notches` with Ctrl held (or not) over client point (x, y).
    void Roda(int x, int y, int notches, bool ctrl) const {
        QWidget* superficie = ClientWidgetOf(janela->HWindow);
        const QPointF local(x, y);
        QWheelEvent e(local, superficie->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(superficie, &e);
        Pump();
    }

    // Every node of the tree, parents first.
    std::vector<CNo*> Nos() const {
        std::vector<CNo*> nos, pilha;
        if (Arvore().Raiz != nullptr)
            pilha.push_back(Arvore().Raiz);
        while (!pilha.empty()) {
            CNo* n = pilha.back();
            pilha.pop_back();
            nos.push_back(n);
            for (CNo* f : {n->FilhoEsq, n->FilhoDir})
                if (f != nullptr)
                    pilha.push_back(f);
        }
        return nos;
    }

    // The client point where drawing point (x, y) shows.
    QPoint NaTela(double x, double y) const {
        const SVistaZoom v = janela->Vista();
        return QPoint(static_cast<int>(std::floor(x * v.Zoom - static_cast<double>(v.X))),
                      static_cast<int>(std::floor(y * v.Zoom - static_cast<double>(v.Y))));
    }

    CQuelvoArvore* janela = nullptr;
};

} // namespace

TEST_F(Zoom, TheKeysStepTheZoomWithinItsRangeAndCtrl0GoesBackTo100) {
    Comando(janela, cm::AumentaZoom);
    EXPECT_DOUBLE_EQ(janela->Zoom, 1.1);
    EXPECT_EQ(Estado(), "Zoom: 110 %");
    for (int i = 0; i < 30; ++i)
        Comando(janela, cm::AumentaZoom);
    EXPECT_DOUBLE_EQ(janela->Zoom, ZoomMaximo);
    for (int i = 0; i < 40; ++i)
        Comando(janela, cm::DiminuiZoom);
    EXPECT_DOUBLE_EQ(janela->Zoom, ZoomMinimo);
    EXPECT_EQ(Estado(), "Zoom: 10 %");
    Comando(janela, cm::Zoom100);
    EXPECT_DOUBLE_EQ(janela->Zoom, 1.0);
    // From a zoom between the steps, the next step each way.
    janela->MudaZoom(0.8);
    Comando(janela, cm::AumentaZoom);
    EXPECT_DOUBLE_EQ(janela->Zoom, 0.9);
    janela->MudaZoom(0.8);
    Comando(janela, cm::DiminuiZoom);
    EXPECT_DOUBLE_EQ(janela->Zoom, 0.75);
    janela->MudaZoom(1e9);
    EXPECT_DOUBLE_EQ(janela->Zoom, ZoomMaximo);
}

TEST_F(Zoom, CtrlWheelZoomsAboutThePointerAndThePlainWheelDoesNot) {
    // Wider and deeper than the window at every zoom below, so that the view can scroll to
    // where the point has to be: three windows wide, a chain 25 rows deep.
    std::string chaves;
    for (int k = 1; k <= 25; ++k)
        chaves += std::to_string(k) + " ";
    Escreve(chaves.c_str());
    Comando(janela, cm::Insere);
    janela->MudaFator(3.0f);
    Pump();
    Roda(300, 200, -1, false);
    EXPECT_DOUBLE_EQ(janela->Zoom, 1.0);
    // Into the middle, so that the view can move either way.
    janela->Scroller->ScrollTo(30, 15);
    Pump();
    // The drawing point under the pointer stays under it, to within a scroll unit.
    const SVistaZoom antes = janela->Vista();
    const double px = (400 + static_cast<double>(antes.X)) / antes.Zoom;
    const double py = (100 + static_cast<double>(antes.Y)) / antes.Zoom;
    Roda(400, 100, 2, true);
    EXPECT_DOUBLE_EQ(janela->Zoom, 1.25);
    QPoint p = NaTela(px, py);
    EXPECT_NEAR(p.x(), 400, janela->Scroller->XUnit / 2 + 1);
    EXPECT_NEAR(p.y(), 100, janela->Scroller->YUnit / 2 + 1);
    Roda(400, 100, -5, true);
    EXPECT_DOUBLE_EQ(janela->Zoom, 0.67);
    p = NaTela(px, py);
    EXPECT_NEAR(p.x(), 400, janela->Scroller->XUnit / 2 + 1);
    EXPECT_NEAR(p.y(), 100, janela->Scroller->YUnit / 2 + 1);
}

TEST_F(Zoom, AjustarAJanelaShowsTheWholeTree) {
    // Too deep for the window at 100 %: a chain of 20 rows below the root.
    std::string chaves;
    for (int k = 1; k <= 20; ++k)
        chaves += std::to_string(k) + " ";
    Escreve(chaves.c_str());
    Comando(janela, cm::Insere);
    ASSERT_GT(janela->FundoDesenhado, Altura);
    Comando(janela, cm::AjustaJanela);
    EXPECT_LT(janela->Zoom, 1.0);
    EXPECT_EQ(Estado(), "Zoom: " + std::to_string(PercentualDoZoom(janela->Zoom)) + " %");
    // Every box, and what the last paint drew of the tree, within the client area.
    for (CNo* no : Nos()) {
        SCOPED_TRACE(no->Chave);
        RECT r;
        no->Coordenadas(r);
        const QPoint a = NaTela(r.left, r.top), b = NaTela(r.right, r.bottom);
        EXPECT_GE(a.x(), 0);
        EXPECT_GE(a.y(), 0);
        EXPECT_LE(b.x(), Largura);
        EXPECT_LE(b.y(), Altura);
    }
    const QPoint a = NaTela(janela->EsquerdaDesenhada, janela->TopoDesenhado);
    const QPoint b = NaTela(janela->DireitaDesenhada, janela->FundoDesenhado);
    EXPECT_GE(a.x(), 0);
    EXPECT_GE(a.y(), 0);
    EXPECT_LE(b.x(), Largura);
    EXPECT_LE(b.y(), Altura);
}

TEST_F(Zoom, AClickMarksTheNodeUnderThePointerAtAnyZoom) {
    Escreve("5 3 8 1 4");
    Comando(janela, cm::Insere);
    for (const double z : {2.0, 0.5, 1.5}) {
        SCOPED_TRACE(z);
        janela->MudaZoom(z, 0, 0);
        Pump();
        for (CNo* no : Nos()) {
            SCOPED_TRACE(no->Chave);
            // A point inside the box, clear of its outline and its text, scrolled into view.
            const double x = no->Coord.Coluna - 10, y = no->Coord.Linha - 5;
            janela->Scroller->ScrollTo(std::lround((x * z - Largura / 2.0) / 20),
                                       std::lround((y * z - Altura / 2.0) / 20));
            Pump();
            const QPoint p = NaTela(x, y);
            ASSERT_TRUE(QRect(0, 0, Largura, Altura).contains(p));
            Clica(janela, p.x(), p.y());
            EXPECT_EQ(Arvore().Marcado, no);
            // The mark shows at the zoom: the box's colours exchanged.
            EXPECT_EQ(Pixel(janela->HWindow, p.x(), p.y()), Ambiente->CorBinariaT);
        }
    }
}

TEST_F(Zoom, AClickOnTheDeepestNodeOfADeepChainHitsItZoomed) {
    // 2,000 levels: the deepest rows lie past 16 bits, zoomed in or out.
    Comando(janela, cm::Splay);
    for (int k = 1; k <= 2000; ++k)
        Arvore().Insere(k);
    const CNo* fundo = Arvore().Minimo(Arvore().Raiz);
    ASSERT_EQ(fundo->Chave, 1);
    for (const double z : {2.0, 0.5}) {
        SCOPED_TRACE(z);
        janela->MudaZoom(z, 0, 0);
        InvalidateRect(janela->HWindow, nullptr, TRUE);
        Pump();
        ASSERT_GT(fundo->Coord.Linha * z, 32767.0);
        const double x = fundo->Coord.Coluna + 10, y = fundo->Coord.Linha - 5;
        janela->Scroller->ScrollTo(std::lround((x * z - Largura / 2.0) / 20),
                                   std::lround((y * z - Altura / 2.0) / 20));
        Pump();
        const QPoint p = NaTela(x, y);
        ASSERT_TRUE(QRect(0, 0, Largura, Altura).contains(p));
        Clica(janela, p.x(), p.y());
        ASSERT_NE(Arvore().Marcado, nullptr);
        EXPECT_EQ(Arvore().Marcado->Chave, 1);
    }
}

TEST_F(Zoom, At100PercentAfterZoomingTheDrawingIsTheSame) {
    Escreve("50 30 70 20 40 60 80 10 25 35 45");
    Comando(janela, cm::Insere);
    Clica(janela, 150, 65);
    const QImage antes = quelvo_test::Image(janela->HWindow);
    Comando(janela, cm::AumentaZoom);
    Comando(janela, cm::AumentaZoom);
    EXPECT_NE(quelvo_test::Image(janela->HWindow), antes) << "zoomed in, the picture differs";
    Comando(janela, cm::Zoom100);
    janela->Scroller->ScrollTo(0, 0);
    Pump();
    EXPECT_EQ(quelvo_test::Image(janela->HWindow), antes);
    ExpectOnlyPictures();
}

TEST_F(Zoom, ZoomedOutEveryNodeKeepsItsBox) {
    // A tree far wider than its drawing: at 10 % its boxes are a few pixels each, the bottom
    // rows one over another.
    std::string chaves;
    for (int k = 0; k < 140; ++k)
        chaves += std::to_string((k * 7919) % 20011 - 10000) + " ";
    Escreve(chaves.c_str());
    Comando(janela, cm::Insere);
    janela->TrataTimbrado(); // the background in one colour
    janela->MudaZoom(ZoomMinimo, 0, 0);
    Pump();
    for (CNo* no : Nos()) {
        SCOPED_TRACE(no->Chave);
        RECT r;
        no->Coordenadas(r);
        const QPoint p = NaTela((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
        EXPECT_NE(Pixel(janela->HWindow, p.x(), p.y()), Ambiente->CorFundo);
    }
}

TEST_F(Zoom, APlaybackPlaysAtTheZoom) {
    Escreve("50 30 70");
    Comando(janela, cm::Insere);
    janela->MudaZoom(2.0, 0, 0);
    Pump();
    Escreve("20");
    Comando(janela, cm::Insere);
    const QImage arvore = quelvo_test::Image(janela->HWindow);
    LigaMostraPassos(*frame, true);
    Comando(janela, cm::Deleta);
    Escreve("20");
    Comando(janela, cm::Insere);
    CTocador* tocador = TocadorDaJanela(*janela);
    ASSERT_NE(tocador, nullptr);
    ASSERT_TRUE(tocador->Ativo());
    // The last step is the tree as the window paints it, at the zoom too.
    tocador->Fim();
    Pump();
    EXPECT_EQ(quelvo_test::Image(janela->HWindow), arvore);
    // A step before it shows the tree at the zoom as well: the root's box where the zoom puts it.
    tocador->Inicio();
    Pump();
    const QPoint p = NaTela(Arvore().Raiz->Coord.Coluna - 10, Arvore().Raiz->Coord.Linha - 5);
    EXPECT_EQ(Pixel(janela->HWindow, p.x(), p.y()), Ambiente->CorBinariaF);
}

// The drawing of a recording at a zoom, alone.
TEST(PintaComZoom, MergesEdgesOnTheSamePixelsAndLeavesOutUnreadableText) {
    HDC dc = CreateRasterDC(200, 100);
    HDC gravacao = CreateRasterDC(1, 1);
    SetRecording(gravacao, true);
    // Two edges two pixels apart: at 25 % they land on the same pixels.
    MoveTo(gravacao, 100, 40);
    LineTo(gravacao, 300, 200);
    MoveTo(gravacao, 102, 40);
    LineTo(gravacao, 302, 200);
    RECT caixa{40, 40, 200, 80};
    DrawText(gravacao, "88", -1, &caixa, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const std::vector<DrawRecord> registros = Recorded(gravacao);
    SVistaZoom v;
    v.Zoom = 0.25;
    SPinturaZoom feito = PintaComZoom(dc, registros, v, 200, 100);
    EXPECT_EQ(feito.Linhas, 1u);
    EXPECT_EQ(feito.Fundidas, 1u);
    EXPECT_EQ(feito.Textos, 0u);
    EXPECT_EQ(feito.Ilegiveis, 1u);
    // The edge's pixels are there.
    EXPECT_EQ(GetDevicePixel(dc, 25, 10), RGB(0, 0, 0));
    // At 50 % the edges fall apart and the text reads.
    v.Zoom = 0.5;
    feito = PintaComZoom(dc, registros, v, 200, 100);
    EXPECT_EQ(feito.Linhas, 2u);
    EXPECT_EQ(feito.Textos, 1u);
    // Scrolled past it all, nothing is drawn.
    v.X = 1000;
    feito = PintaComZoom(dc, registros, v, 200, 100);
    EXPECT_EQ(feito.Linhas + feito.Textos, 0u);
    EXPECT_EQ(feito.Fora, registros.size());
    SetRecording(gravacao, false);
    DeleteDC(gravacao);
    DeleteDC(dc);
}
