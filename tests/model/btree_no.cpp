// SPDX-License-Identifier: GPL-3.0-or-later

// The edits on one B-tree node: search within the node, insertion and removal of keys and
// children at positions, the accessors, the strip layout of the children and the node's text.
#include "btree.h"

#include "ambiente.h"
#include "gdi.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A node with the given keys; each element's satellite Indice is its index + 1, so a test can
// tell which element went where. An inner node gets one distinct marker child per slot.
struct NoDeTeste {
    // interno is turned into the leaf flag: 0 makes an inner node, 1 a leaf. Keys are written
    // straight into the slots, in the order given and without sorting, so a test that relies on
    // search or insertion must pass them ascending. The node has the default room, so at most
    // MaxElementos keys fit.
    explicit NoDeTeste(std::vector<int> chaves, bool interno = false) : no(interno ? 0 : 1) {
        for (std::size_t i = 0; i < chaves.size(); ++i) {
            no.Elementos[i].Chave = static_cast<std::int16_t>(chaves[i]);
            no.Elementos[i].Satelite.Indice = static_cast<std::int16_t>(i + 1);
        }
        no.QtdChaves = static_cast<std::int16_t>(chaves.size());
        // A node of n keys has n + 1 children, hence the <= in the loop: two keys get the markers
        // A, B and C.
        if (interno)
            for (std::size_t i = 0; i <= chaves.size(); ++i)
                no.Filhos[i] = Marcador(static_cast<int>(i));
    }
    // Marker child number i (0 = 'A', 1 = 'B', ...), owned here.
    CNoBTree* Marcador(int i) {
        // Asking for marker i also creates the ones below it, so a letter always matches its
        // number. On a node of two keys, which already has A to C, Marcador(3) adds D, a child not
        // yet linked anywhere. Growing the vector moves only the owning pointers, so addresses
        // already stored in the node stay valid.
        while (static_cast<int>(marcadores.size()) <= i)
            marcadores.push_back(std::make_unique<CNoBTree>(1));
        return marcadores[static_cast<std::size_t>(i)].get();
    }
    // The children 0 .. QtdChaves as letters of their markers, "ABD"; '?' for another pointer.
    std::string Filhos() const {
        // Pointers are compared and never followed, so a null or foreign slot shows as '?'. Only
        // QtdChaves + 1 slots are read: a child beyond the current key count does not appear and
        // has to be checked directly.
        std::string out;
        for (int i = 0; i <= no.QtdChaves; ++i) {
            char c = '?';
            for (std::size_t m = 0; m < marcadores.size(); ++m)
                if (no.Filhos[i] == marcadores[m].get())
                    c = static_cast<char>('A' + m);
            out += c;
        }
        return out;
    }
    std::vector<int> Chaves() const {
        std::vector<int> out;
        for (int i = 0; i < no.QtdChaves; ++i)
            out.push_back(no.Elementos[i].Chave);
        return out;
    }
    // Read beside Chaves(), this shows whether an edit moved whole elements or only their key
    // fields.
    std::vector<int> Indices() const {
        std::vector<int> out;
        for (int i = 0; i < no.QtdChaves; ++i)
            out.push_back(no.Elementos[i].Satelite.Indice);
        return out;
    }

    // Declared before the node, so the markers are built first and destroyed last; the node never
    // outlives the children it points to.
    std::vector<std::unique_ptr<CNoBTree>> marcadores;
    CNoBTree no;
};

TEST(NoBTree, ConstructorMakesAnEmptyNodeWithNullBinaryLinks) {
    CNoBTree folha(1);
    CNoBTree interno(0);
    EXPECT_EQ(folha.QtdChaves, 0);
    EXPECT_EQ(folha.Folha, 1);
    EXPECT_EQ(interno.Folha, 0);
    EXPECT_EQ(folha.Chave, 0);
    // The base class is named because CNoBTree has methods called FilhoEsq and FilhoDir, which
    // hide the binary links of the same names.
    EXPECT_EQ(folha.CNo::FilhoEsq, nullptr);
    EXPECT_EQ(folha.CNo::FilhoDir, nullptr);
    EXPECT_EQ(folha.Pai, nullptr);
    EXPECT_EQ(folha.Marcado, 0);
}

TEST(NoBTree, RoomFollowsTheDegree) {
    struct Caso {
        int grau, chaves;
    };
    // Room is 2t - 1 keys, so degree 3 gives 5. Degrees out of range are brought to the nearest
    // end: 0 gets the 3 keys of degree 2, and 21 gets the 39 keys of degree 20.
    for (const Caso& c :
         {Caso{2, 3}, Caso{3, 5}, Caso{10, 19}, Caso{20, 39}, Caso{0, 3}, Caso{21, 39}}) {
        CNoBTree n(1, c.grau);
        EXPECT_EQ(n.CapacidadeChaves(), c.chaves) << "degree " << c.grau;
        // Both arrays start empty: every child slot null.
        for (int i = 0; i <= n.CapacidadeChaves(); ++i)
            EXPECT_EQ(n.Filhos[i], nullptr);
    }
    EXPECT_EQ(CNoBTree(0).CapacidadeChaves(), CNoBTree::MaxElementos);

    // A node with its arrays behind it, as the tree makes them, freed through the base type.
    for (int grau : {2, 7, 20}) {
        CNo* no = CNoBTree::Cria(0, grau);
        auto* b = static_cast<CNoBTree*>(no);
        EXPECT_EQ(b->CapacidadeChaves(), 2 * grau - 1);
        EXPECT_EQ(b->Folha, 0);
        EXPECT_EQ(b->QtdChaves, 0);
        for (int i = 0; i <= b->CapacidadeChaves(); ++i)
            EXPECT_EQ(b->Filhos[i], nullptr);
        // Fills the node to its last slot, so the arrays must really have the room that
        // CapacidadeChaves reports. Degree 7 takes the 13 keys 0 to 12, and the largest is then 2
        // * 7 - 2 = 12.
        for (int i = 0; i < b->CapacidadeChaves(); ++i)
            b->Insere(i);
        EXPECT_EQ(b->MaximoChave(), 2 * grau - 2);
        delete no;
    }
}

TEST(NoBTree, BuscaLandsOnTheFirstKeyNotLessThanTheKey) {
    struct Caso {
        std::vector<int> chaves;
        int procurada;
        int pos;
        int achou;
    };
    const Caso casos[] = {
        {{}, 5, 0, 0},                     // a node without keys
        {{10, 20, 30}, 5, 0, 0},           // below every key
        {{10, 20, 30}, 10, 0, 1},          // the first key
        {{10, 20, 30}, 25, 2, 0},          // between keys: the child between them
        {{10, 20, 30}, 30, 2, 1},          // the last key
        {{10, 20, 30}, 35, 3, 0},          // past the last key
        {{5, 5, 5, 7}, 5, 0, 1},           // equal keys: the first of them
        {{5, 5, 5, 7}, 6, 3, 0},           //
        {{-32768, 0, 32767}, 32767, 2, 1}, // signed 16-bit order
        {{-32768, 0, 32767}, -1, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("key " + std::to_string(c.procurada) + " in " +
                     std::to_string(c.chaves.size()) + " keys");
        NoDeTeste n(c.chaves);
        // Busca answers through the node's fields Pos and Achou, so the next search overwrites
        // them. Pos may equal QtdChaves, as for 35 in 10 20 30, where it is 3: a valid child index
        // but not a key index. Achou has to be looked at before Pos is used to read a key.
        n.no.Busca(c.procurada);
        EXPECT_EQ(n.no.Pos, c.pos);
        EXPECT_EQ(n.no.Achou, c.achou);
    }
}

TEST(NoBTree, InsereGoesAfterEqualKeysAndWritesOnlyTheKeyField) {
    NoDeTeste n({5, 9});
    // The scan passes the equal 5 and stops at 9, which moves to slot 2 with its Indice 2. Slot 1
    // then receives only the new key, so whoever needs a matching satellite must write it
    // separately.
    n.no.Insere(5);
    EXPECT_EQ(n.Chaves(), (std::vector<int>{5, 5, 9}));
    // The old 5 (Indice 1) stays first; the new key lands in the slot that 9 left, whose
    // satellite stays where it was.
    EXPECT_EQ(n.Indices(), (std::vector<int>{1, 2, 2}));

    // Starts from no keys and inserts in descending order: -7 takes slot 0, then -8 has to push it
    // to slot 1.
    NoDeTeste vazio({});
    vazio.no.Insere(-7);
    vazio.no.Insere(-8);
    EXPECT_EQ(vazio.Chaves(), (std::vector<int>{-8, -7}));
}

TEST(NoBTree, InsertionsWithChildrenPlaceTheChildBesideTheNewKey) {
    {
        SCOPED_TRACE("InsereComFilhoDir: the child right of the new key");
        NoDeTeste n({10, 30}, true);
        // Key 20 takes position 1, so its right child belongs in slot 2 and C moves on to slot 3.
        // D now lies between 20 and 30.
        n.no.InsereComFilhoDir(20, n.Marcador(3));
        EXPECT_EQ(n.Chaves(), (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(n.Filhos(), "ABDC");
    }
    {
        SCOPED_TRACE("InsereComFilhoDir of an equal key: after it, child at its right");
        NoDeTeste n({10, 20}, true);
        // The new 20 goes to position 2, behind the old one, so its right child becomes the last,
        // in slot 3.
        n.no.InsereComFilhoDir(20, n.Marcador(3));
        EXPECT_EQ(n.Chaves(), (std::vector<int>{10, 20, 20}));
        EXPECT_EQ(n.Filhos(), "ABCD");
    }
    {
        SCOPED_TRACE("InsereComFilhoEsq: first key and first child");
        NoDeTeste n({10, 20}, true);
        // Key 5 goes to position 0 and its left child to slot 0, so every key and every child
        // moves up by one.
        n.no.InsereComFilhoEsq(5, n.Marcador(3));
        EXPECT_EQ(n.Chaves(), (std::vector<int>{5, 10, 20}));
        EXPECT_EQ(n.Filhos(), "DABC");
        EXPECT_EQ(n.Indices(), (std::vector<int>{1, 1, 2})); // key field of slot 0 only
    }
    {
        SCOPED_TRACE("InsereFilho before its key is added, as a split does");
        NoDeTeste n({10}, true);
        // Only children move here: B goes from slot 1 to slot 2 and the count stays 1. Filhos()
        // would show just two of the three children, so the slots are compared one by one.
        n.no.InsereFilho(n.Marcador(2), 1);
        EXPECT_EQ(n.no.QtdChaves, 1);
        EXPECT_EQ(n.no.Filhos[0], n.Marcador(0));
        EXPECT_EQ(n.no.Filhos[1], n.Marcador(2));
        EXPECT_EQ(n.no.Filhos[2], n.Marcador(1));
    }
    {
        SCOPED_TRACE("InsereElemento stores the whole element and moves no child");
        NoDeTeste n({10, 30}, true);
        SElemento e;
        e.Chave = 20;
        e.Satelite.Indice = 7;
        // Element 30 moves to slot 2 together with its Indice 2. The node now counts three keys
        // but still has three children, so it is one child short until InsereFilho supplies it.
        n.no.InsereElemento(e, 1);
        EXPECT_EQ(n.Chaves(), (std::vector<int>{10, 20, 30}));
        EXPECT_EQ(n.Indices(), (std::vector<int>{1, 7, 2}));
        EXPECT_EQ(n.no.Filhos[0], n.Marcador(0));
        EXPECT_EQ(n.no.Filhos[1], n.Marcador(1));
        EXPECT_EQ(n.no.Filhos[2], n.Marcador(2));
    }
}

TEST(NoBTree, RemovalsDropTheChildOnTheirSide) {
    struct Caso {
        const char* nome;
        bool interno;
        bool esquerdo; // DeletaPosEsq instead of DeletaPos
        int pos;
        std::vector<int> chaves;
        std::string filhos;
    };
    // Keys 10 20 30, children A B C D (for an inner node).
    const Caso casos[] = {
        {"DeletaPos(1) on an inner node drops child 2", true, false, 1, {10, 30}, "ABD"},
        {"DeletaPosEsq(1) on an inner node drops child 1", true, true, 1, {10, 30}, "ACD"},
        {"DeletaPos(0) drops child 1", true, false, 0, {20, 30}, "ACD"},
        {"DeletaPosEsq(0) drops child 0", true, true, 0, {20, 30}, "BCD"},
        {"DeletaPos(2), the last key, drops the last child", true, false, 2, {10, 20}, "ABC"},
        {"DeletaPosEsq(2) drops child 2", true, true, 2, {10, 20}, "ABD"},
    };
    // Removing the key at position p drops child p + 1 with DeletaPos and child p with
    // DeletaPosEsq. For p = 1 the key 20 goes; the first call loses C and leaves A 10 B 30 D, the
    // second loses B and leaves A 10 C 30 D. The dropped child is only unlinked, since the markers
    // stay owned by the helper.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        NoDeTeste n({10, 20, 30}, c.interno);
        if (c.esquerdo)
            n.no.DeletaPosEsq(c.pos);
        else
            n.no.DeletaPos(c.pos);
        EXPECT_EQ(n.Chaves(), c.chaves);
        EXPECT_EQ(n.Filhos(), c.filhos);
    }
    {
        SCOPED_TRACE("on a leaf no child moves");
        NoDeTeste n({10, 20, 30});
        // A leaf normally has null slots, where a shift would go unnoticed. Distinct markers are
        // put in by hand so that any move shows.
        for (int i = 0; i < 4; ++i)
            n.no.Filhos[i] = n.Marcador(i);
        n.no.DeletaPosEsq(0);
        n.no.DeletaPos(0);
        EXPECT_EQ(n.Chaves(), (std::vector<int>{30}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(n.no.Filhos[i], n.Marcador(i));
    }
}

TEST(NoBTree, DeletaRemovesTheFirstEqualKeyAndTheChildRightOfIt) {
    NoDeTeste n({5, 5, 7}, true);
    // The search stops at position 0, so the element with Indice 1 and child B go. As Insere adds
    // after equal keys, the equal key inserted first is also the first to be removed.
    n.no.Deleta(5);
    EXPECT_EQ(n.Chaves(), (std::vector<int>{5, 7}));
    EXPECT_EQ(n.Indices(), (std::vector<int>{2, 3}));
    EXPECT_EQ(n.Filhos(), "ACD");
}

TEST(NoBTree, Accessors) {
    NoDeTeste n({10, 20, 30}, true);
    const CNoBTree& no = n.no;
    // FilhoEsq and FilhoDir take a key position: key 1 lies between children 1 and 2. IrmaoEsq and
    // IrmaoDir take a child position and return null at either end, which a caller must test
    // before borrowing or merging.
    EXPECT_EQ(no.FilhoEsq(1), n.Marcador(1));
    EXPECT_EQ(no.FilhoDir(1), n.Marcador(2));
    EXPECT_EQ(no.IrmaoEsq(0), nullptr);
    EXPECT_EQ(no.IrmaoEsq(2), n.Marcador(1));
    EXPECT_EQ(no.IrmaoDir(3), nullptr); // QtdChaves
    EXPECT_EQ(no.IrmaoDir(1), n.Marcador(2));
    EXPECT_EQ(no.ChaveAt(1), 20);
    EXPECT_EQ(no.MinimoChave(), 10);
    EXPECT_EQ(no.MaximoChave(), 30);
    EXPECT_EQ(no.MinimoFilho(), n.Marcador(0));
    EXPECT_EQ(no.MaximoFilho(), n.Marcador(3));
    // The key is replaced in place without sorting, leaving 10 -20 30 here. Keeping the order is
    // up to the caller.
    n.no.SubstChave(1, -20);
    EXPECT_EQ(n.Chaves(), (std::vector<int>{10, -20, 30}));
    EXPECT_EQ(n.Indices(), (std::vector<int>{1, 2, 3})); // the satellite stays
}

TEST(NoBTree, AjustaCoordFilhosCutsTheCellIntoStrips) {
    struct Faixa {
        int esq, dir, linha;
    };
    struct Caso {
        const char* nome;
        int chaves;
        int esq, dir, linha;
        std::vector<Faixa> faixas;
    };
    // Strip width is the cell's width divided by the number of children, truncated: 400 / 3 = 133,
    // so the last strip ends at 399. With the ends reversed, -35 / 2 = -17 gives 10, -7, -24. The
    // arithmetic wraps at 16 bits: a width of 60000 becomes -5536, half of it is -2768, and the
    // edges run -30000, -32768 and then -35536, which wraps to 30000.
    const Caso casos[] = {
        {"three keys: equal strips, odd children 15 lower",
         3,
         0,
         400,
         25,
         {{0, 100, 65}, {100, 200, 80}, {200, 300, 65}, {300, 400, 80}}},
        {"two keys: no stagger, the remainder stays empty at the right",
         2,
         0,
         400,
         25,
         {{0, 133, 65}, {133, 266, 65}, {266, 399, 65}}},
        {"one key", 1, 100, 301, 0, {{100, 200, 40}, {200, 300, 40}}},
        {"a cell whose right end lies left of its left end: truncation toward zero",
         1,
         10,
         -25,
         25,
         {{10, -7, 65}, {-7, -24, 65}}},
        {"a width past 16 bits wraps",
         1,
         -30000,
         30000,
         0,
         {{-30000, -32768, 40}, {-32768, 30000, 40}}},
        {"four keys",
         4,
         0,
         500,
         100,
         {{0, 100, 140}, {100, 200, 155}, {200, 300, 140}, {300, 400, 155}, {400, 500, 140}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<int> chaves;
        for (int i = 0; i < c.chaves; ++i)
            chaves.push_back(10 * (i + 1));
        NoDeTeste n(chaves, true);
        // The node's own cell must be set first, because the children's strips are cut from it. In
        // a whole tree this means a parent is laid out before its children.
        n.no.SetaCoord(c.esq, c.dir, c.linha);
        n.no.AjustaCoordFilhos();
        ASSERT_EQ(c.faixas.size(), static_cast<std::size_t>(c.chaves + 1));
        for (std::size_t i = 0; i < c.faixas.size(); ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            const SCoord& k = n.no.Filhos[i]->Coord;
            EXPECT_EQ(k.ColEsq, c.faixas[i].esq);
            EXPECT_EQ(k.ColDir, c.faixas[i].dir);
            EXPECT_EQ(k.Linha, c.faixas[i].linha);
        }
    }
}

TEST(NoBTree, AjustaCoordFilhosOnALeafChangesNothing) {
    NoDeTeste n({10, 20, 30});
    for (int i = 0; i < 4; ++i) {
        n.no.Filhos[i] = n.Marcador(i);
        // Values no layout of this cell would give, so a write to any child shows. The leaf flag
        // has to stop the layout, since the child slots are not null here.
        n.Marcador(i)->SetaCoord(1, 2, 3);
    }
    n.no.SetaCoord(0, 400, 25);
    n.no.AjustaCoordFilhos();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(n.Marcador(i)->Coord.ColEsq, 1);
        EXPECT_EQ(n.Marcador(i)->Coord.ColDir, 2);
        EXPECT_EQ(n.Marcador(i)->Coord.Linha, 3);
    }
}

// The node's text as DesenhaNo draws it, read back from a recording surface.
class TextoDoNo : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment is created once and kept for later tests; it holds the colours that
        // drawing reads.
        if (Ambiente == nullptr)
            Ambiente = new CAmbiente(-1);
        dc = CreateRasterDC(64, 32);
        SetRecording(dc, true);
    }
    void TearDown() override {
        // The surface has to go before the counts are read, or it would itself be counted as
        // alive.
        DeleteDC(dc);
        EXPECT_EQ(GdiLiveObjects(), 0) << "a drawing object was left alive";
        EXPECT_EQ(GdiLiveSurfaces(), 0);
    }
    // The texts DesenhaNo drew (its shadow copy and the text itself).
    std::vector<std::string> Textos(CNoBTree& no) {
        // Starting the recording again discards the earlier records, so each call returns only its
        // own drawing. The records stay on the surface afterwards, where a test can still inspect
        // colours and positions.
        SetRecording(dc, true);
        RECT r;
        r.left = 0;
        r.top = 0;
        r.right = 60;
        r.bottom = 20;
        no.DesenhaNo(dc, "ignored", r);
        std::vector<std::string> out;
        for (const DrawRecord& rec : Recorded(dc))
            if (rec.op == DrawOp::DrawText)
                out.push_back(rec.text);
        return out;
    }
    HDC dc = nullptr;
};

TEST_F(TextoDoNo, KeysRightAlignedInThreeWithBarsBetween) {
    struct Caso {
        std::vector<int> chaves;
        std::string texto;
    };
    // Each key is padded on the left to three characters, longer ones are kept whole, and " |"
    // follows all but the last. So 5, 12, 300 becomes "  5", " |", " 12", " |", "300".
    const Caso casos[] = {
        {{5, 12, 300}, "  5 | 12 |300"},
        {{-7}, " -7"},
        {{-32768, 32767}, "-32768 |32767"},
        {{1000, 7}, "1000 |  7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("\"" + c.texto + "\"");
        NoDeTeste n(c.chaves);
        const std::vector<std::string> textos = Textos(n.no);
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_EQ(textos[0], c.texto);
        EXPECT_EQ(textos[1], c.texto);
    }
}

TEST_F(TextoDoNo, AFullNodeOfDegreeTwentyIsBuiltWhole) {
    // 39 keys of six characters each: 38 times "-32768 |" and the last without its bar.
    NoDeTeste n(std::vector<int>(CNoBTree::MaxElementos, -32768));
    std::string esperado;
    for (int i = 0; i < CNoBTree::MaxElementos - 1; ++i)
        esperado += "-32768 |";
    esperado += "-32768";
    // Checks the expected string itself: 38 * 8 + 6 = 310 characters. This is the longest text a
    // node can have, as no 16-bit key prints wider than -32768 and no node holds more keys.
    ASSERT_EQ(esperado.size(), 38u * 8 + 6);
    const std::vector<std::string> textos = Textos(n.no);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[1], esperado);
}

TEST_F(TextoDoNo, HeightFourteenInTheBTreeColoursExchangedWhenMarked) {
    NoDeTeste n({1, 2});
    for (int marcado = 0; marcado <= 1; ++marcado) {
        SCOPED_TRACE(marcado ? "marked" : "not marked");
        n.no.Marcado = static_cast<std::int16_t>(marcado);
        // The returned texts are not needed; the call is made for the records it leaves on the
        // surface.
        Textos(n.no);
        const COLORREF texto = marcado ? Ambiente->CorBTreeF : Ambiente->CorBTreeT;
        const COLORREF fundo = marcado ? Ambiente->CorBTreeT : Ambiente->CorBTreeF;
        // These flags prove that a box and a text passed the filters below. Without them the
        // checks inside the loop could be skipped altogether and the test would still pass.
        bool caixa = false;
        bool letras = false;
        for (const DrawRecord& rec : Recorded(dc)) {
            // Only the box proper starts at the corner of the given rectangle. The test on the
            // position keeps out its shadow, which is drawn in another colour; the text is told
            // from its shadow by x1 in the same way.
            if (rec.op == DrawOp::Rectangle && rec.x1 == 0 && rec.y1 == 0) {
                EXPECT_EQ(rec.brushColor, fundo);
                EXPECT_EQ(rec.x2, 60);
                EXPECT_EQ(rec.y2, 20);
                caixa = true;
            }
            if (rec.op == DrawOp::DrawText && rec.x1 == 0) {
                EXPECT_EQ(rec.textColor, texto);
                EXPECT_EQ(rec.fontHeight, 14);
                letras = true;
            }
        }
        EXPECT_TRUE(caixa);
        EXPECT_TRUE(letras);
    }
}

} // namespace
