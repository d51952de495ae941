// SPDX-License-Identifier: GPL-3.0-or-later

// Boxes whose text does not fit in QtdChaves x 30 pixels: they widen evenly about their centre
// until the whole text, sign included, fits, for every kind and for the hit test; boxes whose
// text fits keep their size.
#include "arvobina.h"
#include "btree.h"
#include "prefix.h"

#include "ambiente.h"
#include "geral.h"
#include "tscroller.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class CaixaLarga : public ::testing::Test {
protected:
    void SetUp() override {
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
        dc = CreateRasterDC(400, 200);
        SetRecording(dc, true);
    }
    void TearDown() override {
        DeleteDC(dc);
        EXPECT_EQ(GdiLiveObjects(), 0) << "a drawing object was left alive";
    }

    // The recorded node box (the rectangle filled in `fundo`) and the text drawn in `cor`.
    const DrawRecord& Caixa(COLORREF fundo) const {
        for (const DrawRecord& r : Recorded(dc))
            if (r.op == DrawOp::Rectangle && r.brushColor == fundo)
                return r;
        ADD_FAILURE() << "no box drawn";
        return Recorded(dc).front();
    }
    const DrawRecord& Texto(COLORREF cor) const {
        for (const DrawRecord& r : Recorded(dc))
            if (r.op == DrawOp::DrawText && r.textColor == cor)
                return r;
        ADD_FAILURE() << "no text drawn";
        return Recorded(dc).front();
    }

    HDC dc = nullptr;
};

TEST_F(CaixaLarga, BinaryKeysThatFitKeepThirtyPixelsAndWideOnesGrowEvenly) {
    for (const int chave : {5, -7, 999, 9999, -999, -13825, -25536, -32768}) {
        SCOPED_TRACE(chave);
        SetRecording(dc, true);
        CNo no(chave);
        no.SetaCoord(0, 200, 30);
        no.Mostra(dc, nullptr);
        const std::string esperado = std::to_string(chave);
        const int precisa = LarguraDoTexto(dc, esperado.c_str(), 16);
        const DrawRecord& caixa = Caixa(Ambiente->CorBinariaF);
        const DrawRecord& texto = Texto(Ambiente->CorBinariaT);
        EXPECT_EQ(texto.text, esperado);
        EXPECT_EQ(caixa.x1 + caixa.x2, 200) << "not centred on the column";
        if (precisa <= 30) {
            EXPECT_EQ(caixa.x1, 85);
            EXPECT_EQ(caixa.x2, 115);
        } else {
            // The text and the room on both sides, no more.
            EXPECT_GE(caixa.x2 - caixa.x1, precisa + 2 * FolgaTexto);
            EXPECT_LT(caixa.x2 - caixa.x1 - 2, precisa + 2 * FolgaTexto);
        }
        EXPECT_EQ(texto.x1, caixa.x1);
        EXPECT_EQ(texto.x2, caixa.x2);
        EXPECT_EQ(caixa.y1, 20);
        EXPECT_EQ(caixa.y2, 40);
    }
    // The shipped node font: five digits and a sign do not fit in 30 pixels, three digits do.
    EXPECT_GT(LarguraDoTexto(dc, "-13825", 16), 30);
    EXPECT_LE(LarguraDoTexto(dc, "999", 16) + 2 * FolgaTexto, 30);
}

TEST_F(CaixaLarga, TheHitTestUsesTheWidenedBox) {
    CNo no(-25536);
    no.SetaCoord(0, 200, 30);
    no.Mostra(dc, nullptr);
    const int meia = (LarguraDoTexto(dc, "-25536", 16) + 2 * FolgaTexto + 1) / 2;
    ASSERT_GT(meia, 16);
    // Outside the 30-pixel box, inside the widened one; the right edge stays outside.
    EXPECT_EQ(no.CursorContido(100 - meia, 25), 1);
    EXPECT_EQ(no.CursorContido(100 - 16, 25), 1);
    EXPECT_EQ(no.CursorContido(100 + meia - 1, 25), 1);
    EXPECT_EQ(no.CursorContido(100 + meia, 25), 0);
    EXPECT_EQ(no.CursorContido(100 - meia - 1, 25), 0);

    CArvoreBinaria arvore;
    arvore.Insere(-25536);
    RECT r;
    SetRect(&r, 0, 0, 200, 100);
    arvore.Mostra(dc, r);
    EXPECT_EQ(arvore.PreOrderCursorContido(100 - meia, 25, arvore.Raiz), arvore.Raiz);
}

TEST_F(CaixaLarga, TheMarkRedrawScrolledDrawsTheSameWideBoxAsTheRepaint) {
    CArvoreBinaria arvore;
    arvore.Insere(-13825);
    RECT r;
    SetRect(&r, 0, 0, 200, 100);
    arvore.Mostra(dc, r);
    const DrawRecord repintura = Caixa(Ambiente->CorBinariaF);

    TScroller scroller(nullptr, 20, 10, 10, 10);
    scroller.XPos = 2;
    scroller.YPos = 1;
    SetRecording(dc, true);
    arvore.Marca(dc, -13825, &scroller);
    const DrawRecord& marcado = Caixa(Ambiente->CorBinariaT);
    EXPECT_EQ(marcado.x1, repintura.x1 - 40);
    EXPECT_EQ(marcado.x2, repintura.x2 - 40);
    EXPECT_EQ(marcado.y1, repintura.y1 - 10);
}

TEST_F(CaixaLarga, BTreeStripsWidenTheirBoxUntilEveryKeyShows) {
    struct Caso {
        const char* nome;
        std::vector<int> chaves;
    };
    const Caso casos[] = {
        {"small_keys_fit", {1, 2}},
        {"five_digit_negatives", {-25536, -13825}},
        {"one_wide_key", {-32768}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetRecording(dc, true);
        CNoBTree no(1, 2);
        for (const int k : c.chaves)
            no.Insere(k);
        no.SetaCoord(0, 300, 30);
        no.Mostra(dc, nullptr);
        const DrawRecord& caixa = Caixa(Ambiente->CorBTreeF);
        const DrawRecord& texto = Texto(Ambiente->CorBTreeT);
        const int nominal = 30 * static_cast<int>(c.chaves.size());
        const int precisa = LarguraDoTexto(dc, texto.text.c_str(), 14);
        EXPECT_EQ(caixa.x1 + caixa.x2, 300);
        const int larga = precisa + 2 * FolgaTexto;
        EXPECT_EQ(caixa.x2 - caixa.x1, precisa <= nominal ? nominal : larga + (larga & 1));
        EXPECT_GE(caixa.x2 - caixa.x1, precisa);
        EXPECT_EQ(no.CursorContido(caixa.x1, 25), 1);
        EXPECT_EQ(no.CursorContido(caixa.x2, 25), 0);
    }
}

TEST_F(CaixaLarga, PrefixLabelsWidenWithTheirBoxAndTheEdgeBitsFollow) {
    // A leaf draws its label 4 pixels wider on each side than its box, an inner node its count
    // 2 pixels narrower; the bits "0" and "1" sit beside the inner box's lower corners.
    struct Caso {
        const char* nome;
        int contagem;
        int indice; // 0: an inner node (given two children)
    };
    const Caso casos[] = {
        {"leaf_fits", 5, 'a'},
        {"leaf_wide_count", 12345, 'W'},
        {"inner_fits", 11, 0},
        {"inner_wide_count", 12345, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetRecording(dc, true);
        CNoPrefix no(c.contagem, SSatelite{static_cast<std::int16_t>(c.indice), nullptr});
        CNoPrefix esq(1), dir(1);
        if (c.indice == 0) {
            no.FilhoEsq = &esq;
            no.FilhoDir = &dir;
        }
        no.SetaCoord(0, 200, 30);
        no.Mostra(dc, nullptr);
        const bool folha = c.indice != 0;
        const DrawRecord& caixa = Caixa(folha ? Ambiente->CorPrefixFolhaF : Ambiente->CorPrefixNoF);
        const DrawRecord& texto = Texto(folha ? Ambiente->CorPrefixFolhaT : Ambiente->CorPrefixNoT);
        const int precisa = LarguraDoTexto(dc, texto.text.c_str(), 16);
        const int nominal = folha ? 38 : 26;
        EXPECT_EQ(caixa.x1 + caixa.x2, 200);
        EXPECT_GE(caixa.x2 - caixa.x1, precisa) << texto.text << " is cut";
        if (precisa <= nominal) {
            EXPECT_EQ(caixa.x2 - caixa.x1, nominal);
        } else {
            EXPECT_GT(caixa.x2 - caixa.x1, nominal);
        }
        // The node's own box, which the hit test uses, is the drawn one less the kind's edge.
        const int d = folha ? 4 : -2;
        EXPECT_EQ(no.CursorContido(caixa.x1 + d, 25), 1);
        EXPECT_EQ(no.CursorContido(caixa.x1 + d - 1, 25), 0);
        if (!folha) {
            std::vector<int> bits;
            for (const DrawRecord& r : Recorded(dc))
                if (r.op == DrawOp::TextOut)
                    bits.push_back(r.x1);
            ASSERT_EQ(bits.size(), 2u);
            EXPECT_EQ(bits[0], caixa.x1 - 2 - 6);
            EXPECT_EQ(bits[1], caixa.x2 + 2 + 2);
        }
        no.FilhoEsq = no.FilhoDir = nullptr;
    }
}

} // namespace

namespace {

// Every rectangle and line drawn lies where 16-bit coordinates put it: none wrapped (its right
// end left of its left end) and none beyond what the widest drawing plus its margin allows.
void NadaDaVolta(HDC dc) {
    for (const DrawRecord& r : Recorded(dc)) {
        if (r.op != DrawOp::Rectangle && r.op != DrawOp::DrawText)
            continue;
        EXPECT_LT(r.x1, r.x2) << "wrapped at 16 bits";
        EXPECT_GE(r.x1, 10 - MargemDesenho);
        EXPECT_LE(r.x2, LarguraMaximaDesenho - 25 + MargemDesenho);
    }
}

} // namespace

TEST_F(CaixaLarga, TheWidestBoxesAtEitherEndOfTheWidestDrawingStayWithin16Bits) {
    // The widest text a node can have: a full B-tree node of degree 20 with the widest key.
    CNoBTree no(1, 20);
    for (int i = 0; i < CNoBTree::MaxElementos; ++i)
        no.Insere(-32768);
    CNo binario(-32768);
    const int direita = LarguraMaximaDesenho - 25;
    // The interval's ends: a one-pixel cell at the left margin and at the right one.
    const std::pair<int, int> celulas[] = {{10, 11}, {direita - 1, direita}};
    for (const auto& [esq, dir] : celulas) {
        SCOPED_TRACE(esq);
        for (CNo* n : {static_cast<CNo*>(&no), &binario}) {
            SetRecording(dc, true);
            n->SetaCoord(esq, dir, 30);
            n->Mostra(dc, nullptr);
            NadaDaVolta(dc);
            // The view scrolled as far right as a window 100 pixels wide can: every coordinate
            // is the drawing's less the offset, still within 16 bits.
            TScroller scroller(nullptr, 20, 20, (LarguraMaximaDesenho - 100 + 19) / 20, 20);
            scroller.ScrollTo(scroller.XRange, 0);
            SetRecording(dc, true);
            n->Mostra(dc, &scroller);
            for (const DrawRecord& r : Recorded(dc)) {
                if (r.op == DrawOp::Rectangle) {
                    EXPECT_LT(r.x1, r.x2) << "wrapped at 16 bits when scrolled";
                }
            }
        }
    }
    const RECT caixa = [&] {
        RECT r;
        no.Coordenadas(r);
        return r;
    }();
    EXPECT_GT(caixa.right - caixa.left, 1000) << "not the widest box";
}
