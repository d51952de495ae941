// SPDX-License-Identifier: GPL-3.0-or-later

#include "quelvo.h"

#include "ambiente.h"
#include "barra_estado.h"
#include "bmais.h"
#include "chaves.h"
#include "comandos.h"
#include "dono.h"
#include "extensao.h"
#include "ferramen.h"
#include "geral.h"
#include "imagens.h"
#include "limites.h"
#include "messagebox.h"
#include "sobreposicao.h"
#include "texto_arvore.h"
#include "tinputdialog.h"
#include "tipos_arvore.h"
#include "traducao.h"
#include "widgets.h"

#include <QEvent>
#include <QObject>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// The widest drawing the tree window lays out: with the room a widened box and its labels may
// take past the interval, every coordinate of the layout, and of the view scrolled as far as
// the range goes, stays within 16 bits. The most negative width, reachable only through a
// factor below 0, still gives the root an interval of at most 32768 pixels.
constexpr float LarguraMaxima = static_cast<float>(LarguraMaximaDesenho);
constexpr float LarguraMinima = -32768.0f + 35.0f;

// The largest factor worth keeping: past it even a window one pixel wide draws at the widest.
constexpr double FatorMaximo = LarguraMaxima;

// A typed width factor: the whole text (white space around it allowed) a decimal number greater
// than 0, with a point or a comma; none otherwise. Beyond FatorMaximo it is cut there, so that it
// fits a float and a session can keep it; a positive number too small for a float is refused
// like 0. The factor is bounded here only; ProdutoLargura bounds the width, not the factor.
std::optional<float> FatorDoTexto(const char* texto) {
    const char* p = texto;
    while (*p != '\0' && SeparaToken(*p))
        ++p;
    if (*p == '\0')
        return std::nullopt;
    // Decimal notation only: strtod would also take "inf", "nan" and hexadecimal numbers.
    for (const char* q = p; *q != '\0' && !SeparaToken(*q); ++q)
        if (std::isalpha(static_cast<unsigned char>(*q)) && *q != 'e' && *q != 'E')
            return std::nullopt;
    // A decimal comma, as Portuguese writes it, reads like a point.
    std::string numero(p);
    std::replace(numero.begin(), numero.end(), ',', '.');
    p = numero.c_str();
    char* fim = nullptr;
    double fator = std::strtod(p, &fim);
    if (fim == p)
        return std::nullopt;
    for (; *fim != '\0'; ++fim)
        if (!SeparaToken(*fim))
            return std::nullopt;
    // A number past the double range reads as infinity: huge, and so cut like any huge factor.
    if (!(fator > 0.0))
        return std::nullopt;
    fator = std::min(fator, FatorMaximo);
    const auto f = static_cast<float>(fator);
    if (!(f > 0.0f))
        return std::nullopt;
    return f;
}

// Client width times the factor, in float as the layout has always computed it, kept within the
// 16-bit drawing range. A factor that is not finite gives a product that is not finite either
// (or 0 times it, not a number): such a drawing has no width.
float ProdutoLargura(int largura, float fator) {
    const float produto = static_cast<float>(largura) * fator;
    if (!std::isfinite(produto))
        return 0.0f;
    return std::clamp(produto, LarguraMinima, LarguraMaxima);
}

// Ctrl+wheel over a tree window's client area: the zoom about the pointer. The wheel without
// Ctrl goes on to the scroll bars.
class CRodaZoom : public QObject {
public:
    CRodaZoom(CQuelvoArvore& janela, QObject* pai) : QObject(pai), Janela(janela) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Wheel)
            return QObject::eventFilter(objeto, evento);
        auto* roda = static_cast<QWheelEvent*>(evento);
        if ((roda->modifiers() & Qt::ControlModifier) == 0 || roda->angleDelta().y() == 0)
            return false;
        const QPoint p = roda->position().toPoint();
        Janela.RodaZoom(roda->angleDelta().y(), p.x(), p.y());
        roda->accept();
        return true;
    }

private:
    CQuelvoArvore& Janela;
};

} // namespace

CQuelvoArvore::CQuelvoArvore(TWindowsObject* AParent, int ChildNum, CEntrada* PEntrada)
    : TWindow(AParent, "") {
    CDonoDasJanelas* frame = Dono();
    NumeroDaJanela = static_cast<std::int16_t>(ChildNum);
    Entrada = PEntrada;
    FatorLargura = 1.0f;
    Timbrado = frame != nullptr ? frame->TimbradoDasJanelas() : 1;
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    Scroller = new TScroller(this, 20, 20, 0, 0);
    ArvoreBinaria = nullptr;
    ArvoreSelecionada = frame != nullptr ? frame->TipoDasNovasJanelas() : cm::Binaria;
    SementeTreap = std::random_device{}();
    if (frame != nullptr)
        frame->GrupoDesfazer().addStack(&Historico);

    RespondTo(WM_SIZE, &CQuelvoArvore::WMSize);
    RespondTo(WM_LBUTTONDOWN, &CQuelvoArvore::WMLButtonDown);
    RespondTo(WM_KEYDOWN, &CQuelvoArvore::WMKeyDown);
    ComDesfazer(cm::Insere, &CQuelvoArvore::TrataInsere, &CQuelvoArvore::NomeInsercao);
    ComDesfazer(cm::Deleta, &CQuelvoArvore::TrataDeleta, &CQuelvoArvore::NomeDelecao);
    ComDesfazer(cm::Busca, &CQuelvoArvore::TrataBusca, &CQuelvoArvore::NomeBusca);
    ComDesfazer(cm::Sucessor, &CQuelvoArvore::TrataSucessor, &CQuelvoArvore::NomeRotacaoEsq);
    ComDesfazer(cm::Anterior, &CQuelvoArvore::TrataAnterior, &CQuelvoArvore::NomeRotacaoDir);
    ComDesfazer(cm::Primeiro, &CQuelvoArvore::TrataPrimeiro, nullptr);
    ComDesfazer(cm::Ultimo, &CQuelvoArvore::TrataUltimo, nullptr);
    RespondTo(CM_FIRST + cm::Ajuda, &CQuelvoArvore::TrataHelp);
    RespondTo(CM_FIRST + cm::Limpa, &CQuelvoArvore::TrataLimpa);
    for (const STipoArvore& tipo : TiposDeArvore())
        ComDesfazer(
            tipo.Comando, [this, &tipo](TMessage&) { TrataTipo(tipo); }, &CQuelvoArvore::NomeTipo);
    ComDesfazer(cm::FatorLargura, &CQuelvoArvore::TrataFatorLargura, &CQuelvoArvore::NomeLargura);
    ComDesfazer(cm::AjustaLargura, &CQuelvoArvore::TrataAjustaLargura, &CQuelvoArvore::NomeLargura);
    RespondTo(CM_FIRST + cm::AumentaZoom, &CQuelvoArvore::TrataAumentaZoom);
    RespondTo(CM_FIRST + cm::DiminuiZoom, &CQuelvoArvore::TrataDiminuiZoom);
    RespondTo(CM_FIRST + cm::Zoom100, &CQuelvoArvore::TrataZoom100);
    RespondTo(CM_FIRST + cm::AjustaJanela, &CQuelvoArvore::TrataAjustaJanela);
    RespondTo(CM_FIRST + cm::Desfazer, &CQuelvoArvore::TrataDesfazer);
    RespondTo(CM_FIRST + cm::Refazer, &CQuelvoArvore::TrataRefazer);
    RespondTo(CM_FIRST + cm::FechaJanela, &CQuelvoArvore::TrataFechaJanela);

    // The kind chosen last in any window: its command makes the tree, the caption and the
    // menu marks, as if it had just been chosen here.
    TMessage blank;
    DispatchAMessage(CM_FIRST + static_cast<UINT>(ArvoreSelecionada), blank);
}

CQuelvoArvore::~CQuelvoArvore() {
    if (CDonoDasJanelas* frame = Dono())
        for (const auto& e : frame->Extensoes())
            e->JanelaDestruida(*this);
    delete ArvoreBinaria;
    ArvoreBinaria = nullptr;
}

CDonoDasJanelas* CQuelvoArvore::Dono() const {
    return dynamic_cast<CDonoDasJanelas*>(Parent);
}

void CQuelvoArvore::Avisa(const std::string& linha) {
    if (CDonoDasJanelas* frame = Dono())
        MostraMensagemEstado(frame->JanelaDoMenu(), linha);
}

void CQuelvoArvore::Avisa(const Ignorados& ignorados) {
    Avisa(AvisoIgnorados(ignorados));
}

void CQuelvoArvore::SetupWindow() {
    TWindow::SetupWindow();
    if (QWidget* cliente = ClientWidgetOf(HWindow))
        cliente->installEventFilter(new CRodaZoom(*this, cliente));
}

void CQuelvoArvore::GetWindowClass(WNDCLASS& AWndClass) {
    TWindow::GetWindowClass(AWndClass);
    AWndClass.style = CS_HREDRAW | CS_VREDRAW;
}

const char* CQuelvoArvore::GetClassName() {
    return "3d:MAIN";
}

int CQuelvoArvore::LarguraDesenho(int LarguraCliente) const {
    return static_cast<int>(ProdutoLargura(LarguraCliente, FatorLargura));
}

RECT CQuelvoArvore::RetanguloDaArvore() const {
    RECT r;
    GetClientRect(HWindow, &r);
    const int w2 = LarguraDesenho(r.right - r.left);
    r.right = static_cast<std::int16_t>(r.left + w2 - 25);
    r.left = static_cast<std::int16_t>(r.left + 10);
    return r;
}

void CQuelvoArvore::Interrompe() {
    EsqueceGravacao();
    if (CDonoDasJanelas* frame = Dono())
        for (const auto& e : frame->Extensoes())
            e->Interrompe(*this);
}

CComandoDaJanela::CComandoDaJanela(CQuelvoArvore& janela) : Janela(janela) {
    if (auto* frame = dynamic_cast<CDonoDasJanelas*>(Janela.Parent))
        for (const auto& e : frame->Extensoes())
            e->ComandoComeca(Janela);
}

CComandoDaJanela::~CComandoDaJanela() {
    Janela.EsqueceGravacao();
    if (auto* frame = dynamic_cast<CDonoDasJanelas*>(Janela.Parent))
        for (const auto& e : frame->Extensoes())
            e->ComandoTermina(Janela);
}

void CQuelvoArvore::Paint(HDC DC, PAINTSTRUCT& /*ps*/) {
    if (Ambiente == nullptr)
        CriaAmbiente(HWindow);
    if (Zoom != 1.0) {
        PintaComZoomAtual(DC);
        return;
    }
    RECT r;
    GetClientRect(HWindow, &r);
    const int h = r.bottom - r.top;
    const int w = r.right - r.left;
    const int w2 = LarguraDesenho(w);
    r.right = static_cast<std::int16_t>(r.left + w2);
    // A drawing that reaches left of 0 or past w2 has its background under the view there too.
    const long vistaX = static_cast<long>(Scroller->XPos) * Scroller->XUnit;
    const int fundoEsq =
        EsquerdaDesenhada < r.left ? static_cast<int>(std::clamp(vistaX, -32768L, 0L)) : r.left;
    const int fundoDir = DireitaDesenhada >= r.left + w2
                             ? static_cast<int>(std::clamp(vistaX + w, 0L + r.left + w2, 32767L))
                             : r.left + w2;
    // Down to the view's bottom however far it is scrolled: rows are 32-bit.
    const long long vistaY = static_cast<long long>(Scroller->YPos) * Scroller->YUnit;
    const int fundoBaixo =
        static_cast<int>(std::clamp<long long>(vistaY + h, r.bottom + 400LL, INT32_MAX));
    Retangulo(DC, fundoEsq, r.top, fundoDir, fundoBaixo, Ambiente->CorFundo, Ambiente->CorFundo);
    // The picture over the drawing's width; a drawing wider than the window has it side by
    // side, each copy the window's size, rather than one copy stretched into bands across the
    // whole width. Only the copies the view meets are drawn.
    if (Timbrado == 1 && Ambiente->PermiteTimbrado == 1 && FiguraDeFundo() != nullptr) {
        if (w2 <= w || w <= 0) {
            MostraBitMapS(DC, FiguraDeFundo(), r.left, r.top, w2, h, 0, 0);
        } else {
            const long primeira = std::max(0L, (vistaX - r.left) / w);
            const long ultima = std::min<long>((w2 - 1) / w, (vistaX - r.left + w) / w);
            for (long k = primeira; k <= ultima; ++k)
                MostraBitMapS(DC, FiguraDeFundo(), static_cast<int>(r.left + k * w), r.top, w, h, 0,
                              0);
        }
    }
    if (CDonoDasJanelas* frame = Dono())
        for (const auto& e : frame->Extensoes())
            if (e->PintaNoLugar(*this, DC)) {
                // A window still playing its steps shows what goes over the tree too (the
                // summary of "Em Todas as Janelas").
                for (const auto& sobre : frame->Extensoes())
                    sobre->PintaPorCima(*this, DC);
                return;
            }
    r.left = static_cast<std::int16_t>(r.left + 10);
    r.right = static_cast<std::int16_t>(r.right - 25);
    // What the layout drew tells how far the view must scroll to reach all of it.
    SetRecording(DC, true);
    if (ArvoreBinaria != nullptr)
        ArvoreBinaria->Mostra(DC, r);
    bool vazio = true;
    const RECT limites = RecordedBounds(Recorded(DC), &vazio);
    SetRecording(DC, false);
    if (CDonoDasJanelas* frame = Dono())
        for (const auto& e : frame->Extensoes())
            e->PintaPorCima(*this, DC);
    if (GuardaExtensao(vazio ? std::nullopt : std::optional<RECT>(limites)))
        AjustaAlcance();
}

bool CQuelvoArvore::GuardaExtensao(const std::optional<RECT>& limites) {
    const int fundo = limites ? limites->bottom : 0;
    const int esquerda = limites ? limites->left : 0;
    const int direita = limites ? limites->right : -1;
    const int topo = limites ? limites->top : 0;
    if (fundo == FundoDesenhado && esquerda == EsquerdaDesenhada && direita == DireitaDesenhada &&
        topo == TopoDesenhado)
        return false;
    FundoDesenhado = fundo;
    EsquerdaDesenhada = esquerda;
    DireitaDesenhada = direita;
    TopoDesenhado = topo;
    return true;
}

void CQuelvoArvore::AdjustScroller() {
    AjustaAlcance();
    Scroller->ScrollTo(0, 0);
}

void CQuelvoArvore::AjustaAlcance() {
    RECT r;
    GetClientRect(HWindow, &r);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // Whole units, rounded up, so that the view scrolled to the end shows the drawing's last
    // column and row too.
    auto unidades = [](long long alem, int unidade) {
        unidade = std::max(1, unidade);
        return static_cast<long>(alem > 0 ? (alem + unidade - 1) / unidade : 0LL);
    };
    // Zoomed, the drawing's extent in screen pixels, outwards to whole ones; at 100 % the
    // drawing coordinates themselves.
    const double z = Zoom;
    auto abaixo = [z](long long v) {
        return z == 1.0 ? v : static_cast<long long>(std::floor(static_cast<double>(v) * z));
    };
    auto acima = [z](long long v) {
        return z == 1.0 ? v : static_cast<long long>(std::ceil(static_cast<double>(v) * z));
    };
    // Left of 0 and above it, as far as the drawing reaches; to the right, the drawing width
    // or the drawing's right edge, whichever lies further.
    const long long direita = acima(std::max<long long>(LarguraDesenho(w), DireitaDesenhada + 1LL));
    Scroller->SetRange(-unidades(-abaixo(EsquerdaDesenhada), Scroller->XUnit),
                       unidades(direita - w, Scroller->XUnit),
                       -unidades(-abaixo(TopoDesenhado), Scroller->YUnit),
                       unidades(acima(FundoDesenhado + 1LL) - h, Scroller->YUnit));
}

void CQuelvoArvore::AjustaMenu(int PArvoreSelecionada) {
    ArvoreSelecionada = static_cast<std::int16_t>(PArvoreSelecionada);
    CDonoDasJanelas* frame = Dono();
    HMENU menu = frame != nullptr ? GetMenu(frame->JanelaDoMenu()) : nullptr;
    for (const STipoArvore& tipo : TiposDeArvore())
        CheckMenuItem(
            menu, tipo.Comando,
            MF_BYCOMMAND |
                (tipo.Comando == static_cast<UINT>(ArvoreSelecionada) ? MF_CHECKED : MF_UNCHECKED));
    if (frame != nullptr)
        frame->MudaTipoDasNovasJanelas(ArvoreSelecionada);
}

void CQuelvoArvore::TrataTimbrado() {
    Timbrado = Timbrado == 0 ? 1 : 0;
    InvalidateRect(HWindow, nullptr, FALSE);
}

void CQuelvoArvore::LeEntrada(char (&texto)[1000]) const {
    texto[0] = '\0';
    if (Entrada != nullptr)
        GetWindowText(Entrada->HWindow, texto, sizeof texto);
}

void CQuelvoArvore::WMSize(TMessage& Msg) {
    RECT c;
    GetClientRect(HWindow, &c);
    const int largura = c.right - c.left;
    // Zoomed, a scroll bar that comes or goes with the zoom changes the height alone, which the
    // layout does not depend on: the view and a playback stay.
    const bool soAltura = Zoom != 1.0 && largura == LarguraDoCliente;
    LarguraDoCliente = largura;
    if (soAltura) {
        TWindow::WMSize(Msg);
        AjustaAlcance();
        InvalidateRect(HWindow, nullptr, TRUE);
        return;
    }
    Interrompe();
    TWindow::WMSize(Msg);
    AdjustScroller();
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::WMLButtonDown(TMessage& Msg) {
    if (ArvoreBinaria == nullptr)
        return;
    // A mark is drawn straight onto the window: over the tree it shows, not over a step.
    Interrompe();
    if (CDonoDasJanelas* frame = Dono()) {
        const SVistaZoom v = Vista();
        const auto x = static_cast<int>(std::clamp<std::int64_t>(
            v.DesenhoX(static_cast<std::int16_t>(Msg.LoLParam())), -32768, 32767));
        const auto y = static_cast<int>(std::clamp<std::int64_t>(
            v.DesenhoY(static_cast<std::int16_t>(Msg.HiLParam())), INT32_MIN, INT32_MAX));
        for (const auto& e : frame->Extensoes())
            if (e->Clique(*this, x, y))
                return;
    }
    if (Zoom != 1.0) {
        // The point in drawing coordinates, where the boxes of the last layout lie.
        const SVistaZoom v = Vista();
        const auto x = static_cast<int>(std::clamp<std::int64_t>(
            v.DesenhoX(static_cast<std::int16_t>(Msg.LoLParam())), -32768, 32767));
        const auto y = static_cast<int>(std::clamp<std::int64_t>(
            v.DesenhoY(static_cast<std::int16_t>(Msg.HiLParam())), INT32_MIN, INT32_MAX));
        HDC DC = DCDeMarca();
        ArvoreBinaria->MarcaApontado(DC, x, y, nullptr);
        LiberaDCDeMarca(DC);
        return;
    }
    HDC DC = GetDC(HWindow);
    ArvoreBinaria->MarcaApontado(DC, static_cast<std::int16_t>(Msg.LoLParam()),
                                 static_cast<std::int16_t>(Msg.HiLParam()), Scroller);
    ReleaseDC(HWindow, DC);
}

void CQuelvoArvore::WMKeyDown(TMessage& Msg) {
    if (Msg.WParam == VK_F1)
        TrataHelp(Msg);
}

void CQuelvoArvore::TrataInsere(TMessage& /*Msg*/) {
    if (ArvoreBinaria == nullptr)
        return;
    CComandoDaJanela comando(*this);
    char texto[1000];
    LeEntrada(texto);
    if (Tipo().Texto) {
        Avisa(std::string());
        // The prefix-code tree counts characters, the terminator last, which builds it.
        for (const char* p = texto;; ++p) {
            ArvoreBinaria->Insere(static_cast<unsigned char>(*p));
            if (*p == '\0')
                break;
        }
    } else {
        // The limits a session reads back: this tree's nodes, and those of every window.
        std::size_t nos = TamanhoDaArvore(*ArvoreBinaria);
        std::size_t outras = 0;
        if (const CDonoDasJanelas* frame = Dono())
            for (const CQuelvoArvore* j : frame->JanelasDeArvore())
                if (j != this && j->ArvoreBinaria != nullptr)
                    outras += TamanhoDaArvore(*j->ArvoreBinaria);
        int recusadas = 0;
        const Ignorados ignorados = SeparaChaves(texto, [&](std::int16_t chave) {
            if (nos >= MaximoDeNos || outras + nos >= MaximoDeNosNaSessao) {
                ++recusadas;
                return;
            }
            AnunciaChave();
            ArvoreBinaria->Insere(chave);
            OrdemDeInsercao.push_back(chave);
            ++nos; // at most one node a key
        });
        if (recusadas == 0)
            Avisa(ignorados);
        else
            Avisa(Cp1252FromUtf8(Argumentos(
                nos >= MaximoDeNos
                    ? (recusadas == 1
                           ? Traduz("Arvore", "%1 chave não foi inserida: a árvore chegou ao "
                                              "limite de %2 nós.")
                           : Traduz("Arvore", "%1 chaves não foram inseridas: a árvore chegou "
                                              "ao limite de %2 nós."))
                    : (recusadas == 1
                           ? Traduz("Arvore", "%1 chave não foi inserida: as janelas juntas "
                                              "chegaram ao limite de %2 nós.")
                           : Traduz("Arvore", "%1 chaves não foram inseridas: as janelas juntas "
                                              "chegaram ao limite de %2 nós.")),
                {std::to_string(recusadas),
                 std::to_string(nos >= MaximoDeNos ? MaximoDeNos : MaximoDeNosNaSessao)})));
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::AnunciaChave() {
    if (CDonoDasJanelas* frame = Dono())
        for (const auto& e : frame->Extensoes())
            e->ChaveComeca(*this);
}

void CQuelvoArvore::TrataDeleta(TMessage& /*Msg*/) {
    if (ArvoreBinaria == nullptr)
        return;
    CComandoDaJanela comando(*this);
    if (ArvoreBinaria->Marcado != nullptr) {
        Avisa(std::string());
        DeletaMarcado();
    } else {
        char texto[1000];
        LeEntrada(texto);
        Avisa(SeparaChaves(texto, [this](std::int16_t chave) {
            AnunciaChave();
            ArvoreBinaria->Deleta(chave);
        }));
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::TrataBusca(TMessage& /*Msg*/) {
    if (ArvoreBinaria == nullptr)
        return;
    CComandoDaJanela comando(*this);
    const std::string Contido = Cp1252FromUtf8(Traduz("Arvore", "%d esta Contido"));
    const std::string NaoContido = Cp1252FromUtf8(Traduz("Arvore", "Não Esta Contido"));

    char texto[1000];
    LeEntrada(texto);
    if (auto* bmais = dynamic_cast<CBMais*>(ArvoreBinaria)) {
        // Two keys in the field: the keys from the first to the second, along the leaves.
        std::vector<std::int16_t> chaves;
        const Ignorados ignorados =
            SeparaChaves(texto, [&chaves](std::int16_t k) { chaves.push_back(k); });
        if (chaves.size() >= 2) {
            Avisa(ignorados);
            HDC DC = DCDeMarca();
            bmais->Desmarca(DC, Scroller);
            std::vector<std::int16_t> achadas;
            CNoBMais* primeira = nullptr;
            const int n = bmais->BuscaIntervalo(chaves[0], chaves[1], &achadas, &primeira);
            if (primeira != nullptr) {
                primeira->Marcado = 1;
                bmais->Marcado = primeira;
                primeira->Mostra(DC, Scroller);
            }
            const int de = std::min(chaves[0], chaves[1]);
            const int ate = std::max(chaves[0], chaves[1]);
            std::string resposta =
                Argumentos(n == 0   ? Traduz("Arvore", "Nenhuma chave de %2 a %3")
                           : n == 1 ? Traduz("Arvore", "1 chave de %2 a %3:")
                                    : Traduz("Arvore", "%1 chaves de %2 a %3:"),
                           {std::to_string(n), std::to_string(de), std::to_string(ate)});
            // As many as the field can show.
            for (std::size_t i = 0; i < achadas.size() && resposta.size() < 900; ++i)
                resposta += " " + std::to_string(achadas[i]);
            if (Entrada != nullptr)
                SetWindowText(Entrada->HWindow, Cp1252FromUtf8(resposta).c_str());
            LiberaDCDeMarca(DC);
            return;
        }
    }
    int chave = 0;
    if (Tipo().Texto) {
        chave = static_cast<unsigned char>(texto[0]);
        Avisa(std::string());
    } else {
        Ignorados ignorados;
        const std::optional<std::int16_t> lida = ChaveDeBusca(texto, &ignorados);
        if (!lida) {
            // Nothing to look for: the mark and the field stay as they are.
            const std::string Nenhuma =
                Cp1252FromUtf8(Traduz("Arvore", "Nenhuma chave para buscar"));
            Avisa(ignorados.Vazio() ? Nenhuma : AvisoIgnorados(ignorados));
            return;
        }
        chave = *lida;
        Avisa(ignorados);
    }
    HDC DC = DCDeMarca();
    ArvoreBinaria->Desmarca(DC, Scroller);
    char resposta[64];
    if (Tipo().Texto) {
        // The leaf of the character typed; the answer names the character and its count.
        if (ArvoreBinaria->EstaContido(chave) == 1) {
            ArvoreBinaria->Marca(DC, chave, Scroller);
            const int vezes = ArvoreBinaria->Marcado != nullptr ? ArvoreBinaria->Marcado->Chave : 0;
            std::snprintf(resposta, sizeof resposta,
                          Cp1252FromUtf8(Traduz("Arvore", "%c esta Contido (%d)")).c_str(),
                          texto[0], vezes);
        } else if (chave != 0) {
            std::snprintf(resposta, sizeof resposta, "%c %s", texto[0], NaoContido.c_str());
        } else {
            std::snprintf(resposta, sizeof resposta, "%s", NaoContido.c_str());
        }
    } else if (ArvoreBinaria->EstaContido(chave) == 1) {
        std::snprintf(resposta, sizeof resposta, Contido.c_str(), chave);
        ArvoreBinaria->Marca(DC, chave, Scroller);
    } else {
        std::snprintf(resposta, sizeof resposta, "%d %s", chave, NaoContido.c_str());
    }
    if (Entrada != nullptr)
        SetWindowText(Entrada->HWindow, resposta);
    LiberaDCDeMarca(DC);
}

void CQuelvoArvore::TrataHelp(TMessage& /*Msg*/) {
    WinHelp(HWindow, "quelvo.HLP", HELP_INDEX, 0);
}

void CQuelvoArvore::TrataLimpa(TMessage& /*Msg*/) {
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::TrataFatorLargura(TMessage& /*Msg*/) {
    const std::string Titulo =
        Cp1252FromUtf8(Traduz("Arvore", "Largura da Arvore em Relaçao á Janela"));
    const std::string Pergunta =
        Cp1252FromUtf8(Traduz("Arvore", "Número a ser multiplicado pela Largura da Janela :"));
    const std::string TituloAviso = Cp1252FromUtf8(Traduz("Arvore", "Largura da Árvore"));
    const std::string Aviso = Cp1252FromUtf8(
        Traduz("Arvore", "O fator de largura deve ser um número maior que 0, como 1, 2 ou 1,5."));
    // The field starts with the factor in use; after a refusal, with what was typed.
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%s",
                  NumeroNoIdioma(static_cast<double>(FatorLargura)).c_str());
    for (;;) {
        const int resultado = GetModule()->ExecDialog(
            new TInputDialog(this, Titulo.c_str(), Pergunta.c_str(), buffer, sizeof buffer));
        if (resultado != IDOK)
            return;
        if (const std::optional<float> fator = FatorDoTexto(buffer)) {
            MudaFator(*fator);
            return;
        }
        GetModule()->ExecDialog(
            new TMessageBox(this, Aviso.c_str(), TituloAviso.c_str(), MB_OK | MB_ICONEXCLAMATION));
    }
}

void CQuelvoArvore::MudaFator(float Fator) {
    Interrompe();
    FatorLargura = Fator;
    AdjustScroller();
    // With erase: a narrower drawing must not leave the old one behind.
    InvalidateRect(HWindow, nullptr, TRUE);
}

float CQuelvoArvore::FatorSemSobreposicao() {
    RECT r;
    GetClientRect(HWindow, &r);
    const int w = r.right - r.left;
    if (ArvoreBinaria == nullptr || ArvoreBinaria->Raiz == nullptr || w <= 0)
        return 1.0f;
    // Lays the tree out as Paint would at drawing width w2, on a surface of one pixel: the
    // texts are measured in the fonts of the window's own drawing, and nothing shows.
    HDC dc = CreateRasterDC(1, 1);
    const auto sobrepoe = [&](int w2) {
        ArvoreBinaria->Mostra(dc, RECT{static_cast<std::int16_t>(r.left + 10), r.top,
                                       static_cast<std::int16_t>(r.left + w2 - 25), r.bottom});
        return CaixasSeSobrepoem(CaixasDesenhadas(*ArvoreBinaria));
    };
    // The narrowest width without overlap, assuming that widening never makes boxes meet that
    // did not; factor 1 when the window's own width will do, the clamp when nothing will.
    const int maxima = static_cast<int>(LarguraMaxima);
    int w2 = std::min(w, maxima);
    if (sobrepoe(w2)) {
        int baixo = w2, alto = maxima;
        if (!sobrepoe(alto)) {
            while (alto - baixo > 1) {
                const int meio = baixo + (alto - baixo) / 2;
                (sobrepoe(meio) ? baixo : alto) = meio;
            }
        }
        w2 = alto;
    }
    DeleteDC(dc);
    if (w2 <= w)
        return 1.0f;
    // The smallest float whose product with w, truncated as Paint takes it, reaches w2.
    const auto largura = [w](float f) { return static_cast<int>(ProdutoLargura(w, f)); };
    float fator = static_cast<float>(w2) / static_cast<float>(w);
    while (largura(fator) < w2)
        fator = std::nextafter(fator, FLT_MAX);
    for (float menor = std::nextafter(fator, 0.0f); menor >= 1.0f && largura(menor) >= w2;
         menor = std::nextafter(menor, 0.0f))
        fator = menor;
    return fator;
}

void CQuelvoArvore::TrataAjustaLargura(TMessage& /*Msg*/) {
    MudaFator(FatorSemSobreposicao());
    // The drawing may now be many windows wide: the root stays in view, in the middle.
    Scroller->ScrollTo(PosicaoDaRaiz(), 0);
}
