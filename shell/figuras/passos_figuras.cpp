// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a playback as handout, slides, deck and images. Each step is drawn, still, onto a
// recording surface by the player's own DesenhaMomento, once to measure the frame all share and
// once more when its turn comes; the records go to the figure's writers (the QPainter replay for
// PDF, render/'s SVG and TikZ writers) and are let go, so that a recording of any length is
// written in the memory of one step.
#include "passos_figuras.h"

#include "documentos.h"
#include "exporta_registros.h"
#include "gdi_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace {

constexpr COLORREF kBranco = RGB(255, 255, 255);

// The size is passed along, so a zero byte inside the text does not cut it short.
QString Q(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Holds a value at the 16-bit limits instead of letting it wrap: 40000 becomes 32767, where a
// plain cast would give -25536.
std::int16_t Dentro16(long v) {
    return static_cast<std::int16_t>(std::clamp<long>(v, -32768, 32767));
}
// The same for 32 bits; it only has an effect where long is wider than that.
std::int32_t Dentro32(long v) {
    return static_cast<std::int32_t>(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

// An empty reason gives the shorter message. Path and reason go into one arg() call because, with
// two calls in a row, a "%2" inside the path would be replaced as well.
SResultadoFigura Falha(const std::string& caminho, const QString& motivo) {
    const QString m =
        motivo.isEmpty()
            ? QCoreApplication::translate("Figuras", "Não foi possível gravar \"%1\".")
                  .arg(Q(caminho))
            : QCoreApplication::translate("Figuras", "Não foi possível gravar \"%1\": %2.")
                  .arg(Q(caminho), motivo);
    return {EResultadoFigura::Falhou, m.toStdString()};
}

SResultadoFigura Cancelada() {
    return {EResultadoFigura::Cancelado,
            QCoreApplication::translate("Figuras", "Exportação cancelada.").toStdString()};
}

// `k` counts from 1, so callers pass the step's index plus one.
std::string Numero(int k, int total) {
    return QCoreApplication::translate("Figuras", "Passo %1 de %2").arg(k).arg(total).toStdString();
}

// The title given, or the one the steps have without it.
std::string Titulo(const SOpcoesPassos& o) {
    return o.Titulo.empty() ? QCoreApplication::translate("Figuras", "Passos").toStdString()
                            : o.Titulo;
}

// The callback is optional. An empty result means no code line, and the callers then leave out its
// space too.
std::string Linha(const SOpcoesPassos& o, const SQuadro& q) {
    return o.LinhaDoCodigo ? o.LinhaDoCodigo(q) : std::string();
}

// Rows and columns of a page's grid: pairs stacked on a portrait page and side by side on a
// landscape one; six in two columns of three, or three columns of two.
std::pair<int, int> Grade(int porPagina, bool paisagem) {
    switch (porPagina) {
    case 2:
        return paisagem ? std::pair{1, 2} : std::pair{2, 1};
    case 4:
        return {2, 2};
    case 6:
        return paisagem ? std::pair{2, 3} : std::pair{3, 2};
    // Any other count gets one step a page; of the values the handout lets through, these are 1, 3
    // and 5.
    default:
        return {1, 1};
    }
}

// The figure fitted into `caixa` (device units), centred, at most 1.5 times its natural size
// (one drawing pixel 0.75 pt).
bool DesenhaNaCaixa(QPainter& p, const SFiguraArvore& f, const QRectF& caixa, double dpi,
                    const GdiContinua& continua = {}) {
    // Nothing to draw, or no room left for it, is no failure: the export goes on. The scale below
    // could not be computed from a zero size.
    if (f.Largura() <= 0 || f.Altura() <= 0 || caixa.width() <= 0 || caixa.height() <= 0)
        return true;
    // At 300 dpi a drawing pixel is 3.125 units, so the scale never passes 4.6875.
    const double natural = dpi / 96.0;
    const double escala =
        std::min({caixa.width() / f.Largura(), caixa.height() / f.Altura(), 1.5 * natural});
    p.save();
    p.translate(caixa.center().x() - f.Largura() * escala / 2,
                caixa.center().y() - f.Altura() * escala / 2);
    p.scale(escala, escala);
    p.translate(-f.Area.left, -f.Area.top);
    // Set after the transformations, so the rectangle is in drawing coordinates. It keeps strokes
    // outside the shared frame from spilling over the caption or the next cell.
    p.setClipRect(QRectF(f.Area.left, f.Area.top, f.Largura(), f.Altura()));
    const bool ok = ReproduzRegistros(p, f.Registros, nullptr, continua);
    p.restore();
    return ok;
}

// Texts of the deck: TeX's special characters escaped, the few symbols the captions use beyond
// Latin-1 in math mode, anything else a question mark.
std::string Tex(const std::string& utf8) {
    std::string out;
    const QString s = Q(utf8);
    // The walk is by UTF-16 unit, so a character beyond the basic plane, being two surrogates,
    // comes out as two question marks.
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        // Each replacement ends in `continue`, on to the next character; only what leaves the
        // switch by `default` reaches the range test after it.
        switch (u) {
        case '\\':
            out += "\\textbackslash{}";
            continue;
        case '{':
            out += "\\{";
            continue;
        case '}':
            out += "\\}";
            continue;
        case '#':
            out += "\\#";
            continue;
        case '$':
            out += "\\$";
            continue;
        case '%':
            out += "\\%";
            continue;
        case '&':
            out += "\\&";
            continue;
        case '_':
            out += "\\_";
            continue;
        case '~':
            out += "\\textasciitilde{}";
            continue;
        case '^':
            out += "\\textasciicircum{}";
            continue;
        case '<':
            out += "\\textless{}";
            continue;
        case '>':
            out += "\\textgreater{}";
            continue;
        case '|':
            out += "\\textbar{}";
            continue;
        case 0x2264:
            out += "\\ensuremath{\\leq}";
            continue;
        case 0x2265:
            out += "\\ensuremath{\\geq}";
            continue;
        case 0x2260:
            out += "\\ensuremath{\\neq}";
            continue;
        case 0x2212:
            out += "\\ensuremath{-}";
            continue;
        case 0x2192:
            out += "\\ensuremath{\\rightarrow}";
            continue;
        case 0x00D7:
            out += "\\ensuremath{\\times}";
            continue;
        case 0x2026:
            out += "\\ldots{}";
            continue;
        case 0x2423:
            out += "\\textvisiblespace{}";
            continue;
        case 0x21B5:
            out += "\\ensuremath{\\hookleftarrow}";
            continue;
        case 0x21E5:
            out += "\\ensuremath{\\rightarrowtail}";
            continue;
        case 0x240D:
            out += "CR";
            continue;
        case 0x201C:
            out += "``";
            continue;
        case 0x201D:
            out += "''";
            continue;
        default:
            break;
        }
        // ASCII and the printable half of Latin-1 go out as UTF-8. The control codes 0x80 to 0x9F
        // become a question mark like everything above 0xFF.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            out += QString(c).toStdString();
        else
            out += '?';
    }
    return out;
}

// QSaveFile writes to a temporary file and takes the final name on commit(), so a failure leaves a
// file already at `caminho` as it was. `r` is set only on failure.
bool Grava(const std::string& caminho, const std::string& bytes, SResultadoFigura& r) {
    QSaveFile arquivo(Q(caminho));
    if (!arquivo.open(QIODevice::WriteOnly)) {
        r = Falha(caminho, arquivo.errorString());
        return false;
    }
    // The order matters: commit() runs only after every byte was accepted.
    if (arquivo.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !arquivo.commit()) {
        r = Falha(caminho, arquivo.errorString());
        return false;
    }
    return true;
}

// The progress of an export: the steps measured for the frame, then what is written, each a
// unit of `total`.
class CAndamento {
public:
    // The total is at least 1, so whoever turns the two numbers into a fraction does not divide by
    // zero.
    CAndamento(const FProgressoFigura& f, std::size_t total)
        : F(f), Total(std::max<std::size_t>(1, total)) {}
    // Counts one unit and reports it, never past the total. False means the callback asked to
    // stop; without a callback the work always goes on.
    bool Avanca() {
        Feito = std::min(Feito + 1, Total);
        return !F || F(Feito, Total);
    }

private:
    // Held by reference: the caller's function has to outlive this object.
    const FProgressoFigura& F;
    std::size_t Total, Feito = 0;
};

// The deck written frame by frame as each step's drawing is made: only one step's TikZ is in
// memory at a time. False when cancelled or the file could not be written (`r` says which).
bool Beamer(QSaveFile& arquivo, const CGravador& g, const SOpcoesPassos& o, RECT area,
            CAndamento& andamento, const std::string& caminho, SResultadoFigura& r) {
    // Writes one piece and, when it is not taken whole, leaves the reason in `r`, so the callers
    // only need to return false.
    auto escreve = [&](const std::string& texto) {
        if (arquivo.write(texto.data(), static_cast<qint64>(texto.size())) ==
            static_cast<qint64>(texto.size()))
            return true;
        r = Falha(caminho, arquivo.errorString());
        return false;
    };
    const int n = static_cast<int>(g.Quadros.size());
    std::string out =
        "% " +
        QCoreApplication::translate(
            "Figuras", "Apresentação do Quelvo de Árvores: um quadro, uma camada por passo.")
            .toStdString() +
        "\n% " +
        QCoreApplication::translate("Figuras", "Compile com pdflatex (precisa de beamer e tikz).")
            .toStdString() +
        "\n"
        "\\documentclass[aspectratio=169]{beamer}\n"
        "\\usepackage{tikz}\n"
        "\\setbeamertemplate{navigation symbols}{}\n"
        "\\begin{document}\n";
    // All steps share this one frame. Each is wrapped in \only, which takes no space on the other
    // overlays, so one drawing replaces the other in the same place.
    out += "\\begin{frame}{" + Tex(Titulo(o)) + "}\n\\centering\n";
    if (!escreve(out))
        return false;
    CPinceis pinceis;
    for (int i = 0; i < n; ++i) {
        const SFiguraArvore f = FiguraDoPasso(g, i, area, pinceis);
        const SQuadro& q = g.Quadros[static_cast<std::size_t>(i)];
        std::string tikz;
        TikzDosRegistros(f.Registros, f.Area, tikz);
        // Wide drawings fill the width, tall ones the height left for the caption.
        const double razao = static_cast<double>(f.Largura()) / std::max(1, f.Altura());
        // A drawing of 1000 by 400 has ratio 2.5 and takes the full line width; one of 1000 by 500
        // has ratio 2 and takes 66% of the text height.
        const std::string caixa = razao > 2.2 ? "\\resizebox{\\linewidth}{!}{%\n"
                                              : "\\resizebox{!}{0.66\\textheight}{%\n";
        const std::string k = std::to_string(i + 1);
        // Overlays count from 1. The percent signs at the line ends swallow the line breaks, which
        // TeX would otherwise set as spaces beside the drawing.
        out = "\\only<" + k + ">{%\n" + caixa + tikz + "}\\par\\medskip\n";
        out += "{\\small\\textbf{" + Numero(i + 1, n) + "}: " + Tex(q.Legenda.Texto());
        const std::string linha = Linha(o, q);
        if (!linha.empty())
            out += "\\\\\\texttt{" + Tex(linha) + "}";
        out += "}\n}\n";
        if (!escreve(out))
            return false;
        // Counted only after the step is written, so the progress shown never runs ahead of the
        // file.
        if (!andamento.Avanca()) {
            r = Cancelada();
            return false;
        }
    }
    // Committing is left to the caller, so a deck stopped halfway does not replace an earlier
    // file.
    return escreve("\\end{frame}\n\\end{document}\n");
}

} // namespace

// Picks the format from the file name. A trailing slash or backslash means a folder of SVGs, and a
// .pdf is the handout. Slides and Pngs are never deduced here, so a caller wanting them has to set
// the format itself.
std::optional<EFormatoPassos> FormatoDosPassos(std::string_view nome) {
    if (!nome.empty() && (nome.back() == '/' || nome.back() == '\\'))
        return EFormatoPassos::Svgs;
    const std::size_t ponto = nome.rfind('.');
    // The last dot of the whole path is taken, folders included: "a.b/c" gives the extension
    // "b/c", which matches nothing and ends in nullopt.
    if (ponto == std::string_view::npos)
        return std::nullopt;
    std::string ext(nome.substr(ponto + 1));
    // Letter case is ignored, so ".PDF" works. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values, which bytes of accented letters may be.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "pdf")
        return EFormatoPassos::Folheto;
    if (ext == "gif")
        return EFormatoPassos::Gif;
    if (ext == "webp")
        return EFormatoPassos::Webp;
    if (ext == "tex")
        return EFormatoPassos::Beamer;
    return std::nullopt;
}

namespace {

// Plays one step onto a surface without pixels that keeps the drawing calls as records. Passing
// `i` as both ends with t = 1.0 asks for the step at rest, with no movement between two steps.
std::vector<DrawRecord> RegistrosDoPasso(const CGravador& g, int i, CPinceis& pinceis) {
    HDC dc = CreateRasterDC(0, 0);
    SetRecording(dc, true);
    // Columns are 16-bit; rows reach as deep as any tree.
    DesenhaMomento(dc, g, i, i, 1.0, kBranco, RECT{-32768, -(1 << 30), 32767, 1 << 30}, pinceis);
    // The records are put in a vector of their own before the DC that holds them is deleted.
    std::vector<DrawRecord> registros = Recorded(dc);
    DeleteDC(dc);
    return registros;
}

} // namespace

// Joins the bounds of every step into the one frame they share, plus the margin. It gives nullopt
// only when `cada` returns false; a recording that draws nothing still gets a small valid area.
std::optional<RECT> AreaDosPassos(const CGravador& g, int margem,
                                  const std::function<bool()>& cada) {
    CPinceis pinceis;
    long esq = 0, topo = 0, dir = 0, baixo = 0;
    bool algum = false;
    for (std::size_t i = 0; i < g.Quadros.size(); ++i) {
        bool vazia = true;
        const RECT b = RecordedBounds(RegistrosDoPasso(g, static_cast<int>(i), pinceis), &vazia);
        if (!vazia) {
            // The first step with a drawing sets the edges and the later ones widen them. Merging
            // with the initial zeros would stretch the frame to the origin: bounds from 100 to 200
            // would start at 0.
            esq = algum ? std::min<long>(esq, b.left) : b.left;
            topo = algum ? std::min<long>(topo, b.top) : b.top;
            dir = algum ? std::max<long>(dir, b.right) : b.right;
            baixo = algum ? std::max<long>(baixo, b.bottom) : b.bottom;
            algum = true;
        }
        // Called for blank steps as well, so the callers can count exactly one unit a step.
        if (cada && !cada())
            return std::nullopt;
    }
    const int m = std::max(0, margem);
    // Never empty: a margin of 8 gives 16 by 16, and a margin of 0 still gives 1 by 1. Code that
    // divides by the width or height relies on this.
    if (!algum)
        return RECT{0, 0, static_cast<std::int16_t>(std::max(1, 2 * m)),
                    static_cast<std::int16_t>(std::max(1, 2 * m))};
    // Columns are held to 16 bits and rows to 32, the same limits the steps are recorded with.
    return RECT{Dentro16(esq - m), Dentro32(topo - m), Dentro16(dir + m), Dentro32(baixo + m)};
}

// The area is the shared one and not this step's own bounds. That gives every step the same size
// and keeps what does not move in the same place from step to step.
SFiguraArvore FiguraDoPasso(const CGravador& g, int i, RECT area, CPinceis& pinceis) {
    SFiguraArvore f;
    f.Registros = RegistrosDoPasso(g, i, pinceis);
    f.Area = area;
    return f;
}

// Draws the moment that `de`, `para` and `t` describe as an image `largura` pixels wide, with the
// caption in a band below when there is one. Gives a null image when it would be too large or
// cannot be allocated, so callers must test isNull().
QImage ImagemDoMomento(const CGravador& g, RECT area, int de, int para, double t, int largura,
                       const std::string& legenda, CPinceis& pinceis) {
    const int w = std::max(1, area.right - area.left);
    const int h = std::max(1, area.bottom - area.top);
    // Drawn at a whole number of pixels a drawing pixel, then smoothed to the width: at a
    // fraction the surface's one-pixel lines would come out broken.
    const double razao =
        std::max(1.0, std::ceil(static_cast<double>(std::max(1, largura)) / w - 1e-9));
    // A deep tree's step is over a million pixels tall: past the images' budget it is not made.
    if (!ImagemCabe(static_cast<long long>(std::ceil(w * razao)),
                    static_cast<long long>(std::ceil(h * razao))))
        return {};
    // With an area 400 wide and a `largura` of 1000, the ratio 2.5 goes up to 3: the drawing is
    // made 1200 pixels wide and reduced to 1000 afterwards. The small amount subtracted keeps an
    // exact ratio from being rounded up a step further.
    HDC dc = CreateRasterDC(w, h, razao);
    // The surface is fetched once before drawing just to learn whether its pixels exist, and
    // released again; the drawing itself goes through the DC.
    QImage* pixels = GdiSurfaceImage(dc);
    if (pixels == nullptr || pixels->isNull()) {
        if (pixels != nullptr)
            GdiReleaseImage(pixels);
        DeleteDC(dc);
        return {};
    }
    GdiReleaseImage(pixels);
    // Moves the area's top left corner to pixel (0, 0): an area starting at -50 is shifted 50 to
    // the right.
    SetViewportOrg(dc, -area.left, -area.top);
    DesenhaMomento(dc, g, de, para, t, kBranco, area, pinceis);
    // Fetched again now that the step is drawn. The picture is taken over in `desenho` before the
    // surface is released and the DC deleted, as `pixels` may not be used after that.
    pixels = GdiSurfaceImage(dc);
    QImage desenho = pixels->convertToFormat(QImage::Format_RGB32);
    GdiReleaseImage(pixels);
    DeleteDC(dc);
    // QPainter divides an image's size by its pixel ratio. Left at 3, a 1200 pixel image would be
    // painted only 400 wide over the caption's band.
    desenho.setDevicePixelRatio(1.0);
    if (desenho.width() != largura)
        desenho = desenho.scaledToWidth(largura, Qt::SmoothTransformation);
    // The PNG steps leave here: they are asked for with an empty caption.
    if (legenda.empty())
        return desenho;

    // Two lines of caption in a band of a fixed height, so that every frame has one size.
    QFont fonte;
    // One fortieth of the width, between 11 and 28 pixels: 800 wide gives 20, while 300 wide would
    // give 7 and is raised to 11.
    fonte.setPixelSize(std::clamp(largura / 40, 11, 28));
    const QFontMetricsF medida(fonte);
    const int faixa = static_cast<int>(std::ceil(medida.lineSpacing() * 2 + medida.height() * 0.8));
    QImage imagem(desenho.width(), desenho.height() + faixa, QImage::Format_RGB32);
    if (imagem.isNull())
        return {};
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.drawImage(0, 0, desenho);
    p.setFont(fonte);
    p.setPen(QColor(0x20, 0x20, 0x20));
    // Half a text height is left free on each side. The clip set to this box cuts whatever a long
    // caption wraps beyond the band.
    const QRectF caixa(medida.height() * 0.5, desenho.height(), desenho.width() - medida.height(),
                       faixa);
    p.setClipRect(caixa);
    p.drawText(caixa, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, Q(legenda));
    return imagem;
}

// Draws on a painter already begun, which the caller also ends, so that a PDF and a printer share
// the same pages. False when the progress callback stops it or a drawing cannot be replayed.
bool DesenhaFolheto(QPagedPaintDevice& d, QPainter& p, const CGravador& g, const SOpcoesPassos& o,
                    const FProgressoFigura& progresso) {
    const int n = static_cast<int>(g.Quadros.size());
    // The steps are measured first, for the frame they share, then drawn one at a time, each
    // step's drawing let go once its page has it: the device writes the pages as they end.
    CAndamento andamento(progresso, 2 * static_cast<std::size_t>(n));
    const std::optional<RECT> area =
        AreaDosPassos(g, o.Margem, [&andamento] { return andamento.Avanca(); });
    if (!area)
        return false;
    // One set serves all the steps instead of being made again for each.
    CPinceis pinceis;
    const bool slides = o.Formato == EFormatoPassos::Slides;
    // Slides ignore the count asked for and take one step a page.
    const int porPagina = slides ? 1 : std::clamp(o.PorPagina, 1, 6);
    // Orientation comes from the device and not from the options, because on a printer the user
    // picks the paper in the dialog.
    const QRectF pagina = p.viewport();
    const bool paisagem = pagina.width() > pagina.height();
    const auto [linhas, colunas] = Grade(porPagina, paisagem);
    // Taken from the grid and not from the count asked for, since the two may differ: 5 asked for
    // gives a grid of one.
    const int porFolha = linhas * colunas;
    // Rounded up: 7 steps at 2 a page give (7 + 1) / 2 = 4 pages. With no steps there is still one
    // page, holding the title line.
    const int paginas = std::max(1, (n + porFolha - 1) / porFolha);
    const double dpi = d.logicalDpiY();
    const double pt = dpi / 72.0; // device units a point
    // All distances are in points turned into device units, so the layout is the same at any
    // resolution: at 300 dpi a point is about 4.17 units and this margin about 117.
    const double margem = 28 * pt;

    QFont titulo;
    titulo.setPointSizeF(slides ? 14 : 10);
    QFont numero = titulo;
    numero.setBold(true);
    numero.setPointSizeF(slides ? 16 : 11);
    QFont legenda;
    legenda.setPointSizeF(slides ? 16 : (porPagina >= 4 ? 9 : 11));
    QFont codigo(QStringLiteral("DejaVu Sans Mono"));
    codigo.setStyleHint(QFont::Monospace);
    codigo.setPointSizeF(legenda.pointSizeF() * 0.95);

    // The title on top, then the grid of cells.
    const double alturaTitulo = QFontMetricsF(titulo, &d).lineSpacing();
    const QRectF util = pagina.adjusted(margem, margem, -margem, -margem);
    const QRectF grade = util.adjusted(0, alturaTitulo * 1.6, 0, 0);
    const double vao = 14 * pt;
    // The gaps come off before dividing: two columns in 3275 units with a gap of 58 are (3275 -
    // 58) / 2 = 1608.5 wide each.
    const double lw = (grade.width() - vao * (colunas - 1)) / colunas;
    const double lh = (grade.height() - vao * (linhas - 1)) / linhas;

    for (int pg = 0; pg < paginas; ++pg) {
        // The painter already starts on the first page, so a new one is asked for only from the
        // second on.
        if (pg > 0 && !d.newPage())
            return true;
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setFont(titulo);
        p.drawText(QRectF(util.left(), util.top(), util.width(), alturaTitulo),
                   Qt::AlignLeft | Qt::AlignVCenter, Q(o.Titulo));
        p.drawText(
            QRectF(util.left(), util.top(), util.width(), alturaTitulo),
            Qt::AlignRight | Qt::AlignVCenter,
            QCoreApplication::translate("Figuras", "Página %1 de %2").arg(pg + 1).arg(paginas));
        p.drawLine(QPointF(util.left(), util.top() + alturaTitulo * 1.2),
                   QPointF(util.right(), util.top() + alturaTitulo * 1.2));
        for (int c = 0; c < porFolha; ++c) {
            // Cells are filled row by row. With 2 columns and 4 a page, cell 3 of the third page
            // is step index 2 * 4 + 3 = 11, in row 1 and column 1.
            const int i = pg * porFolha + c;
            if (i >= n)
                break;
            const SQuadro& q = g.Quadros[static_cast<std::size_t>(i)];
            const int lin = c / colunas, col = c % colunas;
            const QRectF celula(grade.left() + col * (lw + vao), grade.top() + lin * (lh + vao), lw,
                                lh);
            p.setPen(Qt::black);
            p.setFont(numero);
            // Measured for the device: metrics of the screen would give heights too small at a
            // printer's resolution, and the lines would overlap.
            const QFontMetricsF mn(numero, &d);
            p.drawText(QRectF(celula.left(), celula.top(), celula.width(), mn.lineSpacing()),
                       Qt::AlignLeft | Qt::AlignTop, Q(Numero(i + 1, n)));
            double y = celula.top() + mn.lineSpacing() * 1.15;
            p.setFont(legenda);
            // Measured with the same font, width and flags it is drawn with, so the text wraps
            // alike both times and `y` ends up just below its real last line.
            const QRectF caixaLegenda = p.boundingRect(
                QRectF(celula.left(), y, celula.width(), celula.height() / 3),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Q(q.Legenda.Texto()));
            p.drawText(QRectF(celula.left(), y, celula.width(), caixaLegenda.height()),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Q(q.Legenda.Texto()));
            y += caixaLegenda.height() + 4 * pt;
            const std::string linha = Linha(o, q);
            if (!linha.empty()) {
                p.setFont(codigo);
                const QFontMetricsF mc(codigo, &d);
                p.setPen(QColor(0x10, 0x40, 0x80));
                p.drawText(QRectF(celula.left(), y, celula.width(), mc.lineSpacing()),
                           Qt::AlignLeft | Qt::AlignTop, Q(linha));
                y += mc.lineSpacing() + 4 * pt;
            }
            // The drawing gets what the texts leave of the cell, so a long caption makes it
            // smaller. With nothing left, DesenhaNaCaixa draws nothing and the page goes on.
            const QRectF caixa(celula.left(), y, celula.width(), celula.bottom() - y);
            // The figure is a temporary that ends with this statement, which is what keeps only
            // one step's records in memory.
            if (!DesenhaNaCaixa(p, FiguraDoPasso(g, i, *area, pinceis), caixa, dpi))
                return false;
            if (!andamento.Avanca())
                return false;
        }
    }
    return true;
}

// Writes the steps in the chosen format. Single files go through QSaveFile and are committed as
// the last step, so an export that fails or is cancelled leaves an earlier file alone.
SResultadoFigura ExportaPassos(const CGravador& g, const SOpcoesPassos& o,
                               const std::string& caminho, const FProgressoFigura& progresso) {
    // Reported before any work, so a stop already asked for is honoured before the disk is
    // touched.
    if (progresso && !progresso(0, 1))
        return Cancelada();
    // Settled here for all formats: the cases below can count on at least one step.
    if (g.Quadros.empty())
        return {EResultadoFigura::Falhou,
                QCoreApplication::translate("Figuras", "Não há passos gravados para exportar.")
                    .toStdString()};
    switch (o.Formato) {
    case EFormatoPassos::Folheto:
    case EFormatoPassos::Slides: {
        QSaveFile arquivo(Q(caminho));
        if (!arquivo.open(QIODevice::WriteOnly))
            return Falha(caminho, arquivo.errorString());
        QPdfWriter pdf(&arquivo);
        pdf.setResolution(300);
        pdf.setTitle(Q(Titulo(o)));
        pdf.setCreator(QStringLiteral("Quelvo de Árvores"));
        if (o.Formato == EFormatoPassos::Slides) {
            // 16:9, 254 x 142.875 mm, as presentation programs make their slides.
            pdf.setPageSize(QPageSize(QSizeF(254.0, 142.875), QPageSize::Millimeter, QString(),
                                      QPageSize::ExactMatch));
        } else {
            pdf.setPageSize(
                QPageSize(o.Papel == EPapel::Carta ? QPageSize::Letter : QPageSize::A4));
            pdf.setPageOrientation(o.Paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
        }
        // No margins on the device, so the painter's viewport is the whole sheet; DesenhaFolheto
        // sets its own 28 points inside it.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        if (!p.begin(&pdf))
            return Falha(caminho, QString());
        const bool completo = DesenhaFolheto(pdf, p, g, o, progresso);
        // The PDF's closing part is written when the painter ends, so this must come before the
        // commit.
        p.end();
        if (!completo) {
            arquivo.cancelWriting();
            return Cancelada();
        }
        if (!arquivo.commit())
            return Falha(caminho, arquivo.errorString());
        break;
    }
    case EFormatoPassos::Beamer: {
        const std::size_t n = g.Quadros.size();
        // Half the units for measuring and half for writing: 10 steps count to 20.
        CAndamento andamento(progresso, 2 * n);
        const std::optional<RECT> area =
            AreaDosPassos(g, o.Margem, [&andamento] { return andamento.Avanca(); });
        if (!area)
            return Cancelada();
        // Opened only once the measuring is over, so cancelling until then creates no file.
        QSaveFile arquivo(Q(caminho));
        if (!arquivo.open(QIODevice::WriteOnly))
            return Falha(caminho, arquivo.errorString());
        SResultadoFigura r;
        if (!Beamer(arquivo, g, o, *area, andamento, caminho, r)) {
            arquivo.cancelWriting();
            return r;
        }
        if (!arquivo.commit())
            return Falha(caminho, arquivo.errorString());
        break;
    }
    case EFormatoPassos::Gif:
    case EFormatoPassos::Webp: {
        const bool gif = o.Formato == EFormatoPassos::Gif;
        const std::size_t n = g.Quadros.size();
        // Measured, then (for the GIF's palette) a sample of frames, then every frame.
        const std::size_t total = CQuadrosDaAnimacao(g, o, RECT{}).Total();
        // The number of frames is asked for with an empty area because the progress must be sized
        // before the area is measured. Only the GIF has a sampling pass; the WebP counts none.
        const std::size_t amostras = gif ? AmostrasDoGif(total) : 0;
        CAndamento andamento(progresso, 2 * n + amostras);
        const std::optional<RECT> area =
            AreaDosPassos(g, o.Margem, [&andamento] { return andamento.Avanca(); });
        if (!area)
            return Cancelada();
        QSaveFile arquivo(Q(caminho));
        if (!arquivo.open(QIODevice::WriteOnly))
            return Falha(caminho, arquivo.errorString());
        CQuadrosDaAnimacao quadros(g, o, *area);
        // The encoders only report that they did not finish; these flags keep the reason for the
        // message chosen after they return.
        bool cancelada = false, semMemoria = false;
        std::size_t pedidos = 0;
        // The encoder calls this for each frame it needs, by index, and false makes it stop.
        // Frames are made on request, not kept in a list here.
        const FQuadroAnimado fonte = [&](std::size_t j, SQuadroAnimado& q) {
            // The GIF fetches its sample first, then every frame from the first.
            const bool amostra = pedidos++ < amostras;
            q = quadros.Quadro(j);
            if (q.Imagem.isNull()) {
                semMemoria = true;
                return false;
            }
            // After the sample, only frames at rest count; those between two steps take no unit.
            // With 10 steps and 8 samples the total is 10 + 8 + 10 = 28.
            if ((amostra || quadros.Parado(j)) && !andamento.Avanca()) {
                cancelada = true;
                return false;
            }
            return true;
        };
        bool escritos = true;
        const FEscreveBytes escreve = [&](const char* bytes, std::size_t k) {
            escritos = arquivo.write(bytes, static_cast<qint64>(k)) == static_cast<qint64>(k);
            return escritos;
        };
        const EAnimacao feita = gif ? GifAnimado(quadros.Total(), fonte, escreve)
                                    : WebpAnimado(quadros.Total(), fonte, escreve);
        if (feita != EAnimacao::Gravada) {
            // The flags are asked before blaming the encoder, because a cancelled, missing or
            // unwritten frame makes it fail too. The encoder's own message is for when none of
            // them is set.
            arquivo.cancelWriting();
            if (cancelada)
                return Cancelada();
            if (semMemoria)
                return Falha(caminho, QCoreApplication::translate(
                                          "Figuras", "a animação não coube na memória"));
            if (!escritos)
                return Falha(caminho, arquivo.errorString());
            return Falha(caminho, QCoreApplication::translate("Figuras",
                                                              "o codificador da animação falhou"));
        }
        if (!arquivo.commit())
            return Falha(caminho, arquivo.errorString());
        break;
    }
    case EFormatoPassos::Svgs:
    case EFormatoPassos::Pngs: {
        const QString pasta = Q(caminho);
        // mkpath() also succeeds when the folder is already there, so exporting again into the
        // same one works.
        if (!QDir().mkpath(pasta))
            return Falha(caminho,
                         QCoreApplication::translate("Figuras", "a pasta não pôde ser criada"));
        const int n = static_cast<int>(g.Quadros.size());
        CAndamento andamento(progresso, 2 * static_cast<std::size_t>(n));
        const std::optional<RECT> medida =
            AreaDosPassos(g, o.Margem, [&andamento] { return andamento.Avanca(); });
        if (!medida)
            return Cancelada();
        const RECT area = *medida;
        // Leading zeros make the order by name the order of the steps: 9 steps give passo-01, and
        // 120 give passo-001.
        const int digitos = std::max(2, static_cast<int>(std::to_string(n).size()));
        const bool svg = o.Formato == EFormatoPassos::Svgs;
        CPinceis pinceis;
        for (int i = 0; i < n; ++i) {
            const QString nome = QStringLiteral("passo-%1.%2")
                                     .arg(i + 1, digitos, 10, QLatin1Char('0'))
                                     .arg(svg ? QStringLiteral("svg") : QStringLiteral("png"));
            const std::string arquivo = QDir(pasta).filePath(nome).toStdString();
            std::string bytes;
            if (svg) {
                const SFiguraArvore f = FiguraDoPasso(g, i, area, pinceis);
                SvgDosRegistros(f.Registros, f.Area, bytes);
            } else {
                // The width asked for is the area's own, so the ratio is 1 and the image is
                // neither enlarged nor smoothed.
                const QImage img = ImagemDoMomento(g, area, i, i, 1.0, area.right - area.left,
                                                   std::string(), pinceis);
                if (img.isNull())
                    return Falha(arquivo, QCoreApplication::translate(
                                              "Figuras", "a imagem é grande demais; use SVG"));
                QSaveFile saida(Q(arquivo));
                // Saved and committed step by step: files already written stay in the folder when
                // a later one fails or the user cancels.
                if (!saida.open(QIODevice::WriteOnly) || !img.save(&saida, "PNG") ||
                    !saida.commit())
                    return Falha(arquivo, saida.errorString());
            }
            SResultadoFigura r;
            // Only the SVG is still to be written here; the PNG went to its file above and left
            // `bytes` empty.
            if (svg && !Grava(arquivo, bytes, r))
                return r;
            if (!andamento.Avanca())
                return Cancelada();
        }
        break;
    }
    }
    // The answer is ignored on purpose of order: the files are already in place, so there is
    // nothing left to cancel.
    if (progresso)
        progresso(1, 1);
    return {};
}
