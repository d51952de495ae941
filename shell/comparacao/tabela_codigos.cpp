// SPDX-License-Identifier: GPL-3.0-or-later

#include "tabela_codigos.h"

#include "mdiframe.h"
#include "prefix.h"
#include "quelvo.h"
#include "traducao.h"
#include "widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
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

// A figure with a decimal comma, as Portuguese writes it; a point in English.
std::string Decimal(double v, int casas) {
    char s[64];
    std::snprintf(s, sizeof s, "%.*f", casas, v);
    std::string r = s;
    // Every language but English gets the comma: 57.14 with one place gives "57,1", and "57.1" in
    // English.
    if (IdiomaInstalado() != EIdioma::Ingles)
        std::replace(r.begin(), r.end(), '.', ',');
    return r;
}

// The text arrives here in a variable, where Qt's extraction tool cannot see it, so callers wrap
// their literals in QT_TRANSLATE_NOOP. The context there must be "TabelaCodigos" as well, or the
// lookup finds no translation.
std::string Tr(const char* texto) {
    return QCoreApplication::translate("TabelaCodigos", texto).toStdString();
}

// `modelo` in the language installed with its %1 filled.
std::string Tr(const char* modelo, const std::string& valor) {
    // The translation is looked up with %1 still in place, as that is the form the catalogue
    // holds; the value goes in afterwards.
    return QCoreApplication::translate("TabelaCodigos", modelo)
        .arg(QString::fromStdString(valor))
        .toStdString();
}

// The tab and the newline are what Atualiza splits on to lay out the label, and what keeps the
// columns apart in the copied text.
std::string Linha(const std::string& nome, const std::string& valor) {
    return nome + "\t" + valor + "\n";
}

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

std::string FigurasDaTabela(const STabelaCodigos& t) {
    std::string s;
    // Left untranslated here: Tr translates it at each use, together with filling in the figure.
    const char* porCaractere = QT_TRANSLATE_NOOP("TabelaCodigos", "%1 bits por caractere");
    s += Linha(
        Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Comprimento do texto")),
        Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "%1 caracteres"), std::to_string(t.Caracteres)));
    s += Linha(Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Sem compressão (8 bits por caractere)")),
               std::to_string(t.BitsFixos) + " bits");
    const std::string codificado = Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Codificado"));
    const std::string taxa = Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Taxa de compressão"));
    // Definida also guards the division by Razao below. A Razao of 0.25 gives "25,0 % do tamanho
    // (4,00 : 1)".
    if (t.Definida) {
        s += Linha(codificado, std::to_string(t.BitsCodigo) + " bits");
        // Both strings go to one arg call, which fills %1 and %2 in a single pass.
        s += Linha(taxa, QCoreApplication::translate("TabelaCodigos", "%1 % do tamanho (%2 : 1)")
                             .arg(QString::fromStdString(Decimal(100.0 * t.Razao, 1)),
                                  QString::fromStdString(Decimal(1.0 / t.Razao, 2)))
                             .toStdString());
    } else {
        // Two cases have no rate: a tree of one node, whose code is empty, and an empty text.
        // Caracteres tells them apart.
        s += Linha(codificado,
                   t.Caracteres > 0
                       ? Tr(QT_TRANSLATE_NOOP("TabelaCodigos",
                                              "0 bits: com um só caractere a árvore tem um só nó "
                                              "e o código dele é vazio"))
                       : Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "0 bits: o texto está vazio")));
        s += Linha(taxa, Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "indefinida")));
    }
    s += Linha(Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Comprimento médio do código")),
               Tr(porCaractere, Decimal(t.Media, 3)));
    s += Linha(Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Entropia do texto (limite de Shannon)")),
               Tr(porCaractere, Decimal(t.Entropia, 3)));
    // Subtracts the unrounded values, so the last digit may not match the two lines above: 2.2504
    // and 2.1996 show as 2,250 and 2,200, but their difference as 0,051.
    s += Linha(Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Diferença")),
               Tr(porCaractere, Decimal(t.Media - t.Entropia, 3)));
    return s;
}

namespace {

// A character as its table row names it: the blank by its name, which a table cell shows
// better than a sign the size of a letter; the others as the drawing shows them.
std::string NaTabela(unsigned char c) {
    return c == ' ' ? Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "espaço")) : FormaVisivel(c);
}

} // namespace

std::string TabelaComoTexto(const STabelaCodigos& t) {
    std::string s = Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Caractere")) + "\t" +
                    Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Contagem")) + "\t" +
                    Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Código")) + "\t" +
                    Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Comprimento")) + "\n";
    // A character without a leaf is copied with "?" for its code. An empty code is copied as an
    // empty field, where the window's grid shows "(vazio)" instead.
    for (const SLinhaCodigo& l : t.Linhas)
        s += NaTabela(l.Caractere) + "\t" + std::to_string(l.Contagem) + "\t" +
             (l.TemFolha ? l.Codigo : "?") + "\t" + std::to_string(l.Codigo.size()) + "\n";
    // Appended apart: "\n" plus a temporary trips GCC 12's -Wrestrict at -O3.
    s += '\n';
    s += FigurasDaTabela(t);
    s += Linha(Tr(QT_TRANSLATE_NOOP("TabelaCodigos", "Texto codificado")), t.Codificado);
    return s;
}

CTabelaCodigos::CTabelaCodigos(CMDIFrame& Frame, CQuelvoArvore& Janela, QWidget* Pai)
    : QDialog(Pai), frame_(Frame), janela_(&Janela) {
    setModal(false);
    // Closing destroys the dialog, so it must be created with new, and nobody should keep a
    // pointer to it; the functions at the end look for it among the main window's children.
    setAttribute(Qt::WA_DeleteOnClose);
    // Title is Windows-1252 and has to be converted before Q, which expects UTF-8. It is read only
    // here, so a later change of the window's title does not reach the dialog.
    setWindowTitle(QCoreApplication::translate("TabelaCodigos", "Tabela de Códigos — ") +
                   Q(Utf8FromCp1252(Janela.Title)).trimmed());
    auto* coluna = new QVBoxLayout(this);
    // Stays hidden until Atualiza finds no prefix-code tree to show.
    aviso_ = new QLabel(this);
    aviso_->setWordWrap(true);
    aviso_->hide();
    coluna->addWidget(aviso_);
    grade_ = new QTableWidget(0, 4, this);
    grade_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("TabelaCodigos", "Caractere"),
         QCoreApplication::translate("TabelaCodigos", "Contagem"),
         QCoreApplication::translate("TabelaCodigos", "Código"),
         QCoreApplication::translate("TabelaCodigos", "Comprimento")});
    grade_->verticalHeader()->hide();
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The code column takes the width the others leave, as code lengths vary with the tree.
    grade_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    coluna->addWidget(grade_, 1);
    figuras_ = new QLabel(this);
    figuras_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    coluna->addWidget(figuras_);
    coluna->addWidget(
        new QLabel(QCoreApplication::translate("TabelaCodigos", "Texto codificado:"), this));
    bits_ = new QPlainTextEdit(this);
    bits_->setReadOnly(true);
    // A long run of bits offers no word boundary to wrap at, so lines may break anywhere.
    bits_->setWordWrapMode(QTextOption::WrapAnywhere);
    bits_->setMaximumHeight(90);
    coluna->addWidget(bits_);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* copiar = botoes->addButton(QCoreApplication::translate("TabelaCodigos", "Copiar"),
                                            QDialogButtonBox::ActionRole);
    botoes->addButton(QCoreApplication::translate("TabelaCodigos", "Fechar"),
                      QDialogButtonBox::RejectRole);
    connect(copiar, &QPushButton::clicked, this, [this] { Copia(); });
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::close);
    coluna->addWidget(botoes);
    resize(460, 520);
    // Comes last because it fills the widgets created above.
    Atualiza();
}

void CTabelaCodigos::Atualiza() {
    // The window may have been destroyed since the last call, so its address is looked up among
    // the open ones before anything is read through it.
    const std::vector<CQuelvoArvore*> abertas = frame_.JanelasDeArvore();
    if (janela_ != nullptr && std::find(abertas.begin(), abertas.end(), janela_) == abertas.end())
        janela_ = nullptr; // closed: never look at that address again
    // Null for a closed window, a window without a tree and a tree of another kind alike; janela_
    // then decides which notice is shown.
    const auto* arvore = janela_ != nullptr ? dynamic_cast<const CPrefix*>(janela_->ArvoreBinaria)
                                            : nullptr;
    if (arvore == nullptr) {
        // Clears the old figures, so that neither the widgets below nor Copia goes on giving those
        // of a tree no longer there.
        tabela_ = STabelaCodigos();
        aviso_->setText(
            janela_ == nullptr
                ? QCoreApplication::translate("TabelaCodigos", "A janela desta tabela foi fechada.")
                : QCoreApplication::translate("TabelaCodigos",
                                              "A janela desta tabela não tem mais uma "
                                              "árvore de códigos de prefixo."));
        aviso_->show();
    } else {
        tabela_ = TabelaDeCodigos(*arvore);
        aviso_->hide();
    }
    // Surplus rows go when the new table is shorter. In the rows that stay, setItem deletes the
    // item it replaces and the grid owns the new one, so repeated refreshes pile nothing up.
    grade_->setRowCount(static_cast<int>(tabela_.Linhas.size()));
    for (int i = 0; i < static_cast<int>(tabela_.Linhas.size()); ++i) {
        const SLinhaCodigo& l = tabela_.Linhas[static_cast<std::size_t>(i)];
        // Three cases: no leaf for the character, a leaf that is the root and so has an empty
        // code, and an ordinary code.
        const QString codigo = !l.TemFolha ? QStringLiteral("?")
                               : l.Codigo.empty()
                                   ? QCoreApplication::translate("TabelaCodigos", "(vazio)")
                                   : Q(l.Codigo);
        const QString celulas[4] = {Q(NaTabela(l.Caractere)), QString::number(l.Contagem), codigo,
                                    QString::number(l.Codigo.size())};
        for (int c = 0; c < 4; ++c)
            grade_->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
    QString figuras;
    // Turns each "name\tvalue" line into "name: value" for the label: "Codificado\t12 bits"
    // becomes "Codificado: 12 bits".
    for (const QString& linha : Q(FigurasDaTabela(tabela_)).split('\n', Qt::SkipEmptyParts))
        figuras += linha.section('\t', 0, 0) + ": " + linha.section('\t', 1) + "\n";
    figuras_->setText(figuras.trimmed());
    bits_->setPlainText(Q(tabela_.Codificado));
}

// Copies the table as Atualiza last left it, without reading the tree again, so the clipboard
// matches what is on screen.
void CTabelaCodigos::Copia() const {
    QApplication::clipboard()->setText(Q(TabelaComoTexto(tabela_)));
}

void AtualizaTabelasDeCodigos(CMDIFrame& Frame) {
    QMainWindow* principal = MainWindowOf(Frame.HWindow);
    if (principal == nullptr)
        return;
    // The class has no Q_OBJECT, so Qt's own typed child search cannot pick it out and
    // dynamic_cast does. Atualiza must not close its dialog, as that would change the list being
    // walked.
    for (QObject* filho : principal->children())
        if (auto* t = dynamic_cast<CTabelaCodigos*>(filho))
            t->Atualiza();
}

void MostraTabelaCodigos(CMDIFrame& Frame) {
    auto* janela = dynamic_cast<CQuelvoArvore*>(Frame.ActiveChild);
    QMainWindow* principal = MainWindowOf(Frame.HWindow);
    // Does nothing unless the active window holds a prefix-code tree.
    if (janela == nullptr || principal == nullptr ||
        dynamic_cast<CPrefix*>(janela->ArvoreBinaria) == nullptr)
        return;
    // Keeps to one table per window. A table whose window was found closed has a null Janela() and
    // cannot match, since `janela` is not null here.
    for (QObject* filho : principal->children())
        if (auto* t = dynamic_cast<CTabelaCodigos*>(filho); t != nullptr && t->Janela() == janela) {
            t->raise();
            t->activateWindow();
            return;
        }
    // The main window must be the parent: the search above and AtualizaTabelasDeCodigos look only
    // among its direct children. It also deletes the table if that is still open when the main
    // window goes.
    auto* tabela = new CTabelaCodigos(Frame, *janela, principal);
    tabela->show();
}
