// SPDX-License-Identifier: GPL-3.0-or-later

// The tree window at work: insertion, deletion and search from the entry field, marks, the
// width factor and scrolling, as the user drives them.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include <QApplication>
#include <QTest>

#include "barra_estado.h"
#include "btree.h"
#include "geral.h"
#include "tinputdialog.h"

#include <cstring>
#include <utility>
#include <vector>

using quelvo_test::InOrder;
using quelvo_test::Pixel;
using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

// The box of a binary node centred at (coluna, linha): 30 x 20 pixels.
struct Caixa {
    int coluna, linha;
    int Left() const { return coluna - 15; }
    int Top() const { return linha - 10; }
};

class TreeWindow : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        janela = Janelas().at(0);
        TamanhoCliente(janela, 600, 400);
        RECT r;
        GetClientRect(janela->HWindow, &r);
        ASSERT_EQ(r.right, 600);
    }

    // Answers the width dialog with `texto` (or cancels it when null).
    void Fator(const char* texto) {
        quelvo_test::Dialogos usuario;
        usuario.Responde([texto](QWidget* w) {
            if (texto == nullptr)
                quelvo_test::Cancela(w);
            else
                quelvo_test::DigitaEConfirma(w, QString::fromUtf8(texto));
        });
        Comando(janela, 208);
    }

    CArvoreBinaria& Arvore() const { return *janela->ArvoreBinaria; }
    // The frame's status bar message in UTF-8.
    std::string Estado() const { return Utf8FromCp1252(MensagemEstado(frame->HWindow)); }

    CQuelvoArvore* janela = nullptr;
};

} // namespace

TEST_F(TreeWindow, InsertFromTheFirstButtonDrawsTheBoxesWhereTheLayoutPutsThem) {
    Escreve("5 3 8");
    ClicaFerramenta(16, 16);
    EXPECT_EQ(InOrder(Arvore().Raiz), "3 5 8");
    ASSERT_EQ(Arvore().Raiz->Chave, 5);

    // Client width 600: the root's interval runs from 10 to 575, its centre at 10 + 565 / 2;
    // the children split the interval at 292, 40 pixels lower.
    const Caixa caixas[] = {{292, 25}, {10 + (292 - 10) / 2, 65}, {292 + (575 - 292) / 2, 65}};
    for (const Caixa& c : caixas) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(Pixel(janela->HWindow, c.Left() + 2, c.Top() + 2), Ambiente->CorBinariaF);
        EXPECT_EQ(Pixel(janela->HWindow, c.Left() + 27, c.Top() + 17), Ambiente->CorBinariaF);
        // Outlined in black, with the black shadow 3 pixels right and down.
        EXPECT_EQ(Pixel(janela->HWindow, c.Left(), c.Top() + 5), RGB(0, 0, 0));
        EXPECT_EQ(Pixel(janela->HWindow, c.Left() + 31, c.Top() + 10), RGB(0, 0, 0));
        EXPECT_NE(Pixel(janela->HWindow, c.Left() - 2, c.Top() + 5), Ambiente->CorBinariaF);
    }
    EXPECT_EQ(Arvore().Raiz->FilhoEsq->Coord.Coluna, 151);
    EXPECT_EQ(Arvore().Raiz->FilhoDir->Coord.Coluna, 433);
    ExpectOnlyPictures();
}

TEST_F(TreeWindow, OnlyTheIconRowOfTheFirstColumnInserts) {
    // The row of icons presses its buttons; the description band below it and the rest of the
    // toolbar press none.
    struct Ponto {
        int x, y;
        bool insere;
    };
    const Ponto pontos[] = {{0, 0, true},    {31, 31, true}, {16, 16, true}, {31, 40, false},
                            {16, 33, false}, {2, 70, false}, {16, 98, false}};
    std::string esperado;
    for (const Ponto& p : pontos) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        Escreve("1");
        const QImage antes = quelvo_test::Image(ferramentas->HWindow);
        ClicaFerramenta(p.x, p.y);
        if (p.insere)
            esperado += esperado.empty() ? "1" : " 1";
        EXPECT_EQ(InOrder(Arvore().Raiz), esperado);
        EXPECT_EQ(quelvo_test::Image(ferramentas->HWindow), antes);
    }
}

TEST_F(TreeWindow, SecondColumnDeletesAndThirdSearches) {
    Escreve("5 3 8");
    ClicaFerramenta(16, 16);
    Escreve("3");
    ClicaFerramenta(40, 16);
    EXPECT_EQ(InOrder(Arvore().Raiz), "5 8");

    Escreve("8");
    ClicaFerramenta(80, 16);
    EXPECT_EQ(Texto(), "8 esta Contido");
    ASSERT_NE(Arvore().Marcado, nullptr);
    EXPECT_EQ(Arvore().Marcado->Chave, 8);
    ExpectOnlyPictures();
}

TEST_F(TreeWindow, TheBlankButtonsOnlyPressAndRelease) {
    Escreve("5 3 8");
    ClicaFerramenta(16, 16);
    Escreve("5");
    const QImage antes = quelvo_test::Image(ferramentas->HWindow);
    const QImage arvoreAntes = quelvo_test::Image(janela->HWindow);
    for (int botao = 9; botao <= 11; ++botao) {
        SCOPED_TRACE(botao);
        ClicaFerramenta(32 * botao + 16, 16);
        EXPECT_EQ(InOrder(Arvore().Raiz), "3 5 8");
        EXPECT_EQ(Texto(), "5");
        // Released again: the cell is back as it was.
        EXPECT_EQ(quelvo_test::Image(ferramentas->HWindow), antes);
        EXPECT_EQ(quelvo_test::Image(janela->HWindow), arvoreAntes);
        EXPECT_EQ(HelpWindow(), nullptr);
    }
    // Past the last cell there is no button at all.
    Mouse(ferramentas->HWindow, QEvent::MouseButtonPress, 420, 16);
    EXPECT_EQ(InOrder(Arvore().Raiz), "3 5 8");
    ExpectOnlyPictures();
}

TEST_F(TreeWindow, HelpButtonAndF1OpenTheHelpDocument) {
    ClicaFerramenta(32 * 12 + 16, 16);
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_TRUE(HelpWindow()->isVisible());
    delete HelpWindow();

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(ClientWidgetOf(janela->HWindow), &f1);
    EXPECT_NE(HelpWindow(), nullptr);
}

// F1 wherever the keyboard is; the help window goes with Esc or Ctrl+W.
TEST_F(TreeWindow, F1OpensTheHelpFromAnyFocusAndEscOrCtrlWCloseIt) {
    struct Foco {
        const char* nome;
        QWidget* widget;
    };
    const Foco focos[] = {
        {"entry field", EditWidgetOf(EntradaWindow())},
        {"tree window", ClientWidgetOf(janela->HWindow)},
        {"frame", TopWidgetOf(frame->HWindow)},
    };
    const QKeySequence fecha[] = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const Foco& foco : focos)
        for (const QKeySequence& tecla : fecha) {
            SCOPED_TRACE(std::string(foco.nome) + " " + tecla.toString().toStdString());
            ASSERT_EQ(HelpWindow(), nullptr);
            QApplication::setActiveWindow(foco.widget->window());
            foco.widget->setFocus();
            QTest::keyClick(foco.widget, Qt::Key_F1);
            QPointer<QWidget> ajuda = HelpWindow();
            ASSERT_NE(ajuda, nullptr);
            EXPECT_TRUE(ajuda->isVisible());
            QApplication::setActiveWindow(ajuda);
            QTest::keySequence(ajuda, tecla);
            EXPECT_TRUE(QTest::qWaitFor([&ajuda] { return ajuda.isNull(); }));
        }
}

TEST_F(TreeWindow, SearchAnswersInTheEntryFieldAndMarksWhatItFinds) {
    Escreve("5 7");
    Comando(janela, 101);
    const CNo* sete = Arvore().Raiz->FilhoDir;
    ASSERT_EQ(sete->Chave, 7);

    Escreve("7");
    Comando(janela, 103);
    EXPECT_EQ(Texto(), "7 esta Contido");
    EXPECT_EQ(Arvore().Marcado, sete);
    // Drawn at once with its colours exchanged, where the last repaint put it.
    const int x = sete->Coord.Coluna - 13, y = sete->Coord.Linha - 8;
    EXPECT_EQ(Pixel(janela->HWindow, x, y), Ambiente->CorBinariaT);

    Escreve("9");
    Comando(janela, 103);
    EXPECT_EQ(Texto(), "9 Não Esta Contido");
    EXPECT_EQ(Arvore().Marcado, nullptr);
    EXPECT_EQ(sete->Marcado, 0);
    EXPECT_EQ(Pixel(janela->HWindow, x, y), Ambiente->CorBinariaF);
    ExpectOnlyPictures();
}

TEST_F(TreeWindow, InsertRightAfterASearchTakesOnlyTheNumberAndSaysWhatItSkipped) {
    Escreve("5 7");
    Comando(janela, 101);
    Escreve("7");
    Comando(janela, 103);
    ASSERT_EQ(Texto(), "7 esta Contido");
    Comando(janela, 101);
    EXPECT_EQ(InOrder(Arvore().Raiz), "5 7 7");
    EXPECT_EQ(Estado(), "Ignorados: esta, Contido (não são números)");
}

namespace {

struct CasoTokens {
    const char* nome;
    UINT comando;
    const char* texto;
    const char* arvore;   // in order, after the command
    const char* resposta; // the entry field after the command
    const char* estado;   // the status bar after the command
};

// Run in order on one tree, without clearing the status bar between them: a command that skips
// nothing must clear what the one before it said.
const CasoTokens CasosTokens[] = {
    {"line_end_separates", 101, "5\n3", "3 5", "5\n3", ""},
    {"too_large_is_skipped_not_wrapped", 101, "99999999999 4", "3 4 5", "99999999999 4",
     "Ignorado: 99999999999 (fora de -32768 a 32767)"},
    {"runs_of_blanks_give_no_zero", 101, "  1\t\t2  ", "1 2 3 4 5", "  1\t\t2  ", ""},
    {"delete_skips_words", 102, "abc 5", "1 2 3 4", "abc 5", "Ignorado: abc (não é número)"},
    {"empty_text_inserts_nothing", 101, "", "1 2 3 4", "", ""},
    {"search_the_first_key", 103, "4 1", "1 2 3 4", "4 esta Contido",
     "Ignorado: 1 (a busca usa só a primeira chave)"},
    {"search_out_of_range_looks_for_nothing", 103, "40000", "1 2 3 4", "40000",
     "Ignorado: 40000 (fora de -32768 a 32767)"},
    {"search_with_no_key", 103, " ", "1 2 3 4", " ", "Nenhuma chave para buscar"},
    {"search_a_missing_key", 103, "-6145", "1 2 3 4", "-6145 Não Esta Contido", ""},
};

} // namespace

TEST_F(TreeWindow, EveryCommandReadsTheTokensAlikeAndTheStatusBarSaysWhatWasSkipped) {
    for (const CasoTokens& c : CasosTokens) {
        SCOPED_TRACE(c.nome);
        Escreve(c.texto);
        Comando(janela, c.comando);
        EXPECT_EQ(InOrder(Arvore().Raiz), c.arvore);
        EXPECT_EQ(Texto(), c.resposta);
        EXPECT_EQ(Estado(), c.estado);
    }
}

TEST_F(TreeWindow, ASearchWithNoKeyKeepsTheMark) {
    Escreve("5 3");
    Comando(janela, 101);
    Escreve("3");
    Comando(janela, 103);
    const CNo* tres = Arvore().Marcado;
    ASSERT_NE(tres, nullptr);
    Escreve("tres");
    Comando(janela, 103);
    EXPECT_EQ(Arvore().Marcado, tres);
    EXPECT_EQ(Texto(), "tres");
    EXPECT_EQ(Estado(), "Ignorado: tres (não é número)");
}

TEST_F(TreeWindow, DeleteRemovesTheMarkedNodeWhateverTheFieldSays) {
    Escreve("5 3 8");
    Comando(janela, 101);
    Escreve("8");
    Comando(janela, 103);
    ASSERT_NE(Arvore().Marcado, nullptr);

    Escreve("3");
    Comando(janela, 102);
    EXPECT_EQ(InOrder(Arvore().Raiz), "3 5");
    EXPECT_EQ(Arvore().Marcado, nullptr);
    // With no mark left, the typed keys go.
    Comando(janela, 102);
    EXPECT_EQ(InOrder(Arvore().Raiz), "5");
}

TEST_F(TreeWindow, ClickMarksTheNodeUnderThePointerAndEmptySpaceKeepsTheMark) {
    Escreve("5 3 8");
    Comando(janela, 101);
    Clica(janela, 151, 65);
    ASSERT_NE(Arvore().Marcado, nullptr);
    EXPECT_EQ(Arvore().Marcado->Chave, 3);
    EXPECT_EQ(Pixel(janela->HWindow, 151 - 13, 65 - 8), Ambiente->CorBinariaT);

    Clica(janela, 50, 300);
    ASSERT_NE(Arvore().Marcado, nullptr);
    EXPECT_EQ(Arvore().Marcado->Chave, 3);

    Clica(janela, 433, 65);
    EXPECT_EQ(Arvore().Marcado->Chave, 8);
    EXPECT_EQ(Pixel(janela->HWindow, 151 - 13, 65 - 8), Ambiente->CorBinariaF);
    ExpectOnlyPictures();
}

TEST_F(TreeWindow, CommandsThatChangeNothing) {
    Escreve("5 3 8");
    Comando(janela, 101);
    Clica(janela, 292, 25);
    const QImage antes = quelvo_test::Image(janela->HWindow);
    // (Primeiro and Ultimo, which did nothing here once, mark a node now: tipos.cpp.)
    // 202 repaints with erase: the same picture comes back, the tree unchanged.
    HDC dc = GetDC(janela->HWindow);
    Retangulo(dc, 0, 0, 600, 400, RGB(1, 2, 3), RGB(1, 2, 3));
    ReleaseDC(janela->HWindow, dc);
    Comando(janela, 202);
    EXPECT_EQ(quelvo_test::Image(janela->HWindow), antes);
}

TEST_F(TreeWindow, ClickAfterScrollingHitsTheNodeInDrawingCoordinates) {
    // A chain to the left: each node sits at the third quarter of its interval.
    // 10 .. 1175 -> 883; 10 .. 883 -> 664; 10 .. 664 -> 500; 10 .. 500 -> 377; the leaf 10 in
    // 10 .. 377 at 193, its box from 178 to 208, on row 185.
    Fator("2");
    Escreve("50 40 30 20 10");
    Comando(janela, 101);
    const CNo* folha = Arvore().Minimo(Arvore().Raiz);
    ASSERT_EQ(folha->Coord.Coluna, 193);

    Clica(janela, 100, 185);
    EXPECT_EQ(Arvore().Marcado, nullptr);

    janela->Scroller->ScrollTo(5, 0);
    Pump();
    Clica(janela, 100, 185);
    EXPECT_EQ(Arvore().Marcado, folha);
    // The mark lands on screen 100 pixels left of where the drawing has it.
    EXPECT_EQ(Pixel(janela->HWindow, 193 - 100 - 13, 185 - 8), Ambiente->CorBinariaT);

    // Any resize goes back to the origin.
    TamanhoCliente(janela, 620, 400);
    EXPECT_EQ(janela->Scroller->XPos, 0);
    EXPECT_EQ(janela->Scroller->XRange, (620 * 2 - 620) / 20);
    ExpectOnlyPictures();
}

TEST_F(TreeWindow, ScrollBarMovesTheView) {
    Fator("2");
    QScrollBar* horizontal = nullptr;
    for (QScrollBar* b : TopWidgetOf(janela->HWindow)->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Horizontal)
            horizontal = b;
    ASSERT_NE(horizontal, nullptr);
    EXPECT_TRUE(horizontal->isVisible());
    EXPECT_EQ(horizontal->maximum(), 30);
    horizontal->setValue(7);
    EXPECT_EQ(janela->Scroller->XPos, 7);

    Fator("1");
    EXPECT_FALSE(horizontal->isVisible()) << "no range, no scroll bar";
}

namespace {

struct CasoBusca {
    const char* nome;
    UINT tipo;            // the kind's command
    const char* chaves;   // inserted first (for the prefix-code tree, the text)
    const char* busca;    // typed before the search
    const char* resposta; // the entry field after it
    int marcado;          // key of the marked node (a leaf's count); -1 none
};

// The heap and the prefix-code tree are not ordered for a descent: 40 sits below 20 in the heap
// 10 20 30 40 50, and a prefix-code tree is searched by character, not by count.
const CasoBusca CasosBusca[] = {
    {"heap_finds_a_key_off_the_descent", 205, "10 20 30 40 50", "40", "40 esta Contido", 40},
    {"heap_missing_key", 205, "10 20 30 40 50", "35", "35 Não Esta Contido", -1},
    {"prefix_names_the_character_and_its_count", 206, "abracadabra", "a", "a esta Contido (5)", 5},
    {"prefix_a_deep_leaf", 206, "abracadabra", "d", "d esta Contido (1)", 1},
    {"prefix_missing_character", 206, "abracadabra", "z", "z Não Esta Contido", -1},
    {"prefix_accented_character", 206, "maçã", "ç", "ç esta Contido (1)", 1},
};

} // namespace

TEST_F(TreeWindow, HeapAndPrefixSearchFindAnyNodeHoldingWhatWasTyped) {
    for (const CasoBusca& c : CasosBusca) {
        SCOPED_TRACE(c.nome);
        Comando(janela, c.tipo);
        Escreve(c.chaves);
        Comando(janela, 101);
        Escreve(c.busca);
        Comando(janela, 103);
        EXPECT_EQ(Texto(), c.resposta);
        if (c.marcado < 0) {
            EXPECT_EQ(Arvore().Marcado, nullptr);
        } else {
            ASSERT_NE(Arvore().Marcado, nullptr);
            EXPECT_EQ(Arvore().Marcado->Chave, c.marcado);
            EXPECT_EQ(Arvore().Marcado->Marcado, 1);
        }
    }
}

TEST_F(TreeWindow, HeapDeletionByKeyRemovesTheNodeWhereverItIs) {
    Comando(janela, 205);
    Escreve("10 20 30 40 50 60 70");
    Comando(janela, 101);
    Escreve("70");
    Comando(janela, 102);
    Escreve("40");
    Comando(janela, 102);
    // 70 was the last place; the last key, 60, takes the place of 40: [10] [20 30] [60 50].
    EXPECT_EQ(InOrder(Arvore().Raiz), "60 20 50 10 30");
    EXPECT_EQ(Arvore().EstaContido(70), 0);
    EXPECT_EQ(Arvore().EstaContido(40), 0);
}

// The vertical range follows the last layout: a chain 1 .. 45 can be scrolled down to its
// deepest node, and no further than one unit past it; an empty tree offers no range.
TEST_F(TreeWindow, TheVerticalRangeReachesTheDeepestNodeOfTheLastLayout) {
    std::string chaves;
    for (int k = 1; k <= 45; ++k)
        chaves += std::to_string(k) + " ";
    Escreve(chaves.c_str());
    ClicaFerramenta(16, 16);
    const CNo* fundo = Arvore().Maximo(Arvore().Raiz);
    ASSERT_EQ(fundo->Chave, 45);
    const int baixo = fundo->Coord.Linha + 10 + 3; // the box, then its shadow
    ASSERT_GT(baixo, 400);
    RECT c;
    GetClientRect(janela->HWindow, &c);
    const long unidade = janela->Scroller->YUnit;
    const long alcance = janela->Scroller->YRange * unidade;
    EXPECT_GE(c.bottom + alcance, baixo);
    EXPECT_LT(c.bottom + alcance - unidade, baixo);

    janela->Scroller->ScrollTo(0, janela->Scroller->YRange);
    Pump();
    const int y = fundo->Coord.Linha - static_cast<int>(janela->Scroller->YPos * unidade);
    ASSERT_LT(y, c.bottom);
    EXPECT_EQ(Pixel(janela->HWindow, fundo->Coord.Coluna, y), Ambiente->CorBinariaF);

    Comando(janela, cm::Binaria); // a new, empty tree
    EXPECT_EQ(janela->Scroller->YRange, 0);
    EXPECT_EQ(janela->Scroller->YPos, 0);
}

// Past the 16-bit rows of old too: chains 2,000 and 32,767 levels deep (the splay tree makes
// them from ascending keys) scroll down to their deepest node, and the window draws it there.
TEST_F(TreeWindow, TheVerticalRangeAndTheDrawingReachTheDeepestNodeOfADeepChain) {
    for (const int n : {2000, 32767}) {
        SCOPED_TRACE(n);
        Comando(janela, cm::Splay);
        for (int k = 1; k <= n; ++k)
            Arvore().Insere(k);
        InvalidateRect(janela->HWindow, nullptr, TRUE);
        Pump();
        const CNo* fundo = Arvore().Minimo(Arvore().Raiz);
        ASSERT_EQ(fundo->Chave, 1);
        const int baixo = fundo->Coord.Linha + 10 + 3; // the box, then its shadow
        ASSERT_EQ(baixo, 25 + 40 * (n - 1) + 13);
        RECT c;
        GetClientRect(janela->HWindow, &c);
        const long unidade = janela->Scroller->YUnit;
        const long alcance = janela->Scroller->YRange * unidade;
        EXPECT_GE(c.bottom + alcance, baixo);
        EXPECT_LT(c.bottom + alcance - unidade, baixo);

        janela->Scroller->ScrollTo(0, janela->Scroller->YRange);
        Pump();
        const int y = fundo->Coord.Linha - static_cast<int>(janela->Scroller->YPos * unidade);
        ASSERT_GT(y, 0);
        ASSERT_LT(y, c.bottom);
        // Inside the box, right of its text (the chain hugs the left edge, the box's left end
        // lies past it), and likewise its parent's box one row up.
        EXPECT_EQ(Pixel(janela->HWindow, fundo->Coord.Coluna + 10, y - 8), Ambiente->CorBinariaF);
        EXPECT_EQ(Pixel(janela->HWindow, fundo->Pai->Coord.Coluna + 10, y - 48),
                  Ambiente->CorBinariaF);
        // Between the two, the background as far right: no node from far up the chain lands there.
        EXPECT_EQ(Pixel(janela->HWindow, fundo->Coord.Coluna + 10, y - 20),
                  Pixel(janela->HWindow, c.right - 10, y - 20));
        // A click there marks the deepest node: the hit test adds the scroll offset in 32 bits.
        Clica(janela, fundo->Coord.Coluna + 10, y);
        ASSERT_NE(Arvore().Marcado, nullptr);
        EXPECT_EQ(Arvore().Marcado->Chave, 1);
    }
}

// Scrolled far down a deep chain, past the client height and its 400 pixels of slack, the
// view is painted with the background, not left white.
TEST_F(TreeWindow, TheBackgroundFillsTheViewHoweverFarItIsScrolledDown) {
    std::string chaves;
    for (int k = 60; k >= 1; --k) // a chain down the left edge
        chaves += std::to_string(k) + " ";
    Escreve(chaves.c_str());
    ClicaFerramenta(16, 16);
    RECT c;
    GetClientRect(janela->HWindow, &c);
    const long unidade = janela->Scroller->YUnit;
    ASSERT_GT(janela->Scroller->YRange * unidade, 2 * (c.bottom + 400));
    for (const long y : {c.bottom + 500L, janela->Scroller->YRange * unidade}) {
        SCOPED_TRACE(y);
        janela->Scroller->ScrollTo(0, y / unidade);
        Pump();
        // The right of the view is background only.
        for (const int linha : {5, static_cast<int>(c.bottom) / 2, static_cast<int>(c.bottom) - 5})
            EXPECT_EQ(Pixel(janela->HWindow, c.right - 40, linha), Ambiente->CorFundo);
    }
}

namespace {

// Every node of a B-tree with the box its last layout drew.
std::vector<std::pair<CNo*, RECT>> CaixasDaBTree(CArvoreBinaria& arvore) {
    std::vector<std::pair<CNo*, RECT>> caixas;
    std::vector<CNoBTree*> pilha{dynamic_cast<CNoBTree*>(arvore.Raiz)};
    while (!pilha.empty()) {
        CNoBTree* no = pilha.back();
        pilha.pop_back();
        if (no == nullptr)
            continue;
        RECT r;
        no->Coordenadas(r);
        caixas.emplace_back(no, no->CaixaVisivel(r));
        if (no->Folha == 0)
            for (int i = 0; i <= no->QtdChaves; ++i)
                pilha.push_back(no->Filhos[i]);
    }
    return caixas;
}

struct CasoLargo {
    const char* nome;
    int chaves; // 1 .. chaves inserted into a B-tree of minimum degree 20
};

// 39 keys: one full root strip, wider than the window and centred in it; 60 keys: three wide
// leaves, the first running off the left, the last off the right.
const CasoLargo CasosLargos[] = {{"a_full_root", 39}, {"three_wide_leaves", 60}};

} // namespace

// The horizontal range reaches the whole drawing: scrolled fully left the leftmost box is on
// screen and a click marks it, scrolled fully right the rightmost.
TEST_F(TreeWindow, TheHorizontalRangeReachesBoxesLeftOfZeroAndPastTheRight) {
    QScrollBar* horizontal = nullptr;
    for (QScrollBar* b : TopWidgetOf(janela->HWindow)->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Horizontal)
            horizontal = b;
    ASSERT_NE(horizontal, nullptr);
    RECT c;
    GetClientRect(janela->HWindow, &c);
    for (const CasoLargo& caso : CasosLargos) {
        SCOPED_TRACE(caso.nome);
        janela->TrocaPorBTree(20);
        std::string chaves;
        for (int k = 1; k <= caso.chaves; ++k)
            chaves += std::to_string(k) + " ";
        Escreve(chaves.c_str());
        Comando(janela, 101);
        const auto caixas = CaixasDaBTree(Arvore());
        ASSERT_FALSE(caixas.empty());
        auto esquerda = caixas.front(), direita = caixas.front();
        for (const auto& c2 : caixas) {
            if (c2.second.left < esquerda.second.left)
                esquerda = c2;
            if (c2.second.right > direita.second.right)
                direita = c2;
        }
        ASSERT_LT(esquerda.second.left, 0);
        ASSERT_GT(direita.second.right, c.right);
        const long unidade = janela->Scroller->XUnit;

        struct Lado {
            const char* nome;
            std::pair<CNo*, RECT> caixa;
            int valor; // the bar's end
        };
        for (const Lado& lado : {Lado{"left", esquerda, horizontal->minimum()},
                                 Lado{"right", direita, horizontal->maximum()}}) {
            SCOPED_TRACE(lado.nome);
            horizontal->setValue(lado.valor);
            Pump();
            const long desloc = janela->Scroller->XPos * unidade;
            const RECT& r = lado.caixa.second;
            // No more than a unit of empty room beyond the box (on the right, beyond its
            // shadow, 3 pixels wide, whose far corner the recording holds).
            const bool aEsquerda = lado.valor == horizontal->minimum();
            if (aEsquerda) {
                EXPECT_GE(r.left - desloc, 0);
                EXPECT_LT(r.left - desloc, unidade);
            } else {
                EXPECT_LE(r.right + 3 - desloc, c.right);
                EXPECT_GE(r.right + 3 - desloc, c.right - unidade);
            }
            // Just inside the box's frame, above its text.
            const int x = static_cast<int>(aEsquerda ? r.left + 1 - desloc : r.right - 2 - desloc);
            const int y = r.top + 1;
            // The full root is still marked from its left end.
            EXPECT_EQ(Pixel(janela->HWindow, x, y), Arvore().Marcado == lado.caixa.first
                                                        ? Ambiente->CorBTreeT
                                                        : Ambiente->CorBTreeF);
            Clica(janela, x, y + 6);
            EXPECT_EQ(Arvore().Marcado, lado.caixa.first);
            EXPECT_EQ(Pixel(janela->HWindow, x, y), Ambiente->CorBTreeT);
        }
    }
    // With nothing left of 0 the bar starts at 0 again.
    Comando(janela, cm::Binaria);
    EXPECT_EQ(janela->Scroller->XMin, 0);
    EXPECT_EQ(horizontal->minimum(), 0);
}
