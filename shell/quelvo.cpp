/*
 * Runs one tree window: it reads keys from the entry field, hands them to the tree object it owns
 * and draws that tree across an adjustable width. Menu commands arrive as messages bound in the
 * constructor; most handlers do nothing while no tree exists. Handlers that change the tree only
 * invalidate the window and leave the drawing to Paint, while clicks and searches draw at once
 * through a borrowed DC. Painting and scrolling take their width from the same clamped product of
 * client width and factor, so the two must keep sharing it. The selected kind is also written to
 * the frame, where the next window picks it up.
 */
#include "quelvo.h"

#include "ambiente.h"
#include "barra_estado.h"
#include "chaves.h"
#include "comandos.h"
#include "exporta.h"
#include "ferramen.h"
#include "geral.h"
#include "mdiframe.h"
#include "tinputdialog.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int16_t KindPrefix = cm::Prefix;

// The widest drawing a 16-bit coordinate holds, and the most negative width for which the
// root's interval (10 .. w2 - 25) still spans at most 32768 pixels in 16-bit arithmetic.
constexpr float LarguraMaxima = 32767.0f;
// Comes to -32733: Paint's interval runs from 10 to w2 - 25, so its span is w2 - 35, which is then
// exactly -32768.
constexpr float LarguraMinima = -32768.0f + 35.0f;

// A typed width factor: as by atof, with a non-finite value taken as 0 and any magnitude past
// what a 16-bit drawing could use cut there (and so held exactly by a float).
float FatorDoTexto(const char* texto) {
    // atof stops at the first character it cannot use, so text with no leading number gives 0 and
    // "1.5x" gives 1.5.
    double fator = std::atof(texto);
    if (!std::isfinite(fator))
        fator = 0.0;
    // The finite test has to come first, because clamp passes a NaN through unchanged.
    fator = std::clamp(fator, -32767.0, 32767.0);
    return static_cast<float>(fator);
}

// Client width times the factor, in float as the layout has always computed it, kept within the
// 16-bit drawing range.
float ProdutoLargura(int largura, float fator) {
    if (!std::isfinite(fator))
        fator = 0.0f;
    // With a client width of 800, a factor of 1.5 gives 1200, while a factor of 50 gives 40000 and
    // is cut to 32767 below.
    const float produto = static_cast<float>(largura) * fator;
    if (!std::isfinite(produto))
        return 0.0f;
    return std::clamp(produto, LarguraMinima, LarguraMaxima);
}

} // namespace

// The order matters: the tree pointer must be null and the handlers bound before the dispatch at
// the end, since the command handler it reaches deletes the old tree and fills in the new one.
// Without a CMDIFrame as parent, the window starts as a binary search tree with Timbrado at 1.
CQuelvoArvore::CQuelvoArvore(TWindowsObject* AParent, int ChildNum, CEntrada* PEntrada)
    : TWindow(AParent, "") {
    CMDIFrame* frame = Frame();
    NumeroDaJanela = static_cast<std::int16_t>(ChildNum);
    Entrada = PEntrada;
    FatorLargura = 1.0f;
    Timbrado = frame != nullptr ? frame->Timbrado : 1;
    Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    // One scroll unit is 20 pixels; AdjustScroller divides by the same 20, so the two have to
    // change together.
    Scroller = new TScroller(this, 20, 20, 0, 20);
    ArvoreBinaria = nullptr;
    ArvoreSelecionada = frame != nullptr ? frame->ArvoreSelecionada : cm::Binaria;

    RespondTo(WM_SIZE, &CQuelvoArvore::WMSize);
    RespondTo(WM_LBUTTONDOWN, &CQuelvoArvore::WMLButtonDown);
    RespondTo(WM_KEYDOWN, &CQuelvoArvore::WMKeyDown);
    RespondTo(CM_FIRST + cm::Insere, &CQuelvoArvore::TrataInsere);
    RespondTo(CM_FIRST + cm::Deleta, &CQuelvoArvore::TrataDeleta);
    RespondTo(CM_FIRST + cm::Busca, &CQuelvoArvore::TrataBusca);
    RespondTo(CM_FIRST + cm::Sucessor, &CQuelvoArvore::TrataSucessor);
    RespondTo(CM_FIRST + cm::Anterior, &CQuelvoArvore::TrataAnterior);
    RespondTo(CM_FIRST + cm::Primeiro, &CQuelvoArvore::TrataPrimeiro);
    RespondTo(CM_FIRST + cm::Ultimo, &CQuelvoArvore::TrataUltimo);
    RespondTo(CM_FIRST + cm::Ajuda, &CQuelvoArvore::TrataHelp);
    RespondTo(CM_FIRST + cm::Limpa, &CQuelvoArvore::TrataLimpa);
    RespondTo(CM_FIRST + cm::Binaria, &CQuelvoArvore::TrataBinaria);
    RespondTo(CM_FIRST + cm::VA, &CQuelvoArvore::TrataVA);
    RespondTo(CM_FIRST + cm::Heap, &CQuelvoArvore::TrataHeap);
    RespondTo(CM_FIRST + cm::Prefix, &CQuelvoArvore::TrataPrefix);
    RespondTo(CM_FIRST + cm::BTree, &CQuelvoArvore::TrataBTree);
    RespondTo(CM_FIRST + cm::FatorLargura, &CQuelvoArvore::TrataFatorLargura);
    InstalaComandosDeFigura(*this);

    // The kind chosen last in any window: its command makes the tree, the caption and the
    // menu marks, as if it had just been chosen here.
    TMessage blank;
    DispatchAMessage(CM_FIRST + static_cast<UINT>(ArvoreSelecionada), blank);
}

// The tree belongs to this window; the frame and the entry field are only borrowed and are not
// freed here.
CQuelvoArvore::~CQuelvoArvore() {
    delete ArvoreBinaria;
    ArvoreBinaria = nullptr;
}

// Null when the parent is of another class, so callers test the result before using it.
CMDIFrame* CQuelvoArvore::Frame() const {
    return dynamic_cast<CMDIFrame*>(Parent);
}

// An empty line is passed on like any other, which is how the commands replace the previous
// notice; without a frame the line is dropped.
void CQuelvoArvore::Avisa(const std::string& linha) {
    if (CMDIFrame* frame = Frame())
        MostraMensagemEstado(frame->HWindow, linha);
}

void CQuelvoArvore::Avisa(const Ignorados& ignorados) {
    Avisa(AvisoIgnorados(ignorados));
}

void CQuelvoArvore::GetWindowClass(WNDCLASS& AWndClass) {
    TWindow::GetWindowClass(AWndClass);
    AWndClass.style = CS_HREDRAW | CS_VREDRAW;
}

const char* CQuelvoArvore::GetClassName() {
    return "3d:MAIN";
}

// The cast drops the fraction: 801 pixels at a factor of 1.5 make 1201.
int CQuelvoArvore::LarguraDesenho(int LarguraCliente) const {
    return static_cast<int>(ProdutoLargura(LarguraCliente, FatorLargura));
}

// Draws back to front: background, then the bitmap if both switches are on and it is loaded, then
// the tree. The clamp in LarguraDesenho is what lets the edges below be cast to 16 bits without
// wrapping.
void CQuelvoArvore::Paint(HDC DC, PAINTSTRUCT& /*ps*/) {
    if (Ambiente == nullptr)
        CriaAmbiente(HWindow);
    RECT r;
    GetClientRect(HWindow, &r);
    const int h = r.bottom - r.top;
    const int w = r.right - r.left;
    const int w2 = LarguraDesenho(w);
    r.right = static_cast<std::int16_t>(r.left + w2);
    Retangulo(DC, r.left, r.top, r.left + w2, r.bottom + 400, Ambiente->CorFundo,
              Ambiente->CorFundo);
    if (Timbrado == 1 && Ambiente->PermiteTimbrado == 1 && GLFundo != nullptr)
        MostraBitMapS(DC, GLFundo, r.left, r.top, w2, h, 0, 0);
    // The tree gets a margin of 10 pixels on the left and 25 on the right: a width of 800 leaves
    // it 10 to 775.
    r.left = static_cast<std::int16_t>(r.left + 10);
    r.right = static_cast<std::int16_t>(r.right - 25);
    if (ArvoreBinaria != nullptr)
        ArvoreBinaria->Mostra(DC, r);
}

// Must run after any change of client size or factor, and it returns the view to the origin each
// time.
void CQuelvoArvore::AdjustScroller() {
    RECT r;
    GetClientRect(HWindow, &r);
    const int w = r.right - r.left;
    const float produto = ProdutoLargura(w, FatorLargura);
    // The range covers what exceeds the client area: 800 pixels at a factor of 2 leave 800 over,
    // or 40 units, and a factor of 1 gives 0.
    const long XRange = static_cast<long>((produto - static_cast<float>(w)) / 20.0f);
    Scroller->SetRange(XRange, 20);
    Scroller->ScrollTo(0, 0);
}

// Records the kind in the window and the frame and moves the menu mark. The loop walks the ids
// from cm::Binaria to cm::BTree, so the kinds' command ids must stay consecutive.
void CQuelvoArvore::AjustaMenu(int PArvoreSelecionada) {
    ArvoreSelecionada = static_cast<std::int16_t>(PArvoreSelecionada);
    CMDIFrame* frame = Frame();
    HMENU menu = frame != nullptr ? GetMenu(frame->HWindow) : nullptr;
    for (UINT id = cm::Binaria; id <= cm::BTree; ++id)
        CheckMenuItem(menu, id,
                      MF_BYCOMMAND |
                          (id == static_cast<UINT>(ArvoreSelecionada) ? MF_CHECKED : MF_UNCHECKED));
    if (frame != nullptr)
        frame->ArvoreSelecionada = ArvoreSelecionada;
}

void CQuelvoArvore::TrataTimbrado() {
    Timbrado = Timbrado == 0 ? 1 : 0;
    InvalidateRect(HWindow, nullptr, FALSE);
}

// Taking the array by reference fixes its size at 1000, so sizeof is the real buffer size and
// longer text is cut to 999 characters. With no entry field the result is an empty string.
void CQuelvoArvore::LeEntrada(char (&texto)[1000]) const {
    texto[0] = '\0';
    if (Entrada != nullptr)
        GetWindowText(Entrada->HWindow, texto, sizeof texto);
}

// The scroll range depends on the new client width, so it is recomputed before the repaint is
// requested.
void CQuelvoArvore::WMSize(TMessage& Msg) {
    TWindow::WMSize(Msg);
    AdjustScroller();
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::WMLButtonDown(TMessage& Msg) {
    if (ArvoreBinaria == nullptr)
        return;
    HDC DC = GetDC(HWindow);
    // The casts restore the sign of the 16-bit halves, so 0xFFFF is read as -1 and not 65535.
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
    char texto[1000];
    LeEntrada(texto);
    if (ArvoreSelecionada == KindPrefix) {
        Avisa(std::string());
        // The prefix-code tree counts characters, the terminator last, which builds it.
        for (const char* p = texto;; ++p) {
            // The cast keeps codes above 127 positive. The end test follows the insertion so that
            // the terminator goes in too: "ab" inserts 97, 98, 0, and an empty field inserts just
            // 0.
            ArvoreBinaria->Insere(static_cast<unsigned char>(*p));
            if (*p == '\0')
                break;
        }
    } else {
        Avisa(SeparaChaves(texto, [this](std::int16_t chave) { ArvoreBinaria->Insere(chave); }));
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

// A marked node takes precedence: the field is then not read at all, and its keys are deleted only
// when nothing is marked.
void CQuelvoArvore::TrataDeleta(TMessage& /*Msg*/) {
    if (ArvoreBinaria == nullptr)
        return;
    if (ArvoreBinaria->Marcado != nullptr) {
        Avisa(std::string());
        DeletaMarcado();
    } else {
        char texto[1000];
        LeEntrada(texto);
        Avisa(SeparaChaves(texto, [this](std::int16_t chave) { ArvoreBinaria->Deleta(chave); }));
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

// Searches for one key and writes the answer over the text in the entry field. A prefix-code tree
// is searched for the first character of the field, any other kind for the number ChaveDeBusca
// reads.
void CQuelvoArvore::TrataBusca(TMessage& /*Msg*/) {
    if (ArvoreBinaria == nullptr)
        return;
    static const std::string Contido = "%d esta Contido";
    static const std::string NaoContido = Cp1252FromUtf8("%d Não Esta Contido");

    char texto[1000];
    LeEntrada(texto);
    int chave = 0;
    if (ArvoreSelecionada == KindPrefix) {
        chave = static_cast<signed char>(texto[0]);
        Avisa(std::string());
    } else {
        Ignorados ignorados;
        const std::optional<std::int16_t> lida = ChaveDeBusca(texto, &ignorados);
        if (!lida) {
            // Nothing to look for: the mark and the field stay as they are.
            static const std::string Nenhuma = Cp1252FromUtf8("Nenhuma chave para buscar");
            Avisa(ignorados.Vazio() ? Nenhuma : AvisoIgnorados(ignorados));
            return;
        }
        chave = *lida;
        Avisa(ignorados);
    }
    // Acquired only after the early return above, so every path that takes the DC also releases
    // it. The old mark is removed before the search, so a key that is not found leaves no node
    // marked.
    HDC DC = GetDC(HWindow);
    ArvoreBinaria->Desmarca(DC, Scroller);
    char resposta[64];
    if (ArvoreBinaria->EstaContido(chave) == 1) {
        std::snprintf(resposta, sizeof resposta, Contido.c_str(), chave);
        ArvoreBinaria->Marca(DC, chave, Scroller);
    } else {
        std::snprintf(resposta, sizeof resposta, NaoContido.c_str(), chave);
    }
    if (Entrada != nullptr)
        SetWindowText(Entrada->HWindow, resposta);
    ReleaseDC(HWindow, DC);
}

void CQuelvoArvore::TrataPrimeiro(TMessage& /*Msg*/) {}
void CQuelvoArvore::TrataUltimo(TMessage& /*Msg*/) {}

void CQuelvoArvore::TrataHelp(TMessage& /*Msg*/) {
    WinHelp(HWindow, "quelvo.HLP", HELP_INDEX, 0);
}

// Requests a repaint with the background erased; the tree and its keys are kept.
void CQuelvoArvore::TrataLimpa(TMessage& /*Msg*/) {
    InvalidateRect(HWindow, nullptr, TRUE);
}

// Starts over with an empty tree, even if this kind was already selected, so the previous keys are
// lost. On the constructor's first call the pointer is null and the delete does nothing.
void CQuelvoArvore::TrataBinaria(TMessage& /*Msg*/) {
    delete ArvoreBinaria;
    ArvoreBinaria = new CArvoreBinaria;
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "Arvore de Busca Binaria (%i) ", NumeroDaJanela);
    SetCaption(titulo);
    AjustaMenu(cm::Binaria);
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::TrataFatorLargura(TMessage& /*Msg*/) {
    static const std::string Titulo = Cp1252FromUtf8("Largura da Arvore em Relaçao á Janela");
    static const std::string Pergunta =
        Cp1252FromUtf8("Número a ser multiplicado pela Largura da Janela :");
    char buffer[20] = "";
    GetModule()->ExecDialog(
        new TInputDialog(this, Titulo.c_str(), Pergunta.c_str(), buffer, sizeof buffer));
    // The factor has to be stored before AdjustScroller runs, since the scroll range is computed
    // from it; the buffer holds at most 19 characters.
    FatorLargura = FatorDoTexto(buffer);
    AdjustScroller();
    InvalidateRect(HWindow, nullptr, FALSE);
}
