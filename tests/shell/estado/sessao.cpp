// SPDX-License-Identifier: GPL-3.0-or-later

// The session file: every window's tree, factor, picture switch and place, and the entry text
// come back as they were; anything else is refused whole, saying why.
#include "sessao.h"

#include "bmais.h"
#include "btree.h"
#include "gdi.h"
#include "limites.h"
#include "prefix.h"
#include "support/tree_dump.h"
#include "texto_arvore.h"
#include "treap.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

SSessao Exemplo() {
    SSessao s;
    const ETipoArvore tipos[] = {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                 ETipoArvore::Prefix, ETipoArvore::BTree,
                                 // B+ tree and treap
                                 ETipoArvore::BMais, ETipoArvore::Treap};
    int numero = 1;
    for (const ETipoArvore tipo : tipos) {
        SJanelaSessao j;
        j.Numero = numero++;
        j.Fator = numero == 3 ? 2.5f : 1.0f;
        j.Timbrado = numero % 2;
        j.X = 10 * numero;
        j.Y = -3;
        j.Largura = 400;
        j.Altura = 300;
        if (numero == 3)
            j.Estado = SJanelaSessao::EEstado::Minimizada;
        if (numero == 5)
            j.Estado = SJanelaSessao::EEstado::Maximizada;
        j.Arvore.reset(NovaArvore(tipo, 4, 77));
        if (tipo == ETipoArvore::Prefix) {
            for (const char c : std::string("mississippi"))
                j.Arvore->Insere(static_cast<unsigned char>(c));
            j.Arvore->Insere(0);
        } else {
            tree_dump::InsertKeys(*j.Arvore, "50 30 70 20 40 60 80 35 -7 32767");
        }
        if (tipo != ETipoArvore::BTree && tipo != ETipoArvore::BMais)
            j.Arvore->LeftRotate(j.Arvore->Raiz);
        s.Janelas.push_back(std::move(j));
    }
    s.Entrada = Cp1252FromUtf8("5 3\r\n8\tação \\ fim");
    return s;
}

TEST(Sessao, VoltaComoFoiSalva) {
    const SSessao original = Exemplo();
    const std::string texto = EscreveSessao(original);
    SSessao lida;
    std::string erro;
    ASSERT_TRUE(LeSessao(texto, lida, erro)) << erro << "\n" << texto;
    ASSERT_EQ(lida.Janelas.size(), original.Janelas.size());
    for (std::size_t i = 0; i < lida.Janelas.size(); ++i) {
        const SJanelaSessao& a = original.Janelas[i];
        const SJanelaSessao& b = lida.Janelas[i];
        EXPECT_EQ(b.Numero, a.Numero);
        EXPECT_EQ(b.Fator, a.Fator);
        EXPECT_EQ(b.Timbrado, a.Timbrado);
        EXPECT_EQ(std::vector<int>({b.X, b.Y, b.Largura, b.Altura}),
                  std::vector<int>({a.X, a.Y, a.Largura, a.Altura}));
        EXPECT_EQ(b.Estado, a.Estado);
        EXPECT_EQ(TipoDaArvore(*b.Arvore), TipoDaArvore(*a.Arvore));
        EXPECT_EQ(EscreveArvore(*b.Arvore), EscreveArvore(*a.Arvore));
    }
    EXPECT_EQ(static_cast<const CBTree&>(*lida.Janelas[4].Arvore).GrauMinimo, 4);
    EXPECT_EQ(static_cast<const CBMais&>(*lida.Janelas[5].Arvore).GrauMinimo, 4);
    // The treap's generator goes on where it was.
    EXPECT_EQ(static_cast<const CTreap&>(*lida.Janelas[6].Arvore).Estado,
              static_cast<const CTreap&>(*original.Janelas[6].Arvore).Estado);
    EXPECT_EQ(lida.Entrada, original.Entrada);
    // Only the windows not shown normally say how they are shown.
    EXPECT_NE(texto.find("geometria 30 -3 400 300\nestado minimizada\n"), std::string::npos);
    EXPECT_NE(texto.find("geometria 50 -3 400 300\nestado maximizada\n"), std::string::npos);
    int estados = 0;
    for (std::size_t at = texto.find("estado "); at != std::string::npos;
         at = texto.find("estado ", at + 1))
        ++estados;
    EXPECT_EQ(estados, 2) << texto;
    // A person can read it: the entry text is there as typed, its line end escaped.
    EXPECT_NE(texto.find("entrada 5 3\\r\\n8\\tação \\\\ fim\n"), std::string::npos) << texto;
}

TEST(Sessao, SemJanelas) {
    SSessao vazia;
    SSessao lida;
    std::string erro;
    ASSERT_TRUE(LeSessao(EscreveSessao(vazia), lida, erro)) << erro;
    EXPECT_TRUE(lida.Janelas.empty());
    EXPECT_EQ(lida.Entrada, "");
}

struct Recusada {
    const char* nome;
    std::string texto;
    const char* motivo; // part of the reason given
};

class SessaoRecusada : public testing::TestWithParam<Recusada> {};

TEST_P(SessaoRecusada, NadaMudaEODizPorque) {
    SSessao sessao = Exemplo();
    const std::string antes = EscreveSessao(sessao);
    std::string erro;
    EXPECT_FALSE(LeSessao(GetParam().texto, sessao, erro));
    EXPECT_NE(erro.find(GetParam().motivo), std::string::npos) << erro;
    EXPECT_EQ(EscreveSessao(sessao), antes);
}

std::string Valida() {
    return EscreveSessao(Exemplo());
}

std::string Troca(std::string s, const std::string& de, const std::string& para) {
    s.replace(s.find(de), de.size(), para);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SessaoRecusada,
    testing::Values(
        Recusada{"vazio", "", "não é um arquivo de sessão"},
        Recusada{"outro_arquivo", "50 30 70\n", "não é um arquivo de sessão"},
        Recusada{"versao_nova", Troca(Valida(), "quelvo-sessao 1", "quelvo-sessao 2"),
                 "versão mais nova"},
        Recusada{"cortado", Valida().substr(0, Valida().size() / 2), "linha"},
        Recusada{"sem_fim", Valida().substr(0, Valida().size() - 4), "fim"},
        Recusada{"texto_depois", Valida() + "lixo\n", "depois"},
        Recusada{"fator_zero", Troca(Valida(), "fator 1\n", "fator 0\n"), "fator"},
        Recusada{"fator_infinito", Troca(Valida(), "fator 1\n", "fator inf\n"), "fator"},
        Recusada{"timbrado_2", Troca(Valida(), "timbrado 1", "timbrado 2"), "timbrado"},
        Recusada{"geometria_curta", Troca(Valida(), "geometria 20 -3 400 300", "geometria 20 -3"),
                 "geometria"},
        Recusada{"estado_ruim", Troca(Valida(), "estado minimizada", "estado escondida"), "estado"},
        Recusada{"estado_fora_do_lugar",
                 Troca(Valida(), "geometria 20 -3", "estado minimizada\ngeometria 20 -3"),
                 "geometria"},
        Recusada{"arvore_danificada", Troca(Valida(), "arvore va", "arvore avl"), "janela 2"},
        Recusada{"escape_ruim", Troca(Valida(), "\\tação", "\\qação"), "entrada"},
        Recusada{"versao_100001", Troca(Valida(), "quelvo-sessao 1", "quelvo-sessao 100001"),
                 "versão mais nova"},
        Recusada{"versao_de_30_digitos",
                 Troca(Valida(), "quelvo-sessao 1", "quelvo-sessao " + std::string(30, '9')),
                 "versão mais nova"},
        Recusada{"versao_zero", Troca(Valida(), "quelvo-sessao 1", "quelvo-sessao 0"),
                 "versão ilegível"},
        Recusada{"geometria_com_numero_a_mais",
                 Troca(Valida(), "geometria 20 -3 400 300", "geometria 20 -3 400 300 5"),
                 "geometria"},
        Recusada{"janela_com_numero_a_mais", Troca(Valida(), "janela 2\n", "janela 1 2\n"),
                 "número da janela"},
        Recusada{"fator_que_o_float_faz_zero", Troca(Valida(), "fator 1\n", "fator 1e-300\n"),
                 "fator"},
        Recusada{"entrada_maior_que_o_campo",
                 Troca(Valida(), "entrada ", "entrada " + std::string(MaximoDaEntrada, '7')),
                 "mais longo que o campo"}),
    [](const testing::TestParamInfo<Recusada>& i) { return std::string(i.param.nome); });

// What the windows can hold is written and read back: the smallest width factor a window
// keeps, the longest entry text the field holds, a tree of the most nodes, and the longest text
// a code tree counts (more characters than that are not counted).
TEST(Sessao, OQueAJanelaGuardaVoltaNosLimites) {
    SSessao s;
    SJanelaSessao j;
    j.Fator = std::numeric_limits<float>::denorm_min();
    j.Arvore.reset(NovaArvore(ETipoArvore::Binaria, 0));
    {
        std::string cadeia = "arvore bst\n";
        for (std::size_t i = 0; i + 1 < MaximoDeNos; ++i)
            cadeia += "n " + std::to_string(i % 30000) + " d\n";
        cadeia += "n 1 -\nfim\n";
        std::size_t pos = 0;
        std::string erro;
        j.Arvore.reset(LeArvore(cadeia, pos, erro));
        ASSERT_NE(j.Arvore, nullptr) << erro;
    }
    s.Janelas.push_back(std::move(j));
    SJanelaSessao p;
    auto* prefix = static_cast<CPrefix*>(NovaArvore(ETipoArvore::Prefix, 0));
    p.Arvore.reset(prefix);
    for (std::size_t i = 0; i < MaximoDoTexto + 100; ++i)
        prefix->Insere(1 + static_cast<int>(i % 200));
    prefix->Insere(0);
    ASSERT_EQ(prefix->Texto.size(), MaximoDoTexto);
    s.Janelas.push_back(std::move(p));
    s.Entrada = std::string(MaximoDaEntrada, '7');

    SSessao lida;
    std::string erro;
    ASSERT_TRUE(LeSessao(EscreveSessao(s), lida, erro)) << erro;
    ASSERT_EQ(lida.Janelas.size(), 2u);
    EXPECT_EQ(lida.Janelas[0].Fator, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(TamanhoDaArvore(*lida.Janelas[0].Arvore), MaximoDeNos);
    EXPECT_EQ(static_cast<const CPrefix&>(*lida.Janelas[1].Arvore).Texto, prefix->Texto);
    EXPECT_EQ(lida.Entrada, s.Entrada);
}

// Many windows of large trees together: past the limit for all of them the file is refused.
TEST(Sessao, NosDeTodasAsJanelasTemUmLimite) {
    std::string arvore = "arvore heap\n";
    for (std::size_t i = 0; i + 1 < MaximoDeNos; ++i)
        arvore += "n 1 d\n";
    arvore += "n 1 - u\nfim\n";
    const auto sessao = [&arvore](std::size_t janelas) {
        std::string s = "quelvo-sessao 1\n";
        for (std::size_t i = 1; i <= janelas; ++i)
            s += "janela " + std::to_string(i) + "\nfator 1\ntimbrado 1\ngeometria 0 0 1 1\n" +
                 arvore;
        return s + "entrada \nfim\n";
    };
    const std::size_t cabem = MaximoDeNosNaSessao / MaximoDeNos;
    SSessao lida;
    std::string erro;
    EXPECT_TRUE(LeSessao(sessao(cabem), lida, erro)) << erro;
    EXPECT_FALSE(LeSessao(sessao(cabem + 1), lida, erro));
    EXPECT_NE(erro.find("nós demais"), std::string::npos) << erro;
    EXPECT_EQ(lida.Janelas.size(), cabem);
}

} // namespace
