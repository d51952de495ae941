// SPDX-License-Identifier: GPL-3.0-or-later

// Large trees through their whole life on a thread with a 256 KiB stack: a 30,000-key
// green-yellow tree and heap, and the prefix-code tree of all 255 character codes, are built,
// drawn on a recording surface, hit-tested, emptied and destroyed. A walk that needed a stack
// frame per node, or a drawing object left alive per box, shows up here.
#include "ambiente.h"
#include "arvoreva.h"
#include "heap.h"
#include "prefix.h"
#include "support/small_stack.h"
#include "support/tree_dump.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kN = 30000;

class ArvoresGrandes : public ::testing::Test {
protected:
    void SetUp() override {
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
        objetos_ = GdiLiveObjects();
        superficies_ = GdiLiveSurfaces();
    }
    void TearDown() override {
        EXPECT_EQ(GdiLiveObjects(), objetos_) << "drawing objects left alive";
        EXPECT_EQ(GdiLiveSurfaces(), superficies_) << "surfaces left alive";
    }

private:
    int objetos_ = 0;
    int superficies_ = 0;
};

// Keys from a fixed random start, drawn from a range narrow enough that many repeat.
std::vector<int> Chaves(unsigned inicio) {
    std::mt19937 gen(inicio);
    std::uniform_int_distribution<int> dist(-20000, 20000);
    std::vector<int> v(kN);
    for (int& k : v)
        k = dist(gen);
    return v;
}

// Boxes drawn with a fill colour: MostraTexto fills each box once with its fill colour (its
// shadow is black), so this counts the nodes drawn in that colour.
std::size_t Caixas(const std::vector<DrawRecord>& rec, COLORREF fundo) {
    return static_cast<std::size_t>(std::count_if(rec.begin(), rec.end(), [&](const DrawRecord& r) {
        return r.op == DrawOp::Rectangle && r.brushColor == fundo;
    }));
}

std::size_t Linhas(const std::vector<DrawRecord>& rec) {
    return static_cast<std::size_t>(std::count_if(
        rec.begin(), rec.end(), [](const DrawRecord& r) { return r.op == DrawOp::Line; }));
}

// The hit test after a full drawing: a point at the centre of a node's box yields a node whose
// box holds the point, never one after it in the order of drawing (boxes deep in a wide tree
// overlap); the root's centre yields the root; a point above every row yields nothing.
void VerificaCliques(CArvoreBinaria& t) {
    const std::vector<const CNo*> ordem = tree_dump::PreOrder(t.Raiz);
    EXPECT_EQ(t.PreOrderCursorContido(t.Raiz->Coord.Coluna, t.Raiz->Coord.Linha, t.Raiz), t.Raiz);
    EXPECT_EQ(t.PreOrderCursorContido(t.Raiz->Coord.Coluna, -500, t.Raiz), nullptr);
    for (std::size_t i = 0; i < ordem.size(); i += ordem.size() / 97 + 1) {
        CNo* alvo = const_cast<CNo*>(ordem[i]);
        const int x = alvo->Coord.Coluna;
        const int y = alvo->Coord.Linha;
        ASSERT_TRUE(alvo->CursorContido(x, y)) << "node " << alvo->Chave;
        CNo* hit = t.PreOrderCursorContido(x, y, t.Raiz);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->CursorContido(x, y));
        const auto pos = std::find(ordem.begin(), ordem.end(), hit) - ordem.begin();
        EXPECT_LE(static_cast<std::size_t>(pos), i) << "a later node won the hit test";
    }
}

TEST_F(ArvoresGrandes, VerdeAmarelaDe30000Chaves) {
    small_stack::RunWithSmallStack([] {
        auto t = std::make_unique<CArvoreVA>();
        std::vector<int> chaves = Chaves(7);
        for (int k : chaves)
            t->Insere(k);
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaVA(*t), &why)) << why;
        std::vector<int> ordenadas = chaves;
        std::sort(ordenadas.begin(), ordenadas.end());
        ASSERT_EQ(tree_dump::InOrderKeys(t->Raiz), ordenadas);

        HDC dc = CreateRasterDC(1024, 768);
        SetRecording(dc, true);
        t->Mostra(dc, RECT{0, 0, 1024, 768});
        std::size_t verdes = 0;
        for (const CNo* n : tree_dump::PreOrder(t->Raiz))
            verdes += static_cast<const CNoVA*>(n)->Cor == VERDE;
        EXPECT_EQ(Caixas(Recorded(dc), Ambiente->CorVF), verdes);
        // A yellow node is its box and the double border's frame round it, both in its fill.
        EXPECT_EQ(Caixas(Recorded(dc), Ambiente->CorAF), 2 * (kN - verdes));
        EXPECT_EQ(Linhas(Recorded(dc)), static_cast<std::size_t>(kN - 1));
        SetRecording(dc, false);
        VerificaCliques(*t);

        // A search marks a node; deleting by key in random order empties the tree, the mark
        // going with its node, and the colours hold at every checkpoint.
        const int marcada = chaves[kN / 2];
        t->Marca(dc, marcada, nullptr);
        ASSERT_NE(t->Marcado, nullptr);
        EXPECT_EQ(t->Marcado->Chave, marcada);
        DeleteDC(dc);
        std::shuffle(chaves.begin(), chaves.end(), std::mt19937(8));
        for (std::size_t i = 0; i < chaves.size(); ++i) {
            t->Deleta(chaves[i]);
            if (i % 5000 == 4999) {
                ASSERT_TRUE(Cumpre(VerificaVA(*t), &why))
                    << "after " << i + 1 << " deletions: " << why;
            }
        }
        EXPECT_EQ(t->Raiz, nullptr);
        EXPECT_EQ(t->Marcado, nullptr);

        // Destroyed while full.
        for (int k : chaves)
            t->Insere(k);
        EXPECT_EQ(Verifica(*t).Nos, kN);
        t.reset();
    });
}

TEST_F(ArvoresGrandes, HeapDe30000Chaves) {
    small_stack::RunWithSmallStack([] {
        auto h = std::make_unique<CHeap>();
        const std::vector<int> chaves = Chaves(11);
        for (int k : chaves)
            h->Insere(k);
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaHeap(*h), &why)) << why;
        EXPECT_EQ(Verifica(*h).Nos, kN);

        HDC dc = CreateRasterDC(1024, 768);
        SetRecording(dc, true);
        h->Mostra(dc, RECT{10, 0, 999, 768});
        // The heap's nodes draw as those of the binary search tree.
        EXPECT_EQ(Caixas(Recorded(dc), Ambiente->CorBinariaF), static_cast<std::size_t>(kN));
        EXPECT_EQ(Linhas(Recorded(dc)), static_cast<std::size_t>(kN - 1));
        SetRecording(dc, false);
        VerificaCliques(*h);

        // A click on the root marks it; extracting the minimum takes the mark with it.
        h->MarcaApontado(dc, h->Raiz->Coord.Coluna, h->Raiz->Coord.Linha, nullptr);
        ASSERT_EQ(h->Marcado, h->Raiz);
        DeleteDC(dc);

        // Extraction empties it in ascending order, shape and order kept at every checkpoint.
        std::vector<int> extraidas;
        while (h->Raiz != nullptr) {
            std::unique_ptr<CNo> menor(h->ExtractMin());
            extraidas.push_back(menor->Chave);
            if (extraidas.size() % 5000 == 1) {
                ASSERT_TRUE(Cumpre(VerificaHeap(*h), &why))
                    << "after " << extraidas.size() << " extractions: " << why;
            }
        }
        std::vector<int> ordenadas = chaves;
        std::sort(ordenadas.begin(), ordenadas.end());
        EXPECT_EQ(extraidas, ordenadas);
        EXPECT_EQ(h->Ultimo, nullptr);
        EXPECT_EQ(h->Marcado, nullptr);

        for (int k : chaves)
            h->Insere(k);
        h.reset();
    });
}

TEST_F(ArvoresGrandes, PrefixDe255Caracteres) {
    small_stack::RunWithSmallStack([] {
        // Every code 1..255 with a count from 1 to 200; the whole text (about 25,000
        // characters) keeps every sum within the 16-bit keys.
        std::array<int, 256> contagens{};
        std::vector<int> texto;
        for (int c = 1; c <= 255; ++c) {
            contagens[c] = 1 + (c * 7919) % 200;
            texto.insert(texto.end(), contagens[c], c);
        }
        ASSERT_LE(texto.size(), 32767u);
        std::shuffle(texto.begin(), texto.end(), std::mt19937(3));

        auto p = std::make_unique<CPrefix>();
        for (int c : texto)
            p->Insere(c);
        p->Insere(0);
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaPrefix(*p, contagens), &why)) << why;
        EXPECT_EQ(p->Raiz->Chave, static_cast<int>(texto.size()));

        HDC dc = CreateRasterDC(1024, 768);
        SetRecording(dc, true);
        p->Mostra(dc, RECT{10, 0, 999, 768});
        EXPECT_EQ(Caixas(Recorded(dc), Ambiente->CorPrefixFolhaF), 255u);
        EXPECT_EQ(Caixas(Recorded(dc), Ambiente->CorPrefixNoF), 254u);
        EXPECT_EQ(Linhas(Recorded(dc)), 508u);
        SetRecording(dc, false);
        VerificaCliques(*p);
        DeleteDC(dc);

        // Emptied as the window's deletion of the marked node does, one root at a time.
        std::size_t removidos = 0;
        while (p->Raiz != nullptr && removidos < 1000) {
            p->Marcado = p->Raiz;
            p->Raiz->Marcado = 1;
            p->Deleta(p->Marcado);
            p->Marcado = nullptr;
            ++removidos;
            ASSERT_EQ(tree_dump::CheckLinks(*p), "");
        }
        EXPECT_EQ(removidos, 509u);

        // Built again and destroyed while full; a build without counts empties it too.
        for (int c : texto)
            p->Insere(c);
        p->Insere(0);
        ASSERT_TRUE(Cumpre(VerificaPrefix(*p, contagens), &why)) << why;
        p->Insere(0);
        EXPECT_EQ(p->Raiz, nullptr);
        for (int c : texto)
            p->Insere(c);
        p->Insere(0);
        p.reset();
    });
}

} // namespace
