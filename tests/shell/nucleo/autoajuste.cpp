// SPDX-License-Identifier: GPL-3.0-or-later

// The AVL and splay trees in the tree window: undo of what only a splay search changes, the
// heights after a rotation command, "Manter as Chaves", sessions, and keys skipped by name.
#include "support/quelvo_app.h"

#include "avl.h"
#include "barra_estado.h"
#include "chaves.h"
#include "comandos.h"
#include "heap.h"
#include "regras.h"
#include "sessoes.h"
#include "splay.h"
#include "support/verifica.h"
#include "texto_arvore.h"
#include "tipos_arvore.h"

#include <QTemporaryDir>

#include <memory>
#include <string>

using quelvo_test::QuelvoApp;

namespace {

std::string Menu(HWND frame, UINT id) {
    char buffer[256];
    GetMenuString(GetMenu(frame), id, buffer, sizeof buffer, MF_BYCOMMAND);
    return Utf8FromCp1252(buffer);
}

bool Marcado(HWND frame, UINT id) {
    return (GetMenuState(GetMenu(frame), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

std::string Titulo(CQuelvoArvore* j) {
    char titulo[128];
    GetWindowText(j->HWindow, titulo, sizeof titulo);
    return Utf8FromCp1252(titulo);
}

template <class Arvore>
std::string Sozinha(const char* chaves) {
    Arvore t;
    SeparaChaves(chaves, [&t](std::int16_t k) { t.Insere(k); });
    return EscreveArvore(t);
}

class Autoajuste : public QuelvoApp {
protected:
    void Insere(const char* chaves) {
        Escreve(chaves);
        Comando(Ativa(), cm::Insere);
    }
    void Busca(const char* chave) {
        Escreve(chave);
        Comando(Ativa(), cm::Busca);
    }
    std::string Arvore() const { return EscreveArvore(*Ativa()->ArvoreBinaria); }
};

TEST_F(Autoajuste, CaptionsAndTheTreesOfTheirKind) {
    CQuelvoArvore* j = Ativa();
    Comando(j, cm::AVL);
    EXPECT_EQ(Titulo(j), "Árvore AVL (1)");
    EXPECT_TRUE(Marcado(frame->HWindow, cm::AVL));
    Insere("1 2 3 4 5 6 7");
    EXPECT_EQ(Arvore(), Sozinha<CArvoreAVL>("1 2 3 4 5 6 7"));
    Comando(j, cm::Splay);
    EXPECT_EQ(Titulo(j), "Árvore Splay (1)");
    EXPECT_TRUE(Marcado(frame->HWindow, cm::Splay));
    EXPECT_FALSE(Marcado(frame->HWindow, cm::AVL));
    EXPECT_EQ(j->ArvoreBinaria->Raiz, nullptr) << "Manter as Chaves is off at the start";
    Insere("10 20 30");
    Busca("10");
    EXPECT_EQ(Texto(), "10 esta Contido");
    EXPECT_EQ(j->ArvoreBinaria->Raiz->Chave, 10);
    EXPECT_EQ(j->ArvoreBinaria->Marcado, j->ArvoreBinaria->Raiz);
}

// A search reshapes a splay tree: it is a step of its own, undone exactly; in other kinds it
// stays without a step.
TEST_F(Autoajuste, ASplaySearchIsUndoneExactly) {
    CQuelvoArvore* j = Ativa();
    Insere("10 20 30");
    Busca("10");
    EXPECT_EQ(Menu(frame->HWindow, cm::Desfazer), "Desfazer Inserção de 10 20 30\tCtrl+Z");
    Comando(j, cm::Splay);
    Insere("10 20 30");
    const std::string antes = Arvore();
    Busca("10");
    const std::string depois = Arvore();
    ASSERT_NE(depois, antes);
    EXPECT_EQ(Menu(frame->HWindow, cm::Desfazer), "Desfazer Busca de 10\tCtrl+Z");
    Comando(j, cm::Desfazer);
    EXPECT_EQ(Arvore(), antes);
    Comando(j, cm::Refazer);
    EXPECT_EQ(Arvore(), depois);
}

// The window's rotation leaves the heights right: the factors drawn are true, the rule shows
// the balance broken, and undo brings back the tree with its heights.
TEST_F(Autoajuste, RotationAboutTheMarkInAnAVLTree) {
    CQuelvoArvore* j = Ativa();
    Comando(j, cm::AVL);
    Insere("4 2 6 1 3 5 7");
    Busca("4");
    const std::string marcada = Arvore();
    Comando(j, cm::Sucessor);
    const SVerificacao v = Verifica(*j->ArvoreBinaria);
    EXPECT_TRUE(v.Regra(regra::Alturas)->Cumprida);
    ASSERT_FALSE(v.Regra(regra::Balanco)->Cumprida);
    EXPECT_EQ(v.Regra(regra::Balanco)->No->Chave, 6);
    Comando(j, cm::Desfazer);
    EXPECT_EQ(Arvore(), marcada);
    Comando(j, cm::Desfazer); // the insertion; the search left no step
    EXPECT_EQ(Arvore(), Sozinha<CArvoreAVL>(""));
}

TEST_F(Autoajuste, ManterAsChavesRebuildsInInsertionOrder) {
    CQuelvoArvore* j = Ativa();
    EXPECT_FALSE(frame->MantemChaves);
    EXPECT_FALSE(Marcado(frame->HWindow, cm::MantemChaves));
    Comando(j, cm::MantemChaves);
    EXPECT_TRUE(frame->MantemChaves);
    EXPECT_TRUE(Marcado(frame->HWindow, cm::MantemChaves));
    Insere("5 1 9 4 2 3");
    Escreve("9");
    Comando(j, cm::Deleta);
    Comando(j, cm::AVL);
    // The keys left, in the order typed: not sorted, or the AVL tree would come out otherwise.
    EXPECT_EQ(Arvore(), Sozinha<CArvoreAVL>("5 1 4 2 3"));
    EXPECT_NE(Arvore(), Sozinha<CArvoreAVL>("1 2 3 4 5"));
    Comando(j, cm::Heap);
    EXPECT_EQ(Arvore(), Sozinha<CHeap>("5 1 4 2 3"));
    // Undone, the AVL tree comes back; its keys then go on in the order remembered.
    Comando(j, cm::Desfazer);
    EXPECT_EQ(Arvore(), Sozinha<CArvoreAVL>("5 1 4 2 3"));
    Comando(j, cm::Splay);
    EXPECT_EQ(Arvore(), Sozinha<CArvoreSplay>("5 1 4 2 3"));
    // The prefix-code tree holds characters: it starts empty, and so does what follows it.
    Comando(j, cm::Prefix);
    EXPECT_EQ(j->ArvoreBinaria->Raiz, nullptr);
    Comando(j, cm::AVL);
    EXPECT_EQ(j->ArvoreBinaria->Raiz, nullptr);
    // Off again: a kind change starts empty as before.
    Insere("1 2");
    Comando(j, cm::MantemChaves);
    Comando(j, cm::Splay);
    EXPECT_EQ(j->ArvoreBinaria->Raiz, nullptr);
}

// A B+ tree's inner nodes hold copies of keys: the keys kept are those of its leaves, once each.
TEST_F(Autoajuste, ManterAsChavesTakesABPlusTreesKeysFromItsLeaves) {
    CQuelvoArvore* j = Ativa();
    Comando(j, cm::MantemChaves);
    j->TrocaPorTipo(*TipoDoComando(cm::BMais), 2);
    Insere("60 10 50 20 40 30");
    ASSERT_NE(j->ArvoreBinaria->Raiz, nullptr);
    Comando(j, cm::AVL);
    EXPECT_EQ(Arvore(), Sozinha<CArvoreAVL>("60 10 50 20 40 30"));
}

TEST_F(Autoajuste, SessionsKeepBothKindsExactly) {
    QTemporaryDir pasta;
    CQuelvoArvore* j = Ativa();
    Comando(j, cm::AVL);
    Insere("8 5 11 3 6 10 12 2 4 7 9 1");
    Busca("3");
    Comando(j, cm::Sucessor); // heights kept as the rotation left them
    frame->CreateChild();
    quelvo_test::Pump();
    CQuelvoArvore* k = Ativa();
    Comando(k, cm::Splay);
    Insere("5 1 9 3 7");
    Busca("3");
    const std::string avl = EscreveArvore(*j->ArvoreBinaria);
    const std::string splay = EscreveArvore(*k->ArvoreBinaria);
    const QString arquivo = pasta.filePath("dois.quelvo");
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
    Comando(k, cm::Binaria);
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
    const auto janelas = Janelas();
    ASSERT_EQ(janelas.size(), 2u);
    EXPECT_EQ(EscreveArvore(*janelas[0]->ArvoreBinaria), avl);
    EXPECT_EQ(EscreveArvore(*janelas[1]->ArvoreBinaria), splay);
    EXPECT_EQ(janelas[0]->ArvoreSelecionada, cm::AVL);
    EXPECT_EQ(janelas[1]->ArvoreSelecionada, cm::Splay);
    EXPECT_EQ(Titulo(janelas[0]), "Árvore AVL (1)");
    EXPECT_EQ(Titulo(janelas[1]), "Árvore Splay (2)");
}

TEST_F(Autoajuste, KeysOutsideSixteenBitsAreSkippedAndNamed) {
    for (const UINT tipo : {cm::AVL, cm::Splay}) {
        SCOPED_TRACE(tipo);
        Comando(Ativa(), tipo);
        Insere("5 40000 abc -3");
        EXPECT_EQ(quelvo_test::InOrder(Ativa()->ArvoreBinaria->Raiz), "-3 5");
        EXPECT_EQ(Utf8FromCp1252(MensagemEstado(frame->HWindow)),
                  "Ignorados: abc (não é número); 40000 (fora de -32768 a 32767)");
    }
}

} // namespace
