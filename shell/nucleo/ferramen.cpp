// SPDX-License-Identifier: GPL-3.0-or-later

#include "ferramen.h"

#include "ambiente.h"
#include "comandos.h"
#include "traducao.h"

#include <QtGlobal>

#include <cstring>
#include <string>

namespace {

// The buttons' descriptions, translated as they are drawn.
constexpr const char* Descricoes[TFerramentas::QtdBotoes] = {
    QT_TRANSLATE_NOOP("Ferramentas", "Inserir"),
    QT_TRANSLATE_NOOP("Ferramentas", "Deletar"),
    QT_TRANSLATE_NOOP("Ferramentas", "Buscar"),
    QT_TRANSLATE_NOOP("Ferramentas", "Desfazer"),
    QT_TRANSLATE_NOOP("Ferramentas", "Refazer"),
    QT_TRANSLATE_NOOP("Ferramentas", "Gerar Chaves"),
    QT_TRANSLATE_NOOP("Ferramentas", "Mostrar Passos"),
    QT_TRANSLATE_NOOP("Ferramentas", "Exportar Figura"),
    QT_TRANSLATE_NOOP("Ferramentas", "Em Todas as Janelas"),
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("Ferramentas", "Ajuda"),
};

// The commands of the buttons after the first three, as the menu has them; 0 for none.
constexpr UINT ComandosBotoes[TFerramentas::QtdBotoes] = {0,
                                                          0,
                                                          0,
                                                          cm::Desfazer,
                                                          cm::Refazer,
                                                          cm::GeraChaves,
                                                          cm::MostraPassos,
                                                          cm::ExportaFigura,
                                                          cm::EmTodas,
                                                          0,
                                                          0,
                                                          0,
                                                          0};

} // namespace

CEntrada::CEntrada(TWindowsObject* AParent, int AnId, unsigned ATextLen)
    : TEdit(AParent, AnId, ATextLen) {}

TFerramentas::TFerramentas(TWindowsObject* AParent)
    : TDialog(AParent, "Ferramentas"), FileName{}, DCMemoria(nullptr), BitMapMemoria(nullptr),
      Antes(nullptr), DC(nullptr), MostrandoDescricao(0) {
    EnableAutoCreate();
    Entrada = new CEntrada(this, 150, 150);
    for (int i = 0; i < QtdBotoes; ++i) {
        DescricoesBotoes[i] = new char[20];
        std::strcpy(DescricoesBotoes[i], Descricoes[i]);
    }
    RespondTo(WM_LBUTTONDOWN, &TFerramentas::WMLButtonDown);
    RespondTo(WM_MOUSEMOVE, &TFerramentas::WMMouseMove);
}

TFerramentas::~TFerramentas() {
    for (char* d : DescricoesBotoes)
        delete[] d;
}

void TFerramentas::SetupWindow() {
    TDialog::SetupWindow();
    CriaAmbiente(HWindow);
}

void TFerramentas::WMLButtonDown(TMessage& Msg) {
    const unsigned x = Msg.LoLParam();
    const unsigned y = Msg.HiLParam();
    const unsigned Qual = x / LarguraBotao;
    // Past the thirteenth cell there is no button to press, nor below the row of icons.
    if (Qual >= QtdBotoes || y >= static_cast<unsigned>(LarguraBotao))
        return;

    RECT Tela;
    GetClientRect(HWindow, &Tela);
    DC = GetDC(HWindow);
    DCMemoria = CreateCompatibleDC(DC);
    BitMapMemoria = CreateCompatibleBitmap(DC, Tela.right - Tela.left, Tela.bottom - Tela.top);
    Antes = SelectObject(DCMemoria, BitMapMemoria);
    Aperta(static_cast<int>(Qual));
    ReleaseDC(HWindow, DC);
    DC = nullptr;

    auto* frame = dynamic_cast<CAlvoFerramentas*>(Parent);
    if (frame != nullptr) {
        switch (Qual) {
        case 0:
            frame->TrataInsere();
            break;
        case 1:
            frame->TrataDeleta();
            break;
        case 2:
            frame->TrataBusca();
            break;
        case 12: {
            // "Ajuda": the help of the active tree window; the help itself with none.
            TMessage blank;
            if (TWindowsObject* ativa = frame->JanelaAtiva())
                ativa->DispatchAMessage(CM_FIRST + cm::Ajuda, blank);
            else
                WinHelp(HWindow, "quelvo.HLP", HELP_INDEX, 0);
            break;
        }
        default:
            // As from the menu: the active tree window's handler first, else the frame's; then
            // the status bar and the code tables catch up.
            if (const UINT comando = ComandosBotoes[Qual]; comando != 0)
                frame->ComandoDoBotao(comando);
            break;
        }
    }

    Desaperta(static_cast<int>(Qual));
    SelectObject(DCMemoria, Antes);
    DeleteObject(BitMapMemoria);
    DeleteDC(DCMemoria);
    DCMemoria = nullptr;
    BitMapMemoria = nullptr;
    Antes = nullptr;
}

void TFerramentas::Aperta(int Qual) {
    BitBlt(DCMemoria, 0, 0, 32, 32, DC, 32 * Qual, 0, SRCCOPY);
    BitBlt(DC, 32 * Qual + 4, 4, 26, 22, DC, 32 * Qual + 2, 3, SRCCOPY);
}

void TFerramentas::Desaperta(int Qual) {
    DC = GetDC(HWindow);
    BitBlt(DC, 32 * Qual, 0, 32, 32, DCMemoria, 0, 0, SRCCOPY);
    ReleaseDC(HWindow, DC);
    DC = nullptr;
}

void TFerramentas::WMMouseMove(TMessage& Msg) {
    const unsigned x = Msg.LoLParam();
    const unsigned y = Msg.HiLParam();
    const unsigned Qual = x / LarguraBotao;
    // Past the thirteenth cell the pointer is over no button: the band stays as it is.
    if (Qual >= QtdBotoes)
        return;
    const unsigned RestoX = x % 32;
    const unsigned RestoY = y % 32;
    DC = GetDC(HWindow);
    if (RestoX >= 6 && RestoX <= 24 && RestoY >= 8 && RestoY <= 28 && y <= 32)
        MostraDescricao(static_cast<int>(Qual));
    else
        ApagaDescricao(static_cast<int>(Qual));
    ReleaseDC(HWindow, DC);
    DC = nullptr;
}

void TFerramentas::MostraDescricao(int Qual) {
    // The band whole, as the toolbar paints it: a shorter text must not leave a longer one's
    // end behind.
    LimpaFaixa();
    SetTextColor(DC, RGB(50, 50, 50));
    SetBkMode(DC, TRANSPARENT);
    const std::string descricao =
        Cp1252FromUtf8(Traduz("Ferramentas", Utf8FromCp1252(DescricoesBotoes[Qual]).c_str()));
    TextOut(DC, 2, 34, descricao.c_str(), static_cast<int>(descricao.size()));
}

void TFerramentas::ApagaDescricao(int /*Qual*/) {
    LimpaFaixa();
}

void TFerramentas::LimpaFaixa() {
    // Up to the first dip line of the panel, above the entry field.
    const RECT faixa{2, 34, 176, 54};
    InvalidateRect(HWindow, &faixa, TRUE);
    UpdateWindow(HWindow);
}
