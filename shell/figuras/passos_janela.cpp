// SPDX-License-Identifier: GPL-3.0-or-later
// "Arquivo → Exportar Passos ...": the window's recorded steps through one dialog that names the
// output, its choices and where it goes; the progress dialog; the failure's message.
#include "passos_figuras.h"

#include "ambiente.h"
#include "comandos.h"
#include "messagebox.h"
#include "mostra_passos.h"
#include "quelvo.h"
#include "tmdiframe.h"
#include "tocador.h"
#include "traducao.h"
#include "window_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace {

// Turns the recorded playback of a tree window into a document or animation through two dialogs.
// The menu command bound by InstalaComandosDePassos runs PerguntaEExporta, which needs a
// recording, lets Pergunta fill the options and the path, and passes both to
// ExportaPassosDaJanela. That one runs ExportaPassos with a callback that moves the progress
// dialog and carries a cancel back to the writer. Text is UTF-8 here, except where it meets the
// window layer (captions, message boxes), which takes Windows-1252.
struct SSaida {
    const char* Texto;
    EFormatoPassos Formato;
    const char* Nome; // the name proposed, in the user's home folder
};

// The row order is a contract: the output box is filled from these rows in this order, and its
// current index is used to look the row up again. The first row is the output proposed when the
// dialog opens. QT_TRANSLATE_NOOP just marks a text for the translators; the translation itself
// happens when the box is filled.
constexpr SSaida kSaidas[] = {
    {QT_TRANSLATE_NOOP("Figuras", "Folheto em PDF"), EFormatoPassos::Folheto, "passos.pdf"},
    {QT_TRANSLATE_NOOP("Figuras", "Slides em PDF (16:9)"), EFormatoPassos::Slides, "slides.pdf"},
    {QT_TRANSLATE_NOOP("Figuras", "Apresentação beamer (.tex)"), EFormatoPassos::Beamer,
     "passos.tex"},
    {QT_TRANSLATE_NOOP("Figuras", "Animação GIF"), EFormatoPassos::Gif, "passos.gif"},
    {QT_TRANSLATE_NOOP("Figuras", "Animação WebP"), EFormatoPassos::Webp, "passos.webp"},
    {QT_TRANSLATE_NOOP("Figuras", "Imagens SVG, uma por passo (pasta)"), EFormatoPassos::Svgs,
     "passos"},
    {QT_TRANSLATE_NOOP("Figuras", "Imagens PNG, uma por passo (pasta)"), EFormatoPassos::Pngs,
     "passos"}};

// A window without a parent gives null, and the dialogs then open without an owner.
QWidget* JanelaPrincipal(const CQuelvoArvore& janela) {
    return janela.Parent != nullptr ? TopWidgetOf(janela.Parent->HWindow) : nullptr;
}

// Both strings outlive the modal call: `titulo` is a local, and the converted message is a
// temporary that lasts until the whole ExecDialog expression ends.
void Avisa(CQuelvoArvore& janela, const std::string& utf8) {
    const std::string titulo =
        Cp1252FromUtf8(QCoreApplication::translate("Janela", "Quelvo de Árvores").toStdString());
    janela.GetModule()->ExecDialog(new TMessageBox(&janela, Cp1252FromUtf8(utf8).c_str(),
                                                   titulo.c_str(), MB_OK | MB_ICONEXCLAMATION));
}

// The buffer starts zeroed and its size is passed on, so a caption longer than 255 bytes comes
// back cut but terminated.
std::string Titulo(const CQuelvoArvore& janela) {
    char texto[256] = {};
    GetWindowText(janela.HWindow, texto, sizeof texto);
    return Utf8FromCp1252(texto);
}

// The dialog: the output, its choices (those that do not apply disabled), and the file or folder.
bool Pergunta(QWidget* pai, double velocidade, SOpcoesPassos& o, std::string& caminho) {
    QDialog dialogo(pai);
    // The object names do not change with the language, so a control can be found by name whatever
    // its label says.
    dialogo.setObjectName(QStringLiteral("ExportarPassos"));
    dialogo.setWindowTitle(QCoreApplication::translate("Figuras", "Exportar Passos"));
    auto* forma = new QFormLayout;
    auto* saida = new QComboBox;
    saida->setObjectName(QStringLiteral("saida"));
    for (const SSaida& s : kSaidas)
        saida->addItem(QCoreApplication::translate("Figuras", s.Texto));
    auto* porPagina = new QComboBox;
    porPagina->setObjectName(QStringLiteral("porPagina"));
    // The number travels as item data because the index is not the count: index 2 stands for 4
    // steps a page.
    for (const int k : {1, 2, 4, 6})
        porPagina->addItem(QString::number(k), k);
    auto* papel = new QComboBox;
    papel->setObjectName(QStringLiteral("papel"));
    // The order matters when the choice is read back: index 1 is taken as Carta, and below, index
    // 1 of the orientation as landscape.
    papel->addItems({QCoreApplication::translate("Figuras", "A4"),
                     QCoreApplication::translate("Figuras", "Carta")});
    auto* orientacao = new QComboBox;
    orientacao->setObjectName(QStringLiteral("orientacao"));
    orientacao->addItems({QCoreApplication::translate("Figuras", "Retrato"),
                          QCoreApplication::translate("Figuras", "Paisagem")});
    auto* largura = new QSpinBox;
    largura->setObjectName(QStringLiteral("largura"));
    // The range comes before the value: a new QSpinBox stops at 99, so setValue(800) on it first
    // would leave 99.
    largura->setRange(200, 3840);
    largura->setValue(800);
    largura->setSuffix(QCoreApplication::translate("Figuras", " pixels"));
    auto* ritmo = new QDoubleSpinBox;
    ritmo->setObjectName(QStringLiteral("velocidade"));
    ritmo->setRange(CTocador::VelocidadeMin, CTocador::VelocidadeMax);
    ritmo->setSingleStep(0.25);
    ritmo->setValue(velocidade);
    ritmo->setSuffix(QCoreApplication::translate("Figuras", " passos por segundo"));
    // "1,50" or "1.50" as the language chosen writes numbers, whatever the system's locale.
    ritmo->setLocale(IdiomaInstalado() == EIdioma::Ingles
                         ? QLocale(QLocale::English, QLocale::UnitedStates)
                         : QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto* legenda =
        new QCheckBox(QCoreApplication::translate("Figuras", "Legenda abaixo da árvore"));
    legenda->setObjectName(QStringLiteral("legenda"));
    legenda->setChecked(true);
    auto* nome = new QLineEdit(QDir::home().filePath(QString::fromLatin1(kSaidas[0].Nome)));
    nome->setObjectName(QStringLiteral("caminho"));
    auto* procura = new QPushButton(QCoreApplication::translate("Figuras", "Procurar ..."));
    auto* linhaNome = new QHBoxLayout;
    linhaNome->addWidget(nome, 1);
    linhaNome->addWidget(procura);
    forma->addRow(QCoreApplication::translate("Figuras", "Saída:"), saida);
    forma->addRow(QCoreApplication::translate("Figuras", "Passos por página:"), porPagina);
    forma->addRow(QCoreApplication::translate("Figuras", "Papel:"), papel);
    forma->addRow(QCoreApplication::translate("Figuras", "Orientação:"), orientacao);
    forma->addRow(QCoreApplication::translate("Figuras", "Largura da animação:"), largura);
    forma->addRow(QCoreApplication::translate("Figuras", "Velocidade:"), ritmo);
    forma->addRow(QString(), legenda);
    forma->addRow(QCoreApplication::translate("Figuras", "Gravar em:"), linhaNome);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("Figuras", "Exportar"));
    botoes->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("Figuras", "Cancelar"));
    // The controls were made without a parent. Installing this layout on the dialog and adding the
    // rows to it gives them one, so they are destroyed with the dialog when Pergunta returns.
    auto* tudo = new QVBoxLayout(&dialogo);
    tudo->addLayout(forma);
    tudo->addWidget(botoes);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);

    // Run with the row chosen in the output box. A disabled control keeps its value and is still
    // copied into `o` at the end; disabling just shows that the chosen output has no use for it.
    auto aplica = [=](int i) {
        const EFormatoPassos f = kSaidas[i].Formato;
        const bool folheto = f == EFormatoPassos::Folheto;
        const bool animacao = f == EFormatoPassos::Gif || f == EFormatoPassos::Webp;
        porPagina->setEnabled(folheto);
        papel->setEnabled(folheto);
        orientacao->setEnabled(folheto);
        largura->setEnabled(animacao);
        ritmo->setEnabled(animacao);
        legenda->setEnabled(animacao);
        // The proposed name follows the output, in the folder chosen so far.
        const QFileInfo atual(nome->text());
        // With "/aulas/minha.pdf" in the field, choosing the GIF leaves "/aulas/passos.gif": the
        // folder stays, while a file name typed by hand is replaced.
        nome->setText(atual.dir().filePath(QString::fromLatin1(kSaidas[i].Nome)));
    };
    QObject::connect(saida, &QComboBox::currentIndexChanged, &dialogo, aplica);
    // The box took index 0 when its first item was added, before the connection existed, so the
    // first state has to be applied by hand.
    aplica(0);
    QObject::connect(procura, &QPushButton::clicked, &dialogo, [&dialogo, saida, nome] {
        const EFormatoPassos f = kSaidas[saida->currentIndex()].Formato;
        // The image outputs need a folder, so an existing one is asked for, starting from the
        // folder that holds the proposed name. The others ask for a file name.
        const QString escolhido =
            f == EFormatoPassos::Svgs || f == EFormatoPassos::Pngs
                ? QFileDialog::getExistingDirectory(
                      &dialogo, QCoreApplication::translate("Figuras", "Pasta das imagens"),
                      QFileInfo(nome->text()).path())
                : QFileDialog::getSaveFileName(
                      &dialogo, QCoreApplication::translate("Figuras", "Exportar Passos"),
                      nome->text());
        // An empty answer means the file dialog was cancelled; the path in the field stays.
        if (!escolhido.isEmpty())
            nome->setText(escolhido);
    });

    // An accepted dialog with a blank path counts as a cancel. In both cases `o` and `caminho` are
    // left untouched.
    if (dialogo.exec() != QDialog::Accepted || nome->text().trimmed().isEmpty())
        return false;
    o.Formato = kSaidas[saida->currentIndex()].Formato;
    o.PorPagina = porPagina->currentData().toInt();
    o.Papel = papel->currentIndex() == 1 ? EPapel::Carta : EPapel::A4;
    o.Paisagem = orientacao->currentIndex() == 1;
    o.Largura = largura->value();
    o.PassosPorSegundo = ritmo->value();
    o.LegendaNaAnimacao = legenda->isChecked();
    caminho = nome->text().trimmed().toStdString();
    return true;
}

void PerguntaEExporta(CQuelvoArvore& janela) {
    // This test also guarantees a player for the window, which the call to Pergunta dereferences
    // for its speed.
    if (!TemPassosGravados(janela)) {
        Avisa(janela,
              QCoreApplication::translate(
                  "Figuras", "Esta janela não tem passos gravados. Ligue \"Mostrar Passos\" "
                             "em Configurações e execute um comando; os passos dele podem "
                             "então ser exportados.")
                  .toStdString());
        return;
    }
    // An environment that already exists is kept.
    if (Ambiente == nullptr)
        CriaAmbiente(janela.HWindow);
    SOpcoesPassos o;
    std::string caminho;
    if (!Pergunta(JanelaPrincipal(janela), TocadorDaJanela(janela)->Velocidade(), o, caminho))
        return;
    ExportaPassosDaJanela(janela, o, caminho);
}

} // namespace

SResultadoFigura ExportaPassosDaJanela(CQuelvoArvore& janela, const SOpcoesPassos& opcoes,
                                       const std::string& caminho) {
    // The recording is borrowed from the window's player, so the player must keep it until the
    // export ends. Without one, the failure goes back in the result and no box is shown here.
    const CGravador* g = TocadorDaJanela(janela) != nullptr ? TocadorDaJanela(janela)->Gravacao()
                                                            : nullptr;
    if (g == nullptr)
        return {EResultadoFigura::Falhou,
                QCoreApplication::translate("Figuras", "Não há passos gravados para exportar.")
                    .toStdString()};
    // A copy, because the caller's options are const and a missing title is filled with the
    // window's caption.
    SOpcoesPassos o = opcoes;
    if (o.Titulo.empty())
        o.Titulo = Titulo(janela);
    // The bar counts thousandths instead of steps, so its int range holds whatever the size of the
    // recording.
    QProgressDialog andamento(
        QString::fromStdString(TextoDoAndamento(g->Quadros.size(), o.Formato)),
        QCoreApplication::translate("Figuras", "Cancelar"), 0, 1000, JanelaPrincipal(janela));
    andamento.setWindowTitle(QCoreApplication::translate("Figuras", "Exportar Passos"));
    // A long export says more than one line.
    auto* rotulo = new QLabel(andamento.labelText());
    rotulo->setWordWrap(true);
    rotulo->setMinimumWidth(420);
    andamento.setLabel(rotulo);
    // The progress callback lets Qt handle events in the middle of the export; window modality
    // keeps the user's clicks and keys from the main window meanwhile.
    andamento.setWindowModality(Qt::WindowModal);
    // Shown after half a second, as the figure's export does.
    andamento.setMinimumDuration(std::numeric_limits<int>::max());
    // Reaching 1000 would otherwise reset and hide the dialog, even if the export still had work
    // to do after its last progress call.
    andamento.setAutoClose(false);
    andamento.setAutoReset(false);
    QElapsedTimer relogio;
    relogio.start();
    const SResultadoFigura r =
        ExportaPassos(*g, o, caminho, [&andamento, &relogio](std::size_t feito, std::size_t total) {
            if (!andamento.isVisible() && relogio.elapsed() >= 500)
                andamento.show();
            // The product comes first because the division is of integers: 37 of 148 gives 37000 /
            // 148 = 250, where 37 / 148 would give 0. A total of zero would divide by zero.
            if (total > 0)
                andamento.setValue(static_cast<int>(feito * 1000 / total));
            // Lets a click on Cancelar arrive before wasCanceled is read; the false returned then
            // asks ExportaPassos to stop.
            if (andamento.isVisible())
                QCoreApplication::processEvents();
            return !andamento.wasCanceled();
        });
    // Closed before a failure is told, so that it does not stay over the message box. The result
    // is already in `r`, so closing cannot change it.
    andamento.close();
    // An interrupted export is returned without a message: the user asked for it.
    if (r.Resultado == EResultadoFigura::Falhou)
        Avisa(janela, r.Mensagem);
    return r;
}

std::string TextoDoAndamento(std::size_t passos, EFormatoPassos formato) {
    // Below this the export is over in a few seconds and the plain line says enough.
    constexpr std::size_t kLonga = 1000;
    // 999 steps get the short line; exactly 1000 already get the long text.
    if (passos < kLonga)
        return Traduz("Figuras", "Exportando os passos ...");
    // Thousands apart as the language writes them: dots in Portuguese, commas in English.
    const std::string separador = IdiomaInstalado() == EIdioma::Ingles ? "," : ".";
    const std::string digitos = std::to_string(passos);
    std::string n;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: for "12345", at i = 2
        // three are left, giving 12.345. The test on i keeps "123456" from starting with one.
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            n += separador;
        n += digitos[i];
    }
    std::string texto =
        Argumentos(Traduz("Figuras", "Exportando %1 passos, um de cada vez: a memória usada não "
                                     "cresce com o número de passos, mas o tempo e o tamanho do "
                                     "arquivo crescem. Os passos são medidos primeiro e depois "
                                     "desenhados e gravados."),
                   {n});
    // A WebP gets this sentence and the next one; a GIF just this one.
    if (formato == EFormatoPassos::Gif || formato == EFormatoPassos::Webp)
        texto += " " + Traduz("Figuras", "A animação tem vários quadros por passo e pode levar "
                                         "muitos minutos.");
    if (formato == EFormatoPassos::Webp)
        texto += " " + Traduz("Figuras", "O WebP guarda os quadros comprimidos até o fim e só "
                                         "então grava o arquivo.");
    texto += "\n" + Traduz("Figuras", "Cancelar não deixa arquivo pela metade: um arquivo "
                                      "anterior fica como estava.");
    return texto;
}

bool TemPassosGravados(const CQuelvoArvore& janela) {
    const CTocador* t = TocadorDaJanela(janela);
    return t != nullptr && t->Ativo();
}

void AtualizaMenuDosPassos(CQuelvoArvore& janela) {
    // A null parent, or one of another class, also gives null here and leaves the menu alone. The
    // item belongs to the frame and is shared by its windows, so an inactive one must not change
    // what the active one set.
    auto* frame = dynamic_cast<TMDIFrame*>(janela.Parent);
    if (frame == nullptr || frame->ActiveChild != &janela || GetMenu(frame->HWindow) == nullptr)
        return;
    EnableMenuItem(GetMenu(frame->HWindow), cm::ExportaPassos,
                   MF_BYCOMMAND | (TemPassosGravados(janela) ? MF_ENABLED : MF_GRAYED));
}

void InstalaComandosDePassos(CQuelvoArvore& janela) {
    // The handler holds a pointer to the very window it is registered on.
    CQuelvoArvore* j = &janela;
    janela.RespondTo(CM_FIRST + cm::ExportaPassos, [j](TMessage&) { PerguntaEExporta(*j); });
}
