// SPDX-License-Identifier: GPL-3.0-or-later

// The tree window's zoom: its commands, the wheel, the paint at a zoom other than 100 %, and
// the view's transform for what others draw or hit.
#include "quelvo.h"

#include "ambiente.h"
#include "barra_estado.h"
#include "dono.h"
#include "extensao.h"
#include "geral.h"
#include "imagens.h"
#include "traducao.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The status bar's "Zoom: 62 %", in the language chosen.
std::string TextoDoZoom(int percentual) {
    std::string texto = Traduz("Janela", "Zoom: %1 %");
    const std::size_t lugar = texto.find("%1");
    if (lugar != std::string::npos)
        texto.replace(lugar, 2, std::to_string(percentual));
    return texto;
}

} // namespace

SVistaZoom CQuelvoArvore::Vista() const {
    SVistaZoom v;
    v.Zoom = Zoom;
    if (Scroller != nullptr) {
        v.X = static_cast<std::int64_t>(Scroller->XPos) * Scroller->XUnit;
        v.Y = static_cast<std::int64_t>(Scroller->YPos) * Scroller->YUnit;
    }
    return v;
}

void CQuelvoArvore::MudaZoom(double zoom, int x, int y) {
    zoom = LimitaZoom(zoom);
    if (zoom != Zoom) {
        const SVistaZoom v = Vista();
        // The view moves by whole scroll units; the offset the last zoom wanted is kept, so
        // that the steps of one turn of the wheel do not add up their roundings.
        const bool mesmo = Scroller->XPos == ZoomPosicao[0] && Scroller->YPos == ZoomPosicao[1];
        const double vx = mesmo ? ZoomDesejado[0] : static_cast<double>(v.X);
        const double vy = mesmo ? ZoomDesejado[1] : static_cast<double>(v.Y);
        // The drawing point under (x, y), which stays there.
        const double dx = (x + vx) / Zoom;
        const double dy = (y + vy) / Zoom;
        Zoom = zoom;
        if (zoom == 1.0)
            EsqueceGravacao(); // 100 % draws as it always did, without it
        AjustaAlcance();
        const double ux = std::max<int>(1, Scroller->XUnit), uy = std::max<int>(1, Scroller->YUnit);
        ZoomDesejado[0] = dx * zoom - x;
        ZoomDesejado[1] = dy * zoom - y;
        Scroller->ScrollTo(std::lround(ZoomDesejado[0] / ux), std::lround(ZoomDesejado[1] / uy));
        ZoomPosicao[0] = Scroller->XPos;
        ZoomPosicao[1] = Scroller->YPos;
        InvalidateRect(HWindow, nullptr, TRUE);
    }
    if (CDonoDasJanelas* frame = Dono())
        MostraMensagemEstado(frame->JanelaDoMenu(), TextoDoZoom(PercentualDoZoom(Zoom)));
}

void CQuelvoArvore::MudaZoom(double zoom) {
    RECT c;
    GetClientRect(HWindow, &c);
    MudaZoom(zoom, (c.right - c.left) / 2, (c.bottom - c.top) / 2);
}

void CQuelvoArvore::RodaZoom(int delta, int x, int y) {
    // One step a notch (120 eighths of a degree); a fine wheel adds up to a notch first.
    RestoDaRoda += delta;
    while (RestoDaRoda >= 120 || RestoDaRoda <= -120) {
        const int sentido = RestoDaRoda > 0 ? 1 : -1;
        RestoDaRoda -= sentido * 120;
        MudaZoom(ZoomSeguinte(Zoom, sentido), x, y);
    }
}

void CQuelvoArvore::TrataAumentaZoom(TMessage& /*Msg*/) {
    MudaZoom(ZoomSeguinte(Zoom, 1));
}

void CQuelvoArvore::TrataDiminuiZoom(TMessage& /*Msg*/) {
    MudaZoom(ZoomSeguinte(Zoom, -1));
}

void CQuelvoArvore::TrataZoom100(TMessage& /*Msg*/) {
    MudaZoom(1.0);
}

void CQuelvoArvore::TrataAjustaJanela(TMessage& /*Msg*/) {
    RECT c;
    GetClientRect(HWindow, &c);
    const int w = c.right - c.left, h = c.bottom - c.top;
    if (DireitaDesenhada < EsquerdaDesenhada || w <= 0 || h <= 0) {
        MudaZoom(1.0);
        return;
    }
    // The scroll position moves by whole units: a unit of room each way, so that the view that
    // starts at or before the tree's edge still reaches its other edge.
    const int ux = std::max<int>(1, Scroller->XUnit), uy = std::max<int>(1, Scroller->YUnit);
    const double largura = std::max(1, DireitaDesenhada - EsquerdaDesenhada);
    const double altura = std::max(1, FundoDesenhado - TopoDesenhado);
    const double zoom =
        LimitaZoom(std::min(std::max(1, w - ux) / largura, std::max(1, h - uy) / altura));
    if (zoom != Zoom) {
        Zoom = zoom;
        if (zoom == 1.0)
            EsqueceGravacao();
        InvalidateRect(HWindow, nullptr, TRUE);
    }
    AjustaAlcance();
    Scroller->ScrollTo(static_cast<long>(std::floor(EsquerdaDesenhada * zoom / ux)),
                       static_cast<long>(std::floor(TopoDesenhado * zoom / uy)));
    if (CDonoDasJanelas* frame = Dono())
        MostraMensagemEstado(frame->JanelaDoMenu(), TextoDoZoom(PercentualDoZoom(Zoom)));
}

long CQuelvoArvore::PosicaoDaRaiz() {
    RECT c;
    GetClientRect(HWindow, &c);
    const int w = c.right - c.left;
    if (ArvoreBinaria == nullptr || ArvoreBinaria->Raiz == nullptr)
        return 0;
    // The layout Paint will make, on a surface that shows nothing: the root's column.
    HDC dc = CreateRasterDC(1, 1);
    ArvoreBinaria->Mostra(dc, RetanguloDaArvore());
    DeleteDC(dc);
    const double coluna = ArvoreBinaria->Raiz->Coord.Coluna * Zoom;
    const int ux = std::max<int>(1, Scroller->XUnit);
    return static_cast<long>(std::lround((coluna - w / 2.0) / ux));
}

RECT CQuelvoArvore::NaTela(RECT d) const {
    if (Zoom == 1.0)
        return d;
    // Columns are 16-bit, rows 32-bit: a deep tree's rows never wrap.
    const auto coluna = [](double v) {
        return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
    };
    const auto linha = [](double v) {
        return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
    };
    return RECT{coluna(std::floor(d.left * Zoom)), linha(std::floor(d.top * Zoom)),
                coluna(std::ceil(d.right * Zoom)), linha(std::ceil(d.bottom * Zoom))};
}

HDC CQuelvoArvore::DCDeMarca() {
    if (Zoom == 1.0)
        return GetDC(HWindow);
    return CreateRasterDC(1, 1);
}

void CQuelvoArvore::LiberaDCDeMarca(HDC DC) {
    if (Zoom == 1.0) {
        ReleaseDC(HWindow, DC);
        return;
    }
    DeleteDC(DC);
    EsqueceGravacao();
    InvalidateRect(HWindow, nullptr, FALSE);
}

void CQuelvoArvore::EsqueceGravacao() {
    GravacaoValida = false;
    GravacaoZoom.clear();
    GravacaoZoom.shrink_to_fit();
}

std::uint64_t CQuelvoArvore::ImpressaoDaArvore() const {
    return ImpressaoDoDesenho(ArvoreBinaria, RetanguloDaArvore());
}

void CQuelvoArvore::PintaComZoomAtual(HDC DC) {
    RECT c;
    GetClientRect(HWindow, &c);
    const int w = c.right - c.left, h = c.bottom - c.top;
    // The background over the client area, the picture whole in it.
    const POINT origem = SetViewportOrg(DC, 0, 0);
    Retangulo(DC, 0, 0, w, h, Ambiente->CorFundo, Ambiente->CorFundo);
    if (Timbrado == 1 && Ambiente->PermiteTimbrado == 1 && FiguraDeFundo() != nullptr)
        MostraBitMapS(DC, FiguraDeFundo(), 0, 0, w, h, 0, 0);
    SetViewportOrg(DC, origem.x, origem.y);

    // What the window would draw at 100 %, in drawing coordinates, on a surface that shows
    // nothing, then painted at the zoom. The tree's recording is kept for the next paints.
    HDC gravacao = CreateRasterDC(1, 1);
    SetRecording(gravacao, true);
    CDonoDasJanelas* frame = Dono();
    bool noLugar = false;
    if (frame != nullptr)
        for (const auto& e : frame->Extensoes())
            if (e->PintaNoLugar(*this, gravacao)) {
                noLugar = true;
                break;
            }
    bool mudou = false;
    if (noLugar) {
        PintaComZoom(DC, Recorded(gravacao), Vista(), w, h);
    } else {
        const std::uint64_t impressao = ImpressaoDaArvore();
        if (!GravacaoValida || impressao != ImpressaoGravada) {
            if (ArvoreBinaria != nullptr)
                ArvoreBinaria->Mostra(gravacao, RetanguloDaArvore());
            GravacaoZoom = Recorded(gravacao);
            ImpressaoGravada = impressao;
            GravacaoValida = true;
            bool vazio = true;
            const RECT limites = RecordedBounds(GravacaoZoom, &vazio);
            mudou = GuardaExtensao(vazio ? std::nullopt : std::optional<RECT>(limites));
        }
        PintaComZoom(DC, GravacaoZoom, Vista(), w, h);
    }
    SetRecording(gravacao, false);
    DeleteDC(gravacao);
    if (frame != nullptr)
        for (const auto& e : frame->Extensoes())
            e->PintaPorCima(*this, DC);
    if (mudou)
        AjustaAlcance();
}
