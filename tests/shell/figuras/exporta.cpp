// SPDX-License-Identifier: GPL-3.0-or-later

// Figures of a tree: the PNG against the window's own drawing, the SVG's texts and boxes against
// the layout, the PDF's page, the TikZ picture (compiled when pdflatex is there), the whole
// drawing when it is larger than the window, and what a failed or cancelled export leaves.
#include "support/quelvo_app.h"

#include "exporta.h"
#include "geral.h"
#include "imagens.h"
#include "monta_arvore.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

using quelvo_test::Image;
using quelvo_test::PixelOf;
using quelvo_test::QuelvoApp;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A node of the last layout: its box (binary nodes, 30 x 20) and its text.
struct SNoDesenhado {
    int Esq, Topo;
    std::string Texto;
};

std::vector<SNoDesenhado> PreOrdem(const CNo* no) {
    std::vector<SNoDesenhado> out;
    std::vector<const CNo*> pilha;
    if (no != nullptr)
        pilha.push_back(no);
    while (!pilha.empty()) {
        const CNo* x = pilha.back();
        pilha.pop_back();
        out.push_back({x->Coord.Coluna - 15, x->Coord.Linha - 10, std::to_string(x->Chave)});
        if (x->FilhoDir != nullptr)
            pilha.push_back(x->FilhoDir);
        if (x->FilhoEsq != nullptr)
            pilha.push_back(x->FilhoEsq);
    }
    return out;
}

// The dark pixels inside the boxes of `nos` (the keys' shadows and outlines): the same count in
// two renderings of one figure says both draw the shadow.
int Pretos(const QImage& img, const std::vector<SNoDesenhado>& nos) {
    int n = 0;
    for (const SNoDesenhado& no : nos)
        for (int y = no.Topo + 2; y < no.Topo + 18; ++y)
            for (int x = no.Esq + 2; x < no.Esq + 28; ++x) {
                const QRgb c = img.pixel(x, y);
                n += qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80;
            }
    return n;
}

std::unique_ptr<CArvoreBinaria> Arvore(const std::string& tipo, const std::string& chaves) {
    SOpcoesArvore o;
    o.Tipo = tipo;
    o.Chaves = chaves;
    std::string erro;
    auto arvore = MontaArvore(o, erro);
    EXPECT_NE(arvore, nullptr) << erro;
    return arvore;
}

// Uncropped: the window's area of w x h.
SOpcoesFigura Opcoes(int w, int h) {
    SOpcoesFigura o;
    o.Recorte = false;
    o.LarguraCliente = w;
    o.AlturaCliente = h;
    o.LarguraDesenho = w;
    return o;
}

// What an SVG document holds: its texts in order and its rectangles, each with the fill in
// force, in user units after the translations of the groups around it.
struct SSvg {
    struct SRet {
        double x, y, w, h;
        QString fill;
    };
    std::vector<std::string> Textos;
    std::vector<SRet> Retangulos;
    bool Valido = false;
};

SSvg LeSvg(const QByteArray& bytes) {
    SSvg svg;
    QXmlStreamReader xml(bytes);
    struct SGrupo {
        double dx, dy;
        QString fill;
    };
    std::vector<SGrupo> grupos{{0, 0, QString()}};
    static const QRegularExpression matriz(
        QStringLiteral("matrix\\(\\s*1\\s*,\\s*0\\s*,\\s*0\\s*,\\s*1\\s*,\\s*([-0-9.e]+)\\s*,"
                       "\\s*([-0-9.e]+)\\s*\\)"));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto a = xml.attributes();
            SGrupo g = grupos.back();
            if (a.hasAttribute("fill"))
                g.fill = a.value("fill").toString();
            if (a.hasAttribute("transform")) {
                const auto m = matriz.match(a.value("transform"));
                EXPECT_TRUE(m.hasMatch()) << a.value("transform").toString().toStdString();
                g.dx = m.captured(1).toDouble();
                g.dy = m.captured(2).toDouble();
            }
            grupos.push_back(g);
            if (xml.name() == u"rect")
                svg.Retangulos.push_back(
                    {a.value("x").toDouble() + g.dx, a.value("y").toDouble() + g.dy,
                     a.value("width").toDouble(), a.value("height").toDouble(), g.fill});
            else if (xml.name() == u"text")
                svg.Textos.push_back(xml.readElementText().toStdString());
            if (xml.isEndElement()) // readElementText consumed the end
                grupos.pop_back();
        } else if (xml.isEndElement()) {
            grupos.pop_back();
        }
    }
    svg.Valido = !xml.hasError();
    return svg;
}

QString Cor(COLORREF c) {
    return QString::asprintf("#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
}

class Exporta : public QuelvoApp {
protected:
    void SetUp() override {
        QuelvoApp::SetUp();
        ASSERT_TRUE(pasta.isValid());
    }
    std::string Em(const char* nome) const { return pasta.filePath(nome).toStdString(); }

    QTemporaryDir pasta;
};

} // namespace

// The PNG at 1x is the window's own drawing of the same tree, pixel for pixel, with the window's
// background when asked (with and without the picture) and on white when not.
TEST_F(Exporta, PngAtOneToOneIsTheWindowsDrawing) {
    CQuelvoArvore* janela = Janelas().at(0);
    TamanhoCliente(janela, 500, 300);
    Escreve("50 30 70 20 40 60 80 -5");
    ClicaFerramenta(16, 16);
    ASSERT_EQ(janela->ArvoreBinaria->Raiz->Chave, 50);

    for (const std::int16_t timbrado : {0, 1}) {
        SCOPED_TRACE(timbrado);
        if (janela->Timbrado != timbrado)
            Comando(janela, 209); // the frame's background switch
        ASSERT_EQ(janela->Timbrado, timbrado);
        janela->RouteCommand(202);
        quelvo_test::Pump();
        const QImage tela = Image(janela->HWindow).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(tela.size(), QSize(500, 300));

        SOpcoesFigura o = OpcoesDaJanela(*janela, true);
        o.Recorte = false;
        EXPECT_EQ(o.Figura != nullptr, timbrado == 1 && Ambiente->PermiteTimbrado == 1);
        const std::string arquivo = Em("janela.png");
        ASSERT_EQ(ExportaFigura(*janela->ArvoreBinaria, o, EFormatoFigura::Png, arquivo).Resultado,
                  EResultadoFigura::Gravado);
        const QImage png =
            QImage(QString::fromStdString(arquivo)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(png, tela);
    }

    // Without the background: the same boxes on white.
    SOpcoesFigura semFundo = OpcoesDaJanela(*janela, false);
    semFundo.Recorte = false;
    const QImage branca =
        ImagemDaFigura(*janela->ArvoreBinaria, semFundo).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(branca.size(), QSize(500, 300));
    EXPECT_EQ(PixelOf(branca, 2, 298), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(branca, 497, 2), RGB(255, 255, 255));
    for (const SNoDesenhado& no : PreOrdem(janela->ArvoreBinaria->Raiz)) {
        SCOPED_TRACE(no.Texto);
        EXPECT_EQ(PixelOf(branca, no.Esq + 2, no.Topo + 2), Ambiente->CorBinariaF);
        EXPECT_EQ(PixelOf(branca, no.Esq + 27, no.Topo + 17), Ambiente->CorBinariaF);
        EXPECT_EQ(PixelOf(branca, no.Esq, no.Topo + 5), RGB(0, 0, 0));
        EXPECT_EQ(PixelOf(branca, no.Esq - 2, no.Topo + 5), RGB(255, 255, 255));
    }
}

// A drawing wider and deeper than the window: the figure grows to hold every box, at 1x and 2x.
TEST_F(Exporta, TheWholeDrawingEvenBeyondTheWindow) {
    auto arvore = Arvore("bst", "1 2 3 4 5 6 7 8 9 10 11 12");
    SOpcoesFigura o = Opcoes(300, 200);
    o.LarguraDesenho = 900; // a width factor of 3
    const SFiguraArvore figura = GravaFigura(*arvore, o);
    const std::vector<SNoDesenhado> nos = PreOrdem(arvore->Raiz);
    const SNoDesenhado& fundo = nos.back(); // key 12, 12 rows down: far below 200 pixels
    ASSERT_GT(fundo.Topo + 20, 200);
    EXPECT_EQ(figura.Area.left, 0);
    EXPECT_EQ(figura.Area.top, 0);
    EXPECT_EQ(figura.Largura(), 900);
    EXPECT_GE(figura.Altura(), fundo.Topo + 23); // its shadow included

    for (const int escala : {1, 2}) {
        SCOPED_TRACE(escala);
        const QImage img = ImagemDaFigura(*arvore, o, escala);
        ASSERT_EQ(img.size(), QSize(figura.Largura() * escala, figura.Altura() * escala));
        for (const SNoDesenhado& no : nos) {
            SCOPED_TRACE(no.Texto);
            EXPECT_EQ(PixelOf(img, (no.Esq + 2) * escala, (no.Topo + 2) * escala),
                      Ambiente->CorBinariaF);
            EXPECT_EQ(PixelOf(img, (no.Esq + 28) * escala, (no.Topo + 18) * escala),
                      Ambiente->CorBinariaF);
            EXPECT_EQ(PixelOf(img, no.Esq * escala, (no.Topo + 5) * escala), RGB(0, 0, 0));
        }
    }
}

// The smallest rectangle holding every pixel that is not white.
QRect Tinta(const QImage& img) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Cropped, the default: 10 white pixels between the drawing's ink (boxes, shadows, lines, keys)
// and each edge of the image, for every kind, a B-tree wider than its window reaching left of
// the origin included; the SVG's canvas is the PNG's size.
TEST_F(Exporta, CroppedFigureIsTheDrawingAndItsMargin) {
    std::string ate300;
    for (int k = 1; k <= 300; ++k)
        ate300 += std::to_string(k) + " ";
    const std::pair<const char*, std::string> casos[] = {{"bst", "50 30 70 20 40 60 80 -5"},
                                                         {"va", "1 2 3 4 5 6 7 8 9 10"},
                                                         {"heap", "50 30 70 20 40 60 80 10"},
                                                         {"prefix", "abracadabra"},
                                                         {"btree", ate300}};
    for (const auto& [tipo, chaves] : casos) {
        SCOPED_TRACE(tipo);
        auto arvore = Arvore(tipo, chaves);
        ASSERT_NE(arvore, nullptr);
        SOpcoesFigura o = Opcoes(400, 300);
        o.Recorte = true;
        const SFiguraArvore figura = GravaFigura(*arvore, o);
        if (std::string(tipo) == "btree") {
            EXPECT_LT(figura.Area.left, 0) << "the wide B-tree should reach left of the origin";
        }
        const QImage img = ImagemDaFigura(*arvore, o).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(figura.Largura(), figura.Altura()));
        const QRect tinta = Tinta(img);
        EXPECT_EQ(tinta, img.rect().adjusted(10, 10, -10, -10));
        ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Svg, Em("r.svg")).Resultado,
                  EResultadoFigura::Gravado);
        QSvgRenderer svg(QString::fromStdString(Em("r.svg")));
        ASSERT_TRUE(svg.isValid());
        EXPECT_EQ(svg.defaultSize(), img.size());
    }
}

// Uncropped, the tree is laid out over the figure's whole width: one node stands in the middle,
// as far from the left edge as from the right, at any size.
TEST_F(Exporta, UncroppedFigureCentresTheTree) {
    for (const int largura : {600, 333}) {
        SCOPED_TRACE(largura);
        auto arvore = Arvore("bst", "7");
        const QImage img =
            ImagemDaFigura(*arvore, Opcoes(largura, 400)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(img.size(), QSize(largura, 400));
        const CNo* raiz = arvore->Raiz;
        // The box's centre on the figure's centre, to the pixel the odd widths round to.
        EXPECT_LE(std::abs(2 * raiz->Coord.Coluna - largura), 1);
        const QRect tinta = Tinta(img);
        // Only the shadow, 3 pixels to the right, makes the two sides differ.
        EXPECT_LE(std::abs(tinta.left() - (largura - 1 - tinta.right()) - 3), 1);
    }
}

// The SVG: one text per key in pre-order, each box one rectangle at the layout's place and size
// (its outline's centre line half a pixel inside the box).
TEST_F(Exporta, SvgKeepsTheKeysAsTextAndTheBoxesAsRectangles) {
    auto arvore = Arvore("bst", "50 30 70 -20 40 60 80 35");
    const std::string arquivo = Em("arvore.svg");
    ASSERT_EQ(ExportaFigura(*arvore, Opcoes(640, 480), EFormatoFigura::Svg, arquivo).Resultado,
              EResultadoFigura::Gravado);
    QFile f(QString::fromStdString(arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const SSvg svg = LeSvg(f.readAll());
    ASSERT_TRUE(svg.Valido);

    const std::vector<SNoDesenhado> nos = PreOrdem(arvore->Raiz);
    std::vector<std::string> chaves;
    for (const SNoDesenhado& no : nos)
        chaves.push_back(no.Texto);
    EXPECT_EQ(svg.Textos, chaves);

    // Drawn by Qt's SVG renderer: each box's inside in the node colour, its outline black, at
    // the layout's place.
    QSvgRenderer renderer(QString::fromStdString(arquivo));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(640, 480));
    QImage desenho(640, 480, QImage::Format_RGB32);
    desenho.fill(Qt::white);
    QPainter p(&desenho);
    renderer.render(&p);
    p.end();
    for (const SNoDesenhado& no : nos) {
        SCOPED_TRACE(no.Texto);
        EXPECT_EQ(PixelOf(desenho, no.Esq + 2, no.Topo + 2), Ambiente->CorBinariaF);
        EXPECT_EQ(PixelOf(desenho, no.Esq + 27, no.Topo + 17), Ambiente->CorBinariaF);
        EXPECT_EQ(PixelOf(desenho, no.Esq, no.Topo + 5), RGB(0, 0, 0));
        EXPECT_EQ(PixelOf(desenho, no.Esq - 2, no.Topo + 5), RGB(255, 255, 255));
    }

    std::vector<SSvg::SRet> caixas;
    for (const SSvg::SRet& r : svg.Retangulos)
        if (r.fill == Cor(Ambiente->CorBinariaF))
            caixas.push_back(r);
    ASSERT_EQ(caixas.size(), nos.size());
    for (std::size_t i = 0; i < nos.size(); ++i) {
        SCOPED_TRACE(nos[i].Texto);
        EXPECT_DOUBLE_EQ(caixas[i].x - 0.5, nos[i].Esq);
        EXPECT_DOUBLE_EQ(caixas[i].y - 0.5, nos[i].Topo);
        EXPECT_DOUBLE_EQ(caixas[i].w + 1, 30);
        EXPECT_DOUBLE_EQ(caixas[i].h + 1, 20);
    }
}

// The PDF: one page the drawing's size (0.75 pt a pixel), the node font embedded.
TEST_F(Exporta, PdfIsOnePageOfTheDrawingsSizeWithTheFontEmbedded) {
    auto arvore = Arvore("va", "1 2 3 4 5 6 7");
    const SOpcoesFigura o = Opcoes(640, 400);
    const std::string arquivo = Em("arvore.pdf");
    ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Pdf, arquivo).Resultado,
              EResultadoFigura::Gravado);
    const std::string pdf = Bytes(arquivo);
    ASSERT_EQ(pdf.rfind("%PDF", 0), 0u);
    const QString texto = QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size()));
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
    const auto caixa =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"))
            .match(texto);
    ASSERT_TRUE(caixa.hasMatch());
    EXPECT_DOUBLE_EQ(caixa.captured(1).toDouble(), 640 * 0.75);
    EXPECT_DOUBLE_EQ(caixa.captured(2).toDouble(), 400 * 0.75);
    EXPECT_TRUE(texto.contains(QStringLiteral("/FontFile"))) << "the node font is not embedded";

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (!pdfinfo.isEmpty()) {
        QProcess p;
        p.start(pdfinfo, {QString::fromStdString(arquivo)});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        EXPECT_TRUE(
            info.contains(QRegularExpression(QStringLiteral("Page size:\\s+480 x 300 pts"))))
            << info.toStdString();
    }
}

// The SVG carries the face it names: one @font-face rule in a <style> block with the shipped
// font's whole file, under the family every text names first.
TEST_F(Exporta, SvgEmbedsTheShippedFontItsTextsUse) {
    auto arvore = Arvore("bst", "50 30 70");
    const QByteArray svg = SvgDaFigura(*arvore, Opcoes(400, 300));
    const auto regra =
        QRegularExpression(QStringLiteral("@font-face \\{ font-family: '([^']+)';[^}]*src: "
                                          "url\\(data:font/otf;base64,([A-Za-z0-9+/=]+)\\)"))
            .match(QString::fromUtf8(svg));
    ASSERT_TRUE(regra.hasMatch()) << "no embedded font";
    EXPECT_EQ(svg.count("@font-face"), 1);
    QFile arquivo(QStringLiteral(":/fonts/ComicNeue-Bold.otf"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray::fromBase64(regra.captured(2).toLatin1()), arquivo.readAll());
    QXmlStreamReader xml(svg);
    int textos = 0;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement() || xml.name() != u"text")
            continue;
        ++textos;
        const QString familia = xml.attributes().value("font-family").toString();
        EXPECT_TRUE(familia.startsWith("'" + regra.captured(1) + "'")) << familia.toStdString();
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(textos, 3);
}

// With the text in curves: no text and no embedded face; each key a path titled with the key,
// its outline inside the key's box, in pre-order.
TEST_F(Exporta, SvgTextInCurvesKeepsEachKeyAsTheTitleOfItsOutline) {
    auto arvore = Arvore("bst", "50 30 70 -20 40");
    SOpcoesFigura o = Opcoes(400, 300);
    o.TextoEmCurvas = true;
    ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Svg, Em("c.svg")).Resultado,
              EResultadoFigura::Gravado);
    QFile arquivo(QString::fromStdString(Em("c.svg")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray svg = arquivo.readAll();
    EXPECT_FALSE(svg.contains("<text"));
    EXPECT_FALSE(svg.contains("@font-face"));
    const std::vector<SNoDesenhado> nos = PreOrdem(arvore->Raiz);
    QXmlStreamReader xml(svg);
    std::size_t i = 0;
    static const QRegularExpression numero(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement() || xml.name() != u"path")
            continue;
        ASSERT_LT(i, nos.size());
        const SNoDesenhado& no = nos[i++];
        SCOPED_TRACE(no.Texto);
        const QString d = xml.attributes().value("d").toString();
        std::vector<double> v;
        for (const auto& m : numero.globalMatch(d))
            v.push_back(m.captured(0).toDouble());
        ASSERT_GE(v.size(), 6u);
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
            EXPECT_GE(v[k], no.Esq);
            EXPECT_LE(v[k], no.Esq + 30);
            EXPECT_GE(v[k + 1], no.Topo);
            EXPECT_LE(v[k + 1], no.Topo + 20);
        }
        ASSERT_TRUE(xml.readNextStartElement());
        EXPECT_EQ(xml.name(), u"title");
        EXPECT_EQ(xml.readElementText().toStdString(), no.Texto);
    }
    EXPECT_EQ(i, nos.size());
}

// The PDF keeps each key's text once (a search finds it once, a copy copies it once) and still
// draws its black shadow: rendered back at 96 dots an inch, the insides of the boxes hold about
// as many black pixels as the PNG's, where the shadows are the only black there.
TEST_F(Exporta, PdfKeepsEachKeyOnceAndDrawsItsShadow) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftotext e pdftoppm (poppler-utils) não estão instalados";
    std::string chaves;
    for (int k = 0; k < 15; ++k)
        chaves += std::to_string(1000 + 37 * k) + " ";
    auto arvore = Arvore("bst", chaves);
    const SOpcoesFigura o = Opcoes(900, 400);
    ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Pdf, Em("a.pdf")).Resultado,
              EResultadoFigura::Gravado);
    QProcess p;
    p.start(pdftotext, {QString::fromStdString(Em("a.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    const std::vector<SNoDesenhado> nos = PreOrdem(arvore->Raiz);
    for (const SNoDesenhado& no : nos)
        EXPECT_EQ(texto.count(QString::fromStdString(no.Texto)), 1) << no.Texto;

    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), QString::fromStdString(Em("a.pdf")),
                       QString::fromStdString(Em("pdf"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage doPdf = QImage(QString::fromStdString(Em("pdf.png")));
    const QImage png = ImagemDaFigura(*arvore, o);
    // The page in points rounds to a pixel more or less.
    ASSERT_LE(std::abs(doPdf.width() - png.width()), 1);
    ASSERT_LE(std::abs(doPdf.height() - png.height()), 1);
    const int naTela = Pretos(png, nos);
    ASSERT_GT(naTela, 10 * static_cast<int>(nos.size()));
    EXPECT_NEAR(Pretos(doPdf, nos), naTela, naTela * 0.35);
}

// The TikZ picture: a comment on how to include it, one \node per box in pre-order at the
// layout's centre holding its key, the edges \draw lines, the colours defined.
TEST_F(Exporta, TikzHasOneNodePerBoxAtTheLayoutsPlace) {
    auto arvore = Arvore("bst", "50 30 70 -20 40");
    const std::string arquivo = Em("arvore.tex");
    ASSERT_EQ(ExportaFigura(*arvore, Opcoes(640, 480), EFormatoFigura::Tikz, arquivo).Resultado,
              EResultadoFigura::Gravado);
    const QString tikz = QString::fromUtf8(Bytes(arquivo));
    EXPECT_TRUE(tikz.startsWith(QStringLiteral("%"))) << "no comment line on top";
    EXPECT_TRUE(tikz.contains(QStringLiteral("\\begin{tikzpicture}")));

    const std::vector<SNoDesenhado> nos = PreOrdem(arvore->Raiz);
    static const QRegularExpression no(
        QStringLiteral("\\\\node\\[([^\\]]*)\\] at \\(([-0-9.]+),([-0-9.]+)\\) \\{(.*)\\};$"),
        QRegularExpression::MultilineOption);
    std::vector<std::string> chaves;
    std::size_t i = 0;
    for (auto it = no.globalMatch(tikz); it.hasNext(); ++i) {
        const auto m = it.next();
        ASSERT_LT(i, nos.size());
        SCOPED_TRACE(nos[i].Texto);
        chaves.push_back(
            m.captured(4).replace(QStringLiteral("-{}"), QStringLiteral("-")).toStdString());
        EXPECT_DOUBLE_EQ(m.captured(2).toDouble(), nos[i].Esq + 15);
        EXPECT_DOUBLE_EQ(m.captured(3).toDouble(), nos[i].Topo + 10);
        // Every colour a node names is defined.
        for (const auto& c :
             QRegularExpression(QStringLiteral("=(quelvo[0-9A-F]{6})")).globalMatch(m.captured(1)))
            EXPECT_TRUE(tikz.contains("\\definecolor{" + c.captured(1) + "}"));
    }
    std::vector<std::string> esperadas;
    for (const SNoDesenhado& n : nos)
        esperadas.push_back(n.Texto);
    EXPECT_EQ(chaves, esperadas);
    EXPECT_EQ(tikz.count(QStringLiteral("\\draw[")), static_cast<qsizetype>(nos.size() - 1));
}

// The TikZ picture against the SVG of the same drawing, for every kind, the wide ones past 1000
// pixels: each node box at the centre of the SVG's box and each edge at the SVG line's ends, to
// the half pixel; and the right way up: y grows down the page (y unit negative against x's), so
// that every child lies below its parent.
TEST_F(Exporta, TikzIsTheSvgsDrawingTheRightWayUp) {
    struct SCaso {
        const char* tipo;
        std::string chaves;
        int largura;
    };
    std::string ate300, cadeia;
    for (int k = 1; k <= 300; ++k)
        ate300 += std::to_string(k) + " ";
    for (int k = 1; k <= 40; ++k)
        cadeia += std::to_string(k * 7) + " ";
    const SCaso casos[] = {{"va", ate300, 1500},
                           {"bst", cadeia, 800},
                           {"heap", "50 30 70 20 40 60 80 10 25 35 45 55 65 75 85", 800},
                           {"prefix", "abracadabra alakazam", 800},
                           {"btree", ate300, 1500}};
    static const QRegularExpression unidades(
        QStringLiteral("\\\\begin\\{tikzpicture\\}\\[x=([-0-9.]+)pt,y=([-0-9.]+)pt"));
    static const QRegularExpression no(
        QStringLiteral("^\\\\node\\[[^\\]]*\\] at \\(([-0-9.]+),([-0-9.]+)\\) \\{(.*)\\};$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression aresta(
        QStringLiteral("^\\\\draw\\[[^\\]]*\\] \\(([-0-9.]+),([-0-9.]+)\\) -- "
                       "\\(([-0-9.]+),([-0-9.]+)\\);$"),
        QRegularExpression::MultilineOption);
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto arvore = Arvore(c.tipo, c.chaves);
        ASSERT_NE(arvore, nullptr);
        ASSERT_EQ(ExportaFigura(*arvore, Opcoes(c.largura, 600), EFormatoFigura::Svg, Em("a.svg"))
                      .Resultado,
                  EResultadoFigura::Gravado);
        ASSERT_EQ(ExportaFigura(*arvore, Opcoes(c.largura, 600), EFormatoFigura::Tikz, Em("a.tex"))
                      .Resultado,
                  EResultadoFigura::Gravado);

        // The SVG's node boxes (an outlined rectangle with its text right after it) and lines.
        std::vector<std::pair<double, double>> caixasSvg;
        std::vector<std::array<double, 4>> linhasSvg;
        QFile arquivoSvg(QString::fromStdString(Em("a.svg")));
        ASSERT_TRUE(arquivoSvg.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&arquivoSvg);
        std::optional<std::pair<double, double>> retangulo;
        while (!xml.atEnd()) {
            if (!xml.readNext() || !xml.isStartElement())
                continue;
            const auto a = xml.attributes();
            auto num = [&a](const char* nome) { return a.value(nome).toDouble(); };
            if (xml.name() == u"text" && retangulo)
                caixasSvg.push_back(*retangulo);
            retangulo.reset();
            if (xml.name() == u"rect" && a.hasAttribute("stroke"))
                retangulo = {{num("x") + num("width") / 2, num("y") + num("height") / 2}};
            else if (xml.name() == u"line")
                linhasSvg.push_back({num("x1"), num("y1"), num("x2"), num("y2")});
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

        const QString tikz = QString::fromUtf8(Bytes(Em("a.tex")));
        std::vector<std::pair<double, double>> caixasTikz;
        std::map<std::string, std::pair<double, double>> porTexto;
        for (const auto& m : no.globalMatch(tikz)) {
            caixasTikz.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            porTexto
                [m.captured(3).replace(QStringLiteral("-{}"), QStringLiteral("-")).toStdString()] =
                    caixasTikz.back();
        }
        std::vector<std::array<double, 4>> linhasTikz;
        for (const auto& m : aresta.globalMatch(tikz))
            linhasTikz.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                                  m.captured(3).toDouble(), m.captured(4).toDouble()});
        ASSERT_FALSE(caixasTikz.empty());
        EXPECT_EQ(caixasTikz, caixasSvg);
        EXPECT_EQ(linhasTikz, linhasSvg);
        if (c.largura > 1000) { // the case that four significant digits got wrong
            double direita = 0;
            for (const auto& [x, y] : caixasTikz)
                direita = std::max(direita, x);
            EXPECT_GT(direita, 1000);
        }

        const auto u = unidades.match(tikz);
        ASSERT_TRUE(u.hasMatch());
        const double ux = u.captured(1).toDouble(), uy = u.captured(2).toDouble();
        EXPECT_GT(ux, 0);
        EXPECT_EQ(uy, -ux) << "a pixel as tall as it is wide, y down the page";
        // Each child of a binary tree below its parent on the page (TeX's y grows upwards).
        std::vector<const CNo*> pilha;
        if (arvore->Raiz != nullptr && std::string(c.tipo) != "prefix")
            pilha.push_back(arvore->Raiz);
        std::size_t filhos = 0;
        while (!pilha.empty()) {
            const CNo* x = pilha.back();
            pilha.pop_back();
            for (const CNo* f : {x->FilhoEsq, x->FilhoDir}) {
                if (f == nullptr)
                    continue;
                pilha.push_back(f);
                const auto pai = porTexto.find(std::to_string(x->Chave));
                const auto filho = porTexto.find(std::to_string(f->Chave));
                ASSERT_NE(pai, porTexto.end()) << x->Chave;
                ASSERT_NE(filho, porTexto.end()) << f->Chave;
                EXPECT_LT(filho->second.second * uy, pai->second.second * uy)
                    << f->Chave << " under " << x->Chave;
                ++filhos;
            }
        }
        if (std::string(c.tipo) == "bst") {
            EXPECT_EQ(filhos, 39u) << "the chain's every link";
        }
    }
}

// Compiled by pdflatex, for every kind (the prefix-code tree's labels carry characters TeX
// treats specially), in a document of the classes TeX's base set has: the picture boxed and the
// page made its size, so that a wide figure lies whole on it.
TEST_F(Exporta, TikzCompilesWithPdflatex) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex não está instalado: a figura TikZ não pôde ser compilada";
    const QString kpsewhich = QStandardPaths::findExecutable(QStringLiteral("kpsewhich"));
    if (kpsewhich.isEmpty())
        GTEST_SKIP() << "kpsewhich não está instalado: não se sabe se o TeX tem article e tikz";
    for (const char* peca : {"article.cls", "tikz.sty"}) {
        QProcess k;
        k.start(kpsewhich, {QString::fromLatin1(peca)});
        ASSERT_TRUE(k.waitForFinished(30000));
        if (k.exitCode() != 0 || k.readAllStandardOutput().trimmed().isEmpty())
            GTEST_SKIP() << "o TeX instalado não tem " << peca
                         << ": a figura TikZ não pôde ser compilada";
    }
    struct SCaso {
        const char* tipo;
        std::string chaves;
    };
    // A chain 2,000 levels deep reaches past TeX's largest dimension at a pixel to 0.75 pt.
    std::string cadeia;
    for (int k = 1; k <= 2000; ++k)
        cadeia += std::to_string(k) + ' ';
    const SCaso casos[] = {{"va", "1 2 3 4 5 6 7 8 9 10"},
                           {"prefix", "a#b$c%d&e_f{g}h^i~j\\k aaa Ação"},
                           {"btree", "5 1 9 3 7 2 8 4 6"},
                           {"splay", cadeia}};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto arvore = Arvore(c.tipo, c.chaves);
        const std::string figura = Em("figura.tex");
        ASSERT_EQ(ExportaFigura(*arvore, Opcoes(800, 600), EFormatoFigura::Tikz, figura).Resultado,
                  EResultadoFigura::Gravado);
        std::ofstream(Em("doc.tex"))
            << "\\documentclass{article}\n\\usepackage{tikz}\n\\pagestyle{empty}\n"
               "\\newsavebox\\figura\n\\begin{document}\n"
               "\\sbox\\figura{\\input{figura.tex}}\n"
               "\\pdfpagewidth=\\wd\\figura\\hsize=\\wd\\figura\n"
               "\\pdfpageheight=\\dimexpr\\ht\\figura+\\dp\\figura\\relax\n"
               "\\hoffset=-1in\\voffset=-1in\\oddsidemargin=0pt\\topmargin=0pt"
               "\\headheight=0pt\\headsep=0pt\n"
               "\\noindent\\usebox\\figura\n\\end{document}\n";
        QProcess p;
        p.setWorkingDirectory(pasta.path());
        p.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "doc.tex"});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
        EXPECT_TRUE(fs::exists(Em("doc.pdf")));
        fs::remove(Em("doc.pdf"));
    }
}

// The TikZ picture draws each key's black shadow as the screen does: compiled and rendered back
// a pixel to a pixel, the insides of the boxes hold about as many black pixels as the PNG's,
// where the shadows are the only black there.
TEST_F(Exporta, TikzDrawsTheKeysShadow) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdflatex.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "pdflatex e pdftoppm não estão instalados";
    auto arvore = Arvore("bst", "1000 1037 1074 1111 963 926 889");
    const SOpcoesFigura o = Opcoes(600, 200);
    ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Tikz, Em("figura.tex")).Resultado,
              EResultadoFigura::Gravado);
    std::ofstream(Em("doc.tex"))
        << "\\documentclass{article}\n\\usepackage{tikz}\n\\pagestyle{empty}\n"
           "\\newsavebox\\figura\n\\begin{document}\n"
           "\\sbox\\figura{\\input{figura.tex}\\unskip}\n"
           "\\pdfpagewidth=\\wd\\figura\\hsize=\\wd\\figura\n"
           "\\pdfpageheight=\\dimexpr\\ht\\figura+\\dp\\figura\\relax\n"
           "\\hoffset=-1in\\voffset=-1in\\oddsidemargin=0pt\\topmargin=0pt"
           "\\headheight=0pt\\headsep=0pt\n"
           "\\noindent\\usebox\\figura\n\\end{document}\n";
    QProcess p;
    p.setWorkingDirectory(pasta.path());
    p.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "doc.tex"});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    // A pixel is 0.75 TeX points, and TeX's point is a little smaller than the PDF's.
    p.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("96.36"), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), QString::fromStdString(Em("doc.pdf")),
                       QString::fromStdString(Em("tikz"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QImage daTikz = QImage(QString::fromStdString(Em("tikz.png")));
    const QImage png = ImagemDaFigura(*arvore, o);
    ASSERT_LE(std::abs(daTikz.width() - png.width()), 1);
    ASSERT_LE(std::abs(daTikz.height() - png.height()), 1);
    const std::vector<SNoDesenhado> nos = PreOrdem(arvore->Raiz);
    const int naTela = Pretos(png, nos);
    ASSERT_GT(naTela, 10 * static_cast<int>(nos.size()));
    EXPECT_NEAR(Pretos(daTikz, nos), naTela, naTela * 0.35);
}

// A seven-key tree is wider than the article class's text: the document can ask for the picture
// at another size through its own style; without it the picture keeps the size the window
// shows.
TEST_F(Exporta, TikzTakesTheDocumentsScale) {
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex não está instalado: a figura TikZ não pôde ser compilada";
    auto arvore = Arvore("bst", "40 20 60 10 30 50 70");
    ASSERT_EQ(
        ExportaFigura(*arvore, Opcoes(650, 200), EFormatoFigura::Tikz, Em("figura.tex")).Resultado,
        EResultadoFigura::Gravado);
    // The picture's width in pt, as TeX measured it.
    auto largura = [this, &pdflatex](const std::string& estilo) {
        std::ofstream(Em("doc.tex"))
            << "\\documentclass{article}\n\\usepackage{tikz}\n"
            << estilo
            << "\\newsavebox\\figura\n\\begin{document}\n"
               "\\sbox\\figura{\\input{figura.tex}\\unskip}\n"
               "\\typeout{LARGURA=\\the\\wd\\figura}\n\\usebox\\figura\n\\end{document}\n";
        QProcess p;
        p.setWorkingDirectory(pasta.path());
        p.start(pdflatex, {"-interaction=nonstopmode", "-halt-on-error", "doc.tex"});
        EXPECT_TRUE(p.waitForFinished(120000));
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << saida.toStdString();
        const auto m = QRegularExpression(QStringLiteral("LARGURA=([0-9.]+)pt")).match(saida);
        EXPECT_TRUE(m.hasMatch()) << saida.toStdString();
        return m.captured(1).toDouble();
    };
    const double natural = largura("");
    EXPECT_NEAR(natural, 650 * 0.75, 1) << "one pixel 0.75 pt";
    const double metade = largura("\\tikzset{quelvo figura/.style={scale=0.5,transform shape}}\n");
    EXPECT_NEAR(metade, natural / 2, 1);
    EXPECT_NE(Bytes(Em("figura.tex")).find("quelvo figura/.style"), std::string::npos)
        << "the file does not say how to scale it";
}

// A write that cannot be done says so naming the file; a cancelled export leaves the older file
// of that name whole and nothing else behind, in every format.
TEST_F(Exporta, FailedOrCancelledExportLeavesTheOldFileWhole) {
    auto arvore = Arvore("va", "1 2 3 4 5 6 7 8 9 10");
    const std::string inexistente = Em("nao-existe/arvore.png");
    const SResultadoFigura falha =
        ExportaFigura(*arvore, Opcoes(400, 300), EFormatoFigura::Png, inexistente);
    EXPECT_EQ(falha.Resultado, EResultadoFigura::Falhou);
    EXPECT_NE(falha.Mensagem.find("\"" + inexistente + "\""), std::string::npos) << falha.Mensagem;

    const std::pair<EFormatoFigura, const char*> formatos[] = {{EFormatoFigura::Png, "a.png"},
                                                               {EFormatoFigura::Svg, "a.svg"},
                                                               {EFormatoFigura::Pdf, "a.pdf"},
                                                               {EFormatoFigura::Tikz, "a.tex"}};
    for (const auto& [formato, nome] : formatos) {
        SCOPED_TRACE(nome);
        const std::string arquivo = Em(nome);
        std::ofstream(arquivo) << "antigo";
        // Cancelled at the first report after the work began.
        bool comecou = false;
        const SResultadoFigura r = ExportaFigura(*arvore, Opcoes(400, 300), formato, arquivo, 2,
                                                 [&comecou](std::size_t, std::size_t) {
                                                     const bool segue = !comecou;
                                                     comecou = true;
                                                     return segue;
                                                 });
        EXPECT_EQ(r.Resultado, EResultadoFigura::Cancelado);
        EXPECT_TRUE(comecou);
        EXPECT_EQ(Bytes(arquivo), "antigo");
        std::size_t arquivos = 0;
        for (const auto& e : fs::directory_iterator(pasta.path().toStdString()))
            arquivos += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(arquivos, 1u) << "a temporary file was left behind";
        fs::remove(arquivo);
    }
}

// A disk that fills up: the size limit stops the write of every format part-way. The failure
// is told with its reason and the old file stays whole; without the limit the same export is
// written, so the failure came from the full disk.
TEST_F(Exporta, FullDiskIsToldInEveryFormatAndTheOldFileStays) {
    auto arvore = Arvore("va", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    const std::pair<EFormatoFigura, const char*> formatos[] = {{EFormatoFigura::Png, "a.png"},
                                                               {EFormatoFigura::Svg, "a.svg"},
                                                               {EFormatoFigura::Pdf, "a.pdf"},
                                                               {EFormatoFigura::Tikz, "a.tex"}};
    for (const auto& [formato, nome] : formatos) {
        SCOPED_TRACE(nome);
        const std::string arquivo = Em(nome);
        std::ofstream(arquivo) << "antigo";
        rlimit antes{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
        auto* const sinal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit pequeno = antes;
        pequeno.rlim_cur = 512;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &pequeno), 0);
        const SResultadoFigura r = ExportaFigura(*arvore, Opcoes(400, 300), formato, arquivo);
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, sinal);
        EXPECT_EQ(r.Resultado, EResultadoFigura::Falhou);
        EXPECT_EQ(r.Mensagem, "Não foi possível gravar \"" + arquivo +
                                  "\": o arquivo passaria do tamanho permitido.");
        EXPECT_EQ(Bytes(arquivo), "antigo");
        const auto arquivos = std::distance(fs::directory_iterator(pasta.path().toStdString()),
                                            fs::directory_iterator());
        EXPECT_EQ(arquivos, 1) << "a temporary file was left behind";
        EXPECT_EQ(ExportaFigura(*arvore, Opcoes(400, 300), formato, arquivo).Resultado,
                  EResultadoFigura::Gravado);
        EXPECT_GT(Bytes(arquivo).size(), 512u);
        fs::remove(arquivo);
    }
}

// An export onto a FIFO would put a regular file in its place (or block on it): refused with
// the reason, in every format, and the FIFO stays.
TEST_F(Exporta, AFifoTargetIsRefusedAndStays) {
    auto arvore = Arvore("bst", "2 1 3");
    const std::string fifo = Em("fila.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const EFormatoFigura formato :
         {EFormatoFigura::Png, EFormatoFigura::Svg, EFormatoFigura::Pdf, EFormatoFigura::Tikz}) {
        const SResultadoFigura r = ExportaFigura(*arvore, Opcoes(400, 300), formato, fifo);
        EXPECT_EQ(r.Resultado, EResultadoFigura::Falhou);
        EXPECT_EQ(r.Mensagem, "Não foi possível gravar \"" + fifo + "\": não é um arquivo comum.");
        EXPECT_TRUE(fs::is_fifo(fifo));
    }
}

// A PNG past the image budget is refused before any pixel is allocated, naming its size and
// pointing to the vector formats, which write the same figure.
TEST_F(Exporta, AnImagePastTheBudgetIsRefusedPointingToSvgOrPdf) {
    auto arvore = Arvore("bst", "2 1 3");
    SOpcoesFigura grande = Opcoes(32000, 10000);
    const std::string png = Em("grande.png");
    const SResultadoFigura r = ExportaFigura(*arvore, grande, EFormatoFigura::Png, png);
    EXPECT_EQ(r.Resultado, EResultadoFigura::Falhou);
    EXPECT_EQ(r.Mensagem, "Não foi possível gravar \"" + png +
                              "\": a imagem teria 32000 × 10000 pixels, mais que os 256 MiB que "
                              "uma imagem pode ocupar; exporte a figura em SVG ou PDF.");
    EXPECT_FALSE(fs::exists(png));
    EXPECT_TRUE(ImagemDaFigura(*arvore, grande).isNull());
    // Half of it at 2x is as much as the whole at 1x.
    EXPECT_EQ(ExportaFigura(*arvore, Opcoes(16000, 5000), EFormatoFigura::Png, png, 2).Resultado,
              EResultadoFigura::Falhou);
    EXPECT_EQ(ExportaFigura(*arvore, grande, EFormatoFigura::Svg, Em("grande.svg")).Resultado,
              EResultadoFigura::Gravado);
    EXPECT_TRUE(ImagemCabe(8192, 8192));
    EXPECT_FALSE(ImagemCabe(8192, 8193));
}

namespace {

// The keys 1 .. n in a chain n levels deep, each node the left child of the next: the splay tree
// makes it from ascending keys in linear time.
std::unique_ptr<CArvoreBinaria> Cadeia(int n) {
    std::string chaves;
    for (int k = 1; k <= n; ++k)
        chaves += std::to_string(k) + ' ';
    return Arvore("splay", chaves);
}

// Each key of the tree found once among `linhas` (a text and its row, downward), no row
// negative, each child lower than its parent, and no text but the keys.
void CadaChaveUmaVezAbaixoDoPai(const CArvoreBinaria& arvore,
                                const std::multimap<std::string, double>& linhas) {
    std::vector<const CNo*> pilha{arvore.Raiz};
    std::size_t nos = 0, erros = 0;
    while (!pilha.empty() && erros < 5) {
        const CNo* x = pilha.back();
        pilha.pop_back();
        ++nos;
        for (const CNo* f : {x->FilhoEsq, x->FilhoDir})
            if (f != nullptr)
                pilha.push_back(f);
        const std::string k = std::to_string(x->Chave);
        const std::size_t vezes = linhas.count(k);
        if (vezes != 1) {
            ADD_FAILURE() << "key " << k << " drawn " << vezes << " times";
            ++erros;
            continue;
        }
        const double y = linhas.find(k)->second;
        if (y < 0) {
            ADD_FAILURE() << "key " << k << " at row " << y;
            ++erros;
        }
        if (x->Pai != nullptr) {
            const auto pai = linhas.find(std::to_string(x->Pai->Chave));
            if (pai != linhas.end() && !(y > pai->second)) {
                ADD_FAILURE() << k << " at " << y << ", not below its parent at " << pai->second;
                ++erros;
            }
        }
    }
    EXPECT_EQ(erros, 0u);
    EXPECT_EQ(linhas.size(), nos);
}

} // namespace

// A chain as deep as the model allows, and one past the 16-bit rows of old, is whole in the
// vector formats: every key once, each child below its parent, no row wrapped to a negative.
// The TikZ picture is scaled to TeX's largest dimension and says so; too large for pdflatex's
// memory, it says that too.
TEST_F(Exporta, DeepChainsAreWholeInSvgPdfAndTikz) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    static const QRegularExpression unidade(
        QStringLiteral("\\\\begin\\{tikzpicture\\}\\[x=([0-9.]+)pt,y=-([0-9.]+)pt"));
    static const QRegularExpression no(
        QStringLiteral("^\\\\node\\[[^\\]]*\\] at \\(([-0-9.]+),([-0-9.]+)\\) \\{(.*)\\};$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"[-0-9.]+\" yMin=\"([-0-9.]+)\" xMax=\"[-0-9.]+\" "
                       "yMax=\"[-0-9.]+\">([^<]*)<"));
    for (const int n : {2000, 32767}) {
        SCOPED_TRACE(n);
        auto arvore = Cadeia(n);
        ASSERT_NE(arvore, nullptr);
        SOpcoesFigura o = Opcoes(800, 600);
        o.Recorte = true;
        ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Svg, Em("a.svg")).Resultado,
                  EResultadoFigura::Gravado);
        // The deepest node lies 40 pixels a level below the root.
        const CNo* fundo = arvore->Minimo(arvore->Raiz);
        ASSERT_EQ(fundo->Chave, 1);
        EXPECT_EQ(fundo->Coord.Linha - arvore->Raiz->Coord.Linha, 40 * (n - 1));
        {
            std::multimap<std::string, double> linhas;
            QFile arquivo(QString::fromStdString(Em("a.svg")));
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&arquivo);
            while (!xml.atEnd()) {
                if (!xml.readNext() || !xml.isStartElement() || xml.name() != u"text")
                    continue;
                const double y = xml.attributes().value("y").toDouble();
                linhas.emplace(xml.readElementText().toStdString(), y);
            }
            ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
            SCOPED_TRACE("svg");
            CadaChaveUmaVezAbaixoDoPai(*arvore, linhas);
        }
        ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Tikz, Em("a.tex")).Resultado,
                  EResultadoFigura::Gravado);
        {
            const QString tikz = QString::fromUtf8(Bytes(Em("a.tex")));
            const auto u = unidade.match(tikz);
            ASSERT_TRUE(u.hasMatch());
            const double pt = u.captured(1).toDouble();
            EXPECT_TRUE(tikz.contains(QStringLiteral("% Desenhada a 1/")));
            EXPECT_EQ(tikz.contains(QStringLiteral("compile-a com lualatex")), n > 4000);
            std::multimap<std::string, double> linhas;
            double maior = 0;
            for (const auto& m : no.globalMatch(tikz)) {
                const double y = m.captured(2).toDouble();
                maior = std::max(maior, y);
                linhas.emplace(m.captured(3).toStdString(), y);
            }
            EXPECT_LT(maior * pt, 16383.99) << "TeX's largest dimension";
            EXPECT_GT(maior * pt, 8000) << "scaled no more than it had to be";
            SCOPED_TRACE("tikz");
            CadaChaveUmaVezAbaixoDoPai(*arvore, linhas);
        }
        if (pdftotext.isEmpty())
            continue; // the PDF's texts need poppler-utils to be read back
        ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Pdf, Em("a.pdf")).Resultado,
                  EResultadoFigura::Gravado);
        QProcess p;
        // In the content's order (-raw): poppler's own reading order takes a minute here.
        p.start(pdftotext, {QStringLiteral("-raw"), QStringLiteral("-bbox"),
                            QString::fromStdString(Em("a.pdf")), QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        std::multimap<std::string, double> linhas;
        for (const auto& m : palavra.globalMatch(html))
            linhas.emplace(m.captured(2).toStdString(), m.captured(1).toDouble());
        SCOPED_TRACE("pdf");
        CadaChaveUmaVezAbaixoDoPai(*arvore, linhas);
    }
}

// A deep chain's PNG, where it fits in the budget, has every node's box where the layout put
// it, the deepest too; a chain too tall for the budget is refused pointing to SVG or PDF.
TEST_F(Exporta, DeepChainPngIsWholeWhereItFitsAndRefusedBeyond) {
    auto arvore = Cadeia(2000);
    ASSERT_NE(arvore, nullptr);
    SOpcoesFigura o = Opcoes(200, 600);
    o.Recorte = true;
    const SFiguraArvore figura = GravaFigura(*arvore, o);
    ASSERT_GT(figura.Altura(), 40 * 1999);
    ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Png, Em("a.png")).Resultado,
              EResultadoFigura::Gravado);
    const QImage png(QString::fromStdString(Em("a.png")));
    ASSERT_EQ(png.height(), figura.Altura());
    std::size_t erros = 0;
    for (const CNo* x = arvore->Raiz; x != nullptr && erros < 5; x = x->FilhoEsq) {
        const int px = x->Coord.Coluna - 13 - figura.Area.left;
        const int py = x->Coord.Linha - 8 - figura.Area.top;
        const QRgb c = png.pixel(px, py);
        if (RGB(qRed(c), qGreen(c), qBlue(c)) != Ambiente->CorBinariaF) {
            ADD_FAILURE() << "no box for " << x->Chave << " at (" << px << ", " << py << ")";
            ++erros;
        }
    }
    EXPECT_EQ(erros, 0u);

    auto funda = Cadeia(32767);
    const std::string png2 = Em("funda.png");
    const SResultadoFigura r = ExportaFigura(*funda, o, EFormatoFigura::Png, png2);
    EXPECT_EQ(r.Resultado, EResultadoFigura::Falhou);
    EXPECT_NE(r.Mensagem.find("exporte a figura em SVG ou PDF"), std::string::npos) << r.Mensagem;
    EXPECT_FALSE(fs::exists(png2));
    EXPECT_TRUE(ImagemDaFigura(*funda, o).isNull());
}

TEST(FormatoDoNome, FollowsTheExtensionInAnyCase) {
    const std::pair<const char*, std::optional<EFormatoFigura>> casos[] = {
        {"a.png", EFormatoFigura::Png},   {"A.PNG", EFormatoFigura::Png},
        {"x/y.svg", EFormatoFigura::Svg}, {"b.Pdf", EFormatoFigura::Pdf},
        {"c.tex", EFormatoFigura::Tikz},  {"d.jpg", std::nullopt},
        {"semextensao", std::nullopt},    {"e.png.txt", std::nullopt}};
    for (const auto& [nome, formato] : casos)
        EXPECT_EQ(FormatoDoNome(nome), formato) << nome;
}

// A figure in the other scheme than the window's, with the background asked: the high-contrast
// one on plain white with its own colours, the default one with the window's; the window's
// scheme is the same afterwards.
TEST_F(Exporta, EitherSchemeWhateverTheWindowShows) {
    auto arvore = Arvore("va", "1 2 3 4 5 6 7 8 9 10");
    SOpcoesFigura o = Opcoes(400, 300);
    o.Fundo = true;
    o.Figura = FiguraDeFundo();
    ASSERT_NE(o.Figura, nullptr);
    const COLORREF verde = Ambiente->CorVF;
    for (const EEsquema e : {EEsquema::AltoContraste, EEsquema::Padrao}) {
        const bool hc = e == EEsquema::AltoContraste;
        SCOPED_TRACE(hc ? "alto contraste" : "padrão");
        o.Cores = e;
        const std::string arquivo = Em(hc ? "hc.tex" : "padrao.tex");
        ASSERT_EQ(ExportaFigura(*arvore, o, EFormatoFigura::Tikz, arquivo).Resultado,
                  EResultadoFigura::Gravado);
        const std::string tikz = Bytes(arquivo);
        EXPECT_EQ(tikz.find("quelvo005A00") != std::string::npos, hc);  // (0, 90, 0)
        EXPECT_EQ(tikz.find("quelvo0AF00A") != std::string::npos, !hc); // (10, 240, 10)
        const QImage img = ImagemDaFigura(*arvore, o).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(img.isNull());
        // The bottom left corner: white in high contrast, the picture in the default scheme.
        EXPECT_EQ(PixelOf(img, 2, img.height() - 2) == RGB(255, 255, 255), hc);
        EXPECT_EQ(Ambiente->Esquema, EEsquema::Padrao);
        EXPECT_EQ(Ambiente->CorVF, verde);
    }
}
