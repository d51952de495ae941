// SPDX-License-Identifier: GPL-3.0-or-later

// The figure commands of a tree window as the user drives them: the menu items, Qt's export
// dialog answered as a user would (the filters, the 2x and background choices, the name typed),
// the file written, the failure message, the progress dialog of a large export and its cancel
// button, and the copy to the clipboard with Ctrl+C.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "arvoreva.h"
#include "comandos.h"
#include "exporta.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

using quelvo_test::Image;
using quelvo_test::Pump;
using quelvo_test::QuelvoApp;
namespace fs = std::filesystem;

namespace {

// What the export dialog showed when it came up.
struct SVisto {
    std::string titulo;
    QStringList filtros;
    bool fundo = false;
    bool recorte = false;
};

class ExportaJanela : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        ASSERT_TRUE(pasta.isValid());
        janela = Janelas().at(0);
        TamanhoCliente(janela, 500, 300);
        Escreve("50 30 70 20 40 60 80");
        ClicaFerramenta(16, 16);
        usuario.AceitaMensagens();
    }
    void TearDown() override {
        usuario.Esquece();
        QuelvoApp::TearDown();
    }

    std::string Em(const char* nome) const { return pasta.filePath(nome).toStdString(); }

    static QCheckBox* Escolha(QWidget* d, const char* inicio) {
        for (QCheckBox* c : d->findChildren<QCheckBox*>())
            if (c->text().startsWith(QString::fromUtf8(inicio)))
                return c;
        ADD_FAILURE() << "no choice " << inicio;
        return nullptr;
    }

    // Answers the next export dialog: the filter to choose (as a user picks it in the list),
    // the 2x choice, the crop, and the name to type; no name cancels it.
    void Responde(const char* filtro, bool dobro, std::optional<std::string> nome,
                  bool recortar = false) {
        usuario.Responde([this, filtro, dobro, nome, recortar](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            QCheckBox* comFundo = Escolha(d, "Manter o fundo");
            QCheckBox* duas = Escolha(d, "PNG com o dobro");
            QCheckBox* recorte = Escolha(d, "Recortar ao desenho");
            ASSERT_TRUE(comFundo != nullptr && duas != nullptr && recorte != nullptr);
            vistos.push_back({d->windowTitle().toStdString(), d->nameFilters(),
                              comFundo->isChecked(), recorte->isChecked()});
            recorte->setChecked(recortar);
            if (!nome) {
                quelvo_test::Cancela(d);
                return;
            }
            if (filtro != nullptr) {
                auto* tipos = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                ASSERT_NE(tipos, nullptr);
                const int i = tipos->findText(QString::fromLatin1(filtro));
                ASSERT_GE(i, 0) << filtro;
                tipos->setCurrentIndex(i);
                emit tipos->activated(i);
            }
            duas->setChecked(dobro);
            quelvo_test::DigitaEConfirma(d, QString::fromStdString(*nome));
        });
    }

    QTemporaryDir pasta;
    CQuelvoArvore* janela = nullptr;
    quelvo_test::Dialogos usuario;
    std::vector<SVisto> vistos;
};

} // namespace

TEST_F(ExportaJanela, TheArquivoMenuHoldsTheFigureItems) {
    const HMENU menu = GetMenu(frame->HWindow);
    const std::pair<UINT, const char*> itens[] = {
        {cm::ExportaFigura, "&Exportar Figura ..."},
        {cm::ExportaFiguraComFundo, "Exportar Figura com &Fundo ..."},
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

// The dialog: its title, the four filters, the background choice as the item sets it. What it
// answers is written: the window's drawing at 1x, twice the pixels at 2x, the filter's format
// and extension for a name without one, the extension's format otherwise; Cancel writes nothing.
TEST_F(ExportaJanela, ExportWritesWhatTheDialogAnswered) {
    const QImage tela = Image(janela->HWindow).convertToFormat(QImage::Format_RGB32);

    Responde(nullptr, false, std::nullopt);
    Comando(janela, cm::ExportaFigura);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].titulo, "Exportar Figura");
    EXPECT_EQ(vistos[0].filtros,
              (QStringList{"PNG (*.png)", "SVG (*.svg)", "PDF (*.pdf)", "TikZ (*.tex)"}));
    EXPECT_FALSE(vistos[0].fundo);
    EXPECT_TRUE(vistos[0].recorte);
    EXPECT_TRUE(fs::is_empty(pasta.path().toStdString()));

    // Cropped, the default: the window's drawing cut to the boxes and 10 pixels round them.
    Responde(nullptr, false, Em("recortada.png"), true);
    Comando(janela, cm::ExportaFiguraComFundo);
    SOpcoesFigura o = OpcoesDaJanela(*janela, true);
    const RECT area = GravaFigura(*janela->ArvoreBinaria, o).Area;
    const QImage recortada =
        QImage(QString::fromStdString(Em("recortada.png"))).convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(recortada.width(), 500);
    EXPECT_LT(recortada.height(), 300);
    EXPECT_EQ(recortada,
              tela.copy(area.left, area.top, area.right - area.left, area.bottom - area.top));
    fs::remove(Em("recortada.png"));

    Responde(nullptr, false, Em("fundo.png"));
    Comando(janela, cm::ExportaFiguraComFundo);
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_TRUE(vistos[2].fundo);
    EXPECT_EQ(QImage(QString::fromStdString(Em("fundo.png"))).convertToFormat(QImage::Format_RGB32),
              tela);

    Responde(nullptr, true, Em("dobro.png"));
    Comando(janela, cm::ExportaFigura);
    const QImage dobro(QString::fromStdString(Em("dobro.png")));
    EXPECT_EQ(dobro.size(), QSize(1000, 600));
    // White without the background: the window's background colour is nowhere.
    EXPECT_EQ(dobro.pixel(4, 590), qRgb(255, 255, 255));

    Responde("SVG (*.svg)", false, Em("sem-extensao"));
    Comando(janela, cm::ExportaFigura);
    QFile svg(QString::fromStdString(Em("sem-extensao.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains(">80</text>"));

    Responde("TikZ (*.tex)", false, Em("figura.pdf"));
    Comando(janela, cm::ExportaFigura);
    QFile pdf(QString::fromStdString(Em("figura.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    EXPECT_TRUE(usuario.mensagens.empty());
}

// A chain 2,000 levels below the window's tree, past the 16-bit rows of old: the window's SVG
// holds every key once, each lower than its parent; its PNG at 2x is past the budget and the
// message points to SVG or PDF.
TEST_F(ExportaJanela, ADeepChainExportsWholeAndItsTooLargePngIsRefused) {
    for (int k = 100; k < 2100; ++k)
        janela->ArvoreBinaria->Insere(k);
    InvalidateRect(janela->HWindow, nullptr, TRUE);
    Pump();
    Responde("SVG (*.svg)", false, Em("funda.svg"), true);
    Comando(janela, cm::ExportaFigura);
    QFile svg(QString::fromStdString(Em("funda.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    std::map<std::string, double> linhas;
    std::size_t textos = 0;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement() || xml.name() != u"text")
            continue;
        const double y = xml.attributes().value("y").toDouble();
        linhas[xml.readElementText().toStdString()] = y;
        ++textos;
    }
    ASSERT_FALSE(xml.hasError());
    EXPECT_EQ(textos, 2007u);
    ASSERT_EQ(linhas.size(), 2007u);
    for (int k = 100; k < 2100; ++k) {
        const std::string pai = std::to_string(k == 100 ? 80 : k - 1);
        ASSERT_GT(linhas[std::to_string(k)], linhas[pai]) << k;
    }
    EXPECT_GT(linhas["2099"], 32767 + 40000);

    Responde("PNG (*.png)", true, Em("funda.png"), true);
    Comando(janela, cm::ExportaFigura);
    EXPECT_FALSE(fs::exists(Em("funda.png")));
    ASSERT_EQ(usuario.mensagens.size(), 1u);
    EXPECT_NE(usuario.mensagens[0].texto.find("SVG ou PDF"), std::string::npos)
        << usuario.mensagens[0].texto;
}

TEST_F(ExportaJanela, AFailedExportSaysSoNamingTheFile) {
    const std::string caminho = Em("nao-existe/a.png");
    Responde(nullptr, false, caminho);
    Comando(janela, cm::ExportaFigura);
    ASSERT_EQ(usuario.mensagens.size(), 1u);
    EXPECT_EQ(usuario.mensagens[0].titulo, "Quelvo de Árvores");
    EXPECT_NE(usuario.mensagens[0].texto.find("\"" + caminho + "\""), std::string::npos)
        << usuario.mensagens[0].texto;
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
    usuario.Responde([&](QWidget* w) {
        mostrado = relogio.elapsed();
        auto* andamento = qobject_cast<QProgressDialog*>(w);
        ASSERT_NE(andamento, nullptr) << w->windowTitle().toStdString();
        QPushButton* cancelar = nullptr;
        for (QPushButton* b : andamento->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Cancelar"))
                cancelar = b;
        ASSERT_NE(cancelar, nullptr);
        quelvo_test::Clica(cancelar);
    });
    relogio.start();
    const SResultadoFigura r = ExportaFiguraDaJanela(
        *janela, SPedidoFigura{Em("grande.pdf"), EFormatoFigura::Pdf, 1, false, std::nullopt});
    EXPECT_EQ(r.Resultado, EResultadoFigura::Cancelado);
    EXPECT_GE(mostrado, 450) << "the progress dialog showed before half a second";
    EXPECT_TRUE(fs::is_empty(pasta.path().toStdString()));
    EXPECT_TRUE(usuario.mensagens.empty());
}

// A figure whose image would pass the budget is not copied as an empty clipboard without a
// word: the copy is refused with a message pointing to SVG or PDF.
TEST_F(ExportaJanela, ACopyPastTheImageBudgetSaysSoInsteadOfAnEmptyClipboard) {
    QGuiApplication::clipboard()->clear();
    janela->FatorLargura = 1000.0f;
    QAction* copia = MenuAction(GetMenu(frame->HWindow), cm::CopiaFigura);
    ASSERT_NE(copia, nullptr);
    // Widened to about 32767 pixels, and a chain of keys deep enough that the drawing the copy
    // is cropped to passes 256 MiB.
    TamanhoCliente(janela, 500, 2200);
    std::string cadeia;
    for (int k = 81; k <= 220; ++k)
        cadeia += std::to_string(k) + " ";
    Escreve(cadeia.c_str());
    ClicaFerramenta(16, 16);
    const SOpcoesFigura o = OpcoesDaJanela(*janela, false);
    const SFiguraArvore figura = GravaFigura(*janela->ArvoreBinaria, o);
    ASSERT_FALSE(ImagemCabe(figura.Largura(), figura.Altura()))
        << figura.Largura() << " x " << figura.Altura();
    copia->trigger();
    Pump();
    ASSERT_EQ(usuario.mensagens.size(), 1u);
    EXPECT_NE(usuario.mensagens[0].texto.find("Não foi possível copiar a figura: a imagem teria"),
              std::string::npos)
        << usuario.mensagens[0].texto;
    EXPECT_NE(usuario.mensagens[0].texto.find("SVG ou PDF"), std::string::npos);
}

// The copy: the figure as an image (the window's drawing on white, cropped) and as SVG.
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
    const RECT area = GravaFigura(*janela->ArvoreBinaria, OpcoesDaJanela(*janela, false)).Area;
    EXPECT_EQ(imagem.size(), QSize(area.right - area.left, area.bottom - area.top));
    EXPECT_LT(imagem.width(), 500);
    EXPECT_EQ(imagem.pixel(4, imagem.height() - 4), qRgb(255, 255, 255));
    const QByteArray svg = dados->data(QStringLiteral("image/svg+xml"));
    for (const char* chave : {">50</text>", ">20</text>", ">80</text>"})
        EXPECT_TRUE(svg.contains(chave)) << chave;
}

// The figure's choices sit in two rows: in one they made the dialog wider than a 1024-pixel
// screen (a classroom projector's), hiding "Salvar" and "Cancelar" past its edge.
TEST_F(ExportaJanela, TheDialogFitsA1024PixelScreen) {
    int largura = 0;
    usuario.Responde([&largura](QWidget* w) {
        largura = w->minimumSizeHint().width();
        w->close();
    });
    Comando(janela, cm::ExportaFigura);
    EXPECT_GT(largura, 0);
    EXPECT_LE(largura, 1000);
}

// "Cores:" starts at the scheme the windows show and the figure follows what is chosen there,
// the windows keeping theirs.
TEST_F(ExportaJanela, TheColoursChoiceStartsAtTheWindowsSchemeAndTheFigureFollowsIt) {
    const auto escolhe = [this](int cores, std::string nome, int* visto) {
        usuario.Responde([cores, nome, visto](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("CoresDaFigura"));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->count(), 2);
            EXPECT_EQ(combo->itemText(1).toStdString(), "Alto Contraste");
            *visto = combo->currentIndex();
            combo->setCurrentIndex(cores);
            // The window's whole area, so that its background is in the figure.
            auto* recorte = d->findChild<QCheckBox*>(QStringLiteral("recorte"));
            ASSERT_NE(recorte, nullptr);
            recorte->setChecked(false);
            quelvo_test::DigitaEConfirma(d, QString::fromStdString(nome));
        });
    };
    int visto = -1;
    escolhe(1, Em("hc.png"), &visto);
    Comando(janela, cm::ExportaFiguraComFundo);
    EXPECT_EQ(visto, 0);
    EXPECT_EQ(Ambiente->Esquema, EEsquema::Padrao);
    const QImage hc(QString::fromStdString(Em("hc.png")));
    ASSERT_FALSE(hc.isNull());
    // The window's background asked for, in high contrast: plain white, no picture.
    EXPECT_EQ(hc.pixel(4, 290), qRgb(255, 255, 255));

    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::CoresAltoContraste));
    quelvo_test::Pump();
    escolhe(0, Em("padrao.png"), &visto);
    Comando(janela, cm::ExportaFiguraComFundo);
    EXPECT_EQ(visto, 1);
    EXPECT_EQ(Ambiente->Esquema, EEsquema::AltoContraste);
    const QImage padrao(QString::fromStdString(Em("padrao.png")));
    ASSERT_FALSE(padrao.isNull());
    EXPECT_NE(padrao.pixel(4, 290), qRgb(255, 255, 255));
    EXPECT_TRUE(usuario.mensagens.empty());
}
