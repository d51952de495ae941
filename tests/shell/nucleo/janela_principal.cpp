// SPDX-License-Identifier: GPL-3.0-or-later

// The main frame: numbering of new windows, routing of commands, the background switch and the
// MDI commands.
#include "support/quelvo_app.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

using quelvo_test::InOrder;
using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

std::string WindowText(HWND window) {
    char buffer[256];
    GetWindowText(window, buffer, sizeof buffer);
    return Utf8FromCp1252(buffer);
}

std::string ItemText(CMDIFrame* frame, UINT id) {
    char buffer[128];
    GetMenuString(GetMenu(frame->HWindow), id, buffer, sizeof buffer, MF_BYCOMMAND);
    return Utf8FromCp1252(buffer);
}

// How much of a row of the empty background shows the plain background colour.
double PlainShare(CQuelvoArvore* janela, int y) {
    RECT r;
    GetClientRect(janela->HWindow, &r);
    int plain = 0;
    for (int x = 0; x < r.right; ++x)
        plain += quelvo_test::Pixel(janela->HWindow, x, y) == Ambiente->CorFundo ? 1 : 0;
    return static_cast<double>(plain) / r.right;
}

class Frame : public QuelvoApp {
protected:
    void Novo() const {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 24339));
        Pump();
    }
};

} // namespace

TEST_F(Frame, NovoNumbersOneAboveTheOpenWindows) {
    Novo();
    Novo();
    auto janelas = Janelas();
    ASSERT_EQ(janelas.size(), 3u);
    EXPECT_EQ(janelas[2]->NumeroDaJanela, 3);
    EXPECT_EQ(WindowText(janelas[2]->HWindow), "Arvore de Busca Binaria (3) ");
    EXPECT_EQ(frame->ActiveChild, janelas[2]);
    EXPECT_EQ(frame->GetChildCount(), 3);

    // Numbers are not unique: closing window 2 and choosing "Novo" gives a second 3.
    janelas[1]->CloseWindow();
    Pump();
    EXPECT_EQ(frame->GetChildCount(), 2);
    Novo();
    janelas = Janelas();
    ASSERT_EQ(janelas.size(), 3u);
    EXPECT_EQ(janelas[1]->NumeroDaJanela, 3);
    EXPECT_EQ(janelas[2]->NumeroDaJanela, 3);
    ExpectOnlyPictures();
}

TEST_F(Frame, ClosingTheActiveWindowActivatesAnother) {
    Novo();
    auto janelas = Janelas();
    ASSERT_EQ(frame->ActiveChild, janelas[1]);
    TopWidgetOf(janelas[1]->HWindow)->close();
    Pump();
    ASSERT_EQ(Janelas().size(), 1u);
    EXPECT_EQ(frame->ActiveChild, janelas[0]);
    Escreve("4");
    ClicaFerramenta(16, 16);
    EXPECT_EQ(InOrder(janelas[0]->ArvoreBinaria->Raiz), "4");
}

TEST_F(Frame, MenuCommandsReachTheActiveWindowOnly) {
    Novo();
    auto janelas = Janelas();
    Escreve("4 2");
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 101));
    Pump();
    EXPECT_EQ(InOrder(janelas[1]->ArvoreBinaria->Raiz), "2 4");
    EXPECT_EQ(janelas[0]->ArvoreBinaria->Raiz, nullptr);

    // A tree kind chosen in one window is the kind the next window starts with, and the menu
    // marks it.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 203));
    Pump();
    EXPECT_EQ(janelas[1]->ArvoreBinaria->Raiz, nullptr) << "a new, empty tree";
    EXPECT_EQ(GetMenuState(GetMenu(frame->HWindow), 203, MF_BYCOMMAND), MF_CHECKED);
    EXPECT_EQ(frame->ArvoreSelecionada, 203);
}

TEST_F(Frame, WithNoWindowOpenTheToolbarChangesNothing) {
    frame->RouteCommand(24338); // close all children
    Pump();
    ASSERT_TRUE(Janelas().empty());
    EXPECT_EQ(frame->ActiveChild, nullptr);
    EXPECT_EQ(frame->GetChildCount(), 0);
    const QImage antes = quelvo_test::Image(ferramentas->HWindow);
    Escreve("5");
    for (int botao = 0; botao < 3; ++botao) {
        ClicaFerramenta(32 * botao + 16, 16);
        EXPECT_EQ(Texto(), "5");
        EXPECT_EQ(quelvo_test::Image(ferramentas->HWindow), antes);
    }
    // The menu's tree commands are off, the others stay on.
    HMENU menu = GetMenu(frame->HWindow);
    for (const UINT id : {cm::Insere, cm::Binaria, cm::BTree, cm::FatorLargura})
        EXPECT_EQ(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << id;
    EXPECT_FALSE(ChooseMenuItem(frame->HWindow, cm::Insere));
    EXPECT_EQ(GetMenuState(menu, cm::Timbrado, MF_BYCOMMAND) & MF_GRAYED, 0u);
    Pump();
    ExpectOnlyPictures();
    Novo();
    ASSERT_EQ(Janelas().size(), 1u);
    EXPECT_EQ(Janelas()[0]->NumeroDaJanela, 1);
    EXPECT_EQ(GetMenuState(menu, cm::Insere, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_TRUE(ChooseMenuItem(frame->HWindow, cm::Insere));
}

TEST_F(Frame, BackgroundSwitchTwiceRestoresTheMenuTextAndEveryPicture) {
    ASSERT_EQ(Ambiente->PermiteTimbrado, 1);
    Novo();
    CQuelvoArvore* um = Janelas()[0];
    CQuelvoArvore* dois = Janelas()[1];
    const QImage toolbar = quelvo_test::Image(ferramentas->HWindow);
    EXPECT_LT(PlainShare(um, 200), 0.5) << "the picture covers the background";

    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 209));
    Pump();
    EXPECT_EQ(frame->Timbrado, 0);
    EXPECT_EQ(ItemText(frame, 209), "Ativa Arvores Tim&bradas");
    for (CQuelvoArvore* j : {um, dois}) {
        EXPECT_EQ(j->Timbrado, 0);
        EXPECT_EQ(PlainShare(j, 200), 1.0);
    }
    // A window opened now starts without the picture.
    Novo();
    CQuelvoArvore* tres = Janelas()[2];
    EXPECT_EQ(tres->Timbrado, 0);

    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 209));
    Pump();
    EXPECT_EQ(frame->Timbrado, 1);
    EXPECT_EQ(ItemText(frame, 209), "Desativa Arvores Tim&bradas");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(GetMenu(frame->HWindow), 3), 1), 209u);
    for (CQuelvoArvore* j : {um, dois, tres}) {
        EXPECT_EQ(j->Timbrado, 1);
        EXPECT_LT(PlainShare(j, 200), 0.5);
    }
    // The toolbar is no tree window and is left alone.
    EXPECT_EQ(quelvo_test::Image(ferramentas->HWindow), toolbar);
    ExpectOnlyPictures();
}

TEST_F(Frame, TileAndCascadeArrangeTheWindows) {
    Novo();
    Novo();
    QMdiArea* area = MdiAreaOf(frame->HWindow);
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 24336));
    Pump();
    const auto subs = area->subWindowList();
    ASSERT_EQ(subs.size(), 3);
    for (int i = 0; i < subs.size(); ++i)
        for (int k = i + 1; k < subs.size(); ++k)
            EXPECT_FALSE(subs[i]->geometry().intersects(subs[k]->geometry()));

    QMdiSubWindow* active = subs[1];
    area->setActiveSubWindow(active);
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 24337));
    Pump();
    // Cascaded in window-list order, each further right and down and as large as the area
    // allows after its offset: the last one ends at the area's corner.
    const auto order = area->subWindowList(QMdiArea::CreationOrder);
    const QSize room = area->viewport()->size();
    for (int i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect r = order[i]->geometry();
        EXPECT_EQ(r.size(), order[0]->size());
        if (i > 0) {
            EXPECT_GT(r.x(), order[i - 1]->x());
            EXPECT_EQ(r.topLeft() - order[i - 1]->pos(), order[1]->pos() - order[0]->pos());
        }
        EXPECT_GT(r.width(), room.width() / 2);
        EXPECT_GT(r.height(), room.height() / 2);
    }
    EXPECT_EQ(order.back()->geometry().bottomRight(), QPoint(room.width() - 1, room.height() - 1));
    EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), active) << "active in front";
    EXPECT_EQ(area->activeSubWindow(), active);
}

// The menu used to be rebuilt after every change, which closed the popup the user had open.
TEST_F(Frame, MenuItemsAreMadeOnceAndChangeInPlaceWithTheirPopupOpen) {
    HMENU menu = GetMenu(frame->HWindow);
    QAction* binaria = MenuAction(menu, cm::Binaria);
    QAction* heap = MenuAction(menu, cm::Heap);
    QAction* timbrado = MenuAction(menu, cm::Timbrado);
    ASSERT_NE(binaria, nullptr);
    ASSERT_NE(heap, nullptr);
    ASSERT_NE(timbrado, nullptr);
    ASSERT_NE(binaria->actionGroup(), nullptr);
    EXPECT_EQ(binaria->actionGroup(), heap->actionGroup());
    EXPECT_TRUE(binaria->isChecked());

    // The popup is open while its items change under it.
    QMenu* tipos = GetSubMenu(menu, 1)->screen;
    ASSERT_NE(tipos, nullptr);
    tipos->popup(QPoint(10, 10));
    Pump();
    ASSERT_TRUE(tipos->isVisible());
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Heap));
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Timbrado));
    Novo();
    Pump();
    EXPECT_TRUE(tipos->isVisible()) << "the open popup was closed";
    EXPECT_EQ(MenuAction(menu, cm::Binaria), binaria);
    EXPECT_EQ(MenuAction(menu, cm::Timbrado), timbrado);
    EXPECT_TRUE(heap->isChecked());
    EXPECT_FALSE(binaria->isChecked());
    EXPECT_EQ(timbrado->text(), QStringLiteral("Ativa Arvores Tim&bradas"));
    tipos->hide();
}

// Qt checks an item of the group as it is chosen; a kind that does not come about (the B-tree
// dialog cancelled) leaves the mark where the kind is.
TEST_F(Frame, AKindNotTakenLeavesItsMarkWhereItWas) {
    HMENU menu = GetMenu(frame->HWindow);
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::BTree));
    Pump();
    EXPECT_TRUE(MenuAction(menu, cm::Binaria)->isChecked());
    EXPECT_FALSE(MenuAction(menu, cm::BTree)->isChecked());
    EXPECT_EQ(GetMenuState(menu, cm::BTree, MF_BYCOMMAND), 0u);
}

// People look for the open windows under "Janelas": the list is there too, as under "Arquivo".
TEST_F(Frame, TheWindowListEndsJanelasAsItEndsArquivo) {
    Novo();
    HMENU menu = GetMenu(frame->HWindow);
    // The list as the user sees it: the items after a popup's last separator.
    const auto lista = [&](const char* nome) {
        std::vector<std::pair<std::string, bool>> out;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            char texto[32];
            GetMenuString(menu, static_cast<UINT>(i), texto, sizeof texto, MF_BYPOSITION);
            if (std::string(texto) != nome)
                continue;
            QMenu* popup = GetSubMenu(menu, i)->screen;
            if (popup == nullptr)
                break;
            for (QAction* a : popup->actions()) {
                if (a->isSeparator())
                    out.clear();
                else
                    out.emplace_back(a->text().toStdString(), a->isChecked());
            }
        }
        return out;
    };
    const std::vector<std::pair<std::string, bool>> esperada{
        {"&1 Arvore de Busca Binaria (1) ", false}, {"&2 Arvore de Busca Binaria (2) ", true}};
    EXPECT_EQ(lista("&Arquivo"), esperada);
    EXPECT_EQ(lista("&Janelas"), esperada);

    // Chosen under "Janelas", the first item activates window 1, and both lists check it.
    QMenu* janelas = nullptr;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char texto[32];
        GetMenuString(menu, static_cast<UINT>(i), texto, sizeof texto, MF_BYPOSITION);
        if (std::string(texto) == "&Janelas")
            janelas = GetSubMenu(menu, i)->screen;
    }
    ASSERT_NE(janelas, nullptr);
    janelas->actions()[janelas->actions().size() - 2]->trigger();
    Pump();
    EXPECT_EQ(frame->ActiveChild, Janelas()[0]);
    EXPECT_TRUE(lista("&Janelas")[0].second);
    EXPECT_FALSE(lista("&Janelas")[1].second);
    EXPECT_EQ(lista("&Arquivo"), lista("&Janelas"));
}

// The toolbar's close button used to do nothing: it hides the toolbar, and "Janelas → Entrada
// de Dados" brings it back with the text it had.
TEST_F(Frame, TheToolbarsCloseButtonHidesItAndJanelasBringsItBack) {
    QWidget* barra = TopWidgetOf(ferramentas->HWindow);
    ASSERT_TRUE(barra->isVisible());
    const auto marcado = [this] {
        return (GetMenuState(GetMenu(frame->HWindow), cm::EntradaDeDados, MF_BYCOMMAND) &
                MF_CHECKED) != 0;
    };
    EXPECT_TRUE(marcado());
    Escreve("1 2 3");
    barra->close();
    Pump();
    EXPECT_FALSE(barra->isVisible());
    EXPECT_FALSE(marcado());
    EXPECT_EQ(Janelas().size(), 1u) << "closing the toolbar closes nothing else";
    // The commands still read the hidden field.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Insere));
    Pump();
    EXPECT_EQ(InOrder(Ativa()->ArvoreBinaria->Raiz), "1 2 3");

    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::EntradaDeDados));
    Pump();
    EXPECT_TRUE(barra->isVisible());
    EXPECT_TRUE(marcado());
    EXPECT_EQ(Texto(), "1 2 3");
}

// "Ajuda → Conteúdo" (F1) opens the help with a tree window active and with none open.
TEST_F(Frame, AjudaConteudoOpensTheHelpWithOrWithoutATreeWindow) {
    for (const bool comJanela : {true, false}) {
        SCOPED_TRACE(comJanela);
        if (!comJanela) {
            frame->RouteCommand(24338); // close all children
            Pump();
            ASSERT_TRUE(Janelas().empty());
        }
        ASSERT_EQ(HelpWindow(), nullptr);
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Ajuda));
        Pump();
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(HelpWindow()->isVisible());
        delete HelpWindow();
    }
}
