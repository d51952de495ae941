// SPDX-License-Identifier: GPL-3.0-or-later

// The AVL tree: shapes and factors worked out by hand, long random sequences against the rules
// and a multiset, the rotation commands, and the factor drawn (the captions of its cases are
// tested with the other captions, tests/render/legendas).
#include "avl.h"

#include "ambiente.h"
#include "gdi.h"
#include "regras.h"
#include "support/observado.h"
#include "support/passos_casos.h"
#include "support/small_stack.h"
#include "support/tree_dump.h"
#include "support/verifica.h"
#include "texto_arvore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The height and the factor after each key: "30 h2 -1".
std::string HFator(const CNo& n) {
    const auto& no = static_cast<const CNoAVL&>(n);
    const int f = FatorDeBalanco(&no);
    return "h" + std::to_string(no.Altura) + " " + (f > 0 ? "+" : "") + std::to_string(f);
}

std::string DumpAVL(const CArvoreAVL& t) {
    return tree_dump::Dump(t, HFator);
}

struct Exemplo {
    const char* nome;
    const char* insere;
    const char* deleta;
    const char* esperado;
};

class ExemplosAVL : public ::testing::TestWithParam<Exemplo> {};

TEST_P(ExemplosAVL, FormaAlturasEFatores) {
    const Exemplo& e = GetParam();
    CArvoreAVL t;
    tree_dump::InsertKeys(t, e.insere);
    for (int k : tree_dump::ParseKeys(e.deleta))
        t.Deleta(k);
    EXPECT_EQ(DumpAVL(t), e.esperado);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaAVL(t), &why)) << why;
    EXPECT_EQ(tree_dump::CheckLinks(t), "");
}

// Each case of insertion and deletion; the factor is height(right) - height(left).
INSTANTIATE_TEST_SUITE_P(
    Casos, ExemplosAVL,
    ::testing::Values(
        Exemplo{"insere_esquerda_esquerda", "30 20 10", "", "20 h2 0\n  L 10 h1 0\n  R 30 h1 0\n"},
        Exemplo{"insere_direita_direita", "10 20 30", "", "20 h2 0\n  L 10 h1 0\n  R 30 h1 0\n"},
        Exemplo{"insere_esquerda_direita", "30 10 20", "", "20 h2 0\n  L 10 h1 0\n  R 30 h1 0\n"},
        Exemplo{"insere_direita_esquerda", "10 30 20", "", "20 h2 0\n  L 10 h1 0\n  R 30 h1 0\n"},
        // The rotation deep in the tree leaves the root as it was.
        Exemplo{"insere_rotacao_abaixo_da_raiz", "50 30 70 20 10", "",
                "50 h3 -1\n  L 20 h2 0\n    L 10 h1 0\n    R 30 h1 0\n  R 70 h1 0\n"},
        Exemplo{"um_a_sete_cheia", "1 2 3 4 5 6 7", "",
                "4 h3 0\n  L 2 h2 0\n    L 1 h1 0\n    R 3 h1 0\n  R 6 h2 0\n    L 5 h1 0\n"
                "    R 7 h1 0\n"},
        Exemplo{"deleta_esquerda_esquerda", "30 20 40 10", "40",
                "20 h2 0\n  L 10 h1 0\n  R 30 h1 0\n"},
        // The left child balanced: one rotation, the subtree keeps its height.
        Exemplo{"deleta_esquerda_esquerda_filho_equilibrado", "30 20 40 10 25", "40",
                "20 h3 +1\n  L 10 h1 0\n  R 30 h2 -1\n    L 25 h1 0\n"},
        Exemplo{"deleta_direita_direita", "20 10 30 40", "10",
                "30 h2 0\n  L 20 h1 0\n  R 40 h1 0\n"},
        Exemplo{"deleta_esquerda_direita", "30 20 40 25", "40",
                "25 h2 0\n  L 20 h1 0\n  R 30 h1 0\n"},
        Exemplo{"deleta_direita_esquerda", "20 10 30 25", "10",
                "25 h2 0\n  L 20 h1 0\n  R 30 h1 0\n"},
        Exemplo{"deleta_com_dois_filhos", "20 10 30 25", "20",
                "25 h2 0\n  L 10 h1 0\n  R 30 h1 0\n"},
        // The Fibonacci tree of height 5: rotations at 11 and then at the root.
        Exemplo{"fibonacci_antes", "8 5 11 3 6 10 12 2 4 7 9 1", "",
                "8 h5 -1\n  L 5 h4 -1\n    L 3 h3 -1\n      L 2 h2 -1\n        L 1 h1 0\n"
                "      R 4 h1 0\n    R 6 h2 +1\n      R 7 h1 0\n  R 11 h3 -1\n    L 10 h2 -1\n"
                "      L 9 h1 0\n    R 12 h1 0\n"},
        Exemplo{"deleta_rebalanceia_dois_niveis", "8 5 11 3 6 10 12 2 4 7 9 1", "12",
                "5 h4 0\n  L 3 h3 -1\n    L 2 h2 -1\n      L 1 h1 0\n    R 4 h1 0\n"
                "  R 8 h3 0\n    L 6 h2 +1\n      R 7 h1 0\n    R 10 h2 0\n      L 9 h1 0\n"
                "      R 11 h1 0\n"},
        Exemplo{"deleta_tudo", "3 1 2", "1 2 3", "(empty)\n"},
        Exemplo{"deleta_ausente_nada_muda", "2 1 3", "7", "2 h2 0\n  L 1 h1 0\n  R 3 h1 0\n"},
        // Equal keys go right and may be turned left.
        Exemplo{"chaves_iguais", "5 5 5", "", "5 h2 0\n  L 5 h1 0\n  R 5 h1 0\n"}),
    [](const ::testing::TestParamInfo<Exemplo>& info) { return std::string(info.param.nome); });

// A "fator" step carries the node's new height in Chave and its factor in Valor.
TEST(PassosAVL, FatorTrazAlturaEFator) {
    passos_casos::Caso c{"", "avl", 0, "30 20", "inserir 10", {}};
    auto arvore = passos_casos::Prepara(c);
    passos_casos::CGravador g;
    passos_casos::Executa(c, *arvore, g);
    std::vector<std::pair<int, int>> fatores;
    for (const SPasso& p : g.Passos)
        if (p.Tipo == EPasso::Fator)
            fatores.emplace_back(p.Chave, p.Valor);
    EXPECT_EQ(fatores, (std::vector<std::pair<int, int>>{{2, -1}, {3, -2}}));
}

// Long sequences with keys in a small range, so that equal keys are common: the rules after
// every step, the keys against a multiset, and the height within the AVL bound.
class SequenciaAVL : public ::testing::TestWithParam<unsigned> {};

TEST_P(SequenciaAVL, RegrasEChavesAposCadaPasso) {
    std::mt19937 rng(GetParam());
    std::uniform_int_distribution<int> chave(-60, 60);
    std::uniform_int_distribution<int> acao(0, 9);
    CArvoreAVL t;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 3000; ++passo) {
        const int a = acao(rng);
        if (a < 5) {
            const int k = chave(rng);
            t.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        } else if (a < 8) {
            const int k = chave(rng);
            t.Deleta(k);
            auto it = ref.find(static_cast<std::int16_t>(k));
            if (it != ref.end())
                ref.erase(it);
        } else if (CNo* n = tree_dump::NoAleatorio(t, rng)) {
            ref.erase(ref.find(n->Chave));
            t.Deleta(n);
        }
        const SVerificacao v = VerificaAVL(t);
        std::string why;
        ASSERT_TRUE(Cumpre(v, &why)) << "step " << passo << ": " << why << "\n" << DumpAVL(t);
        ASSERT_EQ(tree_dump::InOrderKeys(t.Raiz), std::vector<int>(ref.begin(), ref.end()))
            << "step " << passo;
        ASSERT_LE(v.Altura, 1.4405 * std::log2(static_cast<double>(ref.size()) + 2) - 0.3277)
            << "step " << passo;
    }
}

// Rotation commands (each followed by AjustaAlturas, as the window does) mixed in: the balance
// may stay broken, but the heights stay right and the order and the keys hold. A rotation
// after an insertion in such a tree need not give the subtree its old height back, and the
// walk up must then go on (the tree fuzzer found it).
TEST_P(SequenciaAVL, RotacoesMisturadasMantemAlturasEOrdem) {
    std::mt19937 rng(GetParam() * 7919u + 3u);
    std::uniform_int_distribution<int> chave(-30, 30);
    std::uniform_int_distribution<int> acao(0, 9);
    CArvoreAVL t;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 3000; ++passo) {
        const int a = acao(rng);
        const int k = chave(rng);
        if (a < 4) {
            t.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        } else if (a < 6) {
            t.Deleta(k);
            if (auto it = ref.find(static_cast<std::int16_t>(k)); it != ref.end())
                ref.erase(it);
        } else if (CNo* n = tree_dump::NoAleatorio(t, rng)) {
            if (a < 8)
                t.LeftRotate(n);
            else
                t.RightRotate(n);
            t.AjustaAlturas(n);
        }
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaAVL(t), &why, {regra::Balanco}))
            << "step " << passo << ": " << why << "\n"
            << DumpAVL(t);
        ASSERT_EQ(tree_dump::InOrderKeys(t.Raiz), std::vector<int>(ref.begin(), ref.end()))
            << "step " << passo;
    }
}

INSTANTIATE_TEST_SUITE_P(InicioFixo, SequenciaAVL, ::testing::Values(1u, 7u, 42u, 2024u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "inicio_" + std::to_string(info.param);
                         });

// A rotation command breaks the balance, not the heights once AjustaAlturas ran; the rule
// names the node that lost it. Without AjustaAlturas the heights rule names the stale node.
TEST(RotacaoAVL, RegrasApontamOQueARotacaoQuebrou) {
    CArvoreAVL t;
    tree_dump::InsertKeys(t, "4 2 6 1 3 5 7");
    CNo* raiz = t.Raiz;
    t.LeftRotate(raiz);
    SVerificacao semAjuste = VerificaAVL(t);
    ASSERT_FALSE(semAjuste.Regra(regra::Alturas)->Cumprida);
    EXPECT_EQ(semAjuste.Regra(regra::Alturas)->No->Chave, 6);
    t.AjustaAlturas(raiz);
    const SVerificacao v = VerificaAVL(t);
    EXPECT_TRUE(v.Regra(regra::Alturas)->Cumprida) << v.Regra(regra::Alturas)->Detalhe;
    EXPECT_TRUE(v.Regra(regra::EmOrdem)->Cumprida);
    // 6 (4 (2 (1, 3), 5), 7): the root's left side is two levels taller.
    const SRegra* balanco = v.Regra(regra::Balanco);
    ASSERT_FALSE(balanco->Cumprida);
    EXPECT_EQ(balanco->No->Chave, 6);
    EXPECT_EQ(balanco->Detalhe, "sob 6: altura 3 à esquerda, 1 à direita");
    EXPECT_EQ(DumpAVL(t), "6 h4 -2\n  L 4 h3 -1\n    L 2 h2 0\n      L 1 h1 0\n      R 3 h1 0\n"
                          "    R 5 h1 0\n  R 7 h1 0\n");
    // Later insertions repair the path they walk: 8 goes right of 7 and the root turns back.
    t.Insere(8);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaAVL(t), &why)) << why << "\n" << DumpAVL(t);
}

// The first node in pre-order that breaks a rule is the one named.
TEST(RegrasAVL, PrimeiroNoQueFalhaEmPreOrdem) {
    CArvoreAVL t;
    tree_dump::InsertKeys(t, "4 2 6 1 3 5 7");
    static_cast<CNoAVL*>(t.Raiz->FilhoDir)->Altura = 5;
    static_cast<CNoAVL*>(t.Raiz->FilhoEsq->FilhoDir)->Altura = 2;
    const SVerificacao v = VerificaAVL(t);
    const SRegra* alturas = v.Regra(regra::Alturas);
    ASSERT_FALSE(alturas->Cumprida);
    EXPECT_EQ(alturas->No->Chave, 3);
    EXPECT_EQ(alturas->Detalhe, "3 guarda a altura 2, a sua é 1");
    // The factors come from the real heights: the balance still holds.
    EXPECT_TRUE(v.Regra(regra::Balanco)->Cumprida);
    EXPECT_EQ(Verifica(t).Regras.size(), 3u);
}

TEST(DeletaAVL, MarcadoApagadoDesfazAMarcaENuloNadaFaz) {
    CArvoreAVL t;
    tree_dump::InsertKeys(t, "1 2 3 4 5");
    const std::string antes = DumpAVL(t);
    t.Deleta(static_cast<CNo*>(nullptr));
    EXPECT_EQ(DumpAVL(t), antes);
    t.Marcado = t.Raiz;
    t.Raiz->Marcado = 1;
    t.Deleta(t.Marcado);
    EXPECT_EQ(t.Marcado, nullptr);
    EXPECT_TRUE(tree_dump::FlaggedNodes(t.Raiz).empty());
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaAVL(t), &why)) << why;
}

// A chain made by rotations: insertion, deletion and destruction must not recurse per level.
TEST(PilhaAVL, CadeiaAltaNaoEstouraAPilha) {
    small_stack::RunWithSmallStack([] {
        const int n = 20000;
        auto t = std::make_unique<CArvoreAVL>();
        for (int k = 0; k < n; ++k)
            t->Insere(k);
        CNo* no = t->Raiz;
        while (no != nullptr) {
            if (no->FilhoEsq != nullptr) {
                t->RightRotate(no);
                t->AjustaAlturas(no);
                no = no->Pai;
            } else {
                no = no->FilhoDir;
            }
        }
        EXPECT_EQ(VerificaAVL(*t).Altura, n);
        t->Insere(n);
        t->Deleta(n / 2);
        t->Deleta(t->Raiz);
        EXPECT_EQ(VerificaAVL(*t).Nos, n - 1);
        t.reset();
    });
}

// The factor is written right of the box, after the key, in the box's colours.
TEST(DesenhoAVL, FatorAoLadoDaCaixa) {
    CAmbiente esquema(256);
    CAmbiente* anterior = Ambiente;
    Ambiente = &esquema;
    const int vivos = GdiLiveObjects();
    HDC dc = CreateRasterDC(300, 100);
    SetRecording(dc, true);
    CArvoreAVL t;
    tree_dump::InsertKeys(t, "20 10");
    t.Mostra(dc, RECT{0, 0, 300, 100});
    std::vector<std::string> textos;
    for (const DrawRecord& r : Recorded(dc))
        if (r.op == DrawOp::DrawText || r.op == DrawOp::TextOut)
            textos.push_back(r.text);
    // Each box writes its key twice (shadow, then text) and then its factor.
    EXPECT_EQ(textos, (std::vector<std::string>{"20", "20", "-1", "10", "10", "0"}));
    DeleteDC(dc);
    EXPECT_EQ(GdiLiveObjects(), vivos);
    Ambiente = anterior;
}

// Listened to or not, the tree goes through the same shapes: the steps told are those taken.
TEST(Observado, MesmaArvoreComOuSemObservador) {
    observado::MesmaArvoreComOuSemObservador<CArvoreAVL>(99u);
}

} // namespace
