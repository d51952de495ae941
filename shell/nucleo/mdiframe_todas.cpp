// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's side of "Em Todas as Janelas": the tree windows, the same command in each, and
// every menu command followed by what the features do after it.
#include "mdiframe.h"

#include "chaves.h"
#include "comandos.h"
#include "ferramen.h"
#include "geral.h"
#include "quelvo.h"
#include "splay.h"
#include "tipos_arvore.h"
#include "traducao.h"

#include <optional>
#include <string>

namespace {

HWND EntradaDe(const CMDIFrame& frame) {
    return frame.Ferramentas != nullptr && frame.Ferramentas->Entrada != nullptr
               ? frame.Ferramentas->Entrada->HWindow
               : nullptr;
}

} // namespace

std::vector<CQuelvoArvore*> CMDIFrame::JanelasDeArvore() const {
    std::vector<CQuelvoArvore*> janelas;
    for (TWindowsObject* filho : ChildList())
        if (auto* j = dynamic_cast<CQuelvoArvore*>(filho); j != nullptr && j->HWindow != nullptr)
            janelas.push_back(j);
    return janelas;
}

void CMDIFrame::MenuCommand(UINT id) {
    if (EmTodas && (id == cm::Insere || id == cm::Deleta || id == cm::Busca))
        ParaTodas(id);
    else
        TMDIFrame::MenuCommand(id);
    DepoisDoComando(id);
}

void CMDIFrame::DepoisDoComando(UINT id) {
    for (const auto& e : Extensoes_)
        e->DepoisDoComando(*this, id);
}

void CMDIFrame::ParaTodas(UINT id) {
    std::vector<CQuelvoArvore*> janelas = JanelasDeArvore();
    HWND entrada = EntradaDe(*this);
    char texto[1000] = "";
    if (entrada != nullptr)
        GetWindowText(entrada, texto, sizeof texto);
    for (const auto& e : Extensoes_)
        e->DifusaoComeca(*this, texto, janelas);
    // The key the windows of keys look for; the prefix-code windows take the first character.
    const std::optional<std::int16_t> chave = ChaveDeBusca(texto);
    int contem = 0;
    for (CQuelvoArvore* j : janelas) {
        // A search writes its answer into the field all windows read: each reads the text
        // that was typed.
        if (id == cm::Busca && entrada != nullptr)
            SetWindowText(entrada, texto);
        TMessage blank;
        j->DispatchAMessage(CM_FIRST + id, blank);
        if (id == cm::Busca && j->ArvoreBinaria != nullptr) {
            const std::optional<int> procurada =
                j->Tipo().Texto ? std::optional<int>(static_cast<signed char>(texto[0]))
                                : std::optional<int>(chave);
            // A splay tree's search brought the key it found to the root: asking again would
            // splay once more, after the command's undo step was taken.
            bool tem = false;
            if (!procurada)
                tem = false;
            else if (const auto* splay = dynamic_cast<const CArvoreSplay*>(j->ArvoreBinaria))
                tem = splay->Raiz != nullptr &&
                      splay->Raiz->Chave == static_cast<std::int16_t>(*procurada);
            else
                tem = j->ArvoreBinaria->EstaContido(*procurada) == 1;
            if (tem)
                ++contem;
        }
    }
    for (const auto& e : Extensoes_)
        e->DifusaoTermina(*this);
    if (id != cm::Busca || entrada == nullptr || janelas.empty())
        return;
    if (!chave) {
        // Nothing to count: the field keeps what was typed, as a search without a key does.
        SetWindowText(entrada, texto);
        return;
    }
    const int total = static_cast<int>(janelas.size());
    const std::string modelo =
        contem == 0
            ? (total == 1 ? Traduz("Frame", "%1 não está contido em nenhuma das %3 janela")
                          : Traduz("Frame", "%1 não está contido em nenhuma das %3 janelas"))
            : (total == 1 ? Traduz("Frame", "%1 está contido em %2 de %3 janela")
                          : Traduz("Frame", "%1 está contido em %2 de %3 janelas"));
    const std::string resposta =
        Argumentos(modelo, {std::to_string(*chave), std::to_string(contem), std::to_string(total)});
    SetWindowText(entrada, Cp1252FromUtf8(resposta).c_str());
}

void CMDIFrame::TrataEmTodas(TMessage& /*Msg*/) {
    EmTodas = !EmTodas;
    CheckMenuItem(GetMenu(HWindow), cm::EmTodas,
                  MF_BYCOMMAND | (EmTodas ? MF_CHECKED : MF_UNCHECKED));
    // What the windows draw while it is on (the summaries in the corners) comes or goes.
    for (CQuelvoArvore* j : JanelasDeArvore())
        InvalidateRect(j->HWindow, nullptr, TRUE);
}

void CMDIFrame::TrataMantemChaves(TMessage& /*Msg*/) {
    MantemChaves = !MantemChaves;
    CheckMenuItem(GetMenu(HWindow), cm::MantemChaves,
                  MF_BYCOMMAND | (MantemChaves ? MF_CHECKED : MF_UNCHECKED));
}
