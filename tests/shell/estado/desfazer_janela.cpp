// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo in the tree windows as the user meets them: every command that changes a tree
// comes back exactly, the menu says what it undoes, each window keeps its own history, and
// Ctrl+Z takes the latest typing in the entry field first.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "comandos.h"
#include "prefix.h"
#include "regras.h"
#include "texto_arvore.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <string>

using quelvo_test::QuelvoApp;

namespace {

std::string Menu(HWND frame, UINT id) {
    char buffer[256];
    GetMenuString(GetMenu(frame), id, buffer, sizeof buffer, MF_BYCOMMAND);
    return Utf8FromCp1252(buffer);
}

bool Ligado(HWND frame, UINT id) {
    return (GetMenuState(GetMenu(frame), id, MF_BYCOMMAND) & MF_GRAYED) == 0;
}

// What undo must bring back: the exact tree, its kind and the caption.
std::string Estado(CQuelvoArvore* j) {
    char titulo[128];
    GetWindowText(j->HWindow, titulo, sizeof titulo);
    return EscreveArvore(*j->ArvoreBinaria) + std::to_string(j->ArvoreSelecionada) + "|" + titulo;
}

struct Caso {
    const char* nome;
    const char* chaves; // inserted first, not undone
    const char* marca;  // searched for (and so marked) before the command, or null
    UINT comando;
    const char* entrada; // the entry field's text for the command
    const char* menu;    // the undo item's text after it
};

const Caso Casos[] = {
    {"Insercao", "50 30", nullptr, cm::Insere, "35 40", "Desfazer Inserção de 35 40\tCtrl+Z"},
    {"Delecao", "50 30 70 20", nullptr, cm::Deleta, "30 70", "Desfazer Deleção de 30 70\tCtrl+Z"},
    {"DelecaoDoMarcado", "50 30 70 20", "30", cm::Deleta, "",
     "Desfazer Deleção do nó marcado\tCtrl+Z"},
    {"RotacaoEsquerda", "50 30 70 60 80", "50", cm::Sucessor, "",
     "Desfazer Rotação à esquerda em 50\tCtrl+Z"},
    {"RotacaoDireita", "50 30 70 20 40", "50", cm::Anterior, "",
     "Desfazer Rotação à direita em 50\tCtrl+Z"},
    {"TrocaDeTipo", "50 30 70", nullptr, cm::Heap, "", "Desfazer Troca de Tipo\tCtrl+Z"},
};

class Desfazer : public QuelvoApp, public ::testing::WithParamInterface<Caso> {};

TEST_P(Desfazer, VoltaExatamenteERefazRepete) {
    const Caso& caso = GetParam();
    CQuelvoArvore* j = Ativa();
    ASSERT_NE(j, nullptr);
    Comando(j, cm::VA); // colours and marks too must come back
    Escreve(caso.chaves);
    Comando(j, cm::Insere);
    if (caso.marca != nullptr) {
        Escreve(caso.marca);
        Comando(j, cm::Busca);
    }
    const std::string antes = Estado(j);
    Escreve(caso.entrada);
    Comando(j, caso.comando);
    const std::string depois = Estado(j);
    ASSERT_NE(depois, antes) << "the command must change something";
    EXPECT_EQ(Menu(frame->HWindow, cm::Desfazer), caso.menu);
    EXPECT_TRUE(Ligado(frame->HWindow, cm::Desfazer));

    Comando(j, cm::Desfazer);
    EXPECT_EQ(Estado(j), antes);
    EXPECT_TRUE(Ligado(frame->HWindow, cm::Refazer));
    Comando(j, cm::Refazer);
    EXPECT_EQ(Estado(j), depois);
    Comando(j, cm::Desfazer);
    EXPECT_EQ(Estado(j), antes);
}

INSTANTIATE_TEST_SUITE_P(CadaComando, Desfazer, ::testing::ValuesIn(Casos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Only the width factor changes: one step named "Largura da Árvore", and undoing it puts the
// factor back with its scroll range, the tree untouched.
TEST_F(QuelvoApp, DesfazerLarguraDaArvoreNaJanelaDeVerdade) {
    CQuelvoArvore* j = Ativa();
    Escreve("50 30 70");
    Comando(j, cm::Insere);
    const std::string arvore = EscreveArvore(*j->ArvoreBinaria);
    const int passos = j->Historico.count();
    {
        quelvo_test::Dialogos usuario;
        usuario.Responde(
            [](QWidget* w) { quelvo_test::DigitaEConfirma(w, QStringLiteral("2,5")); });
        Comando(j, cm::FatorLargura);
    }
    ASSERT_EQ(j->FatorLargura, 2.5f);
    EXPECT_EQ(j->Historico.count(), passos + 1) << "one step";
    EXPECT_EQ(Menu(frame->HWindow, cm::Desfazer), "Desfazer Largura da Árvore\tCtrl+Z");
    EXPECT_GT(j->Scroller->XRange, 0);

    Comando(j, cm::Desfazer);
    EXPECT_EQ(j->FatorLargura, 1.0f);
    EXPECT_EQ(j->Scroller->XRange, 0) << "the drawing is as wide as the window again";
    EXPECT_EQ(EscreveArvore(*j->ArvoreBinaria), arvore);
    Comando(j, cm::Refazer);
    EXPECT_EQ(j->FatorLargura, 2.5f);
}

TEST_F(QuelvoApp, DesfazerNovoComandoDescartaORefazer) {
    CQuelvoArvore* j = Ativa();
    Escreve("10");
    Comando(j, cm::Insere);
    Escreve("20");
    Comando(j, cm::Insere);
    Comando(j, cm::Desfazer);
    ASSERT_TRUE(Ligado(frame->HWindow, cm::Refazer));
    Escreve("30");
    Comando(j, cm::Insere);
    EXPECT_FALSE(Ligado(frame->HWindow, cm::Refazer));
    EXPECT_EQ(Menu(frame->HWindow, cm::Refazer), "Refazer\tCtrl+Shift+Z; Ctrl+Y");
    Comando(j, cm::Desfazer);
    Comando(j, cm::Desfazer);
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "");
    EXPECT_FALSE(Ligado(frame->HWindow, cm::Desfazer));
}

TEST_F(QuelvoApp, DesfazerComandoQueNadaMudaNaoDeixaPasso) {
    CQuelvoArvore* j = Ativa();
    Escreve("10");
    Comando(j, cm::Insere);
    Escreve("99");
    Comando(j, cm::Deleta); // no such key
    Comando(j, cm::Desfazer);
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "") << "the deletion left no step";
    EXPECT_FALSE(Ligado(frame->HWindow, cm::Desfazer));
}

TEST_F(QuelvoApp, DesfazerCadaJanelaTemOSeu) {
    CQuelvoArvore* um = Ativa();
    Escreve("10 20");
    Comando(um, cm::Insere);
    frame->RouteCommand(CM_CREATECHILD);
    quelvo_test::Pump();
    CQuelvoArvore* dois = Ativa();
    ASSERT_NE(dois, um);
    EXPECT_FALSE(Ligado(frame->HWindow, cm::Desfazer)) << "the new window has nothing to undo";
    Escreve("5");
    Comando(dois, cm::Insere);
    Comando(dois, cm::Desfazer);
    EXPECT_EQ(quelvo_test::InOrder(dois->ArvoreBinaria->Raiz), "");
    EXPECT_EQ(quelvo_test::InOrder(um->ArvoreBinaria->Raiz), "10 20");
    // Back in window 1, the menu offers its own last command.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 3841));
    quelvo_test::Pump();
    ASSERT_EQ(Ativa(), um);
    EXPECT_EQ(Menu(frame->HWindow, cm::Desfazer), "Desfazer Inserção de 10 20\tCtrl+Z");
}

// The prefix-code tree that comes back carries the text it was built from, so its rule checks
// and its code table are those of that text, not of the text built after it.
TEST_F(QuelvoApp, DesfazerArvoreDeCodigosVoltaComOSeuTexto) {
    CQuelvoArvore* j = Ativa();
    Comando(j, cm::Prefix);
    Escreve("abracadabra");
    Comando(j, cm::Insere);
    Escreve("xyzzy");
    Comando(j, cm::Insere);
    Comando(j, cm::Desfazer);
    const auto* p = dynamic_cast<const CPrefix*>(j->ArvoreBinaria);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Texto, "abracadabra");
    const SVerificacao v = Verifica(*p);
    EXPECT_TRUE(v.Valida()) << v.Falha();
}

TEST_F(QuelvoApp, DesfazerHistoricoTemLimiteDePassos) {
    CQuelvoArvore* j = Ativa();
    for (int i = 0; i < LimiteDePassos + 5; ++i) {
        Escreve(std::to_string(i).c_str());
        Comando(j, cm::Insere);
    }
    while (Ligado(frame->HWindow, cm::Desfazer))
        Comando(j, cm::Desfazer);
    // The five oldest insertions stay: their steps went first.
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "0 1 2 3 4");
}

// A text opened from a file holds up to 999 bytes, but its lone line ends read as two
// characters each: undoing the typing after a command gives all of it back, not its first 999.
TEST_F(QuelvoApp, DesfazerDigitacaoDevolveOTextoInteiroDaEntrada) {
    CQuelvoArvore* j = Ativa();
    std::string arquivo;
    for (int i = 0; i < 499; ++i)
        arquivo += std::to_string(i % 10) + "\n";
    arquivo += "8";
    SetWindowText(EntradaWindow(), arquivo.c_str());
    // Edited once, the field reads its line ends as it holds them, two characters each.
    QPlainTextEdit* editor = EditWidgetOf(EntradaWindow());
    ASSERT_NE(editor, nullptr);
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QStringLiteral(" 5"));
    const std::string antes = TextoInteiro();
    ASSERT_GT(antes.size(), 999u);
    Comando(j, cm::Insere);
    SetWindowText(EntradaWindow(), (antes + " 9").c_str());
    Comando(j, cm::Desfazer);
    EXPECT_EQ(TextoInteiro(), antes);
}

// Ctrl+Z pressed in the entry field: the typing since the last tree command goes first, then//
// Ctrl+Z pressed in the entry field: the typing since the last tree command goes first, then the
// tree's commands.
TEST_F(QuelvoApp, DesfazerCtrlZDesfazADigitacaoMaisRecenteAntes) {
    CQuelvoArvore* j = Ativa();
    QPlainTextEdit* editor = EditWidgetOf(EntradaWindow());
    ASSERT_NE(editor, nullptr);
    QWidget* janela = editor->window();
    janela->activateWindow();
    editor->setFocus();
    QApplication::setActiveWindow(janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));

    QTest::keyClicks(editor, "10 20");
    QTest::keyClick(editor, Qt::Key_I, Qt::ControlModifier); // insert
    quelvo_test::Pump();
    ASSERT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "10 20");
    QTest::keyClicks(editor, " 30");
    EXPECT_EQ(Menu(frame->HWindow, cm::Desfazer), "Desfazer Digitação\tCtrl+Z");

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    quelvo_test::Pump();
    EXPECT_EQ(Texto(), "10 20") << "the typing after the insertion goes first";
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "10 20");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    quelvo_test::Pump();
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "") << "then the insertion";
    EXPECT_EQ(Texto(), "10 20") << "the older typing stays";
    QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier);
    quelvo_test::Pump();
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "10 20");
}

} // namespace

namespace {

// A treap's undo brings back its priorities and its generator: the same insertion after the
// undo draws the same priorities again, so redoing by hand gives the very tree of before.
TEST_F(QuelvoApp, DesfazerTreapVoltaComPrioridadesEGerador) {
    CQuelvoArvore* j = Ativa();
    ASSERT_NE(j, nullptr);
    Comando(j, cm::Treap);
    Escreve("50 30 70 20 40");
    Comando(j, cm::Insere);
    const std::string antes = Estado(j);
    Escreve("60 10 45");
    Comando(j, cm::Insere);
    const std::string depois = Estado(j);
    ASSERT_NE(depois, antes);
    Comando(j, cm::Desfazer);
    EXPECT_EQ(Estado(j), antes);
    Escreve("60 10 45");
    Comando(j, cm::Insere);
    EXPECT_EQ(Estado(j), depois);
}

// A B+ tree's undo brings back its shape and degree; the leaves are linked again.
TEST_F(QuelvoApp, DesfazerBMaisVoltaComFolhasLigadas) {
    quelvo_test::Dialogos usuario;
    usuario.Responde([](QWidget* w) { quelvo_test::DigitaEConfirma(w, "2"); });
    CQuelvoArvore* j = Ativa();
    ASSERT_NE(j, nullptr);
    Comando(j, cm::BMais);
    Escreve("10 20 30 40 50 60 70 80 90 100");
    Comando(j, cm::Insere);
    const std::string antes = Estado(j);
    Escreve("70 80 90");
    Comando(j, cm::Deleta);
    ASSERT_NE(Estado(j), antes);
    Comando(j, cm::Desfazer);
    EXPECT_EQ(Estado(j), antes);
    const SVerificacao v = Verifica(*j->ArvoreBinaria);
    EXPECT_TRUE(v.Valida()) << v.Falha();
}

} // namespace
