// SPDX-License-Identifier: GPL-3.0-or-later

// Figures of a tree. The tree is laid out and drawn once on a recording surface without pixels;
// the records give the figure's extent and are replayed for the vector formats and for 2x. The
// 1x image is drawn again by the surface itself, so that it is the window's drawing pixel for
// pixel.
#include "exporta.h"

#include "ambiente.h"
#include "arquivo.h"
#include "documentos.h"
#include "exporta_registros.h"
#include "gdi_qt.h"
#include "geral.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>

namespace {

// Points an inch over pixels an inch, 72 / 96: a figure 400 pixels wide makes a PDF page 300
// points wide.
constexpr double kPontosPorPixel = 0.75; // 96 pixels an inch

// The drawing rectangle the tree is laid out in: the window's (the drawing width less its
// margins) or the figure's whole width.
RECT RetanguloDaArvore(const SOpcoesFigura& o) {
    // For a drawing width of 800 the tree gets 10 to 775 with the window's margins, 0 to 800
    // without them.
    RECT r;
    r.left = o.MargensDaJanela ? 10 : 0;
    r.top = 0;
    r.right =
        static_cast<std::int16_t>(o.MargensDaJanela ? o.LarguraDesenho - 25 : o.LarguraDesenho);
    r.bottom = o.AlturaCliente;
    return r;
}

// Saturates instead of wrapping: a left edge of -32760 less a margin of 10 becomes -32768, where a
// bare cast would turn it into 32766.
std::int16_t Dentro16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

void DesenhaFundo(HDC dc, const SOpcoesFigura& o, const RECT& area) {
    Retangulo(dc, area.left, area.top, area.right, area.bottom, Ambiente->CorFundo,
              Ambiente->CorFundo);
    // The picture is placed from the drawing's origin at the drawing's size, not fitted to `area`,
    // so a cropped figure shows the part of it that lies behind the tree.
    if (o.Figura != nullptr && Ambiente->PermiteTimbrado == 1)
        MostraBitMapS(dc, o.Figura, 0, 0, o.LarguraDesenho, o.AlturaCliente, 0, 0);
}

// The scheme the figure asks for, for as long as the figure is being made.
class CCoresDaFigura {
public:
    // Leaves `Temporario` empty when no scheme is asked for, none exists yet, or the asked one is
    // already in use. That makes nesting cheap: GravaFigura makes its own guard inside callers
    // that already hold one.
    explicit CCoresDaFigura(const SOpcoesFigura& o) {
        if (o.Cores && Ambiente != nullptr && *o.Cores != Ambiente->Esquema)
            Temporario.emplace(*o.Cores);
    }

private:
    std::optional<CEsquemaTemporario> Temporario;
};

// A surface with no pixels: it records and draws nothing.
std::vector<DrawRecord> Grava(const std::function<void(HDC)>& desenho) {
    HDC dc = CreateRasterDC(0, 0);
    // Must come before `desenho`, since the records are the only result of drawing on a surface of
    // 0 by 0.
    SetRecording(dc, true);
    desenho(dc);
    std::vector<DrawRecord> registros = Recorded(dc);
    DeleteDC(dc);
    return registros;
}

// Repeats the conditions under which DesenhaFundo draws the picture, so a replay has the source
// image when the recording used it. The switch is read from the scheme in use, so a caller must
// keep its CCoresDaFigura alive from the recording to the end of the replay.
const QImage* ImagemDasCopias(const SOpcoesFigura& o) {
    return o.Fundo && o.Figura != nullptr && Ambiente->PermiteTimbrado == 1
               ? GdiBitmapImage(o.Figura)
               : nullptr;
}

SResultadoFigura Cancelada() {
    return {EResultadoFigura::Cancelado,
            QCoreApplication::translate("Figuras", "Exportação cancelada.").toStdString()};
}

// Replays the figure on a painter already begun on its device, the figure's corner at (0, 0).
bool Reproduz(QPainter& p, const SFiguraArvore& figura, const SOpcoesFigura& o, double escala,
              const FProgressoFigura& progresso) {
    p.scale(escala, escala);
    // Coming after the scale, this shift counts in figure units. With a left edge of 40 and scale
    // 2, x = 50 lands on (50 - 40) * 2 = 20; in the other order it would land on 60.
    p.translate(-figura.Area.left, -figura.Area.top);
    const std::size_t total = figura.Registros.size();
    return ReproduzRegistros(
        p, figura.Registros, ImagemDasCopias(o),
        [&progresso, total](std::size_t feitos) { return !progresso || progresso(feitos, total); });
}

QImage ImagemReproduzida(const SFiguraArvore& figura, const SOpcoesFigura& o, int escala,
                         const FProgressoFigura& progresso, bool& cancelada) {
    // A cancelled replay still returns its partly drawn image, so the caller must look at
    // `cancelada` and not only at whether the image is null.
    cancelada = false;
    QImage imagem(figura.Largura() * escala, figura.Altura() * escala, QImage::Format_RGB32);
    if (imagem.isNull())
        return imagem;
    // A new QImage holds undefined pixels, and without a background nothing else paints the paper.
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    if (!Reproduz(p, figura, o, escala, progresso))
        cancelada = true;
    return imagem;
}

QImage ImagemDoProprioDesenho(CArvoreBinaria& arvore, const SOpcoesFigura& o, const RECT& area) {
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    HDC dc = CreateRasterDC(w, h);
    QImage* pixels = GdiSurfaceImage(dc);
    // The null image returned here is how a failed allocation reaches ExportaFigura, which then
    // reports a failure.
    if (pixels == nullptr || pixels->isNull()) {
        DeleteDC(dc);
        return {};
    }
    // Brings the area's corner to pixel (0, 0). The background and the tree can then use the same
    // coordinates as in the recording from which `area` was measured.
    SetViewportOrg(dc, -area.left, -area.top);
    if (o.Fundo)
        DesenhaFundo(dc, o, area);
    arvore.Mostra(dc, RetanguloDaArvore(o));
    GdiReleaseImage(pixels);
    QImage imagem = *pixels;
    // The assignment above shares the surface's pixels; this gives the result its own before the
    // surface is deleted.
    imagem.detach();
    DeleteDC(dc);
    return imagem;
}

// The figure as SVG: false when `progresso` cancelled it.
bool Svg(const SFiguraArvore& figura, const SOpcoesFigura& o, const FProgressoFigura& progresso,
         std::string& svg) {
    const std::size_t total = figura.Registros.size();
    return SvgDosRegistros(
        figura.Registros, figura.Area, svg, ImagemDasCopias(o),
        [&progresso, total](std::size_t feitos) { return !progresso || progresso(feitos, total); },
        o.TextoEmCurvas);
}

} // namespace

SFiguraArvore GravaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& o) {
    const CCoresDaFigura cores(o);
    SFiguraArvore figura;
    // The tree is recorded first because the background fills `area`, which is known only from the
    // bounds of the tree's records.
    std::vector<DrawRecord> daArvore =
        Grava([&](HDC dc) { arvore.Mostra(dc, RetanguloDaArvore(o)); });
    bool vazia = true;
    const RECT limites = RecordedBounds(daArvore, &vazia);
    RECT area;
    area.right = static_cast<std::int16_t>(std::max(1, o.LarguraDesenho));
    area.bottom = std::max(1, o.AlturaCliente);
    if (!vazia && o.Recorte) {
        const int m = std::max(0, o.Margem);
        // Bounds of 50 to 300 with a margin of 10 give 40 to 310, a figure 270 pixels wide. A
        // negative margin counts as 0, so the crop never cuts into the drawing.
        area.left = Dentro16(limites.left - m);
        area.top = limites.top - m;
        area.right = Dentro16(limites.right + m);
        area.bottom = limites.bottom + m;
    } else if (!vazia) {
        area.left = std::min(area.left, limites.left);
        area.top = std::min(area.top, limites.top);
        area.right = std::max(area.right, limites.right);
        area.bottom = std::max(area.bottom, limites.bottom);
    }
    figura.Area = area;
    if (o.Fundo)
        figura.Registros = Grava([&](HDC dc) { DesenhaFundo(dc, o, area); });
    // Replay follows the order of the records, so the tree must come after the background or it
    // would be painted over. The records are moved, and `daArvore` is of no use afterwards.
    figura.Registros.insert(figura.Registros.end(), std::make_move_iterator(daArvore.begin()),
                            std::make_move_iterator(daArvore.end()));
    return figura;
}

// The product is taken in long long. The limit itself passes: 8192 × 8192 pixels at 4 bytes are
// exactly 256 MiB. Zero or negative sizes are refused.
bool ImagemCabe(long long largura, long long altura) {
    return largura > 0 && altura > 0 &&
           largura * altura * 4 <= static_cast<long long>(OrcamentoDaImagem);
}

// Starts in lower case and has no full stop because callers set it inside a longer sentence.
std::string MotivoImagemGrande(long long largura, long long altura) {
    return "a imagem teria " + std::to_string(largura) + " × " + std::to_string(altura) +
           " pixels, mais que os " + std::to_string(OrcamentoDaImagem >> 20) +
           " MiB que uma imagem pode ocupar; exporte a figura em SVG ou PDF";
}

QImage ImagemDaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& o, int escala) {
    const CCoresDaFigura cores(o);
    const SFiguraArvore figura = GravaFigura(arvore, o);
    const int e = escala <= 1 ? 1 : 2;
    // Checked before any pixels are allocated; the size is known only once the tree has been
    // recorded, so even the 1x image needs the recording.
    if (!ImagemCabe(figura.Largura() * e, figura.Altura() * e))
        return {};
    if (escala <= 1)
        return ImagemDoProprioDesenho(arvore, o, figura.Area);
    bool cancelada = false;
    return ImagemReproduzida(figura, o, escala, {}, cancelada);
}

QByteArray SvgDaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& o) {
    const CCoresDaFigura cores(o);
    std::string svg;
    // Without a progress function nothing can cancel, so the result needs no look.
    Svg(GravaFigura(arvore, o), o, {}, svg);
    return QByteArray::fromStdString(svg);
}

std::optional<EFormatoFigura> FormatoDoNome(std::string_view nome) {
    // Only the last dot counts: "arvore.svg.png" is a PNG. A name without a dot, or ending in one,
    // has no format.
    const std::size_t ponto = nome.rfind('.');
    if (ponto == std::string_view::npos)
        return std::nullopt;
    std::string ext(nome.substr(ponto + 1));
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // UTF-8 bytes may be where char is signed.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "png")
        return EFormatoFigura::Png;
    if (ext == "svg")
        return EFormatoFigura::Svg;
    if (ext == "pdf")
        return EFormatoFigura::Pdf;
    if (ext == "tex")
        return EFormatoFigura::Tikz;
    return std::nullopt;
}

SResultadoFigura ExportaFigura(CArvoreBinaria& arvore, const SOpcoesFigura& o,
                               EFormatoFigura formato, const std::string& caminho, int escala,
                               const FProgressoFigura& progresso) {
    const CCoresDaFigura cores(o);
    // Asked once before the layout, so that an early cancel costs no drawing.
    if (progresso && !progresso(0, 1))
        return Cancelada();
    const SFiguraArvore figura = GravaFigura(arvore, o);
    // The whole file is made in memory and written by the one writer that checks every write,
    // the sync and the rename, so a full disk is told and an older file stays whole.
    std::string bytes;
    // Two separate outcomes: `completa` turns false when the user cancels, `feita` when the file's
    // bytes could not be made. Cancelling is tested first below, so it is never told as a failure.
    bool completa = true;
    bool feita = true;
    switch (formato) {
    case EFormatoFigura::Png: {
        const int e = escala <= 1 ? 1 : 2;
        if (!ImagemCabe(figura.Largura() * e, figura.Altura() * e))
            return {EResultadoFigura::Falhou,
                    MensagemDeGravacao(
                        caminho, MotivoImagemGrande(figura.Largura() * e, figura.Altura() * e))};
        QImage imagem;
        if (e == 1) {
            imagem = ImagemDoProprioDesenho(arvore, o, figura.Area);
            // The surface's own drawing reports no steps, so a cancel is heard only after it, at
            // the halfway mark before the PNG is encoded.
            completa = !progresso || progresso(1, 2);
        } else {
            bool cancelada = false;
            imagem = ImagemReproduzida(figura, o, 2, progresso, cancelada);
            completa = !cancelada;
        }
        if (completa) {
            QByteArray png;
            QBuffer saida(&png);
            feita = !imagem.isNull() && saida.open(QIODevice::WriteOnly) &&
                    imagem.save(&saida, "PNG");
            bytes = png.toStdString();
        }
        break;
    }
    case EFormatoFigura::Svg:
        completa = Svg(figura, o, progresso, bytes);
        break;
    case EFormatoFigura::Pdf: {
        QByteArray documento;
        QBuffer saida(&documento);
        feita = saida.open(QIODevice::WriteOnly);
        if (!feita)
            break;
        QPdfWriter pdf(&saida);
        // At 96 dots an inch one painter unit is one figure pixel, so the replay at scale 1.0
        // fills the page exactly.
        pdf.setResolution(96);
        // Page size and margins must be set before the painter begins, as the first page is laid
        // out then. ExactMatch keeps Qt from taking a standard paper size that is merely close.
        pdf.setPageSize(
            QPageSize(QSizeF(figura.Largura() * kPontosPorPixel, figura.Altura() * kPontosPorPixel),
                      QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QStringLiteral("Quelvo de Árvores"));
        pdf.setCreator(QStringLiteral("Quelvo de Árvores"));
        QPainter p;
        if (!p.begin(&pdf)) {
            feita = false;
            break;
        }
        completa = Reproduz(p, figura, o, 1.0, progresso);
        // The end writes the document's tail: a PDF without it opens nowhere.
        feita = p.end();
        bytes = documento.toStdString();
        break;
    }
    case EFormatoFigura::Tikz: {
        const std::size_t total = figura.Registros.size();
        completa = TikzDosRegistros(figura.Registros, figura.Area, bytes,
                                    [&progresso, total](std::size_t feitos) {
                                        return !progresso || progresso(feitos, total);
                                    });
        break;
    }
    }
    if (!completa)
        return Cancelada();
    std::string motivo =
        QCoreApplication::translate("Figuras", "a figura não pôde ser feita").toStdString();
    // When the bytes could not be made the writer is not called, so an older file is untouched and
    // the general reason above goes into the message.
    if (!feita || !GravaArquivo(caminho, bytes, motivo))
        return {EResultadoFigura::Falhou, MensagemDeGravacao(caminho, motivo)};
    if (progresso)
        progresso(1, 1);
    return {};
}
