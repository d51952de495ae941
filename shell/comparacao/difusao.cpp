// SPDX-License-Identifier: GPL-3.0-or-later

#include "difusao.h"

#include "chaves.h"
#include "comandos.h"
#include "desfazer.h"
#include "mdiframe.h"
#include "quelvo.h"
#include "tipos_arvore.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The number of the window's last undo step, 0 when it has none to undo.
std::uint64_t UltimoPasso(const CQuelvoArvore& janela) {
    // index() counts the steps applied, and those undone but still redoable lie from it on, so the
    // last applied step is the one before: with index 3, command(2).
    const int i = janela.Historico.index();
    if (i <= 0)
        return 0;
    // A step of any other class gives 0 too, so callers treat it as no step at all.
    const auto* c = dynamic_cast<const CComandoArvore*>(janela.Historico.command(i - 1));
    return c != nullptr ? c->Numero() : 0;
}

// Compares addresses and never follows `janela`, so it may be asked about a window already
// destroyed.
bool Aberta(const CMDIFrame& frame, const CQuelvoArvore* janela) {
    const std::vector<CQuelvoArvore*> abertas = frame.JanelasDeArvore();
    return std::find(abertas.begin(), abertas.end(), janela) != abertas.end();
}

// The steps of the last broadcast still on top of their windows' stacks.
std::vector<CQuelvoArvore*> Desfaziveis(const CMDIFrame& frame,
                                        const std::vector<SDifusao>& difusoes) {
    std::vector<CQuelvoArvore*> out;
    if (difusoes.empty())
        return out;
    // Aberta must come first: a noted window may have been closed since, and UltimoPasso reads
    // through its pointer. A window that has taken another step, or already undone this one, is
    // passed over.
    for (const auto& [janela, passo] : difusoes.back().Passos)
        if (Aberta(frame, janela) && UltimoPasso(*janela) == passo)
            out.push_back(janela);
    return out;
}

// A broadcast kept for undo no longer stands once none of its steps is on top; older ones go
// with it (their steps lie below).
void Poda(const CMDIFrame& frame, std::vector<SDifusao>& difusoes) {
    while (!difusoes.empty() && Desfaziveis(frame, difusoes).empty())
        difusoes.pop_back();
}

} // namespace

std::vector<CQuelvoArvore*> JanelasDaDifusao(std::vector<CQuelvoArvore*> janelas, const char* texto,
                                             int* deFora) {
    *deFora = 0;
    bool algumaChave = false;
    const Ignorados ignorados =
        SeparaChaves(texto, [&algumaChave](std::int16_t) { algumaChave = true; });
    const bool soChaves = algumaChave && ignorados.naoNumeros.empty();
    // With only prefix-code windows open nobody is left out, and the digits are sent to them as
    // text. An empty list takes this way too, as all_of holds for it.
    const auto prefixo = [](const CQuelvoArvore* j) { return j->Tipo().Texto; };
    if (!soChaves || std::all_of(janelas.begin(), janelas.end(), prefixo))
        return janelas;
    // The count has to be taken before the erase, which invalidates `fim`. With five windows, two
    // of them prefix-code, `fim` stands at the third position and *deFora becomes 2.
    const auto fim = std::remove_if(janelas.begin(), janelas.end(), prefixo);
    *deFora = static_cast<int>(janelas.end() - fim);
    janelas.erase(fim, janelas.end());
    return janelas;
}

std::string AvisoDeFora(int deFora) {
    if (deFora == 1)
        return Cp1252FromUtf8(QCoreApplication::translate("Difusao",
                                                          "Em Todas as Janelas: a Prefix Code "
                                                          "Tree ficou de fora, pois o texto só "
                                                          "tem chaves")
                                  .toStdString());
    return Cp1252FromUtf8(QCoreApplication::translate("Difusao",
                                                      "Em Todas as Janelas: as %1 Prefix Code "
                                                      "Trees ficaram de fora, pois o texto só tem "
                                                      "chaves")
                              .arg(deFora)
                              .toStdString());
}

CDifusao::CDifusao(CMDIFrame& frame, std::vector<SDifusao>& difusoes,
                   const std::vector<CQuelvoArvore*>& janelas)
    : Frame(frame), Difusoes(difusoes) {
    for (CQuelvoArvore* j : janelas)
        Antes.emplace_back(j, UltimoPasso(*j));
}

void CDifusao::Termina() {
    SDifusao difusao;
    // A window counts as changed when its last step is a new one: 7 before and 9 after notes 9,
    // while 7 again or 0 notes nothing. If one broadcast left several steps in a window, only the
    // last is noted.
    for (const auto& [janela, antes] : Antes)
        if (Aberta(Frame, janela))
            if (const std::uint64_t depois = UltimoPasso(*janela); depois != 0 && depois != antes)
                difusao.Passos.emplace_back(janela, depois);
    // Desfaziveis looks at the last entry alone, so an empty one would hide an older broadcast
    // that can still be undone.
    if (difusao.Passos.empty())
        return;
    // Kept for as long as they can be undone; a bound keeps the list small all the same.
    constexpr std::size_t Maximo = 100;
    if (Difusoes.size() >= Maximo)
        Difusoes.erase(Difusoes.begin());
    Difusoes.push_back(std::move(difusao));
    Frame.AtualizaDesfazer();
}

bool PodeDesfazerDifusao(const CMDIFrame& frame, const std::vector<SDifusao>& difusoes) {
    return !Desfaziveis(frame, difusoes).empty();
}

void DesfazDifusao(CMDIFrame& frame, std::vector<SDifusao>& difusoes) {
    Poda(frame, difusoes);
    // Collected before the pop, since Desfaziveis reads the entry that the pop removes.
    const std::vector<CQuelvoArvore*> janelas = Desfaziveis(frame, difusoes);
    if (janelas.empty())
        return;
    difusoes.pop_back();
    for (CQuelvoArvore* j : janelas)
        j->Historico.undo();
    // If broadcasts A and B reached the same windows, undoing B puts A's steps on top again and A
    // stays; otherwise A is dropped here.
    Poda(frame, difusoes);
    frame.ComandoDeArvore();
}
