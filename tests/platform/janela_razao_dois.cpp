// SPDX-License-Identifier: GPL-3.0-or-later

// A screen at device pixel ratio 2 (QT_SCALE_FACTOR=2, set before the application object is
// made): client areas, messages and drawing stay in logical pixels, the backing image holds
// device pixels, and text comes out at the device's detail.
#include "twindow.h"
#include "window_qt.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// Before main makes the application object.
const bool g_razaoDois = [] { return setenv("QT_SCALE_FACTOR", "2", 1) == 0; }();

void Pump() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Draws a black 10 x 10 block at (20, 30) and a line of text at (40, 60), logical pixels.
class Desenhada : public TWindow {
public:
    Desenhada() : TWindow(nullptr, "razao") {
        Attr.W = 300;
        Attr.H = 200;
        Attr.Style = WS_VISIBLE;
        RespondTo(WM_LBUTTONDOWN, [this](TMessage& msg) {
            cliqueX = msg.LoLParam();
            cliqueY = msg.HiLParam();
        });
    }
    void Paint(HDC dc, PAINTSTRUCT& /*ps*/) override {
        HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
        HBRUSH before = SelectObject(dc, black);
        Rectangle(dc, 20, 30, 30, 40);
        SelectObject(dc, before);
        DeleteObject(black);
        TextOut(dc, 40, 60, Texto, static_cast<int>(std::strlen(Texto)));
    }
    static constexpr const char* Texto = "Agora 123";
    int cliqueX = -1, cliqueY = -1;
};

class RazaoDois : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g_razaoDois);
        ASSERT_NE(DefaultModule()->MakeWindow(&janela), nullptr);
        Pump();
        surface = ClientWidgetOf(janela.HWindow);
        ASSERT_EQ(surface->devicePixelRatioF(), 2.0);
    }
    void TearDown() override { janela.Destroy(); }

    const QImage& Imagem() const { return ElementOf(janela.HWindow)->paint.image; }

    Desenhada janela;
    QWidget* surface = nullptr;
};

} // namespace

TEST_F(RazaoDois, ClientAreaAndMessagesAreLogicalAndTheImageHoldsDevicePixels) {
    RECT r;
    GetClientRect(janela.HWindow, &r);
    EXPECT_EQ(QSize(r.right, r.bottom), surface->size());
    EXPECT_EQ(Imagem().size(), surface->size() * 2);
    EXPECT_EQ(Imagem().devicePixelRatio(), 2.0);
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(25, 35));
    EXPECT_EQ(janela.cliqueX, 25);
    EXPECT_EQ(janela.cliqueY, 35);
}

TEST_F(RazaoDois, GeometryIsTheLogicalOneTwiceOver) {
    // The block covers device pixels 40..59 across and 60..79 down, and nothing next to them.
    EXPECT_EQ(Imagem().pixel(40, 60) & 0xFFFFFF, 0u);
    EXPECT_EQ(Imagem().pixel(59, 79) & 0xFFFFFF, 0u);
    EXPECT_EQ(Imagem().pixel(39, 60) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Imagem().pixel(60, 70) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(Imagem().pixel(50, 80) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(RazaoDois, TextIsDrawnAtTheDevicesDetail) {
    // A picture drawn at ratio 1 and scaled up is made of 2 x 2 blocks of one colour; text at
    // the device's detail has edges inside such blocks.
    int finos = 0, tinta = 0;
    for (int y = 100; y < 180; y += 2)
        for (int x = 70; x < 400; x += 2) {
            const QRgb a = Imagem().pixel(x, y);
            tinta += (a & 0xFFFFFF) != 0xFFFFFF;
            if (a != Imagem().pixel(x + 1, y) || a != Imagem().pixel(x, y + 1) ||
                a != Imagem().pixel(x + 1, y + 1))
                ++finos;
        }
    EXPECT_GT(tinta, 20) << "the text was drawn";
    EXPECT_GT(finos, 20) << "edges finer than a logical pixel";
}

TEST_F(RazaoDois, DrawingThroughGetDCLandsOnTheDevicePixels) {
    HDC dc = GetDC(janela.HWindow);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH before = SelectObject(dc, red);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN penBefore = SelectObject(dc, pen);
    Rectangle(dc, 100, 10, 110, 20);
    SelectObject(dc, before);
    SelectObject(dc, penBefore);
    DeleteObject(red);
    DeleteObject(pen);
    ReleaseDC(janela.HWindow, dc);
    EXPECT_EQ(Imagem().pixel(200, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(Imagem().pixel(219, 39) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(Imagem().pixel(220, 39) & 0xFFFFFF, 0xFFFFFFu);
}
