// SPDX-License-Identifier: GPL-3.0-or-later

#include "geral.h"

#include "ambiente.h"

namespace {

// GDI centres vertically only single-line text, so DT_VCENTER needs DT_SINGLELINE beside it. The
// TikZ export looks for both centring flags before it takes a text as a node's label. DT_NOPREFIX
// is absent, so '&' marks the next character.
constexpr UINT kFormato = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

// The node font: a face that is missing falls back to the one shipped with the program.
HFONT CriaFonteNo(int Altura) {
    // The caller owns the font and deletes it once it is no longer selected.
    return CreateFont(Altura, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                      "Lucida Casual");
}

// The width of a text in the node font: Windows-1252 when `cp1252` is given, else `utf8`.
int Largura(HDC DC, std::string_view utf8, int Altura, const char* cp1252) {
    // Made by the same function as DesenhaTexto's font, so that a measured width is the width
    // drawn.
    HFONT Fonte = CriaFonteNo(Altura);
    HFONT FonteAntiga = SelectObject(DC, Fonte);
    SIZE Tamanho;
    // A given `cp1252` wins and `utf8` is ignored; -1 means that the text runs to its terminating
    // zero.
    if (cp1252 != nullptr)
        GetTextExtentPoint(DC, cp1252, -1, &Tamanho);
    else
        GetTextExtentPointUtf8(DC, utf8, &Tamanho);
    // The old font goes back first: a font still selected into a surface must not be deleted.
    SelectObject(DC, FonteAntiga);
    DeleteObject(Fonte);
    return static_cast<int>(Tamanho.cx);
}

// MostraTexto's box, shadow and text, the text drawn by `texto` into the rectangle given.
template <class FTexto>
void DesenhaTexto(HDC DC, int x1, int y1, int x2, int y2, COLORREF Cor, int Altura, int Fundo,
                  COLORREF CorFundo, FTexto texto) {
    RECT Retang;
    RECT RetangSombra;
    SetRect(&Retang, x1, y1, x2, y2);
    // One pixel right and down, same size: SombraDoTexto in the TikZ export recognizes the text
    // shadow by exactly this offset and its black colour.
    SetRect(&RetangSombra, x1 + 1, y1 + 1, x2 + 1, y2 + 1);

    // The shadow box comes first so that the box covers all but a strip of it: a box from (10, 10)
    // to (50, 30) has its shadow from (13, 13) to (53, 33). Both are outlined in the surface's own
    // pen.
    if (Fundo == 1) {
        HBRUSH Pincel = CreateSolidBrush(CorFundo);
        HBRUSH PincelSombra = CreateSolidBrush(RGB(0, 0, 0));
        HBRUSH PincelAntigo = SelectObject(DC, PincelSombra);
        Rectangle(DC, x1 + 3, y1 + 3, x2 + 3, y2 + 3);
        SelectObject(DC, Pincel);
        Rectangle(DC, x1, y1, x2, y2);
        SelectObject(DC, PincelAntigo);
        DeleteObject(Pincel);
        DeleteObject(PincelSombra);
    }

    SetBkMode(DC, TRANSPARENT); // left so on purpose: the caller's next text has no background
    HFONT Fonte = CriaFonteNo(Altura);
    HFONT FonteAntiga = SelectObject(DC, Fonte);
    const COLORREF CorAntiga = SetTextColor(DC, RGB(0, 0, 0));
    // Black copy first, coloured text over it. TextoDaCaixa expects box, shadow and text as
    // consecutive records, so nothing else may be drawn between them.
    texto(DC, &RetangSombra);
    SetTextColor(DC, Cor);
    texto(DC, &Retang);
    SetTextColor(DC, CorAntiga);
    SelectObject(DC, FonteAntiga);
    DeleteObject(Fonte);
}

} // namespace

int LarguraDoTexto(HDC DC, const char* Texto, int Altura) {
    // Both are checked here because a null text would make Largura measure its UTF-8 argument
    // instead.
    if (DC == nullptr || Texto == nullptr)
        return 0;
    return Largura(DC, {}, Altura, Texto);
}

int LarguraDoTextoUtf8(HDC DC, std::string_view Texto, int Altura) {
    return DC != nullptr ? Largura(DC, Texto, Altura, nullptr) : 0;
}

void MostraTexto(HDC DC, const char* Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                 int Altura, int Fundo, COLORREF CorFundo) {
    // DesenhaTexto calls this twice, for the shadow and for the text. A null text is drawn as an
    // empty one, so the box still appears.
    DesenhaTexto(DC, x1, y1, x2, y2, Cor, Altura, Fundo, CorFundo, [Texto](HDC dc, RECT* r) {
        DrawText(dc, Texto != nullptr ? Texto : "", -1, r, kFormato);
    });
}

void MostraTextoUtf8(HDC DC, std::string_view Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                     int Altura, int Fundo, COLORREF CorFundo) {
    // The view is used only before this call returns, so the caller's text need not live longer.
    DesenhaTexto(DC, x1, y1, x2, y2, Cor, Altura, Fundo, CorFundo,
                 [Texto](HDC dc, RECT* r) { DrawTextUtf8(dc, Texto, r, kFormato); });
}

void MostraTextoMoldura(HDC DC, const char* Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                        int Altura, COLORREF CorFundo, int Folga) {
    // With Folga 2, a box from (10, 10) to (50, 30) gets a frame from (8, 8) to (55, 35).
    HBRUSH Pincel = CreateSolidBrush(CorFundo);
    HBRUSH PincelAntigo = SelectObject(DC, Pincel);
    // Round the shadow too (3 pixels right and down), so that the frame shows on every side.
    Rectangle(DC, x1 - Folga, y1 - Folga, x2 + 3 + Folga, y2 + 3 + Folga);
    SelectObject(DC, PincelAntigo);
    DeleteObject(Pincel);
    MostraTexto(DC, Texto, x1, y1, x2, y2, Cor, Altura, 1, CorFundo);
}

void MostraRotulo(HDC DC, const char* Texto, int x, int y, COLORREF Cor, int Altura,
                  bool PelaDireita) {
    if (Texto == nullptr)
        return;
    HFONT Fonte = CriaFonteNo(Altura);
    HFONT FonteAntiga = SelectObject(DC, Fonte);
    // Measured after the font is selected, since the width depends on it: x = 100 and a text 30
    // wide start the label at 70.
    if (PelaDireita) {
        SIZE Tamanho;
        GetTextExtentPoint(DC, Texto, -1, &Tamanho);
        x -= static_cast<int>(Tamanho.cx);
    }
    // Unlike DesenhaTexto, this puts the background mode back as well.
    const int ModoAntigo = SetBkMode(DC, TRANSPARENT);
    const COLORREF CorAntiga = SetTextColor(DC, Cor);
    TextOut(DC, x, y, Texto, -1);
    SetTextColor(DC, CorAntiga);
    SetBkMode(DC, ModoAntigo);
    SelectObject(DC, FonteAntiga);
    DeleteObject(Fonte);
}

CCanetaAresta::CCanetaAresta(HDC DC) : DC_(DC) {
    // Caneta_ stays null here, which tells the destructor that there is nothing to undo.
    if (Ambiente == nullptr || Ambiente->LarguraAresta <= 0)
        return;
    Caneta_ = CreatePen(PS_SOLID, Escala(Ambiente->LarguraAresta), Ambiente->CorAresta);
    Antiga_ = SelectObject(DC_, Caneta_);
}

CCanetaAresta::~CCanetaAresta() {
    if (Caneta_ == nullptr)
        return;
    // The surface must still exist at this point, so the object has to go before its DC is
    // released.
    SelectObject(DC_, Antiga_);
    DeleteObject(Caneta_);
}

void MostraTexto(HWND HWindow, const char* Texto, int x1, int y1, int x2, int y2, COLORREF Cor,
                 int Altura, int Fundo, COLORREF CorFundo) {
    HDC DC = GetDC(HWindow);
    MostraTexto(DC, Texto, x1, y1, x2, y2, Cor, Altura, Fundo, CorFundo);
    // Each GetDC needs its ReleaseDC.
    ReleaseDC(HWindow, DC);
}

void Retangulo(HDC DC, int x1, int y1, int x2, int y2, COLORREF CorFill, COLORREF CorBorda) {
    // The brush gives the fill and the one-pixel pen the border, so the surface's own pen plays no
    // part here.
    HBRUSH Pincel = CreateSolidBrush(CorFill);
    HPEN Caneta = CreatePen(PS_SOLID, 1, CorBorda);
    HBRUSH PincelAntigo = SelectObject(DC, Pincel);
    HPEN CanetaAntiga = SelectObject(DC, Caneta);
    Rectangle(DC, x1, y1, x2, y2);
    SelectObject(DC, PincelAntigo);
    SelectObject(DC, CanetaAntiga);
    DeleteObject(Pincel);
    DeleteObject(Caneta);
}

void Sombra(HDC DC, int x1, int y1, int x2, int y2) {
    HBRUSH Pincel = CreateSolidBrush(RGB(0, 0, 0));
    HBRUSH PincelAntigo = SelectObject(DC, Pincel);
    // Same offset as the shadow in DesenhaTexto. Call it before drawing the shape, or the shadow
    // covers it.
    Rectangle(DC, x1 + 3, y1 + 3, x2 + 3, y2 + 3);
    SelectObject(DC, PincelAntigo);
    DeleteObject(Pincel);
}

void MostraBitMap(HDC DC, HBITMAP BmpFundo, int x, int y, int w, int h, int fontex, int fontey) {
    HDC Memoria = CreateCompatibleDC(DC);
    // Deleting the memory surface lets go of the bitmap, which stays the caller's.
    if (SelectObject(Memoria, BmpFundo) != nullptr)
        BitBlt(DC, x, y, w, h, Memoria, fontex, fontey, SRCCOPY);
    DeleteDC(Memoria);
}

void MostraBitMap(HINSTANCE hInstance, HDC DC, const char* Arquivo, int x, int y, int w, int h,
                  int fontex, int fontey) {
    HDC Memoria = CreateCompatibleDC(DC);
    HBITMAP Bitmap = LoadBitmap(hInstance, Arquivo);
    if (SelectObject(Memoria, Bitmap) != nullptr)
        BitBlt(DC, x, y, w, h, Memoria, fontex, fontey, SRCCOPY);
    // The memory surface goes first, because a bitmap still selected into one cannot be deleted.
    // When loading failed, the copy is skipped and there is no bitmap to delete.
    DeleteDC(Memoria);
    if (Bitmap != nullptr)
        DeleteObject(Bitmap);
}

void MostraBitMapS(HDC DC, HBITMAP BmpFundo, int x, int y, int w, int h, int /*fontex*/,
                   int /*fontey*/) {
    // This mode drops the surplus rows and columns when shrinking instead of combining their
    // colours.
    SetStretchBltMode(DC, COLORONCOLOR); // not restored
    // Always the whole background picture, whatever the source position asked for.
    StretchBitmap(DC, x, y, w, h, BmpFundo, 0, 0, 640, 480);
}
