// SPDX-License-Identifier: GPL-3.0-or-later

// The figure of a tree window, as its Paint draws it: the export and copy commands, Qt's save
// dialog with the scale and background choices, the progress dialog and the failure message.
#include "exporta.h"

#include "ambiente.h"
#include "comandos.h"
#include "geral.h"
#include "imagens.h"
#include "messagebox.h"
#include "quelvo.h"
#include "window_qt.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>

#include <limits>

namespace {

struct SFiltro {
    const char* Texto;
    EFormatoFigura Formato;
    const char* Extensao;
};

constexpr SFiltro kFiltros[] = {{"PNG (*.png)", EFormatoFigura::Png, "png"},
                                {"SVG (*.svg)", EFormatoFigura::Svg, "svg"},
                                {"PDF (*.pdf)", EFormatoFigura::Pdf, "pdf"},
                                {"TikZ (*.tex)", EFormatoFigura::Tikz, "tex"}};

// The name gets the chosen filter's extension when it has none of the four, whether the filter
// was chosen before or after the name was typed.
class CDialogoFigura : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const auto i = nameFilters().indexOf(selectedNameFilter());
        if (i >= 0)
            setDefaultSuffix(QString::fromLatin1(kFiltros[i].Extensao));
        QFileDialog::accept();
    }
};

// Qt's save dialog with the four filters, and below them the 2x choice for PNG and the
// background choice. The format follows the name's extension, else the chosen filter, whose
// extension the name then gets.
std::optional<SPedidoFigura> Pergunta(QWidget* pai, bool fundo) {
    CDialogoFigura dialogo(pai, QCoreApplication::translate("Figuras", "Exportar Figura"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog, so that the two choices can sit in it.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    QStringList filtros;
    for (const SFiltro& f : kFiltros)
        filtros << QString::fromLatin1(f.Texto);
    dialogo.setNameFilters(filtros);
    dialogo.selectFile(QStringLiteral("arvore.png"));
    // Choosing another filter changes the extension of the name typed so far, when it is one of
    // the four: "arvore.png" becomes "arvore.svg".
    if (auto* nome = dialogo.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        QObject::connect(
            &dialogo, &QFileDialog::filterSelected, nome, [nome, filtros](const QString& filtro) {
                const auto i = filtros.indexOf(filtro);
                const QString texto = nome->text();
                const auto ponto = texto.lastIndexOf('.');
                if (i < 0 || ponto < 0 || !FormatoDoNome(texto.toStdString()))
                    return;
                nome->setText(texto.left(ponto + 1) + QString::fromLatin1(kFiltros[i].Extensao));
            });
    }

    auto* dobro = new QCheckBox(
        QCoreApplication::translate("Figuras", "PNG com o dobro de pixels (2×), para impressão"),
        &dialogo);
    auto* comFundo =
        new QCheckBox(QCoreApplication::translate("Figuras", "Manter o fundo da janela"), &dialogo);
    comFundo->setChecked(fundo);
    // The figure in either scheme, whatever the window shows: a handout in high contrast.
    auto* rotuloCores = new QLabel(QCoreApplication::translate("Figuras", "Cores:"), &dialogo);
    auto* cores = new QComboBox(&dialogo);
    cores->setObjectName(QStringLiteral("CoresDaFigura"));
    cores->addItem(QCoreApplication::translate("Figuras", "Padrão"));
    cores->addItem(QCoreApplication::translate("Figuras", "Alto Contraste"));
    cores->setCurrentIndex(Ambiente != nullptr && Ambiente->Esquema == EEsquema::AltoContraste);
    rotuloCores->setBuddy(cores);
    auto* recorte = new QCheckBox(
        QCoreApplication::translate(
            "Figuras", "Recortar ao desenho (margem de 10 pixels); sem ele, toda a área da janela"),
        &dialogo);
    recorte->setObjectName(QStringLiteral("recorte"));
    recorte->setChecked(true);
    // Two rows, so that the dialog fits a screen 1024 pixels wide.
    if (auto* grade = qobject_cast<QGridLayout*>(dialogo.layout())) {
        auto* linha = new QHBoxLayout;
        linha->addWidget(dobro);
        linha->addWidget(comFundo);
        linha->addWidget(rotuloCores);
        linha->addWidget(cores);
        linha->addStretch();
        grade->addLayout(linha, grade->rowCount(), 0, 1, grade->columnCount());
        auto* segunda = new QHBoxLayout;
        segunda->addWidget(recorte);
        segunda->addStretch();
        grade->addLayout(segunda, grade->rowCount(), 0, 1, grade->columnCount());
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;

    SPedidoFigura pedido;
    const QString caminho = dialogo.selectedFiles().first();
    const auto i = std::max<qsizetype>(0, filtros.indexOf(dialogo.selectedNameFilter()));
    pedido.Caminho = caminho.toStdString();
    // A name with another extension ("arvore.txt") is written in the chosen filter's format.
    pedido.Formato = FormatoDoNome(pedido.Caminho).value_or(kFiltros[i].Formato);
    pedido.Escala = dobro->isChecked() ? 2 : 1;
    pedido.Fundo = comFundo->isChecked();
    pedido.Cores = cores->currentIndex() == 1 ? EEsquema::AltoContraste : EEsquema::Padrao;
    pedido.Recorte = recorte->isChecked();
    return pedido;
}

QWidget* JanelaPrincipal(const CQuelvoArvore& janela) {
    return janela.Parent != nullptr ? TopWidgetOf(janela.Parent->HWindow) : nullptr;
}

void Avisa(CQuelvoArvore& janela, const std::string& utf8) {
    const std::string titulo =
        Cp1252FromUtf8(QCoreApplication::translate("Janela", "Quelvo de Árvores").toStdString());
    janela.GetModule()->ExecDialog(new TMessageBox(&janela, Cp1252FromUtf8(utf8).c_str(),
                                                   titulo.c_str(), MB_OK | MB_ICONEXCLAMATION));
}

void PerguntaEExporta(CQuelvoArvore& janela, bool fundo) {
    if (janela.ArvoreBinaria == nullptr)
        return;
    if (Ambiente == nullptr)
        CriaAmbiente(janela.HWindow);
    const std::optional<SPedidoFigura> pedido = Pergunta(JanelaPrincipal(janela), fundo);
    if (pedido)
        ExportaFiguraDaJanela(janela, *pedido);
}

} // namespace

SOpcoesFigura OpcoesDaJanela(const CQuelvoArvore& janela, bool fundo) {
    SOpcoesFigura o;
    RECT r;
    GetClientRect(janela.HWindow, &r);
    o.LarguraCliente = r.right - r.left;
    o.AlturaCliente = r.bottom - r.top;
    o.LarguraDesenho = janela.LarguraDesenho(o.LarguraCliente);
    o.Fundo = fundo;
    o.MargensDaJanela = true;
    // Whether the scheme shows the picture is asked when the figure is drawn, in its scheme.
    if (fundo && janela.Timbrado == 1)
        o.Figura = FiguraDeFundo();
    return o;
}

SResultadoFigura ExportaFiguraDaJanela(CQuelvoArvore& janela, const SPedidoFigura& pedido) {
    if (janela.ArvoreBinaria == nullptr)
        return {
            EResultadoFigura::Falhou,
            QCoreApplication::translate("Figuras", "Não há árvore para exportar.").toStdString()};
    QProgressDialog andamento(QCoreApplication::translate("Figuras", "Exportando a figura ..."),
                              QCoreApplication::translate("Figuras", "Cancelar"), 0, 1000,
                              JanelaPrincipal(janela));
    andamento.setWindowTitle(QCoreApplication::translate("Figuras", "Exportar Figura"));
    andamento.setWindowModality(Qt::WindowModal);
    // Shown here after half a second, not when Qt's estimate of the whole passes it, so that an
    // export that ends sooner never flashes a dialog.
    andamento.setMinimumDuration(std::numeric_limits<int>::max());
    andamento.setAutoClose(false);
    andamento.setAutoReset(false);
    QElapsedTimer relogio;
    relogio.start();
    SOpcoesFigura opcoes = OpcoesDaJanela(janela, pedido.Fundo);
    opcoes.Cores = pedido.Cores;
    opcoes.Recorte = pedido.Recorte;
    const bool outras = pedido.Cores && Ambiente != nullptr && Ambiente->Esquema != *pedido.Cores;
    const SResultadoFigura r =
        ExportaFigura(*janela.ArvoreBinaria, opcoes, pedido.Formato, pedido.Caminho, pedido.Escala,
                      [&andamento, &relogio](std::size_t feito, std::size_t total) {
                          if (!andamento.isVisible() && relogio.elapsed() >= 500)
                              andamento.show();
                          if (total > 0)
                              andamento.setValue(static_cast<int>(feito * 1000 / total));
                          // Once shown, its cancel button is heard between two steps even while the
                          // value stands still; before, the user's input waits, so the tree cannot
                          // change meanwhile.
                          if (andamento.isVisible())
                              QCoreApplication::processEvents();
                          return !andamento.wasCanceled();
                      });
    andamento.close();
    // The other scheme's fonts measured the keys anew: the window lays them out again as it shows
    // them.
    if (outras)
        InvalidateRect(janela.HWindow, nullptr, FALSE);
    if (r.Resultado == EResultadoFigura::Falhou)
        Avisa(janela, r.Mensagem);
    return r;
}

void CopiaFiguraDaJanela(CQuelvoArvore& janela) {
    if (janela.ArvoreBinaria == nullptr)
        return;
    if (Ambiente == nullptr)
        CriaAmbiente(janela.HWindow);
    const SOpcoesFigura o = OpcoesDaJanela(janela, false);
    // Never an empty clipboard without a word: an image past the budget is refused, and so is
    // one the memory cannot hold.
    const SFiguraArvore figura = GravaFigura(*janela.ArvoreBinaria, o);
    if (!ImagemCabe(figura.Largura(), figura.Altura())) {
        Avisa(
            janela,
            QCoreApplication::translate("Figuras", "Não foi possível copiar a figura: %1.")
                .arg(QString::fromStdString(MotivoImagemGrande(figura.Largura(), figura.Altura())))
                .toStdString());
        return;
    }
    QImage imagem = ImagemDaFigura(*janela.ArvoreBinaria, o);
    if (imagem.isNull()) {
        Avisa(janela, QCoreApplication::translate("Figuras",
                                                  "Não foi possível copiar a figura: falta memória "
                                                  "para a imagem; exporte a figura em SVG ou PDF.")
                          .toStdString());
        return;
    }
    auto* dados = new QMimeData;
    dados->setImageData(imagem);
    dados->setData(QStringLiteral("image/svg+xml"), SvgDaFigura(*janela.ArvoreBinaria, o));
    QGuiApplication::clipboard()->setMimeData(dados);
}

void InstalaComandosDeFigura(CQuelvoArvore& janela) {
    CQuelvoArvore* j = &janela;
    janela.RespondTo(CM_FIRST + cm::ExportaFigura, [j](TMessage&) { PerguntaEExporta(*j, false); });
    janela.RespondTo(CM_FIRST + cm::ExportaFiguraComFundo,
                     [j](TMessage&) { PerguntaEExporta(*j, true); });
    janela.RespondTo(CM_FIRST + cm::CopiaFigura, [j](TMessage&) { CopiaFiguraDaJanela(*j); });
}
