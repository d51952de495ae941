// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's status bar: the active tree window's size, height and rules, after every
// command; a click on a violation marks its node; checks run only when a tree may have changed.
#include "support/dialogos.h"
#include "support/quelvo_app.h"
#include "support/tree_dump.h"

#include "barra_regras.h"
#include "btree.h"
#include "comandos.h"
#include "comparacao.h"
#include "prefix.h"
#include "tinputdialog.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStatusBar>

#include <cstring>
#include <functional>
#include <string>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

class Barra : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        usuario = std::make_unique<quelvo_test::RespondeSempre>(
            [](QWidget*) { return QStringLiteral("2"); });
    }

    void TearDown() override {
        usuario.reset();
        QuelvoApp::TearDown();
    }

    std::unique_ptr<quelvo_test::RespondeSempre> usuario;

    void Escolhe(UINT id) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id)) << id;
        Pump();
    }

    void Insere(const char* texto) {
        Escreve(texto);
        Escolhe(cm::Insere);
    }

    // The message on screen: the permanent label of the frame's status bar.
    QLabel* Mensagem() const {
        auto* principal = qobject_cast<QMainWindow*>(TopWidgetOf(frame->HWindow));
        return principal != nullptr ? principal->statusBar()->findChild<QLabel*>() : nullptr;
    }

    std::string Mostrado() const {
        QLabel* m = Mensagem();
        return m != nullptr ? m->text().toStdString() : "(no label)";
    }

    CNo* ComChave(int chave) const {
        for (const CNo* n : tree_dump::PreOrder(Ativa()->ArvoreBinaria->Raiz))
            if (n->Chave == chave)
                return const_cast<CNo*>(n);
        return nullptr;
    }

    // Marks the node holding `chave` as a click on it does, then turns about it.
    void Gira(int chave, UINT rotacao) {
        MarcaNo(*Ativa(), ComChave(chave));
        Escolhe(rotacao);
    }
};

struct Caso {
    const char* nome;
    UINT tipo;
    const char* chaves;
    int eixo; // the key of the node to turn about
    UINT rotacao;
    const char* antes;  // after the insertion
    const char* depois; // after the rotation
};

// Worked out by hand from each kind's insertion and the rotation's effect on its rules.
const Caso Casos[] = {
    {"binaria", cm::Binaria, "50 30 70 20", 50, cm::Sucessor,
     "Árvore de Busca Binária — 4 nós, altura 3 — ✔ em ordem",
     // 70 on top, 50 under it, 30 and 20 further down: still in order, one level more.
     "Árvore de Busca Binária — 4 nós, altura 4 — ✔ em ordem"},
    {"va", cm::VA, "1 2 3 4 5 6", 2, cm::Anterior,
     "Árvore Verde-Amarela — 6 nós, altura 4 — ✔ em ordem ✔ sem VERDE sob VERDE ✔ AMARELOS por "
     "caminho: 2 · raiz AMARELO",
     // 1 on top, 2 to its right with nothing to its left and 4 (VERDE), 3 (AMARELO) to its right.
     "Árvore Verde-Amarela — 6 nós, altura 5 — ✔ em ordem ✔ sem VERDE sob VERDE ✘ AMARELOS por "
     "caminho (nó 2) · raiz AMARELO — sob 2: 0 AMARELOS à esquerda, 1 à direita"},
    {"heap", cm::Heap, "1 2 3", 1, cm::Sucessor,
     "Heap — 3 nós, altura 2 — ✔ nó ≤ filhos ✔ completa",
     // 3 / 1 / 2, a chain down the left.
     "Heap — 3 nós, altura 3 — ✘ nó ≤ filhos (nó 3) ✘ completa (nó 2) — 3 é maior que o filho "
     "1"},
    {"prefix", cm::Prefix, "abracadabra", 11, cm::Sucessor,
     "Prefix Code Tree — 9 nós, altura 5 — ✔ somas ✔ folhas = texto ✔ código mínimo",
     // 6 on top over 11 and 4; a one level deeper, the subtree of 4 one level higher: one bit
     // more in all.
     "Prefix Code Tree — 9 nós, altura 4 — ✘ somas (nó 6) ✔ folhas = texto ✘ código mínimo (nó "
     "6) — 6 não é a soma 15 dos filhos"},
    // 4 (2 (1, 3), 6 (5, 7)) turned left at 4: 6 (4 (2 (1, 3), 5), 7), its heights right.
    {"avl", cm::AVL, "1 2 3 4 5 6 7", 4, cm::Sucessor,
     "Árvore AVL — 7 nós, altura 3 — ✔ em ordem ✔ |fator| ≤ 1 ✔ alturas certas",
     "Árvore AVL — 7 nós, altura 4 — ✔ em ordem ✘ |fator| ≤ 1 (nó 6) ✔ alturas certas — sob 6: "
     "altura 3 à esquerda, 1 à direita"},
    // 3 (2 (1)) turned right at 3: 2 (1, 3); a splay tree has no shape to keep.
    {"splay", cm::Splay, "1 2 3", 3, cm::Anterior, "Árvore Splay — 3 nós, altura 3 — ✔ em ordem",
     "Árvore Splay — 3 nós, altura 2 — ✔ em ordem"},
    // A B-tree node has no binary children: nothing turns.
    {"btree", cm::BTree, "1 2 3 4 5 6 7 8 9 10", 0, cm::Sucessor,
     "B-Tree GM=2 — 8 nós, 10 chaves, altura 3 — ✔ em ordem ✔ chaves por nó ✔ folhas num só "
     "nível ✔ filhos = chaves + 1",
     "B-Tree GM=2 — 8 nós, 10 chaves, altura 3 — ✔ em ordem ✔ chaves por nó ✔ folhas num só "
     "nível ✔ filhos = chaves + 1"},
};

TEST_F(Barra, DescribesEachKindAfterAShortSequenceAndAfterARotation) {
    for (const Caso& c : Casos) {
        SCOPED_TRACE(c.nome);
        Escolhe(c.tipo);
        Insere(c.chaves);
        EXPECT_EQ(Mostrado(), c.antes);
        CNo* eixo = c.tipo == cm::BTree ? Ativa()->ArvoreBinaria->Raiz : ComChave(c.eixo);
        ASSERT_NE(eixo, nullptr);
        MarcaNo(*Ativa(), eixo);
        Escolhe(c.rotacao);
        EXPECT_EQ(Mostrado(), c.depois);
    }
}

TEST_F(Barra, EmptyTreesAndCounts) {
    EXPECT_EQ(Mostrado(), "Árvore de Busca Binária — 0 nós, altura 0 — ✔ em ordem");
    Insere("7");
    EXPECT_EQ(Mostrado(), "Árvore de Busca Binária — 1 nó, altura 1 — ✔ em ordem");
    Escolhe(cm::BTree);
    Insere("7");
    EXPECT_EQ(Mostrado(), "B-Tree GM=2 — 1 nó, 1 chave, altura 1 — ✔ em ordem ✔ chaves por nó "
                          "✔ folhas num só nível ✔ filhos = chaves + 1");
    // An empty green-yellow tree: no AMARELO on any path, and said so.
    Escolhe(cm::VA);
    EXPECT_EQ(Mostrado(), "Árvore Verde-Amarela — 0 nós, altura 0 — ✔ em ordem ✔ sem VERDE sob "
                          "VERDE ✔ AMARELOS por caminho: 0");
}

TEST_F(Barra, AClickOnTheMessageOrTheMenuItemMarksTheFirstOffendingNode) {
    Escolhe(cm::Heap);
    Insere("1 2 3");
    CNo* um = ComChave(1);
    // A tree that keeps its rules: nothing to mark, the mark stays where it was.
    MarcaNo(*Ativa(), um);
    Escolhe(cm::MostraViolacao);
    EXPECT_EQ(Ativa()->ArvoreBinaria->Marcado, um);
    Escolhe(cm::Sucessor); // about 1: 3 / 1 / 2
    ASSERT_EQ(Ativa()->ArvoreBinaria->Raiz, ComChave(3));

    QLabel* m = Mensagem();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent clique(QEvent::MouseButtonPress, QPointF(5, 5), m->mapToGlobal(QPointF(5, 5)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m, &clique);
    Pump();
    CNo* tres = ComChave(3);
    EXPECT_EQ(Ativa()->ArvoreBinaria->Marcado, tres);
    EXPECT_EQ(tres->Marcado, 1);
    EXPECT_EQ(um->Marcado, 0);

    MarcaNo(*Ativa(), um);
    Escolhe(cm::MostraViolacao);
    EXPECT_EQ(Ativa()->ArvoreBinaria->Marcado, tres);
}

TEST_F(Barra, FollowsTheActiveWindowAndEmptiesWithoutOne) {
    Insere("5 3 8");
    const std::string primeira = Mostrado();
    Escolhe(CM_CREATECHILD);
    Escolhe(cm::Heap);
    EXPECT_EQ(Mostrado(), "Heap — 0 nós, altura 0 — ✔ nó ≤ filhos ✔ completa");
    const auto janelas = Janelas();
    ASSERT_EQ(janelas.size(), 2u);
    MdiAreaOf(frame->HWindow)
        ->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(TopWidgetOf(janelas[0]->HWindow)));
    Pump();
    EXPECT_EQ(Mostrado(), primeira);
    for (CQuelvoArvore* j : janelas)
        j->CloseWindow();
    Pump();
    EXPECT_EQ(Mostrado(), "");
}

// A repaint, a search, a window switch change no tree: the checks kept are shown again.
TEST_F(Barra, ChecksRunOnlyWhenATreeMayHaveChanged) {
    Insere("50 30 70");
    const int apos = BarraDe(*frame)->Verificacoes();
    Escreve("30");
    Escolhe(cm::Busca);
    frame->MenuCommand(cm::Limpa); // the toolbar's repaint, not in the menu
    Pump();
    InvalidateRect(Ativa()->HWindow, nullptr, TRUE);
    Pump();
    EXPECT_EQ(BarraDe(*frame)->Verificacoes(), apos);

    Escolhe(CM_CREATECHILD);
    const int comDuas = BarraDe(*frame)->Verificacoes();
    EXPECT_GT(comDuas, apos);
    const auto janelas = Janelas();
    for (int vez = 0; vez < 2; ++vez)
        for (CQuelvoArvore* j : janelas) {
            MdiAreaOf(frame->HWindow)
                ->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(TopWidgetOf(j->HWindow)));
            Pump();
        }
    EXPECT_EQ(BarraDe(*frame)->Verificacoes(), comDuas);

    Insere("20");
    EXPECT_EQ(BarraDe(*frame)->Verificacoes(), comDuas + 1);
    EXPECT_EQ(Mostrado(), "Árvore de Busca Binária — 1 nó, altura 1 — ✔ em ordem");
}

// The toolbar's buttons after the first three run their commands as the menu does, and the
// bar follows: here "Desfazer", the fourth button.
TEST_F(Barra, FollowsAnUndoFromTheToolbar) {
    Insere("5 3 8");
    Insere("1");
    EXPECT_EQ(Mostrado(), "Árvore de Busca Binária — 4 nós, altura 3 — ✔ em ordem");
    ClicaFerramenta(32 * 3 + 16, 16);
    EXPECT_EQ(Mostrado(), "Árvore de Busca Binária — 3 nós, altura 2 — ✔ em ordem");
}

// Another part of the program may show a passing message on the bar; the rules stay in view.
TEST_F(Barra, APassingMessageLeavesTheRulesInView) {
    auto* principal = qobject_cast<QMainWindow*>(TopWidgetOf(frame->HWindow));
    ASSERT_NE(principal, nullptr);
    principal->show();
    Pump();
    principal->statusBar()->showMessage(QStringLiteral("passando"));
    Pump();
    ASSERT_NE(Mensagem(), nullptr);
    EXPECT_TRUE(Mensagem()->isVisible());
    EXPECT_EQ(Mostrado(), "Árvore de Busca Binária — 0 nós, altura 0 — ✔ em ordem");
    EXPECT_EQ(principal->statusBar()->currentMessage(), QStringLiteral("passando"));
}

// A node is named as it is drawn: a B-tree node by its keys, a prefix-code leaf by its
// character and count.
TEST(TextoDaBarra, NamesNodesAsTheyAreDrawn) {
    CBTree b(3);
    tree_dump::InsertKeys(b, "1 2 3 4 5 6"); // [3] / [1 2] [4 5 6]
    b.RaizB()->Filhos[0]->QtdChaves = 1;
    EXPECT_EQ(TextoDaBarra(b, Verifica(b)),
              "B-Tree GM=3 — 3 nós, 5 chaves, altura 2 — ✔ em ordem ✘ chaves por nó (nó [1]) ✔ "
              "folhas num só nível ✔ filhos = chaves + 1 — 1 chave, menos que t − 1 = 2");
    CPrefix p;
    for (char c : std::string("abracadabra"))
        p.Insere(static_cast<unsigned char>(c));
    p.Insere(0);
    for (const CNo* n : tree_dump::PreOrder(p.Raiz))
        if (n->EFolha() && n->Satelite.Indice == 'c')
            const_cast<CNo*>(n)->Satelite.Indice = 'x';
    EXPECT_EQ(TextoDaBarra(p, Verifica(p)),
              "Prefix Code Tree — 9 nós, altura 5 — ✔ somas ✘ folhas = texto (nó x:1) ✔ código "
              "mínimo — 'x' não está no texto");
}

} // namespace

// The label took the whole bar, and the lines the commands write (what was skipped, why a
// rotation did not turn) showed nowhere: they have the bar's left, the label its right.
TEST_F(Barra, TheCommandsLinesHaveRoomBesideTheLabel) {
    auto* principal = qobject_cast<QMainWindow*>(TopWidgetOf(frame->HWindow));
    ASSERT_NE(principal, nullptr);
    principal->show();
    Escreve("abc 5");
    Escolhe(cm::Insere);
    QStatusBar* barra = principal->statusBar();
    const QString linha = barra->currentMessage();
    ASSERT_FALSE(linha.isEmpty());
    QLabel* rotulo = Mensagem();
    ASSERT_NE(rotulo, nullptr);
    EXPECT_TRUE(rotulo->isVisible());
    EXPECT_EQ(Mostrado(), "Árvore de Busca Binária — 1 nó, altura 1 — ✔ em ordem");
    EXPECT_GE(rotulo->geometry().left(), barra->fontMetrics().horizontalAdvance(linha))
        << "the line is hidden under the label";
    EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()))
        << "the label is cut";
}
