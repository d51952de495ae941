// SPDX-License-Identifier: GPL-3.0-or-later

// --passos: the hand-worked step tables through the command line's output, and its refusals.
#include "linha_comando.h"
#include "support/passos_casos.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <vector>

namespace {

using passos_casos::Caso;

struct Saida {
    int status;
    std::vector<std::string> linhas; // "identifier keys", as the tables write them
    std::vector<std::string> legendas;
    std::vector<std::string> codigos; // the fourth column, with --codigo
    std::string err;
};

Saida Roda(const std::string& tipo, int grau, const std::string& chaves, const std::string& comando,
           bool codigo = false) {
    SOpcoesArvore o;
    o.Tipo = tipo;
    o.Grau = grau;
    o.Chaves = chaves;
    o.Codigo = codigo;
    std::ostringstream out;
    std::ostringstream err;
    Saida s;
    s.status = ImprimePassos(o, comando, out, err);
    s.err = err.str();
    std::istringstream in(out.str());
    std::string linha;
    while (std::getline(in, linha)) {
        const auto t1 = linha.find('\t');
        const auto t2 = linha.find('\t', t1 + 1);
        EXPECT_NE(t2, std::string::npos) << linha;
        std::string chaves_ = linha.substr(t1 + 1, t2 - t1 - 1);
        s.linhas.push_back(linha.substr(0, t1) + (chaves_.empty() ? "" : " " + chaves_));
        const auto t3 = linha.find('\t', t2 + 1);
        EXPECT_EQ(t3 != std::string::npos, codigo) << linha;
        s.legendas.push_back(linha.substr(t2 + 1, t3 - t2 - 1));
        if (t3 != std::string::npos)
            s.codigos.push_back(linha.substr(t3 + 1));
    }
    return s;
}

class CommandLineSteps : public ::testing::TestWithParam<Caso> {};

TEST_P(CommandLineSteps, PrintTheStepsWorkedOutByHand) {
    const Caso& c = GetParam();
    const Saida s = Roda(c.tipo, c.grau == 0 ? 2 : c.grau, c.chaves, c.comando);
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.err, "");
    std::vector<std::string> esperado, codigos;
    for (const std::string& e : c.esperado) {
        esperado.push_back(passos_casos::SemDetalhes(e));
        codigos.push_back(passos_casos::LinhaDoCodigo(e));
    }
    EXPECT_EQ(s.linhas, esperado);
    EXPECT_TRUE(s.codigos.empty());
    // --codigo adds the line each step ran and changes nothing else.
    const Saida comCodigo = Roda(c.tipo, c.grau == 0 ? 2 : c.grau, c.chaves, c.comando, true);
    EXPECT_EQ(comCodigo.linhas, esperado);
    EXPECT_EQ(comCodigo.legendas, s.legendas);
    EXPECT_EQ(comCodigo.codigos, codigos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CommandLineSteps, ::testing::ValuesIn(passos_casos::Casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CommandLineSteps, EachLineCarriesTheCaption) {
    const Saida s = Roda("bst", 2, "50 30 70 20 40 60 80", "inserir 35");
    ASSERT_EQ(s.legendas.size(), 4u);
    EXPECT_EQ(s.legendas[0], "35 < 50: desce à esquerda");
    EXPECT_EQ(s.legendas[3], "Liga 35 à esquerda de 40");
}

// --listagem prints each listing the command runs under its title, one "id<TAB>text" a line,
// and refuses a command the kind does not have.
TEST(CommandLineListings, PrintEveryLineWithItsId) {
    std::ostringstream out, err;
    EXPECT_EQ(ImprimeListagem("va", "inserir", out, err), 0) << err.str();
    const std::string texto = out.str();
    EXPECT_EQ(texto.find("# Inserção na árvore de busca\nabb-insere.1\tInsere(T, k)\n"), 0u)
        << texto;
    EXPECT_NE(texto.find("\n# Conserto da inserção verde-amarela\n"), std::string::npos);
    EXPECT_NE(texto.find("va-conserta-insercao.7\t      p.cor ← amarelo; t.cor ← amarelo; g.cor "
                         "← verde\n"),
              std::string::npos);
    // A comment line has no id.
    EXPECT_NE(texto.find("\n\t// Com p à direita de g"), std::string::npos);
    std::ostringstream out2, err2;
    EXPECT_EQ(ImprimeListagem("btree", "rotacionar-esq", out2, err2), 2);
    EXPECT_EQ(out2.str(), "");
    EXPECT_EQ(err2.str().find('\n'), err2.str().size() - 1);
}

TEST(CommandLineSteps, SeveralKeysAreRunInOrder) {
    const Saida s = Roda("bst", 2, "50", "inserir 30 70");
    EXPECT_EQ(s.linhas,
              (std::vector<std::string>{"compara 50", "liga 30,50", "compara 50", "liga 70,50"}));
}

// The output is bounded: 20,000 keys once printed gigabytes. The steps that fit are printed
// whole, the rest counted on standard error; a full output is told with status 1.
TEST(CommandLineSteps, OutputIsBoundedAndAFailedWriteIsTold) {
    SOpcoesArvore o;
    std::string chaves;
    for (int i = 1; i <= 200; ++i)
        chaves += std::to_string(i) + ' ';
    std::ostringstream tudo, nada;
    ASSERT_EQ(ImprimePassos(o, "inserir " + chaves, tudo, nada), 0);
    EXPECT_EQ(nada.str(), "");
    const std::string inteira = tudo.str();
    ASSERT_GT(inteira.size(), 4096u);

    std::ostringstream out, err;
    EXPECT_EQ(ImprimePassos(o, "inserir " + chaves, out, err, 4096), 0);
    ASSERT_LE(out.str().size(), 4096u);
    EXPECT_EQ(inteira.compare(0, out.str().size(), out.str()), 0);
    EXPECT_EQ(out.str().back(), '\n');
    const auto linhas = [](const std::string& t) { return std::count(t.begin(), t.end(), '\n'); };
    EXPECT_EQ(err.str(), "quelvo: passos demais: " + std::to_string(linhas(out.str())) +
                             " impressos e " + std::to_string(linhas(inteira) - linhas(out.str())) +
                             " omitidos, pois a saída vai até 4096 bytes\n");

    std::ostream cheia(nullptr); // every write fails, as on a full disk
    std::ostringstream motivo;
    EXPECT_EQ(ImprimePassos(o, "inserir 1", cheia, motivo), 1);
    EXPECT_NE(motivo.str().find("não foi possível escrever os passos"), std::string::npos);
}

// The search of a code tree built from a text with "é" finds it: the command's text is read
// in the same character set as the tree's.
TEST(CommandLineSteps, SearchingAnAccentedCharacterInACodeTree) {
    const Saida s = Roda("prefix", 2, "café é bom", "buscar é");
    EXPECT_EQ(s.status, 0) << s.err;
    ASSERT_FALSE(s.linhas.empty());
    EXPECT_EQ(s.linhas.back().substr(0, 10), "encontrado") << s.linhas.back();
    EXPECT_NE(s.legendas.back().find("é"), std::string::npos) << s.legendas.back();
    const Saida ausente = Roda("prefix", 2, "cafe", "buscar é");
    ASSERT_FALSE(ausente.linhas.empty());
    EXPECT_EQ(ausente.linhas.back().substr(0, 7), "ausente") << ausente.linhas.back();
}

struct Recusa {
    const char* nome;
    const char* tipo;
    int grau;
    const char* chaves;
    const char* comando;
};

class CommandLineRefusals : public ::testing::TestWithParam<Recusa> {};

TEST_P(CommandLineRefusals, SayWhyOnOneLineAndExitWith2) {
    const Recusa& r = GetParam();
    const Saida s = Roda(r.tipo, r.grau, r.chaves, r.comando);
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.linhas.empty());
    ASSERT_FALSE(s.err.empty());
    EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << s.err;
}

const Recusa Recusas[] = {
    {"unknown_kind", "rubro", 2, "1 2", "inserir 3"},
    {"degree_below_2", "btree", 1, "1 2", "inserir 3"},
    {"degree_above_20", "btree", 21, "1 2", "inserir 3"},
    {"key_not_a_number", "bst", 2, "1 2", "inserir 3x"},
    {"key_out_of_16_bits", "bst", 2, "1 2", "inserir 40000"},
    {"initial_key_not_a_number", "bst", 2, "1 dois", "inserir 3"},
    {"unknown_verb", "bst", 2, "1 2", "apagar 3"},
    {"empty_command", "bst", 2, "1 2", ""},
    {"insert_without_key", "bst", 2, "1 2", "inserir"},
    {"search_two_keys", "bst", 2, "1 2", "buscar 1 2"},
    {"rotation_of_absent_key", "bst", 2, "1 2", "rotacionar-esq 9"},
    {"rotation_in_b_tree", "btree", 2, "1 2", "rotacionar-esq 1"},
    {"prefix_search_without_character", "prefix", 2, "abc", "buscar"},
};

INSTANTIATE_TEST_SUITE_P(BadCommands, CommandLineRefusals, ::testing::ValuesIn(Recusas),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
