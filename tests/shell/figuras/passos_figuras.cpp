// SPDX-License-Identifier: GPL-3.0-or-later
// A playback's steps as documents: the handout's pages and captions for each number a page, the
// paper and orientation; the beamer deck's overlays (compiled when pdflatex and beamer are
// there); the GIF and WebP decoded back to their frames; the images a folder gets; what a
// failed or cancelled export leaves.
#include "passos_figuras.h"
#include "linha_comando.h"

#include "ambiente.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <webp/demux.h>

#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime counts what its allocator holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The steps of `comando` on the tree the options build, recorded as the command line records
// them: laid out over 800 pixels, every node kept.
std::unique_ptr<CGravador> Grava(const char* tipo, const char* chaves, const char* comando) {
    CriaAmbiente(nullptr);
    SVista vista;
    vista.Desenho = RECT{0, 0, 800, 600};
    vista.Visivel = RECT{-32768, -32768, 32767, 32767};
    auto g = std::make_unique<CGravador>(vista);
    SOpcoesArvore o;
    o.Tipo = tipo;
    o.Chaves = chaves;
    std::ostringstream err;
    EXPECT_EQ(RodaComando(
                  o, comando, *g, err, [&](const CArvoreBinaria& a) { g->Comeca(a); },
                  [&](const CArvoreBinaria& a) { g->Termina(a); }),
              0)
        << err.str();
    return g;
}

QString Programa(const char* nome) {
    return QStandardPaths::findExecutable(QString::fromLatin1(nome));
}

QString Roda(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

int Paginas(const std::string& pdf) {
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(Roda(Programa("pdfinfo"), {QString::fromStdString(pdf)}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The mean difference of two images' channels, 0 to 255.
double Diferenca(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double soma = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            soma += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q));
        }
    return soma / (3.0 * x.width() * x.height());
}

class Passos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        g = Grava("va", "50 30 70 20 40 60 80 10 25", "inserir 35");
        ASSERT_GE(g->Quadros.size(), 5u);
    }
    std::string Em(const char* nome) const { return pasta.filePath(nome).toStdString(); }

    QTemporaryDir pasta;
    std::unique_ptr<CGravador> g;
};

} // namespace

// Pages for 1, 2, 4 and 6 steps a page, every step's number and caption on the page it belongs
// to, the paper and the orientation asked for.
TEST_F(Passos, HandoutHasItsStepsPerPageWithTheirCaptions) {
    if (Programa("pdfinfo").isEmpty() || Programa("pdftotext").isEmpty())
        GTEST_SKIP() << "pdfinfo e pdftotext (poppler-utils) não estão instalados";
    const int n = static_cast<int>(g->Quadros.size());
    struct SCaso {
        int porPagina;
        EPapel papel;
        bool paisagem;
        const char* tamanho; // pdfinfo's page size
    };
    const SCaso casos[] = {{1, EPapel::A4, false, "595 x 842"},
                           {2, EPapel::Carta, false, "612 x 792"},
                           {4, EPapel::A4, true, "842 x 595"},
                           {6, EPapel::Carta, true, "792 x 612"}};
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.porPagina);
        SOpcoesPassos o;
        o.PorPagina = c.porPagina;
        o.Papel = c.papel;
        o.Paisagem = c.paisagem;
        o.Titulo = "inserir 35";
        const std::string pdf = Em("folheto.pdf");
        ASSERT_EQ(ExportaPassos(*g, o, pdf).Resultado, EResultadoFigura::Gravado);
        const int paginas = (n + c.porPagina - 1) / c.porPagina;
        EXPECT_EQ(Paginas(pdf), paginas);
        EXPECT_TRUE(Roda(Programa("pdfinfo"), {QString::fromStdString(pdf)})
                        .contains(QString::fromLatin1(c.tamanho)));
        for (int pg = 1; pg <= paginas; ++pg) {
            const QString texto =
                Roda(Programa("pdftotext"),
                     {QStringLiteral("-f"), QString::number(pg), QStringLiteral("-l"),
                      QString::number(pg), QString::fromStdString(pdf), QStringLiteral("-")})
                    .simplified();
            EXPECT_TRUE(texto.contains(QStringLiteral("Página %1 de %2").arg(pg).arg(paginas)));
            for (int i = 0; i < n; ++i) {
                const bool aqui = i / c.porPagina == pg - 1;
                const QString numero = QStringLiteral("Passo %1 de %2").arg(i + 1).arg(n);
                EXPECT_EQ(texto.contains(numero), aqui) << numero.toStdString() << " p. " << pg;
                if (aqui) {
                    EXPECT_TRUE(texto.contains(QString::fromStdString(
                        g->Quadros[static_cast<std::size_t>(i)].Legenda.Texto())))
                        << g->Quadros[static_cast<std::size_t>(i)].Legenda.Texto();
                }
            }
        }
    }

    // The slides: one 16:9 page a step.
    SOpcoesPassos slides;
    slides.Formato = EFormatoPassos::Slides;
    ASSERT_EQ(ExportaPassos(*g, slides, Em("slides.pdf")).Resultado, EResultadoFigura::Gravado);
    EXPECT_EQ(Paginas(Em("slides.pdf")), n);
    EXPECT_TRUE(Roda(Programa("pdfinfo"), {QString::fromStdString(Em("slides.pdf"))})
                    .contains(QStringLiteral("720 x 405")));

    // The code pane's line of each step, when there is one, under its caption.
    SOpcoesPassos comCodigo;
    comCodigo.LinhaDoCodigo = [](const SQuadro& q) { return "linha de " + q.Identificador; };
    ASSERT_EQ(ExportaPassos(*g, comCodigo, Em("codigo.pdf")).Resultado, EResultadoFigura::Gravado);
    const QString texto = Roda(Programa("pdftotext"),
                               {QString::fromStdString(Em("codigo.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QString::fromStdString("linha de " + g->Quadros[1].Identificador)));
}

// The deck: one frame, one overlay a step, and it compiles into one page a step.
TEST_F(Passos, BeamerDeckHasOneOverlayPerStepAndCompiles) {
    SOpcoesPassos o;
    o.Formato = EFormatoPassos::Beamer;
    o.Titulo = "inserir 35 & mais {algo} 100%";
    const std::string tex = Em("passos.tex");
    ASSERT_EQ(ExportaPassos(*g, o, tex).Resultado, EResultadoFigura::Gravado);
    QFile arquivo(QString::fromStdString(tex));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(arquivo.readAll());
    const int n = static_cast<int>(g->Quadros.size());
    EXPECT_EQ(texto.count(QStringLiteral("\\begin{frame}")), 1);
    for (int i = 1; i <= n; ++i)
        EXPECT_EQ(texto.count(QStringLiteral("\\only<%1>{").arg(i)), 1) << i;
    EXPECT_EQ(texto.count(QStringLiteral("\\begin{tikzpicture}")), n);

    const QString pdflatex = Programa("pdflatex");
    if (pdflatex.isEmpty())
        GTEST_SKIP() << "pdflatex não está instalado: a apresentação não pôde ser compilada";
    const QString kpsewhich = Programa("kpsewhich");
    if (kpsewhich.isEmpty())
        GTEST_SKIP() << "kpsewhich não está instalado: não se sabe se o TeX tem beamer e tikz";
    for (const char* peca : {"beamer.cls", "tikz.sty"})
        if (Roda(kpsewhich, {QString::fromLatin1(peca)}).trimmed().isEmpty())
            GTEST_SKIP() << "o TeX instalado não tem " << peca
                         << " (texlive-latex-recommended, texlive-pictures)";
    QProcess p;
    p.setWorkingDirectory(pasta.path());
    p.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                       QStringLiteral("passos.tex")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().right(3000).toStdString();
    if (!Programa("pdfinfo").isEmpty()) {
        EXPECT_EQ(Paginas(Em("passos.pdf")), n);
    }
}

// The animations decode to the frames the playback makes, at the width asked for, the first the
// tree before the command and the last the tree after it, as the player draws them.
TEST_F(Passos, GifAndWebpDecodeToThePlaybacksFrames) {
    SOpcoesPassos o;
    o.Largura = 400;
    o.PassosPorSegundo = 2;
    const RECT area = AreaDosPassos(*g).value();
    CQuadrosDaAnimacao animacao(*g, o, area);
    std::vector<SQuadroAnimado> quadros;
    for (std::size_t j = 0; j < animacao.Total(); ++j)
        quadros.push_back(animacao.Quadro(j));
    const int n = static_cast<int>(g->Quadros.size());
    // At two steps a second a move takes 1/6 s: two frames, the moving one and the still one.
    EXPECT_EQ(quadros.size(), static_cast<std::size_t>(1 + 2 * (n - 1)));
    CPinceis pinceis;
    const QImage antes =
        ImagemDoMomento(*g, area, 0, 0, 1.0, 400, g->Quadros.front().Legenda.Texto(), pinceis);
    const QImage depois = ImagemDoMomento(*g, area, n - 1, n - 1, 1.0, 400,
                                          g->Quadros.back().Legenda.Texto(), pinceis);
    ASSERT_EQ(antes.width(), 400);
    EXPECT_GT(Diferenca(antes, depois), 0.5) << "the tree did not change";

    o.Formato = EFormatoPassos::Gif;
    ASSERT_EQ(ExportaPassos(*g, o, Em("a.gif")).Resultado, EResultadoFigura::Gravado);
    QImageReader gif(QString::fromStdString(Em("a.gif")));
    if (!QImageReader::supportedImageFormats().contains("gif")) {
        ADD_FAILURE() << "Qt reads no GIF here";
    } else {
        EXPECT_EQ(gif.imageCount(), static_cast<int>(quadros.size()));
        std::vector<QImage> lidos;
        for (QImage f; gif.read(&f);)
            lidos.push_back(f);
        ASSERT_EQ(lidos.size(), quadros.size());
        EXPECT_EQ(lidos.front().size(), antes.size());
        // A palette of 256 colours: near, not exact.
        EXPECT_LT(Diferenca(lidos.front(), antes), 1.0);
        EXPECT_LT(Diferenca(lidos.back(), depois), 1.0);
        EXPECT_GT(Diferenca(lidos.front(), depois), 0.5);
    }

    o.Formato = EFormatoPassos::Webp;
    ASSERT_EQ(ExportaPassos(*g, o, Em("a.webp")).Resultado, EResultadoFigura::Gravado);
    QFile arquivo(QString::fromStdString(Em("a.webp")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    WebPData dados{reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size())};
    WebPAnimDecoderOptions opcoes;
    ASSERT_TRUE(WebPAnimDecoderOptionsInit(&opcoes));
    opcoes.color_mode = MODE_BGRA;
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> dec(
        WebPAnimDecoderNew(&dados, &opcoes), WebPAnimDecoderDelete);
    ASSERT_NE(dec, nullptr);
    WebPAnimInfo info;
    ASSERT_TRUE(WebPAnimDecoderGetInfo(dec.get(), &info));
    EXPECT_EQ(static_cast<int>(info.canvas_width), antes.width());
    EXPECT_EQ(static_cast<int>(info.canvas_height), antes.height());
    // The encoder folds a frame equal to the one before into it (a move in which only the
    // outline changes): at least one frame a step, and the playback's whole time.
    EXPECT_GE(info.frame_count, static_cast<std::uint32_t>(n));
    EXPECT_LE(info.frame_count, quadros.size());
    int duracao = 0;
    for (const SQuadroAnimado& q : quadros)
        duracao += q.Duracao;
    std::vector<QImage> lidos;
    int instante = 0;
    while (WebPAnimDecoderHasMoreFrames(dec.get())) {
        std::uint8_t* px = nullptr;
        ASSERT_TRUE(WebPAnimDecoderGetNext(dec.get(), &px, &instante));
        lidos.push_back(QImage(px, static_cast<int>(info.canvas_width),
                               static_cast<int>(info.canvas_height), QImage::Format_ARGB32)
                            .copy());
    }
    ASSERT_EQ(lidos.size(), info.frame_count);
    EXPECT_EQ(instante, duracao);
    // Lossless: exact.
    EXPECT_EQ(lidos.front().convertToFormat(QImage::Format_RGB32), antes);
    EXPECT_EQ(lidos.back().convertToFormat(QImage::Format_RGB32), depois);
}

// A folder: one image a step, numbered, all of one size; SVG or PNG.
TEST_F(Passos, ImagesAreOneFileAStepInTheFolder) {
    const int n = static_cast<int>(g->Quadros.size());
    for (const EFormatoPassos f : {EFormatoPassos::Svgs, EFormatoPassos::Pngs}) {
        const bool svg = f == EFormatoPassos::Svgs;
        SCOPED_TRACE(svg ? "svg" : "png");
        SOpcoesPassos o;
        o.Formato = f;
        const std::string dir = Em(svg ? "svg/novo" : "png");
        ASSERT_EQ(ExportaPassos(*g, o, dir).Resultado, EResultadoFigura::Gravado);
        const QStringList nomes =
            QDir(QString::fromStdString(dir)).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(nomes.size(), n);
        QSize tamanho;
        for (int i = 0; i < n; ++i) {
            const QString nome = QStringLiteral("passo-%1.%2")
                                     .arg(i + 1, 2, 10, QLatin1Char('0'))
                                     .arg(svg ? "svg" : "png");
            ASSERT_EQ(nomes[i], nome);
            const QString caminho = QDir(QString::fromStdString(dir)).filePath(nome);
            const QSize s = svg ? QSvgRenderer(caminho).defaultSize() : QImage(caminho).size();
            ASSERT_FALSE(s.isEmpty()) << nome.toStdString();
            if (i == 0)
                tamanho = s;
            EXPECT_EQ(s, tamanho) << nome.toStdString();
        }
        if (svg) {
            QFile ultimo(QDir(QString::fromStdString(dir)).filePath(nomes.last()));
            ASSERT_TRUE(ultimo.open(QIODevice::ReadOnly));
            EXPECT_TRUE(ultimo.readAll().contains(">35</text>"));
        }
    }
}

// A file that cannot be written is named with the reason; a cancelled export leaves an older file
// whole and no new one.
TEST_F(Passos, FailedOrCancelledExportLeavesTheOldFileWhole) {
    SOpcoesPassos o;
    const std::string ruim = Em("nao-existe/passos.pdf");
    const SResultadoFigura r = ExportaPassos(*g, o, ruim);
    EXPECT_EQ(r.Resultado, EResultadoFigura::Falhou);
    EXPECT_NE(r.Mensagem.find("Não foi possível gravar \"" + ruim + "\""), std::string::npos)
        << r.Mensagem;

    // Cancelled while the steps are measured, and once they are being written.
    const int n = static_cast<int>(g->Quadros.size());
    for (const EFormatoPassos f : {EFormatoPassos::Folheto, EFormatoPassos::Beamer,
                                   EFormatoPassos::Gif, EFormatoPassos::Webp})
        for (const int ate : {3, n + 3}) {
            SCOPED_TRACE(static_cast<int>(f));
            SCOPED_TRACE(ate);
            const std::string caminho = Em("velho");
            {
                std::ofstream velho(caminho);
                velho << "velho";
            }
            o.Formato = f;
            int chamadas = 0;
            const SResultadoFigura c = ExportaPassos(
                *g, o, caminho, [&](std::size_t, std::size_t) { return ++chamadas < ate; });
            EXPECT_EQ(c.Resultado, EResultadoFigura::Cancelado);
            std::ifstream in(caminho);
            std::string conteudo;
            in >> conteudo;
            EXPECT_EQ(conteudo, "velho");
            EXPECT_EQ(std::distance(fs::directory_iterator(pasta.path().toStdString()),
                                    fs::directory_iterator{}),
                      1);
        }
}

TEST(FormatoDosPassos, FollowsTheExtensionOrTheTrailingSlash) {
    EXPECT_EQ(FormatoDosPassos("a.PDF"), EFormatoPassos::Folheto);
    EXPECT_EQ(FormatoDosPassos("a.gif"), EFormatoPassos::Gif);
    EXPECT_EQ(FormatoDosPassos("a.webp"), EFormatoPassos::Webp);
    EXPECT_EQ(FormatoDosPassos("a.tex"), EFormatoPassos::Beamer);
    EXPECT_EQ(FormatoDosPassos("pasta/"), EFormatoPassos::Svgs);
    EXPECT_EQ(FormatoDosPassos("a.svg"), std::nullopt);
    EXPECT_EQ(FormatoDosPassos("pasta"), std::nullopt);
}

namespace {

QByteArray Bytes(const std::string& caminho) {
    QFile f(QString::fromStdString(caminho));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The code tree's build, recorded anew each time: its GIF and WebP written into `pasta`.
void ExportaAArvoreDeCodigos(const QString& pasta) {
    auto g = Grava("prefix", "abracadabra", "inserir alakazam");
    SOpcoesPassos o;
    o.Largura = 300;
    for (const EFormatoPassos f : {EFormatoPassos::Gif, EFormatoPassos::Webp}) {
        o.Formato = f;
        const QString nome = f == EFormatoPassos::Gif ? "a.gif" : "a.webp";
        ASSERT_EQ(ExportaPassos(*g, o, QDir(pasta).filePath(nome).toStdString()).Resultado,
                  EResultadoFigura::Gravado);
    }
}

} // namespace

// The same code-tree animation is the same bytes however often and in whichever process it is
// exported: the build's new nodes never pass for nodes of the tree before it, whatever addresses
// the allocator hands out. The second process is this test program, asked for the files only.
TEST(PassosReproduziveis, ArvoreDeCodigosDaOsMesmosBytes) {
    if (const char* so = std::getenv("QUELVO_SO_EXPORTA")) {
        ExportaAArvoreDeCodigos(QString::fromLocal8Bit(so));
        return;
    }
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QStringList vezes{"1", "2", "outro"};
    for (const QString& v : vezes)
        ASSERT_TRUE(QDir(pasta.path()).mkpath(v));
    ExportaAArvoreDeCodigos(pasta.filePath("1"));
    ExportaAArvoreDeCodigos(pasta.filePath("2"));
    QProcess outro;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QUELVO_SO_EXPORTA", pasta.filePath("outro"));
    outro.setProcessEnvironment(ambiente);
    outro.start(QFile::symLinkTarget("/proc/self/exe"),
                {"--gtest_filter=PassosReproduziveis.ArvoreDeCodigosDaOsMesmosBytes"});
    ASSERT_TRUE(outro.waitForFinished(60000));
    ASSERT_EQ(outro.exitCode(), 0) << outro.readAllStandardOutput().toStdString();
    for (const char* nome : {"a.gif", "a.webp"}) {
        SCOPED_TRACE(nome);
        const QByteArray primeiro = Bytes(QDir(pasta.filePath("1")).filePath(nome).toStdString());
        ASSERT_FALSE(primeiro.isEmpty());
        EXPECT_TRUE(Bytes(QDir(pasta.filePath("2")).filePath(nome).toStdString()) == primeiro);
        EXPECT_TRUE(Bytes(QDir(pasta.filePath("outro")).filePath(nome).toStdString()) == primeiro);
    }
}

// A long export stays within a memory bound however many steps it has: each step's drawing is
// made, written and let go before the next. 2,000-odd steps of 150 insertions into a
// green-yellow tree as a beamer deck (the quickest output to write), the heap in use sampled at
// every step against what all the steps' drawings together take.
TEST(PassosLongos, ExportacaoFicaNumLimiteDeMemoria) {
    std::string chaves;
    for (int k = 1; k <= 150; ++k)
        chaves += " " + std::to_string(k);
    auto g = Grava("va", "", ("inserir" + chaves).c_str());
    ASSERT_GT(g->Quadros.size(), 2000u);
    // What the heap holds now: glibc's count, or the address sanitizer's allocator's.
    auto emUso = []() -> std::size_t {
#if defined(__SANITIZE_ADDRESS__)
        return __sanitizer_get_current_allocated_bytes();
#else
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
#endif
    };
    if (emUso() == 0)
        GTEST_SKIP() << "the allocator keeps no count here";
    std::size_t todos = 0;
    {
        const RECT area = AreaDosPassos(*g).value();
        CPinceis pinceis;
        for (int i = 0; i < static_cast<int>(g->Quadros.size()); ++i)
            todos += FiguraDoPasso(*g, i, area, pinceis).Registros.size() * sizeof(DrawRecord);
    }
    constexpr std::size_t kLimite = 16u << 20;
    ASSERT_GT(todos, 4 * kLimite) << "too few drawings to tell a streamed export from a held one";

    QTemporaryDir pasta;
    SOpcoesPassos o;
    o.Formato = EFormatoPassos::Beamer;
    const std::size_t antes = emUso();
    std::size_t pico = antes;
    const SResultadoFigura r = ExportaPassos(*g, o, pasta.filePath("longo.tex").toStdString(),
                                             [&](std::size_t, std::size_t) {
                                                 pico = std::max(pico, emUso());
                                                 return true;
                                             });
    ASSERT_EQ(r.Resultado, EResultadoFigura::Gravado);
    EXPECT_LT(pico - antes, kLimite) << "all the drawings take " << todos / (1 << 20) << " MiB";
}

// The progress dialog of a long export says that it goes a step at a time and what cancelling
// leaves; a short one keeps its one line.
TEST(PassosLongos, AndamentoDizOQueAconteceNumaExportacaoLonga) {
    EXPECT_EQ(TextoDoAndamento(40, EFormatoPassos::Folheto), "Exportando os passos ...");
    const std::string longo = TextoDoAndamento(17010, EFormatoPassos::Webp);
    for (const char* parte : {"Exportando 17.010 passos, um de cada vez", "não cresce",
                              "O WebP guarda os quadros", "Cancelar não deixa arquivo"})
        EXPECT_NE(longo.find(parte), std::string::npos) << parte;
    EXPECT_EQ(TextoDoAndamento(17010, EFormatoPassos::Folheto).find("WebP"), std::string::npos);
}
