// SPDX-License-Identifier: GPL-3.0-or-later

// The program's one command-line parser. Only its own options make a mode without windows;
// anything else (Qt's own -style, -platform, ...) is left to the desktop program.
#include "linha_comando.h"

#include "ambiente.h"
#include "exporta.h"
#include "folha.h"
#include "geral.h"
#include "monta_arvore.h"
#include "passos_figuras.h"
#include "reprodutor.h"
#include "sessao.h"
#include "tipos_arvore.h"
#include "traducao.h"
#include "twindowsobject.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <tuple>

namespace {

// Does the work asked for on the command line without windows, or returns -1 to leave it to the
// desktop program. ExecutaLinhaDeComando takes out the language, tries a lone --exercicio, then
// looks for an option of SOpcoes; Executa parses, refuses options that do not go together and
// passes the rest to a sheet, a listing, the steps or a figure. Wrong arguments end as one line on
// `err` and status 2 through CErro, a failed write as 1. Descriptions are translated while SOpcoes
// is constructed, so the language must be installed before the one used for the help.
struct SOpcoes {
    QCommandLineOption Tipo{
        "tipo", QString::fromStdString("Tipo da árvore: " + NomesCurtosComAjuda() + "."), "TIPO"};
    QCommandLineOption Grau{
        "grau",
        QCoreApplication::translate("Opcoes",
                                    "Grau mínimo da árvore B ou da árvore B+, de 2 a 20 (2 quando "
                                    "omitido)."),
        "T"};
    QCommandLineOption Semente{
        "semente",
        QCoreApplication::translate(
            "Opcoes", "Para treap: a semente do gerador das prioridades, de 0 a "
                      "4294967295 (1 quando omitida); a mesma semente dá sempre as "
                      "mesmas prioridades. Com --folha: a semente dos sorteios, de 0 a "
                      "999999999; a mesma semente dá a mesma folha."),
        "N"};
    QCommandLineOption Chaves{
        "chaves",
        QCoreApplication::translate(
            "Opcoes", "Chaves inseridas uma a uma, inteiros de -32768 a 32767 separados "
                      "por espaços; para prefix, o texto cujos caracteres são contados, "
                      "como na janela."),
        "CHAVES"};
    QCommandLineOption Exportar{
        "exportar",
        QCoreApplication::translate("Opcoes",
                                    "Grava a figura da árvore em ARQUIVO, no formato dado pela "
                                    "extensão: .png, .svg, .pdf ou .tex (TikZ); com .quelvo, grava "
                                    "uma sessão de uma janela com a árvore exata, para comparar "
                                    "como texto."),
        "ARQUIVO"};
    QCommandLineOption Deletar{
        "deletar",
        QCoreApplication::translate(
            "Opcoes", "Chaves deletadas depois das inserções, separadas por espaços."),
        "CHAVES"};
    QCommandLineOption Marcar{
        "marcar",
        QCoreApplication::translate("Opcoes", "Desenha marcado o nó que contém a chave K."), "K"};
    QCommandLineOption Largura{
        "largura",
        QCoreApplication::translate("Opcoes",
                                    "Fator de largura: a largura do desenho é a da janela vezes F "
                                    "(1 quando omitido)."),
        "F"};
    QCommandLineOption Tamanho{
        "tamanho",
        QCoreApplication::translate("Opcoes",
                                    "Tamanho em pixels da área da janela que o desenho usa, "
                                    "largura x altura (800x600 quando omitido)."),
        "LxA"};
    QCommandLineOption Fundo{
        "fundo", QCoreApplication::translate(
                     "Opcoes", "Mantém o fundo da janela (a cor de fundo e a figura \"Fundo\"); "
                               "sem ela, o fundo é branco.")};
    QCommandLineOption SemRecorte{
        "sem-recorte", QCoreApplication::translate(
                           "Opcoes", "Mantém toda a área da janela (--tamanho), com a árvore "
                                     "centrada nela; sem ela, a figura é recortada ao desenho, com "
                                     "margem de 10 pixels.")};
    QCommandLineOption TextoEmCurvas{
        "texto-em-curvas",
        QCoreApplication::translate("Opcoes",
                                    "Só para SVG: cada chave vira o contorno das letras (e fica "
                                    "como título, para a busca), em vez de texto na fonte "
                                    "embutida.")};
    QCommandLineOption Escala{
        "escala",
        QCoreApplication::translate("Opcoes",
                                    "Só para PNG: 1 (os pixels da janela, quando omitido) ou 2 (o "
                                    "dobro, para impressão)."),
        "N"};
    QCommandLineOption Cores{"cores",
                             QCoreApplication::translate(
                                 "Opcoes",
                                 "As cores da figura: padrao (as da tela, quando omitido) ou "
                                 "alto-contraste (chaves a 7:1 sobre as caixas, arestas e rótulos "
                                 "pretos sobre fundo branco, sem a figura \"Fundo\")."),
                             "ESQUEMA"};
    QCommandLineOption TamanhoDasChaves{
        "tamanho-das-chaves",
        QCoreApplication::translate("Opcoes", "O tamanho das caixas e das chaves em porcento: 100 "
                                              "(quando omitido), 125, 150 ou 200."),
        "P"};
    QCommandLineOption Passos{
        "passos",
        QCoreApplication::translate(
            "Opcoes", "Monta a árvore, executa o COMANDO (inserir K, deletar K, buscar "
                      "K, rotacionar-esq K ou rotacionar-dir K; na árvore B+, buscar K1 "
                      "K2 busca o intervalo) e imprime os passos, um por linha."),
        "COMANDO"};
    QCommandLineOption PorPagina{
        "por-pagina",
        QCoreApplication::translate("Opcoes",
                                    "Com --passos e --exportar .pdf: passos por página do folheto, "
                                    "1 (quando omitido), 2, 4 ou 6."),
        "N"};
    QCommandLineOption Papel{
        "papel",
        QCoreApplication::translate("Opcoes", "Papel do folheto: a4 (quando omitido) ou carta."),
        "PAPEL"};
    QCommandLineOption Orientacao{
        "orientacao",
        QCoreApplication::translate("Opcoes",
                                    "Orientação do folheto: retrato (quando omitida) ou paisagem."),
        "ORIENTACAO"};
    QCommandLineOption Slides{
        "slides", QCoreApplication::translate(
                      "Opcoes", "Com --passos e --exportar .pdf: um passo por página de 16:9, "
                                "para projetar, em vez do folheto.")};
    QCommandLineOption Imagens{
        "imagens",
        QCoreApplication::translate(
            "Opcoes", "Com --passos e --exportar PASTA/: o formato das imagens, uma por "
                      "passo, svg (quando omitido) ou png."),
        "FORMATO"};
    QCommandLineOption LarguraAnimacao{
        "largura-animacao",
        QCoreApplication::translate("Opcoes",
                                    "Largura em pixels da animação .gif ou .webp, de 100 a "
                                    "3840 (800 quando omitida)."),
        "PIXELS"};
    QCommandLineOption Velocidade{
        "velocidade",
        QCoreApplication::translate("Opcoes",
                                    "Passos por segundo da animação, de 0.25 a 4 (1 quando "
                                    "omitida); cada movimento leva um terço do passo."),
        "V"};
    QCommandLineOption SemLegenda{
        "sem-legenda", QCoreApplication::translate(
                           "Opcoes", "A animação sem a legenda de cada passo abaixo da árvore.")};
    QCommandLineOption Codigo{
        "codigo", QCoreApplication::translate(
                      "Opcoes", "Com --passos: acrescenta a cada passo uma quarta coluna, a linha "
                                "do pseudocódigo que ele executou.")};
    QCommandLineOption Listagem{
        "listagem",
        QCoreApplication::translate(
            "Opcoes", "Imprime o pseudocódigo da OPERACAO (inserir, deletar, buscar, "
                      "rotacionar-esq ou rotacionar-dir) no tipo dado por --tipo, com "
                      "a identificação de cada linha."),
        "OPERACAO"};
    QCommandLineOption Folha{
        "folha",
        QCoreApplication::translate(
            "Opcoes", "Grava uma folha de exercícios em ARQUIVO.pdf e o gabarito em "
                      "ARQUIVO-gabarito.pdf (A4), ou, com a extensão .json, os exercícios "
                      "e as respostas como dados. Com --folha, --tipo aceita vários tipos "
                      "separados por vírgulas."),
        "ARQUIVO"};
    QCommandLineOption Exercicios{
        "exercicios",
        QCoreApplication::translate(
            "Opcoes",
            "Com --folha: os exercícios, separados por vírgulas: pinte "
            "(Pinte a árvore), onde (Onde entra?), percurso, proximo "
            "(Qual o próximo passo?), sobe (Qual chave sobe?), conserte (Conserte a árvore), "
            "empresta (Empresta ou junta?), una (Una as duas menores), codigo (Qual o código de "
            "c?), extraia (Extraia o mínimo) e insira (Insira K); todos os que se aplicam, quando "
            "omitido."),
        "LISTA"};
    QCommandLineOption Quantidade{
        "quantidade",
        QCoreApplication::translate(
            "Opcoes", "Com --folha: quantos exercícios, de 1 a 30 (8 quando omitido)."),
        "N"};
    QCommandLineOption Dificuldade{
        "dificuldade",
        QCoreApplication::translate("Opcoes",
                                    "Com --folha: facil (até 7 nós), medio (até 15, quando "
                                    "omitido) ou dificil (até 31)."),
        "D"};
    QCommandLineOption Titulo{"titulo",
                              QCoreApplication::translate(
                                  "Opcoes", "Com --folha: o título da folha (\"Exercícios\" quando "
                                            "omitido)."),
                              "TEXTO"};
    QCommandLineOption Exercicio{
        "exercicio",
        QCoreApplication::translate(
            "Opcoes", "Abre o programa com o exercício do CODIGO (por exemplo "
                      "VA-PINTE-2-81734); com --folha, grava a folha desse exercício, "
                      "sem abrir janela."),
        "CODIGO"};
    // Taken out of the arguments before they are parsed (RetiraIdiomaPedido): listed for --help.
    QCommandLineOption Idioma{
        "idioma",
        QCoreApplication::translate(
            "Opcoes", "O idioma da interface e das mensagens: pt (quando omitido) ou en."),
        "IDIOMA"};
    QCommandLineOption Ajuda{QStringList{"h", "help", "ajuda"},
                             QCoreApplication::translate("Opcoes", "Mostra esta ajuda e termina.")};

    // The one list that the parser, the choice of windowless mode, the help and the search for a
    // missing value all read: an option left out would be unknown to each of them. Its order is
    // the order of the help. The copies serve as well as the members, since QCommandLineParser
    // finds an option by its names.
    QList<QCommandLineOption> Todas() const {
        return {Tipo,
                Grau,
                Semente,
                Chaves,
                Exportar,
                Deletar,
                Marcar,
                Largura,
                Tamanho,
                Fundo,
                SemRecorte,
                TextoEmCurvas,
                Escala,
                Cores,
                TamanhoDasChaves,
                Passos,
                PorPagina,
                Papel,
                Orientacao,
                Slides,
                Imagens,
                LarguraAnimacao,
                Velocidade,
                SemLegenda,
                Codigo,
                Listagem,
                Folha,
                Exercicios,
                Quantidade,
                Dificuldade,
                Titulo,
                Exercicio,
                Idioma,
                Ajuda};
    }
    // The options that shape the steps' documents, which need --passos with --exportar.
    QList<const QCommandLineOption*> DosPassos() const {
        // These point into this object, so the list may not outlive it.
        return {&PorPagina, &Papel,           &Orientacao, &Slides,
                &Imagens,   &LarguraAnimacao, &Velocidade, &SemLegenda};
    }
};

std::string Utf8(const QString& s) {
    return s.toStdString();
}

// True when some argument names one of our options, with one or two dashes, with or without
// "=value".
bool PedeModoSemJanelas(const QStringList& argumentos, const SOpcoes& opcoes) {
    // The names are gathered without dashes, and each argument is reduced to the same form:
    // "--tipo=va" and "-tipo" both become "tipo". A value that starts with a minus, as in --chaves
    // "-3 4", is looked up as "3 4" and matches no name.
    QStringList nomes;
    for (const QCommandLineOption& o : opcoes.Todas())
        nomes += o.names();
    for (QString a : argumentos) {
        if (!a.startsWith('-'))
            continue;
        while (a.startsWith('-'))
            a.remove(0, 1);
        a = a.section('=', 0, 0);
        if (nomes.contains(a))
            return true;
    }
    return false;
}

// The options Qt's application object takes for itself; the desktop program hands them on.
bool OpcaoDoQt(const QString& nome) {
    // Names without dashes. Kept in a static so that the list is built once, on the first call.
    static const QStringList doQt{"platform",      "platformpluginpath",
                                  "platformtheme", "plugin",
                                  "qmljsdebugger", "qwindowgeometry",
                                  "geometry",      "qwindowtitle",
                                  "title",         "qwindowicon",
                                  "icon",          "reverse",
                                  "session",       "style",
                                  "stylesheet",    "widgetcount",
                                  "display",       "name",
                                  "dialogs",       "fontengine",
                                  "nograb",        "dograb",
                                  "sync",          "visual",
                                  "ncols",         "cmap",
                                  "testability"};
    return doQt.contains(nome);
}

// The first argument that looks like an option and is neither ours nor Qt's; empty when none.
// Told before anything needs a display.
QString OpcaoDesconhecida(const QStringList& argumentos) {
    // Called once PedeModoSemJanelas has found none of our options, so comparing with Qt's names
    // is enough. A value after an option, as in "-style fusion", has no dash and is passed over.
    for (const QString& a : argumentos) {
        if (!a.startsWith('-') || a == QStringLiteral("-"))
            continue;
        // By convention "--" ends the options; what follows it is not looked at.
        if (a == QStringLiteral("--"))
            break;
        QString nome = a;
        while (nome.startsWith('-'))
            nome.remove(0, 1);
        nome = nome.section('=', 0, 0);
        // Given back as typed, dashes included, but without its value: "--foo=1" is reported as
        // "--foo".
        if (!OpcaoDoQt(nome))
            return a.section('=', 0, 0);
    }
    return {};
}

// The text in lines of at most `largura` characters, each indented by `recuo`.
std::string Quebrado(const QString& texto, int recuo, int largura) {
    std::string out;
    QString linha;
    for (const QString& palavra : texto.split(' ', Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word. With an indent of 6 and a width of 96, as the help
        // uses, a line holds up to 90 characters of text. A longer word is not cut: it gets a line
        // of its own, because an empty line takes whatever comes.
        if (!linha.isEmpty() && recuo + linha.size() + 1 + palavra.size() > largura) {
            out += std::string(static_cast<std::size_t>(recuo), ' ') + Utf8(linha) + "\n";
            linha.clear();
        }
        linha += (linha.isEmpty() ? "" : " ") + palavra;
    }
    if (!linha.isEmpty())
        out += std::string(static_cast<std::size_t>(recuo), ' ') + Utf8(linha) + "\n";
    return out;
}

std::string TextoDeAjuda(const SOpcoes& opcoes) {
    std::string out = Traduz(
        "Opcoes", "Uso: quelvo [opções]\n\n"
                  "Sem opções, abre o Quelvo de Árvores com suas janelas. Com --exportar ou "
                  "--passos, monta a árvore\ndo tipo dado com as chaves dadas, faz o pedido e "
                  "termina, sem abrir janela nenhuma e sem precisar\nde tela.\n\n"
                  "Exemplo: quelvo --tipo va --chaves \"1 2 3 4 5 6 7 8 9 10\" --exportar "
                  "arvore.svg\n\nOpções:\n");
    for (const QCommandLineOption& o : opcoes.Todas()) {
        QString nomes;
        // A name of one letter is shown with one dash and a longer one with two, so the help
        // option reads "-h, --help, --ajuda".
        for (const QString& n : o.names())
            nomes += (nomes.isEmpty() ? "" : ", ") + QString(n.size() == 1 ? "-" : "--") + n;
        if (!o.valueName().isEmpty())
            nomes += ' ' + o.valueName();
        out += "  " + Utf8(nomes) + "\n" + Quebrado(o.description(), 6, 96);
    }
    out += Traduz(
        "Opcoes",
        "\nExemplo de folha: quelvo --folha prova.pdf --tipo va,bst --exercicios pinte,onde "
        "--quantidade 8\n  --dificuldade medio --semente 42 --titulo \"Prova 1\"\n"
        "Com --folha prova.json, o arquivo é um objeto JSON {\"formato\": "
        "\"quelvo-exercicios\", \"versao\": 1,\n  \"titulo\", \"exercicios\": [...]}; "
        "cada exercício traz numero, codigo, arvore, exercicio,\n  dificuldade, enunciado, "
        "chaves (na ordem de inserção), grau (árvore B), niveis (a árvore nível\n  a nível, "
        "null num lugar vazio), parametros (chave, ordem), resposta (impossivel e cores por\n"
        "  chave; no e lado; ordem) e resposta_em_texto. O formato completo está na ajuda "
        "do programa.\n");
    out += Traduz("Opcoes",
                  "\nSaída: 0 quando tudo deu certo, 1 quando a figura, os passos ou a folha não "
                  "puderam ser\n  gravados, 2 quando os argumentos estão errados.\n");
    return out;
}

// The option whose value is missing: the last argument, when it names an option that takes one.
std::string OpcaoSemValor(const QStringList& argumentos, const SOpcoes& opcoes) {
    // The first argument is the program's name, so with fewer than two there is no option to look
    // at. Executa asks this after a failed parse without unknown names, to name the option in the
    // program's own words instead of the parser's.
    if (argumentos.size() < 2)
        return {};
    QString a = argumentos.last();
    while (a.startsWith('-'))
        a.remove(0, 1);
    // Options without a value name are switches and cannot lack one. The answer has two dashes
    // even when one was typed: a last "-grau" is told as "--grau".
    for (const QCommandLineOption& o : opcoes.Todas())
        if (!o.valueName().isEmpty() && o.names().contains(a))
            return "--" + Utf8(a);
    return {};
}

// Writes the message and returns the status for wrong arguments, so that a check can end in one
// statement, `return erro(...)`. It keeps a reference to the stream, which must outlive it. Failed
// writes do not go through it, because their status is 1.
class CErro {
public:
    explicit CErro(std::ostream& err) : err_(err) {}
    int operator()(const std::string& mensagem) const {
        err_ << "quelvo: " << mensagem << '\n';
        return 2;
    }

private:
    std::ostream& err_;
};

// Both limits are allowed values. toInt refuses an empty text, trailing letters ("12x") and
// numbers too large for an int, so all of these give nullopt as a value out of range does.
std::optional<int> Inteiro(const QString& texto, int minimo, int maximo) {
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok || v < minimo || v > maximo)
        return std::nullopt;
    return v;
}

// Client width times the factor, in float as the window computes it, kept within the 16-bit
// drawing range.
int LarguraDoDesenho(int largura, double fator) {
    const float produto = static_cast<float>(largura) * static_cast<float>(fator);
    // Tested before the clamp, because a NaN would pass through std::clamp and an undefined
    // conversion to int would follow.
    if (!std::isfinite(produto))
        return 32767;
    // 800 times 1.5 gives 1200; 800 times 50 would be 40000 and is held at 32767. The cast drops
    // any fraction.
    return static_cast<int>(std::clamp(produto, -32768.0f + 35.0f, 32767.0f));
}

// A session of one window holding the tree exactly, as "Salvar Sessão" writes it: the window
// numbered 1, of the given client size at the frame's corner, with the width factor and the
// background switch; the entry field empty.
int ExportaSessao(const CArvoreBinaria& arvore, const std::string& caminho, int largura, int altura,
                  double fator, bool fundo, std::ostream& err) {
    SSessao sessao;
    SJanelaSessao janela;
    janela.Numero = 1;
    janela.Fator = static_cast<float>(fator);
    janela.Timbrado = fundo ? 1 : 0;
    janela.Largura = largura;
    janela.Altura = altura;
    // Borrowed, not owned: the tree must live until EscreveSessao has produced the text below.
    janela.Vista = &arvore;
    sessao.Janelas.push_back(std::move(janela));
    const std::string texto = EscreveSessao(sessao);
    QSaveFile saida(QString::fromStdString(caminho));
    // QSaveFile writes to a temporary file and puts it in place on commit. The chain of && reaches
    // commit after a complete write; if a step fails, the file that was there before remains.
    const bool ok = saida.open(QIODevice::WriteOnly) &&
                    saida.write(texto.data(), static_cast<qint64>(texto.size())) ==
                        static_cast<qint64>(texto.size()) &&
                    saida.commit();
    if (!ok) {
        err << "quelvo: "
            << Argumentos(Traduz("LinhaDeComando", "não foi possível gravar \"%1\""), {caminho})
            << '\n';
        return 1;
    }
    return 0;
}

// The size of the window's area and the drawing width the options give.
std::optional<std::string> TamanhoELargura(const QCommandLineParser& parser, const SOpcoes& o,
                                           int& largura, int& altura, double& fator, int& desenho) {
    // The result is the problem, not the success: nullopt means that all four outputs are set. The
    // defaults go in first, so an option that is absent leaves 800x600 and the factor 1.
    largura = 800;
    altura = 600;
    if (parser.isSet(o.Tamanho)) {
        // The pattern checks the shape and Inteiro the limits: " 640 X 480 " is accepted, while
        // "99999x10" has the right shape and is refused for its width. The anchors keep out text
        // before or after the two numbers.
        static const QRegularExpression forma(
            QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
        const auto m = forma.match(parser.value(o.Tamanho));
        const std::optional<int> l = m.hasMatch() ? Inteiro(m.captured(1), 1, 10000) : std::nullopt;
        const std::optional<int> a = m.hasMatch() ? Inteiro(m.captured(2), 1, 10000) : std::nullopt;
        if (!l || !a)
            return "--tamanho deve ser LARGURAxALTURA, cada uma de 1 a 10000 pixels (não \"" +
                   Utf8(parser.value(o.Tamanho)) + "\")";
        largura = *l;
        altura = *a;
    }
    fator = 1.0;
    if (parser.isSet(o.Largura)) {
        bool ok = false;
        fator = parser.value(o.Largura).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(fator) || fator <= 0.0)
            return "--largura deve ser um número maior que zero (não \"" +
                   Utf8(parser.value(o.Largura)) + "\")";
    }
    // Computed last, from the final width: 800 with a factor of 0.5 gives a drawing 400 wide while
    // the window area stays at 800.
    desenho = LarguraDoDesenho(largura, fator);
    return std::nullopt;
}

// The colour scheme and key size in force, back when it goes (a caller in the same process
// keeps its choices).
struct SRestauraAparencia {
    // The initialisers read the current choices, so an object of this type has to be made before
    // the first EscolheEsquema or EscolheTamanho of a function. From there the destructor restores
    // them on every return path.
    EEsquema Esquema = EsquemaEscolhido();
    int Tamanho = TamanhoEscolhido();
    ~SRestauraAparencia() {
        EscolheEsquema(Esquema);
        EscolheTamanho(Tamanho);
    }
};

int Exporta(const QCommandLineParser& parser, const SOpcoes& o, const SOpcoesArvore& arvoreOpcoes,
            std::ostream& err) {
    // The options are checked before the tree is built and before the global colours and key size
    // change, so a bad argument costs no work. Then come the deletions, the mark and the drawing,
    // in that order, because each depends on the one before.
    const CErro erro(err);
    const std::string caminho = Utf8(parser.value(o.Exportar));
    const bool sessao =
        parser.value(o.Exportar).endsWith(QStringLiteral(".quelvo"), Qt::CaseInsensitive);
    // A session has no figure format; Png merely fills the optional so that the test below passes.
    // The session branch returns before the format is used to write anything.
    const std::optional<EFormatoFigura> formato =
        sessao ? std::optional<EFormatoFigura>(EFormatoFigura::Png) : FormatoDoNome(caminho);
    if (!formato)
        return erro(
            Argumentos(Traduz("LinhaDeComando", "formato desconhecido para \"%1\": use a extensão "
                                                ".png, .svg, .pdf, .tex ou .quelvo"),
                       {caminho}));

    int escala = 1;
    if (parser.isSet(o.Escala)) {
        const std::optional<int> e = Inteiro(parser.value(o.Escala), 1, 2);
        if (!e)
            return erro(
                Argumentos(Traduz("LinhaDeComando", "--escala deve ser 1 ou 2 (não \"%1\")"),
                           {Utf8(parser.value(o.Escala))}));
        // The extra test for a session is needed because `formato` is Png there as well, and
        // --escala would otherwise be accepted for a .quelvo file.
        if (*formato != EFormatoFigura::Png || sessao)
            return erro(Traduz("LinhaDeComando", "--escala vale só para PNG"));
        escala = *e;
    }
    if (parser.isSet(o.TextoEmCurvas) && *formato != EFormatoFigura::Svg)
        return erro(Traduz("LinhaDeComando", "--texto-em-curvas vale só para SVG"));
    int largura = 0, altura = 0, desenho = 0;
    double fator = 1.0;
    if (const auto problema = TamanhoELargura(parser, o, largura, altura, fator, desenho))
        return erro(*problema);
    std::vector<std::int16_t> deletar;
    if (parser.isSet(o.Deletar)) {
        // ChavesDaLista leaves here the piece it could not read, so the message names that key and
        // not the whole list.
        std::string invalida;
        const auto chaves = ChavesDaLista(Utf8(parser.value(o.Deletar)), &invalida);
        if (!chaves)
            return erro(Argumentos(Traduz("LinhaDeComando", "chave inválida em --deletar: \"%1\""),
                                   {invalida}));
        deletar = *chaves;
    }
    std::optional<std::int16_t> marcar;
    if (parser.isSet(o.Marcar)) {
        const auto chaves = ChavesDaLista(Utf8(parser.value(o.Marcar)));
        // A list reader is used for a single key, so the count is checked too: "3 4" is a valid
        // list but not a valid mark.
        if (!chaves || chaves->size() != 1)
            return erro(Argumentos(
                Traduz("LinhaDeComando",
                       "--marcar deve ser uma chave, um inteiro de -32768 a 32767 (não \"%1\")"),
                {Utf8(parser.value(o.Marcar))}));
        marcar = chaves->front();
    }

    std::optional<EEsquema> cores;
    if (parser.isSet(o.Cores)) {
        cores = EsquemaDoNome(Utf8(parser.value(o.Cores).trimmed()));
        if (!cores)
            return erro(Argumentos(
                Traduz("LinhaDeComando", "--cores deve ser padrao ou alto-contraste (não \"%1\")"),
                {Utf8(parser.value(o.Cores))}));
    }
    int tamanhoDasChaves = 100;
    if (parser.isSet(o.TamanhoDasChaves)) {
        const std::optional<int> t = Inteiro(parser.value(o.TamanhoDasChaves), 100, 200);
        // The range alone would let 110 through; the search in TamanhosDasChaves accepts just the
        // sizes that exist there.
        if (!t || std::find(std::begin(TamanhosDasChaves), std::end(TamanhosDasChaves), *t) ==
                      std::end(TamanhosDasChaves))
            return erro(Argumentos(
                Traduz("LinhaDeComando",
                       "--tamanho-das-chaves deve ser 100, 125, 150 ou 200 (não \"%1\")"),
                {Utf8(parser.value(o.TamanhoDasChaves))}));
        tamanhoDasChaves = *t;
    }

    std::string motivo;
    std::unique_ptr<CArvoreBinaria> arvore = MontaArvore(arvoreOpcoes, motivo);
    // No tree means that `motivo` holds the reason, which is told as an argument error.
    if (!arvore)
        return erro(motivo);
    // The figure's look is the options' alone, never the desktop program's remembered choices.
    const SRestauraAparencia restaura;
    // Without --cores the standard scheme is set explicitly, so the result does not depend on what
    // the process had chosen before.
    EscolheEsquema(cores.value_or(EEsquema::Padrao));
    EscolheTamanho(tamanhoDasChaves);
    CriaAmbiente(nullptr);
    for (const std::int16_t chave : deletar)
        arvore->Deleta(chave);
    if (marcar) {
        // Asked after the deletions: with --chaves "1 2" --deletar 2 --marcar 2 the key is gone by
        // now and the command is refused.
        if (arvore->EstaContido(*marcar) != 1)
            return erro(
                Argumentos(Traduz("LinhaDeComando", "--marcar %1: a chave não está na árvore"),
                           {std::to_string(*marcar)}));
        // Marca redraws the node at once; a surface without pixels takes that drawing.
        HDC dc = CreateRasterDC(0, 0);
        arvore->Marca(dc, *marcar, nullptr);
        DeleteDC(dc);
    }

    // The deletions and the mark are already in the tree at this point, so the session is written
    // from the tree in that state.
    if (sessao)
        return ExportaSessao(*arvore, caminho, largura, altura, fator, parser.isSet(o.Fundo), err);

    SOpcoesFigura figura;
    // The client size and the drawing width are separate: --largura 2 with the default size gives
    // a client of 800 and a drawing 1600 wide.
    figura.LarguraCliente = largura;
    figura.AlturaCliente = altura;
    figura.LarguraDesenho = desenho;
    figura.Fundo = parser.isSet(o.Fundo);
    figura.Recorte = !parser.isSet(o.SemRecorte);
    figura.TextoEmCurvas = parser.isSet(o.TextoEmCurvas);
    ModuleHandle modulo{"quelvo"};
    // The bitmap is loaded when --fundo is given and the environment allows it; otherwise the
    // field stays null and nothing has to be released.
    if (figura.Fundo && Ambiente->PermiteTimbrado == 1)
        figura.Figura = LoadBitmap(&modulo, "Fundo");
    const SResultadoFigura resultado = ExportaFigura(*arvore, figura, *formato, caminho, escala);
    // Released after ExportaFigura, which is handed the bitmap in `figura`, and before the result
    // is examined, so a failed export frees it too.
    if (figura.Figura != nullptr)
        DeleteObject(figura.Figura);
    if (resultado.Resultado != EResultadoFigura::Gravado) {
        err << "quelvo: " << resultado.Mensagem << '\n';
        return 1;
    }
    return 0;
}

// --passos with --exportar: the command's steps recorded as the player records them, then
// written as the handout, the slides, the deck, the animation or the images.
int ExportaOsPassos(const QCommandLineParser& parser, const SOpcoes& o, const SOpcoesArvore& arvore,
                    std::ostream& err) {
    // The name chooses the kind of output, the options refine it, and the command runs once all of
    // them have been accepted. Nothing is written before the recording is complete.
    const CErro erro(err);
    const std::string caminho = Utf8(parser.value(o.Exportar));
    const std::string comando = Utf8(parser.value(o.Passos));
    std::optional<EFormatoPassos> formato = FormatoDosPassos(caminho);
    if (!formato)
        return erro(Argumentos(Traduz("LinhaDeComando",
                                      "formato desconhecido para os passos em \"%1\": use .pdf, "
                                      ".gif, .webp, .tex (beamer) ou uma pasta terminada em /"),
                               {caminho}));
    SOpcoesPassos passos;
    // These three describe what the name asked for and are taken before --slides or --imagens
    // changes `formato`. That is why `pasta` is still true for PNG images, when the slash is
    // removed at the end.
    const bool pdf = *formato == EFormatoPassos::Folheto;
    const bool animacao = *formato == EFormatoPassos::Gif || *formato == EFormatoPassos::Webp;
    const bool pasta = *formato == EFormatoPassos::Svgs;
    // Gives the error status when the option is set but does not suit the output, and nullopt to
    // go on. The optional keeps "no problem" apart from a status number.
    auto soCom = [&](const QCommandLineOption& opcao, bool vale, const char* com) {
        return parser.isSet(opcao) && !vale
                   ? std::optional<int>(
                         erro(Argumentos(Traduz("LinhaDeComando", "--%1 vale só com %2"),
                                         {Utf8(opcao.names().first()), com})))
                   : std::nullopt;
    };
    // Each row pairs an option with whether it fits this output and the words for the message. The
    // first misfit in this order is the one told, and the later checks can rely on each option
    // being in its place.
    for (const auto& [opcao, vale, com] :
         {std::tuple{&o.PorPagina, pdf, "o folheto (.pdf)"},
          {&o.Papel, pdf, "o folheto (.pdf)"},
          {&o.Orientacao, pdf, "o folheto (.pdf)"},
          {&o.Slides, pdf, "um .pdf"},
          {&o.Imagens, pasta, "uma pasta (terminada em /)"},
          {&o.LarguraAnimacao, animacao, "uma animação (.gif ou .webp)"},
          {&o.Velocidade, animacao, "uma animação (.gif ou .webp)"},
          {&o.SemLegenda, animacao, "uma animação (.gif ou .webp)"}})
        if (const auto r = soCom(*opcao, vale, com))
            return *r;
    if (parser.isSet(o.PorPagina)) {
        const std::optional<int> n = Inteiro(parser.value(o.PorPagina), 1, 6);
        // Between 1 and 6, taking out 3 and 5 leaves the four layouts the handout has.
        if (!n || *n == 3 || *n == 5)
            return erro(Argumentos(
                Traduz("LinhaDeComando", "--por-pagina deve ser 1, 2, 4 ou 6 (não \"%1\")"),
                {Utf8(parser.value(o.PorPagina))}));
        passos.PorPagina = *n;
    }
    if (parser.isSet(o.Papel)) {
        const QString p = parser.value(o.Papel).trimmed().toLower();
        if (p != "a4" && p != "carta")
            return erro(
                Argumentos(Traduz("LinhaDeComando", "--papel deve ser a4 ou carta (não \"%1\")"),
                           {Utf8(parser.value(o.Papel))}));
        passos.Papel = p == "carta" ? EPapel::Carta : EPapel::A4;
    }
    if (parser.isSet(o.Orientacao)) {
        const QString p = parser.value(o.Orientacao).trimmed().toLower();
        if (p != "retrato" && p != "paisagem")
            return erro(Argumentos(
                Traduz("LinhaDeComando", "--orientacao deve ser retrato ou paisagem (não \"%1\")"),
                {Utf8(parser.value(o.Orientacao))}));
        passos.Paisagem = p == "paisagem";
    }
    // Reached with a .pdf name alone, as the table above refused the switch for anything else; it
    // turns the handout into slides.
    if (parser.isSet(o.Slides))
        formato = EFormatoPassos::Slides;
    if (parser.isSet(o.Imagens)) {
        const QString p = parser.value(o.Imagens).trimmed().toLower();
        if (p != "svg" && p != "png")
            return erro(
                Argumentos(Traduz("LinhaDeComando", "--imagens deve ser svg ou png (não \"%1\")"),
                           {Utf8(parser.value(o.Imagens))}));
        // A folder name gives SVG by default, so this changes the kind just for "png"; naming svg
        // confirms the default.
        formato = p == "png" ? EFormatoPassos::Pngs : EFormatoPassos::Svgs;
    }
    if (parser.isSet(o.LarguraAnimacao)) {
        const std::optional<int> l = Inteiro(parser.value(o.LarguraAnimacao), 100, 3840);
        if (!l)
            return erro(Argumentos(
                Traduz("LinhaDeComando",
                       "--largura-animacao deve ser um inteiro de 100 a 3840 (não \"%1\")"),
                {Utf8(parser.value(o.LarguraAnimacao))}));
        passos.Largura = *l;
    }
    if (parser.isSet(o.Velocidade)) {
        bool ok = false;
        const double v = parser.value(o.Velocidade).trimmed().toDouble(&ok);
        if (!ok || !(v >= 0.25 && v <= 4.0))
            return erro(
                Argumentos(Traduz("LinhaDeComando",
                                  "--velocidade deve ser um número de 0.25 a 4 (não \"%1\")"),
                           {Utf8(parser.value(o.Velocidade))}));
        passos.PassosPorSegundo = v;
    }
    passos.LegendaNaAnimacao = !parser.isSet(o.SemLegenda);
    passos.Formato = *formato;
    // The command itself serves as the title of the handout or the deck, for instance "inserir 7".
    passos.Titulo = comando;

    int largura = 0, altura = 0, desenho = 0;
    double fator = 1.0;
    if (const auto problema = TamanhoELargura(parser, o, largura, altura, fator, desenho))
        return erro(*problema);
    // Drawn as the figures are, in the default scheme and key size.
    const SRestauraAparencia restaura;
    // Set explicitly because the choices are global to the process; `restaura` above brings the
    // earlier ones back when the function returns.
    EscolheEsquema(EEsquema::Padrao);
    EscolheTamanho(100);
    CriaAmbiente(nullptr);
    // As an uncropped figure lays the tree out: over the drawing's whole width; every node is
    // kept, wherever it lies.
    SVista vista;
    // The narrowing loses nothing: LarguraDoDesenho stops at 32767 and the height was limited to
    // 10000.
    vista.Desenho =
        RECT{0, 0, static_cast<std::int16_t>(desenho), static_cast<std::int16_t>(altura)};
    vista.Visivel = RECT{-32768, -(1 << 30), 32767, 1 << 30};
    CGravador gravador(vista);
    // `gravador` collects the steps while the command runs and is what ExportaPassos reads
    // afterwards. The two callbacks hand it the tree through Comeca and Termina.
    const int status = RodaComando(
        arvore, comando, gravador, err, [&](const CArvoreBinaria& a) { gravador.Comeca(a); },
        [&](const CArvoreBinaria& a) { gravador.Termina(a); });
    // The status is passed on as it is, and no file is started for a command that did not succeed.
    if (status != 0)
        return status;
    std::string alvo = caminho;
    // The slash marked the name as a folder and has done its work: "passos/" is handed on as
    // "passos".
    if (pasta)
        alvo.pop_back();
    const SResultadoFigura r = ExportaPassos(gravador, passos, alvo);
    if (r.Resultado != EResultadoFigura::Gravado) {
        err << "quelvo: " << r.Mensagem << '\n';
        return 1;
    }
    return 0;
}

// The parts of a comma-separated list, blanks around them dropped.
QStringList Partes(const QString& lista) {
    // "va, bst,,heap " gives va, bst and heap. Empty pieces are dropped by the split, and pieces
    // made of blanks by the test after it, so "," gives an empty list, which the callers report.
    QStringList partes;
    for (const QString& p : lista.split(',', Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            partes << p.trimmed();
    return partes;
}

// --folha, also with --exercicio: a sheet of exercises, or of the one exercise of the code.
int Folha(const QCommandLineParser& parser, const SOpcoes& o, std::ostream& err) {
    const CErro erro(err);
    // A sheet makes its own trees and layout, so the options that describe one tree or one figure
    // are refused instead of being silently ignored.
    for (const QCommandLineOption* so :
         {&o.Grau, &o.Chaves, &o.Exportar, &o.Passos, &o.Deletar, &o.Marcar, &o.Largura, &o.Tamanho,
          &o.Fundo, &o.Escala, &o.Cores, &o.TamanhoDasChaves})
        if (parser.isSet(*so))
            return erro(Argumentos(
                Traduz("LinhaDeComando", "--%1 não vale com --folha nem com --exercicio"),
                {Utf8(so->names().first())}));
    std::vector<SExercicio> exercicios;
    SPedidoFolha pedido;
    pedido.Titulo = parser.isSet(o.Titulo)
                        ? Utf8(parser.value(o.Titulo))
                        : QCoreApplication::translate("Exercicios", "Exercícios").toStdString();
    // Two ways to fill `exercicios`: a code fixes one exercise completely, while the other branch
    // fills `pedido` and lets ExerciciosDaFolha draw the set. Both end in the same GravaFolha.
    if (parser.isSet(o.Exercicio)) {
        for (const QCommandLineOption* so :
             {&o.Tipo, &o.Exercicios, &o.Quantidade, &o.Dificuldade, &o.Semente})
            if (parser.isSet(*so))
                return erro(
                    Argumentos(Traduz("LinhaDeComando",
                                      "--%1 não vale com --exercicio: o código já diz o exercício"),
                               {Utf8(so->names().first())}));
        std::string motivo;
        const std::optional<SCodigoExercicio> codigo =
            LeCodigo(Utf8(parser.value(o.Exercicio)), motivo);
        if (!codigo)
            return erro(motivo);
        exercicios.push_back(GeraExercicio(*codigo));
    } else {
        if (parser.isSet(o.Tipo)) {
            // The request may come with trees of its own; they are cleared so that the list given
            // replaces them instead of being added to them.
            pedido.Arvores.clear();
            for (const QString& nome : Partes(parser.value(o.Tipo))) {
                ETipoArvore tipo;
                // The order of the two tests matters: `tipo` has no value until TipoDoNome has
                // recognised the name, and the second test reads it.
                if (!TipoDoNome(Utf8(nome), tipo) || !ArvoreDosExercicios(tipo))
                    return erro(Argumentos(
                        Traduz("LinhaDeComando",
                               "--tipo deve listar bst, va, heap, prefix ou btree (não \"%1\")"),
                        {Utf8(nome)}));
                pedido.Arvores.push_back(tipo);
            }
            if (pedido.Arvores.empty())
                return erro(Traduz("LinhaDeComando", "--tipo não diz tipo de árvore nenhum"));
        }
        if (parser.isSet(o.Exercicios)) {
            for (const QString& nome : Partes(parser.value(o.Exercicios))) {
                ETipoExercicio tipo;
                if (!ExercicioDoNome(Utf8(nome), tipo))
                    return erro(
                        Argumentos(Traduz("LinhaDeComando",
                                          "exercício desconhecido em --exercicios: \"%1\" (use "
                                          "pinte, onde, percurso, proximo, sobe, conserte, "
                                          "empresta, una, codigo, extraia ou insira)"),
                                   {Utf8(nome)}));
                pedido.Tipos.push_back(tipo);
            }
            // Catches a list such as ",", which is set but names nothing. Left unset, the list
            // stays empty without an error, and the help promises every kind that applies.
            if (pedido.Tipos.empty())
                return erro(Traduz("LinhaDeComando", "--exercicios não diz exercício nenhum"));
        }
        if (parser.isSet(o.Quantidade)) {
            const std::optional<int> n = Inteiro(parser.value(o.Quantidade), 1, MaximoDeExercicios);
            if (!n)
                return erro(
                    Argumentos(Traduz("LinhaDeComando",
                                      "--quantidade deve ser um inteiro de 1 a 30 (não \"%1\")"),
                               {Utf8(parser.value(o.Quantidade))}));
            pedido.Quantidade = *n;
        }
        // On success the level is written straight into the request; without the option the
        // request keeps the level it started with.
        if (parser.isSet(o.Dificuldade) &&
            !DificuldadeDoNome(Utf8(parser.value(o.Dificuldade)), pedido.Dificuldade))
            return erro(
                Argumentos(Traduz("LinhaDeComando",
                                  "--dificuldade deve ser facil, medio ou dificil (não \"%1\")"),
                           {Utf8(parser.value(o.Dificuldade))}));
        if (parser.isSet(o.Semente)) {
            bool ok = false;
            const qulonglong s = parser.value(o.Semente).trimmed().toULongLong(&ok);
            // The number is read in 64 bits and compared before the cast to 32, so a value that is
            // too large is refused and does not wrap round to another seed.
            if (!ok || s > MaximaSemente)
                return erro(Argumentos(
                    Traduz("LinhaDeComando",
                           "--semente deve ser um inteiro de 0 a 999999999 (não \"%1\")"),
                    {Utf8(parser.value(o.Semente))}));
            pedido.Semente = static_cast<std::uint32_t>(s);
        } else {
            // The remainder by MaximaSemente + 1 gives 0 up to MaximaSemente, both included: the
            // same range that --semente accepts, so a drawn seed could also have been typed.
            pedido.Semente = std::random_device{}() % (MaximaSemente + 1);
        }
        std::string motivo;
        exercicios = ExerciciosDaFolha(pedido, motivo);
        // An empty set is the sign of failure, with its reason in `motivo`.
        if (exercicios.empty())
            return erro(motivo);
    }
    CriaAmbiente(nullptr);
    std::string mensagem;
    if (!GravaFolha(exercicios, pedido.Titulo, Utf8(parser.value(o.Folha)), mensagem)) {
        err << "quelvo: " << mensagem << '\n';
        return 1;
    }
    return 0;
}

int Executa(const QStringList& argumentos, std::ostream& out, std::ostream& err) {
    const CErro erro(err);
    SOpcoes o;
    QCommandLineParser parser;
    // Makes "-tipo va" mean the same as "--tipo va"; by default the parser would read the letters
    // as separate short options. It agrees with PedeModoSemJanelas, which ignores the number of
    // dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(o.Todas());
    // parse is used because process would print the parser's own message and end the program; this
    // way the text and the status stay under control here.
    if (!parser.parse(argumentos)) {
        if (!parser.unknownOptionNames().isEmpty())
            return erro(Argumentos(Traduz("LinhaDeComando", "opção desconhecida: %1 (veja --help)"),
                                   {Utf8(parser.unknownOptionNames().first())}));
        const std::string semValor = OpcaoSemValor(argumentos, o);
        return erro(semValor.empty()
                        ? Traduz("LinhaDeComando", "argumentos inválidos (veja --help)")
                        : Argumentos(Traduz("LinhaDeComando", "falta o valor de %1"), {semValor}));
    }
    // Answered before the checks on combinations, so --help works beside options that would
    // otherwise be refused.
    if (parser.isSet(o.Ajuda)) {
        out << TextoDeAjuda(o);
        return 0;
    }
    // Typical of keys without quotes: in --chaves 1 2 3 the option takes "1", and "2" is the
    // argument told as unexpected.
    if (!parser.positionalArguments().isEmpty())
        return erro(
            Argumentos(Traduz("LinhaDeComando", "argumento inesperado: \"%1\" (veja --help)"),
                       {Utf8(parser.positionalArguments().first())}));
    // Taken before the checks for a figure or steps, which do not apply to a sheet; Folha makes
    // its own. A lone --exercicio does not get this far, since SoOExercicio has already answered
    // it.
    if (parser.isSet(o.Folha) || parser.isSet(o.Exercicio))
        return Folha(parser, o, err);
    // Past the branch above there is no sheet, so options that shape one are out of place.
    for (const QCommandLineOption* so : {&o.Exercicios, &o.Quantidade, &o.Dificuldade, &o.Titulo})
        if (parser.isSet(*so))
            return erro(Argumentos(Traduz("LinhaDeComando", "--%1 vale só com --folha"),
                                   {Utf8(so->names().first())}));
    const bool exportar = parser.isSet(o.Exportar);
    const bool passos = parser.isSet(o.Passos);
    const bool listagem = parser.isSet(o.Listagem);
    if (listagem && (exportar || passos))
        return erro(
            Traduz("LinhaDeComando", "--listagem não vale com --exportar nem com --passos"));
    if (!exportar && !passos && !listagem)
        return erro(
            Traduz("LinhaDeComando",
                   "diga o que fazer: --exportar ARQUIVO ou --passos COMANDO (veja --help)"));
    if (parser.isSet(o.Codigo) && !passos)
        return erro(Traduz("LinhaDeComando", "--codigo vale só com --passos"));
    if (passos) {
        // These belong to the picture of a single tree, so --passos refuses them with or without a
        // file. The message differs: without --exportar it points to the option that is missing,
        // with it to the clash.
        for (const QCommandLineOption* so :
             {&o.Deletar, &o.Marcar, &o.Fundo, &o.SemRecorte, &o.TextoEmCurvas, &o.Escala, &o.Cores,
              &o.TamanhoDasChaves})
            if (parser.isSet(*so))
                return erro(
                    exportar ? Argumentos(Traduz("LinhaDeComando", "--%1 não vale com --passos"),
                                          {Utf8(so->names().first())})
                             : Argumentos(Traduz("LinhaDeComando", "--%1 vale só com --exportar"),
                                          {Utf8(so->names().first())}));
        // Steps printed as text have no drawing, so a size would have no effect; with --exportar
        // both options set the area the steps are laid out in.
        if (!exportar)
            for (const QCommandLineOption* so : {&o.Largura, &o.Tamanho})
                if (parser.isSet(*so))
                    return erro(Argumentos(Traduz("LinhaDeComando", "--%1 vale só com --exportar"),
                                           {Utf8(so->names().first())}));
    }
    // The options for the steps' documents need both switches. Whether each suits the kind of file
    // is checked later, in ExportaOsPassos, where the name has been read.
    if (!(passos && exportar))
        for (const QCommandLineOption* so : o.DosPassos())
            if (parser.isSet(*so))
                return erro(
                    Argumentos(Traduz("LinhaDeComando", "--%1 vale só com --passos e --exportar"),
                               {Utf8(so->names().first())}));

    SOpcoesArvore arvore;
    if (parser.isSet(o.Tipo)) {
        arvore.Tipo = Utf8(parser.value(o.Tipo));
        if (TipoDeNome(arvore.Tipo) == nullptr)
            return erro(Argumentos(Traduz("LinhaDeComando", "--tipo deve ser %1 (não \"%2\")"),
                                   {NomesCurtos(), arvore.Tipo}));
    }
    // A name given with --tipo was checked just above. Without one, this is the default of
    // SOpcoesArvore, which must stay a name that TipoDeNome knows, because the pointer is
    // dereferenced here.
    const STipoArvore& tipo = *TipoDeNome(arvore.Tipo);
    if (parser.isSet(o.Semente)) {
        if (!tipo.TemSemente)
            return erro(Traduz("LinhaDeComando", "--semente vale só com --tipo treap"));
        bool ok = false;
        const qulonglong semente = parser.value(o.Semente).trimmed().toULongLong(&ok);
        // The limit is the largest 32-bit unsigned number; the comparison is made in 64 bits, so
        // the cast below keeps the value.
        if (!ok || semente > 4294967295ULL)
            return erro(
                Argumentos(Traduz("LinhaDeComando",
                                  "--semente deve ser um inteiro de 0 a 4294967295 (não \"%1\")"),
                           {Utf8(parser.value(o.Semente))}));
        arvore.Semente = static_cast<std::uint32_t>(semente);
    }
    if (parser.isSet(o.Grau)) {
        if (!tipo.TemGrau)
            return erro(Argumentos(Traduz("LinhaDeComando", "--grau vale só com --tipo %1"),
                                   {NomesComGrau()}));
        // The limits come from the tree type itself, and the message prints those same numbers, so
        // a type with another range needs no change here.
        const std::optional<int> grau =
            Inteiro(parser.value(o.Grau), tipo.GrauMinimo, tipo.GrauMaximo);
        if (!grau)
            return erro(Argumentos(
                Traduz("LinhaDeComando", "--grau deve ser um inteiro de %1 a %2 (não \"%3\")"),
                {std::to_string(tipo.GrauMinimo), std::to_string(tipo.GrauMaximo),
                 Utf8(parser.value(o.Grau))}));
        arvore.Grau = *grau;
    }
    arvore.Chaves = Utf8(parser.value(o.Chaves));
    // For a type that takes text the argument is a string whose characters are counted, so it is
    // not held to the rule of integers. For the others the list is checked here so that a bad key
    // is named with its option.
    if (!tipo.Texto) {
        std::string invalida;
        if (!ChavesDaLista(arvore.Chaves, &invalida))
            return erro(
                Argumentos(Traduz("LinhaDeComando", "chave inválida em --chaves: \"%1\" (as chaves "
                                                    "são inteiros de -32768 a 32767)"),
                           {invalida}));
    }
    if (listagem)
        return ImprimeListagem(arvore.Tipo, Utf8(parser.value(o.Listagem)), out, err);
    arvore.Codigo = parser.isSet(o.Codigo);
    // At least one of the three requests is set by now and the listing has returned. Steps with a
    // file come first, then steps as text, so the last line is reached with --exportar alone.
    if (passos && exportar)
        return ExportaOsPassos(parser, o, arvore, err);
    if (passos)
        return ImprimePassos(arvore, Utf8(parser.value(o.Passos)), out, err);
    return Exporta(parser, o, arvore, err);
}

// Qt's own notes (a missing runtime directory, fonts the offscreen platform looks for) would
// break the promise of one line of Portuguese on standard error; only its errors get through.
void SoErrosDoQt(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
    // Writes to the C error stream and not to `err`: qInstallMessageHandler takes a plain
    // function, which has no place to carry a stream.
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", mensagem.toLocal8Bit().constData());
}

// Installs the filter for as long as the object lives and puts back the handler that was there
// before. It cannot be copied, because a second object would restore the same handler again at a
// moment of its own.
class CSoErrosDoQt {
public:
    CSoErrosDoQt() : anterior_(qInstallMessageHandler(SoErrosDoQt)) {}
    ~CSoErrosDoQt() { qInstallMessageHandler(anterior_); }
    CSoErrosDoQt(const CSoErrosDoQt&) = delete;
    CSoErrosDoQt& operator=(const CSoErrosDoQt&) = delete;

private:
    QtMessageHandler anterior_;
};

// The code kept between SoOExercicio, which writes it, and ExercicioPedido, which shows it to the
// rest of the program. Being a static inside the function, it is made on first use.
std::string& Pedido() {
    static std::string codigo;
    return codigo;
}

// "--exercicio CODIGO" alone opens the exercise in the desktop program: 1 for that (the code
// kept in Pedido), 0 when the arguments ask for something else, 2 for a bad code (told).
int SoOExercicio(const QStringList& argumentos, std::ostream& err) {
    SOpcoes o;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(o.Todas());
    // A failed parse gives 0 and no message: the caller goes on, and the later parse in Executa or
    // the search for unknown options tells the error, so it is not told twice.
    if (!parser.parse(argumentos) || !parser.isSet(o.Exercicio) ||
        !parser.positionalArguments().isEmpty())
        return 0;
    // The list holds copies, so the option is recognised by its names and not by its address. Any
    // other option set beside it makes this a request for the windowless mode.
    for (const QCommandLineOption& outra : o.Todas())
        if (outra.names() != o.Exercicio.names() && parser.isSet(outra))
            return 0;
    std::string erro;
    const std::optional<SCodigoExercicio> codigo = LeCodigo(Utf8(parser.value(o.Exercicio)), erro);
    if (!codigo)
        return CErro(err)(erro);
    // Written again from the parsed code, so what is kept is the program's own spelling and not
    // the text as typed.
    Pedido() = EscreveCodigo(*codigo);
    return 1;
}

} // namespace

// The reference stays valid until the program ends, but the next ExecutaLinhaDeComando changes the
// text behind it. It is empty when no exercise was asked for.
const std::string& ExercicioPedido() {
    return Pedido();
}

// Returns -1 when the desktop program should open and otherwise the exit status: 0, 1 or 2.
int ExecutaLinhaDeComando(int argc, char** argv, std::ostream& out, std::ostream& err) {
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    // QCommandLineParser expects the program's name as the first element, and the calls to mid(1)
    // below skip it; an empty argv still gets one.
    if (argumentos.isEmpty())
        argumentos << QStringLiteral("quelvo");
    // The language is the program's, with windows or without: taken out here, installed once
    // there is an application object.
    if (!RetiraIdiomaPedido(argumentos, err))
        return 2;
    if (QCoreApplication::instance() != nullptr && IdiomaPedido())
        InstalaIdioma(*IdiomaPedido());
    // A second call in the same process must not find the exercise of the first.
    Pedido().clear();
    // Comes before the test for windowless options because --exercicio is one of them: alone, it
    // has to open the window. The 1 of SoOExercicio becomes -1 here, and a bad code stays 2.
    if (const int exercicio = SoOExercicio(argumentos, err); exercicio != 0)
        return exercicio == 1 ? -1 : 2;
    if (!PedeModoSemJanelas(argumentos.mid(1), SOpcoes{})) {
        // The desktop program takes no options of its own but Qt's.
        const QString desconhecida = OpcaoDesconhecida(argumentos.mid(1));
        if (desconhecida.isEmpty())
            return -1;
        return CErro(err)(
            Argumentos(Traduz("LinhaDeComando", "opção desconhecida: %1 (veja --help)"),
                       {Utf8(desconhecida)}));
    }
    // Declared before the application object and so destroyed after it: notes that Qt writes while
    // the application starts or shuts down are filtered as well.
    const CSoErrosDoQt silencio;
    // No window and no display: the offscreen platform, chosen before the application object
    // exists (a caller that already has one, such as the tests, keeps it).
    // Its arguments outlive it: declared before it.
    int argcQt = 1;
    char nome[] = "quelvo";
    // QGuiApplication keeps references to these arguments and wants writable characters, hence the
    // array `nome` instead of a literal. The list ends in a null pointer, as argv does.
    char* argvQt[] = {argv != nullptr && argc > 0 ? argv[0] : nome, nullptr};
    std::unique_ptr<QGuiApplication> aplicacao;
    if (QCoreApplication::instance() == nullptr) {
        // Replaces whatever platform the environment names, and has to precede the constructor,
        // which is where Qt reads it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        aplicacao = std::make_unique<QGuiApplication>(argcQt, argvQt);
        if (IdiomaPedido())
            InstalaIdioma(*IdiomaPedido());
    }
    return Executa(argumentos, out, err);
}
