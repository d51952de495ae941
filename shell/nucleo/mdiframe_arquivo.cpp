// SPDX-License-Identifier: GPL-3.0-or-later

// The input file: "Abrir ...", "Salvar" and "Salvar Como ... " of the frame, and the reading
// and writing of the entry field's text that the tree windows carry out. The file format and
// the whole-or-nothing save live in arquivo.cpp.
#include "mdiframe.h"

#include "arquivo.h"
#include "ferramen.h"
#include "gdi_qt.h"
#include "quelvo.h"
#include "tfiledialog.h"
#include "traducao.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <sys/stat.h>

#include <string>

namespace {

const char* const NomeInicial = "SemNome.txt";

// The file name is kept as the file dialog gives it, in UTF-8, from the dialog to the file
// system: Windows-1252 is only the encoding of the text inside the file.
bool LeArquivoNaEntrada(CEntrada* entrada, const char* nome, std::string* motivo, bool* cortado) {
    std::string texto;
    if (!LeTextoDoArquivo(nome != nullptr ? nome : "", texto, motivo, cortado))
        return false;
    // The bytes as they are, line ends included; an empty text empties the field.
    if (entrada != nullptr)
        SetWindowText(entrada->HWindow, texto.c_str());
    return true;
}

bool SalvaEntradaNoArquivo(CEntrada* entrada, const char* nome, std::string* motivo) {
    char texto[1000] = "";
    if (entrada != nullptr)
        GetWindowText(entrada->HWindow, texto, sizeof texto);
    return SalvaTextoNoArquivo(nome != nullptr ? nome : "", texto, motivo);
}

CEntrada* EntradaDo(const CMDIFrame& frame) {
    return frame.Ferramentas != nullptr ? frame.Ferramentas->Entrada : nullptr;
}

QString Titulo() {
    return QCoreApplication::translate("Janela", "Quelvo de Árvores");
}

// The messages name the file in Unicode, as the dialog gave it.
void Avisa(CMDIFrame& frame, const std::string& utf8,
           QMessageBox::Icon icone = QMessageBox::Warning) {
    QMessageBox caixa(icone, Titulo(), QString::fromStdString(utf8), QMessageBox::Ok,
                      TopWidgetOf(frame.HWindow));
    caixa.setTextFormat(Qt::PlainText);
    caixa.exec();
}

// The active tree window reads and writes; with none open the entry field, which belongs to
// the toolbar and is always there, is read and written all the same.
void CarregaArquivo(CMDIFrame& frame) {
    auto* janela = dynamic_cast<CQuelvoArvore*>(frame.ActiveChild);
    std::string motivo;
    bool cortado = false;
    const bool ok = LeArquivoNaEntrada(janela != nullptr ? janela->Entrada : EntradaDo(frame),
                                       frame.FileName.c_str(), &motivo, &cortado);
    if (!ok) {
        Avisa(frame, Argumentos(Traduz("Frame", "Não foi possível abrir o arquivo \"%1\": %2."),
                                {frame.FileName, motivo}));
        return;
    }
    frame.SalvarFalhou = false;
    // The field holds no more: the rest of the file stays on the disk, and saving over it asks
    // first.
    if (cortado)
        Avisa(frame,
              Argumentos(Traduz("Frame", "Só os primeiros %1 bytes de \"%2\" foram lidos: o "
                                         "campo não guarda mais."),
                         {std::to_string(MaxTextoEntrada), frame.FileName}),
              QMessageBox::Information);
}

void SalvaArquivo(CMDIFrame& frame) {
    // A file cut on opening would lose the rest of its text.
    if (TemMaisTextoQueOCampo(frame.FileName)) {
        QMessageBox caixa(QMessageBox::Question, Titulo(),
                          QCoreApplication::translate(
                              "Frame", "O arquivo tem mais texto do que o campo; substituir?"),
                          QMessageBox::Yes | QMessageBox::No, TopWidgetOf(frame.HWindow));
        caixa.setDefaultButton(QMessageBox::No);
        caixa.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Frame", "&Sim"));
        caixa.button(QMessageBox::No)->setText(QCoreApplication::translate("Frame", "&Não"));
        if (caixa.exec() != QMessageBox::Yes)
            return;
    }
    auto* janela = dynamic_cast<CQuelvoArvore*>(frame.ActiveChild);
    std::string motivo;
    const bool ok = SalvaEntradaNoArquivo(janela != nullptr ? janela->Entrada : EntradaDo(frame),
                                          frame.FileName.c_str(), &motivo);
    frame.SalvarFalhou = !ok;
    if (ok)
        return;
    std::string texto = MensagemDeGravacao(frame.FileName, motivo);
    // The save goes through a temporary file, so a file already there is still whole.
    struct stat st {};
    if (stat(frame.FileName.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        texto += Traduz("Frame", " O arquivo anterior não foi alterado.");
    Avisa(frame, texto);
}

} // namespace

bool CQuelvoArvore::LerEntradaDoArquivo(const char* nome) {
    return LeArquivoNaEntrada(Entrada, nome, nullptr, nullptr);
}

bool CQuelvoArvore::SalvarEntrada(const char* nome) {
    return SalvaEntradaNoArquivo(Entrada, nome, nullptr);
}

namespace {

// Each dialog remembers its own folder.
const QString PastaDeAbrir = QStringLiteral("pastas/abrir");
const QString PastaDeSalvar = QStringLiteral("pastas/salvar");

TFileDialog* Dialogo(TWindowsObject* pai, int tipo, std::string& caminho) {
    auto* dialogo = new TFileDialog(pai, tipo, caminho);
    dialogo->Utf8Path = true;
    return dialogo;
}

} // namespace

// A name without a folder goes to the folder the file dialogs were last in, remembered across
// runs; the first time, the current folder as always.
std::string CMDIFrame::NaPastaLembrada(const std::string& nome, const QString& chave) const {
    const QString pasta = QSettings().value(chave).toString();
    if (pasta.isEmpty() || nome.find_first_of("/\\") != std::string::npos)
        return nome;
    return QDir(pasta).filePath(QString::fromStdString(nome)).toStdString();
}

void CMDIFrame::LembraPastaDe(const std::string& arquivo, const QString& chave) const {
    QSettings().setValue(chave, QFileInfo(QString::fromStdString(arquivo)).absolutePath());
}

void CMDIFrame::TrataAbrir(TMessage& /*Msg*/) {
    // The dialog starts on the text files of the current folder; Cancel brings the current
    // name back.
    const std::string atual = FileName;
    FileName = NaPastaLembrada("*.txt", PastaDeAbrir);
    if (GetModule()->ExecDialog(Dialogo(this, SD_FILEOPEN, FileName)) == IDOK) {
        LembraPastaDe(FileName, PastaDeAbrir);
        CarregaArquivo(*this);
    } else {
        FileName = atual;
    }
}

void CMDIFrame::TrataSalvar(TMessage& /*Msg*/) {
    if ((FileName == NomeInicial || SalvarFalhou) && LeNomeArquivo() == 0)
        return;
    SalvaArquivo(*this);
}

void CMDIFrame::TrataSalvarComo(TMessage& /*Msg*/) {
    if (LeNomeArquivo() == 1)
        SalvaArquivo(*this);
}

int CMDIFrame::LeNomeArquivo() {
    std::string nome = NaPastaLembrada(FileName, PastaDeSalvar);
    if (GetModule()->ExecDialog(Dialogo(this, SD_FILESAVE, nome)) != IDOK)
        return 0;
    LembraPastaDe(nome, PastaDeSalvar);
    // The file's own name decides, not the folders above it.
    const std::size_t barra = nome.find_last_of("/\\");
    if (nome.find('.', barra == std::string::npos ? 0 : barra + 1) == std::string::npos)
        nome += ".txt";
    FileName = nome;
    return 1;
}
