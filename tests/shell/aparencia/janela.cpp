// SPDX-License-Identifier: GPL-3.0-or-later

// The tree windows as the colour and size choices of the menu draw them, at once.
#include "support/quelvo_app.h"

#include "aparencia.h"

using quelvo_test::QuelvoApp;

namespace {

class Aparencia : public QuelvoApp {
protected:
    // The root's box as the last paint laid it out, in client coordinates (no scrolling).
    RECT CaixaDaRaiz() const {
        RECT r;
        Ativa()->ArvoreBinaria->Raiz->Coordenadas(r);
        return r;
    }
    void Escolhe(UINT id) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id));
        quelvo_test::Pump();
    }
};

TEST_F(Aparencia, HighContrastPaintsEveryWindowAtOnceOnAPlainBackground) {
    Escreve("50 30 70");
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Insere));
    frame->RouteCommand(24339); // a second window, which must follow too
    quelvo_test::Pump();
    ASSERT_EQ(Janelas().size(), 2u);
    HWND primeira = Janelas()[0]->HWindow;
    Escolhe(cm::CoresAltoContraste);
    for (CQuelvoArvore* j : Janelas()) {
        RECT c;
        GetClientRect(j->HWindow, &c);
        EXPECT_EQ(quelvo_test::Pixel(j->HWindow, c.right / 2, c.bottom - 5), RGB(255, 255, 255));
    }
    // The first window holds the keys: its root's box in the scheme's fill.
    RECT raiz;
    Janelas()[0]->ArvoreBinaria->Raiz->Coordenadas(raiz);
    EXPECT_EQ(quelvo_test::Pixel(primeira, raiz.left + 2, raiz.top + 2), Ambiente->CorBinariaF);
    EXPECT_EQ(Ambiente->CorBinariaF, RGB(210, 230, 255));
    Escolhe(cm::CoresPadrao);
    EXPECT_EQ(quelvo_test::Pixel(primeira, raiz.left + 2, raiz.top + 2), RGB(149, 188, 255));
}

TEST_F(Aparencia, KeySizeEnlargesBoxesRowsAndTextTogether) {
    Escreve("50 30 70");
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Insere));
    quelvo_test::Pump();
    const RECT antes = CaixaDaRaiz();
    RECT filho;
    Ativa()->ArvoreBinaria->Raiz->FilhoEsq->Coordenadas(filho);
    EXPECT_EQ(antes.right - antes.left, 30);
    EXPECT_EQ(antes.bottom - antes.top, 20);
    EXPECT_EQ(filho.top - antes.top, 40);
    Escolhe(cm::Tamanho200);
    const RECT depois = CaixaDaRaiz();
    Ativa()->ArvoreBinaria->Raiz->FilhoEsq->Coordenadas(filho);
    EXPECT_EQ(depois.right - depois.left, 60);
    EXPECT_EQ(depois.bottom - depois.top, 40);
    EXPECT_EQ(filho.top - depois.top, 80);
    // The key's text: at twice the height, its ink reaches twice as far below the box's top.
    HDC dc = GetDC(Ativa()->HWindow);
    SetRecording(dc, true);
    Ativa()->ArvoreBinaria->Mostra(dc, RECT{10, 0, 500, 400});
    int altura = 0;
    for (const DrawRecord& rec : Recorded(dc))
        if (rec.op == DrawOp::DrawText)
            altura = rec.fontHeight;
    SetRecording(dc, false);
    ReleaseDC(Ativa()->HWindow, dc);
    EXPECT_EQ(altura, 32);
    Escolhe(cm::Tamanho100);
    EXPECT_EQ(CaixaDaRaiz().bottom - CaixaDaRaiz().top, 20);
}

} // namespace
