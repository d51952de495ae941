// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise mode of a tree window, offscreen: the exercise opens in a window of the frame
// that draws its tree, answered by clicks at 100 % and zoomed, the commands that would spoil it
// refused, and the mode left by "Encerrar" or by closing the window.
#include "support/quelvo_app.h"

#include "arvoreva.h"
#include "barra_estado.h"
#include "barra_regras.h"
#include "comandos.h"
#include "comparacao.h"
#include "instala.h"
#include "janela_exercicio.h"
#include "mdiframe.h"
#include "quelvo.h"
#include "texto_arvore.h"
#include "tipos_arvore.h"

#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace {

using namespace quelvo_test;

class ModoExercicio : public QuelvoApp {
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

    CExercicios& Feature() const {
        for (const auto& e : frame->Extensoes())
            if (auto* x = dynamic_cast<CExercicios*>(e.get()))
                return *x;
        throw std::logic_error("sem a feature");
    }

    // A point of the drawing clicked where the window shows it, at its zoom and scroll.
    void ClicaNoDesenho(CJanelaExercicio* j, QPoint p) const {
        ASSERT_GE(p.x(), 0);
        CQuelvoArvore* janela = j->JanelaDeArvore();
        const SVistaZoom v = janela->Vista();
        Clica(janela, static_cast<int>(v.Tela(p.x()) - v.X), static_cast<int>(v.Tela(p.y()) - v.Y));
    }

    std::string Estado() const { return Utf8FromCp1252(MensagemEstado(frame->HWindow)); }
};

TEST_F(ModoExercicio, AbreNumaJanelaDeArvoreComOEnunciadoPorCima) {
    CJanelaExercicio* j = Abre("BST-ONDE-2-123");
    CQuelvoArvore* janela = j->JanelaDeArvore();
    ASSERT_NE(janela, nullptr);
    const std::vector<CQuelvoArvore*> janelas = Janelas();
    EXPECT_NE(std::find(janelas.begin(), janelas.end(), janela), janelas.end());
    EXPECT_EQ(Feature().ExercicioDe(*janela), j);
    // The window holds and draws the exercise's tree; its caption names the exercise.
    EXPECT_EQ(EscreveArvore(*janela->ArvoreBinaria),
              EscreveArvore(*ArvoreDoExercicio(j->Exercicio())));
    auto* sub = qobject_cast<QMdiSubWindow*>(TopWidgetOf(janela->HWindow));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->windowTitle().contains(QStringLiteral("BST-ONDE-2-123")))
        << sub->windowTitle().toStdString();
    // The band is in the window, above the drawing, with its three buttons.
    QWidget* cliente = ClientWidgetOf(janela->HWindow);
    EXPECT_TRUE(sub->isAncestorOf(j));
    EXPECT_LE(j->mapTo(sub, QPoint(0, j->height())).y(), cliente->mapTo(sub, QPoint(0, 0)).y());
    for (QPushButton* b : {j->BotaoConferir(), j->BotaoMostrar(), j->BotaoProximo()})
        EXPECT_TRUE(b->isVisible());
    // Each empty place is a small dashed box the window draws over the tree, at any zoom: the
    // corner of the model's place is the box's dark grey.
    for (const double zoom : {1.0, 1.5}) {
        janela->MudaZoom(zoom, 0, 0);
        Pump();
        const QPoint c = j->PontoDoLugar(j->Exercicio().Modelo.No, j->Exercicio().Modelo.Lado);
        const SVistaZoom v = janela->Vista();
        const RECT t = janela->NaTela(RECT{static_cast<std::int16_t>(c.x() - 8), c.y() - 7,
                                           static_cast<std::int16_t>(c.x() + 8), c.y() + 7});
        EXPECT_EQ(
            Pixel(janela->HWindow, static_cast<int>(t.left - v.X), static_cast<int>(t.top - v.Y)),
            RGB(128, 128, 128))
            << zoom;
    }
}

TEST_F(ModoExercicio, CliquesCertosEErradosA100EComZoom) {
    for (const double zoom : {1.0, 1.75, 0.6}) {
        SCOPED_TRACE(zoom);
        // "Onde entra?": the other side first (wrong), then the model's place.
        CJanelaExercicio* onde = Abre("BST-ONDE-2-123");
        onde->JanelaDeArvore()->MudaZoom(zoom, 0, 0);
        Pump();
        const SResposta& m = onde->Exercicio().Modelo;
        QPoint errado(-1, -1);
        std::pair<int, int> lugar;
        for (const int k : onde->Exercicio().Chaves)
            for (const int lado : {-1, 1})
                if (errado.x() < 0 && std::pair{k, lado} != std::pair{m.No, m.Lado} &&
                    onde->PontoDoLugar(k, lado).x() >= 0) {
                    errado = onde->PontoDoLugar(k, lado);
                    lugar = {k, lado};
                }
        ClicaNoDesenho(onde, errado);
        EXPECT_EQ(std::pair(onde->Resposta().No, onde->Resposta().Lado), lugar);
        onde->BotaoConferir()->click();
        EXPECT_TRUE(onde->Retorno().startsWith(QStringLiteral("✘")));
        onde->BotaoProximo()->click();
        Pump();
        const SResposta& m2 = onde->Exercicio().Modelo;
        ClicaNoDesenho(onde,
                       m2.Lado != 0 ? onde->PontoDoLugar(m2.No, m2.Lado) : onde->PontoDoNo(m2.No));
        onde->BotaoConferir()->click();
        EXPECT_TRUE(onde->Retorno().startsWith(QStringLiteral("✔")))
            << onde->Retorno().toStdString();

        // "Pinte a árvore": a click switches the node's colour in the window's own tree.
        CJanelaExercicio* pinte = Abre("VA-PINTE-1-3");
        pinte->JanelaDeArvore()->MudaZoom(zoom, 0, 0);
        Pump();
        const int chave = pinte->JanelaDeArvore()->ArvoreBinaria->Raiz->Chave;
        const auto cor = [pinte] {
            return Cor(static_cast<CNoVA*>(pinte->JanelaDeArvore()->ArvoreBinaria->Raiz));
        };
        const ECor antes = cor();
        ClicaNoDesenho(pinte, pinte->PontoDoNo(chave));
        EXPECT_NE(cor(), antes);

        // "Percurso": a wrong first click is told at once, the right order is accepted.
        CJanelaExercicio* percurso = Abre("HEAP-PERCURSO-1-77");
        percurso->JanelaDeArvore()->MudaZoom(zoom, 0, 0);
        Pump();
        const std::vector<int> ordem = percurso->Exercicio().Modelo.Ordem;
        ClicaNoDesenho(percurso, percurso->PontoDoNo(ordem[1]));
        EXPECT_TRUE(percurso->Retorno().startsWith(QStringLiteral("✘")));
        percurso->BotaoProximo()->click();
        Pump();
        for (const int k : percurso->Exercicio().Modelo.Ordem)
            ClicaNoDesenho(percurso, percurso->PontoDoNo(k));
        EXPECT_TRUE(percurso->Retorno().startsWith(QStringLiteral("✔")))
            << percurso->Retorno().toStdString();

        // "Una as duas menores": the forest the exercise draws in the tree's place, hit zoomed.
        CJanelaExercicio* una = Abre("PREFIX-UNA-1-4");
        una->JanelaDeArvore()->MudaZoom(zoom, 0, 0);
        Pump();
        const std::vector<int> pares = una->Exercicio().Modelo.Ordem;
        ASSERT_GE(pares.size(), 2u);
        ClicaNoDesenho(una, una->PontoDoNo(pares[0]));
        ClicaNoDesenho(una, una->PontoDoNo(pares[1]));
        EXPECT_EQ(una->Resposta().Ordem, std::vector<int>(pares.begin(), pares.begin() + 2));
    }
}

TEST_F(ModoExercicio, ComandosQueEstragariamSaoRecusados) {
    CJanelaExercicio* j = Abre("BST-ONDE-2-123");
    CQuelvoArvore* janela = j->JanelaDeArvore();
    const std::string arvore = EscreveArvore(*janela->ArvoreBinaria);
    Escreve("50 51 52");
    for (const UINT id : {cm::Insere, cm::Deleta, cm::Sucessor, cm::Anterior,
                          static_cast<UINT>(TiposDeArvore()[1].Comando), cm::Desfazer}) {
        MostraMensagemEstado(frame->HWindow, "");
        Comando(janela, id);
        EXPECT_EQ(EscreveArvore(*janela->ArvoreBinaria), arvore) << id;
        EXPECT_NE(Estado().find("Modo de exercício"), std::string::npos) << id << Estado();
    }
    EXPECT_EQ(Feature().ExercicioDe(*janela), j);
    // The view's commands still work there, and other windows take the tree commands.
    Comando(janela, cm::AumentaZoom);
    EXPECT_GT(janela->Zoom, 1.0);
    CQuelvoArvore* outra = Janelas().front();
    ASSERT_NE(outra, janela);
    Comando(outra, cm::Insere);
    EXPECT_NE(EscreveArvore(*outra->ArvoreBinaria).find("51"), std::string::npos);
    // "Em Todas as Janelas" passes the exercise by.
    Escreve("77");
    frame->ParaTodas(cm::Insere);
    Pump();
    EXPECT_EQ(EscreveArvore(*janela->ArvoreBinaria), arvore);
    EXPECT_NE(EscreveArvore(*outra->ArvoreBinaria).find("77"), std::string::npos);

    // In "Conserte a árvore" the window's rotations are the exercise's moves.
    CJanelaExercicio* c = Abre("VA-CONSERTE-1-4");
    const SMovimento m = c->Exercicio().Modelo.Movimentos.front();
    ClicaNoDesenho(c, c->PontoDoNo(m.Chave));
    ASSERT_EQ(c->Escolhido(), m.Chave);
    if (m.Tipo != EPasso::Recolore) {
        Comando(c->JanelaDeArvore(), m.Tipo == EPasso::RotacionaEsq ? cm::Sucessor : cm::Anterior);
        EXPECT_EQ(c->Resposta().Movimentos, std::vector<SMovimento>{m});
    }
}

TEST_F(ModoExercicio, EncerrarEFecharDeixamOModo) {
    CJanelaExercicio* j = Abre("BST-PERCURSO-1-5");
    CQuelvoArvore* janela = j->JanelaDeArvore();
    ASSERT_NE(j->BotaoEncerrar(), nullptr);
    j->BotaoEncerrar()->click();
    // Until it is deleted the band has no tree: a click or a button that still reaches it
    // (a queued event, a test's hand) does nothing.
    const std::string antesDoClique = EscreveArvore(*janela->ArvoreBinaria);
    j->Clica(janela->ArvoreBinaria->Raiz->Coord.Coluna, janela->ArvoreBinaria->Raiz->Coord.Linha);
    for (QPushButton* b : {j->BotaoConferir(), j->BotaoMostrar(), j->BotaoProximo()})
        b->click();
    EXPECT_EQ(EscreveArvore(*janela->ArvoreBinaria), antesDoClique);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Pump();
    EXPECT_EQ(Feature().ExercicioDe(*janela), nullptr);
    // The class has no meta-object of its own, so findChildren would take any widget.
    for (QWidget* w : TopWidgetOf(janela->HWindow)->findChildren<QWidget*>())
        EXPECT_EQ(dynamic_cast<CJanelaExercicio*>(w), nullptr);
    // A tree window like any other now: the commands run, clicks mark nodes.
    Escreve("999");
    Comando(janela, cm::Insere);
    EXPECT_NE(EscreveArvore(*janela->ArvoreBinaria).find("999"), std::string::npos);

    // Closed in the mode, the window goes with its exercise; the frame goes on.
    CJanelaExercicio* k = Abre("VA-PINTE-1-3");
    CQuelvoArvore* segunda = k->JanelaDeArvore();
    const std::size_t antes = Janelas().size();
    Comando(segunda, cm::FechaJanela);
    Pump();
    EXPECT_EQ(Janelas().size(), antes - 1);
    CJanelaExercicio* l = Abre("VA-PINTE-1-3");
    ASSERT_NE(l->JanelaDeArvore(), nullptr);
    EXPECT_EQ(Feature().ExercicioDe(*l->JanelaDeArvore()), l);
}

// Whether the tree keeps its rules is what "Pinte a árvore" and "Conserte a árvore" ask: the
// status bar tells only what the tree is while the exercise is open, after any command too, and
// its verdict again once the mode is left.
TEST_F(ModoExercicio, OVereditoDasRegrasFicaEscondidoNoModoEVoltaAoEncerrar) {
    const auto veredito = [this] {
        const std::string t = BarraDe(*frame)->Texto();
        return t.find("✔") != std::string::npos || t.find("✘") != std::string::npos;
    };
    ASSERT_TRUE(veredito()) << BarraDe(*frame)->Texto();
    for (const char* codigo : {"VA-PINTE-1-3", "VA-CONSERTE-1-4"}) {
        SCOPED_TRACE(codigo);
        CJanelaExercicio* j = Abre(codigo);
        CQuelvoArvore* janela = j->JanelaDeArvore();
        ASSERT_EQ(dynamic_cast<CQuelvoArvore*>(frame->ActiveChild), janela);
        EXPECT_FALSE(veredito()) << BarraDe(*frame)->Texto();
        EXPECT_FALSE(BarraDe(*frame)->Texto().empty());
        for (const UINT id : {cm::AumentaZoom, cm::Insere, cm::Sucessor}) {
            Comando(janela, id);
            EXPECT_FALSE(veredito()) << id << ' ' << BarraDe(*frame)->Texto();
        }
        // Nor does a click on the message mark the node that breaks a rule.
        EXPECT_FALSE(BarraDe(*frame)->MarcaViolacao());
        j->BotaoEncerrar()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Pump();
        EXPECT_TRUE(veredito()) << BarraDe(*frame)->Texto();
    }
}

} // namespace
