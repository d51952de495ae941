// --passos: the hand-worked step tables through the command line's output, and its refusals.
#include "linha_comando.h"
#include "support/passos_casos.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using passos_casos::Caso;

struct Saida {
    int status;
    std::vector<std::string> linhas; // "identifier keys", as the tables write them
    std::vector<std::string> legendas;
    std::string err;
};

Saida Roda(const std::string& tipo, int grau, const std::string& chaves,
           const std::string& comando) {
    SOpcoesArvore o;
    o.Tipo = tipo;
    o.Grau = grau;
    o.Chaves = chaves;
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
        s.legendas.push_back(linha.substr(t2 + 1));
    }
    return s;
}

class CommandLineSteps : public ::testing::TestWithParam<Caso> {};

TEST_P(CommandLineSteps, PrintTheStepsWorkedOutByHand) {
    const Caso& c = GetParam();
    const Saida s = Roda(c.tipo, c.grau == 0 ? 2 : c.grau, c.chaves, c.comando);
    EXPECT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(s.err, "");
    EXPECT_EQ(s.linhas, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CommandLineSteps, ::testing::ValuesIn(passos_casos::Casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CommandLineSteps, EachLineCarriesTheCaption) {
    const Saida s = Roda("bst", 2, "50 30 70 20 40 60 80", "inserir 35");
    ASSERT_EQ(s.legendas.size(), 4u);
    EXPECT_EQ(s.legendas[0], "35 < 50: desce à esquerda");
    EXPECT_EQ(s.legendas[3], "Liga 35 à esquerda de 40");
}

TEST(CommandLineSteps, SeveralKeysAreRunInOrder) {
    const Saida s = Roda("bst", 2, "50", "inserir 30 70");
    EXPECT_EQ(s.linhas, (std::vector<std::string>{"compara 50", "liga 30,50", "compara 50",
                                                  "liga 70,50"}));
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
    {"unknown_kind", "avl", 2, "1 2", "inserir 3"},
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
