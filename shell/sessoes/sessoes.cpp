// SPDX-License-Identifier: GPL-3.0-or-later

// Sessions: every open tree window with its exact tree saved to a file and brought back, and
// the question on closing the frame while trees have changed since they were last saved.
#include "sessoes.h"

#include "arquivo.h"
#include "comandos.h"
#include "ferramen.h"
#include "mdiframe.h"
#include "quelvo.h"
#include "sessao.h"
#include "texto_arvore.h"
#include "tipos_arvore.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

QString Filtro() {
    return QCoreApplication::translate("Sessoes", "Sessões do Quelvo (*.quelvo)");
}
const QString ChavePasta = QStringLiteral("pastas/sessao");

std::vector<CQuelvoArvore*> JanelasDe(const CMDIFrame& frame) {
    std::vector<CQuelvoArvore*> janelas;
    for (TWindowsObject* filho : frame.ChildList())
        if (auto* j = dynamic_cast<CQuelvoArvore*>(filho))
            janelas.push_back(j);
    return janelas;
}

QString PastaLembrada() {
    return QSettings().value(ChavePasta, QDir::homePath()).toString();
}

void LembraPasta(const QString& arquivo) {
    QSettings().setValue(ChavePasta, QFileInfo(arquivo).absolutePath());
}

void Avisa(QWidget* pai, const QString& titulo, const QString& texto) {
    QMessageBox::warning(pai, titulo, texto);
}

} // namespace

CSessoes::CSessoes(CMDIFrame& frame) : Frame(frame) {
    frame.RespondTo(CM_FIRST + cm::SalvaSessao, [this](TMessage&) { TrataSalvaSessao(); });
    frame.RespondTo(CM_FIRST + cm::AbreSessao, [this](TMessage&) { TrataAbreSessao(); });
}

CSessoes* SessoesDe(const CMDIFrame& frame) {
    return frame.Extensao<CSessoes>();
}

bool CSessoes::ArvoresMudaram() const {
    for (CQuelvoArvore* j : JanelasDe(Frame))
        if (!j->Historico.isClean())
            return true;
    return false;
}

bool CSessoes::SalvaSessao(const QString& arquivo) {
    SSessao sessao;
    for (CQuelvoArvore* j : JanelasDe(Frame)) {
        SJanelaSessao s;
        s.Numero = j->NumeroDaJanela;
        s.Fator = j->FatorLargura;
        s.Timbrado = j->Timbrado;
        // Where a minimised or maximised window goes back to, not the place it has now.
        WINDOWPLACEMENT lugar;
        if (GetWindowPlacement(j->HWindow, &lugar)) {
            const RECT& r = lugar.rcNormalPosition;
            s.X = r.left;
            s.Y = r.top;
            s.Largura = r.right - r.left;
            s.Altura = r.bottom - r.top;
            s.Estado = lugar.showCmd == SW_SHOWMINIMIZED   ? SJanelaSessao::EEstado::Minimizada
                       : lugar.showCmd == SW_SHOWMAXIMIZED ? SJanelaSessao::EEstado::Maximizada
                                                           : SJanelaSessao::EEstado::Normal;
        }
        s.Vista = j->ArvoreBinaria;
        sessao.Janelas.push_back(std::move(s));
    }
    sessao.Entrada = Frame.TextoDaEntrada();
    const std::string texto = EscreveSessao(sessao);
    // Written whole to a temporary file and renamed over the old one: a failure leaves it, and
    // the trees stay unsaved.
    std::string motivo;
    if (!GravaArquivo(arquivo.toStdString(), texto, motivo)) {
        Avisa(TopWidgetOf(Frame.HWindow), QCoreApplication::translate("Sessoes", "Salvar Sessão"),
              QString::fromStdString(
                  MensagemDeGravacao(QDir::toNativeSeparators(arquivo).toStdString(), motivo)));
        return false;
    }
    for (CQuelvoArvore* j : JanelasDe(Frame))
        j->Historico.setClean();
    return true;
}

bool CSessoes::AbreSessao(const QString& arquivo) {
    QWidget* pai = TopWidgetOf(Frame.HWindow);
    // A FIFO or a device is refused before it is opened, and no more than the limit and one
    // byte is read, whatever size the file claims.
    std::string bytes, motivo;
    const std::string nome = QDir::toNativeSeparators(arquivo).toStdString();
    if (!LeArquivo(arquivo.toStdString(), MaximoDoArquivoDeSessao, bytes, motivo, true)) {
        Avisa(pai, QCoreApplication::translate("Sessoes", "Abrir Sessão"),
              QCoreApplication::translate("Sessoes", "Não foi possível abrir \"%1\": %2.")
                  .arg(QString::fromStdString(nome), QString::fromStdString(motivo)));
        return false;
    }
    SSessao sessao;
    std::string erro;
    if (!LeSessao(bytes, sessao, erro)) {
        Avisa(pai, QCoreApplication::translate("Sessoes", "Abrir Sessão"),
              QCoreApplication::translate("Sessoes",
                                          "\"%1\" não é uma sessão que esta versão possa abrir: %2")
                  .arg(QDir::toNativeSeparators(arquivo), QString::fromStdString(erro)));
        return false;
    }

    // The open windows give way to the session's.
    for (CQuelvoArvore* j : JanelasDe(Frame))
        j->CloseWindow();
    const std::int16_t tipoAntes = Frame.ArvoreSelecionada;
    std::vector<std::pair<CQuelvoArvore*, WINDOWPLACEMENT>> maximizadas;
    for (SJanelaSessao& s : sessao.Janelas) {
        // Made as a binary search tree, which asks nothing, then given the saved tree.
        Frame.ArvoreSelecionada = cm::Binaria;
        auto* j = dynamic_cast<CQuelvoArvore*>(Frame.CreateChild());
        if (j == nullptr)
            continue;
        j->NumeroDaJanela = static_cast<std::int16_t>(s.Numero);
        j->FatorLargura = s.Fator;
        j->Timbrado = static_cast<std::int16_t>(s.Timbrado);
        delete j->ArvoreBinaria;
        j->ArvoreBinaria = s.Arvore.release();
        j->AjustaMenu(static_cast<int>(TipoDe(*j->ArvoreBinaria).Comando));
        j->SetCaption(j->TituloDaArvore().c_str());
        if (s.Largura > 0 && s.Altura > 0) {
            // The file allows places far beyond what 16-bit window coordinates hold.
            auto w16 = [](int v) {
                return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
            };
            WINDOWPLACEMENT lugar;
            lugar.rcNormalPosition =
                RECT{w16(s.X), w16(s.Y), w16(s.X + s.Largura), w16(s.Y + s.Altura)};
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
        Frame.ArvoreSelecionada = tipoAntes;
    if (Frame.Ferramentas != nullptr && Frame.Ferramentas->Entrada != nullptr)
        SetWindowText(Frame.Ferramentas->Entrada->HWindow, sessao.Entrada.c_str());
    Frame.ComandoDeArvore();
    Frame.UpdateMenus();
    return true;
}

void CSessoes::TrataSalvaSessao() {
    QString arquivo = QFileDialog::getSaveFileName(
        TopWidgetOf(Frame.HWindow), QCoreApplication::translate("Sessoes", "Salvar Sessão"),
        PastaLembrada(), Filtro());
    if (arquivo.isEmpty())
        return;
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".quelvo");
    LembraPasta(arquivo);
    SalvaSessao(arquivo);
}

void CSessoes::TrataAbreSessao() {
    const QString arquivo = QFileDialog::getOpenFileName(
        TopWidgetOf(Frame.HWindow), QCoreApplication::translate("Sessoes", "Abrir Sessão"),
        PastaLembrada(), Filtro());
    if (arquivo.isEmpty())
        return;
    LembraPasta(arquivo);
    AbreSessao(arquivo);
}

bool CSessoes::PodeFechar(CMDIFrame& /*frame*/) {
    if (!ArvoresMudaram())
        return true;
    const auto resposta = QMessageBox::question(
        TopWidgetOf(Frame.HWindow), QCoreApplication::translate("Janela", "Quelvo de Árvores"),
        QCoreApplication::translate("Sessoes", "Salvar as árvores antes de sair?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (resposta == QMessageBox::Cancel)
        return false;
    if (resposta == QMessageBox::Yes) {
        QString arquivo = QFileDialog::getSaveFileName(
            TopWidgetOf(Frame.HWindow), QCoreApplication::translate("Sessoes", "Salvar Sessão"),
            PastaLembrada(), Filtro());
        if (arquivo.isEmpty())
            return false;
        if (QFileInfo(arquivo).suffix().isEmpty())
            arquivo += QStringLiteral(".quelvo");
        LembraPasta(arquivo);
        if (!SalvaSessao(arquivo))
            return false;
    }
    return true;
}
