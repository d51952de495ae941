// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of the steps, each case of each kind once: a table of small commands and the
// caption of one of their steps, as the player and the command line show it; and the whole
// run of captions of a few AVL and splay commands.
#include "legendas.h"
#include "extremos.h"
#include "splay.h"
#include "support/passos_casos.h"
#include "support/tree_dump.h"
#include "texto_arvore.h"
#include "traduzivel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// One row of the table. The test builds a tree from tipo, grau and chaves, runs comando on it
// under a recorder, then looks among the recorded steps for the one passo names and compares its
// caption with legenda. The members are plain pointers to string literals, which live as long as
// the program, so copying a row is cheap and leaves nothing to free.
struct Legenda {
    // Becomes the test's own name through the generator given to INSTANTIATE_TEST_SUITE_P.
    // GoogleTest accepts only letters, digits and underscores there and wants each name once, so a
    // new row needs a distinct name without spaces, accents or hyphens.
    const char* nome;
    const char* tipo;
    // Only the "btree" and "bplus" rows give a degree, 2 or 3; the rows of the other kinds put 0.
    int grau;
    // What the tree holds before the command: numbers separated by spaces, or, for "prefix", the
    // text whose characters are counted. An empty string starts from an empty tree.
    const char* chaves;
    const char* comando;
    const char* passo; // "identifier" or "identifier#n", the n-th step so named (from 1)
    const char* legenda;
};

// The caption of every step, worded while it is told.
class CLegendas : public CObservadorPassos {
public:
    // Both vectors grow together on each call, so index i is the same step in the two. The caption
    // has to be made here, from the tree as it stands at this step: the following steps may
    // rotate, exchange or remove the nodes it names.
    void Passo(const CArvoreBinaria& arvore, const SPasso& p) override {
        Identificadores.emplace_back(IdentificadorDoPasso(p.Tipo));
        Legendas.push_back(LegendaDoPasso(arvore, p));
    }
    std::vector<std::string> Identificadores, Legendas;
};

// Needs no state of its own: each test receives one row of the table through GetParam() and builds
// its tree and recorder afresh, so the rows can run alone or in any order.
class StepCaptions : public ::testing::TestWithParam<Legenda> {};

// Replays the row's command and checks a single step of it. The other steps of the same command
// are not compared here, which is why several rows repeat one command with a different passo.
TEST_P(StepCaptions, NameTheCaseAndTheNodes) {
    const Legenda& l = GetParam();
    // The last member of the case is left empty, as the expectation comes from the row's legenda
    // instead.
    const passos_casos::Caso caso{l.nome, l.tipo, l.grau, l.chaves, l.comando, {}};
    auto arvore = passos_casos::Prepara(caso);
    // Created after the tree is prepared and handed only to Executa, so the steps of building the
    // tree from chaves never enter the count that "#n" uses.
    CLegendas g;
    passos_casos::Executa(caso, *arvore, g);
    std::string id = l.passo;
    // Occurrence still to be found. A passo without "#" keeps 1, the first step of that name.
    int vez = 1;
    if (const auto c = id.find('#'); c != std::string::npos) {
        // The number has to be read before the resize below cuts it off. For "compara#2", c is 7:
        // substr(8) gives "2", so vez is 2 and id shrinks to "compara". Digits must follow the
        // "#", since std::stoi throws when it finds none.
        vez = std::stoi(id.substr(c + 1));
        id.resize(c);
    }
    // The && only lowers vez when the identifier matches, so steps with other names do not count.
    // With "recolore#2", the first recolore takes vez from 2 to 1 and the search goes on; the
    // second takes it to 0 and its caption is compared.
    for (std::size_t i = 0; i < g.Identificadores.size(); ++i)
        if (g.Identificadores[i] == id && --vez == 0) {
            EXPECT_EQ(g.Legendas[i], l.legenda);
            // Leaves at the step found, whether or not the caption matched, so that the failure
            // after the loop speaks only of a step that did not happen.
            return;
        }
    // Reached when the command told fewer steps of that name than the row asks for. Without it, a
    // row whose step is missing or misspelt would pass with nothing compared.
    ADD_FAILURE() << "no step " << l.passo;
}

// Captions are compared whole, accents and signs such as ≤ included. Rows that share a command
// follow its stages. B-tree of degree 2, keys 10 20 30, inserting 40: the root is full at 2·2 − 1
// = 3 keys, so it divides before the descent, 20 rises to become the new root, 40 > 20 goes right
// and the leaf ends as [30 | 40]. The B+ tree with the same input first takes 40 into the leaf,
// then divides at 4 keys and copies 30 up. When a preparation changes, each row built on it has to
// be worked out again.
const Legenda Legendas[] = {
    // ---- binary search tree ----
    {"abb_desce_a_esquerda", "bst", 0, "50 30 70", "inserir 35", "compara",
     "35 < 50: desce à esquerda"},
    {"abb_lado_sem_no", "bst", 0, "50 30 70", "inserir 35", "compara#2",
     "35 > 30: à direita não há nó"},
    {"abb_liga", "bst", 0, "50 30 70", "inserir 35", "liga", "Liga 35 à direita de 30"},
    {"abb_raiz", "bst", 0, "", "inserir 10", "liga", "10 é a raiz"},
    {"abb_encontrado", "bst", 0, "50 30 70", "buscar 30", "encontrado", "30 está na árvore"},
    {"abb_ausente", "bst", 0, "50 30 70", "buscar 35", "ausente", "35 não está na árvore"},
    {"abb_caso_1_folha", "bst", 0, "50 30 70", "deletar 30", "remove",
     "Caso 1 — 30 é folha: retira o nó"},
    {"abb_caso_2_um_filho", "bst", 0, "50 30 70 80", "deletar 70", "remove",
     "Caso 2 — 70 tem um filho: retira o nó; 80 sobe para o seu lugar"},
    {"abb_sucessor_passo_a_direita", "bst", 0, "50 30 70 20 40 60 80 35", "deletar 30", "sucessor",
     "O sucessor de 30: um passo à direita, até 40; depois à esquerda até o fim"},
    {"abb_sucessor_a_esquerda", "bst", 0, "50 30 70 20 40 60 80 35", "deletar 30", "sucessor#2",
     "Desce à esquerda até 35, que não tem filho à esquerda: é o sucessor"},
    {"abb_sucessor_logo_a_direita", "bst", 0, "50 30 70 20 40", "deletar 30", "sucessor",
     "O sucessor de 30: um passo à direita, 40, que não tem filho à esquerda: é o sucessor"},
    {"abb_caso_3_dois_filhos", "bst", 0, "50 30 70 20 40 60 80 35", "deletar 30", "substitui",
     "Caso 3 — 30 tem dois filhos: recebe a chave do sucessor, 35"},
    {"abb_caso_3_retira_o_sucessor", "bst", 0, "50 30 70 20 40 60 80 35", "deletar 30", "remove",
     "Caso 3 — retira o nó do sucessor, 35"},
    {"abb_rotacao", "bst", 0, "50 30 70", "rotacionar-dir 50", "rotaciona-dir",
     "Rotação à direita em 50"},
    // ---- green-yellow insertion ----
    {"va_raiz_nada_a_consertar", "va", 0, "", "inserir 1", "termina",
     "1 é a raiz: nada a consertar"},
    {"va_raiz_verde_fica_amarela", "va", 0, "1", "inserir 2", "recolore",
     "O pai 1 é a raiz e é verde, com um filho verde: a raiz fica amarela"},
    {"va_pai_amarelo_nada_a_consertar", "va", 0, "20 10", "inserir 30", "termina",
     "O pai 20 é amarelo: nada a consertar"},
    {"va_ins_caso_1", "va", 0, "30 20 40", "inserir 10", "recolore",
     "Caso 1 — o tio 40 é verde: recolore 20 e 40 de amarelo, 30 de verde"},
    {"va_ins_continua_no_avo", "va", 0, "30 20 40", "inserir 10", "continua",
     "Caso 1 — continua no avô 30, que ficou verde"},
    {"va_ins_caso_2_tio_nulo", "va", 0, "10 20", "inserir 15", "rotaciona-dir",
     "Caso 2 — o tio não existe (conta como amarelo) e 15 é filho de dentro: rotação à direita "
     "em 20"},
    {"va_ins_caso_3_recolore", "va", 0, "1 2 3 4 5 6 7", "inserir 8", "recolore#2",
     "Caso 3 — o tio 1 é amarelo e 6 é filho de fora: recolore 4 de amarelo, 2 de verde"},
    {"va_ins_caso_3_rotacao", "va", 0, "1 2 3 4 5 6 7", "inserir 8", "rotaciona-esq",
     "Caso 3 — rotação à esquerda em 2: 4 sobe"},
    // ---- green-yellow deletion ----
    {"va_del_retirado_verde", "va", 0, "10 20", "deletar 20", "termina",
     "O nó retirado, 20, era verde: nada a consertar"},
    {"va_del_nulo_provisorio", "va", 0, "10 20", "deletar 20", "remove",
     "Retira o nó 20; um nó nulo provisório fica no seu lugar"},
    {"va_del_falta_em_nulo", "va", 0, "1 2 3 4 5 6", "deletar 1", "falta",
     "O nó retirado, 1, era amarelo: falta um amarelo em nulo, abaixo de 2"},
    {"va_del_falta_num_filho", "va", 0, "10 5 20 30", "deletar 20", "falta",
     "O nó retirado, 20, era amarelo: falta um amarelo em 30"},
    {"va_del_filho_verde_fica_amarelo", "va", 0, "10 5 20 30", "deletar 20", "recolore",
     "30 era verde: recebe o amarelo que faltava e fica amarelo"},
    {"va_del_caso_1", "va", 0, "1 2 3 4 5 6", "deletar 1", "recolore",
     "Caso 1 — o irmão 4 é verde: recolore 4 de amarelo, 2 de verde"},
    {"va_del_caso_1_rotacao", "va", 0, "1 2 3 4 5 6", "deletar 1", "rotaciona-esq",
     "Caso 1 — rotação à esquerda em 2: o novo irmão é amarelo"},
    {"va_del_caso_2", "va", 0, "1 2 3 4 5 6", "deletar 1", "recolore#2",
     "Caso 2 — o irmão 3 e os filhos dele são amarelos: recolore 3 de verde"},
    {"va_del_caso_2_continua", "va", 0, "1 2 3 4 5 6", "deletar 1", "continua",
     "Caso 2 — a falta sobe para o pai 2: continua nele"},
    {"va_del_caso_3", "va", 0, "10 5 20 15", "deletar 5", "recolore",
     "Caso 3 — o irmão 20 é amarelo, o sobrinho de dentro 15 é verde e o de fora é amarelo: "
     "recolore 15 de amarelo, 20 de verde"},
    {"va_del_caso_3_rotacao", "va", 0, "10 5 20 15", "deletar 5", "rotaciona-dir",
     "Caso 3 — rotação à direita em 20: o sobrinho de fora fica verde"},
    {"va_del_caso_4", "va", 0, "10 5 20 15", "deletar 5", "recolore#2",
     "Caso 4 — o irmão 15 é amarelo e o sobrinho de fora 20 é verde: o irmão toma a cor do pai, "
     "o pai e o sobrinho de fora ficam amarelos (recolore 15 de verde, 10 e 20 de amarelo)"},
    {"va_del_caso_4_rotacao", "va", 0, "10 5 20 15", "deletar 5", "rotaciona-esq",
     "Caso 4 — rotação à esquerda em 10: o amarelo que faltava está reposto"},
    {"va_del_raiz_fica_amarela", "va", 0, "1 2 3 4", "deletar 1", "recolore#2",
     "Fim: a raiz 3 fica amarela"},
    // ---- heap ----
    {"heap_liga_na_vaga", "heap", 0, "10 20 30 40 50", "inserir 5", "liga",
     "Liga 5 à esquerda de 30, a primeira vaga"},
    {"heap_sobe", "heap", 0, "10 20 30 40 50", "inserir 5", "troca",
     "5 < 30: sobe, troca com o pai"},
    {"heap_para_na_raiz", "heap", 0, "10 20 30 40 50", "inserir 5", "para",
     "5 chegou à raiz: para"},
    {"heap_para_abaixo_do_pai", "heap", 0, "10 20", "inserir 30", "para",
     "10 ≤ 30: o pai não é maior, para"},
    {"heap_ultimo_toma_o_lugar", "heap", 0, "10 20 30 40 50", "deletar 10", "troca",
     "O último, 50, toma o lugar de 10"},
    {"heap_retira_o_ultimo", "heap", 0, "10 20 30 40 50", "deletar 10", "remove",
     "Retira o último nó, com 10"},
    {"heap_filho_menor", "heap", 0, "10 20 30 40 50", "deletar 10", "troca#2",
     "50 > 20: desce, troca com o filho menor 20, não com 30"},
    {"heap_filho_unico", "heap", 0, "10 20 30 40 50", "deletar 10", "troca#3",
     "50 > 40: desce, troca com o filho 40, o único"},
    {"heap_para_na_folha", "heap", 0, "10 20 30 40 50", "deletar 10", "para",
     "50 não tem filhos: para"},
    {"heap_para_acima_dos_filhos", "heap", 0, "1 5 2 6 7 3 4 6", "deletar 5", "para",
     "6 ≤ 6, o filho menor: para"},
    {"heap_busca_segue", "heap", 0, "10 20", "buscar 20", "compara",
     "20 ≠ 10: segue para o próximo nó"},
    // ---- prefix code ----
    {"prefixo_conta", "prefix", 0, "", "inserir abracadabra", "conta", "a aparece 5 vezes"},
    {"prefixo_conta_uma_vez", "prefix", 0, "", "inserir abracadabra", "conta#3", "c aparece 1 vez"},
    {"prefixo_une_par_igual", "prefix", 0, "", "inserir abracadabra", "une",
     "Une 1 (c) e 1 (d) em 2: são as duas menores contagens; com contagens iguais, fica à "
     "esquerda (bit 0) a que o heap entrega primeiro"},
    {"prefixo_une_empate", "prefix", 0, "", "inserir abracadabra", "une#2",
     "Une 2 (r) e 2 em 4: são as duas menores contagens; 2 (b) também conta 2, e no empate vale "
     "a ordem em que o heap as entrega"},
    {"prefixo_une_sem_empate", "prefix", 0, "", "inserir abracadabra", "une#4",
     "Une 5 (a) e 6 em 11: são as duas menores contagens"},
    {"prefixo_raiz", "prefix", 0, "", "inserir abracadabra", "raiz",
     "Resta uma árvore só: a raiz é 11"},
    {"prefixo_codigos", "prefix", 0, "", "inserir abracadabra", "codigos",
     "Os códigos, lidos da raiz (0 à esquerda, 1 à direita): a = 0, b = 10, r = 110, c = 1110 e "
     "d = 1111"},
    {"prefixo_um_caractere", "prefix", 0, "", "inserir aaa", "codigos",
     "Um caractere só: a, com o código vazio (a raiz é a própria folha)"},
    {"prefixo_vazio", "prefix", 0, "abc", "inserir", "raiz",
     "Nenhum caractere: a árvore fica vazia"},
    {"prefixo_folha_errada", "prefix", 0, "abracadabra", "buscar r", "compara#2",
     "5 (a) não é r: segue"},
    {"prefixo_no_interno", "prefix", 0, "abracadabra", "buscar r", "compara",
     "11 não é folha: segue"},
    {"prefixo_encontrado", "prefix", 0, "abracadabra", "buscar r", "encontrado",
     "r está na árvore: 2 vezes, código 110"},
    {"prefixo_ausente", "prefix", 0, "abracadabra", "buscar z", "ausente", "z não está na árvore"},
    {"prefixo_codigo_da_raiz_a_esquerda", "prefix", 0, "abracadabra", "buscar a", "encontrado",
     "a está na árvore: 5 vezes, código 0"},
    {"prefixo_uma_vez_no_fundo", "prefix", 0, "abracadabra", "buscar d", "encontrado",
     "d está na árvore: 1 vez, código 1111"},
    {"prefixo_codigo_de_controle", "prefix", 0, "abracadabra", "buscar \x05", "ausente",
     "#5 não está na árvore"},
    // ---- B-tree of degree 2 ----
    {"b_divide", "btree", 2, "10 20 30", "inserir 40", "divide",
     "Nó cheio [10 | 20 | 30]: divide, 20 sobe"},
    {"b_cresce", "btree", 2, "10 20 30", "inserir 40", "raiz",
     "A árvore cresce: [20] é a nova raiz"},
    {"b_desce_a_direita", "btree", 2, "10 20 30", "inserir 40", "compara",
     "40 > 20: desce à direita de 20"},
    {"b_desce_entre", "btree", 2, "10 20 30 40 50 60", "buscar 30", "compara",
     "20 < 30 ≤ 40: desce entre 20 e 40"},
    {"b_insere_folha", "btree", 2, "10 20 30", "inserir 40", "insere-folha",
     "Coloca 40 na folha: [30 | 40]"},
    {"b_encontrado", "btree", 2, "10 20 30 40 50 60", "buscar 40", "encontrado",
     "40 está no nó [20 | 40]"},
    {"b_caso_1", "btree", 2, "10 20 30 40 50 60", "deletar 60", "remove-folha",
     "Caso 1 — 60 está numa folha: retira, fica [50]"},
    {"b_caso_2a", "btree", 2, "10 20 30 40 50 60 15", "deletar 20", "substitui",
     "Caso 2a — o filho esquerdo [10 | 15] tem chaves sobrando: 20 dá lugar ao antecessor, 15"},
    {"b_caso_2b", "btree", 2, "10 20 30 40 50 60 35", "deletar 20", "substitui",
     "Caso 2b — o filho direito [30 | 35] tem chaves sobrando: 20 dá lugar ao sucessor, 30"},
    {"b_caso_2c", "btree", 2, "10 20 30 40 50 60", "deletar 20", "junta",
     "Caso 2c — os filhos ao lado de 20 têm só t − 1 chaves: 20 desce e os junta, fica "
     "[10 | 20 | 30]"},
    {"b_poucas_chaves", "btree", 2, "10 20 30 40 50 60 15", "deletar 30", "poucas-chaves",
     "O filho [30] tem só t − 1 = 1 chave: antes de descer, precisa de mais uma"},
    {"b_caso_3a_esquerdo", "btree", 2, "10 20 30 40 50 60 15", "deletar 30", "empresta-esq",
     "Caso 3a — o irmão esquerdo tem chave sobrando: 20 desce do pai para o filho e 15 sobe do "
     "irmão para o pai; fica [20 | 30]"},
    {"b_caso_3a_direito", "btree", 2, "10 20 30 40 50 60 35", "deletar 10", "empresta-dir",
     "Caso 3a — o irmão direito tem chave sobrando: 20 desce do pai para o filho e 30 sobe do "
     "irmão para o pai; fica [10 | 20]"},
    {"b_caso_3b", "btree", 2, "10 20 30 40 50 60 70 80", "deletar 30", "junta",
     "Caso 3b — nenhum irmão tem chave sobrando: 20 desce do pai e junta os dois, fica "
     "[10 | 20 | 30]"},
    {"b_raiz_encolhe", "btree", 2, "10 20 30 40", "deletar 40 10", "raiz",
     "A raiz ficou sem chaves: [10 | 20 | 30] é a nova raiz"},
    {"b_ausente_com_juncoes", "btree", 2, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20",
     "deletar 99", "ausente", "99 não está na árvore; as junções feitas na descida ficam"},
    {"b_ausente_com_emprestimo", "btree", 2, "10 20 30 40 50 60", "deletar 35", "ausente",
     "35 não está na árvore; os empréstimos feitos na descida ficam"},
    {"b_ausente", "btree", 2, "10 20 30 40 50 60", "buscar 35", "ausente", "35 não está na árvore"},
    // ---- B+ tree ----
    {"bmais_insere_folha", "bplus", 2, "10 20 30", "inserir 40", "insere-folha",
     "Coloca 40 na folha: [10 | 20 | 30 | 40]"},
    {"bmais_folha_copia_para_cima", "bplus", 2, "10 20 30", "inserir 40", "divide",
     "Folha cheia [10 | 20 | 30 | 40]: divide, 30 é copiada para cima"},
    {"bmais_no_interno_sobe", "bplus", 2, "10 20 30 40 50 60 70 80 90", "inserir 100", "divide#2",
     "Nó cheio [30 | 50 | 70 | 90]: divide, 70 sobe"},
    {"bmais_cresce", "bplus", 2, "10 20 30", "inserir 40", "raiz",
     "A árvore cresce: [30] é a nova raiz"},
    {"bmais_desce_a_direita_de_igual", "bplus", 2, "10 20 30 40", "deletar 30", "compara",
     "30 ≥ 30: desce à direita de 30"},
    {"bmais_desce_a_esquerda", "bplus", 3, "10 20 30 40 50 60", "buscar 10", "compara",
     "10 < 40: desce à esquerda de 40"},
    {"bmais_desce_entre", "bplus", 2, "10 20 30 40 50 60", "buscar 40", "compara",
     "30 ≤ 40 < 50: desce entre 30 e 50"},
    {"bmais_intervalo_a_esquerda_de_igual", "bplus", 2, "10 20 30 40 50 60", "buscar 30 55",
     "compara", "30 ≤ 30: desce à esquerda de 30"},
    {"bmais_intervalo_entre", "bplus", 2, "10 20 30 40 50 60", "buscar 35 55", "compara",
     "30 < 35 ≤ 50: desce entre 30 e 50"},
    {"bmais_intervalo_a_direita", "bplus", 2, "10 20 30 40 50 60", "buscar 55 60", "compara",
     "55 > 50: desce à direita de 50"},
    {"bmais_segue_folha", "bplus", 2, "10 20 30 40 50 60", "buscar 15 55", "segue-folha",
     "Segue a ligação para a folha [30 | 40]"},
    {"bmais_intervalo_achadas", "bplus", 2, "10 20 30 40 50 60", "buscar 15 55", "encontrado",
     "4 chaves de 15 a 55"},
    {"bmais_intervalo_uma", "bplus", 2, "10 20 30 40 50 60", "buscar 20 20", "encontrado",
     "1 chave de 20 a 20"},
    {"bmais_intervalo_vazio", "bplus", 2, "10 20 30 40 50 60", "buscar 21 29", "ausente",
     "Nenhuma chave de 21 a 29"},
    {"bmais_encontrado", "bplus", 2, "10 20 30 40 50 60", "buscar 40", "encontrado",
     "40 está na folha [30 | 40]"},
    {"bmais_ausente", "bplus", 2, "10 20 30 40 50 60", "buscar 35", "ausente",
     "35 não está na árvore"},
    {"bmais_retira_da_folha", "bplus", 2, "10 20 30 40", "deletar 30", "remove-folha",
     "Retira 30 da folha: [40]"},
    {"bmais_acerta_o_separador", "bplus", 2, "10 20 30 40", "deletar 30", "substitui",
     "O separador 30 passa a 40, a primeira chave à sua direita"},
    {"bmais_empresta_esq", "bplus", 3, "10 20 30 40 50 60 5", "deletar 50 60", "empresta-esq",
     "Irmão esquerdo tem chaves sobrando: empresta, o separador passa a 30"},
    {"bmais_empresta_dir", "bplus", 3, "10 20 30 40 50 60 70", "deletar 10 20", "empresta-dir",
     "Irmão direito tem chaves sobrando: empresta, o separador passa a 50"},
    {"bmais_junta", "bplus", 3, "10 20 30 40 50 60", "deletar 60 10 20", "junta",
     "Nenhum irmão tem chaves sobrando: junta, fica [30 | 40 | 50]"},
    {"bmais_raiz_encolhe", "bplus", 3, "10 20 30 40 50 60", "deletar 60 10 20", "raiz",
     "A raiz ficou sem chaves: [30 | 40 | 50] é a nova raiz"},
    // ---- splay tree ----
    {"splay_retira_sem_esquerda", "splay", 0, "5 9", "deletar 5", "remove",
     "Retira a raiz 5; sem subárvore esquerda, a direita, 9, fica sendo a árvore"},
    {"splay_retira_a_unica", "splay", 0, "5", "deletar 5", "remove", "Retira a raiz 5"},
    {"splay_maior_da_esquerda_sem_direita", "splay", 0, "9 5", "deletar 9", "remove",
     "Retira a raiz 9; o maior da esquerda, 5, é a nova raiz"},
    // ---- treap, seed 1: 50 30 70 20 40 60 80 get 96 0 46 95 12 16 74, the next key 50 ----
    {"treap_sobe_a_esquerda", "treap", 0, "50 30 70 20 40 60 80", "inserir 35", "rotaciona-esq",
     "Prioridade 50 de 35 > 0 de 30: rotação à esquerda em 30"},
    {"treap_sobe_a_direita", "treap", 0, "50 30 70 20 40 60 80", "inserir 35", "rotaciona-dir",
     "Prioridade 50 de 35 > 12 de 40: rotação à direita em 40"},
    {"treap_desce_sob_a_maior", "treap", 0, "50 30 70 20 40 60 80", "deletar 50", "rotaciona-dir",
     "50 desce: 20 tem a prioridade maior, 95: rotação à direita em 50"},
    {"treap_desce_sob_o_unico", "treap", 0, "50 30 70 20 40 60 80", "deletar 50", "rotaciona-dir#2",
     "50 desce: 40 é o seu único filho: rotação à direita em 50"},
    {"treap_retira_a_folha", "treap", 0, "50 30 70 20 40 60 80", "deletar 50", "remove",
     "Retira a folha 50"},
    {"treap_rotacao_da_janela", "treap", 0, "50 30 70", "rotacionar-esq 50", "rotaciona-esq",
     "Rotação à esquerda em 50"},
};

// The generator names each test after its row, so a failure reads as
// Kinds/StepCaptions.NameTheCaseAndTheNodes/abb_liga instead of ending in an index, and one row
// can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Kinds, StepCaptions, ::testing::ValuesIn(Legendas),
                         [](const auto& info) { return std::string(info.param.nome); });

// The caption of each step, for the last command of the case.
std::vector<std::string> LegendasDoComando(const char* tipoCaso, const char* chaves,
                                           const char* comando) {
    // The degree is fixed at 0, so this helper serves kinds that take none, as the AVL tree of the
    // test below.
    passos_casos::Caso c{"", tipoCaso, 0, chaves, comando, {}};
    auto arvore = passos_casos::Prepara(c);
    CLegendas g;
    passos_casos::Executa(c, *arvore, g);
    // Returned as a copy of the strings, which stays valid after the tree and the recorder are
    // destroyed on the way out.
    return g.Legendas;
}

// Covers the four imbalances and the ways the walk back to the root can end: after a rotation that
// restores the old height, at a node whose height did not change, and at the root.
TEST(LegendasAVL, CadaRotacaoDizOSeuCasoEOAjusteOndePara) {
    // The balance factor is the right height minus the left. With 10 linked under 20, node 20 has
    // 0 − 1 = -1 and node 30 has 0 − 2 = -2, which calls for a rotation. Before the insertion the
    // subtree of 30 and 20 had height 2; afterwards 20 over 10 and 30 has height 2 again, so
    // nothing above could change and the walk stops.
    EXPECT_EQ(
        LegendasDoComando("avl", "30 20", "inserir 10"),
        (std::vector<std::string>{"10 < 30: desce à esquerda", "10 < 20: à esquerda não há nó",
                                  "Liga 10 à esquerda de 20", "20: altura 2, fator de balanço -1",
                                  "30: altura 3, fator de balanço -2, desbalanceado",
                                  "desbalanceado à esquerda-esquerda: rotação à direita em 30",
                                  "Em 20 depois da rotação a subárvore tem a altura de antes: "
                                  "o ajuste para aqui"}));
    const std::vector<std::string> dupla = LegendasDoComando("avl", "10 30", "inserir 20");
    // The captions are read by position below, so the count is settled first: two comparisons, the
    // link, the heights of 30 and 10, the two rotations and the stop make 8, with the rotations at
    // 5 and 6. ASSERT ends the test here rather than index past the end.
    ASSERT_EQ(dupla.size(), 8u);
    EXPECT_EQ(dupla[5],
              "desbalanceado à direita-esquerda: rotação dupla, primeiro à direita em 30");
    EXPECT_EQ(dupla[6], "desbalanceado à direita-esquerda: rotação dupla, depois à esquerda em 10");
    // 25 hangs under 30, whose height goes from 1 to 2. The other side of 20, 10 over 5, already
    // had height 2, so 20 keeps height 3. Although 20 is also the root, the caption gives the
    // unchanged height as the reason to stop.
    EXPECT_EQ(LegendasDoComando("avl", "20 10 30 5", "inserir 25").back(),
              "Em 20 a altura não mudou: o ajuste para aqui");
    // A deletion that rotates twice. Without 12, node 11 leans left over 10 and 9, and a right
    // rotation puts 10 there, its height down from 3 to 2. The root 8 then has heights 4 and 2 and
    // rotates right as well, leaving 5 on top. The whole tree went from height 5 to 4, so the walk
    // has no unchanged height to stop at and ends at the root, which is now 5 and no longer 8.
    EXPECT_EQ(LegendasDoComando("avl", "8 5 11 3 6 10 12 2 4 7 9 1", "deletar 12").back(),
              "O ajuste chegou à raiz, 5");
    // Without 40, node 30 has an empty right side and a left child 20 whose only child, 25, is on
    // the right. A single rotation at 30 would leave 25 on the inner side and the tree as tall as
    // before, hence the first turn at 20.
    const std::vector<std::string> ed = LegendasDoComando("avl", "30 20 40 25", "deletar 40");
    EXPECT_EQ(ed[4], "desbalanceado à esquerda-direita: rotação dupla, primeiro à esquerda em 20");
    // The mirror without the bend: 20 is left with 30 and, beyond it, 40, all to the right, so one
    // left rotation at 20 is enough.
    EXPECT_EQ(LegendasDoComando("avl", "20 10 30 40", "deletar 10")[4],
              "desbalanceado à direita-direita: rotação à esquerda em 20");
}

TEST(LegendasSplay, ZigEZigZagNomeiamOsLadosEAsRotacoes) {
    CArvoreSplay t;
    CLegendas g;
    // Inserted before the recorder is attached, so their steps are not among the captions. The
    // splay of 30 leaves it at the root with 10 on its left, the shape the zig-zag below starts
    // from.
    tree_dump::InsertKeys(t, "10 30");
    t.Observador = &g;
    t.Insere(20);
    // The tree holds only a pointer to the recorder. Being declared later, g is destroyed before
    // t, so the pointer is cleared as soon as the observed command ends.
    t.Observador = nullptr;
    ASSERT_EQ(g.Legendas.size(), 4u);
    EXPECT_EQ(g.Legendas[3], "zig-zag: 20 é filho à direita de 10, que é filho à esquerda "
                             "de 30: rotação à esquerda em 10, depois à direita em 30");
    // Forgets the insertion's captions so that the positions below count from the search. The
    // identifiers are not cleared and no longer match by index, but this test does not read them.
    g.Legendas.clear();
    t.Observador = &g;
    // A search changes a splay tree too. After the zig-zag the tree is 20 with 10 and 30 as
    // children; 10 has a parent but no grandparent, so one rotation at 20 brings it to the root.
    t.EstaContido(10);
    t.Observador = nullptr;
    ASSERT_EQ(g.Legendas.size(), 3u);
    EXPECT_EQ(g.Legendas[2], "zig: 10 é filho à esquerda de 20: rotação à direita em 20");
}

// The join splays the greatest key of the left subtree up to it before the right subtree
// hangs there: 40 (10 (-, 20 (-, 30)), 50) without 40 is 30 (20 (10), 50).
TEST(LegendasSplay, AJuncaoNomeiaANovaRaizEOQueElaRecebe) {
    std::size_t pos = 0;
    std::string erro;
    // The text gives the nodes in preorder, each with the sides where it has children: "ed" both,
    // "d" right only, "-" none. Thus 10 has only 20, 20 has only 30, and 50 comes back as the
    // right child of 40. Reading the shape fixes it directly, whereas insertions would splay keys
    // on the way.
    std::unique_ptr<CArvoreBinaria> t(
        LeArvore("arvore splay\nn 40 ed\nn 10 d\nn 20 d\nn 30 -\nn 50 -\nfim\n", pos, erro));
    // Stops before the tree is dereferenced if the text was refused, and shows the reader's
    // message.
    ASSERT_NE(t, nullptr) << erro;
    CLegendas g;
    t->Observador = &g;
    t->Deleta(40);
    t->Observador = nullptr;
    ASSERT_EQ(g.Legendas.size(), 3u);
    // 40 is already at the root, so the only splay is that of 30, the greatest key on the left. It
    // and its parent 20 are both right children, so the grandparent 10 rotates first and 20 after
    // it, which leaves 30 over 20 over 10 with a free right side.
    EXPECT_EQ(
        g.Legendas[1],
        "zig-zig: 30 e o pai 20 são filhos à direita: rotação à esquerda em 10, depois em 20");
    // The final words about 50 appear because the removed root had a right subtree. In the table,
    // deleting 9 from 9 over 5 gives the same sentence without them.
    EXPECT_EQ(g.Legendas[2],
              "Retira a raiz 40; o maior da esquerda, 30, é a nova raiz e recebe à direita 50");
}

// The places carry numbers so that a translation may put the values in another order: "%2 < %1"
// with 5 and 3 gives "3 < 5". A percent sign not followed by a number is kept as written, so "%%"
// does not shrink to one as in printf. Lista keeps the order it is given and puts " e " only
// before the last item.
TEST(Frases, NumberedPlacesAndPortugueseLists) {
    EXPECT_EQ(Frase("%2 < %1", {"5", "3"}), "3 < 5");
    EXPECT_EQ(Frase("%1%%", {"9"}), "9%%");
    EXPECT_EQ(Lista({"6"}), "6");
    EXPECT_EQ(Lista({"6", "16"}), "6 e 16");
    EXPECT_EQ(Lista({"6", "16", "3"}), "6, 16 e 3");
}

// A caption kept as data words, once the command is over and the tree has moved on (a heap's
// keys exchanged, nodes rotated or released), what it would have said while its step was told:
// every step of every hand-worked case of every kind.
class CLegendasGuardadas : public CObservadorPassos {
public:
    // Takes the same step both ways in a single call, worded at once and kept for later, so equal
    // indices in the two vectors can be compared afterwards.
    void Passo(const CArvoreBinaria& arvore, const SPasso& p) override {
        Ditas.push_back(LegendaDoPasso(arvore, p));
        Guardadas.push_back(LegendaAdiada(arvore, p));
    }
    std::vector<std::string> Ditas;
    std::vector<CLegenda> Guardadas;
};

// The kept captions are worded only after their command has finished and their tree is gone, then
// compared with what was said during each step.
TEST(LegendasGuardadas, WordLaterWhatTheStepSaid) {
    std::size_t guardadas = 0;
    for (const passos_casos::Caso& caso : passos_casos::Casos()) {
        auto arvore = passos_casos::Prepara(caso);
        CLegendasGuardadas g;
        passos_casos::Executa(caso, *arvore, g);
        // Destroys the tree before any Texto() call. A kept caption therefore has to carry its
        // keys and words itself; one that still pointed at a node would be reading released
        // memory.
        arvore.reset();
        ASSERT_EQ(g.Guardadas.size(), g.Ditas.size()) << caso.nome;
        for (std::size_t i = 0; i < g.Ditas.size(); ++i)
            EXPECT_EQ(g.Guardadas[i].Texto(), g.Ditas[i]) << caso.nome << ", step " << i + 1;
        guardadas += g.Ditas.size();
    }
    // Guards against passing with nothing checked, as would happen if the list of cases were empty
    // or told hardly any steps.
    EXPECT_GT(guardadas, 100u);
}

// A language that marks every text it is asked for, the sentence and each word apart.
std::string Marcada(const char*, const char* texto) {
    // Ignores its first argument and appends a mark, so each piece that went through the
    // translation shows: the word "<" becomes "<·", and a sentence gets its own mark at the end.
    return std::string(texto) + "·";
}

// Kept before the language changes, a caption of numbers and fixed words is worded in the new
// one, its sentence and its words alike, as a caption worded then would be; a caption kept
// worded stays as it was said.
TEST(LegendasGuardadas, FollowTheLanguageInstalledWhenWorded) {
    // The installed translation is shared by the whole program. The destructor removes it on every
    // way out, including the early return of a failed ASSERT, so that later tests do not get
    // marked captions.
    struct SSemTraducao {
        ~SSemTraducao() { InstalaTraducao(nullptr); }
    } semTraducao;
    std::size_t seguiram = 0, todas = 0;
    bool palavra = false; // a fixed word of its own, put in the language
    for (const passos_casos::Caso& caso : passos_casos::Casos()) {
        // The previous round ended with the marked language installed, so each case has to go back
        // to none before its first run.
        InstalaTraducao(nullptr);
        auto arvore = passos_casos::Prepara(caso);
        CLegendasGuardadas antes;
        passos_casos::Executa(caso, *arvore, antes);
        // Changed between the two runs: the captions in antes were kept under no translation but
        // are worded from here on under the marked one, the same that the second run uses
        // throughout.
        InstalaTraducao(&Marcada);
        // A fresh tree, since the first run already altered the other. The assignment also
        // destroys that one, so the captions kept in antes are once more worded without their
        // tree.
        arvore = passos_casos::Prepara(caso);
        CLegendasGuardadas depois;
        passos_casos::Executa(caso, *arvore, depois);
        ASSERT_EQ(depois.Ditas.size(), antes.Ditas.size()) << caso.nome;
        for (std::size_t i = 0; i < antes.Ditas.size(); ++i) {
            const std::string agora = antes.Guardadas[i].Texto();
            // Two results are accepted: the text as worded now in the new language, or exactly the
            // text said in the old one. A mixture fails, such as a marked sentence around an
            // unmarked "<", which would show that a word was fixed too early.
            EXPECT_TRUE(agora == depois.Ditas[i] || agora == antes.Ditas[i])
                << caso.nome << ", step " << i + 1 << ": " << agora;
            seguiram += agora == depois.Ditas[i] ? 1 : 0;
            // A search tree's comparison: its sign is a word of its own ("30 <· 50: ...").
            palavra |= agora == depois.Ditas[i] && (agora.find(" <· ") != std::string::npos ||
                                                    agora.find(" >· ") != std::string::npos);
            ++todas;
        }
    }
    // Most steps' captions are numbers and fixed words only.
    EXPECT_GT(seguiram, todas / 2) << seguiram << " of " << todas;
    // Requires at least one comparison whose sign was itself translated; a marked sentence alone
    // would not prove that its words follow.
    EXPECT_TRUE(palavra);
}

// "Primeiro" and "Ultimo": each step of the walk down and the extreme found.
TEST(ExtremosLegendas, SayWhereTheWalkGoesAndWhatItFound) {
    auto arvore = passos_casos::CriaArvore("bst", 0);
    for (int k : {50, 30, 70})
        arvore->Insere(k);
    passos_casos::CGravador g;
    // Attached after the insertions, so the recorder holds only the steps of the two walks.
    arvore->Observador = &g;
    // The flag picks the end: false walks left to the smallest key, true walks right to the
    // greatest.
    Extremo(*arvore, false);
    Extremo(*arvore, true);
    arvore->Observador = nullptr;
    std::vector<std::string> legendas;
    // Here the captions are worded after both walks, from the recorded steps. That works because
    // the walks leave the tree as it was and it is still alive, so the nodes in those steps are
    // unchanged.
    for (const SPasso& p : g.Passos)
        legendas.push_back(LegendaDoPasso(*arvore, p));
    EXPECT_EQ(legendas, (std::vector<std::string>{
                            "50: desce à esquerda",
                            "30: à esquerda não há nó; é a menor chave",
                            "50: desce à direita",
                            "70: à direita não há nó; é a maior chave",
                        }));
    // Each walk takes two steps, so 0 and 2 are the two visits to the root 50. Lado tells them
    // apart: -1 for left, +1 for right.
    EXPECT_EQ(g.Passos[0].Lado, -1);
    EXPECT_EQ(g.Passos[2].Lado, +1);
}

} // namespace
