// SPDX-License-Identifier: GPL-3.0-or-later

// The listings and the lines the steps name: every step of every kind, in the hand-worked
// tables and over random commands, names a line of a listing that its command runs, so that
// the highlighted line cannot drift from the code that ran.
#include "listagens.h"
#include "support/passos_casos.h"
#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const Tipos[] = {"bst", "va",    "heap",  "prefix", "btree",
                             "avl", "bplus", "splay", "treap"};
const char* const Operacoes[] = {"inserir", "deletar", "buscar", "rotacionar-esq",
                                 "rotacionar-dir"};

std::vector<const SListagem*> Todas() {
    std::vector<const SListagem*> out;
    for (auto* lista : {&ListagensBusca(), &ListagensVA(), &ListagensHeap(), &ListagensPrefix(),
                        &ListagensBTree(), &ListagensAVL(), &ListagensBMais(), &ListagensSplay(),
                        &ListagensTreap()})
        for (const SListagem& l : *lista)
            out.push_back(&l);
    return out;
}

// The B-tree and the B+ tree: nodes of many keys, with no binary links to rotate, and never
// deleted whole.
bool NosDeVariasChaves(const std::string& tipo) {
    return tipo == "btree" || tipo == "bplus";
}

TEST(Listings, FitThePaneAndHaveStableDistinctIds) {
    std::set<std::string> ids, nomes;
    for (const SListagem* l : Todas()) {
        SCOPED_TRACE(l->Nome);
        EXPECT_TRUE(nomes.insert(l->Nome).second);
        EXPECT_EQ(Listagem(l->Nome), l);
        // The pane shows up to 20 lines without scrolling.
        EXPECT_LE(l->Linhas.size(), 20u);
        EXPECT_GE(l->Linhas.size(), 6u);
        for (const SLinhaCodigo& linha : l->Linhas) {
            const std::string id = linha.Id;
            if (id.empty()) {
                EXPECT_EQ(std::string(linha.Texto).rfind("//", 0), 0u) << linha.Texto;
                continue;
            }
            EXPECT_TRUE(ids.insert(id).second) << id;
            EXPECT_EQ(id.rfind(std::string(l->Nome) + ".", 0), 0u) << id;
            EXPECT_EQ(ListagemDaLinha(id), l) << id;
        }
    }
    EXPECT_EQ(ListagemDaLinha("abb-insere.99"), nullptr);
    EXPECT_EQ(ListagemDaLinha("nada"), nullptr);
}

TEST(Listings, EveryCommandOfEveryKindHasItsListings) {
    for (const char* tipo : Tipos)
        for (const char* op : Operacoes) {
            const bool rotacao = std::string(op).rfind("rotacionar", 0) == 0;
            EXPECT_EQ(ListagensDaOperacao(tipo, op).empty(), rotacao && NosDeVariasChaves(tipo))
                << tipo << " " << op;
        }
}

// Fails unless every step names a line of one of the listings of (tipo, operacao).
class CConfere : public CObservadorPassos {
public:
    CConfere(std::string tipo, std::string op) : Tipo(std::move(tipo)), Op(std::move(op)) {}
    void Passo(const CArvoreBinaria&, const SPasso& p) override {
        ++Passos;
        ASSERT_NE(p.Linha, nullptr) << IdentificadorDoPasso(p.Tipo) << " names no line";
        const SListagem* l = ListagemDaLinha(p.Linha);
        ASSERT_NE(l, nullptr) << p.Linha << " is in no listing";
        const auto permitidas = ListagensDaOperacao(Tipo, Op);
        EXPECT_NE(std::find(permitidas.begin(), permitidas.end(), l), permitidas.end())
            << IdentificadorDoPasso(p.Tipo) << " names " << p.Linha << ", a line of " << l->Nome
            << ", which " << Op << " in " << Tipo << " does not run";
    }
    std::string Tipo, Op;
    int Passos = 0;
};

TEST(Listings, TheHandWorkedStepsNameLinesOfTheirCommand) {
    for (const passos_casos::Caso& c : passos_casos::Casos()) {
        SCOPED_TRACE(c.nome);
        auto arvore = passos_casos::Prepara(c);
        std::string verbo = c.comando;
        verbo = verbo.substr(0, verbo.find(' '));
        CConfere confere(c.tipo, verbo);
        passos_casos::Executa(c, *arvore, confere);
        EXPECT_EQ(confere.Passos, static_cast<int>(c.esperado.size()));
    }
}

// Random commands on every kind, rotations among them, as the fuzzer's streams are made: every
// step of every command names a line of that command's listings.
TEST(Listings, RandomCommandsNameLinesOfTheirCommand) {
    std::mt19937 rng(23);
    for (const char* tipo : Tipos) {
        SCOPED_TRACE(tipo);
        for (int rodada = 0; rodada < 8; ++rodada) {
            const int grau = 2 + rodada % 3;
            auto arvore = passos_casos::CriaArvore(tipo, grau);
            const bool prefix = std::string(tipo) == "prefix";
            std::uniform_int_distribution<int> chave(prefix ? 1 : -30, prefix ? 8 : 30);
            std::uniform_int_distribution<int> comando(0, 9);
            for (int i = 0; i < 80; ++i) {
                const int k = chave(rng);
                const int c = comando(rng);
                const char* op = c < 4   ? "inserir"
                                 : c < 7 ? "deletar"
                                 : c < 8 ? "buscar"
                                 : c < 9 ? "rotacionar-esq"
                                         : "rotacionar-dir";
                const std::string verbo = op;
                if (NosDeVariasChaves(tipo) && verbo.rfind("rotacionar", 0) == 0)
                    continue;
                CConfere confere(tipo, op);
                if (prefix && verbo == "inserir") {
                    const std::string texto(static_cast<std::size_t>(k),
                                            static_cast<char>('a' + k));
                    arvore->Observador = &confere;
                    passos_casos::InsereTexto(*arvore, texto + "abc");
                } else if (verbo == "inserir") {
                    arvore->Observador = &confere;
                    arvore->Insere(k);
                } else if (verbo == "deletar") {
                    // By key (a count, in a code tree), or the marked node as the window does.
                    CNo* no = c == 6 ? tree_dump::NoAleatorio(*arvore, rng) : nullptr;
                    arvore->Observador = &confere;
                    if (no != nullptr && !NosDeVariasChaves(tipo))
                        arvore->Deleta(no);
                    else
                        arvore->Deleta(k);
                } else if (verbo == "buscar") {
                    arvore->Observador = &confere;
                    // Now and then a B+ tree's range search.
                    if (auto* bmais = dynamic_cast<CBMais*>(arvore.get()); bmais && i % 2 == 0)
                        bmais->BuscaIntervalo(k, k + i % 13);
                    else
                        arvore->EstaContido(k);
                } else {
                    CNo* no = tree_dump::NoAleatorio(*arvore, rng);
                    arvore->Observador = &confere;
                    if (verbo == "rotacionar-esq")
                        arvore->LeftRotate(no);
                    else
                        arvore->RightRotate(no);
                }
                arvore->Observador = nullptr;
                if (HasFatalFailure())
                    return;
            }
        }
    }
}

} // namespace
