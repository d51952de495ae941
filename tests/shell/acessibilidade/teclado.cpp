// SPDX-License-Identifier: GPL-3.0-or-later

// A tree window without a mouse and with a screen reader: the arrow keys move the mark, Esc
// clears it, Enter opens the marked node's commands; the accessible name and description and the
// events a reader hears; "Descrever Árvore".
#include "support/quelvo_app.h"
#include "support/tree_dump.h"

#include "acessibilidade.h"
#include "barra_regras.h"
#include "btree.h"
#include "comandos.h"
#include "descricao.h"
#include "mostra_passos.h"
#include "quelvo.h"
#include "tocador.h"
#include "tscroller.h"
#include "widgets.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

using quelvo_test::Pixel;
using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

// The accessibility events sent while a test runs.
struct SEvento {
    QAccessible::Event Tipo;
    QObject* Objeto;
};
std::vector<SEvento>& Eventos() {
    static std::vector<SEvento> eventos;
    return eventos;
}
void Guarda(QAccessibleEvent* e) {
    // What a reader would read at that moment, through Qt's interface of the object.
    EXPECT_NE(e->accessibleInterface(), nullptr);
    Eventos().push_back({e->type(), e->object()});
}

std::string PreOrdem(const CArvoreBinaria& arvore) {
    std::string s;
    for (const CNo* no : tree_dump::PreOrder(arvore.Raiz))
        s += (s.empty() ? "" : " ") + std::to_string(no->Chave);
    return s;
}

class Teclado : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        janela = Ativa();
        ASSERT_NE(janela, nullptr);
        Eventos().clear();
        CAcessibilidade::Observador = &Guarda;
    }
    void TearDown() override {
        CAcessibilidade::Observador = nullptr;
        LigaMostraPassos(*frame, false);
        QuelvoApp::TearDown();
    }

    QWidget* Arvore() const { return SuperficieDe(*janela); }
    QWidget* entrada() const { return EditWidgetOf(EntradaWindow()); }

    void Foca() const { Foca(Arvore()); }
    static void Foca(QWidget* w) {
        w->window()->activateWindow();
        QApplication::setActiveWindow(w->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
        w->setFocus();
        Pump();
    }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) const {
        QTest::keyClick(Arvore(), tecla, mods);
        Pump();
    }

    void Insere(const char* chaves) {
        Escreve(chaves);
        Comando(janela, cm::Insere);
    }

    int Marcado() const {
        const CNo* m = janela->ArvoreBinaria->Marcado;
        return m == nullptr ? -1 : m->Chave;
    }

    QString Texto(QAccessible::Text t) const {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(Arvore());
        return i != nullptr ? i->text(t) : QString();
    }

    int EventosDe(QAccessible::Event tipo) const {
        int n = 0;
        for (const SEvento& e : Eventos())
            n += e.Tipo == tipo && e.Objeto == Arvore() ? 1 : 0;
        return n;
    }

    CQuelvoArvore* janela = nullptr;
};

} // namespace

// 20 (10 (5, 15), 30): every move from every place it can go, and where it stops.
TEST_F(Teclado, SetasMovemAMarcaPelaArvore) {
    Insere("20 10 30 5 15");
    Foca();
    struct SPasso {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        int marcado;
    };
    const SPasso passos[] = {
        {Qt::Key_Left, Qt::NoModifier, 20}, // nothing marked: the root
        {Qt::Key_Left, Qt::NoModifier, 10},
        {Qt::Key_Right, Qt::NoModifier, 15},
        {Qt::Key_Right, Qt::NoModifier, 15}, // a leaf: the mark stays
        {Qt::Key_Left, Qt::ControlModifier, 5},
        {Qt::Key_Left, Qt::ControlModifier, 5}, // first of its level
        {Qt::Key_Right, Qt::ControlModifier, 15},
        {Qt::Key_Right, Qt::ControlModifier, 15}, // last of its level
        {Qt::Key_Up, Qt::NoModifier, 10},
        {Qt::Key_Right, Qt::ControlModifier, 30},
        {Qt::Key_Up, Qt::NoModifier, 20},
        {Qt::Key_Up, Qt::NoModifier, 20}, // the root has no parent
    };
    for (const SPasso& p : passos) {
        Tecla(p.tecla, p.mods);
        EXPECT_EQ(Marcado(), p.marcado) << p.tecla << " " << p.mods;
        ASSERT_NE(janela->ArvoreBinaria->Marcado, nullptr);
        EXPECT_EQ(janela->ArvoreBinaria->Marcado->Marcado, 1);
    }
    // Ctrl+Left/Right moved the mark and rotated nothing.
    EXPECT_EQ(PreOrdem(*janela->ArvoreBinaria), "20 10 5 15 30");
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, nullptr);
    for (const CNo* no : {janela->ArvoreBinaria->Raiz, janela->ArvoreBinaria->Raiz->FilhoEsq})
        EXPECT_EQ(no->Marcado, 0);
}

// In a B-tree Left and Right go to the first and the last child, Ctrl to the siblings.
TEST_F(Teclado, SetasNaBTreeVaoAosFilhosDoNo) {
    janela->TrocaPorBTree(2);
    Insere("1 2 3 4 5 6 7 8 9 10");
    Foca();
    const auto* raiz = static_cast<const CNoBTree*>(janela->ArvoreBinaria->Raiz);
    ASSERT_FALSE(raiz->Folha);
    ASSERT_GE(raiz->QtdChaves, 1);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, raiz);
    Tecla(Qt::Key_Right);
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, raiz->Filhos[raiz->QtdChaves]);
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Left);
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, raiz->Filhos[0]);
    Tecla(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, raiz->Filhos[1]);
}

// Enter opens the marked node's commands; each runs on it as the menu's would, undoable.
TEST_F(Teclado, EnterAbreOsComandosDoNoMarcado) {
    Insere("20 10 30 5 15");
    Foca();
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Arvore()->findChild<QMenu*>(), nullptr) << "nothing marked: no menu";
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Left); // 10
    Tecla(Qt::Key_Return);
    auto* menu = Arvore()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->accessibleName().contains(QStringLiteral("10, pai 20, filhos 5 e 15")));
    QStringList textos;
    for (QAction* a : menu->actions())
        textos << a->text();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("&Deletar"), QStringLiteral("&Buscar 10"),
                                   QStringLiteral("Rotação à &esquerda (Sucessor)"),
                                   QStringLiteral("Rotação à di&reita (Antecessor)")}));
    menu->actions().at(3)->trigger();
    Pump();
    EXPECT_EQ(PreOrdem(*janela->ArvoreBinaria), "20 5 10 15 30");
    Comando(janela, cm::Desfazer);
    EXPECT_EQ(PreOrdem(*janela->ArvoreBinaria), "20 10 5 15 30");
    menu->close();
    Pump();

    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Right); // 30
    Tecla(Qt::Key_Return);
    menu = nullptr;
    for (QMenu* m : Arvore()->findChildren<QMenu*>())
        if (m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    menu->actions().at(0)->trigger();
    Pump();
    EXPECT_EQ(PreOrdem(*janela->ArvoreBinaria), "20 10 5 15");
}

// The node's menu opens beside the marked node's box as the window shows it, at its zoom and
// scroll: against the box, not over it, and at its height.
TEST_F(Teclado, MenuDoNoAbreAoLadoDoNo) {
    Insere("20 10 30 5 15 3 7 12 17 25 35");
    janela->MudaZoom(2.0, 0, 0);
    if (janela->Scroller != nullptr)
        janela->Scroller->ScrollTo(janela->Scroller->XRange / 2, janela->Scroller->YRange / 2);
    Pump();
    Foca();
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Right); // 30
    Tecla(Qt::Key_Menu);
    QMenu* menu = nullptr;
    for (QMenu* m : Arvore()->findChildren<QMenu*>())
        if (m->isVisible())
            menu = m;
    ASSERT_NE(menu, nullptr);
    CNo* no = janela->ArvoreBinaria->Marcado;
    ASSERT_NE(no, nullptr);
    RECT r;
    no->Coordenadas(r);
    r = janela->NaTela(no->CaixaVisivel(r));
    const SVistaZoom vista = janela->Vista();
    EXPECT_NE(vista.X + vista.Y, 0) << "the view did not scroll";
    const QRect caixa(Arvore()->mapToGlobal(QPoint(static_cast<int>(r.left - vista.X),
                                                   static_cast<int>(r.top - vista.Y))),
                      QSize(r.right - r.left, r.bottom - r.top));
    const QRect lugar = menu->geometry();
    EXPECT_FALSE(lugar.intersects(caixa)) << "over the node";
    const int distancia =
        std::min(std::abs(lugar.left() - caixa.right()), std::abs(caixa.left() - lugar.right()));
    EXPECT_LE(distancia, 12) << "not beside the node";
    EXPECT_LE(std::abs(lugar.top() - caixa.top()), 2) << "not at the node's height";
    EXPECT_TRUE(menu->screen()->availableGeometry().contains(lugar));
    menu->close();
    Pump();
}

// The focused window shows it: a frame inside its edge that goes with the focus.
TEST_F(Teclado, FocoVisivelNaJanela) {
    Insere("20");
    QWidget* entrada = EditWidgetOf(EntradaWindow());
    Foca(entrada);
    const COLORREF semFoco = Pixel(janela->HWindow, 2, 40);
    Foca();
    EXPECT_EQ(Pixel(janela->HWindow, 2, 40), RGB(0, 0, 0));
    EXPECT_NE(semFoco, RGB(0, 0, 0));
    Foca(entrada);
    EXPECT_EQ(Pixel(janela->HWindow, 2, 40), semFoco);
    // The marked node of the focused window: a frame 4 pixels out of its box.
    Foca();
    CNo* raiz = janela->ArvoreBinaria->Raiz;
    RECT r;
    raiz->Coordenadas(r);
    r = raiz->CaixaVisivel(r);
    const int x = (r.left + r.right) / 2;
    const COLORREF semMarca = Pixel(janela->HWindow, x, r.top - 4);
    Tecla(Qt::Key_Up);
    EXPECT_EQ(Pixel(janela->HWindow, x, r.top - 4), RGB(0, 0, 0));
    EXPECT_NE(semMarca, RGB(0, 0, 0));
}

// Tab goes round the entry field, each tree window, the steps panel, its code pane and the rules
// on the status bar, and Shift+Tab back, though each floating window is a window of its own;
// each stop shows its focus.
TEST_F(Teclado, TabPassaPorCampoJanelasEPaineis) {
    Insere("20 10");
    CQuelvoArvore* segunda = dynamic_cast<CQuelvoArvore*>(frame->CreateChild());
    ASSERT_NE(segunda, nullptr);
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    QWidget* painel = PainelPassos(*frame);
    ASSERT_NE(painel, nullptr);
    QMainWindow* principal = MainWindowOf(frame->HWindow);
    QWidget* regras = principal->findChild<QLabel*>(QStringLiteral("BarraDeRegras"));
    ASSERT_NE(regras, nullptr);
    QWidget* entrada = EditWidgetOf(EntradaWindow());
    const std::vector<QWidget*> ciclo = {
        Arvore(), SuperficieDe(*segunda),
        painel,   painel->findChild<QListWidget*>(QStringLiteral("Codigo")),
        regras,   entrada};
    for (QWidget* w : ciclo)
        ASSERT_TRUE(w != nullptr && w->isVisible());
    auto tab = [](bool paraTras) {
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr);
        if (w == nullptr)
            return;
        QTest::keyClick(w, paraTras ? Qt::Key_Backtab : Qt::Key_Tab,
                        paraTras ? Qt::ShiftModifier : Qt::NoModifier);
        Pump();
    };
    // The focus frame over the stops that draw none of their own: black at the edge.
    auto moldura = [](QWidget* w) {
        const QImage imagem = w->window()->grab().toImage();
        const QPoint canto = w->mapTo(w->window(), QPoint(w->width() / 2, 1));
        return imagem.pixelColor(canto) == QColor(Qt::black);
    };
    Foca(entrada);
    EXPECT_TRUE(moldura(entrada));
    EXPECT_FALSE(moldura(painel));
    EXPECT_FALSE(moldura(regras));
    for (QWidget* esperado : ciclo) {
        tab(false);
        EXPECT_EQ(QApplication::focusWidget(), esperado) << esperado->objectName().toStdString();
        if (esperado == painel || esperado == regras || esperado == entrada) {
            EXPECT_TRUE(moldura(esperado)) << esperado->objectName().toStdString();
        }
    }
    EXPECT_EQ(Ativa(), segunda); // Tab made the second window the active one on its way
    EXPECT_FALSE(moldura(painel));
    for (auto it = ciclo.rbegin() + 1; it != ciclo.rend(); ++it) {
        tab(true);
        EXPECT_EQ(QApplication::focusWidget(), *it) << (*it)->objectName().toStdString();
    }
    tab(true);
    EXPECT_EQ(QApplication::focusWidget(), entrada);
}

// Under a window manager the floating toolbar is a top-level window of its own, and its
// activation is told after the keys typed in it may arrive: a Tab that comes to the entry field
// while the application's focus is still in the main window goes on from the field, to the
// first tree window, and types nothing.
TEST_F(Teclado, TabDoCampoAntesDeSuaJanelaSerAtivada) {
    Insere("20 10");
    CQuelvoArvore* segunda = dynamic_cast<CQuelvoArvore*>(frame->CreateChild());
    ASSERT_NE(segunda, nullptr);
    QWidget* campo = entrada();
    ASSERT_NE(campo->window(), Arvore()->window()) << "the toolbar is not a window of its own";
    Foca(campo);
    const std::string texto = TextoInteiro();
    Foca(SuperficieDe(*segunda));
    ASSERT_EQ(campo->window()->focusWidget(), campo);
    ASSERT_EQ(QApplication::focusWidget(), SuperficieDe(*segunda));
    QTest::keyClick(campo, Qt::Key_Tab);
    Pump();
    EXPECT_EQ(QApplication::focusWidget(), Arvore());
    EXPECT_EQ(TextoInteiro(), texto);
}

// With the focus on the rules, Enter marks the first node that breaks one, as a click does.
TEST_F(Teclado, EnterNasRegrasMarcaAPrimeiraViolacao) {
    // Through the menu, as the user would: the rules are checked again after each command.
    auto menu = [this](UINT id) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id));
        Pump();
    };
    menu(cm::Heap);
    Escreve("1 2 3");
    menu(cm::Insere);
    CNo* um = janela->ArvoreBinaria->Raiz;
    MarcaNo(*janela, um);
    menu(cm::Sucessor); // about 1: 3 over 1, a heap no longer
    CNo* tres = janela->ArvoreBinaria->Raiz;
    ASSERT_EQ(tres->Chave, 3);
    MarcaNo(*janela, um);
    QWidget* regras = MainWindowOf(frame->HWindow)->findChild<QLabel*>("BarraDeRegras");
    ASSERT_NE(regras, nullptr);
    Foca(regras);
    ASSERT_EQ(QApplication::focusWidget(), regras);
    QTest::keyClick(regras, Qt::Key_Return);
    Pump();
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, tres);
}

// The code pane's current row is the line that ran: an arrow there steps the playback, as on
// the panel, and never moves the row itself.
TEST_F(Teclado, SetaNoPseudocodigoAvancaOPasso) {
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    Insere("20 10 30");
    CTocador* tocador = TocadorDaJanela(*janela);
    ASSERT_NE(tocador, nullptr);
    ASSERT_TRUE(tocador->Ativo());
    if (tocador->Tocando())
        tocador->TocaPausa();
    tocador->Inicio();
    Pump();
    auto* codigo = PainelPassos(*frame)->findChild<QListWidget*>(QStringLiteral("Codigo"));
    ASSERT_NE(codigo, nullptr);
    Foca(entrada());
    // Round to the code pane: the window, the panel, then the pane.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Pump();
    }
    ASSERT_EQ(QApplication::focusWidget(), codigo);
    const int antes = tocador->Atual();
    QTest::keyClick(codigo, Qt::Key_Right);
    Pump();
    EXPECT_EQ(tocador->Atual(), antes + 1);
    EXPECT_EQ(QApplication::focusWidget(), codigo);
    // Down would move a list's row; this one stays on the line that ran.
    const int linha = codigo->currentRow();
    QTest::keyClick(codigo, Qt::Key_Down);
    QTest::keyClick(codigo, Qt::Key_Up);
    QTest::keyClick(codigo, Qt::Key_Up);
    Pump();
    EXPECT_EQ(codigo->currentRow(), linha);
}

// The name is the caption, the description the tree in a sentence, with the marked node; moving
// the mark by keyboard sends the change.
TEST_F(Teclado, NomeEDescricaoParaOLeitorDeTela) {
    Comando(janela, cm::VA);
    Insere("20 10 30 5 15 25 35");
    EXPECT_EQ(Texto(QAccessible::Name).toStdString(), Utf8FromCp1252(janela->Title.c_str()));
    EXPECT_EQ(Texto(QAccessible::Description).toStdString(),
              "Árvore verde-amarela com 7 nós, altura 3, raiz 20 verde; regras: todas valem");
    Foca();
    Eventos().clear();
    Tecla(Qt::Key_Up);
    Tecla(Qt::Key_Left);
    EXPECT_GE(EventosDe(QAccessible::DescriptionChanged), 2);
    EXPECT_TRUE(Texto(QAccessible::Description)
                    .endsWith(QStringLiteral(". Marcado: 10 amarelo, pai 20 verde, filhos 5 "
                                             "verde e 15 verde")))
        << Texto(QAccessible::Description).toStdString();
    // A broken rule is said by its name.
    janela->ArvoreBinaria->LeftRotate(janela->ArvoreBinaria->Raiz);
    CAcessibilidade::Atualiza(*janela);
    EXPECT_TRUE(Texto(QAccessible::Description).contains(QStringLiteral("regras: não vale")));
}

// Each step of a playback is told to the reader with its caption, once.
TEST_F(Teclado, CadaPassoDaReproducaoEAnunciado) {
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    Insere("50 30 70");
    CTocador* tocador = TocadorDaJanela(*janela);
    ASSERT_NE(tocador, nullptr);
    ASSERT_TRUE(tocador->Ativo());
    tocador->Relogio = [] { return std::int64_t{1000}; };
    std::vector<std::string> ouvidas;
    for (int i = 0; i < 3 && tocador->Atual() + 1 < tocador->Total(); ++i) {
        Eventos().clear();
        tocador->Avanca();
        InvalidateRect(janela->HWindow, nullptr, TRUE);
        Pump();
        EXPECT_EQ(EventosDe(QAccessible::DescriptionChanged), 1);
        EXPECT_TRUE(
            Texto(QAccessible::Description).startsWith(QString::fromStdString(tocador->Legenda())));
        ouvidas.push_back(tocador->Legenda());
    }
    EXPECT_FALSE(ouvidas.empty());
    Eventos().clear();
    InvalidateRect(janela->HWindow, nullptr, TRUE);
    Pump();
    EXPECT_EQ(EventosDe(QAccessible::DescriptionChanged), 0) << "the same step again";
}

// "Descrever Árvore": the outline in a read-only text that a button copies.
TEST_F(Teclado, DescreverArvoreMostraOContorno) {
    Comando(janela, cm::VA);
    Insere("20 10 30 5");
    janela->ArvoreBinaria->Marcado = nullptr;
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::DescreveArvore));
    Pump();
    QDialog* dialogo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("DescricaoDaArvore") && w->isVisible())
            dialogo = static_cast<QDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    auto* texto = dialogo->findChild<QPlainTextEdit*>();
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_TRUE(texto->toPlainText().endsWith(
        QStringLiteral("\n\n20 verde\n  10 amarelo\n    esquerdo: 5 verde\n  30 amarelo\n")))
        << texto->toPlainText().toStdString();
    for (QPushButton* b : dialogo->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Copiar"))
            b->click();
    EXPECT_EQ(QApplication::clipboard()->text(), texto->toPlainText());
    dialogo->close();
    Pump();
}

// The outline of a B-tree names each node by its keys, children under it.
TEST(Contorno, BTreePorChaves) {
    CBTree arvore(2);
    for (int k = 1; k <= 6; ++k)
        arvore.Insere(k);
    const std::string contorno = ContornoDaArvore(arvore);
    EXPECT_EQ(contorno.substr(0, contorno.find('\n')),
              std::string(static_cast<const CNoBTree*>(arvore.Raiz)->QtdChaves == 1 ? "2" : "2 4"))
        << contorno;
    EXPECT_NE(contorno.find("\n  1\n"), std::string::npos) << contorno;
}
