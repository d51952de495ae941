// SPDX-License-Identifier: GPL-3.0-or-later

// Exercises: codes, each type's grading against tables of answers, and the generated exercises
// over many seeds (each code rebuilds the same exercise; the model answer passes its own grader
// and the rule checks).
#include "exercicio.h"

#include "arvoreva.h"
#include "btree.h"
#include "regras.h"
#include "texto_arvore.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The tables below pass their own keys to MontaExercicio, so only the tree and the exercise type
// differ from one table to the next. Difficulty and seed are the same in all of them.
SCodigoExercicio Codigo(ETipoArvore a, ETipoExercicio t) {
    return {a, t, EDificuldade::Medio, 7};
}

// ---- Codes ---------------------------------------------------------------------------------

TEST(CodigoDeExercicio, EscritoELidoDeVolta) {
    const SCodigoExercicio c{ETipoArvore::VA, ETipoExercicio::Pinte, EDificuldade::Medio, 81734};
    // Tree, exercise, difficulty and seed are joined by hyphens, and the difficulty is written as
    // a digit, Medio being 2.
    EXPECT_EQ(EscreveCodigo(c), "VA-PINTE-2-81734");
    std::string erro;
    // Reading is more lenient than writing: lower case and blanks at both ends are accepted, and
    // the result must still equal the original.
    const auto lido = LeCodigo(" va-pinte-2-81734 ", erro);
    ASSERT_TRUE(lido) << erro;
    EXPECT_EQ(*lido, c);
    for (const ETipoArvore a : {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                ETipoArvore::Prefix, ETipoArvore::BTree})
        for (const ETipoExercicio t : ExerciciosDoTipo(a)) {
            // The round trip uses the highest difficulty and the largest seed, so it also shows
            // that the upper limits written by EscreveCodigo are accepted by LeCodigo.
            // ExerciciosDoTipo supplies only the pairs that apply to the tree.
            const SCodigoExercicio k{a, t, EDificuldade::Dificil, MaximaSemente};
            const auto de = LeCodigo(EscreveCodigo(k), erro);
            ASSERT_TRUE(de) << EscreveCodigo(k) << ": " << erro;
            EXPECT_EQ(*de, k);
        }
}

// One code that must be refused. Nome becomes part of the test's name, so it must be unique in its
// table and hold only letters, digits and underscores.
struct SCodigoRuim {
    const char* Nome;
    const char* Texto;
    const char* Motivo; // a part of the message
};

class CodigoRuim : public ::testing::TestWithParam<SCodigoRuim> {};

// A refusal has two halves, an empty result and a reason in `erro`. Only a part of the message is
// compared, so its wording can change around that part.
TEST_P(CodigoRuim, RecusadoComMotivo) {
    std::string erro;
    EXPECT_FALSE(LeCodigo(GetParam().Texto, erro));
    EXPECT_NE(erro.find(GetParam().Motivo), std::string::npos) << erro;
}

// Each row departs from a valid code in one place, so the message tells which check refused it.
// The limits are tried from just outside: three and five parts, difficulties 0 and 4, a seed of
// ten digits. "VA-PINTE-2-" still has four parts, the last one empty, so it fails as a seed and
// not as malformed. The signed seed is +1 because a minus is the separator and would add a part.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CodigoRuim,
    ::testing::Values(SCodigoRuim{"vazio", "", "malformado"},
                      SCodigoRuim{"tres_partes", "VA-PINTE-2", "malformado"},
                      SCodigoRuim{"cinco_partes", "VA-PINTE-2-1-1", "malformado"},
                      SCodigoRuim{"arvore_desconhecida", "XY-PINTE-2-1", "tipo de árvore"},
                      SCodigoRuim{"exercicio_desconhecido", "VA-VOA-2-1", "exercício desconhecido"},
                      SCodigoRuim{"nao_se_aplica", "BST-PINTE-2-1", "não se aplica"},
                      SCodigoRuim{"prefix_sem_onde", "PREFIX-ONDE-1-1", "não se aplica"},
                      SCodigoRuim{"dificuldade_zero", "VA-PINTE-0-1", "dificuldade"},
                      SCodigoRuim{"dificuldade_quatro", "VA-PINTE-4-1", "dificuldade"},
                      SCodigoRuim{"semente_negativa", "VA-PINTE-2-+1", "semente"},
                      SCodigoRuim{"semente_longa", "VA-PINTE-2-1000000000", "semente"},
                      SCodigoRuim{"semente_vazia", "VA-PINTE-2-", "semente"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Pinte a árvore --------------------------------------------------------------------------

struct SCasoPinte {
    // A tree given by its insertion order and a student's answer to it. When Impossivel is true
    // the answer is the button, and Amarelos is left empty.
    const char* Nome;
    std::vector<int> Chaves;   // plain insertion order
    bool Impossivel;           // the student's button
    std::vector<int> Amarelos; // the student's yellow nodes, the others green
    bool Certa;
    const char* Explicacao; // a part of it
};

class Pinte : public ::testing::TestWithParam<SCasoPinte> {};

// The verdict and the reason are checked together, because a wrong answer can be refused for the
// wrong rule.
TEST_P(Pinte, Corrigida) {
    const SCasoPinte& caso = GetParam();
    const SExercicio e =
        MontaExercicio(Codigo(ETipoArvore::VA, ETipoExercicio::Pinte), caso.Chaves);
    SResposta r;
    r.Impossivel = caso.Impossivel;
    for (const int c : caso.Chaves) {
        // Every key gets a colour, green unless it is listed as yellow, so the answer always
        // covers the whole tree. Keys stand for nodes, so a tree in this table must not repeat
        // one.
        const bool amarelo = std::find(caso.Amarelos.begin(), caso.Amarelos.end(), c) !=
                             caso.Amarelos.end();
        r.Cores.emplace_back(c, amarelo ? AMARELO : VERDE);
    }
    const SCorrecao c = Corrige(e, r);
    EXPECT_EQ(c.Certa, caso.Certa) << c.Explicacao;
    EXPECT_NE(c.Explicacao.find(caso.Explicacao), std::string::npos) << c.Explicacao;
}

// Two rules decide: no green node under a green one, and the same number of yellow nodes on every
// path down. Several colourings of the perfect tree pass, even one with a green root. With 2, 1
// and 3 green the first rule fails at 2. With only 5 and 7 green, paths on the left have 3 yellow
// nodes and those on the right 2. In the chain 1, 2, 3 the empty left side of 1 allows no yellow
// node below the root on the right, so 2 and 3 would both have to be green.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Pinte,
    ::testing::Values(
        // 4 / 2 6 / 1 3 5 7: a perfect tree.
        SCasoPinte{"perfeita_toda_amarela",
                   {4, 2, 6, 1, 3, 5, 7},
                   false,
                   {4, 2, 6, 1, 3, 5, 7},
                   true,
                   "3 amarelo"},
        SCasoPinte{
            "perfeita_folhas_verdes", {4, 2, 6, 1, 3, 5, 7}, false, {4, 2, 6}, true, "2 amarelo"},
        SCasoPinte{
            "perfeita_meio_verde", {4, 2, 6, 1, 3, 5, 7}, false, {4, 1, 3, 5, 7}, true, "Certo"},
        SCasoPinte{
            "perfeita_raiz_verde", {4, 2, 6, 1, 3, 5, 7}, false, {2, 6, 1, 3, 5, 7}, true, "Certo"},
        SCasoPinte{"verde_sob_verde",
                   {4, 2, 6, 1, 3, 5, 7},
                   false,
                   {4, 6, 5, 7},
                   false,
                   "sem VERDE sob VERDE\" falha no nó 2"},
        SCasoPinte{"amarelos_desiguais",
                   {4, 2, 6, 1, 3, 5, 7},
                   false,
                   {4, 2, 6, 1, 3},
                   false,
                   "AMARELOS por caminho"},
        SCasoPinte{
            "impossivel_sem_ser", {4, 2, 6, 1, 3, 5, 7}, true, {}, false, "há uma pintura válida"},
        // 1 \ 2 \ 3: a chain of three has no colouring.
        SCasoPinte{"cadeia_impossivel", {1, 2, 3}, true, {}, true, "abaixo do nó 1"},
        SCasoPinte{"cadeia_pintada", {1, 2, 3}, false, {1, 3}, false, "Nenhuma pintura serve"},
        SCasoPinte{"cadeia_de_dois", {1, 2}, false, {1}, true, "Certo"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Onde entra? -----------------------------------------------------------------------------

struct SCasoOnde {
    // One insertion question and a student's answer to it, for the kinds of tree whose new key has
    // a place to point at.
    const char* Nome;
    ETipoArvore Arvore;
    std::vector<int> Chaves;
    int K;
    // Lado is -1 for the left and 1 for the right. It is 0 where no side is chosen: a heap key
    // that takes the place of node No, or a B-tree leaf named by one of its keys.
    int No, Lado; // the student's answer
    bool Certa;
    const char* Explicacao;
};

class Onde : public ::testing::TestWithParam<SCasoOnde> {};

// A wrong answer is told the right place as well, so the expected words in a failing row describe
// the solution and not the student's choice.
TEST_P(Onde, Corrigida) {
    const SCasoOnde& caso = GetParam();
    const SExercicio e =
        MontaExercicio(Codigo(caso.Arvore, ETipoExercicio::Onde), caso.Chaves, caso.K);
    SResposta r;
    r.No = caso.No;
    r.Lado = caso.Lado;
    const SCorrecao c = Corrige(e, r);
    EXPECT_EQ(c.Certa, caso.Certa) << c.Explicacao;
    EXPECT_NE(c.Explicacao.find(caso.Explicacao), std::string::npos) << c.Explicacao;
}

// In the search tree 45 goes left at 50, right at 30 and right at 40. In the heap the new key
// starts under 20 on the right: 35 stays there, 15 changes places with 20 and stops below 10, and
// 5 goes on to the root. Any key of a B-tree leaf names that leaf, and a key found in no node,
// such as 99, is simply a wrong answer.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Onde,
    ::testing::Values(
        // 50 / 30 70 / 20 40 60 80
        SCasoOnde{"busca_certa",
                  ETipoArvore::Binaria,
                  {50, 30, 70, 20, 40, 60, 80},
                  45,
                  40,
                  1,
                  true,
                  "desce até o nó 40 e entra à direita"},
        SCasoOnde{"busca_lado_errado",
                  ETipoArvore::Binaria,
                  {50, 30, 70, 20, 40, 60, 80},
                  45,
                  40,
                  -1,
                  false,
                  "à direita"},
        SCasoOnde{"busca_no_errado",
                  ETipoArvore::Binaria,
                  {50, 30, 70, 20, 40, 60, 80},
                  45,
                  60,
                  -1,
                  false,
                  "nó 40"},
        // Ascending keys: the green-yellow tree is 2 / 1 4 / 3 5, and K = 6 hangs under 5 before
        // the repair rotates.
        SCasoOnde{"va_antes_do_conserto", ETipoArvore::VA, {1, 2, 3, 4, 5}, 6, 5, 1, true, "nó 5"},
        SCasoOnde{
            "va_depois_do_conserto", ETipoArvore::VA, {1, 2, 3, 4, 5}, 6, 4, 1, false, "nó 5"},
        // Heap 10 / 20 30 / 40: 5 climbs to the root's place, 35 stays below 20 on the right.
        SCasoOnde{"heap_sobe_ate_a_raiz",
                  ETipoArvore::Heap,
                  {10, 20, 30, 40},
                  5,
                  10,
                  0,
                  true,
                  "lugar do nó 10"},
        SCasoOnde{"heap_fica_no_ultimo",
                  ETipoArvore::Heap,
                  {10, 20, 30, 40},
                  35,
                  20,
                  1,
                  true,
                  "novo último lugar, à direita do nó 20"},
        SCasoOnde{
            "heap_sobe_um", ETipoArvore::Heap, {10, 20, 30, 40}, 15, 20, 0, true, "lugar do nó 20"},
        SCasoOnde{"heap_nao_sobe_tanto",
                  ETipoArvore::Heap,
                  {10, 20, 30, 40},
                  15,
                  10,
                  0,
                  false,
                  "lugar do nó 20"},
        // B-tree t = 2 of 1..6: 2 4 / 1 | 3 | 5 6; K = 7 goes into the leaf 5 6 (any of its keys).
        SCasoOnde{"btree_folha_certa",
                  ETipoArvore::BTree,
                  {1, 2, 3, 4, 5, 6},
                  7,
                  6,
                  0,
                  true,
                  "começa por 5"},
        SCasoOnde{"btree_outra_chave_da_folha",
                  ETipoArvore::BTree,
                  {1, 2, 3, 4, 5, 6},
                  7,
                  5,
                  0,
                  true,
                  "começa por 5"},
        SCasoOnde{"btree_no_interno",
                  ETipoArvore::BTree,
                  {1, 2, 3, 4, 5, 6},
                  7,
                  4,
                  0,
                  false,
                  "começa por 5"},
        SCasoOnde{"btree_chave_ausente",
                  ETipoArvore::BTree,
                  {1, 2, 3, 4, 5, 6},
                  7,
                  99,
                  0,
                  false,
                  "começa por 5"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Percurso --------------------------------------------------------------------------------

struct SCasoPercurso {
    // A list of clicks and the three results expected from it: right, wrong at some click, or
    // right so far but unfinished.
    const char* Nome;
    ETipoArvore Arvore;
    EOrdemPercurso Ordem;
    std::vector<int> Cliques;
    bool Certa;
    // The index of the first wrong click, counted from 0, or -1 when no click is wrong.
    int Erro;
    // True when every click so far is right and nodes are still missing. Certa is false then too,
    // so the two have to be read together.
    bool Incompleta;
    const char* Explicacao;
};

class Percurso : public ::testing::TestWithParam<SCasoPercurso> {};

TEST_P(Percurso, CorrigidoCliquePorClique) {
    const SCasoPercurso& caso = GetParam();
    // Search tree: 4 / 2 6 / 1 3 5; heap of the same keys: 1 / 2 5 / 4 3 6.
    const SExercicio e = MontaExercicio(Codigo(caso.Arvore, ETipoExercicio::Percurso),
                                        {4, 2, 6, 1, 3, 5}, 0, caso.Ordem);
    // The clicks are given as keys, in the order in which they were made.
    SResposta r;
    r.Ordem = caso.Cliques;
    const SCorrecao c = Corrige(e, r);
    // The three results are checked separately because Certa alone can't tell a mistake from an
    // answer that is still under way.
    EXPECT_EQ(c.Certa, caso.Certa) << c.Explicacao;
    EXPECT_EQ(c.Erro, caso.Erro);
    EXPECT_EQ(c.Incompleta, caso.Incompleta);
    EXPECT_NE(c.Explicacao.find(caso.Explicacao), std::string::npos) << c.Explicacao;
}

// Level order given for pre-order agrees on 4 and 2 and fails at the third click: Erro is 2, while
// the message counts from one. Half a traversal has no error but is incomplete. A seventh click on
// a tree of six nodes is an error at index 6, although the first six are right. In the heap, 1
// climbs to the root and 5 passes 6 on insertion, which gives the level order 1 2 5 4 3 6.
INSTANTIATE_TEST_SUITE_P(Tabela, Percurso,
                         ::testing::Values(SCasoPercurso{"em_ordem",
                                                         ETipoArvore::Binaria,
                                                         EOrdemPercurso::EmOrdem,
                                                         {1, 2, 3, 4, 5, 6},
                                                         true,
                                                         -1,
                                                         false,
                                                         "Certo"},
                                           SCasoPercurso{"pre_ordem",
                                                         ETipoArvore::Binaria,
                                                         EOrdemPercurso::PreOrdem,
                                                         {4, 2, 1, 3, 6, 5},
                                                         true,
                                                         -1,
                                                         false,
                                                         "Certo"},
                                           SCasoPercurso{"pos_ordem",
                                                         ETipoArvore::Binaria,
                                                         EOrdemPercurso::PosOrdem,
                                                         {1, 3, 2, 5, 6, 4},
                                                         true,
                                                         -1,
                                                         false,
                                                         "Certo"},
                                           SCasoPercurso{"nivel",
                                                         ETipoArvore::Binaria,
                                                         EOrdemPercurso::Nivel,
                                                         {4, 2, 6, 1, 3, 5},
                                                         true,
                                                         -1,
                                                         false,
                                                         "Certo"},
                                           SCasoPercurso{"pre_ordem_dada_em_nivel",
                                                         ETipoArvore::Binaria,
                                                         EOrdemPercurso::PreOrdem,
                                                         {4, 2, 6, 1, 3, 5},
                                                         false,
                                                         2,
                                                         false,
                                                         "o 3º nó em pré-ordem é 1, não 6"},
                                           SCasoPercurso{"pela_metade",
                                                         ETipoArvore::Binaria,
                                                         EOrdemPercurso::EmOrdem,
                                                         {1, 2, 3},
                                                         false,
                                                         -1,
                                                         true,
                                                         "faltam 3 nós"},
                                           SCasoPercurso{"clique_a_mais",
                                                         ETipoArvore::Binaria,
                                                         EOrdemPercurso::EmOrdem,
                                                         {1, 2, 3, 4, 5, 6, 6},
                                                         false,
                                                         6,
                                                         false,
                                                         "só 6 nós"},
                                           SCasoPercurso{"heap_em_nivel",
                                                         ETipoArvore::Heap,
                                                         EOrdemPercurso::Nivel,
                                                         {1, 2, 5, 4, 3, 6},
                                                         true,
                                                         -1,
                                                         false,
                                                         "Certo"},
                                           SCasoPercurso{"heap_primeiro_errado",
                                                         ETipoArvore::Heap,
                                                         EOrdemPercurso::Nivel,
                                                         {4, 2, 6, 1, 3, 5},
                                                         false,
                                                         0,
                                                         false,
                                                         "o 1º nó em ordem de nível é 1"}),
                         [](const auto& info) { return std::string(info.param.Nome); });

// ---- Qual o próximo passo? -------------------------------------------------------------------

struct SCasoProximo {
    // An insertion stopped before one of its steps, with the words that the question and the right
    // choice must contain.
    const char* Nome;
    ETipoArvore Arvore;
    std::vector<int> Chaves;
    int K;
    // Steps count from 0. The index just after the last step asks about the end of the insertion,
    // where nothing is left to do.
    int Passo;          // the index of the step to guess
    const char* Certa;  // the right choice in words
    const char* Ultimo; // a part of the words for the step before
};

class Proximo : public ::testing::TestWithParam<SCasoProximo> {};

// The right choice is taken from the exercise and compared in words, so the order in which the
// choices are listed doesn't matter to the table.
TEST_P(Proximo, CertaEErrada) {
    const SCasoProximo& caso = GetParam();
    // The traversal order and the degree come before the step in the argument list, so they are
    // given for all three kinds of tree. The degree 2 is the one the B-tree row needs.
    const SExercicio e = MontaExercicio(Codigo(caso.Arvore, ETipoExercicio::Proximo), caso.Chaves,
                                        caso.K, EOrdemPercurso::EmOrdem, 2, caso.Passo);
    ASSERT_GE(e.Opcoes.size(), 3u);
    // This has to stop the test and not merely report, because an index of -1 turned into an
    // unsigned number would read far outside the choices.
    ASSERT_GE(e.Modelo.Opcao, 0);
    EXPECT_EQ(TextoDaOpcao(e.Opcoes[static_cast<std::size_t>(e.Modelo.Opcao)]), caso.Certa);
    // The student also sees what has just happened, so the step before the asked one must be
    // described.
    EXPECT_NE(e.UltimoPasso.find(caso.Ultimo), std::string::npos) << e.UltimoPasso;
    SResposta r;
    r.Opcao = e.Modelo.Opcao;
    const SCorrecao certa = Corrige(e, r);
    EXPECT_TRUE(certa.Certa) << certa.Explicacao;
    // Every other choice is wrong, and the feedback names the right one.
    for (int i = 0; i < static_cast<int>(e.Opcoes.size()); ++i) {
        if (i == e.Modelo.Opcao)
            continue;
        // The same answer object is used again. Only its choice changes from turn to turn.
        r.Opcao = i;
        const SCorrecao c = Corrige(e, r);
        EXPECT_FALSE(c.Certa) << TextoDaOpcao(e.Opcoes[static_cast<std::size_t>(i)]);
        EXPECT_NE(c.Explicacao.find(caso.Certa), std::string::npos) << c.Explicacao;
    }
}

// For the green-yellow tree the steps are 0 and 1 compare, 2 link, 3 recolour, 4 rotate, so step 5
// is the end. For the heap they are 0 link, 1 exchange with 20, 2 exchange with 10, and step 3 is
// the end because 5 has reached the root. In the B-tree, step 0 compares 7 with the root's keys
// and step 1 puts it into the leaf.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Proximo,
    ::testing::Values(
        // Inserting 30 into the green-yellow 10 / 20: compara, compara, liga, recolore,
        // rotaciona-esq.
        SCasoProximo{"va_recolore_antes_da_rotacao",
                     ETipoArvore::VA,
                     {10, 20},
                     30,
                     3,
                     "Recoloração a partir de 20",
                     "Liga 30"},
        SCasoProximo{"va_rotacao",
                     ETipoArvore::VA,
                     {10, 20},
                     30,
                     4,
                     "Rotação à esquerda em 10",
                     "Recoloração a partir de 20"},
        SCasoProximo{"va_nada_a_consertar",
                     ETipoArvore::VA,
                     {10, 20},
                     30,
                     5,
                     "Nada a consertar: a inserção termina",
                     "Rotação à esquerda em 10"},
        // Inserting 5 into the heap 10 / 20 30 / 40: liga, troca with 20, troca with 10.
        SCasoProximo{"heap_primeira_troca",
                     ETipoArvore::Heap,
                     {10, 20, 30, 40},
                     5,
                     1,
                     "Troca de 5 com 20",
                     "Liga 5"},
        SCasoProximo{"heap_segunda_troca",
                     ETipoArvore::Heap,
                     {10, 20, 30, 40},
                     5,
                     2,
                     "Troca de 5 com 10",
                     "Troca de 5 com 20"},
        SCasoProximo{"heap_chegou_a_raiz",
                     ETipoArvore::Heap,
                     {10, 20, 30, 40},
                     5,
                     3,
                     "Nada a consertar: a inserção termina",
                     "5 < 10"},
        // Inserting 7 into the B-tree of 1..6, t = 2: compara at the root, then the leaf.
        SCasoProximo{"btree_entra_na_folha",
                     ETipoArvore::BTree,
                     {1, 2, 3, 4, 5, 6},
                     7,
                     1,
                     "7 entra na folha",
                     "7 > 4"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Qual chave sobe? ------------------------------------------------------------------------

struct SCasoSobe {
    // An insertion into a B-tree that meets a full node on its way down, where the student picks
    // the key that moves up.
    const char* Nome;
    std::vector<int> Chaves; // a B-tree of degree 2
    int K;
    std::vector<int> Cheio; // the full node the descent meets
    // The middle key of Cheio. With degree 2 a full node has three keys, so this is the second.
    int Mediana;
};

class Sobe : public ::testing::TestWithParam<SCasoSobe> {};

// Checks the choices, the model and the drawn tree before it tries every possible answer.
TEST_P(Sobe, SobeAChaveDoMeio) {
    const SCasoSobe& caso = GetParam();
    const SExercicio e =
        MontaExercicio(Codigo(ETipoArvore::BTree, ETipoExercicio::Sobe), caso.Chaves, caso.K);
    std::vector<int> opcoes;
    // The choices must be exactly the keys of the full node, from left to right. The loop below
    // relies on this when it looks up a choice's key by its index.
    for (const SOpcaoPasso& o : e.Opcoes)
        opcoes.push_back(o.Chave);
    EXPECT_EQ(opcoes, caso.Cheio);
    // The model holds the key that goes up, whereas the student's answer is the index of a choice,
    // so the two are compared in different terms.
    EXPECT_EQ(e.Modelo.No, caso.Mediana);
    // The tree shown is the one before the split: the full node is still whole in it.
    EXPECT_NE(e.Arvore.find("b " + std::to_string(caso.Cheio[0]) + "/" +
                            std::to_string(caso.Cheio[1]) + "/" + std::to_string(caso.Cheio[2])),
              std::string::npos)
        << e.Arvore;
    for (int i = 0; i < static_cast<int>(e.Opcoes.size()); ++i) {
        SResposta r;
        r.Opcao = i;
        const SCorrecao c = Corrige(e, r);
        EXPECT_EQ(c.Certa, opcoes[static_cast<std::size_t>(i)] == caso.Mediana) << c.Explicacao;
        // Right or wrong, the explanation names the key that goes up.
        EXPECT_NE(c.Explicacao.find("sobe " + std::to_string(caso.Mediana)), std::string::npos)
            << c.Explicacao;
    }
}

// The first case splits the root, so the tree gains a level. The second splits a leaf, and its
// middle key joins a parent that already exists.
INSTANTIATE_TEST_SUITE_P(Tabela, Sobe,
                         ::testing::Values(
                             // The root 1 2 3 is full: 4 splits it, 2 goes up into a new root.
                             SCasoSobe{"raiz_cheia", {1, 2, 3}, 4, {1, 2, 3}, 2},
                             // 2 4 / 1 | 3 | 5 6 7: 8 meets the full leaf on the right, 6 goes up.
                             SCasoSobe{"folha_cheia", {1, 2, 3, 4, 5, 6, 7}, 8, {5, 6, 7}, 6}),
                         [](const auto& info) { return std::string(info.param.Nome); });

// ---- Conserte a árvore -----------------------------------------------------------------------

struct SCasoConserte {
    // A green-yellow tree left broken by one operation, and the moves with which a student tries
    // to repair it.
    const char* Nome;
    std::vector<int> Chaves; // the green-yellow tree, repaired after each of them
    int K;                   // inserted without the repair; deleted when among Chaves
    // Applied in this order. The order matters because a rotation changes which node is whose
    // child for the moves that follow.
    std::vector<SMovimento> Movimentos;
    bool Certa;
    const char* Trecho; // a part of the explanation
};

// One switch of a single node's colour. It counts as one move, so recolouring a parent and its two
// children costs three.
SMovimento Troca(int k) {
    return {EPasso::Recolore, k};
}
// A left rotation about k, whose right child rises into its place.
SMovimento Esq(int k) {
    return {EPasso::RotacionaEsq, k};
}
// A right rotation about k, which needs a left child at k. Without one the move is refused and the
// answer is wrong.
SMovimento Dir(int k) {
    return {EPasso::RotacionaDir, k};
}

class Conserte : public ::testing::TestWithParam<SCasoConserte> {};

// The answer is judged by the tree it produces and not by its likeness to the model, so different
// moves can pass.
TEST_P(Conserte, CorrigidaPelasRegras) {
    const SCasoConserte& caso = GetParam();
    const SExercicio e =
        MontaExercicio(Codigo(ETipoArvore::VA, ETipoExercicio::Conserte), caso.Chaves, caso.K);
    // The tree shown breaks a rule: the repair was left out.
    const auto arvore = ArvoreDoExercicio(e);
    // The cast depends on the exercise having been built for a VA tree. Without a broken rule
    // there would be nothing to repair, and an empty list of moves would be right.
    ASSERT_FALSE(VerificaVA(static_cast<CArvoreVA&>(*arvore)).Valida()) << e.Arvore;
    SResposta r;
    r.Movimentos = caso.Movimentos;
    const SCorrecao c = Corrige(e, r);
    EXPECT_EQ(c.Certa, caso.Certa) << c.Explicacao;
    EXPECT_NE(c.Explicacao.find(caso.Trecho), std::string::npos) << c.Explicacao;
    // The algorithm's own repair always passes, and the feedback counts its moves.
    const SCorrecao m = Corrige(e, e.Modelo);
    EXPECT_TRUE(m.Certa) << m.Explicacao;
    // The count is shown even for a right answer, so that a student can compare the length of
    // their own repair with the algorithm's.
    EXPECT_NE(m.Explicacao.find("o algoritmo usa " + std::to_string(e.Modelo.Movimentos.size())),
              std::string::npos)
        << m.Explicacao;
}

// Switching only 5 puts two yellow nodes on its path and one on the others, so the second rule
// fails. In the deletion the start is 2 yellow, 4 green, 3 and 6 yellow. The rotation puts 4 above
// 2 and hands 3 over to 2; then 4 becomes yellow and 3 green, which leaves two yellow nodes on
// every path. Switching 4 alone would leave one yellow node on the left of 2 and three on the path
// through 3.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Conserte,
    ::testing::Values(
        // 20 yellow over green 10 and 30; 5 hangs green under 10. The algorithm recolours the
        // three: 3 moves.
        SCasoConserte{"insercao_como_o_algoritmo",
                      {20, 10, 30},
                      5,
                      {Troca(20), Troca(10), Troca(30)},
                      true,
                      "com 3 movimentos; o algoritmo usa 3"},
        // Only 10 and 30 yellow: every rule holds too, in fewer moves.
        SCasoConserte{"insercao_outra_pintura",
                      {20, 10, 30},
                      5,
                      {Troca(10), Troca(30)},
                      true,
                      "com 2 movimentos; o algoritmo usa 3"},
        SCasoConserte{"insercao_sem_movimento", {20, 10, 30}, 5, {}, false, "no nó 10"},
        SCasoConserte{"insercao_so_o_novo_amarelo",
                      {20, 10, 30},
                      5,
                      {Troca(5)},
                      false,
                      "AMARELOS por caminho"},
        SCasoConserte{"rotacao_impossivel",
                      {20, 10, 30},
                      5,
                      {Dir(5)},
                      false,
                      "rotação à direita impossível: 5 não tem filho à esquerda"},
        SCasoConserte{"no_que_nao_existe", {20, 10, 30}, 5, {Troca(99)}, false, "não tem o nó 99"},
        // Deleting the yellow leaf 1 of the tree of 1..7 leaves 2 one yellow short on the left:
        // a left rotation about 2 and two switches.
        SCasoConserte{"delecao_como_o_algoritmo",
                      {1, 2, 3, 4, 5, 6, 7},
                      1,
                      {Esq(2), Troca(4), Troca(3)},
                      true,
                      "o algoritmo usa 3"},
        SCasoConserte{"delecao_so_cores",
                      {1, 2, 3, 4, 5, 6, 7},
                      1,
                      {Troca(4)},
                      false,
                      "AMARELOS por caminho"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Empresta ou junta? -----------------------------------------------------------------------

struct SCasoEmpresta {
    // A deletion that reaches a B-tree node with no key to spare, and which of the three remedies
    // count as right there.
    const char* Nome;
    std::vector<int> Chaves;  // a B-tree of degree 2
    int K;                    // deleted
    int Programa;             // 0 borrow left, 1 borrow right, 2 merge
    // In the order of the choices. More than one may be true, since a valid remedy is accepted
    // even when the program takes another.
    std::vector<bool> Certas; // per choice
};

class Empresta : public ::testing::TestWithParam<SCasoEmpresta> {};

// Every choice is tried in every case, so the table fixes the refusals as well as the right
// answers.
TEST_P(Empresta, CertaEErrada) {
    const SCasoEmpresta& caso = GetParam();
    const SExercicio e = MontaExercicio(Codigo(ETipoArvore::BTree, ETipoExercicio::Empresta),
                                        caso.Chaves, caso.K, EOrdemPercurso::EmOrdem, 2);
    // All three remedies are offered even where one cannot be done, as when the node has no
    // sibling on one side. The fixed positions let Programa and Certas use the same indices.
    ASSERT_EQ(e.Opcoes.size(), 3u) << e.Arvore;
    EXPECT_EQ(e.Modelo.Opcao, caso.Programa);
    // The words for what the program does, looked for below in the explanation of each of the
    // three answers.
    const std::string feito = TextoDaOpcao(e.Opcoes[static_cast<std::size_t>(caso.Programa)]);
    for (int i = 0; i < 3; ++i) {
        SResposta r;
        r.Opcao = i;
        const SCorrecao c = Corrige(e, r);
        EXPECT_EQ(c.Certa, caso.Certas[static_cast<std::size_t>(i)]) << i << ": " << c.Explicacao;
        // Every verdict names what the program does.
        EXPECT_NE(c.Explicacao.find(feito), std::string::npos) << c.Explicacao;
    }
}

// With degree 2 a node other than the root must keep one key, so a sibling can lend only when it
// has at least two. Merging is right in the one case where no sibling can lend; in the others it
// is refused. Where both can lend, left and right are both accepted, but the model remains the
// left one.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Empresta,
    ::testing::Values(
        // 2 4 / 1 | 3 | 5 6 7: deleting 3, its left sibling has one key, the right one three.
        SCasoEmpresta{"da_direita", {1, 2, 3, 4, 5, 6, 7}, 3, 1, {false, true, false}},
        // 20 / 5 10 15 | 30: deleting 30, only the left sibling, with three keys.
        SCasoEmpresta{"da_esquerda", {10, 20, 30, 5, 15}, 30, 0, {true, false, false}},
        // 2 4 / 1 | 3 | 5 6: deleting 1, its only sibling has one key: merge.
        SCasoEmpresta{"junta", {1, 2, 3, 4, 5, 6}, 1, 2, {false, false, true}},
        // 20 40 / 5 10 15 | 30 | 50 55: both siblings can lend; the program takes the left one,
        // the right one counts as well.
        SCasoEmpresta{
            "os_dois_podem", {10, 20, 30, 5, 15, 40, 50, 55}, 30, 0, {true, true, false}}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Qual o código de c? ----------------------------------------------------------------------

struct SCasoCodigo {
    // What a student types as the code of 'b', and how it must be judged.
    const char* Nome;
    const char* Digitado;
    bool Certa;
    const char* Trecho;
};

class CodigoDoCaractere : public ::testing::TestWithParam<SCasoCodigo> {};

TEST_P(CodigoDoCaractere, Corrigido) {
    // "aaaabbc": c (1) and b (2) join first, c on the left; that subtree (3) then joins a (4) on
    // its left. The codes: a 1, b 01, c 00.
    std::vector<int> texto;
    // The text travels in the same list of integers that holds the keys of the other trees, one
    // element per character, repeats included, because the counts come from them.
    for (const char ch : std::string("aaaabbc"))
        texto.push_back(ch);
    const SExercicio e =
        MontaExercicio(Codigo(ETipoArvore::Prefix, ETipoExercicio::Codigo), texto, 'b');
    // The model is checked first: all the cases below are judged against this one code.
    EXPECT_EQ(e.Modelo.Texto, "01");
    SResposta r;
    r.Texto = GetParam().Digitado;
    const SCorrecao c = Corrige(e, r);
    EXPECT_EQ(c.Certa, GetParam().Certa) << c.Explicacao;
    EXPECT_NE(c.Explicacao.find(GetParam().Trecho), std::string::npos) << c.Explicacao;
}

// Blanks are dropped before the comparison. A wrong code is followed down the tree to explain it:
// 1 ends at the leaf of 'a', 0 stops at the inner node that joins c and b, and 011 reaches the
// leaf of 'b' with one bit left over. A character other than 0 and 1 is reported as such, and an
// empty answer is wrong and gets the right code.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CodigoDoCaractere,
    ::testing::Values(SCasoCodigo{"certo", "01", true, "o caminho é 01"},
                      SCasoCodigo{"com_espaco", " 0 1 ", true, "o caminho é 01"},
                      SCasoCodigo{"de_outra_letra", "1", false, "esse é o código de 'a'"},
                      SCasoCodigo{"no_interno", "0", false, "para num nó interno"},
                      SCasoCodigo{"bits_a_mais", "011", false, "sobram bits"},
                      SCasoCodigo{"nao_binario", "0x", false, "só tem 0s e 1s"},
                      SCasoCodigo{"vazio", "", false, "o código de 'b' é 01"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Una as duas menores ---------------------------------------------------------------------

struct SCasoUna {
    // A text and the pairs a student joins, two numbers for each round, to build its code tree.
    const char* Nome;
    const char* Texto;
    std::vector<int> Pares; // two ids a round: a leaf by its character, round r's by 256 + r
    bool Certa;
    // True when the rounds given are right but do not yet join everything into one tree.
    bool Incompleta;
    const char* Trecho;
};

class Una : public ::testing::TestWithParam<SCasoUna> {};

// The pairs are graded round by round against the smallest counts present at that moment, so a tie
// may be settled either way.
TEST_P(Una, CorrigidaRodadaPorRodada) {
    const SCasoUna& caso = GetParam();
    std::vector<int> texto;
    for (const char ch : std::string(caso.Texto))
        texto.push_back(ch);
    const SExercicio e = MontaExercicio(Codigo(ETipoArvore::Prefix, ETipoExercicio::Una), texto);
    SResposta r;
    // The pairs lie flat in the list: elements 0 and 1 are the first round, 2 and 3 the second.
    r.Ordem = caso.Pares;
    const SCorrecao c = Corrige(e, r);
    EXPECT_EQ(c.Certa, caso.Certa) << c.Explicacao;
    EXPECT_EQ(c.Incompleta, caso.Incompleta) << c.Explicacao;
    EXPECT_NE(c.Explicacao.find(caso.Trecho), std::string::npos) << c.Explicacao;
    // The student's rounds build a forest of one tree exactly when the answer is whole.
    if (caso.Certa) {
        // Each round replaces two trees with one, so three characters need two rounds to end with
        // a single tree.
        EXPECT_EQ(FlorestaDoExercicio(e, caso.Pares).size(), 1u);
    }
}

// In "aaaabbc" the first round joins 1 and 2 into tree 256, with count 3, and the second joins it
// with 'a', with count 4. The order inside a pair doesn't matter. Joining 'a' with 'b' first
// leaves out the smaller 'c', and joining a tree with itself is refused. In "aabbc" either letter
// may join 'c', since both have count 2; the explanation then tells which one the program's heap
// would take.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Una,
    ::testing::Values(
        // a 4, b 2, c 1: c with b (3), then that with a.
        SCasoUna{"certa", "aaaabbc", {'c', 'b', 256, 'a'}, true, false, "cada rodada"},
        SCasoUna{
            "certa_em_outra_ordem", "aaaabbc", {'b', 'c', 'a', 256}, true, false, "cada rodada"},
        SCasoUna{"nao_as_menores",
                 "aaaabbc",
                 {'a', 'b'},
                 false,
                 false,
                 "as duas menores contagens são 1 e 2"},
        SCasoUna{"a_mesma_duas_vezes", "aaaabbc", {'c', 'c'}, false, false, "diferentes"},
        SCasoUna{"falta_uma_rodada", "aaaabbc", {'c', 'b'}, false, true, "falta 1 rodada"},
        // a 2, b 2, c 1: c joins a or b, both right; the heap takes a, and b is told apart.
        SCasoUna{
            "empate_como_o_programa", "aabbc", {'c', 'a', 256, 'b'}, true, false, "cada rodada"},
        SCasoUna{"empate_pelo_outro",
                 "aabbc",
                 {'c', 'b', 256, 'a'},
                 true,
                 false,
                 "pela ordem do seu heap, uniria 'c' (1) com 'a' (2)"}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Heap by hand ------------------------------------------------------------------------------

struct SCasoTrocas {
    // One heap operation carried out by hand: the student clicks the keys that the moving key
    // changes places with, in order.
    const char* Nome;
    ETipoExercicio Tipo;
    std::vector<int> Chaves; // the heap
    // Given as 0 for Extraia, which takes out the root and needs no key.
    int K;                   // Insira's key
    // An empty list means that the key stays where it enters, so the right answer is no click at
    // all.
    std::vector<int> Modelo; // the keys exchanged with
    std::vector<int> Clicadas;
    bool Certa;
    int Erro; // the position of the first wrong click, -1 when none
};

class Trocas : public ::testing::TestWithParam<SCasoTrocas> {};

// Both operations share this check, because each is answered with a list of exchanges. They differ
// only in the direction in which the key moves.
TEST_P(Trocas, CorrigidasEmOrdem) {
    const SCasoTrocas& caso = GetParam();
    const SExercicio e = MontaExercicio(Codigo(ETipoArvore::Heap, caso.Tipo), caso.Chaves, caso.K);
    EXPECT_EQ(e.Modelo.Ordem, caso.Modelo);
    SResposta r;
    r.Ordem = caso.Clicadas;
    const SCorrecao c = Corrige(e, r);
    EXPECT_EQ(c.Certa, caso.Certa) << c.Explicacao;
    // When the student stops early, the position is that of the first missing exchange: 20 alone,
    // where 20 and 10 are due, gives 1.
    EXPECT_EQ(c.Erro, caso.Erro) << c.Explicacao;
    // Stopping short is wrong, not pending: the student says when the key stopped.
    EXPECT_FALSE(c.Incompleta);
}

// Key 25 enters under 20 and is already in order, so clicking 20 is an error at position 0. On
// extraction the last key, 50, goes to the root and must change places with the smaller child.
// Taking 30 would put it above 20 and break the heap.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Trocas,
    ::testing::Values(
        // 10 / 20 30 / 40: 5 enters under 20, climbs past 20 and 10.
        SCasoTrocas{"insira_certo",
                    ETipoExercicio::Insira,
                    {10, 20, 30, 40},
                    5,
                    {20, 10},
                    {20, 10},
                    true,
                    -1},
        SCasoTrocas{"insira_parou_cedo",
                    ETipoExercicio::Insira,
                    {10, 20, 30, 40},
                    5,
                    {20, 10},
                    {20},
                    false,
                    1},
        SCasoTrocas{"insira_outro_lado",
                    ETipoExercicio::Insira,
                    {10, 20, 30, 40},
                    5,
                    {20, 10},
                    {30},
                    false,
                    0},
        SCasoTrocas{
            "insira_passou", ETipoExercicio::Insira, {10, 20, 30, 40}, 25, {}, {20}, false, 0},
        // 10 / 20 30 / 40 50: 50 goes to the root, down past 20 (the smaller child) and 40.
        SCasoTrocas{"extraia_certo",
                    ETipoExercicio::Extraia,
                    {10, 20, 30, 40, 50},
                    0,
                    {20, 40},
                    {20, 40},
                    true,
                    -1},
        SCasoTrocas{"extraia_filho_maior",
                    ETipoExercicio::Extraia,
                    {10, 20, 30, 40, 50},
                    0,
                    {20, 40},
                    {30},
                    false,
                    0}),
    [](const auto& info) { return std::string(info.param.Nome); });

// ---- Generated exercises ---------------------------------------------------------------------

std::size_t CharsDistintos(const std::string& texto) {
    // The number of leaves the text's code tree has, since each different character gets one.
    return std::set<char>(texto.begin(), texto.end()).size();
}

// The model answer as the student would give it.
SResposta RespostaModelo(const SExercicio& e) {
    return e.Modelo;
}

// Goes through every tree, exercise type and difficulty with 60 seeds each. The checks shared by
// all types come first, then those that depend on what the exercise shows.
TEST(ExerciciosGerados, CadaCodigoRefazOMesmoExercicioEOModeloPassa) {
    // Counted over the whole run. They show at the end that the checks in both branches of Pinte
    // were really made.
    int impossiveis = 0, pintaveis = 0;
    for (const ETipoArvore a : {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                ETipoArvore::Prefix, ETipoArvore::BTree})
        for (const ETipoExercicio t : ExerciciosDoTipo(a))
            for (const EDificuldade d :
                 {EDificuldade::Facil, EDificuldade::Medio, EDificuldade::Dificil})
                for (std::uint32_t semente = 0; semente < 60; ++semente) {
                    // Multiplying by 7919 spreads the 60 seeds from 0 to 467221, still within the
                    // digits a code allows.
                    const SCodigoExercicio c{a, t, d, semente * 7919u};
                    const SExercicio e = GeraExercicio(c);
                    // Added to each failure message, because this code alone is enough to generate
                    // the failing exercise again.
                    const std::string nome = EscreveCodigo(c);
                    // Generated afresh and not copied, so any dependence on earlier calls would
                    // show as a difference in the tree, the keys, the asked key or the question.
                    const SExercicio de_novo = GeraExercicio(c);
                    ASSERT_EQ(e.Arvore, de_novo.Arvore) << nome;
                    ASSERT_EQ(e.Chaves, de_novo.Chaves) << nome;
                    ASSERT_EQ(e.Chave, de_novo.Chave) << nome;
                    ASSERT_EQ(e.Enunciado, de_novo.Enunciado) << nome;
                    const auto arvore = ArvoreDoExercicio(e);
                    ASSERT_TRUE(arvore) << nome;
                    // The limit of the difficulty is on nodes for the prefix exercises and on keys
                    // for the others. A code tree with k different characters has k leaves and k -
                    // 1 inner nodes, so 5 characters make 9 nodes. The text must not be empty, or
                    // the unsigned subtraction would wrap round.
                    ASSERT_LE(t == ETipoExercicio::Codigo || t == ETipoExercicio::Una
                                  ? 2 * CharsDistintos(e.Texto) - 1
                                  : e.Chaves.size(),
                              static_cast<std::size_t>(NosDaDificuldade(d)))
                        << nome;
                    const SCorrecao correcao = Corrige(e, RespostaModelo(e));
                    ASSERT_TRUE(correcao.Certa) << nome << ": " << correcao.Explicacao;
                    if (t == ETipoExercicio::Pinte) {
                        (e.Modelo.Impossivel ? impossiveis : pintaveis)++;
                        if (!e.Modelo.Impossivel) {
                            // The model colouring itself, checked by the rules.
                            for (const auto& [chave, cor] : e.Modelo.Cores)
                                for (CNo* n = arvore->Raiz; n != nullptr;
                                     n = chave < n->Chave ? n->FilhoEsq : n->FilhoDir)
                                    if (n->Chave == chave) {
                                        // The node is found by the ordinary search descent. The
                                        // colour is set in the tree built for this turn, not in
                                        // the exercise, so nothing carries over to the next one.
                                        static_cast<CNoVA*>(n)->Cor = static_cast<ECor>(cor);
                                        break;
                                    }
                            // A check that doesn't go through Corrige, so an error in the grader
                            // can't hide an invalid model.
                            const SVerificacao v = VerificaVA(static_cast<CArvoreVA&>(*arvore));
                            ASSERT_TRUE(v.Valida()) << nome << ": " << v.Falha();
                        }
                    } else if (t == ETipoExercicio::Proximo || t == ETipoExercicio::Sobe) {
                        // The playback is paused inside the insertion: the rules may be broken
                        // there, the structure never is; the choices are distinct.
                        ASSERT_EQ(Verifica(*arvore).Estrutura, "") << nome;
                        ASSERT_GE(e.Opcoes.size(), 3u) << nome;
                        // Sobe: one choice per key of the full node, 2t - 1.
                        ASSERT_LE(e.Opcoes.size(), t == ETipoExercicio::Sobe ? 2u * e.Grau - 1 : 4u)
                            << nome;
                        // Each pair of choices is compared once. Two equal choices would leave the
                        // student unable to tell which index is the right one.
                        for (std::size_t i = 0; i < e.Opcoes.size(); ++i)
                            for (std::size_t j = i + 1; j < e.Opcoes.size(); ++j)
                                ASSERT_FALSE(e.Opcoes[i] == e.Opcoes[j]) << nome;
                    } else if (t == ETipoExercicio::Conserte) {
                        // Broken on purpose, never in its structure; the grader applied the
                        // model's moves and found every rule holding.
                        ASSERT_EQ(Verifica(*arvore).Estrutura, "") << nome;
                        ASSERT_FALSE(Verifica(*arvore).Valida()) << nome;
                        // A broken tree always needs at least one move, so an empty model would
                        // contradict the check before it.
                        ASSERT_FALSE(e.Modelo.Movimentos.empty()) << nome;
                        // The model's moves make the tree the kind's own operation makes, the
                        // one "Mostrar Resposta" plays.
                        const SOperacaoDoExercicio op = OperacaoDoExercicio(e);
                        ASSERT_TRUE(op.Existe) << nome;
                        // A second tree, from before the operation. The kind's own insertion or
                        // deletion runs on it with its repair, while `arvore` already holds the
                        // operation without it.
                        const auto real = ArvoreAntesDaOperacao(e);
                        if (op.Deleta)
                            real->Deleta(op.Chave);
                        else
                            real->Insere(op.Chave);
                        // The moves change `arvore` itself, so this must come after the checks
                        // that it is broken. An empty text means that every move could be made.
                        ASSERT_EQ(AplicaMovimentos(*arvore, e.Modelo.Movimentos), "") << nome;
                        // The written forms are compared, which is stricter than the rules: two
                        // valid repairs of the same tree can differ.
                        ASSERT_EQ(EscreveArvore(*arvore), EscreveArvore(*real)) << nome;
                    } else {
                        // The remaining exercises show a finished tree, so both its structure and
                        // its kind's rules must hold.
                        ASSERT_TRUE(Verifica(*arvore).Valida()) << nome;
                    }
                }
    // Both answers of "Pinte a árvore" come up.
    EXPECT_GT(impossiveis, 0);
    // Without these two counts the test could pass even if the generator gave only one kind of
    // answer.
    EXPECT_GT(pintaveis, 0);
}

// The smallest trees are where a generator most often finds nothing to ask (a B-tree whose
// children all have keys to spare, a heap where no key climbs): consecutive seeds, all kinds.
TEST(ExerciciosGerados, ArvoresPequenasSempreTemPergunta) {
    for (const ETipoArvore a : {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                ETipoArvore::Prefix, ETipoArvore::BTree})
        for (const ETipoExercicio t : ExerciciosDoTipo(a))
            for (std::uint32_t semente = 0; semente < 150; ++semente) {
                // Consecutive seeds from 0 to 149, unlike the spread ones of the test above, at
                // the difficulty with the smallest trees.
                const SCodigoExercicio c{a, t, EDificuldade::Facil, semente};
                const SExercicio e = GeraExercicio(c);
                const SCorrecao correcao = Corrige(e, RespostaModelo(e));
                // The model passing its own grader is taken as the sign that the exercise has a
                // real question and an answer to it.
                ASSERT_TRUE(correcao.Certa) << EscreveCodigo(c) << ": " << correcao.Explicacao;
            }
}

// A printed sheet cannot be clicked nor typed into: its questions ask for written or drawn
// answers, while the window's keep their clicks.
TEST(ExerciciosGerados, OEnunciadoNoPapelNaoPedeCliques) {
    // Counts the exercises whose wording on paper differs from the one in the window.
    int diferentes = 0;
    for (const ETipoArvore a : {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                ETipoArvore::Prefix, ETipoArvore::BTree})
        for (const ETipoExercicio t : ExerciciosDoTipo(a)) {
            const SCodigoExercicio c{a, t, EDificuldade::Medio, 3};
            const SExercicio e = GeraExercicio(c);
            const std::string& papel = EnunciadoNoPapel(e);
            EXPECT_FALSE(papel.empty()) << EscreveCodigo(c);
            // Both spellings of the first word are listed because the search tells capitals from
            // small letters.
            for (const char* palavra : {"Clique", "clique", "Digite", "Conferir"})
                EXPECT_EQ(papel.find(palavra), std::string::npos)
                    << EscreveCodigo(c) << ": " << papel;
            // The comparison adds 1 when the two texts differ and 0 when they are equal. Equality
            // is allowed, since some questions may need no other wording.
            diferentes += papel != e.Enunciado;
        }
    // At least one question must have its own wording for paper. Otherwise the search for
    // forbidden words would show only that no window text contains them.
    EXPECT_GT(diferentes, 0);
}

// Counts agree with their nouns: the key once read "(1 movimento(s))".
TEST(ExerciciosGerados, UmMovimentoNoSingular) {
    std::string erro;
    // A fixed code whose repair takes a single move. It is read through LeCodigo, so it can be
    // pasted as a student would type it.
    const auto c = LeCodigo("VA-CONSERTE-2-90026", erro);
    ASSERT_TRUE(c) << erro;
    const SExercicio e = GeraExercicio(*c);
    // Guards the premise: if the generator changed and this code gave another number of moves, the
    // test would stop here and not fail on the wording.
    ASSERT_EQ(e.Modelo.Movimentos.size(), 1u);
    // The closing bracket is part of the searched text, so neither a plural nor an "(s)" after the
    // noun can match.
    EXPECT_NE(RespostaEmTexto(e).find("(1 movimento)."), std::string::npos) << RespostaEmTexto(e);
}

// Neighbouring seeds are the hardest case for telling exercises apart. The lists are compared in
// order, so the same keys inserted in another order would count as different.
TEST(ExerciciosGerados, SementesDiferentesDaoExerciciosDiferentes) {
    const SExercicio a =
        GeraExercicio({ETipoArvore::Binaria, ETipoExercicio::Onde, EDificuldade::Medio, 1});
    const SExercicio b =
        GeraExercicio({ETipoArvore::Binaria, ETipoExercicio::Onde, EDificuldade::Medio, 2});
    EXPECT_NE(a.Chaves, b.Chaves);
}

// The generated tree's size follows the difficulty.
TEST(ExerciciosGerados, TamanhoPelaDificuldade) {
    for (std::uint32_t s = 0; s < 30; ++s) {
        // Only the seed is captured; the difficulty is the argument, so the three sizes of each
        // turn come from the same seed.
        const auto n = [s](EDificuldade d) {
            return GeraExercicio({ETipoArvore::Binaria, ETipoExercicio::Percurso, d, s})
                .Chaves.size();
        };
        EXPECT_LE(n(EDificuldade::Facil), 7u);
        // The ranges must not overlap: up to 7 keys, then 8 to 15, then 16 to 31. The upper limits
        // are the sizes of full binary trees with 3, 4 and 5 levels.
        EXPECT_GT(n(EDificuldade::Medio), 7u);
        EXPECT_LE(n(EDificuldade::Medio), 15u);
        EXPECT_GT(n(EDificuldade::Dificil), 15u);
        EXPECT_LE(n(EDificuldade::Dificil), 31u);
    }
}

} // namespace
