// SPDX-License-Identifier: GPL-3.0-or-later

// The code table of the prefix-code tree: codes read off the tree, the figures of the text, and
// the characters a reader cannot see.
#include "codigos.h"

#include "prefix.h"
#include "regras.h"
#include "texto_arvore.h"

#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

// Inserts the text one character at a time, then a 0, which is the only insertion when the text is
// empty. The cast keeps a byte above 127 from turning into a negative number where char is signed.
void Monta(CPrefix& p, const std::string& texto) {
    for (char c : texto)
        p.Insere(static_cast<unsigned char>(c));
    p.Insere(0);
}

// The depth of every leaf, by character, walking the tree itself.
std::map<unsigned char, std::size_t> Profundidades(const CPrefix& p) {
    std::map<unsigned char, std::size_t> out;
    for (const CNo* n : tree_dump::PreOrder(p.Raiz)) {
        if (!n->EFolha())
            continue;
        // Climbing the parent links counts the edges to the root without using the code table, so
        // it can be compared with the code lengths. A leaf that is itself the root gets 0, the
        // length of an empty code.
        std::size_t d = 0;
        for (const CNo* a = n; a->Pai != nullptr; a = a->Pai)
            ++d;
        out[static_cast<unsigned char>(n->Satelite.Indice)] = d;
    }
    return out;
}

// Shannon entropy in bits per character. The cast forces real division: 5 / 11 would be 0 in
// integers. Counts must be above zero, since log2(0) would turn the sum into NaN.
double Entropia(const std::map<char, int>& contagens, int total) {
    double h = 0;
    for (const auto& [c, n] : contagens)
        h -= n / static_cast<double>(total) * std::log2(n / static_cast<double>(total));
    return h;
}

// Reads the encoded text back with the table's codes alone: a prefix code gives the text again.
std::string Decodifica(const STabelaCodigos& t) {
    std::string texto;
    std::string atual;
    // Bits are gathered until they equal some code, and the first match can be taken at once
    // because no code begins another. An empty code never matches, as `atual` holds at least one
    // bit here.
    for (char bit : t.Codificado) {
        atual += bit;
        for (const SLinhaCodigo& l : t.Linhas)
            if (l.Codigo == atual) {
                texto += static_cast<char>(l.Caractere);
                atual.clear();
                break;
            }
    }
    // Bits still waiting at the end mean that the text stopped inside a code.
    EXPECT_EQ(atual, "") << "bits left over";
    return texto;
}

TEST(TabelaCodigos, AbracadabraAgainstAnIndependentHuffmanAndTheEntropy) {
    CPrefix p;
    Monta(p, "abracadabra");
    const STabelaCodigos t = TabelaDeCodigos(p);
    ASSERT_EQ(t.Linhas.size(), 5u);
    const std::map<unsigned char, std::size_t> prof = Profundidades(p);
    const std::map<char, int> esperadas{{'a', 5}, {'b', 2}, {'r', 2}, {'c', 1}, {'d', 1}};
    for (const SLinhaCodigo& l : t.Linhas) {
        SCOPED_TRACE(std::string(1, static_cast<char>(l.Caractere)));
        EXPECT_EQ(l.Contagem, esperadas.at(static_cast<char>(l.Caractere)));
        EXPECT_EQ(l.Codigo.size(), prof.at(l.Caractere));
        EXPECT_TRUE(l.TemFolha);
    }
    // The most frequent first.
    EXPECT_EQ(t.Linhas[0].Caractere, 'a');
    EXPECT_EQ(t.Linhas[0].Codigo.size(), 1u);
    EXPECT_EQ(t.Caracteres, 11);
    EXPECT_EQ(t.BitsFixos, 88);
    // Joining the smallest counts 1+1, 2+2, 2+4 and 5+6 gives sums 2, 4, 6 and 11, so the least
    // possible total is 23 bits, against 11 x 8 = 88 at fixed length.
    EXPECT_EQ(t.BitsCodigo, CustoHuffman(ContagensDe("abracadabra")));
    EXPECT_EQ(t.BitsCodigo, 23);
    ASSERT_TRUE(t.Definida);
    EXPECT_DOUBLE_EQ(t.Razao, 23.0 / 88.0);
    EXPECT_DOUBLE_EQ(t.Media, 23.0 / 11.0);
    EXPECT_NEAR(t.Entropia, Entropia(esperadas, 11), 1e-12);
    EXPECT_NEAR(t.Entropia, 2.04, 0.005);
    // No prefix code can average fewer bits than the entropy: 23 / 11 is about 2.09, above 2.04.
    EXPECT_GE(t.Media, t.Entropia);
    EXPECT_EQ(t.Codificado.size(), 23u);
    EXPECT_EQ(Decodifica(t), "abracadabra");
}

// With one distinct character the root is the leaf, so its path has no edges and the code is
// empty.
TEST(TabelaCodigos, OneCharacterHasAnEmptyCodeAndNoRatio) {
    CPrefix p;
    Monta(p, "zzzz");
    const STabelaCodigos t = TabelaDeCodigos(p);
    ASSERT_EQ(t.Linhas.size(), 1u);
    EXPECT_EQ(t.Linhas[0].Codigo, "");
    EXPECT_EQ(t.Linhas[0].Contagem, 4);
    EXPECT_EQ(t.BitsFixos, 32);
    EXPECT_EQ(t.BitsCodigo, 0);
    EXPECT_FALSE(t.Definida);
    EXPECT_EQ(t.Entropia, 0.0);
    // The comparison above also accepts -0.0, so the sign bit is looked at separately.
    EXPECT_FALSE(std::signbit(t.Entropia));
    EXPECT_EQ(t.Codificado, "");
}

TEST(TabelaCodigos, EmptyText) {
    CPrefix p;
    Monta(p, "");
    const STabelaCodigos t = TabelaDeCodigos(p);
    EXPECT_TRUE(t.Linhas.empty());
    EXPECT_EQ(t.Caracteres, 0);
    EXPECT_FALSE(t.Definida);
    // With no characters the mean must be a plain 0, not the NaN of 0 / 0.
    EXPECT_EQ(t.Media, 0.0);
}

TEST(TabelaCodigos, BlanksTabsAndLineEndsAreCountedAndShownVisibly) {
    CPrefix p;
    Monta(p, "a b\tc\r\nd \n");
    const STabelaCodigos t = TabelaDeCodigos(p);
    std::map<unsigned char, int> contagens;
    for (const SLinhaCodigo& l : t.Linhas)
        contagens[l.Caractere] = l.Contagem;
    EXPECT_EQ(contagens[' '], 2);
    EXPECT_EQ(contagens['\n'], 2);
    EXPECT_EQ(contagens['\t'], 1);
    EXPECT_EQ(contagens['\r'], 1);
    // Carriage return and line feed count as two characters: 2 spaces, 2 line feeds and 6 single
    // ones make 10.
    EXPECT_EQ(t.Caracteres, 10);
    EXPECT_EQ(Decodifica(t), "a b\tc\r\nd \n");
    EXPECT_EQ(t.BitsCodigo, CustoHuffman(ContagensDe("a b\tc\r\nd \n")));
}

TEST(TabelaCodigos, VisibleForms) {
    // Above 127 the expected forms follow Windows-1252: 0xE9 is é and 0x80 is €, while 0x81 has no
    // character there and is shown as its number in brackets.
    const struct {
        unsigned char c;
        const char* forma;
    } casos[] = {{' ', "␣"},     {'\t', "⇥"}, {'\n', "↵"}, {'\r', "␍"}, {1, "[1]"},
                 {127, "[127]"}, {'x', "x"},  {0xE9, "é"}, {0x80, "€"}, {0x81, "[129]"}};
    for (const auto& c : casos)
        EXPECT_EQ(FormaVisivel(c.c), c.forma) << int(c.c);
}

TEST(TabelaCodigos, RotatedTreeGivesTheNewPaths) {
    CPrefix p;
    Monta(p, "abracadabra");
    // The rotation changes the leaves' depths, so the codes must come from the tree's present
    // shape. The text still has to decode.
    p.LeftRotate(p.Raiz);
    const STabelaCodigos t = TabelaDeCodigos(p);
    const std::map<unsigned char, std::size_t> prof = Profundidades(p);
    long long total = 0;
    for (const SLinhaCodigo& l : t.Linhas) {
        EXPECT_EQ(l.Codigo.size(), prof.at(l.Caractere));
        total += l.Contagem * static_cast<long long>(l.Codigo.size());
    }
    EXPECT_EQ(t.BitsCodigo, total);
    EXPECT_GT(t.BitsCodigo, 23); // no longer optimal
    EXPECT_EQ(Decodifica(t), "abracadabra");
}

// A code tree as tall as one can be (a 509-node chain, each inner node with one leaf): every
// code is read off in one walk, the leaf at depth d getting d - 1 ones and a zero, and the
// encoded text is their sum.
TEST(TabelaCodigos, TheTallestCodeTreeGivesEveryCode) {
    std::string texto = "arvore prefix\ntexto ";
    static constexpr char Hex[] = "0123456789abcdef";
    // Each value from 1 to 255 goes in once, as two hexadecimal digits, so every count is 1.
    for (int c = 1; c <= 255; ++c) {
        texto += Hex[c >> 4];
        texto += Hex[c & 15];
    }
    texto += '\n';
    // Each turn adds an inner node and its leaf: 254 pairs and the last leaf make 509 nodes.
    for (int c = 1; c < 255; ++c)
        texto += "n 1 ed p\nn 1 - c" + std::to_string(c) + "\n";
    texto += "n 1 - c255\nfim\n";
    std::size_t pos = 0;
    std::string erro;
    std::unique_ptr<CArvoreBinaria> arvore(LeArvore(texto, pos, erro));
    ASSERT_NE(arvore, nullptr) << erro;
    const STabelaCodigos t = TabelaDeCodigos(static_cast<const CPrefix&>(*arvore));
    ASSERT_EQ(t.Linhas.size(), 255u);
    std::size_t bits = 0;
    for (const SLinhaCodigo& l : t.Linhas) {
        const std::size_t c = l.Caractere;
        const std::string esperado = c == 255 ? std::string(254, '1')
                                              : std::string(c - 1, '1') + "0";
        EXPECT_EQ(l.Codigo, esperado) << c;
        bits += esperado.size();
    }
    EXPECT_EQ(t.Codificado.size(), bits);
    // The first two characters have codes 0 and 10.
    EXPECT_EQ(t.Codificado.substr(0, 3), "010");
    // One node more than a code tree can have is not one this program made.
    pos = 0;
    EXPECT_EQ(LeArvore(texto.substr(0, texto.find("n 1 - c255")) + "n 1 ed p\nn 1 - c255\n"
                                                                   "n 1 - c7\nfim\n",
                       pos, erro),
              nullptr);
    // Character 7 is already a leaf elsewhere, so the message is checked to show that the number
    // of nodes caused the refusal.
    EXPECT_NE(erro.find("nós demais"), std::string::npos) << erro;
}

} // namespace
