// The steps the trees tell, worked out by hand for small cases: one table read by the model's
// tests (through an observer) and by the command line's tests (through ImprimePassos), so both
// describe the same steps. A step is written "identifier keys", the keys of the nodes it names
// comma-separated, a B-tree node's keys joined by '|', as the command line prints them.
#pragma once

#include "arvobina.h"
#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "heap.h"
#include "passos.h"
#include "prefix.h"
#include "splay.h"
#include "treap.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace passos_casos {

inline std::string ChavesDoNo(const CNo* No) {
    if (const auto* b = dynamic_cast<const CNoBTree*>(No)) {
        std::string s;
        // Piece by piece: a temporary "|" + key trips GCC 12's -Wrestrict at -O3.
        for (int i = 0; i < b->QtdChaves; ++i) {
            if (i > 0)
                s += '|';
            s += std::to_string(b->ChaveAt(i));
        }
        return s;
    }
    if (const auto* b = dynamic_cast<const CNoBMais*>(No)) {
        std::string s;
        for (int i = 0; i < b->QtdChaves; ++i) {
            if (i > 0)
                s += '|';
            s += std::to_string(b->ChaveAt(i));
        }
        return s;
    }
    return std::to_string(No->Chave);
}

// "compara 50", "liga 35,40", "ausente" (a step naming no node).
inline std::string Formata(const SPasso& p) {
    std::string s = IdentificadorDoPasso(p.Tipo);
    bool primeiro = true;
    for (const CNo* No : p.Nos) {
        if (No == nullptr)
            continue;
        s += primeiro ? " " : ",";
        s += ChavesDoNo(No);
        primeiro = false;
    }
    return s;
}

// Keeps every step told, formatted, with its caption and its nodes.
class CGravador : public CObservadorPassos {
public:
    void Passo(const CArvoreBinaria& /*arvore*/, const SPasso& passo) override {
        Linhas.push_back(Formata(passo));
        Passos.push_back(passo);
    }
    std::vector<std::string> Linhas;
    std::vector<SPasso> Passos;
};

inline std::unique_ptr<CArvoreBinaria> CriaArvore(const std::string& tipo, int grau) {
    if (tipo == "va")
        return std::make_unique<CArvoreVA>();
    if (tipo == "heap")
        return std::make_unique<CHeap>();
    if (tipo == "prefix")
        return std::make_unique<CPrefix>();
    if (tipo == "btree")
        return std::make_unique<CBTree>(grau);
    if (tipo == "avl")
        return std::make_unique<CArvoreAVL>();
    if (tipo == "bplus")
        return std::make_unique<CBMais>(grau);
    if (tipo == "splay")
        return std::make_unique<CArvoreSplay>();
    if (tipo == "treap")
        return std::make_unique<CTreap>();
    return std::make_unique<CArvoreBinaria>();
}

struct Caso {
    const char* nome;
    const char* tipo;  // bst, va, heap, prefix, btree, avl, bplus, splay, treap
    int grau;          // btree and bplus only
    const char* chaves; // inserted before, unobserved (for prefix: the text)
    const char* comando;
    std::vector<std::string> esperado;
};

inline void InsereTexto(CArvoreBinaria& arvore, const std::string& texto) {
    for (unsigned char c : texto)
        arvore.Insere(c);
    arvore.Insere(0);
}

// The tree of the case before its command, built with nobody listening.
inline std::unique_ptr<CArvoreBinaria> Prepara(const Caso& c) {
    auto arvore = CriaArvore(c.tipo, c.grau);
    if (std::string(c.tipo) == "prefix") {
        InsereTexto(*arvore, c.chaves);
    } else {
        std::istringstream in(c.chaves);
        int k = 0;
        while (in >> k)
            arvore->Insere(k);
    }
    return arvore;
}

// Runs the case's command on the model directly, with `observador` attached (ASCII texts only:
// the table holds no other).
inline void Executa(const Caso& c, CArvoreBinaria& arvore, CObservadorPassos& observador) {
    std::istringstream in(c.comando);
    std::string verbo;
    in >> verbo;
    const bool prefix = std::string(c.tipo) == "prefix";
    std::string resto;
    std::getline(in >> std::ws, resto);
    arvore.Observador = &observador;
    if (prefix && verbo == "inserir") {
        InsereTexto(arvore, resto);
    } else if (prefix && verbo == "buscar") {
        arvore.EstaContido(static_cast<unsigned char>(resto[0]));
    } else if (std::string(c.tipo) == "bplus" && verbo == "buscar") {
        // Two keys: the range search along the leaves.
        std::istringstream ks(resto);
        int de = 0, ate = 0;
        ks >> de;
        if (ks >> ate)
            static_cast<CBMais&>(arvore).BuscaIntervalo(de, ate);
        else
            arvore.EstaContido(de);
    } else {
        std::istringstream ks(resto);
        int k = 0;
        while (ks >> k) {
            if (verbo == "inserir") {
                arvore.Insere(k);
            } else if (verbo == "deletar") {
                arvore.Deleta(k);
            } else if (verbo == "buscar") {
                arvore.EstaContido(k);
            } else {
                // Rotations about the node holding the key, found with nobody listening.
                arvore.Observador = nullptr;
                auto* heap = dynamic_cast<CHeap*>(&arvore);
                CNo* No = heap != nullptr ? heap->Procura(k) : arvore.Busca(arvore.Raiz, k);
                arvore.Observador = &observador;
                if (verbo == "rotacionar-esq")
                    arvore.LeftRotate(No);
                else
                    arvore.RightRotate(No);
            }
        }
    }
    arvore.Observador = nullptr;
}

// 50 30 70 20 40 60 80 is the full tree of three levels:
//          50
//      30      70
//    20  40  60  80
inline const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        // ---- binary search tree ----
        {"bst_insere_35_desce_tres_niveis", "bst", 0, "50 30 70 20 40 60 80", "inserir 35",
         {"compara 50", "compara 30", "compara 40", "liga 35,40"}},
        {"bst_insere_na_arvore_vazia", "bst", 0, "", "inserir 10", {"liga 10"}},
        {"bst_insere_chave_igual_vai_a_direita", "bst", 0, "50 30 70", "inserir 30",
         {"compara 50", "compara 30", "liga 30,30"}},
        {"bst_busca_encontra_40", "bst", 0, "50 30 70 20 40 60 80", "buscar 40",
         {"compara 50", "compara 30", "encontrado 40"}},
        {"bst_busca_45_ausente", "bst", 0, "50 30 70 20 40 60 80", "buscar 45",
         {"compara 50", "compara 30", "compara 40", "ausente 40"}},
        {"bst_busca_na_arvore_vazia", "bst", 0, "", "buscar 7", {"ausente"}},
        {"bst_deleta_30_com_dois_filhos", "bst", 0, "50 30 70 20 40 60 80", "deletar 30",
         {"compara 50", "encontrado 30", "substitui 40,40", "remove 40"}},
        {"bst_deleta_folha_20", "bst", 0, "50 30 70 20 40 60 80", "deletar 20",
         {"compara 50", "compara 30", "encontrado 20", "remove 20"}},
        {"bst_deleta_70_com_um_filho", "bst", 0, "50 30 70 80", "deletar 70",
         {"compara 50", "encontrado 70", "remove 70,80"}},
        {"bst_deleta_45_ausente", "bst", 0, "50 30 70 20 40 60 80", "deletar 45",
         {"compara 50", "compara 30", "compara 40", "ausente 40"}},
        {"bst_rotaciona_esq_em_30", "bst", 0, "50 30 70 20 40", "rotacionar-esq 30",
         {"rotaciona-esq 30,40"}},
        {"bst_rotaciona_dir_na_raiz", "bst", 0, "50 30 70 20 40", "rotacionar-dir 50",
         {"rotaciona-dir 50,30"}},
        {"bst_rotacao_sem_filho_nada_faz", "bst", 0, "50 30 70", "rotacionar-esq 30", {}},
        // ---- green-yellow tree ----
        // 1..10 meets every insertion case: the green root turning yellow (2, 6), the yellow
        // uncle with the new node outside (3, 5, 7, 8, 9), the green uncle (4, 6, 8, 10).
        {"va_insere_1_a_10", "va", 0, "", "inserir 1 2 3 4 5 6 7 8 9 10",
         {"liga 1",
          "compara 1", "liga 2,1", "recolore 1",
          "compara 1", "compara 2", "liga 3,2", "recolore 2,1", "rotaciona-esq 1,2",
          "compara 2", "compara 3", "liga 4,3", "recolore 1,3,2",
          "compara 2", "compara 3", "compara 4", "liga 5,4", "recolore 4,3", "rotaciona-esq 3,4",
          "compara 2", "compara 4", "compara 5", "liga 6,5", "recolore 3,5,4", "recolore 2",
          "compara 2", "compara 4", "compara 5", "compara 6", "liga 7,6", "recolore 6,5",
          "rotaciona-esq 5,6",
          "compara 2", "compara 4", "compara 6", "compara 7", "liga 8,7", "recolore 5,7,6",
          "recolore 4,2", "rotaciona-esq 2,4",
          "compara 4", "compara 6", "compara 7", "compara 8", "liga 9,8", "recolore 8,7",
          "rotaciona-esq 7,8",
          "compara 4", "compara 6", "compara 8", "compara 9", "liga 10,9", "recolore 7,9,8",
          "recolore 2,6,4"}},
        // The new node inside: first a rotation about its parent, then the outside case.
        {"va_insere_filho_de_dentro_a_direita", "va", 0, "10 20", "inserir 15",
         {"compara 10", "compara 20", "liga 15,20", "rotaciona-dir 20,15", "recolore 15,10",
          "rotaciona-esq 10,15"}},
        {"va_insere_filho_de_dentro_a_esquerda", "va", 0, "30 10", "inserir 20",
         {"compara 30", "compara 10", "liga 20,10", "rotaciona-esq 10,20", "recolore 20,30",
          "rotaciona-dir 30,20"}},
        // The same cases with the parent on the left.
        {"va_insere_tio_verde_a_esquerda", "va", 0, "30 20 40", "inserir 10",
         {"compara 30", "compara 20", "liga 10,20", "recolore 20,40,30"}},
        {"va_insere_filho_de_fora_a_esquerda", "va", 0, "30 20", "inserir 10",
         {"compara 30", "compara 20", "liga 10,20", "recolore 20,30", "rotaciona-dir 30,20"}},
        {"va_deleta_folha_verde_sem_reparo", "va", 0, "10 20", "deletar 20",
         {"compara 10", "encontrado 20", "remove 20"}},
        // 2 (1, 4 (3, 5 (-, 6))): the green sibling rotates up, then the yellow sibling with
        // yellow children passes the lack to the green parent, which ends it.
        {"va_deleta_irmao_verde_e_irmao_sem_filhos_verdes", "va", 0, "1 2 3 4 5 6", "deletar 1",
         {"compara 2", "encontrado 1", "remove 1", "recolore 4,2", "rotaciona-esq 2,4",
          "recolore 3", "recolore 2"}},
        // 10 (5, 20 (15, -)): the inner nephew turns into the outer one, which ends the repair.
        {"va_deleta_sobrinho_de_dentro_e_de_fora", "va", 0, "10 5 20 15", "deletar 5",
         {"compara 10", "encontrado 5", "remove 5", "recolore 15,20", "rotaciona-dir 20,15",
          "recolore 15,10,20", "rotaciona-esq 10,15", "recolore 15"}},
        // 2 (1, 4 (3, 6 (5, 7))): the root takes its successor's key 3, whose yellow leaf
        // goes; the yellow sibling 6 with the green outer nephew 7 ends the repair with one
        // rotation, at the root, already yellow: no last recolouring is told.
        {"va_deleta_reparo_termina_em_no_ja_amarelo", "va", 0, "1 2 3 4 5 6 7", "deletar 2",
         {"encontrado 2", "substitui 3,3", "remove 3", "recolore 6,4,7", "rotaciona-esq 4,6"}},
        // The mirror images, the lack on the right: 5 (3 (2 (1, -), 4), 6) and 10 (5 (-, 7), 20).
        {"va_deleta_a_direita_irmao_verde", "va", 0, "6 5 4 3 2 1", "deletar 6",
         {"compara 5", "encontrado 6", "remove 6", "recolore 3,5", "rotaciona-dir 5,3",
          "recolore 4", "recolore 5"}},
        {"va_deleta_a_direita_sobrinhos", "va", 0, "10 5 20 7", "deletar 20",
         {"compara 10", "encontrado 20", "remove 20", "recolore 7,5", "rotaciona-esq 5,7",
          "recolore 7,10,5", "rotaciona-dir 10,7", "recolore 7"}},
        {"va_deleta_raiz_com_dois_filhos", "va", 0, "10 5 20 15", "deletar 10",
         {"encontrado 10", "substitui 15,15", "remove 15"}},
        // ---- heap: 10 20 30 40 50 is [10] [20 30] [40 50] ----
        // The first free place is below 30; 5 climbs past 30 and 10.
        {"heap_insere_5_sobe_ate_a_raiz", "heap", 0, "10 20 30 40 50", "inserir 5",
         {"liga 5,30", "troca 5,30", "troca 5,10"}},
        {"heap_insere_na_arvore_vazia", "heap", 0, "", "inserir 7", {"liga 7"}},
        {"heap_insere_sem_subir", "heap", 0, "10 20", "inserir 30", {"liga 30,10"}},
        // The root's key leaves: the last key takes its place and sifts down.
        {"heap_extrai_a_raiz_e_desce", "heap", 0, "10 20 30 40 50", "deletar 10",
         {"encontrado 10", "troca 50,10", "remove 10", "troca 20,50", "troca 40,50"}},
        {"heap_deleta_no_do_meio", "heap", 0, "10 20 30 40 50", "deletar 20",
         {"compara 10", "encontrado 20", "troca 50,20", "remove 20", "troca 40,50"}},
        {"heap_deleta_o_ultimo", "heap", 0, "10 20 30 40 50", "deletar 50",
         {"compara 10", "compara 20", "compara 30", "compara 40", "encontrado 50",
          "remove 50"}},
        // The search walks the levels, not a descent: 40 sits below 20, not below 30.
        {"heap_busca_percorre_os_niveis", "heap", 0, "10 20 30 40 50", "buscar 40",
         {"compara 10", "compara 20", "compara 30", "encontrado 40"}},
        {"heap_busca_ausente_ve_todos", "heap", 0, "10 20 30 40 50", "buscar 35",
         {"compara 10", "compara 20", "compara 30", "compara 40", "compara 50", "ausente 50"}},
        {"heap_deleta_ausente", "heap", 0, "10 20", "deletar 5",
         {"compara 10", "compara 20", "ausente 20"}},
        {"heap_rotaciona_dir_na_raiz", "heap", 0, "10 20 30 40 50", "rotacionar-dir 10",
         {"rotaciona-dir 10,20"}},
        // ---- B-tree of minimum degree 2: one to three keys a node ----
        {"btree_insere_divide_a_raiz", "btree", 2, "10 20 30", "inserir 40",
         {"divide 10,20,30", "raiz 20", "compara 20", "insere-folha 30|40"}},
        // [20] ([10], [30 | 40 | 50]): the full child splits on the way down; the median that
        // went up sends 60 to the right half.
        {"btree_insere_divide_o_filho", "btree", 2, "10 20 30 40 50", "inserir 60",
         {"compara 20", "divide 30,20|40,50", "compara 20|40", "insere-folha 50|60"}},
        {"btree_insere_na_arvore_vazia", "btree", 2, "", "inserir 5", {"insere-folha 5"}},
        // 10 .. 60 is [20 | 40] ([10], [30], [50 | 60]).
        {"btree_busca_desce_ate_a_folha", "btree", 2, "10 20 30 40 50 60", "buscar 30",
         {"compara 20|40", "encontrado 30"}},
        {"btree_busca_na_raiz", "btree", 2, "10 20 30 40 50 60", "buscar 40",
         {"encontrado 20|40"}},
        {"btree_busca_ausente", "btree", 2, "10 20 30 40 50 60", "buscar 35",
         {"compara 20|40", "ausente 30"}},
        {"btree_busca_na_arvore_vazia", "btree", 2, "", "buscar 5", {"ausente"}},
        {"btree_deleta_da_folha_com_chaves_sobrando", "btree", 2, "10 20 30 40 50 60",
         "deletar 60", {"compara 20|40", "encontrado 50|60", "remove-folha 50"}},
        // [20 | 40] ([10 | 15], [30], [50 | 60]): the left child gives its largest key.
        {"btree_deleta_no_interno_antecessor", "btree", 2, "10 20 30 40 50 60 15", "deletar 20",
         {"encontrado 20|40", "substitui 15|40,10|15", "encontrado 10|15", "remove-folha 10"}},
        // [20 | 40] ([10], [30 | 35], [50 | 60]): the left child has no key to spare.
        {"btree_deleta_no_interno_sucessor", "btree", 2, "10 20 30 40 50 60 35", "deletar 20",
         {"encontrado 20|40", "substitui 30|40,30|35", "encontrado 30|35", "remove-folha 35"}},
        {"btree_deleta_no_interno_junta_os_filhos", "btree", 2, "10 20 30 40 50 60",
         "deletar 20",
         {"encontrado 20|40", "junta 10|20|30,40", "encontrado 10|20|30", "remove-folha 10|30"}},
        {"btree_deleta_empresta_do_irmao_esquerdo", "btree", 2, "10 20 30 40 50 60 15",
         "deletar 30",
         {"compara 20|40", "empresta-esq 20|30,10,15|40", "encontrado 20|30",
          "remove-folha 20"}},
        {"btree_deleta_empresta_do_irmao_direito", "btree", 2, "10 20 30 40 50 60 35",
         "deletar 10",
         {"compara 20|40", "empresta-dir 10|20,35,30|40", "encontrado 10|20",
          "remove-folha 20"}},
        // 10 .. 80 is [20 | 40 | 60] ([10], [30], [50], [70 | 80]).
        {"btree_deleta_junta_com_o_irmao_esquerdo", "btree", 2, "10 20 30 40 50 60 70 80",
         "deletar 30",
         {"compara 20|40|60", "junta 10|20|30,40|60", "encontrado 10|20|30",
          "remove-folha 10|20"}},
        {"btree_deleta_junta_com_o_irmao_direito", "btree", 2, "10 20 30 40 50 60 70 80",
         "deletar 10",
         {"compara 20|40|60", "junta 10|20|30,40|60", "encontrado 10|20|30",
          "remove-folha 20|30"}},
        // A borrowing happens on the way down even when the key is missing.
        {"btree_deleta_ausente_ainda_empresta", "btree", 2, "10 20 30 40 50 60", "deletar 35",
         {"compara 20|40", "empresta-dir 30|40,60,20|50", "ausente 30|40"}},
        // After 40 goes, [20] ([10], [30]): the merge takes the root's last key and the merged
        // node becomes the root.
        {"btree_deleta_junta_e_a_raiz_encolhe", "btree", 2, "10 20 30 40", "deletar 40 10",
         {"compara 20", "encontrado 30|40", "remove-folha 30", "compara 20", "junta 10|20|30",
          "raiz 10|20|30", "encontrado 10|20|30", "remove-folha 20|30"}},
        {"btree_deleta_da_raiz_junta_e_a_raiz_encolhe", "btree", 2, "10 20 30 40",
         "deletar 40 20",
         {"compara 20", "encontrado 30|40", "remove-folha 30", "encontrado 20", "junta 10|20|30",
          "raiz 10|20|30", "encontrado 10|20|30", "remove-folha 10|30"}},
        // ---- B+ tree ----
        // t = 2: a leaf of four keys splits 2 + 2, and 30, the right leaf's first key, is copied
        // up into a new root.
        {"bplus_insere_divide_a_folha", "bplus", 2, "10 20 30", "inserir 40",
         {"insere-folha 10|20|30|40", "divide 10|20,30,30|40", "raiz 30"}},
        // [30 | 50 | 70] ([10 | 20], [30 | 40], [50 | 60], [70 | 80 | 90]): the leaf split gives
        // the root a fourth key, and the root splits around 70, which moves up.
        {"bplus_insere_divide_folha_e_no_interno", "bplus", 2, "10 20 30 40 50 60 70 80 90",
         "inserir 100",
         {"compara 30|50|70", "insere-folha 70|80|90|100", "divide 70|80,30|50|70|90,90|100",
          "divide 30|50,70,90", "raiz 70"}},
        // [30 | 50] ([10 | 20], [30 | 40], [50 | 60]): down to the first leaf that can hold 15,
        // then along two links until 60 passes 55.
        {"bplus_busca_intervalo_tres_folhas", "bplus", 2, "10 20 30 40 50 60", "buscar 15 55",
         {"compara 30|50", "segue-folha 30|40", "segue-folha 50|60", "encontrado 50|60"}},
        // 30 leaves the front of its leaf: the separator becomes 40.
        {"bplus_deleta_primeira_chave_acerta_o_separador", "bplus", 2, "10 20 30 40",
         "deletar 30", {"compara 30", "encontrado 30|40", "remove-folha 40", "substitui 40,40"}},
        // t = 3, [40] ([5 | 10 | 20 | 30], [40 | 50 | 60]): the right leaf, left with one key,
        // borrows 30 from the left one, which becomes the separator.
        {"bplus_deleta_empresta_da_folha_esquerda", "bplus", 3, "10 20 30 40 50 60 5",
         "deletar 50 60",
         {"compara 40", "encontrado 40|50|60", "remove-folha 40|60", "compara 40",
          "encontrado 40|60", "remove-folha 40", "empresta-esq 30|40,5|10|20,30"}},
        // t = 3, [40] ([10 | 20 | 30], [40 | 50 | 60]): with no key to spare on either side the
        // leaves merge, the root loses its only separator and the merged leaf is the root.
        {"bplus_deleta_junta_as_folhas_e_a_raiz_encolhe", "bplus", 3, "10 20 30 40 50 60",
         "deletar 60 10 20",
         {"compara 40", "encontrado 40|50|60", "remove-folha 40|50", "compara 40",
          "encontrado 10|20|30", "remove-folha 20|30", "compara 40", "encontrado 20|30",
          "remove-folha 30", "junta 30|40|50", "raiz 30|40|50"}},
        // ---- prefix code: a 5, b 2, c 1, d 1, r 2 ----
        // Counted in code order; the heap then yields c, d, r, the union of c and d, b, ...
        // The tree: 11 (a, 6 (b, 4 (r, 2 (c, d)))).
        {"prefix_abracadabra_conta_e_une", "prefix", 0, "", "inserir abracadabra",
         {"conta 5", "conta 2", "conta 1", "conta 1", "conta 2", "une 1,1,2", "une 2,2,4",
          "une 2,4,6", "une 5,6,11", "raiz 11"}},
        {"prefix_um_caractere_so", "prefix", 0, "", "inserir aaa", {"conta 3", "raiz 3"}},
        {"prefix_texto_vazio", "prefix", 0, "abc", "inserir", {"raiz"}},
        // The search walks the levels, 11; 5 (a), 6; 2 (b), 4; 2 (r), 2; 1 (c), 1 (d).
        {"prefix_busca_a", "prefix", 0, "abracadabra", "buscar a", {"compara 11", "encontrado 5"}},
        {"prefix_busca_d_no_fundo", "prefix", 0, "abracadabra", "buscar d",
         {"compara 11", "compara 5", "compara 6", "compara 2", "compara 4", "compara 2",
          "compara 2", "compara 1", "encontrado 1"}},
        {"prefix_busca_ausente", "prefix", 0, "abracadabra", "buscar z",
         {"compara 11", "compara 5", "compara 6", "compara 2", "compara 4", "compara 2",
          "compara 2", "compara 1", "compara 1", "ausente 1"}},
        // ---- AVL tree: the factor is height(right) - height(left) ----
        // The four rotation cases on insertion, each ending the walk at the subtree's new root.
        {"avl_insere_esquerda_esquerda", "avl", 0, "30 20", "inserir 10",
         {"compara 30", "compara 20", "liga 10,20", "fator 20", "fator 30", "rotaciona-dir 30,20",
          "para 20"}},
        {"avl_insere_direita_direita", "avl", 0, "10 20", "inserir 30",
         {"compara 10", "compara 20", "liga 30,20", "fator 20", "fator 10", "rotaciona-esq 10,20",
          "para 20"}},
        {"avl_insere_esquerda_direita", "avl", 0, "30 10", "inserir 20",
         {"compara 30", "compara 10", "liga 20,10", "fator 10", "fator 30", "rotaciona-esq 10,20",
          "rotaciona-dir 30,20", "para 20"}},
        {"avl_insere_direita_esquerda", "avl", 0, "10 30", "inserir 20",
         {"compara 10", "compara 30", "liga 20,30", "fator 30", "fator 10", "rotaciona-dir 30,20",
          "rotaciona-esq 10,20", "para 20"}},
        // 20 (10 (5), 30): 25 leaves the root's height as it was, so the walk stops there.
        {"avl_insere_altura_igual_para", "avl", 0, "20 10 30 5", "inserir 25",
         {"compara 20", "compara 30", "liga 25,30", "fator 30", "fator 20", "para 20"}},
        {"avl_insere_sobe_ate_a_raiz", "avl", 0, "20 10 30", "inserir 5",
         {"compara 20", "compara 10", "liga 5,10", "fator 10", "fator 20", "para 20"}},
        // The four cases on deletion: 30 (20 (10), 40) and the like, the short side emptied.
        {"avl_deleta_esquerda_esquerda", "avl", 0, "30 20 40 10", "deletar 40",
         {"compara 30", "encontrado 40", "remove 40", "fator 30", "rotaciona-dir 30,20",
          "para 20"}},
        {"avl_deleta_direita_direita", "avl", 0, "20 10 30 40", "deletar 10",
         {"compara 20", "encontrado 10", "remove 10", "fator 20", "rotaciona-esq 20,30",
          "para 30"}},
        {"avl_deleta_esquerda_direita", "avl", 0, "30 20 40 25", "deletar 40",
         {"compara 30", "encontrado 40", "remove 40", "fator 30", "rotaciona-esq 20,25",
          "rotaciona-dir 30,25", "para 25"}},
        {"avl_deleta_direita_esquerda", "avl", 0, "20 10 30 25", "deletar 10",
         {"compara 20", "encontrado 10", "remove 10", "fator 20", "rotaciona-dir 30,25",
          "rotaciona-esq 20,25", "para 25"}},
        {"avl_deleta_com_dois_filhos", "avl", 0, "20 10 30 25", "deletar 20",
         {"encontrado 20", "substitui 25,25", "remove 25", "fator 30", "fator 25", "para 25"}},
        // The Fibonacci tree 8 (5 (3 (2 (1), 4), 6 (-, 7)), 11 (10 (9), 12)): without 12, 11
        // turns and its subtree shortens, then the root turns too.
        {"avl_deleta_rebalanceia_dois_niveis", "avl", 0, "8 5 11 3 6 10 12 2 4 7 9 1",
         "deletar 12",
         {"compara 8", "compara 11", "encontrado 12", "remove 12", "fator 11",
          "rotaciona-dir 11,10", "fator 8", "rotaciona-dir 8,5", "para 5"}},
        // ---- splay tree ----
        {"splay_insere_zig", "splay", 0, "50", "inserir 30",
         {"compara 50", "liga 30,50", "zig 30,50"}},
        // 10 20 30 is the chain 30 (20 (10)).
        {"splay_busca_zig_zig", "splay", 0, "10 20 30", "buscar 10",
         {"compara 30", "compara 20", "encontrado 10", "zig-zig 10,20,30"}},
        {"splay_insere_zig_zag", "splay", 0, "10 30", "inserir 20",
         {"compara 30", "compara 10", "liga 20,10", "zig-zag 20,10,30"}},
        {"splay_busca_ausente_traz_o_ultimo", "splay", 0, "10 20 30", "buscar 15",
         {"compara 30", "compara 20", "compara 10", "ausente 10", "zig-zig 10,20,30"}},
        {"splay_deleta_ausente_traz_o_ultimo", "splay", 0, "10 20 30", "deletar 25",
         {"compara 30", "compara 20", "ausente 20", "zig 20,30"}},
        // 50 (40 (30 (20 (10)))): 30 comes up, goes, and 20, the greatest on its left, takes
        // the right subtree 40 (-, 50).
        {"splay_deleta_zig_zig_e_junta", "splay", 0, "10 20 30 40 50", "deletar 30",
         {"compara 50", "compara 40", "encontrado 30", "zig-zig 30,40,50", "remove 30,20"}},
    };
    return casos;
}

} // namespace passos_casos
