// SPDX-License-Identifier: GPL-3.0-or-later

// The tree kinds of the "Tipos" menu, the minimum-degree dialog of the B-tree, the rotations
// about the marked node, and the deletion of a marked B-tree node, as the user drives them.
#include "support/bmais_dump.h"
#include "support/btree_dump.h"
#include "support/dialogos.h"
#include "support/quelvo_app.h"
#include "support/tree_dump.h"
#include "support/verifica.h"

#include "arvoreva.h"
#include "avl.h"
#include "barra_estado.h"
#include "bmais.h"
#include "btree.h"
#include "heap.h"
#include "messagebox.h"
#include "mostra_passos.h"
#include "prefix.h"
#include "splay.h"
#include "tinputdialog.h"
#include "treap.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

constexpr UINT Kinds[] = {203, 204, 205, 206, 207, 270, 271, 272, 273};

std::string WindowText(HWND window) {
    char buffer[256];
    GetWindowText(window, buffer, sizeof buffer);
    return Utf8FromCp1252(buffer);
}

// The input dialog as the test met it, and the message boxes shown between its runs.
struct Pergunta {
    std::string titulo, prompt, inicial; // UTF-8
    int tamanho = 0;
    // As wide as the title's text and the room of a frame's buttons beside it.
    bool tituloInteiro = false;
};

class Tipos : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        janela = Janelas().at(0);
        usuario.AceitaMensagens();
    }

    // Answers the input dialogs in this order (nullopt: Cancel); a dialog beyond them is a
    // failure and is cancelled. Message boxes between them are read and closed with OK.
    void Responde(std::vector<std::optional<std::string>> textos) {
        for (const std::optional<std::string>& texto : textos)
            usuario.Responde([this, texto](QWidget* w) {
                auto* input = qobject_cast<QInputDialog*>(w);
                if (input == nullptr) {
                    ADD_FAILURE() << "unexpected dialog " << w->windowTitle().toStdString();
                    quelvo_test::Cancela(w);
                    return;
                }
                QLineEdit* campo = quelvo_test::CampoDe(input);
                const int titulo =
                    QFontMetrics(input->font()).horizontalAdvance(input->windowTitle());
                perguntas.push_back({input->windowTitle().toStdString(),
                                     input->labelText().toStdString(), campo->text().toStdString(),
                                     campo->maxLength() + 1, input->width() >= titulo + 100});
                if (texto)
                    quelvo_test::DigitaEConfirma(input, QString::fromStdString(*texto));
                else
                    quelvo_test::Cancela(input);
            });
    }

    // The message boxes shown, as "caption: text".
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> out;
        for (const quelvo_test::Mensagem& m : usuario.mensagens)
            out.push_back(m.titulo + ": " + m.texto);
        return out;
    }

    void Novo() {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 24339));
        Pump();
    }

    // The kind items checked in the menu.
    std::vector<UINT> Marcados() const {
        std::vector<UINT> out;
        for (UINT id : Kinds)
            if (GetMenuState(GetMenu(frame->HWindow), id, MF_BYCOMMAND) & MF_CHECKED)
                out.push_back(id);
        return out;
    }

    // Runs a command and reports what the window asked of its next paint.
    struct Pintura {
        bool pedida, apaga;
    };
    Pintura ComandoSemPintar(UINT id) {
        Pump();
        janela->RouteCommand(id);
        const Element* e = ElementOf(janela->HWindow);
        Pintura p{e->paint.pending, e->paint.pendingErase};
        Pump();
        return p;
    }

    void Insere(const char* texto) {
        Escreve(texto);
        Comando(janela, 101);
    }

    // Marks the node holding `chave` as the search does.
    void MarcaPorBusca(int chave) {
        Escreve(std::to_string(chave).c_str());
        Comando(janela, 103);
    }

    quelvo_test::Dialogos usuario;
    CQuelvoArvore* janela = nullptr;
    std::vector<Pergunta> perguntas;
};

// ---- Kind commands ----------------------------------------------------------------------------

struct Tipo {
    const char* nome;
    UINT id;
    const char* legenda; // for window 1
    std::function<bool(CArvoreBinaria*)> eh;
};

template <class T>
bool Exato(CArvoreBinaria* a) {
    return a != nullptr && typeid(*a) == typeid(T);
}

const Tipo TabelaTipos[] = {
    {"Binaria", 203, "Arvore de Busca Binaria (1) ", Exato<CArvoreBinaria>},
    {"VerdeAmarela", 204, "Arvore Verde-Amarela (1) ", Exato<CArvoreVA>},
    {"Heap", 205, "Heap (1) ", Exato<CHeap>},
    {"Prefix", 206, "Prefix Code Tree (1) ", Exato<CPrefix>},
    {"BTree", 207, "B-Tree GM=3 (1)", Exato<CBTree>},
    {"AVL", 270, "Árvore AVL (1)", Exato<CArvoreAVL>},
    {"BMais", 271, "Árvore B+ GM=3 (1)", Exato<CBMais>},
    {"Splay", 272, "Árvore Splay (1)", Exato<CArvoreSplay>},
    {"Treap", 273, "Treap (1)", Exato<CTreap>},
};

TEST_F(Tipos, EachKindCommandMakesItsTreeCaptionAndMarksAndNewWindowsFollow) {
    for (const Tipo& t : TabelaTipos) {
        SCOPED_TRACE(t.nome);
        // Start from a tree that holds keys, of another kind, so that the change shows.
        Comando(janela, t.id == 204 ? 205 : 204);
        Insere("5 3 8");
        if (t.id == 207 || t.id == 271)
            Responde({"3"});
        const Pintura p = ComandoSemPintar(t.id);
        EXPECT_TRUE(t.eh(janela->ArvoreBinaria));
        // Empty: no node, or for the B-tree a root without keys.
        EXPECT_TRUE(janela->ArvoreBinaria->Raiz == nullptr ||
                    janela->ArvoreBinaria->Raiz->QtdChaves == 0);
        EXPECT_EQ(janela->ArvoreBinaria->Marcado, nullptr);
        EXPECT_EQ(WindowText(janela->HWindow), t.legenda);
        // On screen without the caption's trailing blank.
        std::string titulo = t.legenda;
        while (!titulo.empty() && titulo.back() == ' ')
            titulo.pop_back();
        EXPECT_EQ(TopWidgetOf(janela->HWindow)->windowTitle().toStdString(), titulo);
        EXPECT_EQ(Marcados(), std::vector<UINT>{t.id});
        EXPECT_EQ(janela->ArvoreSelecionada, static_cast<int>(t.id));
        EXPECT_EQ(frame->ArvoreSelecionada, static_cast<int>(t.id));
        // Only the binary search tree's command erases before it repaints.
        EXPECT_TRUE(p.pedida);
        EXPECT_EQ(p.apaga, t.id == 203);

        // A new window starts with the kind chosen last; the B-trees ask their degree again.
        if (t.id == 207 || t.id == 271)
            Responde({"4"});
        Novo();
        const auto janelas = Janelas();
        ASSERT_EQ(janelas.size(), 2u);
        CQuelvoArvore* nova = janelas[1];
        EXPECT_TRUE(t.eh(nova->ArvoreBinaria));
        std::string esperada = t.legenda;
        if (t.id == 207)
            esperada = "B-Tree GM=4 (2)";
        else if (t.id == 271)
            esperada = "Árvore B+ GM=4 (2)";
        else
            esperada.replace(esperada.find("(1)"), 3, "(2)");
        EXPECT_EQ(WindowText(nova->HWindow), esperada);
        EXPECT_EQ(nova->ArvoreSelecionada, static_cast<int>(t.id));
        EXPECT_EQ(Marcados(), std::vector<UINT>{t.id});
        nova->CloseWindow();
        Pump();
        ASSERT_EQ(Janelas().size(), 1u);
        // The first window's tree was not touched by the second one's making.
        EXPECT_TRUE(t.eh(janela->ArvoreBinaria));
    }
    EXPECT_FALSE(usuario.Esperando());
    EXPECT_TRUE(Mensagens().empty());
    ExpectOnlyPictures();
}

TEST_F(Tipos, NovoAfterTheHeapInAnotherWindowStartsWithAHeap) {
    Novo();
    ASSERT_EQ(Janelas().size(), 2u);
    janela = Janelas()[1];
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 205)); // the active window, number 2
    Pump();
    Novo();
    const auto janelas = Janelas();
    ASSERT_EQ(janelas.size(), 3u);
    EXPECT_TRUE(Exato<CHeap>(janelas[2]->ArvoreBinaria));
    EXPECT_EQ(WindowText(janelas[2]->HWindow), "Heap (3) ");
    // Activating another window changes neither the marks nor the kind new windows take.
    EXPECT_TRUE(Exato<CArvoreBinaria>(janelas[0]->ArvoreBinaria));
    EXPECT_EQ(Marcados(), std::vector<UINT>{205});
    EXPECT_EQ(frame->ArvoreSelecionada, 205);
}

// ---- Minimum degree ---------------------------------------------------------------------------

struct Grau {
    const char* nome;
    std::vector<std::optional<std::string>> respostas;
    int grau;      // the B-tree's degree, or 0: the window keeps its heap
    int mensagens; // how often the range was explained
};

class GrauMinimo : public Tipos, public ::testing::WithParamInterface<Grau> {};

TEST_P(GrauMinimo, OnlyADegreeFrom2To20BuildsTheBTree) {
    const Grau& g = GetParam();
    Comando(janela, 205);
    Insere("4 7");
    CArvoreBinaria* antes = janela->ArvoreBinaria;

    Responde(g.respostas);
    Comando(janela, 207);

    EXPECT_FALSE(usuario.Esperando()) << "every answer was asked for";
    ASSERT_EQ(perguntas.size(), g.respostas.size());
    for (std::size_t i = 0; i < perguntas.size(); ++i) {
        const Pergunta& p = perguntas[i];
        EXPECT_EQ(p.titulo, "Qual o Grau Mínimo ?");
        EXPECT_EQ(p.prompt, "Entre com um valor de 2 a 20");
        // A heap has no degree: the smallest first, then what the user typed and was refused.
        EXPECT_EQ(p.inicial, i == 0 ? std::string("2") : g.respostas[i - 1].value_or(""));
        EXPECT_EQ(p.tamanho, 20);
        EXPECT_TRUE(p.tituloInteiro) << "the dialog is narrower than its title";
    }
    ASSERT_EQ(Mensagens().size(), static_cast<std::size_t>(g.mensagens));
    for (const std::string& m : Mensagens())
        EXPECT_EQ(m, "Grau Mínimo: O grau mínimo deve estar entre 2 e 20.");

    if (g.grau != 0) {
        auto* btree = dynamic_cast<CBTree*>(janela->ArvoreBinaria);
        ASSERT_NE(btree, nullptr);
        EXPECT_EQ(btree->GrauMinimo, g.grau);
        EXPECT_EQ(WindowText(janela->HWindow), "B-Tree GM=" + std::to_string(g.grau) + " (1)");
        EXPECT_EQ(Marcados(), std::vector<UINT>{207});
        EXPECT_EQ(frame->ArvoreSelecionada, 207);
    } else {
        // Cancel keeps the window as it was: the same heap with its keys.
        EXPECT_EQ(janela->ArvoreBinaria, antes);
        EXPECT_EQ(tree_dump::InOrderKeys(janela->ArvoreBinaria->Raiz), (std::vector<int>{7, 4}));
        EXPECT_EQ(WindowText(janela->HWindow), "Heap (1) ");
        EXPECT_EQ(Marcados(), std::vector<UINT>{205});
        EXPECT_EQ(janela->ArvoreSelecionada, 205);
        EXPECT_EQ(frame->ArvoreSelecionada, 205);
    }
    ExpectOnlyPictures();
}

INSTANTIATE_TEST_SUITE_P(Respostas, GrauMinimo,
                         ::testing::Values(Grau{"Tres", {"3"}, 3, 0}, Grau{"Dois", {"2"}, 2, 0},
                                           Grau{"Vinte", {"20"}, 20, 0},
                                           Grau{"ZeroThenFive", {"0", "5"}, 5, 1},
                                           Grau{"OneThenCancel", {"1", std::nullopt}, 0, 1},
                                           Grau{"TwentyOneThenTwenty", {"21", "20"}, 20, 1},
                                           Grau{"LettersThenTwo", {"abc", "2"}, 2, 1},
                                           Grau{"DigitsThenLettersThenTwo", {"3abc", "2"}, 2, 1},
                                           Grau{"TwoNumbersThenFour", {"3 5", " 4 "}, 4, 1},
                                           Grau{"EmptyNegativeThenSeven", {"", "-3", "7"}, 7, 2},
                                           Grau{"Cancel", {std::nullopt}, 0, 0}),
                         [](const ::testing::TestParamInfo<Grau>& info) {
                             return std::string(info.param.nome);
                         });

TEST_F(Tipos, TheDegreeDialogStartsWithTheWindowsOwnDegree) {
    Responde({"7"});
    Comando(janela, 207);
    // Asked again on the B-tree of degree 7, the field offers 7; the answer changes it.
    Responde({"4"});
    Comando(janela, 207);
    ASSERT_EQ(perguntas.size(), 2u);
    EXPECT_EQ(perguntas[0].inicial, "2");
    EXPECT_EQ(perguntas[1].inicial, "7");
    auto* btree = dynamic_cast<CBTree*>(janela->ArvoreBinaria);
    ASSERT_NE(btree, nullptr);
    EXPECT_EQ(btree->GrauMinimo, 4);
}

TEST_F(Tipos, NewWindowWhoseDegreeDialogIsCancelledStartsAsBinarySearchTree) {
    Responde({"3"});
    Comando(janela, 207);
    Responde({"25", std::nullopt});
    Novo();
    const auto janelas = Janelas();
    ASSERT_EQ(janelas.size(), 2u);
    CQuelvoArvore* nova = janelas[1];
    EXPECT_TRUE(Exato<CArvoreBinaria>(nova->ArvoreBinaria));
    EXPECT_EQ(WindowText(nova->HWindow), "Arvore de Busca Binaria (2) ");
    EXPECT_EQ(nova->ArvoreSelecionada, 203);
    EXPECT_EQ(frame->ArvoreSelecionada, 203);
    EXPECT_EQ(Marcados(), std::vector<UINT>{203});
    EXPECT_EQ(Mensagens().size(), 1u);
    // The first window keeps its B-tree.
    EXPECT_TRUE(Exato<CBTree>(janela->ArvoreBinaria));
    EXPECT_EQ(WindowText(janela->HWindow), "B-Tree GM=3 (1)");
}

// ---- Rotations --------------------------------------------------------------------------------

TEST_F(Tipos, AntecessorAboutTheMarkedRootOfAGreenYellowTree) {
    Comando(janela, 204);
    Insere("1 2 3");
    ASSERT_EQ(tree_dump::Dump(*janela->ArvoreBinaria), "2\n  L 1\n  R 3\n");
    MarcaPorBusca(2);
    CNo* dois = janela->ArvoreBinaria->Raiz;
    ASSERT_EQ(janela->ArvoreBinaria->Marcado, dois);

    const Pintura p = ComandoSemPintar(105);
    EXPECT_EQ(tree_dump::Dump(*janela->ArvoreBinaria), "1\n  R 2\n    R 3\n");
    EXPECT_EQ(tree_dump::CheckLinks(*janela->ArvoreBinaria), "");
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, dois) << "the node stays marked";
    EXPECT_EQ(dois->Marcado, 1);
    EXPECT_TRUE(p.pedida && p.apaga);

    // "Sucessor" now turns about the same marked node 2: its right child 3 takes its place.
    Comando(janela, 104);
    EXPECT_EQ(tree_dump::Dump(*janela->ArvoreBinaria), "1\n  R 3\n    L 2\n");
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, dois);
    ExpectOnlyPictures();
}

TEST_F(Tipos, SucessorWithoutMarkOrRightChildChangesNothingButRepaints) {
    Comando(janela, 204);
    Insere("10 5 20 15");
    const std::string forma = tree_dump::Dump(*janela->ArvoreBinaria);

    // No mark.
    ASSERT_EQ(janela->ArvoreBinaria->Marcado, nullptr);
    Pintura p = ComandoSemPintar(104);
    EXPECT_EQ(tree_dump::Dump(*janela->ArvoreBinaria), forma);
    EXPECT_TRUE(p.pedida && p.apaga);

    // A marked node without a right child (5 is a leaf; 20 has only a left child).
    for (int chave : {5, 20}) {
        SCOPED_TRACE(chave);
        MarcaPorBusca(chave);
        ASSERT_NE(janela->ArvoreBinaria->Marcado, nullptr);
        p = ComandoSemPintar(104);
        EXPECT_EQ(tree_dump::Dump(*janela->ArvoreBinaria), forma);
        EXPECT_EQ(janela->ArvoreBinaria->Marcado->Chave, chave);
        EXPECT_TRUE(p.pedida && p.apaga);
    }
    // "Antecessor" on 20 (left child 15) does turn.
    Comando(janela, 105);
    EXPECT_NE(tree_dump::Dump(*janela->ArvoreBinaria), forma);
    EXPECT_TRUE(Cumpre(VerificaBinaria(*janela->ArvoreBinaria, false), nullptr));
}

class Rotacoes : public Tipos {
protected:
    // Clicks the centre of the node's box as the last paint laid it out; false, without a
    // click, when a node earlier in pre-order covers that point (deep trees overlap).
    bool ClicaNo(const CNo* no) {
        Pump();
        CArvoreBinaria& a = *janela->ArvoreBinaria;
        if (a.PreOrderCursorContido(no->Coord.Coluna, no->Coord.Linha, a.Raiz) != no)
            return false;
        Clica(janela, no->Coord.Coluna, no->Coord.Linha);
        EXPECT_EQ(a.Marcado, no);
        return a.Marcado == no;
    }

    // Removes the mark as a search for an absent key does.
    void Desmarca() { MarcaPorBusca(32000); }

    std::size_t Nos() const {
        return static_cast<std::size_t>(Verifica(*janela->ArvoreBinaria).Nos);
    }

    // Rotates about every node that has the child needed, one after the other, clicking each
    // before turning, and checks that no node is lost and every link holds.
    void GiraTudo() {
        const std::size_t n = Nos();
        int giros = 0;
        for (int volta = 0; volta < 2; ++volta) {
            const auto nos = tree_dump::PreOrder(janela->ArvoreBinaria->Raiz);
            for (const CNo* no : nos) {
                const UINT comando = volta == 0 ? 104 : 105;
                if ((comando == 104 ? no->FilhoDir : no->FilhoEsq) == nullptr)
                    continue;
                if (!ClicaNo(no))
                    continue;
                Comando(janela, comando);
                ++giros;
                ASSERT_EQ(Nos(), n);
                ASSERT_EQ(tree_dump::CheckLinks(*janela->ArvoreBinaria), "");
                ASSERT_EQ(janela->ArvoreBinaria->Marcado, no);
            }
        }
        EXPECT_GE(giros, 4);
    }
};

TEST_F(Rotacoes, HeapKeepsEveryNodeThroughRotationsInsertionsAndDeletions) {
    Comando(janela, 205);
    TamanhoCliente(janela, 900, 400);
    Insere("50 20 80 10 30 70 90 60 40");
    ASSERT_EQ(Nos(), 9u);
    GiraTudo();

    auto* heap = dynamic_cast<CHeap*>(janela->ArvoreBinaria);
    ASSERT_NE(heap, nullptr);
    Insere("5 95 45");
    EXPECT_EQ(Nos(), 12u);
    EXPECT_EQ(tree_dump::CheckLinks(*heap), "");

    // Deletion by key removes a node when the search finds the key.
    for (int chave : {95, 5, 50, 1000}) {
        SCOPED_TRACE(chave);
        Desmarca();
        const std::size_t n = Nos();
        const std::size_t achou = janela->ArvoreBinaria->EstaContido(chave);
        Escreve(std::to_string(chave).c_str());
        Comando(janela, 102);
        EXPECT_EQ(Nos(), n - achou);
        EXPECT_EQ(tree_dump::CheckLinks(*heap), "");
        ASSERT_TRUE(heap->Ultimo != nullptr);
    }
    // A marked node goes whole, whatever the entry says.
    while (Nos() > 0) {
        const std::size_t n = Nos();
        ASSERT_TRUE(ClicaNo(heap->Raiz));
        Comando(janela, 102);
        ASSERT_EQ(Nos(), n - 1);
        ASSERT_EQ(tree_dump::CheckLinks(*heap), "");
        ASSERT_EQ(heap->Marcado, nullptr);
    }
    EXPECT_EQ(heap->Ultimo, nullptr);
    ExpectOnlyPictures();
}

TEST_F(Rotacoes, PrefixCodeTreeKeepsEveryNodeThroughRotationsRebuildsAndDeletions) {
    Comando(janela, 206);
    TamanhoCliente(janela, 900, 400);
    Insere("abracadabra"); // a b r c d: 5 leaves, 4 inner nodes
    ASSERT_EQ(Nos(), 9u);
    GiraTudo();

    // Deletion of a marked node removes one node (an inner one gives way to a successor).
    for (int i = 0; i < 3; ++i) {
        const std::size_t n = Nos();
        ASSERT_TRUE(ClicaNo(janela->ArvoreBinaria->Raiz));
        Comando(janela, 102);
        ASSERT_EQ(Nos(), n - 1);
        ASSERT_EQ(tree_dump::CheckLinks(*janela->ArvoreBinaria), "");
    }
    // Deletion by key: one node when the descent over the counts finds it.
    for (int chave : {1, 2, 99}) {
        SCOPED_TRACE(chave);
        const std::size_t n = Nos();
        CArvoreBinaria* t = janela->ArvoreBinaria;
        const std::size_t achou = t->Raiz != nullptr && t->Busca(t->Raiz, chave)->Chave == chave;
        Escreve(std::to_string(chave).c_str());
        Comando(janela, 102);
        EXPECT_EQ(Nos(), n - achou);
    }
    // A new insertion builds the code tree afresh: h e l o blank w r d, 8 leaves.
    Insere("hello world");
    EXPECT_EQ(Nos(), 15u);
    EXPECT_EQ(tree_dump::CheckLinks(*janela->ArvoreBinaria), "");
    GiraTudo();
    ExpectOnlyPictures();
}

TEST_F(Tipos, RotationsOnABTreeChangeNothing) {
    Responde({"2"});
    Comando(janela, 207);
    Insere("10 20 30 40 50 60 70");
    auto* btree = dynamic_cast<CBTree*>(janela->ArvoreBinaria);
    ASSERT_NE(btree, nullptr);
    const std::string forma = btree_dump::Dump(*btree);
    for (int chave : {40, 10, 70}) {
        MarcaPorBusca(chave);
        ASSERT_NE(btree->Marcado, nullptr);
        for (UINT comando : {104u, 105u}) {
            SCOPED_TRACE(std::to_string(chave) + " " + std::to_string(comando));
            Comando(janela, comando);
            EXPECT_EQ(btree_dump::Dump(*btree), forma);
            std::string por;
            EXPECT_TRUE(Cumpre(VerificaBTree(*btree), &por)) << por;
        }
    }
}

// ---- B+ tree and treap --------------------------------------------------------------------------

// Two keys in the field search the range along the leaves: the answer lists the keys found and
// the first leaf holding one is marked; one key searches as in any kind.
TEST_F(Tipos, BMaisSearchesARangeWhenTheFieldHoldsTwoKeys) {
    Responde({"2"});
    Comando(janela, 271);
    Insere("10 20 30 40 50 60");
    auto* bmais = dynamic_cast<CBMais*>(janela->ArvoreBinaria);
    ASSERT_NE(bmais, nullptr);
    ASSERT_EQ(bmais_dump::Dump(*bmais), "[30 50]\n[10 20] [30 40] [50 60]\n");
    Escreve("55 15");
    Comando(janela, 103);
    EXPECT_EQ(Texto(), "4 chaves de 15 a 55: 20 30 40 50");
    ASSERT_NE(bmais->Marcado, nullptr);
    EXPECT_EQ(bmais_dump::No(*static_cast<CNoBMais*>(bmais->Marcado)), "[10 20]");
    Escreve("21 29");
    Comando(janela, 103);
    EXPECT_EQ(Texto(), "Nenhuma chave de 21 a 29");
    EXPECT_EQ(bmais->Marcado, nullptr);
    Escreve("40");
    Comando(janela, 103);
    EXPECT_EQ(Texto(), "40 esta Contido");
    ASSERT_NE(bmais->Marcado, nullptr);
    EXPECT_EQ(bmais_dump::No(*static_cast<CNoBMais*>(bmais->Marcado)), "[30 40]");
}

// Deleting a marked B+ node takes its keys out of the leaves one by one; rotations change
// nothing, since a B+ node has no binary children.
TEST_F(Tipos, BMaisMarkedLeafLosesItsKeysAndRotationsChangeNothing) {
    Responde({"2"});
    Comando(janela, 271);
    Insere("10 20 30 40 50 60");
    auto* bmais = dynamic_cast<CBMais*>(janela->ArvoreBinaria);
    ASSERT_NE(bmais, nullptr);
    MarcaPorBusca(40);
    const std::string forma = bmais_dump::Dump(*bmais);
    Comando(janela, 104);
    Comando(janela, 105);
    EXPECT_EQ(bmais_dump::Dump(*bmais), forma);
    Escreve("");
    Comando(janela, 102);
    EXPECT_EQ(bmais->Marcado, nullptr);
    EXPECT_EQ(bmais_dump::ChavesPelasFolhas(*bmais), (std::vector<std::int16_t>{10, 20, 50, 60}));
    std::string por;
    EXPECT_TRUE(Cumpre(VerificaBMais(*bmais), &por)) << por << "\n" << bmais_dump::Dump(*bmais);
}

// The B+ tree asks its degree as the B-tree does: a degree outside 2..20 is explained and asked
// again, Cancel keeps the window's tree and its mark in the menu.
TEST_F(Tipos, BMaisAsksTheDegreeAsTheBTreeDoes) {
    Comando(janela, 205);
    Insere("4 7");
    CArvoreBinaria* antes = janela->ArvoreBinaria;
    Responde({"21", std::nullopt});
    Comando(janela, 271);
    EXPECT_EQ(janela->ArvoreBinaria, antes);
    EXPECT_EQ(Marcados(), std::vector<UINT>{205});
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0], "Grau Mínimo: O grau mínimo deve estar entre 2 e 20.");
    Responde({"1", "20"});
    Comando(janela, 271);
    auto* bmais = dynamic_cast<CBMais*>(janela->ArvoreBinaria);
    ASSERT_NE(bmais, nullptr);
    EXPECT_EQ(bmais->GrauMinimo, 20);
    EXPECT_EQ(WindowText(janela->HWindow), "Árvore B+ GM=20 (1)");
    EXPECT_EQ(Marcados(), std::vector<UINT>{271});
    EXPECT_EQ(Mensagens().size(), 2u);
    EXPECT_FALSE(usuario.Esperando());
}

// A rotation about the marked treap node keeps the search order and breaks the heap order at
// the node that went up: the rules say so; deleting the marked node keeps the search order.
TEST_F(Tipos, TreapRotationBreaksTheHeapRuleAtTheNodeThatWentUp) {
    Comando(janela, 273);
    auto* treap = dynamic_cast<CTreap*>(janela->ArvoreBinaria);
    ASSERT_NE(treap, nullptr);
    Insere("50 30 70 20 40 60 80");
    ASSERT_TRUE(Cumpre(VerificaTreap(*treap), nullptr));
    CNo* raiz = treap->Raiz;
    ASSERT_TRUE(raiz->FilhoEsq != nullptr || raiz->FilhoDir != nullptr);
    MarcaPorBusca(raiz->Chave);
    const bool esquerda = raiz->FilhoDir != nullptr;
    CNo* sobe = esquerda ? raiz->FilhoDir : raiz->FilhoEsq;
    Comando(janela, esquerda ? 104 : 105);
    ASSERT_EQ(treap->Raiz, sobe);
    const SVerificacao v = VerificaTreap(*treap);
    EXPECT_TRUE(v.Regra(regra::EmOrdem)->Cumprida);
    const bool empate = static_cast<CNoTreap*>(sobe)->Prioridade() ==
                        static_cast<CNoTreap*>(raiz)->Prioridade();
    if (!empate) {
        EXPECT_FALSE(v.Regra(regra::OrdemPrioridade)->Cumprida);
        EXPECT_EQ(v.Regra(regra::OrdemPrioridade)->No, sobe);
    }
    // The marked node goes, rotated down to a leaf, and the search order stays.
    const int marcada = raiz->Chave;
    Comando(janela, 102);
    std::vector<int> resto{20, 30, 40, 50, 60, 70, 80};
    resto.erase(std::find(resto.begin(), resto.end(), marcada));
    EXPECT_EQ(tree_dump::InOrderKeys(treap->Raiz), resto);
    EXPECT_TRUE(VerificaTreap(*treap).Regra(regra::EmOrdem)->Cumprida);
}

// ---- Deletion with a marked B-tree node -------------------------------------------------------

struct Marcado {
    const char* nome;
    int grau;
    const char* chaves; // inserted in this order
    int busca;          // the search marks the node holding it
};

class DeletaMarcadoBTree : public Tipos, public ::testing::WithParamInterface<Marcado> {};

TEST_P(DeletaMarcadoBTree, RemovesExactlyTheKeysOfTheMarkedNode) {
    const Marcado& m = GetParam();
    Responde({std::to_string(m.grau)});
    Comando(janela, 207);
    Insere(m.chaves);
    auto* btree = dynamic_cast<CBTree*>(janela->ArvoreBinaria);
    ASSERT_NE(btree, nullptr);
    MarcaPorBusca(m.busca);
    const auto* no = static_cast<const CNoBTree*>(btree->Marcado);
    ASSERT_NE(no, nullptr);
    std::vector<std::int16_t> doNo;
    for (int i = 0; i < no->QtdChaves; ++i)
        doNo.push_back(static_cast<std::int16_t>(no->ChaveAt(i)));
    std::vector<std::int16_t> esperado = btree_dump::Chaves(*btree);
    for (std::int16_t k : doNo)
        esperado.erase(std::find(esperado.begin(), esperado.end(), k));

    Escreve("999"); // not read while a node is marked
    Comando(janela, 102);

    EXPECT_EQ(btree_dump::Chaves(*btree), esperado) << btree_dump::Dump(*btree);
    EXPECT_EQ(btree->Marcado, nullptr);
    std::string por;
    EXPECT_TRUE(Cumpre(VerificaBTree(*btree), &por)) << por << "\n" << btree_dump::Dump(*btree);
    std::vector<const CNoBTree*> pilha{btree->RaizB()};
    while (!pilha.empty()) {
        const CNoBTree* n = pilha.back();
        pilha.pop_back();
        EXPECT_EQ(n->Marcado, 0) << "a node still drawn as marked";
        if (!n->Folha)
            for (int i = 0; i <= n->QtdChaves; ++i)
                pilha.push_back(n->Filhos[i]);
    }

    // With the mark gone the next deletion takes the typed keys (an emptied tree takes none).
    const std::int16_t proxima = esperado.empty() ? 999 : esperado.front();
    if (!esperado.empty())
        esperado.erase(esperado.begin());
    Escreve(std::to_string(proxima).c_str());
    Comando(janela, 102);
    EXPECT_EQ(btree_dump::Chaves(*btree), esperado);
    EXPECT_TRUE(Cumpre(VerificaBTree(*btree), &por)) << por;
    ExpectOnlyPictures();
}

INSTANTIATE_TEST_SUITE_P(
    Nos, DeletaMarcadoBTree,
    ::testing::Values(Marcado{"RootLeaf", 3, "5 1 9", 9},
                      Marcado{"Root", 2, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", 8},
                      Marcado{"Inner", 2, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", 4},
                      Marcado{"Leaf", 2, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", 20},
                      Marcado{"LeafOfDegree4", 4, "30 10 50 20 40 60 70 80 90 15 25 35 45 55 65",
                              45},
                      Marcado{"EqualKeys", 2, "5 5 5 5 5 5 5 3 8 5 5", 3}),
    [](const ::testing::TestParamInfo<Marcado>& info) { return std::string(info.param.nome); });

// ---- Prefix code: what the window hands to the tree -------------------------------------------

// Stands in for the window's prefix-code tree and notes every key it is handed.
class Espiao : public CArvoreBinaria {
public:
    CNo* Insere(int Chave) override {
        inseridas.push_back(Chave);
        return nullptr;
    }
    int EstaContido(int Chave) override {
        buscadas.push_back(Chave);
        return 0;
    }
    std::vector<int> inseridas, buscadas;
};

TEST_F(Tipos, PrefixInsertionHandsEveryCharacterThenZeroAndSearchesTheFirstCharacterCode) {
    Comando(janela, 206);
    delete janela->ArvoreBinaria;
    auto* espiao = new Espiao;
    janela->ArvoreBinaria = espiao;

    struct Caso {
        const char* texto; // UTF-8
        std::vector<int> inseridas;
        int buscada;
    };
    const Caso casos[] = {
        {"abc", {97, 98, 99, 0}, 97},
        {"é a", {0xE9, 32, 97, 0}, 0xE9},
        {"ÿ", {0xFF, 0}, 0xFF},
        {"", {0}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        espiao->inseridas.clear();
        espiao->buscadas.clear();
        Insere(c.texto);
        EXPECT_EQ(espiao->inseridas, c.inseridas);
        Escreve(c.texto);
        Comando(janela, 103);
        EXPECT_EQ(espiao->buscadas, std::vector<int>{c.buscada});
    }

    // The real tree from "abc": three leaves of count 1 for the codes 97, 98 and 99.
    Comando(janela, 206);
    Insere("abc");
    std::vector<int> folhas;
    for (const CNo* n : tree_dump::PreOrder(janela->ArvoreBinaria->Raiz))
        if (n->EFolha())
            folhas.push_back(n->Satelite.Indice);
    std::sort(folhas.begin(), folhas.end());
    EXPECT_EQ(folhas, (std::vector<int>{97, 98, 99}));
}

} // namespace

// ---- Primeiro and Ultimo ----------------------------------------------------------------------

TEST_F(Tipos, PrimeiroAndUltimoMarkTheSmallestAndLargestKeyAndSaySo) {
    struct Caso {
        UINT tipo;
        const char* texto;
        int primeiro, ultimo; // the marked node's Chave (a leaf's count, a B-tree node's 0)
        const char* linhaPrimeiro;
        const char* linhaUltimo;
    };
    const Caso casos[] = {
        {203, "50 30 70 20 80", 20, 80, "Menor chave: 20", "Maior chave: 80"},
        {204, "1 2 3 4 5", 1, 5, "Menor chave: 1", "Maior chave: 5"},
        {205, "5 3 8 1", 1, 5, "Menor chave: 1", "Última posição do heap: 5"},
        {206, "aab", 1, 2, "Primeira folha: \"b\" (1)", "Última folha: \"a\" (2)"},
        {207, "1 2 3 4 5 6 7 8 9 10", 0, 0, "Menor chave: 1", "Maior chave: 10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        if (c.tipo == 207)
            Responde({"2"});
        Comando(janela, c.tipo);
        Insere(c.texto);
        for (const bool ultimo : {false, true}) {
            Comando(janela, ultimo ? cm::Ultimo : cm::Primeiro);
            const CNo* marcado = janela->ArvoreBinaria->Marcado;
            ASSERT_NE(marcado, nullptr);
            EXPECT_EQ(marcado->Marcado, 1);
            EXPECT_EQ(marcado->Chave, ultimo ? c.ultimo : c.primeiro);
            EXPECT_EQ(Utf8FromCp1252(MensagemEstado(frame->HWindow)),
                      ultimo ? c.linhaUltimo : c.linhaPrimeiro);
        }
        if (const auto* b = dynamic_cast<const CNoBTree*>(janela->ArvoreBinaria->Marcado)) {
            EXPECT_EQ(b->MaximoChave(), 10);
        }
    }
    // An empty tree marks nothing and says why.
    Comando(janela, 203);
    Comando(janela, cm::Primeiro);
    EXPECT_EQ(janela->ArvoreBinaria->Marcado, nullptr);
    EXPECT_EQ(Utf8FromCp1252(MensagemEstado(frame->HWindow)), "A árvore está vazia");
    ExpectOnlyPictures();
}

TEST_F(Tipos, PrimeiroWithMostrarPassosOnPlaysTheWalk) {
    Insere("50 30 70 20");
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    Comando(janela, cm::Primeiro);
    ASSERT_NE(TocadorDaJanela(*janela), nullptr);
    EXPECT_TRUE(TocadorDaJanela(*janela)->Ativo());
    // Compared 50 and 30, found 20 (the player adds its own first and last frames).
    const CGravador* g = TocadorDaJanela(*janela)->Gravacao();
    ASSERT_NE(g, nullptr);
    std::vector<std::string> legendas;
    for (int i = 0; i < TocadorDaJanela(*janela)->Total(); ++i)
        legendas.push_back(g->Quadros[static_cast<std::size_t>(i)].Legenda.Texto());
    EXPECT_NE(std::find(legendas.begin(), legendas.end(), "30: desce à esquerda"), legendas.end());
    EXPECT_NE(
        std::find(legendas.begin(), legendas.end(), "20: à esquerda não há nó; é a menor chave"),
        legendas.end());
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
}

TEST_F(Tipos, ARotationThatCannotHappenSaysWhyInTheStatusBar) {
    const auto estado = [this] { return Utf8FromCp1252(MensagemEstado(frame->HWindow)); };
    Insere("10 5 20");
    Comando(janela, cm::Sucessor);
    EXPECT_EQ(estado(), "Nenhum nó marcado: clique num nó para girar a árvore em torno dele");
    MarcaPorBusca(5);
    Comando(janela, cm::Sucessor);
    EXPECT_EQ(estado(), "Rotação à esquerda impossível: 5 não tem filho à direita");
    Comando(janela, cm::Anterior);
    EXPECT_EQ(estado(), "Rotação à direita impossível: 5 não tem filho à esquerda");
    // One that turns clears the line.
    MarcaPorBusca(10);
    Comando(janela, cm::Anterior);
    EXPECT_EQ(estado(), "");
    EXPECT_EQ(janela->ArvoreBinaria->Raiz->Chave, 5);

    Responde({"2"});
    Comando(janela, 207);
    Insere("1 2 3");
    MarcaPorBusca(2);
    Comando(janela, cm::Sucessor);
    EXPECT_EQ(estado(), "Uma B-Tree não tem rotações");
}
