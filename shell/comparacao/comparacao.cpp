#include "comparacao.h"

#include "barra_estado.h"
#include "barra_regras.h"
#include "chaves.h"
#include "comandos.h"
#include "difusao.h"
#include "ferramen.h"
#include "geral.h"
#include "mdiframe.h"
#include "prefix.h"
#include "quelvo.h"
#include "tabela_codigos.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Commands that change no tree: after them the kept checks still hold.
bool MudaArvores(UINT id) {
    static constexpr UINT Nenhuma[] = {
        0,           cm::Busca,           cm::Primeiro,      cm::Ultimo,   cm::Limpa,
        cm::Ajuda,   cm::FatorLargura,    cm::AjustaLargura, cm::Timbrado, cm::MostraPassos,
        cm::Sobre,   cm::EmTodas,         cm::MostraViolacao, cm::TabelaCodigos,
        cm::Salvar,  cm::SalvarComo,      cm::ExportaFigura, cm::ExportaFiguraComFundo,
        cm::CopiaFigura, cm::SalvaSessao, CM_TILECHILDREN,   CM_CASCADECHILDREN,
        CM_ARRANGEICONS};
    if (id >= IDM_FIRSTCHILD)
        return false; // a window chosen from the list
    return std::find(std::begin(Nenhuma), std::end(Nenhuma), id) == std::end(Nenhuma);
}

HWND EntradaDe(const CMDIFrame& frame) {
    return frame.Ferramentas != nullptr && frame.Ferramentas->Entrada != nullptr
               ? frame.Ferramentas->Entrada->HWindow
               : nullptr;
}

void Repinta(const std::vector<CQuelvoArvore*>& janelas) {
    for (CQuelvoArvore* j : janelas)
        InvalidateRect(j->HWindow, nullptr, TRUE);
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
    if (MudaArvores(id) && Barra != nullptr)
        Barra->Mudou();
    auto* ativa = dynamic_cast<CQuelvoArvore*>(ActiveChild);
    const bool prefixo = ativa != nullptr && dynamic_cast<CPrefix*>(ativa->ArvoreBinaria) != nullptr;
    EnableMenuItem(GetMenu(HWindow), cm::TabelaCodigos,
                   MF_BYCOMMAND | (prefixo ? MF_ENABLED : MF_GRAYED));
    if (Barra != nullptr)
        Barra->Mostra();
    AtualizaTabelasDeCodigos(*this);
}

void CMDIFrame::ParaTodas(UINT id) {
    HWND entrada = EntradaDe(*this);
    char texto[1000] = "";
    if (entrada != nullptr)
        GetWindowText(entrada, texto, sizeof texto);
    int deFora = 0;
    const std::vector<CQuelvoArvore*> janelas = JanelasDaDifusao(*this, texto, &deFora);
    // The key the windows of keys look for; the prefix-code windows take the first character.
    const std::optional<std::int16_t> chave = ChaveDeBusca(texto);
    int contem = 0;
    CDifusao difusao(*this, janelas);
    for (CQuelvoArvore* j : janelas) {
        // A search writes its answer into the field all windows read: each reads the text
        // that was typed.
        if (id == cm::Busca && entrada != nullptr)
            SetWindowText(entrada, texto);
        TMessage blank;
        j->DispatchAMessage(CM_FIRST + id, blank);
        if (id == cm::Busca && j->ArvoreBinaria != nullptr) {
            const std::optional<int> procurada =
                j->ArvoreSelecionada == cm::Prefix ? std::optional<int>(static_cast<signed char>(texto[0]))
                                                   : std::optional<int>(chave);
            if (procurada && j->ArvoreBinaria->EstaContido(*procurada) == 1)
                ++contem;
        }
    }
    difusao.Termina();
    if (deFora > 0)
        MostraMensagemEstado(HWindow, AvisoDeFora(deFora));
    if (id != cm::Busca || entrada == nullptr || janelas.empty())
        return;
    if (!chave) {
        // Nothing to count: the field keeps what was typed, as a search without a key does.
        SetWindowText(entrada, texto);
        return;
    }
    const int total = static_cast<int>(janelas.size());
    char resposta[128];
    if (contem == 0)
        std::snprintf(resposta, sizeof resposta, "%d não está contido em nenhuma das %d %s", *chave,
                      total, total == 1 ? "janela" : "janelas");
    else
        std::snprintf(resposta, sizeof resposta, "%d está contido em %d de %d %s", *chave, contem,
                      total, total == 1 ? "janela" : "janelas");
    SetWindowText(entrada, Cp1252FromUtf8(resposta).c_str());
}

void CMDIFrame::TrataEmTodas(TMessage& /*Msg*/) {
    EmTodas = !EmTodas;
    CheckMenuItem(GetMenu(HWindow), cm::EmTodas,
                  MF_BYCOMMAND | (EmTodas ? MF_CHECKED : MF_UNCHECKED));
    // The summaries in the corners come or go.
    Repinta(JanelasDeArvore());
}

void CMDIFrame::TrataComparaTipos(TMessage& /*Msg*/) {
    const std::optional<int> grau = PerguntaGrauMinimo(*this, "2");
    if (!grau)
        return;
    std::vector<CQuelvoArvore*> novas;
    for (const UINT tipo : {cm::Binaria, cm::VA, cm::Heap, cm::Prefix, cm::Binaria}) {
        ArvoreSelecionada = static_cast<std::int16_t>(tipo);
        if (auto* j = dynamic_cast<CQuelvoArvore*>(CreateChild()))
            novas.push_back(j);
    }
    // The last one, made as a binary tree so as not to ask again, becomes the B-tree.
    if (novas.size() == 5)
        novas.back()->TrocaPorBTree(*grau);
    TileChildren();
    if (!EmTodas) {
        TMessage blank;
        TrataEmTodas(blank);
    } else {
        Repinta(novas);
    }
    HWND entrada = EntradaDe(*this);
    char texto[1000] = "";
    if (entrada != nullptr)
        GetWindowText(entrada, texto, sizeof texto);
    if (texto[0] != '\0') {
        int deFora = 0;
        const std::vector<CQuelvoArvore*> todas = JanelasDaDifusao(*this, texto, &deFora);
        CDifusao difusao(*this, novas);
        for (CQuelvoArvore* j : novas) {
            if (std::find(todas.begin(), todas.end(), j) == todas.end())
                continue;
            TMessage blank;
            j->DispatchAMessage(CM_FIRST + cm::Insere, blank);
        }
        difusao.Termina();
        if (deFora > 0)
            MostraMensagemEstado(HWindow, AvisoDeFora(deFora));
    }
}

void CMDIFrame::TrataMostraViolacao(TMessage& /*Msg*/) {
    if (Barra != nullptr)
        Barra->MarcaViolacao();
}

void DesenhaResumo(HDC DC, CQuelvoArvore& Janela) {
    auto* frame = dynamic_cast<CMDIFrame*>(Janela.Parent);
    if (frame == nullptr || !frame->EmTodas || frame->Barra == nullptr)
        return;
    const SVerificacao* v = frame->Barra->De(Janela);
    if (v == nullptr)
        return;
    const std::string texto = Cp1252FromUtf8(ResumoDaJanela(*Janela.ArvoreBinaria, *v));
    RECT r;
    GetClientRect(Janela.HWindow, &r);
    // Client coordinates, whatever the scroll position the DC's origin follows.
    const POINT o = GetViewportOrg(DC);
    const int largura = 16 + 6 * static_cast<int>(texto.size()); // about the bold font's width
    const int x = 6 - o.x;
    const int y = r.bottom - 28 - o.y;
    MostraTexto(DC, texto.c_str(), x, y, x + largura, y + 20, RGB(0, 0, 128), 14, 1,
                RGB(255, 255, 225));
}
