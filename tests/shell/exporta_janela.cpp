// The figure commands of a tree window as the user drives them: the menu items, the answers of
// the export dialog (replaced by the test), the file written, the failure message, the progress
// dialog of a large export and its cancel button, and the copy to the clipboard with Ctrl+C.
#include "support/quelvo_app.h"

#include "arvoreva.h"
#include "comandos.h"
#include "exporta.h"
#include "messagebox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

using quelvo_test::Image;
using quelvo_test::Pump;
using quelvo_test::QuelvoApp;
namespace fs = std::filesystem;

namespace {

class ExportaJanela : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        ASSERT_TRUE(pasta.isValid());
        janela = Janelas().at(0);
        TamanhoCliente(janela, 500, 300);
        Escreve("50 30 70 20 40 60 80");
        ClicaFerramenta(16, 16);
        DefinePerguntaFigura([this](QWidget*, bool fundo) -> std::optional<SPedidoFigura> {
            perguntas.push_back(fundo);
            if (!resposta)
                return std::nullopt;
            SPedidoFigura p = *resposta;
            p.Fundo = p.Fundo || fundo;
            return p;
        });
        SetDialogAnswerer([this](TDialog& d) {
            if (auto* m = dynamic_cast<TMessageBox*>(&d))
                mensagens.push_back(m->Text);
            return IDOK;
        });
    }
    void TearDown() override {
        DefinePerguntaFigura({});
        QuelvoApp::TearDown();
    }

    std::string Em(const char* nome) const { return pasta.filePath(nome).toStdString(); }

    QTemporaryDir pasta;
    CQuelvoArvore* janela = nullptr;
    std::optional<SPedidoFigura> resposta;
    std::vector<bool> perguntas; // the background choice each dialog started with
    std::vector<std::string> mensagens;
};

} // namespace

TEST_F(ExportaJanela, TheArquivoMenuHoldsTheFigureItems) {
    const HMENU menu = GetMenu(frame->HWindow);
    const std::pair<UINT, const char*> itens[] = {
        {cm::ExportaFigura, "Exportar Figura ..."},
        {cm::ExportaFiguraComFundo, "Exportar Figura com Fundo ..."},
        {cm::CopiaFigura, "Copiar Figura"}};
    for (const auto& [id, texto] : itens) {
        SCOPED_TRACE(texto);
        QAction* acao = MenuAction(menu, id);
        ASSERT_NE(acao, nullptr);
        EXPECT_EQ(acao->text().toStdString(), texto);
        EXPECT_TRUE(acao->isEnabled());
    }
    EXPECT_EQ(MenuAction(menu, cm::CopiaFigura)->shortcut(), QKeySequence(QKeySequence::Copy));
}

// Each item asks with its background choice and writes what the dialog answered: the window's
// drawing at 1x, twice as many pixels at 2x; a cancelled dialog writes nothing.
TEST_F(ExportaJanela, ExportWritesWhatTheDialogAnswered) {
    const QImage tela = Image(janela->HWindow).convertToFormat(QImage::Format_RGB32);

    Comando(janela, cm::ExportaFigura);
    EXPECT_EQ(perguntas, std::vector<bool>{false});
    EXPECT_TRUE(fs::is_empty(pasta.path().toStdString()));

    resposta = SPedidoFigura{Em("fundo.png"), EFormatoFigura::Png, 1, false};
    Comando(janela, cm::ExportaFiguraComFundo);
    EXPECT_EQ(perguntas, (std::vector<bool>{false, true}));
    EXPECT_EQ(QImage(QString::fromStdString(Em("fundo.png"))).convertToFormat(QImage::Format_RGB32),
              tela);

    resposta = SPedidoFigura{Em("dobro.png"), EFormatoFigura::Png, 2, false};
    Comando(janela, cm::ExportaFigura);
    const QImage dobro(QString::fromStdString(Em("dobro.png")));
    EXPECT_EQ(dobro.size(), QSize(1000, 600));
    // White without the background: the window's background colour is nowhere.
    EXPECT_EQ(dobro.pixel(4, 590), qRgb(255, 255, 255));

    resposta = SPedidoFigura{Em("a.svg"), EFormatoFigura::Svg, 1, false};
    Comando(janela, cm::ExportaFigura);
    QFile svg(QString::fromStdString(Em("a.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(">80</text>"));
    EXPECT_TRUE(mensagens.empty());
}

TEST_F(ExportaJanela, AFailedExportSaysSoNamingTheFile) {
    const std::string caminho = Em("nao-existe/a.pdf");
    resposta = SPedidoFigura{caminho, EFormatoFigura::Pdf, 1, false};
    Comando(janela, cm::ExportaFigura);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(Utf8FromCp1252(mensagens[0].c_str()).find("\"" + caminho + "\""), std::string::npos)
        << mensagens[0];
}

// A 30,000-node tree to PDF takes seconds: the progress dialog shows after half a second, and
// its cancel button stops the export, which leaves no file.
TEST_F(ExportaJanela, LargeExportShowsProgressAndCancelLeavesNoFile) {
    auto* grande = new CArvoreVA();
    std::mt19937 gen(5u);
    std::uniform_int_distribution<int> chave(-32768, 32767);
    for (int i = 0; i < 30000; ++i)
        grande->Insere(chave(gen));
    delete janela->ArvoreBinaria;
    janela->ArvoreBinaria = grande;

    QElapsedTimer relogio;
    qint64 mostrado = -1;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w); d != nullptr && d->isVisible()) {
                if (mostrado < 0)
                    mostrado = relogio.elapsed();
                d->cancel();
            }
    });
    vigia.start();
    relogio.start();
    const SResultadoFigura r = ExportaFiguraDaJanela(
        *janela, SPedidoFigura{Em("grande.pdf"), EFormatoFigura::Pdf, 1, false});
    vigia.stop();
    EXPECT_EQ(r.Resultado, EResultadoFigura::Cancelado);
    EXPECT_GE(mostrado, 450) << "the progress dialog showed before half a second";
    EXPECT_TRUE(fs::is_empty(pasta.path().toStdString()));
    EXPECT_TRUE(mensagens.empty());
}

// The copy: the figure as an image (the window's drawing on white) and as SVG.
TEST_F(ExportaJanela, CopyPutsTheImageAndTheSvgOnTheClipboard) {
    QGuiApplication::clipboard()->clear();
    QAction* copia = MenuAction(GetMenu(frame->HWindow), cm::CopiaFigura);
    ASSERT_NE(copia, nullptr);
    copia->trigger();
    Pump();
    const QMimeData* dados = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(dados, nullptr);
    ASSERT_TRUE(dados->hasImage());
    const QImage imagem = qvariant_cast<QImage>(dados->imageData());
    EXPECT_EQ(imagem.size(), QSize(500, 300));
    EXPECT_EQ(imagem.pixel(4, 290), qRgb(255, 255, 255));
    const QByteArray svg = dados->data(QStringLiteral("image/svg+xml"));
    for (const char* chave : {">50</text>", ">20</text>", ">80</text>"})
        EXPECT_TRUE(svg.contains(chave)) << chave;
}
