// SPDX-License-Identifier: GPL-3.0-or-later
// "Arquivo → Exportar Passos ..." as the user drives it: the menu item, the message when the
// window has no playback, the dialog's choices answered, and the file they ask for.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "comandos.h"
#include "mostra_passos.h"
#include "passos_figuras.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>

#include <string>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

class PassosJanela : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        ASSERT_TRUE(pasta.isValid());
        janela = Janelas().at(0);
        TamanhoCliente(janela, 600, 400);
        Escreve("50 30 70 20 40 60 80");
        ClicaFerramenta(16, 16);
        usuario.AceitaMensagens();
    }
    void TearDown() override {
        usuario.Esquece();
        LigaMostraPassos(*frame, false);
        QuelvoApp::TearDown();
    }
    // The next "Exportar Passos" dialog: the output chosen by its text, the steps a page, the
    // name typed; no name cancels it.
    void Responde(const char* saida, int porPagina, const std::string& nome) {
        usuario.Responde([=](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("ExportarPassos"));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Exportar Passos"));
            auto* s = w->findChild<QComboBox*>(QStringLiteral("saida"));
            auto* p = w->findChild<QComboBox*>(QStringLiteral("porPagina"));
            auto* c = w->findChild<QLineEdit*>(QStringLiteral("caminho"));
            ASSERT_TRUE(s != nullptr && p != nullptr && c != nullptr);
            const int i = s->findText(QString::fromUtf8(saida));
            ASSERT_GE(i, 0) << saida;
            s->setCurrentIndex(i);
            // The steps a page count for the handout only.
            EXPECT_EQ(p->isEnabled(), i == 0);
            p->setCurrentIndex(p->findText(QString::number(porPagina)));
            c->setText(QString::fromStdString(nome));
            quelvo_test::Aperta(w, QDialogButtonBox::AcceptRole);
        });
    }
    std::string Em(const char* nome) const { return pasta.filePath(nome).toStdString(); }

    QTemporaryDir pasta;
    CQuelvoArvore* janela = nullptr;
    quelvo_test::Dialogos usuario;
};

} // namespace

// The item is on while the active window shows a playback: off at first, on once a command
// played its steps, off again when the playback ends or another window without one is active.
TEST_F(PassosJanela, TheArquivoMenuHoldsTheItemOnWhileAPlaybackIsShown) {
    QAction* acao = MenuAction(GetMenu(frame->HWindow), cm::ExportaPassos);
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text().toStdString(), "Exportar &Passos ...");
    EXPECT_FALSE(acao->isEnabled());

    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    Escreve("35");
    Comando(janela, cm::Insere);
    ASSERT_TRUE(TocadorDaJanela(*janela) != nullptr && TocadorDaJanela(*janela)->Ativo());
    EXPECT_TRUE(acao->isEnabled());

    frame->RouteCommand(24339); // a new window, active, with nothing played
    Pump();
    EXPECT_FALSE(acao->isEnabled());
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 3841)); // window 1 again
    Pump();
    EXPECT_TRUE(acao->isEnabled());
    TocadorDaJanela(*janela)->Encerra();
    EXPECT_FALSE(acao->isEnabled());

    // Sent to the window anyway, it asks nothing; a message says how to record a playback.
    Comando(janela, cm::ExportaPassos);
    ASSERT_EQ(usuario.mensagens.size(), 1u);
    EXPECT_NE(usuario.mensagens[0].texto.find("Mostrar Passos"), std::string::npos)
        << usuario.mensagens[0].texto;
}

// With a playback: the handout, two steps a page, and the GIF the dialog asks for; the
// handout's title is the window's caption.
TEST_F(PassosJanela, ExportWritesWhatTheDialogAnswered) {
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    Escreve("35");
    Comando(janela, cm::Insere);
    ASSERT_NE(TocadorDaJanela(*janela), nullptr);
    ASSERT_TRUE(TocadorDaJanela(*janela)->Ativo());

    Responde("Folheto em PDF", 2, Em("folheto.pdf"));
    Comando(janela, cm::ExportaPassos);
    EXPECT_FALSE(usuario.Esperando());
    QFile pdf(QString::fromStdString(Em("folheto.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Six steps, two a page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                  bytes.count("/Type /Page "),
              3);

    Responde("Animação GIF", 1, Em("passos.gif"));
    Comando(janela, cm::ExportaPassos);
    QFile gif(QString::fromStdString(Em("passos.gif")));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gif.read(6) == "GIF89a");
    EXPECT_TRUE(usuario.mensagens.empty());
}

// The speed is written the Brazilian way, "1,50", like every other number of the program, on a
// system whose locale writes "1.50".
TEST_F(PassosJanela, TheSpeedIsWrittenWithADecimalComma) {
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    Escreve("35");
    Comando(janela, cm::Insere);
    QString texto;
    usuario.Responde([&texto](QWidget* w) {
        auto* v = w->findChild<QDoubleSpinBox*>(QStringLiteral("velocidade"));
        ASSERT_NE(v, nullptr);
        v->setValue(1.5);
        texto = v->text();
        w->close();
    });
    Comando(janela, cm::ExportaPassos);
    QLocale::setDefault(antes);
    EXPECT_EQ(texto.toStdString(), "1,50 passos por segundo");
}
