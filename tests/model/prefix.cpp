// SPDX-License-Identifier: GPL-3.0-or-later

#include "prefix.h"

#include "ambiente.h"
#include "gdi.h"
#include "support/tree_dump.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Hands a text (UTF-8 in the test source, Windows-1252 as the window passes it) to the tree one
// unsigned code at a time, then the terminating 0, as the tree window does.
void Monta(CPrefix& p, std::string_view utf8) {
    for (unsigned char c : Cp1252FromUtf8(utf8))
        p.Insere(c);
    p.Insere(0);
}

std::array<int, 256> Contagens(std::string_view cp1252) {
    std::array<int, 256> c{};
    for (unsigned char ch : cp1252)
        ++c[ch];
    return c;
}

// A leaf shows its character quoted, or its code when it is not printable ASCII.
std::string Caractere(const CNo& n) {
    if (!n.EFolha())
        return "";
    const int c = static_cast<unsigned char>(n.Satelite.Indice);
    if (c >= 32 && c < 127)
        return std::string("'") + static_cast<char>(c) + "'";
    std::string codigo = "#";
    codigo += std::to_string(c);
    return codigo;
}

using tree_dump::NoAleatorio;

struct Exemplo {
    const char* nome;
    const char* texto; // UTF-8
    const char* esperado;
};

class ExemplosPrefix : public ::testing::TestWithParam<Exemplo> {};

TEST_P(ExemplosPrefix, ArvoreDoTexto) {
    const Exemplo& e = GetParam();
    CPrefix p;
    Monta(p, e.texto);
    EXPECT_EQ(tree_dump::Dump(p, Caractere), e.esperado);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaPrefix(p, Contagens(Cp1252FromUtf8(e.texto))), &why)) << why;
}

// Worked out by hand from the heap's order: entries go in by ascending code, equal counts leave
// in the heap's own order (for mississippi s before i), the first extracted becomes bit 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExemplosPrefix,
    ::testing::Values(
        Exemplo{"abracadabra", "abracadabra",
                "11\n  L 5 'a'\n  R 6\n    L 2 'b'\n    R 4\n      L 2 'r'\n      R 2\n"
                "        L 1 'c'\n        R 1 'd'\n"},
        Exemplo{"mississippi", "mississippi",
                "11\n  L 4 'i'\n  R 7\n    L 3\n      L 1 'm'\n      R 2 'p'\n    R 4 's'\n"},
        Exemplo{"aab", "aab", "3\n  L 1 'b'\n  R 2 'a'\n"},
        Exemplo{"ab", "ab", "2\n  L 1 'a'\n  R 1 'b'\n"},
        Exemplo{"aaaa_uma_folha", "aaaa", "4 'a'\n"},
        Exemplo{"espaco_conta", "a a", "3\n  L 1 ' '\n  R 2 'a'\n"},
        Exemplo{"e_agudo_codigo_233", "é", "1 #233\n"},
        Exemplo{"e_agudo_depois_de_a", "aé", "2\n  L 1 'a'\n  R 1 #233\n"},
        Exemplo{"texto_vazio", "", "(empty)\n"}),
    [](const ::testing::TestParamInfo<Exemplo>& info) { return std::string(info.param.nome); });

TEST(MontaPrefix, ContagensZeradasEntreConstrucoes) {
    CPrefix p;
    for (unsigned char c : std::string("aab"))
        EXPECT_EQ(p.Insere(c), nullptr);
    EXPECT_EQ(p.Freq[int{'a'}], 2);
    EXPECT_EQ(p.Freq[int{'b'}], 1);
    EXPECT_EQ(p.Raiz, nullptr); // counting builds nothing
    // Codes outside 1..255 are not counted.
    p.Insere(-1);
    p.Insere(256);
    EXPECT_EQ(p.Freq[255], 0);
    p.Insere(0);
    const std::string primeira = tree_dump::Dump(p, Caractere);
    EXPECT_EQ(primeira, "3\n  L 1 'b'\n  R 2 'a'\n");
    Monta(p, "aab");
    EXPECT_EQ(tree_dump::Dump(p, Caractere), primeira);
    Monta(p, "ab");
    Monta(p, "ab");
    EXPECT_EQ(tree_dump::Dump(p, Caractere), "2\n  L 1 'a'\n  R 1 'b'\n");
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaPrefix(p, Contagens("ab")), &why)) << why;
    // An empty text after a tree leaves an empty tree.
    Monta(p, "");
    EXPECT_EQ(p.Raiz, nullptr);
}

TEST(MontaPrefix, ConstruirComNoMarcadoNaoDeixaMarca) {
    CPrefix p;
    Monta(p, "abracadabra");
    p.Marcado = p.Raiz->FilhoDir;
    p.Marcado->Marcado = 1;
    Monta(p, "abracadabra");
    EXPECT_EQ(p.Marcado, nullptr);
    EXPECT_TRUE(tree_dump::FlaggedNodes(p.Raiz).empty());
}

// Random texts of up to 999 characters over alphabets of every size, with skewed counts: each
// tree carries the text's counts and is an optimal code. One tree object serves every build.
class SequenciaPrefix : public ::testing::TestWithParam<unsigned> {};

TEST_P(SequenciaPrefix, ArvoreOtimaParaTextosAleatorios) {
    std::mt19937 rng(GetParam());
    CPrefix p;
    for (int rodada = 0; rodada < 300; ++rodada) {
        const int alfabeto = std::uniform_int_distribution<int>(1, 255)(rng);
        const int tamanho = std::uniform_int_distribution<int>(0, 999)(rng);
        std::geometric_distribution<int> salto(
            std::uniform_real_distribution<double>(0.02, 0.6)(rng));
        const int base = std::uniform_int_distribution<int>(1, 255)(rng);
        std::string texto;
        for (int i = 0; i < tamanho; ++i)
            texto += static_cast<char>(1 + (base + salto(rng) % alfabeto) % 255);
        for (unsigned char c : texto)
            p.Insere(c);
        p.Insere(0);
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaPrefix(p, Contagens(texto)), &why))
            << "round " << rodada << ": " << why;
    }
}

// Rotations, deletions of random nodes and of keys, and rebuilds: the links hold, no node is
// lost or left over, nothing crashes (the sanitizer build adds: nothing leaked or freed twice).
TEST_P(SequenciaPrefix, RotacoesEDelecoesMisturadas) {
    std::mt19937 rng(GetParam() * 13u + 5u);
    std::uniform_int_distribution<int> acao(0, 11);
    std::uniform_int_distribution<int> letra('a', 'h');
    CPrefix p;
    std::size_t esperado = 0;
    std::array<int, 256> distintos{}; // codes counted since the last build
    for (int passo = 0; passo < 3000; ++passo) {
        const int a = acao(rng);
        if (a < 2) {
            std::string texto(std::uniform_int_distribution<int>(0, 40)(rng), ' ');
            for (char& c : texto) {
                c = static_cast<char>(letra(rng));
                distintos[static_cast<unsigned char>(c)] = 1;
            }
            Monta(p, texto);
            int qtd = 0;
            for (int& d : distintos) {
                qtd += d;
                d = 0;
            }
            esperado = qtd == 0 ? 0 : static_cast<std::size_t>(2 * qtd - 1);
        } else if (a < 4) {
            // Counted for the next build; the tree does not change.
            const int c = letra(rng);
            p.Insere(c);
            distintos[c] = 1;
        } else if (a < 6) {
            if (CNo* n = NoAleatorio(p, rng)) {
                p.Deleta(n);
                --esperado;
            }
        } else if (a < 7) {
            // Deletion by key descends over the counts as a search tree does (a search looks
            // for a character instead).
            const int k = std::uniform_int_distribution<int>(1, 12)(rng);
            if (p.Raiz != nullptr && p.Busca(p.Raiz, k)->Chave == k)
                --esperado;
            p.Deleta(k);
        } else if (a < 8) {
            if (p.Marcado != nullptr)
                p.Marcado->Marcado = 0;
            p.Marcado = NoAleatorio(p, rng);
            if (p.Marcado != nullptr)
                p.Marcado->Marcado = 1;
        } else if (a < 10) {
            p.LeftRotate(NoAleatorio(p, rng));
        } else {
            p.RightRotate(NoAleatorio(p, rng));
        }
        ASSERT_EQ(tree_dump::CheckLinks(p), "") << "step " << passo;
        ASSERT_EQ(static_cast<std::size_t>(Verifica(p).Nos), esperado) << "step " << passo;
    }
}

INSTANTIATE_TEST_SUITE_P(InicioFixo, SequenciaPrefix, ::testing::Values(1u, 2u, 3u, 42u, 2024u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "inicio_" + std::to_string(info.param);
                         });

// Leaf and inner boxes with their labels as recorded by the surface, in both palettes, marked
// and not; every drawing object is gone afterwards.
TEST(DesenhoPrefix, FolhasENosInternos) {
    for (int qtdCores : {16, 256}) {
        CAmbiente esquema(qtdCores);
        CAmbiente* anterior = Ambiente;
        Ambiente = &esquema;
        struct Caso {
            const char* nome;
            int codigo; // leaf character; 0 for an inner node
            int marcado;
            const char* rotulo;
            COLORREF texto;
            COLORREF fundo;
        };
        const Caso casos[] = {
            {"folha", 'a', 0, "a:5", esquema.CorPrefixFolhaT, esquema.CorPrefixFolhaF},
            {"folha_marcada", 'a', 1, "a:5", esquema.CorPrefixFolhaF, esquema.CorPrefixFolhaT},
            // The blank as the open box, which only the surface's UTF-8 text can draw.
            {"folha_espaco", ' ', 0, "\xE2\x90\xA3:5", esquema.CorPrefixFolhaT,
             esquema.CorPrefixFolhaF},
            {"folha_e_agudo", 233, 0, "\xE9:5", esquema.CorPrefixFolhaT, esquema.CorPrefixFolhaF},
            {"interno", 0, 0, "5", esquema.CorPrefixNoT, esquema.CorPrefixNoF},
            {"interno_marcado", 0, 1, "5", esquema.CorPrefixNoF, esquema.CorPrefixNoT},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(qtdCores) + " colours, " + c.nome);
            const int vivos = GdiLiveObjects();
            HDC dc = CreateRasterDC(300, 120);
            SetTextColor(dc, RGB(1, 2, 3));
            SetRecording(dc, true);
            // The surface's own font, as a text drawn before the node shows it.
            TextOut(dc, 0, 0, "x", 1);
            const DrawRecord antes = Recorded(dc).front();

            SSatelite s;
            s.Indice = static_cast<std::int16_t>(c.codigo);
            CNoPrefix no(5, s), esq(2), dir(3);
            if (c.codigo == 0) {
                no.FilhoEsq = &esq;
                no.FilhoDir = &dir;
            }
            no.Marcado = static_cast<std::int16_t>(c.marcado);
            const RECT r{100, 20, 130, 40};
            no.DesenhaNo(dc, "5", r);
            no.FilhoEsq = no.FilhoDir = nullptr;

            std::vector<DrawRecord> caixas, textos, rotulos;
            for (std::size_t i = 1; i < Recorded(dc).size(); ++i) {
                const DrawRecord& d = Recorded(dc)[i];
                if (d.op == DrawOp::Rectangle)
                    caixas.push_back(d);
                else if (d.op == DrawOp::DrawText)
                    textos.push_back(d);
                else if (d.op == DrawOp::TextOut)
                    rotulos.push_back(d);
            }
            // Leaves widen the box by 4 on each side, inner nodes narrow it by 2.
            const int esquerda = c.codigo != 0 ? 96 : 102;
            const int direita = c.codigo != 0 ? 134 : 128;
            ASSERT_EQ(caixas.size(), 2u);
            ASSERT_EQ(textos.size(), 2u);
            EXPECT_EQ(caixas[1].x1, esquerda);
            EXPECT_EQ(caixas[1].x2, direita);
            EXPECT_EQ(caixas[1].y1, 20);
            EXPECT_EQ(caixas[1].y2, 40);
            EXPECT_EQ(caixas[1].brushColor, c.fundo);
            EXPECT_EQ(textos[1].text, c.rotulo);
            EXPECT_EQ(textos[1].unicode, c.codigo == ' '); // every other label Windows-1252
            EXPECT_EQ(textos[0].text, textos[1].text);     // its shadow
            EXPECT_EQ(textos[1].x1, esquerda);
            EXPECT_EQ(textos[1].x2, direita);
            EXPECT_EQ(textos[1].textColor, c.texto);
            if (c.codigo != 0) {
                EXPECT_TRUE(rotulos.empty());
            } else {
                // "0" and "1" just below the box's lower corners, in the surface's own font and
                // text colour, over the transparent background MostraTexto leaves.
                ASSERT_EQ(rotulos.size(), 2u);
                EXPECT_EQ(rotulos[0].text, "0");
                EXPECT_EQ(rotulos[0].x1, 94);
                EXPECT_EQ(rotulos[0].y1, 40);
                EXPECT_EQ(rotulos[1].text, "1");
                EXPECT_EQ(rotulos[1].x1, 132);
                EXPECT_EQ(rotulos[1].y1, 40);
                for (const DrawRecord& d : rotulos) {
                    EXPECT_EQ(d.textColor, RGB(1, 2, 3));
                    EXPECT_EQ(d.bkMode, TRANSPARENT);
                    EXPECT_EQ(d.fontFace, antes.fontFace);
                    EXPECT_EQ(d.fontHeight, antes.fontHeight);
                }
            }
            DeleteDC(dc);
            EXPECT_EQ(GdiLiveObjects(), vivos);
        }
        Ambiente = anterior;
    }
}

// The whole tree of "a a" drawn through the tree: the space's leaf reads "␣:1" (not ":1", as a
// blank drawn as itself read).
TEST(DesenhoPrefix, ArvoreComEspaco) {
    CAmbiente esquema(256);
    CAmbiente* anterior = Ambiente;
    Ambiente = &esquema;
    const int vivos = GdiLiveObjects();
    {
        CPrefix p;
        Monta(p, "a a");
        HDC dc = CreateRasterDC(400, 200);
        SetRecording(dc, true);
        p.Mostra(dc, RECT{10, 0, 390, 200});
        std::vector<std::string> rotulos, bits;
        for (const DrawRecord& d : Recorded(dc)) {
            // The black copy one pixel off is the text's shadow; keep the coloured text.
            if (d.op == DrawOp::DrawText && d.textColor != RGB(0, 0, 0))
                rotulos.push_back(d.text);
            if (d.op == DrawOp::TextOut)
                bits.push_back(d.text);
        }
        EXPECT_EQ(rotulos, (std::vector<std::string>{"3", "\xE2\x90\xA3:1", "a:2"}));
        EXPECT_EQ(bits, (std::vector<std::string>{"0", "1"}));
        DeleteDC(dc);
    }
    EXPECT_EQ(GdiLiveObjects(), vivos);
    Ambiente = anterior;
}

} // namespace
