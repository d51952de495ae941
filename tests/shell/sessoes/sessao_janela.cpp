// Sessions from the frame: every window's exact tree saved and opened again, damaged or newer
// files refused with a message and nothing changed, a failed save that keeps the old file, and
// the question when the frame closes with changed trees.
#include "support/quelvo_app.h"

#include "sessoes.h"
#include "texto_arvore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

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
        {"btree_quebrada", "quelvo-sessao 1\njanela 1\nfator 1\ntimbrado 1\ngeometria 0 0 1 1\n"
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
