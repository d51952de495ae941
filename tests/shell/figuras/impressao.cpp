// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the menu items and Ctrl+P, the tree (and the handout of a playback) printed to a
// PDF printer under the offscreen platform, read back for its pages and texts; the preview.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "comandos.h"
#include "impressao.h"
#include "mostra_passos.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

QString Roda(const char* programa, const QStringList& argumentos) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QString::fromLatin1(programa)), argumentos);
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Impressao : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        ASSERT_TRUE(pasta.isValid());
        janela = Janelas().at(0);
        TamanhoCliente(janela, 600, 400);
        Escreve("50 30 70 20 40 60 80");
        ClicaFerramenta(16, 16);
    }
    void TearDown() override {
        usuario.Esquece();
        LigaMostraPassos(*frame, false);
        QuelvoApp::TearDown();
    }
    // Prints to a PDF file; its text, or empty when poppler's tools are missing.
    QString ImprimeEmPdf(bool folheto, int& paginas) {
        const QString arquivo = pasta.filePath(QStringLiteral("impresso.pdf"));
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        EXPECT_TRUE(ImprimeNaImpressora(impressora, *janela, folheto));
        paginas = -1;
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            return {};
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(Roda("pdfinfo", {arquivo}));
        paginas = m.hasMatch() ? m.captured(1).toInt() : 0;
        return Roda("pdftotext", {arquivo, QStringLiteral("-")}).simplified();
    }

    QTemporaryDir pasta;
    CQuelvoArvore* janela = nullptr;
    quelvo_test::Dialogos usuario;
};

} // namespace

TEST_F(Impressao, TheArquivoMenuHoldsPrintAndPreview) {
    const HMENU menu = GetMenu(frame->HWindow);
    QAction* imprime = MenuAction(menu, cm::Imprime);
    QAction* previa = MenuAction(menu, cm::VisualizaImpressao);
    ASSERT_TRUE(imprime != nullptr && previa != nullptr);
    EXPECT_EQ(imprime->text().toStdString(), "Imprimir ...");
    EXPECT_EQ(imprime->shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_EQ(previa->text().toStdString(), "&Visualizar Impressão");

    // The preview comes up, titled, and draws its pages; closing it prints nothing.
    bool vista = false;
    usuario.Responde([&vista](QWidget* w) {
        auto* d = qobject_cast<QPrintPreviewDialog*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Visualizar Impressão"));
        vista = true;
        d->reject();
    });
    Comando(janela, cm::VisualizaImpressao);
    EXPECT_TRUE(vista);
}

// The tree on one page under the window's caption, every key in it as text.
TEST_F(Impressao, PrintsTheTreeUnderTheCaption) {
    int paginas = 0;
    const QString texto = ImprimeEmPdf(false, paginas);
    if (paginas < 0)
        GTEST_SKIP() << "pdfinfo e pdftotext (poppler-utils) não estão instalados";
    EXPECT_EQ(paginas, 1);
    char titulo[256] = {};
    GetWindowText(janela->HWindow, titulo, sizeof titulo);
    EXPECT_TRUE(texto.contains(QString::fromStdString(Utf8FromCp1252(titulo)))) << titulo;
    for (const char* chave : {"50", "30", "70", "20", "40", "60", "80"})
        EXPECT_TRUE(texto.contains(QString::fromLatin1(chave))) << chave;
}

// With a playback, the handout: two steps a page.
TEST_F(Impressao, PrintsTheHandoutOfAPlayback) {
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    Pump();
    Escreve("35");
    Comando(janela, cm::Insere);
    ASSERT_TRUE(TocadorDaJanela(*janela) != nullptr && TocadorDaJanela(*janela)->Ativo());
    const int n = TocadorDaJanela(*janela)->Total();
    int paginas = 0;
    const QString texto = ImprimeEmPdf(true, paginas);
    if (paginas < 0)
        GTEST_SKIP() << "pdfinfo e pdftotext (poppler-utils) não estão instalados";
    EXPECT_EQ(paginas, (n + 1) / 2);
    for (int i = 1; i <= n; ++i)
        EXPECT_TRUE(texto.contains(QStringLiteral("Passo %1 de %2").arg(i).arg(n))) << i;
}
