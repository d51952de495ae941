// SPDX-License-Identifier: GPL-3.0-or-later

// Comparing kinds: "Em Todas as Janelas" sends insertion, deletion and search to every tree
// window; "Comparar Tipos" opens one window per kind; each window states its size in a corner
// while the same keys go everywhere.
#include "support/bmais_dump.h"
#include "support/btree_dump.h"
#include "support/dialogos.h"
#include "support/quelvo_app.h"
#include "support/tree_dump.h"

#include "arvoreva.h"
#include "avl.h"
#include "barra_estado.h"
#include "barra_regras.h"
#include "bmais.h"
#include "btree.h"
#include "chaves.h"
#include "comandos.h"
#include "heap.h"
#include "ladrilhos.h"
#include "messagebox.h"
#include "mostra_passos.h"
#include "prefix.h"
#include "splay.h"
#include "tinputdialog.h"
#include "tocador.h"
#include "treap.h"
#include "widgets.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

// Shape, keys and what each kind adds (colour, character) of any tree.
std::string Forma(const CArvoreBinaria& t) {
    // Strings built piece by piece: a literal plus a temporary trips GCC 12's -Wrestrict at -O3.
    if (const auto* b = dynamic_cast<const CBMais*>(&t)) {
        std::string s = "B+";
        s += std::to_string(b->GrauMinimo);
        s += '\n';
        s += bmais_dump::Dump(*b);
        return s;
    }
    if (const auto* b = dynamic_cast<const CBTree*>(&t)) {
        std::string s = "B";
        s += std::to_string(b->GrauMinimo);
        s += '\n';
        s += btree_dump::Dump(*b);
        return s;
    }
    return std::string(typeid(t).name()) + "\n" + tree_dump::Dump(t.Raiz, [](const CNo& n) {
               if (const auto* va = dynamic_cast<const CNoVA*>(&n))
                   return std::string(va->Cor == VERDE ? "V" : "A");
               if (const auto* tr = dynamic_cast<const CNoTreap*>(&n))
                   return "p" + std::to_string(tr->Prioridade());
               if (dynamic_cast<const CNoPrefix*>(&n) != nullptr && n.EFolha())
                   return std::string{'\'', static_cast<char>(n.Satelite.Indice), '\''};
               return std::string();
           });
}

// The window's kind alone; a treap with the window's own seed, so that it draws the same
// priorities.
std::unique_ptr<CArvoreBinaria> Sozinha(const CQuelvoArvore& janela) {
    const CArvoreBinaria& modelo = *janela.ArvoreBinaria;
    if (const auto* b = dynamic_cast<const CBMais*>(&modelo))
        return std::make_unique<CBMais>(b->GrauMinimo);
    if (dynamic_cast<const CTreap*>(&modelo) != nullptr)
        return std::make_unique<CTreap>(janela.SementeTreap);
    if (const auto* b = dynamic_cast<const CBTree*>(&modelo))
        return std::make_unique<CBTree>(b->GrauMinimo);
    if (dynamic_cast<const CPrefix*>(&modelo) != nullptr)
        return std::make_unique<CPrefix>();
    if (dynamic_cast<const CHeap*>(&modelo) != nullptr)
        return std::make_unique<CHeap>();
    if (dynamic_cast<const CArvoreVA*>(&modelo) != nullptr)
        return std::make_unique<CArvoreVA>();
    if (dynamic_cast<const CArvoreAVL*>(&modelo) != nullptr)
        return std::make_unique<CArvoreAVL>();
    if (dynamic_cast<const CArvoreSplay*>(&modelo) != nullptr)
        return std::make_unique<CArvoreSplay>();
    return std::make_unique<CArvoreBinaria>();
}

bool EPrefixo(const CArvoreBinaria& t) {
    return dynamic_cast<const CPrefix*>(&t) != nullptr;
}

void InsereSozinha(CArvoreBinaria& t, const char* texto) {
    if (EPrefixo(t)) {
        for (const char* p = texto;; ++p) {
            t.Insere(static_cast<unsigned char>(*p));
            if (*p == '\0')
                break;
        }
    } else {
        SeparaChaves(texto, [&t](std::int16_t k) { t.Insere(k); });
    }
}

void DeletaSozinha(CArvoreBinaria& t, const char* texto) {
    SeparaChaves(texto, [&t](std::int16_t k) { t.Deleta(k); });
}

class Comparacao : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        usuario = std::make_unique<quelvo_test::RespondeSempre>([this](QWidget* w) {
            EXPECT_NE(qobject_cast<QInputDialog*>(w), nullptr)
                << "unexpected dialog " << w->windowTitle().toStdString();
            if (QLineEdit* campo = quelvo_test::CampoDe(w))
                sugeridos.push_back(campo->text().toStdString());
            return grau.empty() ? QString() : QString::fromStdString(grau);
        });
    }

    void TearDown() override {
        usuario.reset();
        LigaMostraPassos(*frame, false); // for the tests that follow in this program
        QuelvoApp::TearDown();
    }

    std::unique_ptr<quelvo_test::RespondeSempre> usuario;

    void Escolhe(UINT id) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id)) << id;
        Pump();
    }

    bool EmTodasMarcado() const {
        return (GetMenuState(GetMenu(frame->HWindow), cm::EmTodas, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    // "Comparar Tipos" with window 1 closed first: nine windows, one per kind.
    std::vector<CQuelvoArvore*> UmaJanelaPorTipo() {
        Janelas().at(0)->CloseWindow();
        Pump();
        Escolhe(cm::ComparaTipos);
        return Janelas();
    }

    // The frame's status bar message in UTF-8.
    std::string Estado() const { return Utf8FromCp1252(MensagemEstado(frame->HWindow)); }

    std::string grau = "2";
    std::vector<std::string> sugeridos;
};

TEST_F(Comparacao, ComparaTiposOpensOneTiledWindowPerKindAndTurnsEmTodasOn) {
    EXPECT_FALSE(frame->EmTodas);
    EXPECT_FALSE(EmTodasMarcado());
    Escreve("50 30 70");
    Escolhe(cm::ComparaTipos);
    EXPECT_EQ(sugeridos, std::vector<std::string>{"2"}); // asked once, 2 suggested
    const auto janelas = Janelas();
    ASSERT_EQ(janelas.size(), 10u);
    EXPECT_TRUE(frame->EmTodas);
    EXPECT_TRUE(EmTodasMarcado());
    // Window 1 keeps its empty tree; the new ones are the kinds in the menu's order.
    EXPECT_EQ(janelas[0]->ArvoreBinaria->Raiz, nullptr);
    const std::vector<std::string> tipos = {
        "Árvore de Busca Binária", "Árvore Verde-Amarela", "Heap",
        "Prefix Code Tree",        "B-Tree GM=2",          "Árvore AVL",
        "Árvore B+ GM=2",          "Árvore Splay",         "Treap"};
    for (std::size_t i = 0; i < tipos.size(); ++i) {
        CQuelvoArvore* j = janelas[i + 1];
        SCOPED_TRACE(tipos[i]);
        EXPECT_EQ(NomeDoTipo(*j->ArvoreBinaria), tipos[i]);
        EXPECT_EQ(j->NumeroDaJanela, static_cast<int>(i) + 2);
        // The entry's keys went into each but the prefix-code window: keys are no text.
        auto sozinha = Sozinha(*j);
        if (!EPrefixo(*sozinha))
            InsereSozinha(*sozinha, "50 30 70");
        EXPECT_EQ(Forma(*j->ArvoreBinaria), Forma(*sozinha));
    }
    EXPECT_EQ(janelas[4]->ArvoreBinaria->Raiz, nullptr);
    EXPECT_EQ(Estado(), "Em Todas as Janelas: a Prefix Code Tree ficou de fora, pois o texto só "
                        "tem chaves");
    // Tiled: the ten windows side by side, none over another.
    const auto subs = MdiAreaOf(frame->HWindow)->subWindowList();
    for (int a = 0; a < subs.size(); ++a)
        for (int b = a + 1; b < subs.size(); ++b)
            EXPECT_FALSE(subs[a]->geometry().intersects(subs[b]->geometry())) << a << " " << b;
}

// The tiles start clear of the floating windows that reach into the area, inside it, side by
// side; floating windows out of the area leave the frame's own tiling as it was.
TEST_F(Comparacao, ComparaTiposTilesWhatTheFloatingWindowsLeaveFree) {
    Escolhe(cm::MostraPassos);
    QWidget* barra = TopWidgetOf(frame->Ferramentas->HWindow);
    QWidget* painel = PainelPassos(*frame);
    ASSERT_NE(barra, nullptr);
    ASSERT_NE(painel, nullptr);
    QMdiArea* area = MdiAreaOf(frame->HWindow);
    QWidget* vista = area->viewport();
    const QRect todo = vista->rect();
    // The toolbar over the area's top left, the panel over its bottom.
    barra->move(vista->mapToGlobal(QPoint(20, 10)));
    painel->move(vista->mapToGlobal(QPoint(todo.width() / 3, todo.height() - painel->height())));
    Pump();
    auto naVista = [vista](const QWidget* w) {
        return QRect(vista->mapFromGlobal(w->frameGeometry().topLeft()), w->frameGeometry().size());
    };
    Escolhe(cm::ComparaTipos);
    const auto subs = area->subWindowList();
    ASSERT_EQ(subs.size(), 10);
    for (int a = 0; a < subs.size(); ++a) {
        const QRect g = subs[a]->geometry();
        EXPECT_TRUE(todo.contains(g)) << a;
        EXPECT_GE(2 * g.width(), g.height()) << a; // windows, not slivers
        EXPECT_FALSE(g.intersects(naVista(barra))) << a;
        EXPECT_FALSE(g.intersects(naVista(painel))) << a;
        for (int b = a + 1; b < subs.size(); ++b)
            EXPECT_FALSE(g.intersects(subs[b]->geometry())) << a << " " << b;
    }
    // Both out of the area: the tiles are the frame's own.
    barra->move(vista->mapToGlobal(QPoint(todo.width() + 50, 0)));
    painel->move(vista->mapToGlobal(QPoint(0, todo.height() + 50)));
    Pump();
    LadrilhaNoLivre(*frame);
    std::vector<QRect> nossos;
    for (QMdiSubWindow* sub : subs)
        nossos.push_back(sub->geometry());
    area->tileSubWindows();
    for (int i = 0; i < subs.size(); ++i)
        EXPECT_EQ(subs[i]->geometry(), nossos[static_cast<std::size_t>(i)]) << i;
}

// In its tile the code tree's many leaves on the lowest rows ran into each other: the window
// draws it just wide enough that no two boxes overlap, and undoing the text narrows it again.
TEST_F(Comparacao, CodeTreeInItsTileIsDrawnWideEnoughForItsLeaves) {
    Escreve("casa amarela");
    Escolhe(cm::ComparaTipos);
    CQuelvoArvore* codigo = nullptr;
    for (CQuelvoArvore* j : Janelas())
        if (j->Tipo().Texto)
            codigo = j;
    ASSERT_NE(codigo, nullptr);
    ASSERT_NE(codigo->ArvoreBinaria->Raiz, nullptr);
    EXPECT_GT(codigo->FatorLargura, 1.0f);
    EXPECT_EQ(codigo->FatorSemSobreposicao(), codigo->FatorLargura); // no wider than needed
    EXPECT_GT(codigo->Scroller->XPos, 0); // the root in view, not the drawing's left end
    TMessage blank;
    codigo->DispatchAMessage(CM_FIRST + cm::Desfazer, blank);
    Pump();
    EXPECT_EQ(codigo->ArvoreBinaria->Raiz, nullptr);
    EXPECT_EQ(codigo->FatorLargura, 1.0f);
}

// With "Mostrar Passos" on, the steps were recorded at the narrower width: the view stays where
// they are drawn while they play, and the player follows the nodes by itself.
TEST_F(Comparacao, CodeTreeWidenedWhilePlayingKeepsTheViewOnTheSteps) {
    Escolhe(cm::MostraPassos);
    Escreve("casa amarela");
    Escolhe(cm::ComparaTipos);
    CQuelvoArvore* codigo = nullptr;
    for (CQuelvoArvore* j : Janelas())
        if (j->Tipo().Texto)
            codigo = j;
    ASSERT_NE(codigo, nullptr);
    CTocador* tocador = TocadorDaJanela(*codigo);
    ASSERT_TRUE(tocador != nullptr && tocador->Ativo());
    EXPECT_GT(codigo->FatorLargura, 1.0f);
    EXPECT_EQ(codigo->Scroller->XPos, 0);
}

TEST(AreaLivre, LargestRectangleClearOfTheCoveredOnes) {
    const RECT area{0, 0, 1000, 600};
    struct Caso {
        std::vector<RECT> cobertas;
        RECT livre;
    } casos[] = {
        {{}, area},
        {{RECT{1100, 0, 1300, 100}}, area},                  // outside
        {{RECT{-50, -40, 400, 60}}, RECT{0, 60, 1000, 600}}, // a band at the top
        {{RECT{0, 0, 1000, 60}, RECT{300, 480, 900, 700}}, RECT{0, 60, 1000, 480}},
        {{RECT{700, 0, 1000, 600}}, RECT{0, 0, 700, 600}}, // the right side
        {{RECT{0, 0, 1000, 600}}, RECT{0, 0, 0, 0}},       // all covered
    };
    for (const Caso& c : casos) {
        const RECT r = AreaLivre(area, c.cobertas, 4);
        EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
                  (std::vector<int>{c.livre.left, c.livre.top, c.livre.right, c.livre.bottom}));
    }
}

TEST(Ladrilhos, FillTheRectangleWithoutOverlap) {
    const RECT livre{10, 60, 1010, 480};
    for (int n : {1, 2, 3, 5, 7, 10}) {
        SCOPED_TRACE(n);
        const std::vector<RECT> t = Ladrilhos(livre, n);
        ASSERT_EQ(static_cast<int>(t.size()), n);
        long long soma = 0;
        for (std::size_t a = 0; a < t.size(); ++a) {
            EXPECT_GE(t[a].left, livre.left);
            EXPECT_GE(t[a].top, livre.top);
            EXPECT_LE(t[a].right, livre.right);
            EXPECT_LE(t[a].bottom, livre.bottom);
            soma += static_cast<long long>(t[a].right - t[a].left) * (t[a].bottom - t[a].top);
            for (std::size_t b = a + 1; b < t.size(); ++b)
                EXPECT_FALSE(t[a].left < t[b].right && t[b].left < t[a].right &&
                             t[a].top < t[b].bottom && t[b].top < t[a].bottom)
                    << a << " " << b;
        }
        EXPECT_EQ(soma, 1000LL * 420); // no gap either
    }
}

TEST_F(Comparacao, CancelOnTheDegreeOpensNothing) {
    grau.clear();
    Escolhe(cm::ComparaTipos);
    EXPECT_EQ(Janelas().size(), 1u);
    EXPECT_FALSE(frame->EmTodas);
}

// Insertion, deletion and search from the menu and from the toolbar reach every window; each
// tree is then the tree of its kind built alone.
TEST_F(Comparacao, EveryWindowTakesTheSameKeysAsItsKindAlone) {
    const auto janelas = UmaJanelaPorTipo();
    ASSERT_EQ(janelas.size(), 9u);
    std::vector<std::unique_ptr<CArvoreBinaria>> sozinhas;
    for (CQuelvoArvore* j : janelas)
        sozinhas.push_back(Sozinha(*j));
    const auto confere = [&](const char* passo) {
        for (std::size_t i = 0; i < janelas.size(); ++i)
            EXPECT_EQ(Forma(*janelas[i]->ArvoreBinaria), Forma(*sozinhas[i]))
                << passo << ", window " << i + 1;
    };

    // Keys go to the windows of keys; the prefix-code window, left out of them, takes a text.
    const char* chaves = "50 30 70 20 40 60 80 65";
    Escreve(chaves);
    Pump();
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Insere));
    for (CQuelvoArvore* j : janelas)
        EXPECT_EQ(ElementOf(j->HWindow)->paint.pending, !EPrefixo(*j->ArvoreBinaria))
            << "window " << j->NumeroDaJanela << " repaints";
    Pump();
    for (auto& s : sozinhas)
        if (!EPrefixo(*s))
            InsereSozinha(*s, chaves);
    confere("insertion from the menu");

    Escreve("10 90");
    frame->TrataInsere(); // what the toolbar's button calls
    Pump();
    for (auto& s : sozinhas)
        if (!EPrefixo(*s))
            InsereSozinha(*s, "10 90");
    confere("insertion from the toolbar");

    // A text that is not keys alone reaches every window, each reading it as its kind does.
    Escreve("a 5 abc");
    Escolhe(cm::Insere);
    for (auto& s : sozinhas)
        InsereSozinha(*s, "a 5 abc");
    confere("insertion of a text");

    Escreve("30 65");
    Escolhe(cm::Deleta);
    for (auto& s : sozinhas)
        if (!EPrefixo(*s))
            DeletaSozinha(*s, "30 65");
    confere("deletion");

    // Searches: each window with the typed text (the prefix-code window looking for its first
    // character), the answer counting the windows that hold the key.
    for (const char* texto : {"70", "10", "80", "30", "-4"}) {
        SCOPED_TRACE(texto);
        Escreve(texto);
        Escolhe(cm::Busca);
        int contem = 0;
        for (std::size_t i = 0; i < janelas.size(); ++i) {
            if (EPrefixo(*sozinhas[i]))
                continue; // a key is no character to look for
            const bool sim = sozinhas[i]->EstaContido(*ChaveDeBusca(texto)) == 1;
            contem += sim ? 1 : 0;
            EXPECT_EQ(janelas[i]->ArvoreBinaria->Marcado != nullptr, sim) << i + 1;
        }
        const std::string k = std::to_string(*ChaveDeBusca(texto));
        EXPECT_EQ(Texto(),
                  contem == 0 ? k + " não está contido em nenhuma das 8 janelas"
                              : k + " está contido em " + std::to_string(contem) + " de 8 janelas");
    }
    confere("search");
}

TEST_F(Comparacao, OffAgainOnlyTheActiveWindowChanges) {
    const auto janelas = UmaJanelaPorTipo();
    ASSERT_EQ(janelas.size(), 9u);
    Escolhe(cm::EmTodas);
    EXPECT_FALSE(frame->EmTodas);
    EXPECT_FALSE(EmTodasMarcado());
    std::vector<std::string> antes;
    for (CQuelvoArvore* j : janelas)
        antes.push_back(Forma(*j->ArvoreBinaria));
    ASSERT_EQ(Ativa(), janelas.back());
    Escreve("1 2 3");
    Escolhe(cm::Insere);
    frame->TrataInsere();
    Pump();
    for (std::size_t i = 0; i + 1 < janelas.size(); ++i)
        EXPECT_EQ(Forma(*janelas[i]->ArvoreBinaria), antes[i]) << i;
    auto sozinha = Sozinha(*janelas.back());
    InsereSozinha(*sozinha, "1 2 3");
    InsereSozinha(*sozinha, "1 2 3");
    EXPECT_EQ(Forma(*janelas.back()->ArvoreBinaria), Forma(*sozinha));
    Escreve("2");
    Escolhe(cm::Busca);
    EXPECT_EQ(Texto(), "2 esta Contido");
}

// Rotations stay with the window they are chosen in, whether or not the keys go everywhere.
TEST_F(Comparacao, RotationsStayPerWindow) {
    const auto janelas = UmaJanelaPorTipo();
    Escreve("2 1 3");
    Escolhe(cm::Insere);
    std::vector<std::string> antes;
    for (CQuelvoArvore* j : janelas) {
        j->ArvoreBinaria->Marcado = nullptr;
        antes.push_back(Forma(*j->ArvoreBinaria));
    }
    CQuelvoArvore* bst = janelas[0];
    MarcaNo(*bst, bst->ArvoreBinaria->Raiz);
    MdiAreaOf(frame->HWindow)
        ->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(TopWidgetOf(bst->HWindow)));
    Pump();
    ASSERT_EQ(Ativa(), bst);
    Escolhe(cm::Sucessor);
    EXPECT_NE(Forma(*bst->ArvoreBinaria), antes[0]);
    for (std::size_t i = 1; i < janelas.size(); ++i)
        EXPECT_EQ(Forma(*janelas[i]->ArvoreBinaria), antes[i]) << i;
}

// The summary in the lower left corner: drawn only while the keys go everywhere; off again,
// the window is as it was, pixel for pixel.
TEST_F(Comparacao, SummaryInTheCornerOnlyWhileEmTodasIsOn) {
    CQuelvoArvore* j = Janelas().at(0);
    TamanhoCliente(j, 400, 300);
    Escreve("5 3 8");
    Escolhe(cm::Insere);
    Pump();
    const QImage desligado = quelvo_test::Image(j->HWindow);
    Escolhe(cm::EmTodas);
    Pump();
    const QImage ligado = quelvo_test::Image(j->HWindow);
    ASSERT_EQ(ligado.size(), desligado.size());
    // What changed lies in the bottom strip and starts at its left edge.
    int diferentesNoCanto = 0;
    int diferentesFora = 0;
    int esquerda = ligado.width();
    for (int y = 0; y < ligado.height(); ++y)
        for (int x = 0; x < ligado.width(); ++x)
            if (ligado.pixel(x, y) != desligado.pixel(x, y)) {
                ++(y >= ligado.height() - 40 ? diferentesNoCanto : diferentesFora);
                esquerda = std::min(esquerda, x);
            }
    EXPECT_LT(esquerda, 20);
    EXPECT_GT(diferentesNoCanto, 100);
    EXPECT_EQ(diferentesFora, 0);
    Escolhe(cm::EmTodas);
    Pump();
    EXPECT_EQ(quelvo_test::Image(j->HWindow), desligado);
}

// A window still playing its steps showed no summary line.
TEST_F(Comparacao, SummaryInTheCornerWhilePlayingToo) {
    CQuelvoArvore* j = Janelas().at(0);
    TamanhoCliente(j, 400, 300);
    Escolhe(cm::MostraPassos);
    Escolhe(cm::EmTodas);
    Escreve("5 3 8");
    Escolhe(cm::Insere);
    ASSERT_NE(TocadorDaJanela(*j), nullptr);
    ASSERT_TRUE(TocadorDaJanela(*j)->Ativo());
    TocadorDaJanela(*j)->Fim(); // the last step stays still
    Pump();
    const QImage ligado = quelvo_test::Image(j->HWindow);
    Escolhe(cm::EmTodas);
    Pump();
    ASSERT_TRUE(TocadorDaJanela(*j)->Ativo());
    const QImage desligado = quelvo_test::Image(j->HWindow);
    int diferentesNoCanto = 0;
    for (int y = ligado.height() - 40; y < ligado.height(); ++y)
        for (int x = 0; x < ligado.width(); ++x)
            diferentesNoCanto += ligado.pixel(x, y) != desligado.pixel(x, y) ? 1 : 0;
    EXPECT_GT(diferentesNoCanto, 100);
    Escolhe(cm::MostraPassos);
}

TEST(ResumoDaJanela, KindNodesAndHeight) {
    CHeap h;
    tree_dump::InsertKeys(h, "5 3 8 1");
    EXPECT_EQ(ResumoDaJanela(h, Verifica(h)), "Heap · 4 nós · altura 3");
    CBTree b(3);
    tree_dump::InsertKeys(b, "1");
    EXPECT_EQ(ResumoDaJanela(b, Verifica(b)), "B-Tree GM=3 · 1 nó · altura 1");
}

} // namespace

// One broadcast changes every window it reaches by one step, and "Desfazer Em Todas as Janelas"
// takes that step back in all of them at once.
TEST_F(Comparacao, OneBroadcastIsOneStepInEveryWindowAndUndoneEverywhereAtOnce) {
    const auto janelas = UmaJanelaPorTipo();
    ASSERT_EQ(janelas.size(), 9u);
    const auto desfazTodas = [this] {
        return (GetMenuState(GetMenu(frame->HWindow), cm::DesfazerEmTodas, MF_BYCOMMAND) &
                MF_GRAYED) == 0;
    };
    EXPECT_FALSE(desfazTodas());
    std::vector<std::string> vazias;
    for (CQuelvoArvore* j : janelas)
        vazias.push_back(Forma(*j->ArvoreBinaria));
    Escreve("50 30 70");
    Escolhe(cm::Insere);
    std::vector<std::string> depois1, passos1;
    for (CQuelvoArvore* j : janelas) {
        depois1.push_back(Forma(*j->ArvoreBinaria));
        passos1.push_back(std::to_string(j->Historico.count()));
    }
    Escreve("20 40 60");
    Escolhe(cm::Insere);
    for (std::size_t i = 0; i < janelas.size(); ++i)
        EXPECT_EQ(janelas[i]->Historico.count(),
                  std::stoi(passos1[i]) + (EPrefixo(*janelas[i]->ArvoreBinaria) ? 0 : 1))
            << "one step per window changed, window " << i + 1;
    EXPECT_TRUE(desfazTodas());

    Escolhe(cm::DesfazerEmTodas);
    for (std::size_t i = 0; i < janelas.size(); ++i)
        EXPECT_EQ(Forma(*janelas[i]->ArvoreBinaria), depois1[i]) << "window " << i + 1;
    // The broadcast before it comes next, then nothing.
    EXPECT_TRUE(desfazTodas());
    Escolhe(cm::DesfazerEmTodas);
    for (std::size_t i = 0; i < janelas.size(); ++i)
        EXPECT_EQ(Forma(*janelas[i]->ArvoreBinaria), vazias[i]) << "window " << i + 1;
    EXPECT_FALSE(desfazTodas());

    // A window that has done something of its own since keeps it: only the windows whose last
    // step is the broadcast's go back.
    Escreve("8 9");
    Escolhe(cm::Insere);
    ASSERT_EQ(Ativa(), janelas.back());
    Escolhe(cm::EmTodas);
    Escreve("7");
    Escolhe(cm::Insere);
    const std::string propria = Forma(*janelas.back()->ArvoreBinaria);
    Escolhe(cm::DesfazerEmTodas);
    EXPECT_EQ(Forma(*janelas.back()->ArvoreBinaria), propria);
    EXPECT_EQ(janelas[0]->ArvoreBinaria->Raiz, nullptr);
}
