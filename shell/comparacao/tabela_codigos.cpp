// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabela_codigos.h"

#include "mdiframe.h"
#include "prefix.h"
#include "quelvo.h"
#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

// A figure with a decimal comma, as Portuguese writes it.
std::string Decimal(double v, int casas) {
    char s[64];
    std::snprintf(s, sizeof s, "%.*f", casas, v);
    std::string r = s;
    std::replace(r.begin(), r.end(), '.', ',');
    return r;
}

std::string Linha(const std::string& nome, const std::string& valor) {
    return nome + "\t" + valor + "\n";
}

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

std::string FigurasDaTabela(const STabelaCodigos& t) {
    std::string s;
    s += Linha("Comprimento do texto", std::to_string(t.Caracteres) + " caracteres");
    s += Linha("Sem compressão (8 bits por caractere)", std::to_string(t.BitsFixos) + " bits");
    if (t.Definida) {
        s += Linha("Codificado", std::to_string(t.BitsCodigo) + " bits");
        s += Linha("Taxa de compressão", Decimal(100.0 * t.Razao, 1) + " % do tamanho (" +
                                             Decimal(1.0 / t.Razao, 2) + " : 1)");
    } else {
        s += Linha("Codificado", t.Caracteres > 0
                                     ? "0 bits: com um só caractere a árvore tem um só nó e o "
                                       "código dele é vazio"
                                     : "0 bits: o texto está vazio");
        s += Linha("Taxa de compressão", "indefinida");
    }
    s += Linha("Comprimento médio do código", Decimal(t.Media, 3) + " bits por caractere");
    s += Linha("Entropia do texto (limite de Shannon)",
               Decimal(t.Entropia, 3) + " bits por caractere");
    s += Linha("Diferença", Decimal(t.Media - t.Entropia, 3) + " bits por caractere");
    return s;
}

namespace {

// A character as its table row names it: the blank by its name, which a table cell shows
// better than a sign the size of a letter; the others as the drawing shows them.
std::string NaTabela(unsigned char c) {
    return c == ' ' ? std::string("espaço") : FormaVisivel(c);
}

} // namespace

std::string TabelaComoTexto(const STabelaCodigos& t) {
    std::string s = "Caractere\tContagem\tCódigo\tComprimento\n";
    for (const SLinhaCodigo& l : t.Linhas)
        s += NaTabela(l.Caractere) + "\t" + std::to_string(l.Contagem) + "\t" +
             (l.TemFolha ? l.Codigo : "?") + "\t" + std::to_string(l.Codigo.size()) + "\n";
    // Appended apart: "\n" plus a temporary trips GCC 12's -Wrestrict at -O3.
    s += '\n';
    s += FigurasDaTabela(t);
    s += Linha("Texto codificado", t.Codificado);
    return s;
}

CTabelaCodigos::CTabelaCodigos(CMDIFrame& Frame, CQuelvoArvore& Janela, QWidget* Pai)
    : QDialog(Pai), frame_(Frame), janela_(&Janela) {
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tabela de Códigos — ") +
                   Q(Utf8FromCp1252(Janela.Title)).trimmed());
    auto* coluna = new QVBoxLayout(this);
    aviso_ = new QLabel(this);
    aviso_->setWordWrap(true);
    aviso_->hide();
    coluna->addWidget(aviso_);
    grade_ = new QTableWidget(0, 4, this);
    grade_->setHorizontalHeaderLabels({QStringLiteral("Caractere"), QStringLiteral("Contagem"),
                                       QStringLiteral("Código"), QStringLiteral("Comprimento")});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    coluna->addWidget(grade_, 1);
    figuras_ = new QLabel(this);
    figuras_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    coluna->addWidget(figuras_);
    coluna->addWidget(new QLabel(QStringLiteral("Texto codificado:"), this));
    bits_ = new QPlainTextEdit(this);
    bits_->setReadOnly(true);
    bits_->setWordWrapMode(QTextOption::WrapAnywhere);
    bits_->setMaximumHeight(90);
    coluna->addWidget(bits_);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* copiar = botoes->addButton(QStringLiteral("Copiar"), QDialogButtonBox::ActionRole);
    botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    connect(copiar, &QPushButton::clicked, this, [this] { Copia(); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::close);
    coluna->addWidget(botoes);
    resize(460, 520);
    Atualiza();
}

void CTabelaCodigos::Atualiza() {
    const std::vector<CQuelvoArvore*> abertas = frame_.JanelasDeArvore();
    if (janela_ != nullptr && std::find(abertas.begin(), abertas.end(), janela_) == abertas.end())
        janela_ = nullptr; // closed: never look at that address again
    const auto* arvore = janela_ != nullptr ? dynamic_cast<const CPrefix*>(janela_->ArvoreBinaria)
                                            : nullptr;
    if (arvore == nullptr) {
        tabela_ = STabelaCodigos();
        aviso_->setText(janela_ == nullptr
                            ? QStringLiteral("A janela desta tabela foi fechada.")
                            : QStringLiteral("A janela desta tabela não tem mais uma árvore "
                                             "de códigos de prefixo."));
        aviso_->show();
    } else {
        tabela_ = TabelaDeCodigos(*arvore);
        aviso_->hide();
    }
    grade_->setRowCount(static_cast<int>(tabela_.Linhas.size()));
    for (int i = 0; i < static_cast<int>(tabela_.Linhas.size()); ++i) {
        const SLinhaCodigo& l = tabela_.Linhas[static_cast<std::size_t>(i)];
        const QString codigo = !l.TemFolha        ? QStringLiteral("?")
                               : l.Codigo.empty() ? QStringLiteral("(vazio)")
                                                  : Q(l.Codigo);
        const QString celulas[4] = {Q(NaTabela(l.Caractere)), QString::number(l.Contagem), codigo,
                                    QString::number(l.Codigo.size())};
        for (int c = 0; c < 4; ++c)
            grade_->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    QString figuras;
    for (const QString& linha : Q(FigurasDaTabela(tabela_)).split('\n', Qt::SkipEmptyParts))
        figuras += linha.section('\t', 0, 0) + ": " + linha.section('\t', 1) + "\n";
    figuras_->setText(figuras.trimmed());
    bits_->setPlainText(Q(tabela_.Codificado));
}

void CTabelaCodigos::Copia() const {
    QApplication::clipboard()->setText(Q(TabelaComoTexto(tabela_)));
}

void AtualizaTabelasDeCodigos(CMDIFrame& Frame) {
    QMainWindow* principal = MainWindowOf(Frame.HWindow);
    if (principal == nullptr)
        return;
    for (QObject* filho : principal->children())
        if (auto* t = dynamic_cast<CTabelaCodigos*>(filho))
            t->Atualiza();
}

void MostraTabelaCodigos(CMDIFrame& Frame) {
    auto* janela = dynamic_cast<CQuelvoArvore*>(Frame.ActiveChild);
    QMainWindow* principal = MainWindowOf(Frame.HWindow);
    if (janela == nullptr || principal == nullptr ||
        dynamic_cast<CPrefix*>(janela->ArvoreBinaria) == nullptr)
        return;
    for (QObject* filho : principal->children())
        if (auto* t = dynamic_cast<CTabelaCodigos*>(filho); t != nullptr && t->Janela() == janela) {
            t->raise();
            t->activateWindow();
            return;
        }
    auto* tabela = new CTabelaCodigos(Frame, *janela, principal);
    tabela->show();
}
