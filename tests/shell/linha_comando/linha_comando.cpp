// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: argument lists and what they give (exit status, the file written, the one
// line on standard error), the options that change the figure, and --help.
#include "linha_comando.h"

#include "ambiente.h"
#include "avl.h"
#include "gdi.h"
#include "monta_arvore.h"
#include "sessao.h"
#include "texto_arvore.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SSaida {
    int Status;
    std::string Out, Err;
};

class LinhaDeComando : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    std::string Em(const std::string& nome) const {
        return pasta.filePath(QString::fromStdString(nome)).toStdString();
    }

    // Runs the program's command line; "@" in an argument stands for the test's folder.
    SSaida Roda(std::vector<std::string> args) const {
        args.insert(args.begin(), "quelvo");
        std::vector<char*> argv;
        for (std::string& a : args) {
            if (const auto p = a.find('@'); p != std::string::npos)
                a.replace(p, 1, pasta.path().toStdString() + "/");
            argv.push_back(a.data());
        }
        std::ostringstream out, err;
        const int status =
            ExecutaLinhaDeComando(static_cast<int>(argv.size()), argv.data(), out, err);
        return {status, out.str(), err.str()};
    }

    std::string Bytes(const std::string& nome) const {
        std::ifstream in(Em(nome), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QImage Png(const std::string& nome) const {
        return QImage(QString::fromStdString(Em(nome))).convertToFormat(QImage::Format_RGB32);
    }

    std::size_t Arquivos() const {
        std::size_t n = 0;
        for (const auto& e : fs::directory_iterator(pasta.path().toStdString()))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }

    QTemporaryDir pasta;
};

COLORREF Pixel(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

} // namespace

// Without any of the program's options the desktop program starts (Qt's own are left to it).
TEST_F(LinhaDeComando, NoOptionOfOursStartsTheWindows) {
    EXPECT_EQ(Roda({}).Status, -1);
    EXPECT_EQ(Roda({"-style", "fusion"}).Status, -1);
    EXPECT_EQ(Roda({"-platform", "offscreen"}).Status, -1);
}

// Good argument lists: status 0, nothing on standard error, the file in the format its
// extension names, the PNG of the size asked.
TEST_F(LinhaDeComando, WritesTheFigureTheArgumentsDescribe) {
    struct SCaso {
        std::vector<std::string> args;
        const char* arquivo;
        const char* inicio;          // the file's first bytes
        int largura = 0, altura = 0; // PNG only
    };
    const SCaso casos[] = {
        {{"--tipo", "va", "--chaves", "1 2 3 4 5 6 7 8 9 10", "--exportar", "@a.svg"},
         "a.svg",
         "<?xml"},
        {{"--chaves", "5 3 8", "--sem-recorte", "--exportar", "@a.png"},
         "a.png",
         "\x89PNG",
         800,
         600},
        {{"--chaves", "5 3 8", "--exportar=@b.png", "--sem-recorte", "--tamanho", "400x300"},
         "b.png",
         "\x89PNG",
         400,
         300},
        {{"--chaves", "5 3 8", "--exportar", "@c.png", "--tamanho", "400x300", "--escala", "2",
          "--sem-recorte"},
         "c.png",
         "\x89PNG",
         800,
         600},
        {{"--chaves", "5 3 8", "--exportar", "@d.png", "--largura", "2.5", "--sem-recorte"},
         "d.png",
         "\x89PNG",
         2000,
         600},
        {{"--tipo", "heap", "--chaves", "9 4 7 1", "--exportar", "@e.PDF"}, "e.PDF", "%PDF"},
        {{"--tipo", "btree", "--grau", "3", "--chaves", "1 2 3 4 5 6 7 8", "--exportar", "@f.tex"},
         "f.tex",
         "% "},
        {{"--tipo", "prefix", "--chaves", "abracadabra", "--exportar", "@g.png", "--fundo",
          "--sem-recorte"},
         "g.png",
         "\x89PNG",
         800,
         600},
        {{"--tipo", "bst", "--chaves", "", "--exportar", "@vazia.svg"}, "vazia.svg", "<?xml"},
        {{"--tipo", "avl", "--chaves", "1 2 3 4 5", "--exportar", "@avl.svg"}, "avl.svg", "<?xml"},
        {{"--tipo", "splay", "--chaves", "1 2 3", "--exportar", "@splay.png", "--sem-recorte"},
         "splay.png",
         "\x89PNG",
         800,
         600},
        {{"--chaves", "4 2 6", "--deletar", "2 99", "--marcar", "6", "--exportar", "@h.svg"},
         "h.svg",
         "<?xml"},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const SSaida s = Roda(c.args);
        EXPECT_EQ(s.Status, 0);
        EXPECT_EQ(s.Err, "");
        EXPECT_EQ(Bytes(c.arquivo).rfind(c.inicio, 0), 0u);
        if (c.largura != 0) {
            EXPECT_EQ(Png(c.arquivo).size(), QSize(c.largura, c.altura));
        }
    }

    // Without --sem-recorte the figure is cut to the drawing: three boxes and their shadows,
    // 10 white pixels round them.
    ASSERT_EQ(Roda({"--chaves", "5 3 8", "--exportar", "@recortada.png"}).Status, 0);
    const QImage recortada = Png("recortada.png");
    ASSERT_LT(recortada.width(), 800);
    ASSERT_LT(recortada.height(), 200);
    for (int x = 0; x < recortada.width(); ++x)
        for (int y : {0, 9, recortada.height() - 10, recortada.height() - 1})
            EXPECT_EQ(Pixel(recortada, x, y), RGB(255, 255, 255)) << x << "," << y;
    EXPECT_NE(Pixel(recortada, recortada.width() / 2, 12), RGB(255, 255, 255));
}

// "1 2 ... 2000" is a chain 2,000 levels deep, past the 16-bit rows of old: the figure starts at
// its root and holds every key once, each one lower than the one before; its PNG at 2x is past
// the budget and refused, pointing to SVG or PDF.
TEST_F(LinhaDeComando, ADeepChainIsWholeInTheFigure) {
    std::string chaves;
    for (int k = 1; k <= 2000; ++k)
        chaves += std::to_string(k) + (k < 2000 ? " " : "");
    ASSERT_EQ(Roda({"--chaves", chaves, "--exportar", "@funda.svg"}).Status, 0);
    std::vector<std::pair<std::string, double>> textos;
    const std::string svg = Bytes("funda.svg");
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement() || xml.name() != u"text")
            continue;
        const double y = xml.attributes().value("y").toDouble();
        textos.emplace_back(xml.readElementText().toStdString(), y);
    }
    ASSERT_FALSE(xml.hasError());
    ASSERT_EQ(textos.size(), 2000u);
    for (int k = 1; k <= 2000; ++k) {
        const auto& [texto, y] = textos[static_cast<std::size_t>(k - 1)];
        ASSERT_EQ(texto, std::to_string(k));
        ASSERT_GT(y, k == 1 ? 0.0 : textos[static_cast<std::size_t>(k - 2)].second) << k;
    }

    const SSaida png = Roda({"--chaves", chaves, "--escala", "2", "--exportar", "@funda.png"});
    EXPECT_NE(png.Status, 0);
    EXPECT_NE(png.Err.find("exporte a figura em SVG ou PDF"), std::string::npos) << png.Err;
    EXPECT_FALSE(fs::exists(Em("funda.png")));
}

// --deletar, --marcar and --fundo change the drawing; the text of the prefix-code tree is
// counted as the window counts it.
TEST_F(LinhaDeComando, OptionsChangeTheDrawing) {
    ASSERT_EQ(Roda({"--chaves", "4 2 6", "--sem-recorte", "--exportar", "@simples.png"}).Status, 0);
    ASSERT_EQ(
        Roda({"--chaves", "4 2 6", "--marcar", "4", "--sem-recorte", "--exportar", "@marcada.png"})
            .Status,
        0);
    ASSERT_EQ(
        Roda({"--chaves", "4 2 6", "--fundo", "--sem-recorte", "--exportar", "@fundo.png"}).Status,
        0);
    ASSERT_EQ(Roda({"--chaves", "4 2 6", "--deletar", "2", "--exportar", "@menos.svg"}).Status, 0);
    ASSERT_EQ(Roda({"--tipo", "prefix", "--chaves", "abracadabra", "--exportar", "@p.svg"}).Status,
              0);
    ASSERT_NE(Ambiente, nullptr);

    // The root's box, uncropped at width 800: centred, at 400, row 25.
    const QImage simples = Png("simples.png"), marcada = Png("marcada.png"),
                 fundo = Png("fundo.png");
    EXPECT_EQ(Pixel(simples, 400 - 13, 25 - 8), Ambiente->CorBinariaF);
    EXPECT_EQ(Pixel(marcada, 400 - 13, 25 - 8), Ambiente->CorBinariaT);
    EXPECT_EQ(Pixel(simples, 5, 590), RGB(255, 255, 255));
    EXPECT_NE(Pixel(fundo, 5, 590), RGB(255, 255, 255));

    const std::string menos = Bytes("menos.svg");
    EXPECT_NE(menos.find(">4</text>"), std::string::npos);
    EXPECT_EQ(menos.find(">2</text>"), std::string::npos);
    // a 5 times, b 2, r 2, c 1, d 1: 11 characters at the root.
    const std::string p = Bytes("p.svg");
    for (const char* rotulo :
         {">11</text>", ">a:5</text>", ">b:2</text>", ">r:2</text>", ">c:1</text>", ">d:1</text>"})
        EXPECT_NE(p.find(rotulo), std::string::npos) << rotulo;
}

// Bad arguments of each kind: status 2, one line in Portuguese on standard error naming what is
// wrong, no file written.
TEST_F(LinhaDeComando, BadArgumentsGiveOneLineAndStatusTwo) {
    struct SCaso {
        std::vector<std::string> args;
        const char* mensagem; // part of the line
    };
    const SCaso casos[] = {
        {{"--cor", "azul", "--exportar", "@a.svg"}, "opção desconhecida: cor"},
        {{"--chaves", "1 2", "--exportar"}, "falta o valor de --exportar"},
        {{"--tipo", "rubro", "--exportar", "@a.svg"}, "--tipo deve ser"},
        {{"--tipo", "btree", "--grau", "1", "--exportar", "@a.svg"}, "--grau deve ser"},
        {{"--tipo", "btree", "--grau", "21", "--exportar", "@a.svg"}, "--grau deve ser"},
        {{"--tipo", "va", "--grau", "3", "--exportar", "@a.svg"}, "--grau vale só com"},
        {{"--tipo", "bplus", "--grau", "21", "--exportar", "@a.svg"}, "--grau deve ser"},
        {{"--tipo", "bplus", "--grau", "1", "--exportar", "@a.quelvo"}, "--grau deve ser"},
        {{"--tipo", "bst", "--semente", "3", "--exportar", "@a.svg"}, "--semente vale só com"},
        {{"--tipo", "treap", "--semente", "-1", "--exportar", "@a.svg"}, "--semente deve ser"},
        {{"--tipo", "treap", "--semente", "4294967296", "--exportar", "@a.svg"},
         "--semente deve ser"},
        {{"--chaves", "1", "--escala", "2", "--exportar", "@a.quelvo"},
         "--escala vale só para PNG"},
        {{"--chaves", "1 dois 3", "--exportar", "@a.svg"}, "\"dois\""},
        {{"--chaves", "1 40000", "--exportar", "@a.svg"}, "\"40000\""},
        {{"--chaves", "1.5", "--exportar", "@a.svg"}, "\"1.5\""},
        {{"--chaves", "1 2", "--deletar", "x", "--exportar", "@a.svg"}, "--deletar"},
        {{"--chaves", "1 2", "--marcar", "1 2", "--exportar", "@a.svg"}, "--marcar"},
        {{"--chaves", "1 2", "--marcar", "7", "--exportar", "@a.svg"}, "não está na árvore"},
        {{"--chaves", "1", "--tamanho", "800", "--exportar", "@a.png"}, "--tamanho"},
        {{"--chaves", "1", "--tamanho", "0x600", "--exportar", "@a.png"}, "--tamanho"},
        {{"--chaves", "1", "--largura", "0", "--exportar", "@a.png"}, "--largura"},
        {{"--chaves", "1", "--largura", "dois", "--exportar", "@a.png"}, "--largura"},
        {{"--chaves", "1", "--escala", "3", "--exportar", "@a.png"}, "--escala deve ser"},
        {{"--chaves", "1", "--escala", "2", "--exportar", "@a.svg"}, "--escala vale só para PNG"},
        {{"--chaves", "1", "--exportar", "@a.jpg"}, "formato desconhecido"},
        {{"--chaves", "1", "--texto-em-curvas", "--exportar", "@a.pdf"},
         "--texto-em-curvas vale só para SVG"},
        {{"--chaves", "1", "--exportar", "@a.svg", "sobra"}, "argumento inesperado"},
        {{"--chaves", "1", "--exportar", "@a.svg", "--passos", "inserir 2"},
         "formato desconhecido para os passos"},
        {{"--chaves", "1", "--passos", "inserir 2", "--exportar", "@a.pdf", "--por-pagina", "3"},
         "--por-pagina deve ser 1, 2, 4 ou 6"},
        {{"--chaves", "1", "--exportar", "@a.pdf", "--por-pagina", "2"},
         "--por-pagina vale só com --passos e --exportar"},
        {{"--chaves", "1", "--passos", "inserir 2", "--exportar", "@a.pdf", "--papel", "oficio"},
         "--papel deve ser a4 ou carta"},
        {{"--chaves", "1", "--passos", "inserir 2", "--exportar", "@a.pdf", "--orientacao", "x"},
         "--orientacao deve ser retrato ou paisagem"},
        {{"--chaves", "1", "--passos", "inserir 2", "--exportar", "@a.pdf", "--imagens", "png"},
         "--imagens vale só com uma pasta"},
        {{"--chaves", "1", "--passos", "inserir 2", "--exportar", "@a.gif", "--velocidade", "9"},
         "--velocidade deve ser"},
        {{"--chaves", "1", "--passos", "inserir 2", "--exportar", "@a.gif", "--por-pagina", "2"},
         "--por-pagina vale só com o folheto"},
        {{"--chaves", "1", "--passos", "inserir 2", "--exportar", "@a.pdf", "--marcar", "1"},
         "--marcar não vale com --passos"},
        {{"--chaves", "1"}, "diga o que fazer"},
        {{"--chaves", "1", "--passos", "Insere 2", "--fundo"}, "--fundo vale só com --exportar"},
        {{"--chaves", "1", "--codigo", "--exportar", "@a.svg"}, "--codigo vale só com --passos"},
        {{"--listagem", "inserir", "--passos", "inserir 2"}, "--listagem não vale"},
        {{"--tipo", "btree", "--listagem", "rotacionar-esq"}, "não há listagem"},
        {{"--listagem", "apagar"}, "não há listagem"},
    };
    for (const SCaso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const SSaida s = Roda(c.args);
        EXPECT_EQ(s.Status, 2);
        EXPECT_EQ(s.Out, "");
        EXPECT_NE(s.Err.find(c.mensagem), std::string::npos) << s.Err;
        ASSERT_FALSE(s.Err.empty());
        EXPECT_EQ(s.Err.find('\n'), s.Err.size() - 1) << "not one line: " << s.Err;
        EXPECT_EQ(Arquivos(), 0u);
    }
}

// --exportar ARQUIVO.quelvo writes a session of one window holding the tree exactly, for every
// kind: read back, its tree is the tree the same options build.
TEST_F(LinhaDeComando, ExportsASessionOfOneWindowWithTheExactTree) {
    const char* const tipos[] = {"bst", "va", "heap", "prefix", "btree", "bplus", "treap"};
    for (const char* tipo : tipos) {
        SCOPED_TRACE(tipo);
        const std::string chaves = std::string(tipo) == "prefix" ? "abracadabra"
                                                                 : "50 30 70 20 40 60 80 35 10";
        std::vector<std::string> args{"--tipo",    tipo, "--chaves",   chaves,
                                      "--deletar", "70", "--exportar", "@a.quelvo"};
        if (std::string(tipo) == "btree" || std::string(tipo) == "bplus")
            args.insert(args.end(), {"--grau", "2"});
        if (std::string(tipo) == "treap")
            args.insert(args.end(), {"--semente", "12345"});
        const SSaida s = Roda(args);
        ASSERT_EQ(s.Status, 0) << s.Err;
        SSessao sessao;
        std::string erro;
        ASSERT_TRUE(LeSessao(Bytes("a.quelvo"), sessao, erro)) << erro;
        ASSERT_EQ(sessao.Janelas.size(), 1u);
        SOpcoesArvore opcoes;
        opcoes.Tipo = tipo;
        opcoes.Chaves = chaves;
        opcoes.Semente = 12345;
        std::unique_ptr<CArvoreBinaria> esperada = MontaArvore(opcoes, erro);
        ASSERT_NE(esperada, nullptr) << erro;
        if (std::string(tipo) != "prefix")
            esperada->Deleta(70);
        EXPECT_EQ(EscreveArvore(*sessao.Janelas[0].Arvore), EscreveArvore(*esperada));
        EXPECT_EQ(sessao.Entrada, "");
    }
}

// The treap's seed fixes its priorities: one seed, one file; another seed, another tree.
TEST_F(LinhaDeComando, TheSeedFixesTheTreapsPriorities) {
    const auto exporta = [this](const char* semente, const char* nome) {
        return Roda({"--tipo", "treap", "--semente", semente, "--chaves",
                     "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "--exportar",
                     std::string("@") + nome})
            .Status;
    };
    ASSERT_EQ(exporta("7", "a.quelvo"), 0);
    ASSERT_EQ(exporta("7", "b.quelvo"), 0);
    ASSERT_EQ(exporta("8", "c.quelvo"), 0);
    EXPECT_EQ(Bytes("a.quelvo"), Bytes("b.quelvo"));
    EXPECT_NE(Bytes("a.quelvo"), Bytes("c.quelvo"));
}

// "buscar K1 K2" on a B+ tree prints the range search: down to the first leaf, along the links.
TEST_F(LinhaDeComando, BMaisRangeSearchStepsFollowTheLeaves) {
    const SSaida s = Roda({"--tipo", "bplus", "--grau", "2", "--chaves", "10 20 30 40 50 60",
                           "--passos", "buscar 15 55"});
    ASSERT_EQ(s.Status, 0) << s.Err;
    std::vector<std::string> ids;
    std::istringstream linhas(s.Out);
    for (std::string linha; std::getline(linhas, linha);)
        ids.push_back(linha.substr(0, linha.find('\t', linha.find('\t') + 1)));
    EXPECT_EQ(ids, (std::vector<std::string>{"compara\t30|50", "segue-folha\t30|40",
                                             "segue-folha\t50|60", "encontrado\t50|60"}));
}

// --passos with --exportar writes the command's steps: a handout, an animation of the width
// asked for, a folder of images; the tree is the one the options build.
TEST_F(LinhaDeComando, StepsGoToTheDocumentTheNameAsksFor) {
    const std::vector<std::string> base{"--tipo",         "va",       "--chaves",
                                        "50 30 70 20 40", "--passos", "inserir 35"};
    auto com = [&base](std::vector<std::string> mais) {
        mais.insert(mais.begin(), base.begin(), base.end());
        return mais;
    };
    SSaida s = Roda(com({"--exportar", "@f.pdf", "--por-pagina", "4", "--papel", "carta",
                         "--orientacao", "paisagem"}));
    EXPECT_EQ(s.Status, 0) << s.Err;
    EXPECT_EQ(Bytes("f.pdf").rfind("%PDF", 0), 0u);
    s = Roda(com({"--exportar", "@s.pdf", "--slides"}));
    EXPECT_EQ(s.Status, 0) << s.Err;
    EXPECT_EQ(Bytes("s.pdf").rfind("%PDF", 0), 0u);

    s = Roda(com({"--exportar", "@a.gif", "--largura-animacao", "300", "--velocidade", "4",
                  "--sem-legenda"}));
    EXPECT_EQ(s.Status, 0) << s.Err;
    QImageReader gif(QString::fromStdString(Em("a.gif")));
    EXPECT_GT(gif.imageCount(), 3);
    EXPECT_EQ(gif.size().width(), 300);

    s = Roda(com({"--exportar", "@d.tex"}));
    EXPECT_EQ(s.Status, 0) << s.Err;
    EXPECT_NE(Bytes("d.tex").find("\\documentclass[aspectratio=169]{beamer}"), std::string::npos);

    s = Roda(com({"--exportar", "@imagens/", "--imagens", "png"}));
    EXPECT_EQ(s.Status, 0) << s.Err;
    EXPECT_FALSE(Png("imagens/passo-01.png").isNull());
    // The last step: the tree after the insertion, 35 in it.
    s = Roda(com({"--exportar", "@svgs/"}));
    EXPECT_EQ(s.Status, 0) << s.Err;
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(Em("svgs")))
        n += e.path().extension() == ".svg";
    EXPECT_GE(n, 4u);
    EXPECT_NE(Bytes("svgs/passo-" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".svg")
                  .find(">35</text>"),
              std::string::npos);
}

// --listagem prints the pseudo-code of the kind --tipo names; --codigo adds each step's line.
TEST_F(LinhaDeComando, ListingAndLinesOfTheSteps) {
    const SSaida l = Roda({"--tipo", "heap", "--listagem", "inserir"});
    EXPECT_EQ(l.Status, 0) << l.Err;
    EXPECT_EQ(l.Out.rfind("# Inserção no heap\nheap-insere.1\tInsereHeap(H, k)\n", 0), 0u) << l.Out;
    const SSaida p =
        Roda({"--tipo", "heap", "--chaves", "10 20", "--passos", "inserir 30", "--codigo"});
    EXPECT_EQ(p.Status, 0) << p.Err;
    EXPECT_EQ(p.Out, "liga\t30,10\tLiga 30 à direita de 10, a primeira vaga\theap-insere.4\n"
                     "para\t30,10\t10 ≤ 30: o pai não é maior, para\theap-insere.8\n");
}

// A write that fails: status 1 and the message naming the file and saying why.
TEST_F(LinhaDeComando, WriteFailureGivesStatusOne) {
    const SSaida s = Roda({"--chaves", "1 2", "--exportar", "@nao-existe/a.svg"});
    EXPECT_EQ(s.Status, 1);
    EXPECT_EQ(s.Err, "quelvo: Não foi possível gravar \"" + Em("nao-existe/a.svg") +
                         "\": a pasta ou o arquivo não existe.\n");
}

// An option that is neither the program's nor Qt's is refused before anything needs a
// display, in one Portuguese line, with status 2; Qt's own still start the windows.
TEST_F(LinhaDeComando, AnUnknownOptionAloneIsRefusedBeforeTheDisplay) {
    for (const char* opcao : {"--bogus", "-bogus", "--bogus=1"}) {
        SCOPED_TRACE(opcao);
        const SSaida s = Roda({opcao});
        EXPECT_EQ(s.Status, 2);
        EXPECT_EQ(s.Err, std::string("quelvo: opção desconhecida: ") +
                             std::string(opcao).substr(0, std::string(opcao).find('=')) +
                             " (veja --help)\n");
    }
    EXPECT_EQ(Roda({"-style", "fusion", "-reverse"}).Status, -1);
    EXPECT_EQ(Roda({"-style=fusion"}).Status, -1);
}

// A .quelvo name writes a session holding one window with the tree built exactly (heights,
// mark and all), which the session reader takes back; the same command gives the same text.
TEST_F(LinhaDeComando, SessionFileHoldsTheExactTree) {
    const std::vector<std::string> args = {"--tipo",     "avl",      "--chaves", "8 5 11 3 6 10 12",
                                           "--deletar",  "12",       "--marcar", "5",
                                           "--exportar", "@a.quelvo"};
    ASSERT_EQ(Roda(args).Status, 0);
    SSessao sessao;
    std::string erro;
    ASSERT_TRUE(LeSessao(Bytes("a.quelvo"), sessao, erro)) << erro;
    ASSERT_EQ(sessao.Janelas.size(), 1u);
    CArvoreAVL esperada;
    for (const int k : {8, 5, 11, 3, 6, 10, 12})
        esperada.Insere(k);
    esperada.Deleta(12);
    CNo* cinco = esperada.Busca(esperada.Raiz, 5);
    cinco->Marcado = 1;
    esperada.Marcado = cinco;
    EXPECT_EQ(EscreveArvore(*sessao.Janelas[0].Arvore), EscreveArvore(esperada));
    std::vector<std::string> de_novo = args;
    de_novo.back() = "@b.quelvo";
    ASSERT_EQ(Roda(de_novo).Status, 0);
    EXPECT_EQ(Bytes("b.quelvo"), Bytes("a.quelvo"));
    EXPECT_EQ(Roda({"--chaves", "1", "--exportar", "@c.quelvo", "--escala", "2"}).Status, 2);
}

// --help names every option, on standard output, status 0, and writes nothing.
TEST_F(LinhaDeComando, HelpListsEveryOption) {
    for (const char* pedido : {"--help", "-h", "--ajuda"}) {
        SCOPED_TRACE(pedido);
        const SSaida s = Roda({pedido});
        EXPECT_EQ(s.Status, 0);
        EXPECT_EQ(s.Err, "");
        for (const char* opcao : {"--tipo",        "--grau",        "--chaves",
                                  "--exportar",    "--deletar",     "--marcar",
                                  "--largura",     "--tamanho",     "--fundo",
                                  "--sem-recorte", "--escala",      "--passos",
                                  "--por-pagina",  "--papel",       "--orientacao",
                                  "--slides",      "--imagens",     "--largura-animacao",
                                  "--velocidade",  "--sem-legenda", "--texto-em-curvas",
                                  "--codigo",      "--listagem",    "--help"})
            EXPECT_NE(s.Out.find(opcao), std::string::npos) << opcao;
        // Every line fits a terminal of 100 columns (letters, not bytes).
        std::size_t inicio = 0;
        for (std::size_t fim; (fim = s.Out.find('\n', inicio)) != std::string::npos;
             inicio = fim + 1) {
            const QString linha = QString::fromUtf8(s.Out.substr(inicio, fim - inicio));
            EXPECT_LE(linha.size(), 100) << linha.toStdString();
        }
    }
}

// --cores and --tamanho-das-chaves: the figure in the scheme and at the size asked, whatever
// the desktop program remembers; a value of neither list is refused naming it.
TEST_F(LinhaDeComando, CoresETamanhoDasChavesDaFigura) {
    ASSERT_EQ(Roda({"--tipo", "va", "--chaves", "1 2 3 4 5", "--cores", "alto-contraste", "--fundo",
                    "--exportar", "@hc.png"})
                  .Status,
              0);
    const QImage hc = Png("hc.png");
    // A plain white background, no picture; the root (yellow, double border) in bright yellow.
    EXPECT_EQ(Pixel(hc, 3, hc.height() - 3), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(hc, hc.width() - 3, 3), RGB(255, 255, 255));
    ASSERT_EQ(Roda({"--tipo", "va", "--chaves", "1 2 3 4 5", "--exportar", "@padrao.tex"}).Status,
              0);
    ASSERT_EQ(Roda({"--tipo", "va", "--chaves", "1 2 3 4 5", "--cores", "alto-contraste",
                    "--exportar", "@hc.tex"})
                  .Status,
              0);
    EXPECT_NE(Bytes("padrao.tex").find("quelvo0AF00A"), std::string::npos); // (10, 240, 10)
    EXPECT_EQ(Bytes("padrao.tex").find("quelvo005A00"), std::string::npos);
    EXPECT_NE(Bytes("hc.tex").find("quelvo005A00"), std::string::npos); // (0, 90, 0)
    EXPECT_EQ(Bytes("hc.tex").find("quelvo0AF00A"), std::string::npos);

    // Twice the size: the drawing of one key reaches twice as far down.
    // Uncropped, where the drawing lies in the window's area is seen.
    ASSERT_EQ(
        Roda({"--chaves", "7", "--tamanho", "100x100", "--sem-recorte", "--exportar", "@um.png"})
            .Status,
        0);
    ASSERT_EQ(Roda({"--chaves", "7", "--tamanho", "100x100", "--tamanho-das-chaves", "200",
                    "--sem-recorte", "--exportar", "@dois.png"})
                  .Status,
              0);
    const auto fundoDaCaixa = [](const QImage& img) {
        int y = 0;
        for (int i = 0; i < img.height(); ++i)
            if (Pixel(img, img.width() / 2 - 3, i) != RGB(255, 255, 255))
                y = i;
        return y;
    };
    // Box bottom (with the shadow) at 25 + 10 + 2 at 100 %, at 50 + 20 + 2 at 200 %.
    EXPECT_EQ(fundoDaCaixa(Png("um.png")), 37);
    EXPECT_EQ(fundoDaCaixa(Png("dois.png")), 72);

    const SSaida cor = Roda({"--cores", "azul", "--exportar", "@x.png"});
    EXPECT_EQ(cor.Status, 2);
    EXPECT_NE(cor.Err.find("--cores deve ser padrao ou alto-contraste (não \"azul\")"),
              std::string::npos);
    const SSaida tamanho = Roda({"--tamanho-das-chaves", "175", "--exportar", "@x.png"});
    EXPECT_EQ(tamanho.Status, 2);
    EXPECT_NE(tamanho.Err.find("--tamanho-das-chaves deve ser 100, 125, 150 ou 200"),
              std::string::npos);
    EXPECT_EQ(Roda({"--cores", "padrao", "--passos", "inserir 1"}).Status, 2);
}
