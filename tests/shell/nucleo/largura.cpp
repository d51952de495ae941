// SPDX-License-Identifier: GPL-3.0-or-later

// The width factor as the user sets it: the dialog that starts with the factor in use and
// refuses what is not a number greater than 0, the drawing width kept where every coordinate
// fits 16 bits (scrolled to either end), and "Ajustar Largura".
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "chaves.h"
#include "comandos.h"
#include "sobreposicao.h"

#include <cstring>
#include <optional>
#include <utility>

using quelvo_test::Pixel;
using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

constexpr int Cliente = 600;

class Largura : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        janela = Janelas().at(0);
        TamanhoCliente(janela, Cliente, 400);
    }

    // Answers the width dialogs in this order (nullopt: Cancel) and runs command 208; every
    // message box on the way is read and closed with OK.
    void Fator(std::vector<std::optional<std::string>> textos) {
        quelvo_test::Dialogos usuario;
        usuario.AceitaMensagens();
        for (const std::optional<std::string>& r : textos)
            usuario.Responde([this, r](QWidget* w) {
                auto* input = qobject_cast<QInputDialog*>(w);
                ASSERT_NE(input, nullptr) << "a dialog other than the width's";
                QLineEdit* campo = quelvo_test::CampoDe(input);
                iniciais.push_back(campo->text().toStdString());
                titulos.push_back(input->windowTitle().toStdString() + " / " +
                                  input->labelText().toStdString() + " / " +
                                  std::to_string(campo->maxLength() + 1));
                if (!r)
                    quelvo_test::Cancela(input);
                else
                    quelvo_test::DigitaEConfirma(input, QString::fromStdString(*r));
            });
        Comando(janela, cm::FatorLargura);
        for (const quelvo_test::Mensagem& m : usuario.mensagens)
            mensagens.push_back(m.titulo + ": " + m.texto);
        EXPECT_FALSE(usuario.Esperando()) << "not every answer was asked for";
        usuario.Esquece();
    }

    CArvoreBinaria& Arvore() const { return *janela->ArvoreBinaria; }
    int LarguraDesenho() const { return janela->LarguraDesenho(Cliente); }

    // The box of a node in screen coordinates, as the last repaint laid it out.
    RECT NaTela(CNo* no) const {
        RECT r;
        no->Coordenadas(r);
        const int dx = janela->Scroller->XPos * janela->Scroller->XUnit;
        const int dy = janela->Scroller->YPos * janela->Scroller->YUnit;
        return RECT{static_cast<std::int16_t>(r.left - dx), static_cast<std::int16_t>(r.top - dy),
                    static_cast<std::int16_t>(r.right - dx),
                    static_cast<std::int16_t>(r.bottom - dy)};
    }

    // A binary box's fill, exchanged while the node is marked.
    static COLORREF Fundo(const CNo* no) {
        return no->Marcado ? Ambiente->CorBinariaT : Ambiente->CorBinariaF;
    }

    CQuelvoArvore* janela = nullptr;
    std::vector<std::string> iniciais, titulos, mensagens;
};

const char* const Aviso =
    "Largura da Árvore: O fator de largura deve ser um número maior que 0, como 1, 2 ou 1,5.";

struct Aceito {
    const char* nome;
    const char* texto;
    int w2; // the drawing width in a client 600 pixels wide
};

// The widest drawing is LarguraMaximaDesenho: 51.9 x 600 lies just below it, 52 x 600 past it.
const Aceito Aceitos[] = {
    {"one", "1", 600},
    {"two", "2", 1200},
    {"decimal_comma", "1,5", 900},
    {"decimal_point", "1.5", 900},
    {"white_space_around", " 3 \t", 1800},
    {"below_one", "0.5", 300},
    {"range_with_a_fraction_above_half", "1.525", 915},
    {"range_with_a_fraction_of_half", "1.55", 930},
    {"just_below_the_clamp", "51.9", 31140},
    {"just_past_the_clamp", "52", LarguraMaximaDesenho},
    {"huge", "1e30", LarguraMaximaDesenho},
    {"past_float_range", "1e39", LarguraMaximaDesenho},
    {"near_double_range", "1e308", LarguraMaximaDesenho},
    {"past_double_range", "1e400", LarguraMaximaDesenho},
};

class FatorAceito : public Largura, public ::testing::WithParamInterface<Aceito> {};

TEST_P(FatorAceito, SetsTheDrawingWidthAndARangeThatReachesItsEnd) {
    const Aceito& c = GetParam();
    Escreve("50");
    Comando(janela, cm::Insere);
    Fator({c.texto});
    EXPECT_TRUE(mensagens.empty());
    EXPECT_EQ(LarguraDesenho(), c.w2);
    // Scrolled to the end, the view's right edge reaches the drawing's, and no unit further.
    const int unidade = janela->Scroller->XUnit;
    const int alem = std::max(0, c.w2 - Cliente);
    EXPECT_GE(janela->Scroller->XRange * unidade, alem);
    EXPECT_LT(janela->Scroller->XRange * unidade, alem + unidade);
    EXPECT_EQ(janela->Scroller->XPos, 0);
    EXPECT_EQ(Arvore().Raiz->Coord.Coluna, 10 + (c.w2 - 35) / 2);
    ExpectOnlyPictures();
}

INSTANTIATE_TEST_SUITE_P(Table, FatorAceito, ::testing::ValuesIn(Aceitos),
                         [](const ::testing::TestParamInfo<Aceito>& info) {
                             return std::string(info.param.nome);
                         });

class FatorRecusado : public Largura, public ::testing::WithParamInterface<const char*> {};

TEST_P(FatorRecusado, IsRefusedWithAMessageAndAskedAgainKeepingTheFactor) {
    Fator({"2"});
    ASSERT_EQ(janela->Scroller->XRange, 30);
    iniciais.clear();

    const std::string texto = GetParam();
    Fator({texto, std::nullopt});
    EXPECT_EQ(mensagens, std::vector<std::string>{Aviso});
    // Asked again with what was typed, and the cancel keeps the factor.
    EXPECT_EQ(iniciais, (std::vector<std::string>{"2", texto}));
    EXPECT_EQ(janela->FatorLargura, 2.0f);
    EXPECT_EQ(janela->Scroller->XRange, 30);

    mensagens.clear();
    Fator({texto, "3"});
    EXPECT_EQ(mensagens, std::vector<std::string>{Aviso});
    EXPECT_EQ(janela->FatorLargura, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, FatorRecusado,
                         ::testing::Values("0", "", "  ", "-1", "-0.5", "-1e39", "-1e308", "abc",
                                           "inf", "nan", "2x", "0x10", "1,5,2", "1 2", "1e-50"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST_F(Largura, TheDialogStartsWithTheFactorInUseAndCancelKeepsIt) {
    Fator({std::nullopt});
    EXPECT_EQ(iniciais, std::vector<std::string>{"1"});
    EXPECT_EQ(titulos, std::vector<std::string>{
                           "Largura da Arvore em Relaçao á Janela / Número a ser multiplicado pela "
                           "Largura da Janela : / 20"});
    EXPECT_EQ(janela->FatorLargura, 1.0f);

    Fator({"2.5"});
    Fator({std::nullopt});
    EXPECT_EQ(iniciais.back(), "2.5");
    EXPECT_EQ(janela->FatorLargura, 2.5f);
    EXPECT_EQ(janela->Scroller->XRange, (1500 - 600) / 20);
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(Largura, ANarrowerFactorLeavesNoGhostOfTheOldTree) {
    Escreve("50 80");
    Comando(janela, cm::Insere);
    // 80 sits right of 300, where a factor of 0.5 no longer paints any background.
    const int x = Arvore().Raiz->FilhoDir->Coord.Coluna - 13;
    ASSERT_GT(x, 300);
    ASSERT_EQ(Pixel(janela->HWindow, x, 65 - 8), Ambiente->CorBinariaF);
    Fator({"0.5"});
    ASSERT_LT(Arvore().Raiz->FilhoDir->Coord.Coluna + 15, 300);
    EXPECT_NE(Pixel(janela->HWindow, x, 65 - 8), Ambiente->CorBinariaF);
}

TEST_F(Largura, AtTheWidestDrawingBothEndsShowWhereTheLayoutPutsThem) {
    // Two spines whose every node has two children, so that each level halves the distance to
    // the drawing's edge: the deepest nodes end a few pixels from either end of 10 .. w2 - 25.
    // Their keys have five digits and a sign, wider than 30 pixels.
    Escreve("0 -16000 16000 -8000 8000 -24000 24000 -20000 20000 -28000 28000 -26000 26000 "
            "-30000 30000 -29000 29000 -31000 31000 -30500 30500 -31500 31500 -31250 31250 "
            "-31750 31750 -31625 31625 -31875 31875 -31812 31812 -31937 31937");
    Comando(janela, cm::Insere);
    for (const char* texto : {"1e30", "60"}) {
        SCOPED_TRACE(texto);
        Fator({texto});
        ASSERT_EQ(LarguraDesenho(), LarguraMaximaDesenho);
        CNo* esquerdo = Arvore().Minimo(Arvore().Raiz);
        CNo* direito = Arvore().Maximo(Arvore().Raiz);
        ASSERT_EQ(direito->Chave, 31937);

        const RECT e = NaTela(esquerdo);
        EXPECT_LT(e.left, 10 + 20) << "not at the left end";
        EXPECT_EQ(Pixel(janela->HWindow, e.left + 8, e.top + 2), Fundo(esquerdo));

        janela->Scroller->ScrollTo(janela->Scroller->XRange, 0);
        Pump();
        const RECT d = NaTela(direito);
        ASSERT_GT(d.right, d.left) << "the box wrapped at 16 bits";
        EXPECT_GT(d.right, Cliente - 25 - 40) << "not at the right end";
        ASSERT_LT(d.right, Cliente);
        EXPECT_EQ(Pixel(janela->HWindow, d.left + 2, d.top + 2), Fundo(direito));
        EXPECT_EQ(Pixel(janela->HWindow, d.right - 3, d.top + 2), Fundo(direito));
        // The hit test agrees with what is on screen.
        Clica(janela, d.right - 3, d.top + 5);
        EXPECT_EQ(Arvore().Marcado, direito);
        janela->Scroller->ScrollTo(0, 0);
        Pump();
        Clica(janela, e.left + 8, e.top + 5);
        EXPECT_EQ(Arvore().Marcado, esquerdo);
    }
}

TEST_F(Largura, AScrolledViewShowsTheSameDrawingMovedWithThePictureOn) {
    ASSERT_EQ(janela->Timbrado, 1);
    ASSERT_EQ(Ambiente->PermiteTimbrado, 1);
    // Deep enough for the view to scroll down: a chain below 80.
    Escreve("50 30 70 20 40 60 80 -13825 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96");
    Comando(janela, cm::Insere);
    Fator({"2.5"});
    const QImage antes = quelvo_test::Image(janela->HWindow);
    for (const auto& [ux, uy] : {std::pair{0, 3}, std::pair{4, 0}, std::pair{7, 5}}) {
        SCOPED_TRACE(testing::Message() << ux << "," << uy);
        janela->Scroller->ScrollTo(ux, uy);
        Pump();
        ASSERT_EQ(janela->Scroller->XPos, ux);
        ASSERT_EQ(janela->Scroller->YPos, uy);
        const int dx = ux * janela->Scroller->XUnit, dy = uy * janela->Scroller->YUnit;
        // What the view shows is the unscrolled drawing moved by the offset: picture, boxes and
        // edges alike, wherever both images hold it.
        const QImage depois = quelvo_test::Image(janela->HWindow);
        const int w = antes.width() - dx, h = antes.height() - dy;
        EXPECT_EQ(depois.copy(0, 0, w, h), antes.copy(dx, dy, w, h));
        janela->Scroller->ScrollTo(0, 0);
        Pump();
        EXPECT_EQ(quelvo_test::Image(janela->HWindow), antes) << "back at the origin";
    }
}

TEST_F(Largura, AWideDrawingHasThePictureWholeWhereverTheViewIs) {
    ASSERT_EQ(janela->Timbrado, 1);
    ASSERT_EQ(Ambiente->PermiteTimbrado, 1);
    // No tree: what shows is the background alone.
    Fator({"3"});
    const QImage inicio = quelvo_test::Image(janela->HWindow);
    const int janelaEmUnidades = Cliente / janela->Scroller->XUnit;
    for (const int ux : {janelaEmUnidades, 2 * janelaEmUnidades}) {
        SCOPED_TRACE(ux);
        janela->Scroller->ScrollTo(ux, 0);
        Pump();
        ASSERT_EQ(janela->Scroller->XPos, ux);
        // A copy of the picture the window's size at each window's width, not one copy
        // stretched into bands three windows wide.
        EXPECT_EQ(quelvo_test::Image(janela->HWindow), inicio);
    }
}

// Lays the window's tree out at drawing width w2 as Paint does and tells whether boxes overlap.
bool SobrepoeEm(CArvoreBinaria& arvore, int w2) {
    HDC dc = CreateRasterDC(1, 1);
    arvore.Mostra(dc, RECT{10, 0, static_cast<std::int16_t>(w2 - 25), 400});
    const bool sobrepoe = CaixasSeSobrepoem(CaixasDesenhadas(arvore));
    DeleteDC(dc);
    return sobrepoe;
}

// Keys of a complete binary search tree of the given depth, parents before children.
std::string Completa(int profundidade) {
    std::string texto;
    const int n = 1 << profundidade;
    for (int passo = n / 2; passo >= 1; passo /= 2)
        for (int k = passo; k < n; k += 2 * passo) {
            texto += std::to_string(k);
            texto += ' ';
        }
    return texto;
}

TEST_F(Largura, AjustarLarguraGivesTheNarrowestWidthWithoutOverlap) {
    struct Caso {
        const char* nome;
        std::string chaves;
        const char* antes; // the factor before
        bool limite;       // the widest drawing still overlaps
    };
    const Caso casos[] = {
        {"empty_tree", "", "3", false},
        {"fits_at_factor_one", "5 3 8", "3", false},
        {"bottom_row_of_32_boxes", Completa(6), "1", false},
        {"wide_keys_bottom_row_of_16",
         "-20000 -28000 -12000 -30000 -26000 -14000 -10000 -31000 "
         "-29000 -27000 -25000 -15000 -13000 -11000 -9000",
         "1", false},
        {"too_wide_for_any_factor", Completa(12), "1", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Comando(janela, cm::Binaria);
        // Straight into the tree: the largest case does not fit the entry field.
        SeparaChaves(c.chaves.c_str(), [this](std::int16_t k) { Arvore().Insere(k); });
        Comando(janela, cm::Limpa);
        Fator({c.antes});
        Comando(janela, cm::AjustaLargura);
        EXPECT_GE(janela->FatorLargura, 1.0f);
        // However wide the drawing grew, the root stays in view.
        if (Arvore().Raiz != nullptr) {
            Pump();
            const int x =
                Arvore().Raiz->Coord.Coluna - janela->Scroller->XPos * janela->Scroller->XUnit;
            EXPECT_GE(x, 0);
            EXPECT_LT(x, Cliente);
        } else {
            EXPECT_EQ(janela->Scroller->XPos, 0);
        }
        const int w2 = LarguraDesenho();
        if (c.limite) {
            EXPECT_EQ(w2, LarguraMaximaDesenho);
            EXPECT_TRUE(SobrepoeEm(Arvore(), w2));
            continue;
        }
        EXPECT_FALSE(SobrepoeEm(Arvore(), w2));
        if (janela->FatorLargura == 1.0f) {
            EXPECT_EQ(w2, Cliente);
        } else {
            EXPECT_TRUE(SobrepoeEm(Arvore(), w2 - 1)) << "a narrower drawing would do";
            // The factor is the smallest float that reaches that width.
            EXPECT_LT(janela->LarguraDesenho(Cliente), w2 + 1);
            const float menor = std::nextafter(janela->FatorLargura, 0.0f);
            EXPECT_LT(static_cast<int>(static_cast<float>(Cliente) * menor), w2);
        }
    }
}

} // namespace
