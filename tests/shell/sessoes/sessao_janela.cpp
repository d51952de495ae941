// SPDX-License-Identifier: GPL-3.0-or-later

// Sessions from the frame: every window's exact tree saved and opened again, damaged or newer
// files refused with a message and nothing changed, a failed save that keeps the old file, and
// the question when the frame closes with changed trees.
#include "support/quelvo_app.h"

#include "barra_estado.h"
#include "comandos.h"
#include "gdi.h"
#include "limites.h"
#include "regras.h"
#include "sessoes.h"
#include "texto_arvore.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

// Answers the next message box: checks its text holds `parte`, then presses `botao`.
void Responde(const QString& parte, QMessageBox::StandardButton botao, bool* visto) {
    QTimer::singleShot(0, [=] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr) << "no message box";
        EXPECT_TRUE(caixa->text().contains(parte)) << caixa->text().toStdString();
        *visto = true;
        caixa->button(botao)->click();
    });
}

void Grava(const QString& arquivo, const std::string& texto) {
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.data(), static_cast<qint64>(texto.size()));
}

std::string Le(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

class Sessao : public QuelvoApp {
protected:
    // Every window's tree, kind, caption, factor and background switch, and the entry field.
    std::vector<std::string> Estado() const {
        std::vector<std::string> out;
        for (CQuelvoArvore* j : Janelas()) {
            char titulo[128];
            GetWindowText(j->HWindow, titulo, sizeof titulo);
            out.push_back(EscreveArvore(*j->ArvoreBinaria) + titulo + "|" +
                          std::to_string(j->ArvoreSelecionada) + "|" +
                          std::to_string(j->FatorLargura) + "|" + std::to_string(j->Timbrado));
        }
        out.push_back(Texto());
        return out;
    }

    QTemporaryDir pasta;
};

// Two B-trees of other degrees than the default, a rotated green-yellow tree with its mark, a
// heap, a prefix-code tree: written by hand, opened, saved, opened again.
const char* const Varias = R"(quelvo-sessao 1
janela 1
fator 1.5
timbrado 0
geometria 10 20 400 300
arvore btree 3
b 30 2
b 10/20 0
b 40/50/60 0
fim
janela 2
fator 1
timbrado 1
geometria 40 50 420 310
arvore va
n 30 ed a
n 20 - vm
n 50 e v
n 40 - a
fim
janela 3
fator 1
timbrado 1
geometria 0 0 300 200
arvore heap
n 5 ed
n 7 - u
n 9 -
fim
janela 4
fator 2
timbrado 1
geometria 0 0 300 200
arvore btree 5
b 1/2/3/4 0
fim
entrada 1 2 3\tquatro
fim
)";

} // namespace

TEST_F(Sessao, AbreSalvaEAbreDeNovoIgual) {
    const QString um = pasta.filePath("um.quelvo");
    const QString dois = pasta.filePath("dois.quelvo");
    Grava(um, Varias);
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(um));
    ASSERT_EQ(Janelas().size(), 4u);
    EXPECT_EQ(Janelas()[0]->ArvoreSelecionada, cm::BTree);
    EXPECT_EQ(Janelas()[1]->ArvoreBinaria->Marcado->Chave, 20);
    const auto aberto = Estado();
    EXPECT_NE(aberto[0].find("B-Tree GM=3 (1)"), std::string::npos);

    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(dois));
    // A second opening replaces what is there and gives the same windows back.
    Grava(pasta.filePath("vazia.quelvo"), "quelvo-sessao 1\nentrada \nfim\n");
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(pasta.filePath("vazia.quelvo")));
    EXPECT_TRUE(Janelas().empty());
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(dois));
    EXPECT_EQ(Estado(), aberto);
    // The trees go on working as trees of their kind and degree.
    Escreve("70");
    Comando(Janelas()[0], cm::Insere);
    EXPECT_NE(EscreveArvore(*Janelas()[0]->ArvoreBinaria).find("b 40/50/60/70 0"),
              std::string::npos);
}

TEST_F(Sessao, ArvoreGiradaVoltaComAMesmaForma) {
    CQuelvoArvore* j = Ativa();
    Escreve("50 30 70 60 80");
    Comando(j, cm::Insere);
    Escreve("50");
    Comando(j, cm::Busca);
    Comando(j, cm::Sucessor);
    Comando(j, cm::Heap); // a kind change, undone: the tree is saved, not its history
    Comando(j, cm::Desfazer);
    const auto antes = Estado();
    const QString arquivo = pasta.filePath("girada.quelvo");
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
    Escreve("1");
    Comando(j, cm::Insere);
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
    EXPECT_EQ(Estado(), antes);
}

// A minimised or maximised window is saved with the place it goes back to, and opens again
// minimised or maximised; restored, it is where it was before.
TEST_F(Sessao, JanelaMinimizadaOuMaximizadaVoltaAoSeuLugar) {
    frame->CreateChild();
    Pump();
    ASSERT_EQ(Janelas().size(), 2u);
    for (const bool maximizada : {false, true}) {
        SCOPED_TRACE(maximizada ? "maximizada" : "minimizada");
        CQuelvoArvore* a = Janelas()[0];
        CQuelvoArvore* b = Janelas()[1];
        MoveWindow(a->HWindow, 30, 40, 300, 200, TRUE);
        MoveWindow(b->HWindow, 100, 60, 320, 240, TRUE);
        Pump();
        QWidget* fa = TopWidgetOf(a->HWindow);
        const QRect lugarDeA = fa->geometry();
        if (maximizada)
            fa->showMaximized();
        else
            fa->showMinimized();
        Pump();
        ASSERT_NE(fa->geometry(), lugarDeA);
        const QString arquivo = pasta.filePath("estado.quelvo");
        ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
        EXPECT_NE(Le(arquivo).find("geometria 30 40 300 200\nestado " +
                                   std::string(maximizada ? "maximizada" : "minimizada")),
                  std::string::npos)
            << Le(arquivo);

        ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
        Pump();
        ASSERT_EQ(Janelas().size(), 2u);
        QWidget* na = TopWidgetOf(Janelas()[0]->HWindow);
        QWidget* nb = TopWidgetOf(Janelas()[1]->HWindow);
        EXPECT_EQ(na->isMaximized(), maximizada);
        EXPECT_EQ(na->isMinimized(), !maximizada);
        EXPECT_FALSE(nb->isMinimized());
        if (!maximizada) { // a maximised child fills the area over its sibling
            EXPECT_EQ(nb->geometry(), QRect(100, 60, 320, 240));
        }
        na->showNormal();
        Pump();
        EXPECT_EQ(na->geometry(), lugarDeA);
        // Saved again, nothing says "estado" for windows shown normally.
        ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
        EXPECT_EQ(Le(arquivo).find("estado"), std::string::npos) << Le(arquivo);
    }
}

// The entry field's text is saved whole, also past the 999 characters the commands read.
TEST_F(Sessao, EntradaLongaVoltaInteira) {
    std::string longo;
    for (int i = 0; i < 499; ++i)
        longo += std::to_string(i % 10) + "\n";
    SetWindowText(EntradaWindow(), longo.c_str());
    // Edited once, the field reads its line ends as it holds them, two characters each.
    QPlainTextEdit* editor = EditWidgetOf(EntradaWindow());
    ASSERT_NE(editor, nullptr);
    editor->moveCursor(QTextCursor::End);
    editor->insertPlainText(QStringLiteral("5"));
    const std::string antes = TextoInteiro();
    ASSERT_GT(antes.size(), 999u);
    const QString arquivo = pasta.filePath("longa.quelvo");
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
    Escreve("1");
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
    EXPECT_EQ(TextoInteiro(), antes);
}

TEST_F(Sessao, ArquivoEstragadoOuNovoERecusadoSemMudarNada) {
    Escreve("10 20");
    Comando(Ativa(), cm::Insere);
    const auto antes = Estado();
    const struct {
        const char* nome;
        std::string texto;
        const char* motivo;
    } casos[] = {
        {"nova", "quelvo-sessao 2\nfim\n", "versão"},
        {"lixo", "isto não é uma sessão", "sessão"},
        {"cortada", std::string(Varias).substr(0, 120), "sessão"},
        {"btree_quebrada",
         "quelvo-sessao 1\njanela 1\nfator 1\ntimbrado 1\ngeometria 0 0 1 1\n"
         "arvore btree 2\nb 30 2\nb 40 0\nb 10 0\nfim\nentrada \nfim\n",
         "sessão"},
        {"ausente", "", "abrir"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString arquivo = pasta.filePath(QString::fromUtf8(caso.nome));
        if (!caso.texto.empty())
            Grava(arquivo, caso.texto);
        bool visto = false;
        Responde(QString::fromUtf8(caso.motivo), QMessageBox::Ok, &visto);
        EXPECT_FALSE(SessoesDe(*frame)->AbreSessao(arquivo));
        EXPECT_TRUE(visto);
        EXPECT_EQ(Estado(), antes);
    }
}

TEST_F(Sessao, SalvarQueFalhaDizENaoEstragaOAntigo) {
    const QString arquivo = pasta.filePath("ok.quelvo");
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
    const std::string antigo = Le(arquivo);
    ASSERT_FALSE(antigo.empty());
    bool visto = false;
    Responde(QStringLiteral("falta/s.quelvo"), QMessageBox::Ok, &visto);
    EXPECT_FALSE(SessoesDe(*frame)->SalvaSessao(pasta.filePath("falta/s.quelvo")));
    EXPECT_TRUE(visto);
    EXPECT_EQ(Le(arquivo), antigo);
}

TEST_F(Sessao, FecharComArvoresMudadasPergunta) {
    // Nothing changed yet: the frame closes without asking.
    EXPECT_TRUE(frame->CanClose());
    Escreve("10");
    Comando(Ativa(), cm::Insere);
    bool visto = false;
    Responde(QStringLiteral("Salvar as árvores antes de sair?"), QMessageBox::Cancel, &visto);
    EXPECT_FALSE(frame->CanClose());
    EXPECT_TRUE(visto);
    visto = false;
    Responde(QStringLiteral("Salvar as árvores antes de sair?"), QMessageBox::No, &visto);
    EXPECT_TRUE(frame->CanClose());
    EXPECT_TRUE(visto);
    // Saved, the trees count as unchanged again.
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(pasta.filePath("s.quelvo")));
    EXPECT_TRUE(frame->CanClose());
}

// One window's background switched off comes back off, and the others on.
TEST_F(Sessao, FundoDesligadoNumaJanelaVoltaDesligado) {
    frame->CreateChild();
    frame->CreateChild();
    ASSERT_EQ(Janelas().size(), 3u);
    Janelas()[1]->TrataTimbrado();
    const QString arquivo = pasta.filePath("fundo.quelvo");
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
    Janelas()[1]->TrataTimbrado();
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
    ASSERT_EQ(Janelas().size(), 3u);
    EXPECT_EQ(Janelas()[0]->Timbrado, 1);
    EXPECT_EQ(Janelas()[1]->Timbrado, 0);
    EXPECT_EQ(Janelas()[2]->Timbrado, 1);
}

// A FIFO, a device or a file past 256 MiB is refused at once with the reason, nothing read.
TEST_F(Sessao, ArquivoEspecialOuGrandeDemaisERecusadoComOMotivo) {
    const auto antes = Estado();
    const QString fifo = pasta.filePath("fila.quelvo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString grande = pasta.filePath("grande.quelvo");
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("quelvo-sessao 1\n");
        ASSERT_TRUE(f.resize((256LL << 20) + 1)); // sparse: nothing written past the start
    }
    const struct {
        QString arquivo;
        const char* motivo;
    } casos[] = {{fifo, "não é um arquivo comum"},
                 {QStringLiteral("/dev/zero"), "não é um arquivo comum"},
                 {grande, "tem mais de 256 MiB"}};
    alarm(20);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.arquivo.toStdString());
        bool visto = false;
        Responde(QString::fromUtf8(caso.motivo), QMessageBox::Ok, &visto);
        EXPECT_FALSE(SessoesDe(*frame)->AbreSessao(caso.arquivo));
        EXPECT_TRUE(visto);
        EXPECT_EQ(Estado(), antes);
    }
    alarm(0);
}

// A full disk: the save says why, the old session stays whole, and the trees stay unsaved, so
// that quitting still asks. A FIFO as the target is refused and stays a FIFO.
TEST_F(Sessao, DiscoCheioOuFifoNaoSalvamEAsArvoresSeguemPorSalvar) {
    const QString arquivo = pasta.filePath("velha.quelvo");
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
    const std::string antiga = Le(arquivo);
    Escreve("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    Comando(Ativa(), cm::Insere);
    ASSERT_TRUE(SessoesDe(*frame)->ArvoresMudaram());

    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    auto* const sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit pequeno = antes;
    pequeno.rlim_cur = static_cast<rlim_t>(antiga.size());
    bool visto = false;
    Responde(QStringLiteral("Não foi possível gravar \"%1\": o arquivo passaria do tamanho "
                            "permitido.")
                 .arg(arquivo),
             QMessageBox::Ok, &visto);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
    const bool salvou = SessoesDe(*frame)->SalvaSessao(arquivo);
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_FALSE(salvou);
    EXPECT_TRUE(visto);
    EXPECT_EQ(Le(arquivo), antiga);
    EXPECT_TRUE(SessoesDe(*frame)->ArvoresMudaram());

    const QString fifo = pasta.filePath("fila.quelvo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    visto = false;
    Responde(QStringLiteral("não é um arquivo comum"), QMessageBox::Ok, &visto);
    EXPECT_FALSE(SessoesDe(*frame)->SalvaSessao(fifo));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(QFileInfo(fifo).isFile() == false && QFileInfo::exists(fifo));
    EXPECT_TRUE(SessoesDe(*frame)->ArvoresMudaram());
}

// A tree at the node limit takes no more keys: the window says so, the tree still saves and
// opens, and the insertion is undone like any other.
TEST_F(Sessao, ArvoreNoLimiteDeNosNaoCresceESalvaEAbre) {
    std::string cadeia = "arvore bst\n";
    for (std::size_t i = 0; i + 2 < MaximoDeNos; ++i)
        cadeia += "n " + std::to_string(-30000 + static_cast<int>(i % 20000)) + " d\n";
    cadeia += "n -1 -\nfim\n";
    std::size_t pos = 0;
    std::string erro;
    CArvoreBinaria* arvore = LeArvore(cadeia, pos, erro);
    ASSERT_NE(arvore, nullptr) << erro;
    delete Ativa()->ArvoreBinaria;
    Ativa()->ArvoreBinaria = arvore;
    ASSERT_EQ(TamanhoDaArvore(*arvore), MaximoDeNos - 1);

    Escreve("5 6 7");
    Comando(Ativa(), cm::Insere);
    EXPECT_EQ(TamanhoDaArvore(*Ativa()->ArvoreBinaria), MaximoDeNos);
    EXPECT_EQ(Utf8FromCp1252(MensagemEstado(frame->HWindow)),
              "2 chaves não foram inseridas: a árvore chegou ao limite de 200000 nós.");
    const QString arquivo = pasta.filePath("limite.quelvo");
    ASSERT_TRUE(SessoesDe(*frame)->SalvaSessao(arquivo));
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
    EXPECT_EQ(TamanhoDaArvore(*Ativa()->ArvoreBinaria), MaximoDeNos);
    Escreve("8");
    Comando(Ativa(), cm::Insere);
    EXPECT_EQ(TamanhoDaArvore(*Ativa()->ArvoreBinaria), MaximoDeNos);
    // The insertion that reached the limit, undone, gives the tree before it.
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
    Ativa()->ArvoreBinaria->Deleta(5);
    Escreve("5");
    Comando(Ativa(), cm::Insere);
    ASSERT_TRUE(Ativa()->Historico.canUndo());
    Ativa()->Historico.undo();
    EXPECT_EQ(TamanhoDaArvore(*Ativa()->ArvoreBinaria), MaximoDeNos - 1);
    EXPECT_EQ(Ativa()->ArvoreBinaria->EstaContido(5), 0);
}

namespace {

// A B+ tree and a treap written by hand: the B+ leaves come back linked, the treap with its
// priorities and its generator, so that the window draws next what the saved tree would.
const char* const NovosTipos = R"(quelvo-sessao 1
janela 1
fator 1
timbrado 1
geometria 0 0 400 300
arvore bplus 2
b 30/50 3
b 10/20 0
b 30/40 0 m
b 50/60 0
fim
janela 2
fator 1
timbrado 1
geometria 0 0 400 300
arvore treap
semente 4242
n 50 ed r90
n 30 - r70
n 70 - r60
fim
entrada 15 55
fim
)";

} // namespace

TEST_F(Sessao, ArvoreBMaisETreapVoltamExatas) {
    const QString arquivo = pasta.filePath("novos.quelvo");
    Grava(arquivo, NovosTipos);
    ASSERT_TRUE(SessoesDe(*frame)->AbreSessao(arquivo));
    ASSERT_EQ(Janelas().size(), 2u);
    CQuelvoArvore* bmais = Janelas()[0];
    CQuelvoArvore* treap = Janelas()[1];
    EXPECT_EQ(bmais->ArvoreSelecionada, cm::BMais);
    EXPECT_EQ(treap->ArvoreSelecionada, cm::Treap);
    const auto estado = Estado();
    EXPECT_NE(estado[0].find(Cp1252FromUtf8("Árvore B+ GM=2 (1)")), std::string::npos);
    EXPECT_NE(estado[1].find("Treap (2)"), std::string::npos) << estado[1];
    const SVerificacao v = Verifica(*bmais->ArvoreBinaria);
    EXPECT_TRUE(v.Valida()) << v.Falha();
    // The range search walks the links the reading made.
    Comando(bmais, cm::Busca);
    EXPECT_EQ(Texto(), "4 chaves de 15 a 55: 20 30 40 50");

    // The treap draws on from the saved state.
    std::size_t pos = 0;
    std::string erro;
    const std::string texto =
        "arvore treap\nsemente 4242\nn 50 ed r90\nn 30 - r70\nn 70 - r60\nfim\n";
    std::unique_ptr<CArvoreBinaria> esperado(LeArvore(texto, pos, erro));
    ASSERT_NE(esperado, nullptr) << erro;
    for (const int k : {40, 60, 20})
        esperado->Insere(k);
    Escreve("40 60 20");
    Comando(treap, cm::Insere);
    EXPECT_EQ(EscreveArvore(*treap->ArvoreBinaria), EscreveArvore(*esperado));
}
