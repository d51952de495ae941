// SPDX-License-Identifier: GPL-3.0-or-later

#include "comparacao.h"

#include "barra_estado.h"
#include "barra_regras.h"
#include "comandos.h"
#include "difusao.h"
#include "ferramen.h"
#include "geral.h"
#include "ladrilhos.h"
#include "mdiframe.h"
#include "mostra_passos.h"
#include "prefix.h"
#include "quelvo.h"
#include "tabela_codigos.h"
#include "tipos_arvore.h"
#include "tocador.h"
#include "widgets.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Commands that change no tree: after them the kept checks still hold.
bool MudaArvores(UINT id) {
    static constexpr UINT Nenhuma[] = {0,
                                       cm::Busca,
                                       cm::Primeiro,
                                       cm::Ultimo,
                                       cm::Limpa,
                                       cm::Ajuda,
                                       cm::FatorLargura,
                                       cm::AjustaLargura,
                                       cm::Timbrado,
                                       cm::MostraPassos,
                                       cm::Sobre,
                                       cm::EmTodas,
                                       cm::MostraViolacao,
                                       cm::TabelaCodigos,
                                       cm::Salvar,
                                       cm::SalvarComo,
                                       cm::ExportaFigura,
                                       cm::ExportaFiguraComFundo,
                                       cm::CopiaFigura,
                                       cm::SalvaSessao,
                                       CM_TILECHILDREN,
                                       CM_CASCADECHILDREN,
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

CComparacao::CComparacao(CMDIFrame& frame) : Frame(frame) {
    frame.RespondTo(CM_FIRST + cm::ComparaTipos, [this](TMessage&) { ComparaTipos(); });
    frame.RespondTo(CM_FIRST + cm::MostraViolacao, [this](TMessage&) {
        if (Barra_ != nullptr)
            Barra_->MarcaViolacao();
    });
    frame.RespondTo(CM_FIRST + cm::TabelaCodigos,
                    [&frame](TMessage&) { MostraTabelaCodigos(frame); });
    frame.RespondTo(CM_FIRST + cm::DesfazerEmTodas,
                    [this, &frame](TMessage&) { DesfazDifusao(frame, Difusoes); });
}

CComparacao::~CComparacao() = default;

void CComparacao::FrameAberto(CMDIFrame& frame) {
    Barra_ = std::make_unique<CBarraEstado>(frame);
}

void CComparacao::DepoisDoComando(CMDIFrame& frame, unsigned id) {
    if (MudaArvores(id) && Barra_ != nullptr)
        Barra_->Mudou();
    auto* ativa = dynamic_cast<CQuelvoArvore*>(frame.ActiveChild);
    const bool prefixo = ativa != nullptr &&
                         dynamic_cast<CPrefix*>(ativa->ArvoreBinaria) != nullptr;
    EnableMenuItem(GetMenu(frame.HWindow), cm::TabelaCodigos,
                   MF_BYCOMMAND | (prefixo ? MF_ENABLED : MF_GRAYED));
    if (Barra_ != nullptr)
        Barra_->Mostra();
    AtualizaTabelasDeCodigos(frame);
}

void CComparacao::PintaPorCima(CQuelvoArvore& janela, HDC DC) {
    DesenhaResumo(DC, janela);
}

void CComparacao::ComandoTermina(CQuelvoArvore& janela) {
    if (!Frame.EmTodas || !janela.Tipo().Texto)
        return;
    // Its leaves are many and all on the lowest rows: in a tile a third of the frame wide they
    // run into each other long before the keys of the other kinds do.
    const float fator = janela.FatorSemSobreposicao();
    if (fator <= janela.FatorLargura)
        return;
    // Not MudaFator: that would end the playback of the steps this very command recorded.
    janela.FatorLargura = fator;
    janela.AdjustScroller();
    InvalidateRect(janela.HWindow, nullptr, TRUE);
    // The scroll bar the wider drawing brings shows now, while the command runs: showing it
    // resizes the window, which ends what the window plays, and later it would end the playback
    // of this very command's steps, which starts once the command ends.
    for (QWidget* w = ClientWidgetOf(janela.HWindow); w != nullptr; w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
            break;
        }
    // The root, at the middle of the wider drawing, in view rather than its left end; once the
    // window has taken its new size, which scrolls back to the origin.
    QPointer<QWidget> superficie = ClientWidgetOf(janela.HWindow);
    CQuelvoArvore* j = &janela;
    QTimer::singleShot(0, superficie, [superficie, j] {
        // A playback of this command's steps shows them where they were recorded, at the
        // narrower width, and follows the nodes acted on by itself.
        if (!superficie || (TocadorDaJanela(*j) != nullptr && TocadorDaJanela(*j)->Ativo()))
            return;
        RECT r;
        GetClientRect(j->HWindow, &r);
        const int w = r.right - r.left;
        const int unidade = std::max<int>(1, j->Scroller->XUnit);
        j->Scroller->ScrollTo((j->LarguraDesenho(w) - w) / 2 / unidade, 0);
    });
}

CBarraEstado* BarraDe(const CMDIFrame& frame) {
    const CComparacao* c = frame.Extensao<CComparacao>();
    return c != nullptr ? c->Barra() : nullptr;
}

void CComparacao::ComparaTipos() {
    CMDIFrame& f = Frame;
    std::vector<const STipoArvore*> tipos;
    for (const STipoArvore& t : TiposDeArvore())
        if (t.Comparado)
            tipos.push_back(&t);
    // One degree for every kind that has one, asked before any window opens.
    std::optional<int> grau = 2;
    if (std::any_of(tipos.begin(), tipos.end(), [](const STipoArvore* t) { return t->TemGrau; }))
        grau = PerguntaGrauMinimo(f, "2");
    if (!grau)
        return;
    std::vector<CQuelvoArvore*> novas;
    for (const STipoArvore* t : tipos) {
        // A kind with a degree is made as the first kind, so as not to ask again, then changed.
        f.ArvoreSelecionada =
            static_cast<std::int16_t>(t->TemGrau ? TiposDeArvore().front().Comando : t->Comando);
        auto* j = dynamic_cast<CQuelvoArvore*>(f.CreateChild());
        if (j == nullptr)
            continue;
        if (t->TemGrau)
            j->TrocaPorTipo(*t, *grau);
        novas.push_back(j);
    }
    LadrilhaNoLivre(f);
    if (!f.EmTodas) {
        TMessage blank;
        f.TrataEmTodas(blank);
    } else {
        Repinta(novas);
    }
    HWND entrada = EntradaDe(f);
    char texto[1000] = "";
    if (entrada != nullptr)
        GetWindowText(entrada, texto, sizeof texto);
    if (texto[0] != '\0') {
        int deFora = 0;
        const std::vector<CQuelvoArvore*> todas =
            JanelasDaDifusao(f.JanelasDeArvore(), texto, &deFora);
        CDifusao difusao(f, Difusoes, novas);
        for (CQuelvoArvore* j : novas) {
            if (std::find(todas.begin(), todas.end(), j) == todas.end())
                continue;
            TMessage blank;
            j->DispatchAMessage(CM_FIRST + cm::Insere, blank);
        }
        difusao.Termina();
        if (deFora > 0)
            MostraMensagemEstado(f.HWindow, AvisoDeFora(deFora));
    }
}

void CComparacao::DifusaoComeca(CMDIFrame& frame, const char* texto,
                                std::vector<CQuelvoArvore*>& janelas) {
    DeFora = 0;
    janelas = JanelasDaDifusao(std::move(janelas), texto, &DeFora);
    Difusao.emplace(frame, Difusoes, janelas);
}

void CComparacao::DifusaoTermina(CMDIFrame& frame) {
    if (Difusao) {
        Difusao->Termina();
        Difusao.reset();
    }
    if (DeFora > 0)
        MostraMensagemEstado(frame.HWindow, AvisoDeFora(DeFora));
}

void CComparacao::DesfazerMudou(CMDIFrame& frame) {
    EnableMenuItem(GetMenu(frame.HWindow), cm::DesfazerEmTodas,
                   MF_BYCOMMAND | (PodeDesfazerDifusao(frame, Difusoes) ? MF_ENABLED : MF_GRAYED));
}

void DesenhaResumo(HDC DC, CQuelvoArvore& Janela) {
    auto* frame = dynamic_cast<CMDIFrame*>(Janela.Parent);
    CBarraEstado* barra = frame != nullptr ? BarraDe(*frame) : nullptr;
    if (frame == nullptr || !frame->EmTodas || barra == nullptr)
        return;
    const SVerificacao* v = barra->De(Janela);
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
