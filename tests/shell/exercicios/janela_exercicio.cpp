// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise window and the menu "Exercícios" in the real program, offscreen: answering by
// clicks and keys, "Conferir", "Mostrar Resposta", "Próximo", the score, and the menu's dialogs.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "acessibilidade.h"
#include "arvoreva.h"
#include "barra_regras.h"
#include "btree.h"
#include "comparacao.h"
#include "instala.h"
#include "janela_exercicio.h"
#include "mdiframe.h"
#include "mostra_passos.h"
#include "quelvo.h"
#include "texto_arvore.h"

#include <QAccessibleEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

using namespace quelvo_test;

class JanelaExercicio : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        PlacarDaSessao().clear();
    }

    CJanelaExercicio* Abre(const std::string& codigo) {
        std::string erro;
        const auto c = LeCodigo(codigo, erro);
        EXPECT_TRUE(c) << erro;
        CJanelaExercicio* j = AbreExercicio(*frame, *c);
        Pump();
        return j;
    }

    static void Clica(CJanelaExercicio* j, QPoint p) {
        ASSERT_GE(p.x(), 0);
        QTest::mouseClick(j->Area(), Qt::LeftButton, {}, p);
        Pump();
    }

    // The class has no meta-object of its own, so qobject_cast would take any widget.
    std::vector<CJanelaExercicio*> Janelas() const {
        std::vector<CJanelaExercicio*> janelas;
        for (QWidget* w : TopWidgetOf(frame->HWindow)->findChildren<QWidget*>())
            if (auto* j = dynamic_cast<CJanelaExercicio*>(w))
                janelas.push_back(j);
        return janelas;
    }
};

// The first seed whose "Pinte a árvore" exercise has a colouring (or none).
std::uint32_t SementePinte(bool impossivel) {
    for (std::uint32_t s = 0;; ++s)
        if (GeraExercicio({ETipoArvore::VA, ETipoExercicio::Pinte, EDificuldade::Facil, s})
                .Modelo.Impossivel == impossivel)
            return s;
}

TEST_F(JanelaExercicio, PinteCliquesConferirEPlacar) {
    CJanelaExercicio* j = Abre("VA-PINTE-1-" + std::to_string(SementePinte(false)));
    EXPECT_TRUE(j->BotaoImpossivel()->isVisible());
    // Every node starts green: a click makes it yellow, a second click green again.
    const auto cores = j->Exercicio().Modelo.Cores;
    Clica(j, j->PontoDoNo(cores.front().first));
    Clica(j, j->PontoDoNo(cores.front().first));
    for (const auto& [chave, cor] : cores)
        if (cor == AMARELO)
            Clica(j, j->PontoDoNo(chave));
    // Enter checks: "Conferir" is the default button.
    QTest::keyClick(j->BotaoConferir(), Qt::Key_Return);
    Pump();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Pinte a árvore: 1 de 1"));
    // The frame's status bar shows it as well.
    const auto* barra =
        TopWidgetOf(frame->HWindow)->findChild<QLabel*>(QStringLiteral("placarExercicios"));
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->text(), QStringLiteral("Pinte a árvore: 1 de 1"));
    // Checked twice, the exercise counts once.
    j->BotaoConferir()->click();
    EXPECT_EQ(j->Placar(), QStringLiteral("Pinte a árvore: 1 de 1"));

    // "Próximo": another exercise of the same kind and type; all green is wrong or
    // "Impossível" is the answer.
    const std::string antes = EscreveCodigo(j->Exercicio().Codigo);
    j->BotaoProximo()->click();
    Pump();
    EXPECT_NE(EscreveCodigo(j->Exercicio().Codigo), antes);
    EXPECT_EQ(j->Exercicio().Codigo.Tipo, ETipoExercicio::Pinte);
    EXPECT_TRUE(j->Retorno().isEmpty());
    j->BotaoImpossivel()->click();
    const bool certa = j->Exercicio().Modelo.Impossivel;
    EXPECT_EQ(j->Retorno().startsWith(QStringLiteral("✔")), certa) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), certa ? QStringLiteral("Pinte a árvore: 2 de 2")
                                 : QStringLiteral("Pinte a árvore: 1 de 2"));
}

TEST_F(JanelaExercicio, ImpossivelEMostrarResposta) {
    CJanelaExercicio* j = Abre("VA-PINTE-1-" + std::to_string(SementePinte(true)));
    // Checking the green tree as it is: wrong, and the reason names the way out.
    j->BotaoConferir()->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(QStringLiteral("Nenhuma pintura serve")));
    const std::size_t janelas = frame->JanelasDeArvore().size();
    j->BotaoMostrar()->click();
    EXPECT_TRUE(j->Retorno().contains(QStringLiteral("Impossível")));
    // No operation to play: no window opens.
    EXPECT_EQ(frame->JanelasDeArvore().size(), janelas);
    EXPECT_EQ(j->Placar(), QStringLiteral("Pinte a árvore: 0 de 1"));
}

TEST_F(JanelaExercicio, OndeEntraPeloLugarVazio) {
    CJanelaExercicio* j = Abre("BST-ONDE-2-123");
    const SResposta& m = j->Exercicio().Modelo;
    ASSERT_NE(m.Lado, 0);
    // The other side of the same node first: wrong.
    const QPoint errado = j->PontoDoLugar(m.No, -m.Lado);
    if (errado.x() >= 0) {
        Clica(j, errado);
        EXPECT_EQ(j->Resposta().Lado, -m.Lado);
    }
    Clica(j, j->PontoDoLugar(m.No, m.Lado));
    EXPECT_EQ(j->Resposta().No, m.No);
    EXPECT_EQ(j->Resposta().Lado, m.Lado);
    j->BotaoConferir()->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Onde entra?: 1 de 1"));
}

TEST_F(JanelaExercicio, OndeNaArvoreBPelaFolha) {
    CJanelaExercicio* j = Abre("BTREE-ONDE-1-5");
    // A click on the root, an inner node, is wrong.
    const auto arvore = ArvoreDoExercicio(j->Exercicio());
    const int raiz = static_cast<CBTree&>(*arvore).RaizB()->MinimoChave();
    Clica(j, j->PontoDoNo(raiz));
    j->BotaoConferir()->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    Clica(j, j->PontoDoNo(j->Exercicio().Modelo.No));
    EXPECT_EQ(j->Resposta().No, j->Exercicio().Modelo.No);
}

TEST_F(JanelaExercicio, PercursoCorrigidoCliquePorClique) {
    CJanelaExercicio* j = Abre("HEAP-PERCURSO-1-77");
    const std::vector<int> ordem = j->Exercicio().Modelo.Ordem;
    ASSERT_GE(ordem.size(), 3u);
    Clica(j, j->PontoDoNo(ordem[0]));
    EXPECT_TRUE(j->Retorno().isEmpty());
    // The third node where the second belongs: told at once.
    Clica(j, j->PontoDoNo(ordem[2]));
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(QStringLiteral("2º")));
    EXPECT_EQ(j->Placar(), QStringLiteral("Percurso: 0 de 1"));
    // The next one, answered whole in order.
    j->BotaoProximo()->click();
    Pump();
    for (const int chave : j->Exercicio().Modelo.Ordem)
        Clica(j, j->PontoDoNo(chave));
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Percurso: 1 de 2"));
}

TEST_F(JanelaExercicio, ProximoPassoPelosBotoesDeEscolha) {
    CJanelaExercicio* j = Abre("VA-PROXIMO-2-31");
    const auto& botoes = j->BotoesDeOpcao();
    ASSERT_EQ(botoes.size(), j->Exercicio().Opcoes.size());
    ASSERT_GE(botoes.size(), 3u);
    EXPECT_FALSE(j->BotaoConferir()->isVisible());
    const int certa = j->Exercicio().Modelo.Opcao;
    botoes[static_cast<std::size_t>((certa + 1) % static_cast<int>(botoes.size()))]->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(QString::fromStdString(
        TextoDaOpcao(j->Exercicio().Opcoes[static_cast<std::size_t>(certa)]))));
    EXPECT_EQ(j->Placar(), QStringLiteral("Qual o próximo passo?: 0 de 1"));
    j->BotaoProximo()->click();
    Pump();
    ASSERT_GE(j->BotoesDeOpcao().size(), 3u);
    j->BotoesDeOpcao()[static_cast<std::size_t>(j->Exercicio().Modelo.Opcao)]->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Qual o próximo passo?: 1 de 2"));
}

TEST_F(JanelaExercicio, QualChaveSobeNaArvoreB) {
    CJanelaExercicio* j = Abre("BTREE-SOBE-1-8");
    const auto& botoes = j->BotoesDeOpcao();
    ASSERT_EQ(botoes.size(), 3u);
    const int certa = j->Exercicio().Modelo.Opcao;
    botoes[static_cast<std::size_t>(certa)]->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(QStringLiteral("sobe %1").arg(j->Exercicio().Modelo.No)));
    EXPECT_EQ(j->Placar(), QStringLiteral("Qual chave sobe?: 1 de 1"));
}

// What the screen reader is told: each description sent with its event, in order.
class Leitor {
public:
    Leitor() {
        CAcessibilidade::Observador = [this](QAccessibleEvent* e) {
            if (e->type() == QAccessible::DescriptionChanged && e->object() != nullptr)
                if (auto* w = qobject_cast<QWidget*>(e->object()))
                    Ditos.push_back(w->accessibleDescription());
        };
    }
    ~Leitor() { CAcessibilidade::Observador = nullptr; }
    QString Ultimo() const { return Ditos.empty() ? QString() : Ditos.back(); }
    std::vector<QString> Ditos;
};

// The keyboard's cursor walked with the arrow key until it stands on the node of the key.
void LevaCursor(CJanelaExercicio* j, int chave) {
    const QString alvo = QStringLiteral("nó %1").arg(chave);
    for (int i = 0; i < 80; ++i) {
        if (j->Cursor() == alvo || j->Cursor().startsWith(alvo + ','))
            return;
        QTest::keyClick(j->Area(), Qt::Key_Right);
    }
    FAIL() << "o cursor não chegou a " << chave;
}

TEST_F(JanelaExercicio, ConserteComMovimentosEPeloTeclado) {
    Leitor leitor;
    CJanelaExercicio* j = Abre("VA-CONSERTE-1-4");
    EXPECT_TRUE(j->BotaoSucessor()->isVisible());
    const std::vector<SMovimento> modelo = j->Exercicio().Modelo.Movimentos;
    ASSERT_FALSE(modelo.empty());
    // A move without a chosen node says what to do and changes nothing.
    j->BotaoTrocaCor()->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("Escolha um nó")))
        << j->Retorno().toStdString();
    EXPECT_TRUE(j->Resposta().Movimentos.empty());
    // The algorithm's moves by mouse and buttons.
    for (const SMovimento& m : modelo) {
        Clica(j, j->PontoDoNo(m.Chave));
        ASSERT_EQ(j->Escolhido(), m.Chave);
        (m.Tipo == EPasso::RotacionaEsq   ? j->BotaoSucessor()
         : m.Tipo == EPasso::RotacionaDir ? j->BotaoAntecessor()
                                          : j->BotaoTrocaCor())
            ->click();
    }
    EXPECT_EQ(j->Resposta().Movimentos, modelo);
    j->BotaoConferir()->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(QStringLiteral("o algoritmo usa %1").arg(modelo.size())));
    // The verdict went to the screen reader as it is shown.
    EXPECT_EQ(leitor.Ultimo(), j->Retorno());

    // The same again without the mouse: the arrows to the node, Space to choose it, the
    // rotations' keys and T for the colour.
    j->BotaoRecomecar()->click();
    EXPECT_TRUE(j->Resposta().Movimentos.empty());
    j->Area()->setFocus();
    // Where the cursor stands is told too.
    QTest::keyClick(j->Area(), Qt::Key_Right);
    EXPECT_TRUE(leitor.Ultimo().startsWith(QStringLiteral("nó "))) << leitor.Ultimo().toStdString();
    EXPECT_EQ(leitor.Ultimo(), j->Cursor());
    for (const SMovimento& m : modelo) {
        LevaCursor(j, m.Chave);
        QTest::keyClick(j->Area(), Qt::Key_Space);
        ASSERT_EQ(j->Escolhido(), m.Chave);
        if (m.Tipo == EPasso::RotacionaEsq)
            QTest::keyClick(j->Area(), Qt::Key_Right, Qt::ControlModifier);
        else if (m.Tipo == EPasso::RotacionaDir)
            QTest::keyClick(j->Area(), Qt::Key_Left, Qt::ControlModifier);
        else
            QTest::keyClick(j->Area(), Qt::Key_T);
    }
    EXPECT_EQ(j->Resposta().Movimentos, modelo);
    j->BotaoConferir()->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Conserte a árvore: 1 de 1"));
}

TEST_F(JanelaExercicio, ConserteSemMovimentoEMostrarResposta) {
    Leitor leitor;
    CJanelaExercicio* j = Abre("VA-CONSERTE-2-9");
    j->BotaoConferir()->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(QStringLiteral("falha")));
    EXPECT_EQ(leitor.Ultimo(), j->Retorno());
    j->BotaoMostrar()->click();
    EXPECT_TRUE(j->Retorno().contains(
        QString::fromStdString(TextoDoMovimento(j->Exercicio().Modelo.Movimentos.front()))))
        << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Conserte a árvore: 0 de 1"));
}

TEST_F(JanelaExercicio, CodigoDigitado) {
    CJanelaExercicio* j = Abre("PREFIX-CODIGO-1-3");
    ASSERT_TRUE(j->CampoCodigo()->isVisible());
    const QString certo = QString::fromStdString(j->Exercicio().Modelo.Texto);
    // One bit more than the right code: never a code (the codes are a prefix code).
    j->CampoCodigo()->setText(certo + '0');
    QTest::keyClick(j->CampoCodigo(), Qt::Key_Return);
    Pump();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(certo));
    j->BotaoProximo()->click();
    Pump();
    j->CampoCodigo()->setText(QString::fromStdString(j->Exercicio().Modelo.Texto));
    QTest::keyClick(j->CampoCodigo(), Qt::Key_Return);
    Pump();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Qual o código de c?: 1 de 2"));
}

TEST_F(JanelaExercicio, HeapTrocasCliquadasEmOrdem) {
    CJanelaExercicio* j = Abre("HEAP-INSIRA-2-5");
    const std::vector<int> trocas = j->Exercicio().Modelo.Ordem;
    ASSERT_FALSE(trocas.empty());
    // Stopping after the first exchange is wrong when the key climbs on; only Conferir says.
    if (trocas.size() > 1) {
        Clica(j, j->PontoDoNo(trocas[0]));
        EXPECT_TRUE(j->Retorno().isEmpty());
        j->BotaoConferir()->click();
        EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
        j->BotaoRecomecar()->click();
    }
    for (const int chave : trocas)
        Clica(j, j->PontoDoNo(chave));
    EXPECT_EQ(j->Resposta().Ordem, trocas);
    j->BotaoConferir()->click();
    if (trocas.size() == 1) {
        EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    }
    // "Extraia o mínimo" by keyboard: the cursor on each key, Space, then Enter checks.
    CJanelaExercicio* k = Abre("HEAP-EXTRAIA-2-5");
    k->Area()->setFocus();
    for (const int chave : k->Exercicio().Modelo.Ordem) {
        LevaCursor(k, chave);
        QTest::keyClick(k->Area(), Qt::Key_Space);
    }
    EXPECT_EQ(k->Resposta().Ordem, k->Exercicio().Modelo.Ordem);
    QTest::keyClick(k->BotaoConferir(), Qt::Key_Return);
    Pump();
    EXPECT_TRUE(k->Retorno().startsWith(QStringLiteral("✔"))) << k->Retorno().toStdString();
}

// Enter pressed where the student works, on the drawing after clicking its nodes, checks: the
// window is no dialog, so its default button alone would not see the key.
TEST_F(JanelaExercicio, EnterNoDesenhoConfere) {
    CJanelaExercicio* j = Abre("VA-PINTE-1-" + std::to_string(SementePinte(false)));
    j->Area()->setFocus();
    QTest::keyClick(j->Area(), Qt::Key_Return);
    Pump();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Pinte a árvore: 0 de 1"));
}

TEST_F(JanelaExercicio, EmprestaOuJuntaPelosBotoes) {
    CJanelaExercicio* j = Abre("BTREE-EMPRESTA-1-2");
    const auto& botoes = j->BotoesDeOpcao();
    ASSERT_EQ(botoes.size(), 3u);
    EXPECT_EQ(botoes[2]->text(), QStringLiteral("c) Junta com um irmão"));
    const int certa = j->Exercicio().Modelo.Opcao;
    botoes[static_cast<std::size_t>(certa)]->click();
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Empresta ou junta?: 1 de 1"));
}

TEST_F(JanelaExercicio, UnaAsDuasMenoresRodadaPorRodada) {
    Leitor leitor;
    CJanelaExercicio* j = Abre("PREFIX-UNA-2-6");
    const SExercicio& e = j->Exercicio();
    const std::vector<int> modelo = e.Modelo.Ordem;
    ASSERT_GE(modelo.size(), 4u);
    // The forest's two largest counts are no pair to join when a smaller count waits.
    std::vector<SSubarvore> folhas = FlorestaDoExercicio(e, {});
    std::sort(folhas.begin(), folhas.end(),
              [](const SSubarvore& a, const SSubarvore& b) { return a.Contagem > b.Contagem; });
    ASSERT_GT(folhas[1].Contagem, folhas.back().Contagem);
    Clica(j, j->PontoDoNo(folhas[0].Id));
    EXPECT_EQ(j->Escolhido(), folhas[0].Id);
    Clica(j, j->PontoDoNo(folhas[1].Id));
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✘"))) << j->Retorno().toStdString();
    EXPECT_TRUE(j->Retorno().contains(QStringLiteral("as duas menores contagens")));
    EXPECT_EQ(leitor.Ultimo(), j->Retorno());
    EXPECT_EQ(j->Placar(), QStringLiteral("Una as duas menores: 0 de 1"));

    // The program's own rounds, clicked: the forest shrinks by one a round, to one tree.
    j->BotaoProximo()->click();
    Pump();
    const std::vector<int> pares = j->Exercicio().Modelo.Ordem;
    const std::size_t inicio = FlorestaDoExercicio(j->Exercicio(), {}).size();
    for (std::size_t i = 0; i + 1 < pares.size(); i += 2) {
        Clica(j, j->PontoDoNo(pares[i]));
        Clica(j, j->PontoDoNo(pares[i + 1]));
        EXPECT_EQ(j->Resposta().Ordem.size(), i + 2);
        if (i + 2 < pares.size()) {
            EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("Até aqui")))
                << j->Retorno().toStdString();
        }
    }
    EXPECT_EQ(pares.size(), 2 * (inicio - 1));
    EXPECT_TRUE(j->Retorno().startsWith(QStringLiteral("✔"))) << j->Retorno().toStdString();
    EXPECT_EQ(j->Placar(), QStringLiteral("Una as duas menores: 1 de 2"));
    // "Mostrar Resposta" plays the program's own build of the code tree.
    const std::size_t janelas = frame->JanelasDeArvore().size();
    j->BotaoMostrar()->click();
    Pump();
    ASSERT_EQ(frame->JanelasDeArvore().size(), janelas + 1);
    CTocador* tocador = TocadorDaJanela(*frame->JanelasDeArvore().back());
    ASSERT_NE(tocador, nullptr);
    EXPECT_GE(tocador->Total(), static_cast<int>(pares.size() / 2));
    EXPECT_EQ(EscreveArvore(*frame->JanelasDeArvore().back()->ArvoreBinaria),
              j->Exercicio().Arvore);
    // The status bar tells the built tree the window holds, not the counts before the build
    // (once shown as "0 nós ... ✘ estrutura: a contagem do código ... ficou pendente após a
    // construção").
    const CArvoreBinaria& construida = *frame->JanelasDeArvore().back()->ArvoreBinaria;
    ASSERT_NE(BarraDe(*frame), nullptr);
    EXPECT_EQ(BarraDe(*frame)->Texto(), TextoDaBarra(construida, Verifica(construida)));
}

TEST_F(JanelaExercicio, MenuNovoExercicioEAbrirCodigo) {
    Dialogos dialogos;
    // "Novo Exercício": the kind "Heap" offers its own types only.
    dialogos.Responde([](QWidget* d) {
        auto caixas = d->findChildren<QComboBox*>();
        ASSERT_EQ(caixas.size(), 3);
        caixas[0]->setCurrentIndex(caixas[0]->findText(QStringLiteral("Heap")));
        QStringList tipos;
        for (int i = 0; i < caixas[1]->count(); ++i)
            tipos << caixas[1]->itemText(i);
        EXPECT_EQ(tipos,
                  (QStringList{QStringLiteral("Onde entra?"), QStringLiteral("Percurso"),
                               QStringLiteral("Qual o próximo passo?"),
                               QStringLiteral("Extraia o mínimo"), QStringLiteral("Insira K")}));
        caixas[1]->setCurrentIndex(1);
        Ok(d);
    });
    ChooseMenuItem(frame->HWindow, cm::NovoExercicio);
    Pump();
    ASSERT_EQ(Janelas().size(), 1u);
    EXPECT_EQ(Janelas()[0]->Exercicio().Codigo.Arvore, ETipoArvore::Heap);
    EXPECT_EQ(Janelas()[0]->Exercicio().Codigo.Tipo, ETipoExercicio::Percurso);

    // A bad code opens nothing and says why; a good one opens that exercise.
    dialogos.Responde([](QWidget* d) { DigitaEConfirma(d, QStringLiteral("VA-PINTE-9-1")); });
    dialogos.AceitaMensagens();
    ChooseMenuItem(frame->HWindow, cm::AbreCodigo);
    Pump();
    ASSERT_EQ(dialogos.mensagens.size(), 1u);
    EXPECT_NE(dialogos.mensagens[0].texto.find("dificuldade"), std::string::npos)
        << dialogos.mensagens[0].texto;
    EXPECT_EQ(Janelas().size(), 1u);
    dialogos.Responde([](QWidget* d) { DigitaEConfirma(d, QStringLiteral("va-pinte-2-81734")); });
    ChooseMenuItem(frame->HWindow, cm::AbreCodigo);
    Pump();
    ASSERT_EQ(Janelas().size(), 2u);
    bool achou = false;
    for (CJanelaExercicio* j : Janelas())
        achou = achou || EscreveCodigo(j->Exercicio().Codigo) == "VA-PINTE-2-81734";
    EXPECT_TRUE(achou);
}

TEST_F(JanelaExercicio, MenuFolhaParaImprimir) {
    QTemporaryDir pasta;
    const std::string caminho = pasta.filePath(QStringLiteral("lista.pdf")).toStdString();
    Dialogos dialogos;
    dialogos.Responde([](QWidget* d) {
        d->findChild<QSpinBox*>()->setValue(4);
        Ok(d);
    });
    dialogos.Responde([&caminho](QWidget* d) {
        ASSERT_NE(qobject_cast<QFileDialog*>(d), nullptr);
        DigitaEConfirma(d, QString::fromStdString(caminho));
    });
    ChooseMenuItem(frame->HWindow, cm::FolhaParaImprimir);
    Pump();
    EXPECT_TRUE(std::filesystem::is_regular_file(caminho));
    EXPECT_TRUE(std::filesystem::is_regular_file(
        pasta.filePath(QStringLiteral("lista-gabarito.pdf")).toStdString()));
}

// "quelvo --exercicio CODIGO": the program starts with that exercise open.
class InicioComExercicio : public JanelaExercicio {
protected:
    void SetUp() override {
        AbreNoInicio("VA-PERCURSO-3-99");
        JanelaExercicio::SetUp();
    }
};

TEST_F(InicioComExercicio, AbreOExercicioDoCodigo) {
    Pump();
    ASSERT_EQ(Janelas().size(), 1u);
    EXPECT_EQ(EscreveCodigo(Janelas()[0]->Exercicio().Codigo), "VA-PERCURSO-3-99");
    EXPECT_TRUE(Janelas()[0]->isVisible());
}

} // namespace
