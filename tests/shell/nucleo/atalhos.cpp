// SPDX-License-Identifier: GPL-3.0-or-later

// Every shortcut reaches its command, wherever the focus is in the frame, and the entry field
// keeps the keys it needs to edit text.
#include "support/quelvo_app.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <vector>

using quelvo_test::QuelvoApp;

namespace {

struct Atalho {
    const char* nome;
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    UINT comando;
    bool naEntrada; // also with the focus in the entry field
    // In a focused tree window the key moves the mark instead (Ctrl+Left/Right: to the
    // neighbour on the same level); the command stays in the menu and the node's own menu.
    bool naArvore = true;
};

const Atalho Atalhos[] = {
    {"CtrlN", Qt::Key_N, Qt::ControlModifier, CM_CREATECHILD, true},
    {"CtrlO", Qt::Key_O, Qt::ControlModifier, cm::Abrir, true},
    {"CtrlS", Qt::Key_S, Qt::ControlModifier, cm::Salvar, true},
    {"CtrlShiftS", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, cm::SalvarComo, true},
    {"CtrlI", Qt::Key_I, Qt::ControlModifier, cm::Insere, true},
    {"CtrlEnter", Qt::Key_Return, Qt::ControlModifier, cm::Insere, true},
    {"CtrlD", Qt::Key_D, Qt::ControlModifier, cm::Deleta, true},
    {"CtrlF", Qt::Key_F, Qt::ControlModifier, cm::Busca, true},
    {"CtrlDireita", Qt::Key_Right, Qt::ControlModifier, cm::Sucessor, false, false},
    {"CtrlEsquerda", Qt::Key_Left, Qt::ControlModifier, cm::Anterior, false, false},
    {"CtrlW", Qt::Key_W, Qt::ControlModifier, cm::FechaJanela, true},
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier, cm::Desfazer, true},
    {"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, cm::Refazer, true},
    {"CtrlY", Qt::Key_Y, Qt::ControlModifier, cm::Refazer, true},
    {"CtrlG", Qt::Key_G, Qt::ControlModifier, cm::GeraChaves, true},
    {"CtrlMais", Qt::Key_Plus, Qt::ControlModifier, cm::AumentaZoom, true},
    {"CtrlIgual", Qt::Key_Equal, Qt::ControlModifier, cm::AumentaZoom, true},
    {"CtrlMenos", Qt::Key_Minus, Qt::ControlModifier, cm::DiminuiZoom, true},
    {"Ctrl0", Qt::Key_0, Qt::ControlModifier, cm::Zoom100, true},
};

class Atalhos_ : public QuelvoApp, public ::testing::WithParamInterface<Atalho> {
protected:
    // The command ids that reached the active tree window, which sees every command first.
    void Grava() {
        for (const Atalho& a : Atalhos)
            Ativa()->RespondTo(CM_FIRST + a.comando,
                               [this, id = a.comando](TMessage&) { chegaram.push_back(id); });
    }

    static void Foca(QWidget* w) {
        QWidget* janela = w->window();
        janela->activateWindow();
        QApplication::setActiveWindow(janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
        w->setFocus();
    }

    std::vector<UINT> chegaram;
};

} // namespace

TEST_P(Atalhos_, ChegaAoComandoNaJanelaENaEntrada) {
    const Atalho& a = GetParam();
    // Something to undo and something to redo, so that both items are on.
    for (const char* chave : {"7", "8"}) {
        Escreve(chave);
        Comando(Ativa(), cm::Insere);
    }
    Comando(Ativa(), cm::Desfazer);
    Grava();
    QWidget* arvore = ClientWidgetOf(Ativa()->HWindow);
    Foca(arvore);
    QTest::keyClick(arvore, a.tecla, a.mods);
    quelvo_test::Pump();
    if (a.naArvore) {
        EXPECT_EQ(chegaram, std::vector<UINT>{a.comando}) << "focus in the tree window";
    } else {
        EXPECT_TRUE(chegaram.empty()) << "focus in the tree window";
        EXPECT_NE(Ativa()->ArvoreBinaria->Marcado, nullptr) << "the key marked a node";
    }

    chegaram.clear();
    QPlainTextEdit* entrada = EditWidgetOf(EntradaWindow());
    Foca(entrada);
    SetWindowText(EntradaWindow(), "12 34");
    QTextCursor cursor = entrada->textCursor();
    cursor.setPosition(1); // inside the first word
    entrada->setTextCursor(cursor);
    QTest::keyClick(entrada, a.tecla, a.mods);
    quelvo_test::Pump();
    if (a.naEntrada) {
        EXPECT_EQ(chegaram, std::vector<UINT>{a.comando}) << "focus in the entry field";
    } else {
        // The field keeps moving the cursor by words.
        EXPECT_TRUE(chegaram.empty());
        EXPECT_NE(entrada->textCursor().position(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Todos, Atalhos_, ::testing::ValuesIn(Atalhos),
                         [](const auto& info) { return std::string(info.param.nome); });

// Enter alone still starts a new line in the entry field.
TEST_F(QuelvoApp, AtalhosEnterSozinhoNaoInsere) {
    QPlainTextEdit* entrada = EditWidgetOf(EntradaWindow());
    entrada->window()->activateWindow();
    QApplication::setActiveWindow(entrada->window());
    entrada->setFocus();
    SetWindowText(EntradaWindow(), "5");
    entrada->moveCursor(QTextCursor::End);
    QTest::keyClick(entrada, Qt::Key_Return);
    quelvo_test::Pump();
    EXPECT_EQ(Ativa()->ArvoreBinaria->Raiz, nullptr);
    EXPECT_EQ(entrada->toPlainText(), QStringLiteral("5\n"));
}
