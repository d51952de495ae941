// SPDX-License-Identifier: GPL-3.0-or-later

// Generated keys: the count, the range, distinctness and each order, and never more than the
// entry field holds.
#include "gera_chaves.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace {

std::vector<int> Chaves(const std::string& texto) {
    std::istringstream in(texto);
    std::vector<int> v;
    for (int k; in >> k;)
        v.push_back(k);
    return v;
}

TEST(GeraChaves, QuantasNaFaixaEDistintas) {
    std::mt19937 rng(7);
    const SChavesGeradas r = GeraChaves({20, 1, 99, true, EOrdemChaves::Aleatoria}, rng);
    const std::vector<int> v = Chaves(r.Texto);
    EXPECT_EQ(r.Geradas, 20);
    ASSERT_EQ(v.size(), 20u);
    EXPECT_EQ(std::set<int>(v.begin(), v.end()).size(), 20u);
    for (int k : v) {
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 99);
    }
    EXPECT_FALSE(std::is_sorted(v.begin(), v.end()));
    EXPECT_EQ(r.Texto.find("  "), std::string::npos);
}

TEST(GeraChaves, MesmaPartidaMesmasChavesOutraPartidaOutras) {
    std::mt19937 a(3), b(3), c(4);
    const SOpcoesChaves o{15, -50, 50, false, EOrdemChaves::Aleatoria};
    const std::string x = GeraChaves(o, a).Texto;
    EXPECT_EQ(GeraChaves(o, b).Texto, x);
    EXPECT_NE(GeraChaves(o, c).Texto, x);
}

TEST(GeraChaves, Ordens) {
    for (int partida = 1; partida < 20; ++partida) {
        std::mt19937 a(partida), b(partida), c(partida);
        const auto cres = Chaves(GeraChaves({12, 1, 99, true, EOrdemChaves::Crescente}, a).Texto);
        const auto decr = Chaves(GeraChaves({12, 1, 99, true, EOrdemChaves::Decrescente}, b).Texto);
        const auto zig = Chaves(GeraChaves({12, 1, 99, true, EOrdemChaves::ZigueZague}, c).Texto);
        EXPECT_TRUE(std::is_sorted(cres.begin(), cres.end()));
        EXPECT_TRUE(std::is_sorted(decr.rbegin(), decr.rend()));
        // The same keys drawn; the zigzag alternates the smallest and largest left.
        EXPECT_EQ(std::vector<int>(decr.rbegin(), decr.rend()), cres);
        ASSERT_EQ(zig.size(), cres.size());
        for (std::size_t i = 0; i < zig.size(); ++i)
            EXPECT_EQ(zig[i], i % 2 == 0 ? cres[i / 2] : cres[cres.size() - 1 - i / 2]);
    }
}

TEST(GeraChaves, CabemNaEntrada) {
    std::mt19937 rng(1);
    // 60 keys of six characters do not fit in 149: as many as fit, and the result says so.
    const SChavesGeradas r = GeraChaves({60, -32768, -10000, false, EOrdemChaves::Aleatoria}, rng);
    EXPECT_EQ(r.Pedidas, 60);
    EXPECT_LT(r.Geradas, 60);
    EXPECT_EQ(static_cast<int>(Chaves(r.Texto).size()), r.Geradas);
    EXPECT_LE(r.Texto.size(), 149u);
    EXPECT_GT(r.Texto.size(), 149u - 7);
}

// Keys of five characters fill the 149 exactly: 25 keys and 24 blanks.
TEST(GeraChaves, EnchemAEntradaAteOUltimoCaractere) {
    std::mt19937 rng(1);
    const SChavesGeradas r = GeraChaves({60, 10000, 10000, false, EOrdemChaves::Aleatoria}, rng);
    EXPECT_EQ(r.Pedidas, 60);
    EXPECT_EQ(r.Geradas, 25);
    EXPECT_EQ(r.Texto.size(), 149u);
    EXPECT_EQ(Chaves(r.Texto), std::vector<int>(25, 10000));
}

TEST(GeraChaves, FaixaMenorQueAQuantidadeDistinta) {
    std::mt19937 rng(1);
    const SChavesGeradas r = GeraChaves({10, 5, 7, true, EOrdemChaves::Crescente}, rng);
    EXPECT_EQ(r.Texto, "5 6 7");
    EXPECT_EQ(r.Geradas, 3);
    EXPECT_EQ(r.Pedidas, 10);
}

TEST(GeraChaves, TextoParaPrefixo) {
    std::mt19937 rng(2);
    EXPECT_FALSE(GeraFrase(rng).empty());
}

// "Uma palavra ao acaso" made non-words ("ssulaonl"): every word drawn is a word of the list the
// build took them from (Debian's wbrazilian where installed, else the list in resources), of 6
// to 14 letters, and the draws differ.
TEST(GeraChaves, PalavraAoAcasoEhUmaPalavraPortuguesa) {
    std::set<std::string> lista;
    const std::string dicionario = "/usr/share/dict/brazilian";
    const std::string recursos =
        std::string(__FILE__).substr(0, std::string(__FILE__).rfind("tests/shell/chaves/")) +
        "resources/palavras/palavras.txt";
    for (const std::string& arquivo : {dicionario, recursos}) {
        std::ifstream f(arquivo);
        for (std::string linha; std::getline(f, linha);)
            lista.insert(linha);
    }
    ASSERT_FALSE(lista.empty());
    std::mt19937 rng(3);
    std::set<std::string> vistas;
    for (int i = 0; i < 50; ++i) {
        const std::string p = GeraPalavra(rng);
        EXPECT_TRUE(lista.count(p) == 1) << p << " is no word of the list";
        const QString letras = QString::fromUtf8(p.c_str());
        EXPECT_GE(letras.size(), 6) << p;
        EXPECT_LE(letras.size(), 14) << p;
        EXPECT_EQ(letras, letras.toLower()) << p;
        vistas.insert(p);
    }
    EXPECT_GT(vistas.size(), 10u);
}

} // namespace
