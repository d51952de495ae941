// Sessions: every open tree window with its exact tree saved to a file and brought back, and
// the question on closing the frame while trees have changed since they were last saved.
#include "mdiframe.h"

#include "comandos.h"
#include "ferramen.h"
#include "quelvo.h"
#include "sessao.h"
#include "texto_arvore.h"
#include "widgets.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

const QString Filtro = QStringLiteral("Sessões do Quelvo (*.quelvo)");
const QString ChavePasta = QStringLiteral("pastas/sessao");

// Picks the tree windows out of the frame's children, in child-list order; the toolbar fails the
// cast and is left out. The pointers are borrowed. The result is a separate vector, so a caller
// can close windows while walking it.
std::vector<CQuelvoArvore*> JanelasDe(const CMDIFrame& frame) {
    std::vector<CQuelvoArvore*> janelas;
    for (TWindowsObject* filho : frame.ChildList())
        if (auto* j = dynamic_cast<CQuelvoArvore*>(filho))
            janelas.push_back(j);
    return janelas;
}

// Falls back to the home folder until a session's folder has been stored.
QString PastaLembrada() {
    return QSettings().value(ChavePasta, QDir::homePath()).toString();
}

void LembraPasta(const QString& arquivo) {
    QSettings().setValue(ChavePasta, QFileInfo(arquivo).absolutePath());
}

// Turns a tree's kind into the menu command for it. Binaria leaves the switch and shares the final
// return, which also covers a value outside the enum. With no default, a compiler can warn about a
// kind that is not listed.
UINT ComandoDoTipo(ETipoArvore tipo) {
    switch (tipo) {
    case ETipoArvore::VA:
        return cm::VA;
    case ETipoArvore::Heap:
        return cm::Heap;
    case ETipoArvore::Prefix:
        return cm::Prefix;
    case ETipoArvore::BTree:
        return cm::BTree;
    case ETipoArvore::AVL:
        return cm::AVL;
    case ETipoArvore::Splay:
        return cm::Splay;
    case ETipoArvore::Binaria:
        break;
    }
    return cm::Binaria;
}

void Avisa(QWidget* pai, const QString& titulo, const QString& texto) {
    QMessageBox::warning(pai, titulo, texto);
}

} // namespace

// True as soon as one window's history is away from its clean mark, the mark SalvaSessao sets
// after a successful save. With no tree windows the answer is false.
bool CMDIFrame::ArvoresMudaram() const {
    for (CQuelvoArvore* j : JanelasDe(*this))
        if (!j->Historico.isClean())
            return true;
    return false;
}

// Collects each window's state, turns it into text, writes it, and only then marks the histories
// clean. On failure it warns the user itself and returns false, so callers need no message of
// their own.
bool CMDIFrame::SalvaSessao(const QString& arquivo) {
    SSessao sessao;
    for (CQuelvoArvore* j : JanelasDe(*this)) {
        SJanelaSessao s;
        s.Numero = j->NumeroDaJanela;
        s.Fator = j->FatorLargura;
        s.Timbrado = j->Timbrado;
        // Where a minimised or maximised window goes back to, not the place it has now.
        WINDOWPLACEMENT lugar;
        // If the placement can't be read, the position, size and state keep the defaults of
        // SJanelaSessao.
        if (GetWindowPlacement(j->HWindow, &lugar)) {
            const RECT& r = lugar.rcNormalPosition;
            s.X = r.left;
            s.Y = r.top;
            // The session stores sizes, not right and bottom edges: left 40 and right 440 give a
            // width of 400. AbreSessao adds them back.
            s.Largura = r.right - r.left;
            s.Altura = r.bottom - r.top;
            s.Estado = lugar.showCmd == SW_SHOWMINIMIZED   ? SJanelaSessao::EEstado::Minimizada
                       : lugar.showCmd == SW_SHOWMAXIMIZED ? SJanelaSessao::EEstado::Maximizada
                                                           : SJanelaSessao::EEstado::Normal;
        }
        // Vista only borrows the tree, which the window still owns, so the windows must stay open
        // until EscreveSessao has run.
        s.Vista = j->ArvoreBinaria;
        sessao.Janelas.push_back(std::move(s));
    }
    sessao.Entrada = TextoDaEntrada();
    const std::string texto = EscreveSessao(sessao);
    // Written whole to a temporary file and renamed over the old one: a failure leaves it.
    QSaveFile saida(arquivo);
    // The steps stop at the first failure. A write that takes fewer bytes than asked never reaches
    // commit, and without commit QSaveFile drops the temporary file.
    const bool ok = saida.open(QIODevice::WriteOnly) &&
                    saida.write(texto.data(), static_cast<qint64>(texto.size())) ==
                        static_cast<qint64>(texto.size()) &&
                    saida.commit();
    if (!ok) {
        Avisa(TopWidgetOf(HWindow), QStringLiteral("Salvar Sessão"),
              QStringLiteral("Não foi possível salvar a sessão em \"%1\".")
                  .arg(QDir::toNativeSeparators(arquivo)));
        return false;
    }
    // Reached only after the commit. A failed save leaves the histories as they were, so closing
    // the frame still asks about changed trees.
    for (CQuelvoArvore* j : JanelasDe(*this))
        j->Historico.setClean();
    return true;
}

// Reads and parses the whole file before touching a window, so a file that can't be opened or
// understood leaves the open trees in place. Both failures warn the user and return false.
bool CMDIFrame::AbreSessao(const QString& arquivo) {
    QWidget* pai = TopWidgetOf(HWindow);
    QFile entrada(arquivo);
    // A session is small text; anything far larger is not one of ours.
    constexpr qint64 Maximo = 256LL << 20;
    // The limit is 268,435,456 bytes, checked before readAll brings the content into memory.
    if (!entrada.open(QIODevice::ReadOnly) || entrada.size() > Maximo) {
        Avisa(pai, QStringLiteral("Abrir Sessão"),
              QStringLiteral("Não foi possível abrir \"%1\".")
                  .arg(QDir::toNativeSeparators(arquivo)));
        return false;
    }
    const QByteArray bytes = entrada.readAll();
    SSessao sessao;
    std::string erro;
    // The string is built with an explicit size, so a zero byte in the file does not cut the text
    // short.
    if (!LeSessao(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), sessao,
                  erro)) {
        Avisa(pai, QStringLiteral("Abrir Sessão"),
              QStringLiteral("\"%1\" não é uma sessão que esta versão possa abrir: %2")
                  .arg(QDir::toNativeSeparators(arquivo), QString::fromStdString(erro)));
        return false;
    }

    // The open windows give way to the session's.
    for (CQuelvoArvore* j : JanelasDe(*this))
        j->CloseWindow();
    const std::int16_t tipoAntes = ArvoreSelecionada;
    std::vector<std::pair<CQuelvoArvore*, WINDOWPLACEMENT>> maximizadas;
    for (SJanelaSessao& s : sessao.Janelas) {
        // Made as a binary search tree, which asks nothing, then given the saved tree.
        ArvoreSelecionada = cm::Binaria;
        auto* j = dynamic_cast<CQuelvoArvore*>(CreateChild());
        // A window that could not be made is skipped; its saved tree stays in the session object
        // and goes away with it.
        if (j == nullptr)
            continue;
        j->NumeroDaJanela = static_cast<std::int16_t>(s.Numero);
        j->FatorLargura = s.Fator;
        j->Timbrado = static_cast<std::int16_t>(s.Timbrado);
        // The window owns its tree through a plain pointer, so the one it was created with is
        // deleted first. release() then hands over the saved tree, which the session will no
        // longer free.
        delete j->ArvoreBinaria;
        j->ArvoreBinaria = s.Arvore.release();
        // The kind is read from the tree just installed, so this has to follow the swap. The
        // caption likewise waits until the number and tree are in place.
        j->AjustaMenu(ComandoDoTipo(TipoDaArvore(*j->ArvoreBinaria)));
        j->SetCaption(j->TituloDaArvore().c_str());
        // Without a positive width and height the window stays where CreateChild put it.
        if (s.Largura > 0 && s.Altura > 0) {
            // The file allows places far beyond what 16-bit window coordinates hold.
            auto w16 = [](int v) {
                // Each edge is clamped after the addition: X 30000 with width 5000 gives 35000,
                // stored as 32767.
                return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
            };
            WINDOWPLACEMENT lugar;
            lugar.rcNormalPosition =
                RECT{w16(s.X), w16(s.Y), w16(s.X + s.Largura), w16(s.Y + s.Altura)};
            // A window to be maximised is first placed at its normal size, and its maximised
            // placement is kept for the later loop.
            lugar.showCmd = s.Estado == SJanelaSessao::EEstado::Minimizada ? SW_SHOWMINIMIZED
                                                                           : SW_SHOWNORMAL;
            SetWindowPlacement(j->HWindow, &lugar);
            if (s.Estado == SJanelaSessao::EEstado::Maximizada) {
                lugar.showCmd = SW_SHOWMAXIMIZED;
                maximizadas.emplace_back(j, lugar);
            }
        }
        j->AdjustScroller();
        InvalidateRect(j->HWindow, nullptr, TRUE);
    }
    // Maximised last, and made the active window: a new child made active over a maximised
    // one takes its maximised state, as in any MDI frame, and the one below is restored.
    for (const auto& [j, lugar] : maximizadas) {
        SetWindowPlacement(j->HWindow, &lugar);
        SetFocus(j->HWindow);
    }
    if (sessao.Janelas.empty())
        ArvoreSelecionada = tipoAntes;
    if (Ferramentas != nullptr && Ferramentas->Entrada != nullptr)
        SetWindowText(Ferramentas->Entrada->HWindow, sessao.Entrada.c_str());
    // Comes after the entry field is filled, so that the restored text counts as older than this
    // command.
    ComandoDeArvore();
    UpdateMenus();
    return true;
}

void CMDIFrame::TrataSalvaSessao(TMessage& /*Msg*/) {
    QString arquivo = QFileDialog::getSaveFileName(TopWidgetOf(HWindow),
                                                   QStringLiteral("Salvar Sessão"),
                                                   PastaLembrada(), Filtro);
    if (arquivo.isEmpty())
        return;
    // Only a name without a suffix gets one: "aula" becomes "aula.quelvo", while "aula.txt" stays
    // as typed.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".quelvo");
    LembraPasta(arquivo);
    SalvaSessao(arquivo);
}

// An empty name means the dialog was cancelled, and nothing changes. Otherwise the folder is
// remembered even if the file then fails to open.
void CMDIFrame::TrataAbreSessao(TMessage& /*Msg*/) {
    const QString arquivo = QFileDialog::getOpenFileName(TopWidgetOf(HWindow),
                                                         QStringLiteral("Abrir Sessão"),
                                                         PastaLembrada(), Filtro);
    if (arquivo.isEmpty())
        return;
    LembraPasta(arquivo);
    AbreSessao(arquivo);
}

// Unchanged trees go straight to the base class. Otherwise Cancel, a save dialog left without a
// name, or a failed save each return FALSE and keep the frame open. "No" goes on without saving,
// and the base class still has the last word.
BOOL CMDIFrame::CanClose() {
    if (!ArvoresMudaram())
        return TMDIFrame::CanClose();
    const auto resposta = QMessageBox::question(
        TopWidgetOf(HWindow), QStringLiteral("Quelvo de Árvores"),
        QStringLiteral("Salvar as árvores antes de sair?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (resposta == QMessageBox::Cancel)
        return FALSE;
    if (resposta == QMessageBox::Yes) {
        QString arquivo = QFileDialog::getSaveFileName(TopWidgetOf(HWindow),
                                                       QStringLiteral("Salvar Sessão"),
                                                       PastaLembrada(), Filtro);
        if (arquivo.isEmpty())
            return FALSE;
        if (QFileInfo(arquivo).suffix().isEmpty())
            arquivo += QStringLiteral(".quelvo");
        LembraPasta(arquivo);
        if (!SalvaSessao(arquivo))
            return FALSE;
    }
    return TMDIFrame::CanClose();
}
