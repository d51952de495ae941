// SPDX-License-Identifier: GPL-3.0-or-later

// The operation is recorded as "Mostrar Passos" records a command, and handed to the window's
// own player and the frame's panel; the switch "Mostrar Passos" is left as the user set it.
#include "resposta_tocada.h"

#include "barra_regras.h"
#include "comandos.h"
#include "comparacao.h"
#include "mdiframe.h"
#include "mostra_passos.h"
#include "painel_passos.h"
#include "quelvo.h"
#include "tipos_arvore.h"

#include <QCoreApplication>

#include <memory>

CQuelvoArvore* TocaResposta(CMDIFrame& frame, const SExercicio& e) {
    const SOperacaoDoExercicio operacao = OperacaoDoExercicio(e);
    CMostraPassos* passos = MostraPassosDe(frame);
    if (!operacao.Existe || passos == nullptr)
        return nullptr;
    std::unique_ptr<CArvoreBinaria> arvore = ArvoreAntesDaOperacao(e);
    // Made as a binary search tree, which asks nothing, then given the exercise's tree; the
    // kind new windows start with stays the user's.
    const std::int16_t tipoAntes = frame.ArvoreSelecionada;
    frame.ArvoreSelecionada = cm::Binaria;
    auto* janela = dynamic_cast<CQuelvoArvore*>(frame.CreateChild());
    frame.ArvoreSelecionada = tipoAntes;
    if (janela == nullptr)
        return nullptr;
    delete janela->ArvoreBinaria;
    janela->ArvoreBinaria = arvore.release();
    janela->ArvoreSelecionada = static_cast<std::int16_t>(TipoDe(*janela->ArvoreBinaria).Comando);
    // "Manter as Chaves" then finds the keys in the order they went in; a code tree holds
    // characters, which it never keeps.
    if (e.Codigo.Arvore != ETipoArvore::Prefix)
        for (const int c : e.Chaves)
            janela->OrdemDeInsercao.push_back(static_cast<std::int16_t>(c));
    janela->SetCaption((janela->TituloDaArvore() +
                        Cp1252FromUtf8(QCoreApplication::translate("Exercicios", "- Resposta de %1")
                                           .arg(QString::fromStdString(EscreveCodigo(e.Codigo)))
                                           .toStdString()))
                           .c_str());
    janela->AdjustScroller();

    CArvoreBinaria& a = *janela->ArvoreBinaria;
    auto gravador = std::make_unique<CGravador>(VistaDaJanela(*janela));
    gravador->Comeca(a);
    a.Observador = gravador.get();
    if (operacao.Deleta)
        a.Deleta(operacao.Chave);
    else
        a.Insere(operacao.Chave);
    a.Observador = nullptr;
    gravador->Termina(a);
    // The recording drew the window (its corner summary checked the tree before the operation);
    // no menu command ran to tell the status bar the tree changed since.
    if (CBarraEstado* barra = BarraDe(frame)) {
        barra->Mudou();
        barra->Mostra();
    }
    CTocador& tocador = TocadorDe(*janela);
    tocador.Inicia(std::move(gravador));
    passos->Painel().Mostra(frame.HWindow, true);
    passos->Painel().Segue(&tocador);
    InvalidateRect(janela->HWindow, nullptr, TRUE);
    return janela;
}
