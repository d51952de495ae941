// SPDX-License-Identifier: GPL-3.0-or-later

// The splay tree: each splay step and the deletion's join worked out by hand, every access
// bringing its node to the root, and long random sequences against the rules and a multiset.
#include "splay.h"

#include "regras.h"
#include "support/observado.h"
#include "support/passos_casos.h"
#include "support/small_stack.h"
#include "support/tree_dump.h"
#include "support/verifica.h"
#include "texto_arvore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Dump(const CArvoreBinaria& t) {
    return tree_dump::Dump(t);
}

std::unique_ptr<CArvoreSplay> DoTexto(const std::string& texto) {
    std::size_t pos = 0;
    std::string erro;
    std::unique_ptr<CArvoreBinaria> t(LeArvore(texto, pos, erro));
    EXPECT_NE(t, nullptr) << erro;
    return std::unique_ptr<CArvoreSplay>(static_cast<CArvoreSplay*>(t.release()));
}

struct Exemplo {
    const char* nome;
    const char* insere;
    const char* comando; // "b K" search, "d K" delete
    const char* esperado;
};

class ExemplosSplay : public ::testing::TestWithParam<Exemplo> {};

TEST_P(ExemplosSplay, Forma) {
    const Exemplo& e = GetParam();
    CArvoreSplay t;
    tree_dump::InsertKeys(t, e.insere);
    const std::string comando = e.comando;
    if (!comando.empty()) {
        const int k = std::stoi(comando.substr(2));
        if (comando[0] == 'b')
            t.EstaContido(k);
        else
            t.Deleta(k);
    }
    EXPECT_EQ(Dump(t), e.esperado);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaSplay(t), &why)) << why;
    EXPECT_EQ(tree_dump::CheckLinks(t), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExemplosSplay,
    ::testing::Values(
        Exemplo{"zig_a_esquerda", "50 30", "", "30\n  R 50\n"},
        Exemplo{"zig_a_direita", "30 50", "", "50\n  L 30\n"},
        // Ascending keys: every insertion a zig, the tree a chain to the left.
        Exemplo{"crescentes_fazem_cadeia", "10 20 30", "", "30\n  L 20\n    L 10\n"},
        // The zig-zig turns the grandparent first: 10 (-, 20 (-, 30)), not 10 (-, 30 (20)).
        Exemplo{"zig_zig", "10 20 30", "b 10", "10\n  R 20\n    R 30\n"},
        Exemplo{"zig_zag", "10 30", "", "30\n  L 10\n"},
        Exemplo{"zig_zag_insere", "10 30 20", "", "20\n  L 10\n  R 30\n"},
        // Four levels: a zig-zig and then a zig.
        Exemplo{"zig_zig_e_zig", "10 20 30 40", "b 10", "10\n  R 40\n    L 20\n      R 30\n"},
        Exemplo{"busca_ausente_traz_o_ultimo", "10 20 30", "b 15", "10\n  R 20\n    R 30\n"},
        Exemplo{"deleta_junta_pelo_maior_da_esquerda", "10 20 30 40 50", "d 30",
                "20\n  L 10\n  R 40\n    R 50\n"},
        Exemplo{"deleta_sem_esquerda", "30 20 10", "d 10", "20\n  R 30\n"},
        Exemplo{"deleta_ausente_traz_o_ultimo", "10 20 30", "d 25", "20\n  L 10\n  R 30\n"},
        Exemplo{"deleta_o_unico", "7", "d 7", "(empty)\n"}),
    [](const ::testing::TestParamInfo<Exemplo>& info) { return std::string(info.param.nome); });

// The join splays the greatest key of the left subtree up to it before the right subtree
// hangs there: 40 (10 (-, 20 (-, 30)), 50) without 40 is 30 (20 (10), 50).
TEST(DeletaSplay, JuntaSobeOMaiorDaEsquerda) {
    auto t = DoTexto("arvore splay\nn 40 ed\nn 10 d\nn 20 d\nn 30 -\nn 50 -\nfim\n");
    passos_casos::CGravador g;
    t->Observador = &g;
    t->Deleta(40);
    t->Observador = nullptr;
    EXPECT_EQ(Dump(*t), "30\n  L 20\n    L 10\n  R 50\n");
    EXPECT_EQ(g.Linhas,
              (std::vector<std::string>{"encontrado 40", "zig-zig 30,20,10", "remove 40,30"}));
    ASSERT_EQ(g.Passos.size(), 3u);
    // The join's splay, below the root, then the removal of a root with both subtrees (their
    // captions: tests/render/legendas).
    EXPECT_STREQ(g.Passos[1].Linha, "splay.7");
    EXPECT_STREQ(g.Passos[2].Linha, "splay-deleta.7");
    EXPECT_EQ(tree_dump::CheckLinks(*t), "");
}

// Marking by click and deleting the marked node: the node is splayed first, then goes.
TEST(DeletaSplay, NoMarcadoSobeESai) {
    CArvoreSplay t;
    tree_dump::InsertKeys(t, "10 20 30 40 50");
    CNo* vinte = t.Busca(t.Raiz, 20);
    t.Marcado = vinte;
    vinte->Marcado = 1;
    t.Deleta(vinte);
    EXPECT_EQ(t.Marcado, nullptr);
    EXPECT_EQ(tree_dump::InOrderKeys(t.Raiz), (std::vector<int>{10, 30, 40, 50}));
    EXPECT_EQ(t.Raiz->Chave, 10);
    t.Deleta(static_cast<CNo*>(nullptr));
    EXPECT_EQ(tree_dump::InOrderKeys(t.Raiz), (std::vector<int>{10, 30, 40, 50}));
}

// After every access the node reached is the root; the keys stay those of a multiset and the
// order holds whatever the rotation commands did in between.
class SequenciaSplay : public ::testing::TestWithParam<unsigned> {};

TEST_P(SequenciaSplay, CadaAcessoLevaARaizEChavesConferem) {
    std::mt19937 rng(GetParam());
    std::uniform_int_distribution<int> chave(-60, 60);
    std::uniform_int_distribution<int> acao(0, 11);
    CArvoreSplay t;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 3000; ++passo) {
        const int a = acao(rng);
        const int k = chave(rng);
        if (a < 4) {
            CNo* n = t.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
            ASSERT_EQ(t.Raiz, n) << "step " << passo;
        } else if (a < 6) {
            const bool tem = ref.count(static_cast<std::int16_t>(k)) > 0;
            ASSERT_EQ(t.EstaContido(k), tem ? 1 : 0) << "step " << passo;
            if (tem) {
                ASSERT_EQ(t.Raiz->Chave, k) << "step " << passo;
            }
        } else if (a < 9) {
            t.Deleta(k);
            auto it = ref.find(static_cast<std::int16_t>(k));
            if (it != ref.end())
                ref.erase(it);
        } else if (a < 10) {
            if (CNo* n = tree_dump::NoAleatorio(t, rng)) {
                ref.erase(ref.find(n->Chave));
                t.Deleta(n);
            }
        } else if (a < 11) {
            t.LeftRotate(tree_dump::NoAleatorio(t, rng));
        } else {
            t.RightRotate(tree_dump::NoAleatorio(t, rng));
        }
        std::string why;
        ASSERT_TRUE(Cumpre(Verifica(t), &why)) << "step " << passo << ": " << why;
        ASSERT_EQ(tree_dump::InOrderKeys(t.Raiz), std::vector<int>(ref.begin(), ref.end()))
            << "step " << passo;
    }
}

INSTANTIATE_TEST_SUITE_P(InicioFixo, SequenciaSplay, ::testing::Values(1u, 7u, 42u, 2024u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "inicio_" + std::to_string(info.param);
                         });

// Ascending keys make a chain as tall as the tree; a search at its bottom splays it, and
// neither that nor the destruction may recurse per level.
TEST(PilhaSplay, CadeiaAltaNaoEstouraAPilha) {
    small_stack::RunWithSmallStack([] {
        const int n = 20000;
        auto t = std::make_unique<CArvoreSplay>();
        for (int k = 0; k < n; ++k)
            t->Insere(k);
        EXPECT_EQ(VerificaSplay(*t).Altura, n);
        EXPECT_EQ(t->EstaContido(0), 1);
        // The zig-zigs fold the chain: about half as tall.
        EXPECT_LT(VerificaSplay(*t).Altura, n / 2 + 3);
        t->Deleta(n / 2);
        EXPECT_EQ(VerificaSplay(*t).Nos, n - 1);
        t.reset();
    });
}

// Listened to or not, the tree goes through the same shapes: the steps told are those taken.
TEST(Observado, MesmaArvoreComOuSemObservador) {
    observado::MesmaArvoreComOuSemObservador<CArvoreSplay>(99u);
}

// Splaying up to an ancestor (as the deletion's join does): the node ends as that ancestor's
// child, listened to or not, at every distance up to it (odd distances end with a zig, even ones
// with a double step), the links on both sides right.
TEST(SplayAte, ParaAbaixoDoAncestral) {
    for (int distancia = 1; distancia <= 6; ++distancia) {
        CArvoreSplay a, b;
        for (CArvoreSplay* t : {&a, &b}) {
            // An ascending run makes a chain down the left from the last key: depth is there.
            for (int k = 1; k <= 12; ++k)
                t->Insere(k * 10);
            t->Insere(75);
        }
        passos_casos::CGravador g;
        b.Observador = &g;
        for (CArvoreSplay* t : {&a, &b}) {
            CNo* x = t->Raiz;
            while (x->FilhoEsq != nullptr)
                x = x->FilhoEsq;
            CNo* ate = x;
            for (int i = 0; i < distancia + 1 && ate != nullptr; ++i)
                ate = ate->Pai;
            ASSERT_NE(ate, nullptr) << distancia;
            t->Splay(x, ate);
            EXPECT_EQ(x->Pai, ate) << distancia;
            std::string why;
            EXPECT_TRUE(Cumpre(Verifica(*t), &why)) << distancia << ": " << why;
        }
        b.Observador = nullptr;
        EXPECT_EQ(EscreveArvore(a), EscreveArvore(b)) << distancia;
    }
}

} // namespace
