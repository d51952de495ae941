// SPDX-License-Identifier: GPL-3.0-or-later

// Undo and redo in the tree window: every command that changes the tree, its kind or the width
// factor is one step, kept as the exact state from before it.
#include "quelvo.h"

#include "btree.h"
#include "comandos.h"
#include "dono.h"
#include "ferramen.h"
#include "splay.h"
#include "texto_arvore.h"
#include "tipos_arvore.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The entry field's text as a step's name: blanks run together, and long texts cut.
QString TextoDaEntrada(CEntrada* entrada) {
    if (entrada == nullptr)
        return {};
    char texto[1000];
    GetWindowText(entrada->HWindow, texto, sizeof texto);
    QString s = QString::fromStdString(Utf8FromCp1252(texto)).simplified();
    constexpr int Maximo = 40;
    if (s.size() > Maximo)
        s = s.left(Maximo - 1) + QChar(0x2026);
    return s;
}

std::string TextoDaArvore(const CArvoreBinaria* arvore) {
    return arvore != nullptr ? EscreveArvore(*arvore) : std::string();
}

} // namespace

void CQuelvoArvore::ComDesfazer(UINT id, void (CQuelvoArvore::*handler)(TMessage&),
                                QString (CQuelvoArvore::*nome)() const) {
    ComDesfazer(
        id, [this, handler](TMessage& msg) { (this->*handler)(msg); }, nome);
}

void CQuelvoArvore::ComDesfazer(UINT id, std::function<void(TMessage&)> handler,
                                QString (CQuelvoArvore::*nome)() const) {
    RespondTo(CM_FIRST + id, [this, id, handler = std::move(handler), nome](TMessage& msg) {
        if (Recusado(id))
            return;
        // The window's first tree is made by a kind command too; there is nothing before it.
        // A search changes only the mark and the entry field: it leaves no step (but in a
        // splay tree, which it reshapes: see NomeBusca).
        const bool semPasso = nome == nullptr || (this->*nome)().isNull();
        if (ArvoreBinaria == nullptr || semPasso) {
            handler(msg);
            if (CDonoDasJanelas* frame = Dono(); frame != nullptr && semPasso)
                frame->ComandoDeArvore();
            return;
        }
        const QString texto = (this->*nome)();
        const std::string antes = TextoDaArvore(ArvoreBinaria);
        const int tipo = ArvoreSelecionada;
        const float fator = FatorLargura;
        handler(msg);
        CDonoDasJanelas* frame = Dono();
        if (frame != nullptr)
            frame->ComandoDeArvore();
        if (tipo == ArvoreSelecionada && fator == FatorLargura &&
            antes == TextoDaArvore(ArvoreBinaria))
            return;
        SEstadoJanela estado;
        estado.Tipo = tipo;
        estado.Arvore = CompactaArvore(antes);
        estado.Fator = fator;
        Historico.Empilha(new CComandoArvore(*this, std::move(estado), texto));
        if (frame != nullptr)
            frame->AtualizaDesfazer();
    });
}

bool CQuelvoArvore::Recusado(unsigned id) {
    CDonoDasJanelas* frame = Dono();
    if (frame == nullptr)
        return false;
    for (const auto& e : frame->Extensoes()) {
        std::string motivo;
        if (e->Recusa(*this, id, motivo)) {
            if (!motivo.empty())
                Avisa(Cp1252FromUtf8(motivo));
            return true;
        }
    }
    return false;
}

SEstadoJanela CQuelvoArvore::EstadoAtual() const {
    SEstadoJanela estado;
    estado.Tipo = ArvoreSelecionada;
    estado.Arvore = CompactaArvore(TextoDaArvore(ArvoreBinaria));
    estado.Fator = FatorLargura;
    return estado;
}

void CQuelvoArvore::RestauraEstado(const SEstadoJanela& estado) {
    const std::string texto = ExpandeArvore(estado.Arvore);
    std::size_t pos = 0;
    std::string erro;
    CArvoreBinaria* arvore = LeArvore(texto, pos, erro);
    // The text was written by this program a moment ago; a tree it cannot read back would be a
    // fault of ours, and the window then keeps what it has rather than lose it.
    if (arvore == nullptr)
        return;
    // The steps shown are of the tree that goes.
    Interrompe();
    delete ArvoreBinaria;
    ArvoreBinaria = arvore;
    FatorLargura = estado.Fator;
    AjustaMenu(estado.Tipo);
    SetCaption(TituloDaArvore().c_str());
    AdjustScroller();
    InvalidateRect(HWindow, nullptr, TRUE);
}

std::string CQuelvoArvore::TituloDaArvore() const {
    return TituloDoTipo(Tipo(), NumeroDaJanela,
                        ArvoreBinaria != nullptr ? GrauDaArvore(*ArvoreBinaria) : 2);
}

QString CQuelvoArvore::NomeInsercao() const {
    return QCoreApplication::translate("Desfazer", "Inserção de %1").arg(TextoDaEntrada(Entrada));
}

QString CQuelvoArvore::NomeDelecao() const {
    if (ArvoreBinaria != nullptr && ArvoreBinaria->Marcado != nullptr)
        return QCoreApplication::translate("Desfazer", "Deleção do nó marcado");
    return QCoreApplication::translate("Desfazer", "Deleção de %1").arg(TextoDaEntrada(Entrada));
}

QString CQuelvoArvore::NomeRotacaoEsq() const {
    if (ArvoreBinaria != nullptr && ArvoreBinaria->Marcado != nullptr)
        return QCoreApplication::translate("Desfazer", "Rotação à esquerda em %1")
            .arg(ArvoreBinaria->Marcado->Chave);
    return QCoreApplication::translate("Desfazer", "Rotação à esquerda");
}

QString CQuelvoArvore::NomeRotacaoDir() const {
    if (ArvoreBinaria != nullptr && ArvoreBinaria->Marcado != nullptr)
        return QCoreApplication::translate("Desfazer", "Rotação à direita em %1")
            .arg(ArvoreBinaria->Marcado->Chave);
    return QCoreApplication::translate("Desfazer", "Rotação à direita");
}

QString CQuelvoArvore::NomeBusca() const {
    if (dynamic_cast<const CArvoreSplay*>(ArvoreBinaria) == nullptr)
        return {};
    return QCoreApplication::translate("Desfazer", "Busca de %1").arg(TextoDaEntrada(Entrada));
}

QString CQuelvoArvore::NomeTipo() const {
    return QCoreApplication::translate("Desfazer", "Troca de Tipo");
}

QString CQuelvoArvore::NomeLargura() const {
    return QCoreApplication::translate("Desfazer", "Largura da Árvore");
}

void CQuelvoArvore::TrataDesfazer(TMessage& /*Msg*/) {
    if (Recusado(cm::Desfazer))
        return;
    if (CDonoDasJanelas* frame = Dono())
        frame->Desfaz(*this);
    else
        Historico.undo();
}

void CQuelvoArvore::TrataRefazer(TMessage& /*Msg*/) {
    if (Recusado(cm::Refazer))
        return;
    if (CDonoDasJanelas* frame = Dono())
        frame->Refaz(*this);
    else
        Historico.redo();
}

void CQuelvoArvore::TrataFechaJanela(TMessage& /*Msg*/) {
    CloseWindow();
}
