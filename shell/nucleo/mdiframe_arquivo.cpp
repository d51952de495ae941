// The input file: "Abrir ...", "Salvar" and "Salvar Como ... " of the frame, and the reading
// and writing of the entry field's text that the tree windows carry out. The file format and
// the whole-or-nothing save live in arquivo.cpp.
#include "mdiframe.h"

#include "arquivo.h"
#include "ferramen.h"
#include "messagebox.h"
#include "quelvo.h"
#include "tfiledialog.h"
#include "gdi_qt.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

#include <string>

namespace {

const char* const NomeInicial = "SemNome.txt";

// File names travel through the window layer in Windows-1252, like every other text; the file
// system names files in UTF-8.
std::string CaminhoNativo(const char* nome) {
    return Utf8FromCp1252(nome != nullptr ? nome : "");
}

bool LeArquivoNaEntrada(CEntrada* entrada, const char* nome) {
    std::string texto;
    if (!LeTextoDoArquivo(CaminhoNativo(nome), texto))
        return false;
    // The bytes as they are, line ends included; an empty text empties the field.
    if (entrada != nullptr)
        SetWindowText(entrada->HWindow, texto.c_str());
    return true;
}

bool SalvaEntradaNoArquivo(CEntrada* entrada, const char* nome) {
    char texto[1000] = "";
    if (entrada != nullptr)
        GetWindowText(entrada->HWindow, texto, sizeof texto);
    return SalvaTextoNoArquivo(CaminhoNativo(nome), texto);
}

CEntrada* EntradaDo(const CMDIFrame& frame) {
    return frame.Ferramentas != nullptr ? frame.Ferramentas->Entrada : nullptr;
}

void Avisa(CMDIFrame& frame, const std::string& texto) {
    static const std::string Titulo = Cp1252FromUtf8("Quelvo de Árvores");
    frame.GetModule()->ExecDialog(
        new TMessageBox(&frame, texto.c_str(), Titulo.c_str(), MB_OK | MB_ICONEXCLAMATION));
}

// The active tree window reads and writes; with none open the entry field, which belongs to
// the toolbar and is always there, is read and written all the same.
void CarregaArquivo(CMDIFrame& frame) {
    auto* janela = dynamic_cast<CQuelvoArvore*>(frame.ActiveChild);
    const bool ok = janela != nullptr
                        ? janela->LerEntradaDoArquivo(frame.FileName.c_str())
                        : LeArquivoNaEntrada(EntradaDo(frame), frame.FileName.c_str());
    if (!ok)
        Avisa(frame,
              Cp1252FromUtf8("Não foi possível abrir o arquivo \"") + frame.FileName + "\".");
    else
        frame.SalvarFalhou = false;
}

void SalvaArquivo(CMDIFrame& frame) {
    auto* janela = dynamic_cast<CQuelvoArvore*>(frame.ActiveChild);
    const bool ok = janela != nullptr
                        ? janela->SalvarEntrada(frame.FileName.c_str())
                        : SalvaEntradaNoArquivo(EntradaDo(frame), frame.FileName.c_str());
    frame.SalvarFalhou = !ok;
    if (ok)
        return;
    std::string texto =
        Cp1252FromUtf8("Não foi possível salvar o arquivo \"") + frame.FileName + "\".";
    // The save goes through a temporary file, so a file already there is still whole.
    struct stat st {};
    if (stat(CaminhoNativo(frame.FileName.c_str()).c_str(), &st) == 0 && S_ISREG(st.st_mode))
        texto += Cp1252FromUtf8(" O arquivo anterior não foi alterado.");
    Avisa(frame, texto);
}

} // namespace

bool CQuelvoArvore::LerEntradaDoArquivo(const char* nome) {
    return LeArquivoNaEntrada(Entrada, nome);
}

bool CQuelvoArvore::SalvarEntrada(const char* nome) {
    return SalvaEntradaNoArquivo(Entrada, nome);
}

namespace {

// Each dialog remembers its own folder.
const QString PastaDeAbrir = QStringLiteral("pastas/abrir");
const QString PastaDeSalvar = QStringLiteral("pastas/salvar");

} // namespace

// A name without a folder goes to the folder the file dialogs were last in, remembered across
// runs; the first time, the current folder as always.
std::string CMDIFrame::NaPastaLembrada(const std::string& nome, const QString& chave) const {
    const QString pasta = QSettings().value(chave).toString();
    if (pasta.isEmpty() || nome.find_first_of("/\\") != std::string::npos)
        return nome;
    return Cp1252FromQString(QDir(pasta).filePath(QStringFromCp1252(nome)));
}

void CMDIFrame::LembraPastaDe(const std::string& arquivo, const QString& chave) const {
    QSettings().setValue(chave,
                         QFileInfo(QStringFromCp1252(arquivo)).absolutePath());
}

void CMDIFrame::TrataAbrir(TMessage& /*Msg*/) {
    // The dialog starts on the text files of the current folder; Cancel brings the current
    // name back.
    const std::string atual = FileName;
    FileName = NaPastaLembrada("*.txt", PastaDeAbrir);
    if (GetModule()->ExecDialog(new TFileDialog(this, SD_FILEOPEN, FileName)) == IDOK) {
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
    if (GetModule()->ExecDialog(new TFileDialog(this, SD_FILESAVE, nome)) != IDOK)
        return 0;
    LembraPastaDe(nome, PastaDeSalvar);
    // The file's own name decides, not the folders above it.
    const std::size_t barra = nome.find_last_of("/\\");
    if (nome.find('.', barra == std::string::npos ? 0 : barra + 1) == std::string::npos)
        nome += ".txt";
    FileName = nome;
    return 1;
}
