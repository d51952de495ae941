// SPDX-License-Identifier: GPL-3.0-or-later

// The table of tree kinds: every row reachable by its command, its model kind and its name, and
// each making the tree of its own kind, so that a kind added with a wrong or repeated entry is
// caught here rather than in a menu that changes the wrong window.
#include "tipos_arvore.h"

#include "comandos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(TiposDeArvore, CadaTipoSeAchaPorComandoModeloENomeEFazSuaArvore) {
    std::set<unsigned> comandos;
    std::set<std::string> nomes;
    std::set<ETipoArvore> modelos;
    for (const STipoArvore& t : TiposDeArvore()) {
        SCOPED_TRACE(NomeCurto(t));
        EXPECT_TRUE(comandos.insert(t.Comando).second) << "command used twice";
        EXPECT_TRUE(nomes.insert(NomeCurto(t)).second) << "name used twice";
        EXPECT_TRUE(modelos.insert(t.Tipo).second) << "model kind used twice";
        EXPECT_EQ(TipoDoComando(t.Comando), &t);
        EXPECT_EQ(&TipoDoModelo(t.Tipo), &t);
        EXPECT_EQ(TipoDeNome(NomeCurto(t)), &t);
        const auto arvore = NovaArvoreDoTipo(t, 3);
        ASSERT_NE(arvore, nullptr);
        EXPECT_EQ(&TipoDe(*arvore), &t);
        EXPECT_EQ(GrauDaArvore(*arvore), t.TemGrau ? 3 : 2);
        // A degree's limits are those the tree's own class keeps: 2 to 20.
        EXPECT_EQ(t.GrauMinimo, t.TemGrau ? 2 : 0);
        EXPECT_EQ(t.GrauMaximo, t.TemGrau ? 20 : 0);
        // The caption carries the window's number (and the degree first for a kind with one).
        const std::string titulo = TituloDoTipo(t, 7, 3);
        EXPECT_NE(titulo.find("7"), std::string::npos) << titulo;
        EXPECT_EQ(titulo.find("3") != std::string::npos, t.TemGrau) << titulo;
        EXPECT_EQ(NomeDoTipo(*arvore), std::string(t.Nome) + (t.TemGrau ? "3" : ""));
    }
    EXPECT_EQ(TipoDoComando(cm::Insere), nullptr);
    EXPECT_EQ(TipoDeNome("avl-ou-nada"), nullptr);
}

TEST(TiposDeArvore, OsNomesDaLinhaDeComandoNaOrdemDoMenu) {
    EXPECT_EQ(NomesCurtos(), "bst, va, heap, prefix, btree, avl, bplus, splay ou treap");
    EXPECT_EQ(NomesCurtosComAjuda(),
              "bst (árvore de busca binária, quando omitido), va (verde-amarela), heap, prefix "
              "(código de prefixo, algoritmo de Huffman), btree (árvore B), avl (árvore AVL), "
              "bplus (árvore B+), splay (árvore splay) ou treap");
    EXPECT_EQ(NomesComGrau(), "btree ou bplus");
    EXPECT_EQ(TituloDoTipo(*TipoDoComando(cm::BMais), 2, 3), "\xC1rvore B+ GM=3 (2)");
    EXPECT_EQ(TituloDoTipo(*TipoDoComando(cm::BTree), 4, 5), "B-Tree GM=5 (4)");
    EXPECT_EQ(TituloDoTipo(*TipoDoComando(cm::Binaria), 1), "Arvore de Busca Binaria (1) ");
}
