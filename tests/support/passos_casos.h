// SPDX-License-Identifier: GPL-3.0-or-later

// The steps the trees tell, worked out by hand for small cases: one table read by the model's
// tests (through an observer) and by the command line's tests (through ImprimePassos), so both
// describe the same steps. A step is written "identifier keys", the keys of the nodes it names
// comma-separated, a B-tree node's keys joined by '|', as the command line prints them; then
// " #case" where the algorithm has cases, " ~keys" of the nodes it looks at (the uncle, the
// sibling, the node missing a yellow; "nulo" for the stand-in), and " @line", the pseudo-code
// line it ran. The command line's tests read the first part, and the line with --codigo.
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

#include <algorithm>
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

// Formata, then the case, the nodes looked at and the line.
inline std::string FormataCompleto(const CArvoreBinaria& arvore, const SPasso& p) {
    std::string s = Formata(p);
    if (p.Caso != 0) {
        s += " #" + std::to_string(p.Caso);
        if (p.SubCaso != 0)
            s += p.SubCaso;
    }
    bool primeiro = true;
    const auto* va = dynamic_cast<const CArvoreVA*>(&arvore);
    for (const CNo* No : p.Outros) {
        if (No == nullptr)
            continue;
        s += primeiro ? " ~" : ",";
        s += va != nullptr && No == va->NoProvisorio() ? std::string("nulo") : ChavesDoNo(No);
        primeiro = false;
    }
    if (p.Linha != nullptr)
        s += std::string(" @") + p.Linha;
    return s;
}

// The first part of a table's line: "identifier keys".
inline std::string SemDetalhes(const std::string& linha) {
    const auto fim = linha.find(" #");
    const auto outros = linha.find(" ~");
    const auto codigo = linha.find(" @");
    return linha.substr(0, std::min({fim, outros, codigo}));
}

// The line id a table's line ends with, "" when none.
inline std::string LinhaDoCodigo(const std::string& linha) {
    const auto codigo = linha.find(" @");
    return codigo == std::string::npos ? std::string() : linha.substr(codigo + 2);
}

// Keeps every step told, formatted, with its nodes.
class CGravador : public CObservadorPassos {
public:
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        Linhas.push_back(Formata(passo));
        Completas.push_back(FormataCompleto(arvore, passo));
        Passos.push_back(passo);
    }
    std::vector<std::string> Linhas;    // "identifier keys"
    std::vector<std::string> Completas; // with case, nodes looked at and line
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
    const char* tipo;   // bst, va, heap, prefix, btree, avl, bplus, splay, treap (of seed 1)
    int grau;           // btree and bplus only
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
        {"bst_insere_35_desce_tres_niveis",
         "bst",
         0,
         "50 30 70 20 40 60 80",
         "inserir 35",
         {"compara 50 @abb-insere.6", "compara 30 @abb-insere.9", "compara 40 @abb-insere.6",
          "liga 35,40 @abb-insere.7"}},
        {"bst_insere_na_arvore_vazia", "bst", 0, "", "inserir 10", {"liga 10 @abb-insere.3"}},
        {"bst_insere_chave_igual_vai_a_direita",
         "bst",
         0,
         "50 30 70",
         "inserir 30",
         {"compara 50 @abb-insere.6", "compara 30 @abb-insere.9", "liga 30,30 @abb-insere.10"}},
        {"bst_busca_encontra_40",
         "bst",
         0,
         "50 30 70 20 40 60 80",
         "buscar 40",
         {"compara 50 @abb-busca.6", "compara 30 @abb-busca.8", "encontrado 40 @abb-busca.4"}},
        {"bst_busca_45_ausente",
         "bst",
         0,
         "50 30 70 20 40 60 80",
         "buscar 45",
         {"compara 50 @abb-busca.6", "compara 30 @abb-busca.8", "compara 40 @abb-busca.8",
          "ausente 40 @abb-busca.9"}},
        {"bst_busca_na_arvore_vazia", "bst", 0, "", "buscar 7", {"ausente @abb-busca.9"}},
        {"bst_deleta_30_com_dois_filhos",
         "bst",
         0,
         "50 30 70 20 40 60 80",
         "deletar 30",
         {"compara 50 @abb-busca.6", "encontrado 30 @abb-busca.4", "sucessor 40 @abb-deleta.4",
          "substitui 40,40 #3 @abb-deleta.6", "remove 40 #3 @abb-deleta.8"}},
        // 35 below 40: the walk to the successor goes right to 40, then left to 35.
        {"bst_deleta_sucessor_desce_a_esquerda",
         "bst",
         0,
         "50 30 70 20 40 60 80 35",
         "deletar 30",
         {"compara 50 @abb-busca.6", "encontrado 30 @abb-busca.4", "sucessor 40 @abb-deleta.4",
          "sucessor 35 @abb-deleta.5", "substitui 35,35 #3 @abb-deleta.6",
          "remove 35 #3 @abb-deleta.8"}},
        {"bst_deleta_folha_20",
         "bst",
         0,
         "50 30 70 20 40 60 80",
         "deletar 20",
         {"compara 50 @abb-busca.6", "compara 30 @abb-busca.6", "encontrado 20 @abb-busca.4",
          "remove 20 #1 @abb-deleta.8"}},
        {"bst_deleta_70_com_um_filho",
         "bst",
         0,
         "50 30 70 80",
         "deletar 70",
         {"compara 50 @abb-busca.8", "encontrado 70 @abb-busca.4",
          "remove 70,80 #2 @abb-deleta.8"}},
        {"bst_deleta_45_ausente",
         "bst",
         0,
         "50 30 70 20 40 60 80",
         "deletar 45",
         {"compara 50 @abb-busca.6", "compara 30 @abb-busca.8", "compara 40 @abb-busca.8",
          "ausente 40 @abb-busca.9"}},
        {"bst_rotaciona_esq_em_30",
         "bst",
         0,
         "50 30 70 20 40",
         "rotacionar-esq 30",
         {"rotaciona-esq 30,40 @rotacao-esq.9"}},
        {"bst_rotaciona_dir_na_raiz",
         "bst",
         0,
         "50 30 70 20 40",
         "rotacionar-dir 50",
         {"rotaciona-dir 50,30 @rotacao-dir.9"}},
        {"bst_rotacao_sem_filho_nada_faz", "bst", 0, "50 30 70", "rotacionar-esq 30", {}},
        // ---- green-yellow tree ----
        // 1..10 meets every insertion case: the green root turning yellow (2, 6), the yellow
        // uncle with the new node outside (3, 5, 7, 8, 9), the green uncle (4, 6, 8, 10).
        {"va_insere_1_a_10",
         "va",
         0,
         "",
         "inserir 1 2 3 4 5 6 7 8 9 10",
         {"liga 1 @abb-insere.3",
          "termina 1 @va-conserta-insercao.14",
          "compara 1 @abb-insere.9",
          "liga 2,1 @abb-insere.10",
          "recolore 1 @va-conserta-insercao.4",
          "compara 1 @abb-insere.9",
          "compara 2 @abb-insere.9",
          "liga 3,2 @abb-insere.10",
          "recolore 2,1 #3 @va-conserta-insercao.12",
          "rotaciona-esq 1,2 #3 @va-conserta-insercao.13",
          "termina 3,2 @va-conserta-insercao.14",
          "compara 2 @abb-insere.9",
          "compara 3 @abb-insere.9",
          "liga 4,3 @abb-insere.10",
          "recolore 1,3,2 #1 ~1 @va-conserta-insercao.7",
          "continua 2 #1 @va-conserta-insercao.8",
          "termina 2 @va-conserta-insercao.14",
          "compara 2 @abb-insere.9",
          "compara 3 @abb-insere.9",
          "compara 4 @abb-insere.9",
          "liga 5,4 @abb-insere.10",
          "recolore 4,3 #3 @va-conserta-insercao.12",
          "rotaciona-esq 3,4 #3 @va-conserta-insercao.13",
          "termina 5,4 @va-conserta-insercao.14",
          "compara 2 @abb-insere.9",
          "compara 4 @abb-insere.9",
          "compara 5 @abb-insere.9",
          "liga 6,5 @abb-insere.10",
          "recolore 3,5,4 #1 ~3 @va-conserta-insercao.7",
          "continua 4 #1 @va-conserta-insercao.8",
          "recolore 2 @va-conserta-insercao.4",
          "compara 2 @abb-insere.9",
          "compara 4 @abb-insere.9",
          "compara 5 @abb-insere.9",
          "compara 6 @abb-insere.9",
          "liga 7,6 @abb-insere.10",
          "recolore 6,5 #3 @va-conserta-insercao.12",
          "rotaciona-esq 5,6 #3 @va-conserta-insercao.13",
          "termina 7,6 @va-conserta-insercao.14",
          "compara 2 @abb-insere.9",
          "compara 4 @abb-insere.9",
          "compara 6 @abb-insere.9",
          "compara 7 @abb-insere.9",
          "liga 8,7 @abb-insere.10",
          "recolore 5,7,6 #1 ~5 @va-conserta-insercao.7",
          "continua 6 #1 @va-conserta-insercao.8",
          "recolore 4,2 #3 ~1 @va-conserta-insercao.12",
          "rotaciona-esq 2,4 #3 ~1 @va-conserta-insercao.13",
          "termina 6,4 @va-conserta-insercao.14",
          "compara 4 @abb-insere.9",
          "compara 6 @abb-insere.9",
          "compara 7 @abb-insere.9",
          "compara 8 @abb-insere.9",
          "liga 9,8 @abb-insere.10",
          "recolore 8,7 #3 @va-conserta-insercao.12",
          "rotaciona-esq 7,8 #3 @va-conserta-insercao.13",
          "termina 9,8 @va-conserta-insercao.14",
          "compara 4 @abb-insere.9",
          "compara 6 @abb-insere.9",
          "compara 8 @abb-insere.9",
          "compara 9 @abb-insere.9",
          "liga 10,9 @abb-insere.10",
          "recolore 7,9,8 #1 ~7 @va-conserta-insercao.7",
          "continua 8 #1 @va-conserta-insercao.8",
          "recolore 2,6,4 #1 ~2 @va-conserta-insercao.7",
          "continua 4 #1 @va-conserta-insercao.8",
          "termina 4 @va-conserta-insercao.14"}},
        // The new node inside: first a rotation about its parent, then the outside case.
        {"va_insere_filho_de_dentro_a_direita",
         "va",
         0,
         "10 20",
         "inserir 15",
         {"compara 10 @abb-insere.9", "compara 20 @abb-insere.6", "liga 15,20 @abb-insere.7",
          "rotaciona-dir 20,15 #2 @va-conserta-insercao.11",
          "recolore 15,10 #3 @va-conserta-insercao.12",
          "rotaciona-esq 10,15 #3 @va-conserta-insercao.13",
          "termina 20,15 @va-conserta-insercao.14"}},
        {"va_insere_filho_de_dentro_a_esquerda",
         "va",
         0,
         "30 10",
         "inserir 20",
         {"compara 30 @abb-insere.6", "compara 10 @abb-insere.9", "liga 20,10 @abb-insere.10",
          "rotaciona-esq 10,20 #2 @va-conserta-insercao.11",
          "recolore 20,30 #3 @va-conserta-insercao.12",
          "rotaciona-dir 30,20 #3 @va-conserta-insercao.13",
          "termina 10,20 @va-conserta-insercao.14"}},
        // The same cases with the parent on the left.
        {"va_insere_tio_verde_a_esquerda",
         "va",
         0,
         "30 20 40",
         "inserir 10",
         {"compara 30 @abb-insere.6", "compara 20 @abb-insere.6", "liga 10,20 @abb-insere.7",
          "recolore 20,40,30 #1 ~40 @va-conserta-insercao.7",
          "continua 30 #1 @va-conserta-insercao.8", "termina 30 @va-conserta-insercao.14"}},
        {"va_insere_filho_de_fora_a_esquerda",
         "va",
         0,
         "30 20",
         "inserir 10",
         {"compara 30 @abb-insere.6", "compara 20 @abb-insere.6", "liga 10,20 @abb-insere.7",
          "recolore 20,30 #3 @va-conserta-insercao.12",
          "rotaciona-dir 30,20 #3 @va-conserta-insercao.13",
          "termina 10,20 @va-conserta-insercao.14"}},
        {"va_deleta_folha_verde_sem_reparo",
         "va",
         0,
         "10 20",
         "deletar 20",
         {"compara 10 @abb-busca.8", "encontrado 20 @abb-busca.4", "remove 20 @va-deleta.7",
          "termina @va-deleta.9"}},
        // 2 (1, 4 (3, 5 (-, 6))): the green sibling rotates up, then the yellow sibling with
        // yellow children passes the lack to the green parent, which ends it.
        {"va_deleta_irmao_verde_e_irmao_sem_filhos_verdes",
         "va",
         0,
         "1 2 3 4 5 6",
         "deletar 1",
         {"compara 2 @abb-busca.6", "encontrado 1 @abb-busca.4", "remove 1 @va-deleta.7",
          "falta ~nulo @va-deleta.8", "recolore 4,2 #1 ~4,nulo @va-conserta-delecao.5",
          "rotaciona-esq 2,4 #1 ~4,nulo @va-conserta-delecao.6",
          "recolore 3 #2 ~3,nulo @va-conserta-delecao.8", "continua 2 #2 ~2 @va-conserta-delecao.9",
          "recolore 2 @va-conserta-delecao.16"}},
        // 10 (5, 20 (15, -)): the inner nephew turns into the outer one, which ends the repair.
        {"va_deleta_sobrinho_de_dentro_e_de_fora",
         "va",
         0,
         "10 5 20 15",
         "deletar 5",
         {"compara 10 @abb-busca.6", "encontrado 5 @abb-busca.4", "remove 5 @va-deleta.7",
          "falta ~nulo @va-deleta.8", "recolore 15,20 #3 ~20,nulo @va-conserta-delecao.11",
          "rotaciona-dir 20,15 #3 ~20,nulo @va-conserta-delecao.12",
          "recolore 15,10,20 #4 ~15,nulo @va-conserta-delecao.14",
          "rotaciona-esq 10,15 #4 ~15,nulo @va-conserta-delecao.15",
          "recolore 15 @va-conserta-delecao.16"}},
        // 2 (1, 4 (3, 6 (5, 7))): the root takes its successor's key 3, whose yellow leaf
        // goes; the yellow sibling 6 with the green outer nephew 7 ends the repair with one
        // rotation, at the root, already yellow: no last recolouring is told.
        {"va_deleta_reparo_termina_em_no_ja_amarelo",
         "va",
         0,
         "1 2 3 4 5 6 7",
         "deletar 2",
         {"encontrado 2 @abb-busca.4", "sucessor 4 @va-deleta.3", "sucessor 3 @va-deleta.4",
          "substitui 3,3 @va-deleta.5", "remove 3 @va-deleta.7", "falta ~nulo @va-deleta.8",
          "recolore 6,4,7 #4 ~6,nulo @va-conserta-delecao.14",
          "rotaciona-esq 4,6 #4 ~6,nulo @va-conserta-delecao.15"}},
        // The mirror images, the lack on the right: 5 (3 (2 (1, -), 4), 6) and 10 (5 (-, 7), 20).
        {"va_deleta_a_direita_irmao_verde",
         "va",
         0,
         "6 5 4 3 2 1",
         "deletar 6",
         {"compara 5 @abb-busca.8", "encontrado 6 @abb-busca.4", "remove 6 @va-deleta.7",
          "falta ~nulo @va-deleta.8", "recolore 3,5 #1 ~3,nulo @va-conserta-delecao.5",
          "rotaciona-dir 5,3 #1 ~3,nulo @va-conserta-delecao.6",
          "recolore 4 #2 ~4,nulo @va-conserta-delecao.8", "continua 5 #2 ~5 @va-conserta-delecao.9",
          "recolore 5 @va-conserta-delecao.16"}},
        {"va_deleta_a_direita_sobrinhos",
         "va",
         0,
         "10 5 20 7",
         "deletar 20",
         {"compara 10 @abb-busca.8", "encontrado 20 @abb-busca.4", "remove 20 @va-deleta.7",
          "falta ~nulo @va-deleta.8", "recolore 7,5 #3 ~5,nulo @va-conserta-delecao.11",
          "rotaciona-esq 5,7 #3 ~5,nulo @va-conserta-delecao.12",
          "recolore 7,10,5 #4 ~7,nulo @va-conserta-delecao.14",
          "rotaciona-dir 10,7 #4 ~7,nulo @va-conserta-delecao.15",
          "recolore 7 @va-conserta-delecao.16"}},
        {"va_deleta_raiz_com_dois_filhos",
         "va",
         0,
         "10 5 20 15",
         "deletar 10",
         {"encontrado 10 @abb-busca.4", "sucessor 20 @va-deleta.3", "sucessor 15 @va-deleta.4",
          "substitui 15,15 @va-deleta.5", "remove 15 @va-deleta.7", "termina @va-deleta.9"}},
        // ---- heap: 10 20 30 40 50 is [10] [20 30] [40 50] ----
        // The first free place is below 30; 5 climbs past 30 and 10.
        {"heap_insere_5_sobe_ate_a_raiz",
         "heap",
         0,
         "10 20 30 40 50",
         "inserir 5",
         {"liga 5,30 @heap-insere.4", "troca 5,30 @heap-insere.9", "troca 5,10 @heap-insere.9",
          "para 5 @heap-insere.7"}},
        {"heap_insere_na_arvore_vazia", "heap", 0, "", "inserir 7", {"liga 7 @heap-insere.3"}},
        {"heap_insere_sem_subir",
         "heap",
         0,
         "10 20",
         "inserir 30",
         {"liga 30,10 @heap-insere.4", "para 30,10 @heap-insere.8"}},
        // The root's key leaves: the last key takes its place and sifts down.
        {"heap_extrai_a_raiz_e_desce",
         "heap",
         0,
         "10 20 30 40 50",
         "deletar 10",
         {"encontrado 10 @heap-busca.5", "troca 50,10 @heap-deleta.3", "remove 10 @heap-deleta.4",
          "troca 20,50 ~30 @heap-deleta.11", "troca 40,50 @heap-deleta.11",
          "para 50 @heap-deleta.8"}},
        {"heap_deleta_no_do_meio",
         "heap",
         0,
         "10 20 30 40 50",
         "deletar 20",
         {"compara 10 @heap-busca.6", "encontrado 20 @heap-busca.5", "troca 50,20 @heap-deleta.3",
          "remove 20 @heap-deleta.4", "troca 40,50 @heap-deleta.11", "para 50 @heap-deleta.8"}},
        // [1] [5 2] [6 7 3 4] [6]: the last 6 takes 5's place and stays above 6 and 7.
        {"heap_deleta_para_acima_dos_filhos",
         "heap",
         0,
         "1 5 2 6 7 3 4 6",
         "deletar 5",
         {"compara 1 @heap-busca.6", "encontrado 5 @heap-busca.5", "troca 6,5 @heap-deleta.3",
          "remove 5 @heap-deleta.4", "para 6,6 ~7 @heap-deleta.10"}},
        // [10] [50 20] [60 70 30 40]: 40 takes 60's place, is less than 50 and goes up.
        {"heap_deleta_sobe",
         "heap",
         0,
         "10 50 20 60 70 30 40",
         "deletar 60",
         {"compara 10 @heap-busca.6", "compara 50 @heap-busca.6", "compara 20 @heap-busca.6",
          "encontrado 60 @heap-busca.5", "troca 40,60 @heap-deleta.3", "remove 60 @heap-deleta.4",
          "troca 40,50 @heap-deleta.5", "para 40,10 @heap-deleta.5"}},
        {"heap_deleta_o_ultimo",
         "heap",
         0,
         "10 20 30 40 50",
         "deletar 50",
         {"compara 10 @heap-busca.6", "compara 20 @heap-busca.6", "compara 30 @heap-busca.6",
          "compara 40 @heap-busca.6", "encontrado 50 @heap-busca.5", "remove 50 @heap-deleta.4"}},
        // The search walks the levels, not a descent: 40 sits below 20, not below 30.
        {"heap_busca_percorre_os_niveis",
         "heap",
         0,
         "10 20 30 40 50",
         "buscar 40",
         {"compara 10 @heap-busca.6", "compara 20 @heap-busca.6", "compara 30 @heap-busca.6",
          "encontrado 40 @heap-busca.5"}},
        {"heap_busca_ausente_ve_todos",
         "heap",
         0,
         "10 20 30 40 50",
         "buscar 35",
         {"compara 10 @heap-busca.6", "compara 20 @heap-busca.6", "compara 30 @heap-busca.6",
          "compara 40 @heap-busca.6", "compara 50 @heap-busca.6", "ausente 50 @heap-busca.7"}},
        {"heap_deleta_ausente",
         "heap",
         0,
         "10 20",
         "deletar 5",
         {"compara 10 @heap-busca.6", "compara 20 @heap-busca.6", "ausente 20 @heap-busca.7"}},
        {"heap_rotaciona_dir_na_raiz",
         "heap",
         0,
         "10 20 30 40 50",
         "rotacionar-dir 10",
         {"rotaciona-dir 10,20 @rotacao-dir.9"}},
        // ---- B-tree of minimum degree 2: one to three keys a node ----
        {"btree_insere_divide_a_raiz",
         "btree",
         2,
         "10 20 30",
         "inserir 40",
         {"divide 10,20,30 @b-insere.15", "raiz 20 @b-insere.4", "compara 20 @b-insere.7",
          "insere-folha 30|40 @b-insere.12"}},
        // [20] ([10], [30 | 40 | 50]): the full child splits on the way down; the median that
        // went up sends 60 to the right half.
        {"btree_insere_divide_o_filho",
         "btree",
         2,
         "10 20 30 40 50",
         "inserir 60",
         {"compara 20 @b-insere.7", "divide 30,20|40,50 @b-insere.15", "compara 20|40 @b-insere.10",
          "insere-folha 50|60 @b-insere.12"}},
        {"btree_insere_na_arvore_vazia",
         "btree",
         2,
         "",
         "inserir 5",
         {"insere-folha 5 @b-insere.12"}},
        // 10 .. 60 is [20 | 40] ([10], [30], [50 | 60]).
        {"btree_busca_desce_ate_a_folha",
         "btree",
         2,
         "10 20 30 40 50 60",
         "buscar 30",
         {"compara 20|40 @b-busca.6", "encontrado 30 @b-busca.4"}},
        {"btree_busca_na_raiz",
         "btree",
         2,
         "10 20 30 40 50 60",
         "buscar 40",
         {"encontrado 20|40 @b-busca.4"}},
        {"btree_busca_ausente",
         "btree",
         2,
         "10 20 30 40 50 60",
         "buscar 35",
         {"compara 20|40 @b-busca.6", "ausente 30 @b-busca.5"}},
        {"btree_busca_na_arvore_vazia", "btree", 2, "", "buscar 5", {"ausente @b-busca.5"}},
        {"btree_deleta_da_folha_com_chaves_sobrando",
         "btree",
         2,
         "10 20 30 40 50 60",
         "deletar 60",
         {"compara 20|40 @b-deleta.14", "encontrado 50|60 @b-deleta.3",
          "remove-folha 50 #1 @b-deleta.4"}},
        // [20 | 40] ([10 | 15], [30], [50 | 60]): the left child gives its largest key.
        {"btree_deleta_no_interno_antecessor",
         "btree",
         2,
         "10 20 30 40 50 60 15",
         "deletar 20",
         {"encontrado 20|40 @b-deleta.3", "substitui 15|40,10|15 #2a @b-deleta.7",
          "encontrado 10|15 @b-deleta.3", "remove-folha 10 #1 @b-deleta.4"}},
        // [20 | 40] ([10], [30 | 35], [50 | 60]): the left child has no key to spare.
        {"btree_deleta_no_interno_sucessor",
         "btree",
         2,
         "10 20 30 40 50 60 35",
         "deletar 20",
         {"encontrado 20|40 @b-deleta.3", "substitui 30|40,30|35 #2b @b-deleta.9",
          "encontrado 30|35 @b-deleta.3", "remove-folha 35 #1 @b-deleta.4"}},
        {"btree_deleta_no_interno_junta_os_filhos",
         "btree",
         2,
         "10 20 30 40 50 60",
         "deletar 20",
         {"encontrado 20|40 @b-deleta.3", "junta 10|20|30,40 #2c @b-deleta.11",
          "encontrado 10|20|30 @b-deleta.3", "remove-folha 10|30 #1 @b-deleta.4"}},
        {"btree_deleta_empresta_do_irmao_esquerdo",
         "btree",
         2,
         "10 20 30 40 50 60 15",
         "deletar 30",
         {"compara 20|40 @b-deleta.14", "poucas-chaves 30,20|40 @b-garante.3",
          "empresta-esq 20|30,10,15|40 #3a ~10 @b-garante.5", "encontrado 20|30 @b-deleta.3",
          "remove-folha 20 #1 @b-deleta.4"}},
        {"btree_deleta_empresta_do_irmao_direito",
         "btree",
         2,
         "10 20 30 40 50 60 35",
         "deletar 10",
         {"compara 20|40 @b-deleta.14", "poucas-chaves 10,20|40 @b-garante.3",
          "empresta-dir 10|20,35,30|40 #3a ~35 @b-garante.7", "encontrado 10|20 @b-deleta.3",
          "remove-folha 20 #1 @b-deleta.4"}},
        // 10 .. 80 is [20 | 40 | 60] ([10], [30], [50], [70 | 80]).
        {"btree_deleta_junta_com_o_irmao_esquerdo",
         "btree",
         2,
         "10 20 30 40 50 60 70 80",
         "deletar 30",
         {"compara 20|40|60 @b-deleta.14", "poucas-chaves 30,20|40|60 @b-garante.3",
          "junta 10|20|30,40|60 #3b @b-garante.9", "encontrado 10|20|30 @b-deleta.3",
          "remove-folha 10|20 #1 @b-deleta.4"}},
        {"btree_deleta_junta_com_o_irmao_direito",
         "btree",
         2,
         "10 20 30 40 50 60 70 80",
         "deletar 10",
         {"compara 20|40|60 @b-deleta.14", "poucas-chaves 10,20|40|60 @b-garante.3",
          "junta 10|20|30,40|60 #3b @b-garante.11", "encontrado 10|20|30 @b-deleta.3",
          "remove-folha 20|30 #1 @b-deleta.4"}},
        // A borrowing happens on the way down even when the key is missing.
        {"btree_deleta_ausente_ainda_empresta",
         "btree",
         2,
         "10 20 30 40 50 60",
         "deletar 35",
         {"compara 20|40 @b-deleta.14", "poucas-chaves 30,20|40 @b-garante.3",
          "empresta-dir 30|40,60,20|50 #3a ~60 @b-garante.7", "ausente 30|40 @b-deleta.13"}},
        // After 40 goes, [20] ([10], [30]): the merge takes the root's last key and the merged
        // node becomes the root.
        {"btree_deleta_junta_e_a_raiz_encolhe",
         "btree",
         2,
         "10 20 30 40",
         "deletar 40 10",
         {"compara 20 @b-deleta.14", "encontrado 30|40 @b-deleta.3",
          "remove-folha 30 #1 @b-deleta.4", "compara 20 @b-deleta.14",
          "poucas-chaves 10,20 @b-garante.3", "junta 10|20|30 #3b @b-garante.11",
          "raiz 10|20|30 @b-garante.12", "encontrado 10|20|30 @b-deleta.3",
          "remove-folha 20|30 #1 @b-deleta.4"}},
        {"btree_deleta_da_raiz_junta_e_a_raiz_encolhe",
         "btree",
         2,
         "10 20 30 40",
         "deletar 40 20",
         {"compara 20 @b-deleta.14", "encontrado 30|40 @b-deleta.3",
          "remove-folha 30 #1 @b-deleta.4", "encontrado 20 @b-deleta.3",
          "junta 10|20|30 #2c @b-deleta.11", "raiz 10|20|30 @b-deleta.11",
          "encontrado 10|20|30 @b-deleta.3", "remove-folha 10|30 #1 @b-deleta.4"}},
        // ---- B+ tree ----
        // t = 2: a leaf of four keys splits 2 + 2, and 30, the right leaf's first key, is copied
        // up into a new root.
        {"bplus_insere_divide_a_folha",
         "bplus",
         2,
         "10 20 30",
         "inserir 40",
         {"insere-folha 10|20|30|40 @bmais-insere.6", "divide 10|20,30,30|40 @bmais-insere.9",
          "raiz 30 @bmais-insere.12"}},
        // [30 | 50 | 70] ([10 | 20], [30 | 40], [50 | 60], [70 | 80 | 90]): the leaf split gives
        // the root a fourth key, and the root splits around 70, which moves up.
        {"bplus_insere_divide_folha_e_no_interno",
         "bplus",
         2,
         "10 20 30 40 50 60 70 80 90",
         "inserir 100",
         {"compara 30|50|70 @bmais-insere.5", "insere-folha 70|80|90|100 @bmais-insere.6",
          "divide 70|80,30|50|70|90,90|100 @bmais-insere.9", "divide 30|50,70,90 @bmais-insere.11",
          "raiz 70 @bmais-insere.12"}},
        // [30 | 50] ([10 | 20], [30 | 40], [50 | 60]): 40 is right of the separator 30.
        {"bplus_busca_encontra_na_folha",
         "bplus",
         2,
         "10 20 30 40 50 60",
         "buscar 40",
         {"compara 30|50 @bmais-busca.5", "encontrado 30|40 @bmais-busca.6"}},
        {"bplus_busca_ausente",
         "bplus",
         2,
         "10 20 30 40 50 60",
         "buscar 35",
         {"compara 30|50 @bmais-busca.5", "ausente 30|40 @bmais-busca.7"}},
        // Down to the first leaf that can hold 15, then along two links until 60 passes 55.
        {"bplus_busca_intervalo_tres_folhas",
         "bplus",
         2,
         "10 20 30 40 50 60",
         "buscar 15 55",
         {"compara 30|50 @bmais-intervalo.5", "segue-folha 30|40 @bmais-intervalo.9",
          "segue-folha 50|60 @bmais-intervalo.9", "encontrado 50|60 @bmais-intervalo.10"}},
        // No key from 21 to 29: the first leaf ends below 21, the next begins above 29.
        {"bplus_busca_intervalo_vazio",
         "bplus",
         2,
         "10 20 30 40 50 60",
         "buscar 21 29",
         {"compara 30|50 @bmais-intervalo.5", "segue-folha 30|40 @bmais-intervalo.9",
          "ausente 30|40 @bmais-intervalo.10"}},
        // 30 leaves the front of its leaf: the separator becomes 40.
        {"bplus_deleta_primeira_chave_acerta_o_separador",
         "bplus",
         2,
         "10 20 30 40",
         "deletar 30",
         {"compara 30 @bmais-deleta.4", "encontrado 30|40 @bmais-deleta.6",
          "remove-folha 40 @bmais-deleta.7", "substitui 40,40 @bmais-deleta.8"}},
        // t = 3, [40] ([5 | 10 | 20 | 30], [40 | 50 | 60]): the right leaf, left with one key,
        // borrows 30 from the left one, which becomes the separator.
        {"bplus_deleta_empresta_da_folha_esquerda",
         "bplus",
         3,
         "10 20 30 40 50 60 5",
         "deletar 50 60",
         {"compara 40 @bmais-deleta.4", "encontrado 40|50|60 @bmais-deleta.6",
          "remove-folha 40|60 @bmais-deleta.7", "compara 40 @bmais-deleta.4",
          "encontrado 40|60 @bmais-deleta.6", "remove-folha 40 @bmais-deleta.7",
          "empresta-esq 30|40,5|10|20,30 ~5|10|20 @bmais-deleta.11"}},
        // t = 3, [40] ([10 | 20 | 30], [40 | 50 | 60 | 70]): the first leaf, down to one key,
        // has no left sibling; the right one lends 40, and 50 becomes the separator. The
        // leftmost leaf's first key names no separator.
        {"bplus_deleta_empresta_da_folha_direita",
         "bplus",
         3,
         "10 20 30 40 50 60 70",
         "deletar 10 20",
         {"compara 40 @bmais-deleta.4", "encontrado 10|20|30 @bmais-deleta.6",
          "remove-folha 20|30 @bmais-deleta.7", "compara 40 @bmais-deleta.4",
          "encontrado 20|30 @bmais-deleta.6", "remove-folha 30 @bmais-deleta.7",
          "empresta-dir 30|40,50|60|70,50 ~50|60|70 @bmais-deleta.13"}},
        // t = 3, [40] ([10 | 20 | 30], [40 | 50 | 60]): with no key to spare on either side the
        // leaves merge, the root loses its only separator and the merged leaf is the root.
        {"bplus_deleta_junta_as_folhas_e_a_raiz_encolhe",
         "bplus",
         3,
         "10 20 30 40 50 60",
         "deletar 60 10 20",
         {"compara 40 @bmais-deleta.4", "encontrado 40|50|60 @bmais-deleta.6",
          "remove-folha 40|50 @bmais-deleta.7", "compara 40 @bmais-deleta.4",
          "encontrado 10|20|30 @bmais-deleta.6", "remove-folha 20|30 @bmais-deleta.7",
          "compara 40 @bmais-deleta.4", "encontrado 20|30 @bmais-deleta.6",
          "remove-folha 30 @bmais-deleta.7", "junta 30|40|50 @bmais-deleta.14",
          "raiz 30|40|50 @bmais-deleta.16"}},
        // ---- treap, seed 1 ----
        // The generator gives 50 30 70 20 40 60 80 the priorities 96 0 46 95 12 16 74, and the
        // next key 50:
        //          50 (96)
        //    20 (95)      80 (74)
        //       40 (12)  70 (46)
        //     30 (0)    60 (16)
        // 35 hangs right of 30 as in the search tree, then rises over 30 (0) and 40 (12) and
        // stops under 20 (95).
        {"treap_insere_sobe_duas_vezes",
         "treap",
         0,
         "50 30 70 20 40 60 80",
         "inserir 35",
         {"compara 50 @abb-insere.6", "compara 20 @abb-insere.9", "compara 40 @abb-insere.6",
          "compara 30 @abb-insere.9", "liga 35,30 @abb-insere.10",
          "rotaciona-esq 30,35 @treap-insere.6", "rotaciona-dir 40,35 @treap-insere.5"}},
        // 50 goes down under the child of greater priority each time (20, then 80, 70, 60 over
        // 40), then under its only child 40, and leaves as a leaf.
        {"treap_deleta_desce_ate_folha",
         "treap",
         0,
         "50 30 70 20 40 60 80",
         "deletar 50",
         {"encontrado 50 @abb-busca.4", "rotaciona-dir 50,20 ~80 @treap-deleta.5",
          "rotaciona-esq 50,80 ~40 @treap-deleta.7", "rotaciona-esq 50,70 ~40 @treap-deleta.7",
          "rotaciona-esq 50,60 ~40 @treap-deleta.7", "rotaciona-dir 50,40 @treap-deleta.5",
          "remove 50 @treap-deleta.8"}},
        // ---- prefix code: a 5, b 2, c 1, d 1, r 2 ----
        // Counted in code order; the heap then yields c, d, r, the union of c and d, b, ...
        // The tree: 11 (a, 6 (b, 4 (r, 2 (c, d)))).
        {"prefix_abracadabra_conta_e_une",
         "prefix",
         0,
         "",
         "inserir abracadabra",
         {"conta 5 @prefixo-monta.4", "conta 2 @prefixo-monta.4", "conta 1 @prefixo-monta.4",
          "conta 1 @prefixo-monta.4", "conta 2 @prefixo-monta.4", "une 1,1,2 @prefixo-monta.8",
          "une 2,2,4 ~2 @prefixo-monta.8", "une 2,4,6 @prefixo-monta.8",
          "une 5,6,11 @prefixo-monta.8", "raiz 11 @prefixo-monta.10",
          "codigos 11 @prefixo-monta.11"}},
        {"prefix_um_caractere_so",
         "prefix",
         0,
         "",
         "inserir aaa",
         {"conta 3 @prefixo-monta.4", "raiz 3 @prefixo-monta.10", "codigos 3 @prefixo-monta.11"}},
        {"prefix_texto_vazio", "prefix", 0, "abc", "inserir", {"raiz @prefixo-monta.10"}},
        // The search walks the levels, 11; 5 (a), 6; 2 (b), 4; 2 (r), 2; 1 (c), 1 (d).
        {"prefix_busca_a",
         "prefix",
         0,
         "abracadabra",
         "buscar a",
         {"compara 11 @prefixo-busca.6", "encontrado 5 @prefixo-busca.5"}},
        {"prefix_busca_d_no_fundo",
         "prefix",
         0,
         "abracadabra",
         "buscar d",
         {"compara 11 @prefixo-busca.6", "compara 5 @prefixo-busca.6", "compara 6 @prefixo-busca.6",
          "compara 2 @prefixo-busca.6", "compara 4 @prefixo-busca.6", "compara 2 @prefixo-busca.6",
          "compara 2 @prefixo-busca.6", "compara 1 @prefixo-busca.6",
          "encontrado 1 @prefixo-busca.5"}},
        {"prefix_busca_ausente",
         "prefix",
         0,
         "abracadabra",
         "buscar z",
         {"compara 11 @prefixo-busca.6", "compara 5 @prefixo-busca.6", "compara 6 @prefixo-busca.6",
          "compara 2 @prefixo-busca.6", "compara 4 @prefixo-busca.6", "compara 2 @prefixo-busca.6",
          "compara 2 @prefixo-busca.6", "compara 1 @prefixo-busca.6", "compara 1 @prefixo-busca.6",
          "ausente 1 @prefixo-busca.7"}},
        // ---- AVL tree: the factor is height(right) - height(left) ----
        // The four rotation cases on insertion, each ending the walk at the subtree's new root.
        {"avl_insere_esquerda_esquerda",
         "avl",
         0,
         "30 20",
         "inserir 10",
         {"compara 30 @abb-insere.6", "compara 20 @abb-insere.6", "liga 10,20 @abb-insere.7",
          "fator 20 @avl-rebalanceia.4", "fator 30 @avl-rebalanceia.4",
          "rotaciona-dir 30,20 #1 @avl-rebalanceia.7", "para 20 @avl-rebalanceia.8"}},
        {"avl_insere_direita_direita",
         "avl",
         0,
         "10 20",
         "inserir 30",
         {"compara 10 @abb-insere.9", "compara 20 @abb-insere.9", "liga 30,20 @abb-insere.10",
          "fator 20 @avl-rebalanceia.4", "fator 10 @avl-rebalanceia.4",
          "rotaciona-esq 10,20 #4 @avl-rebalanceia.11", "para 20 @avl-rebalanceia.12"}},
        {"avl_insere_esquerda_direita",
         "avl",
         0,
         "30 10",
         "inserir 20",
         {"compara 30 @abb-insere.6", "compara 10 @abb-insere.9", "liga 20,10 @abb-insere.10",
          "fator 10 @avl-rebalanceia.4", "fator 30 @avl-rebalanceia.4",
          "rotaciona-esq 10,20 #2 ~30 @avl-rebalanceia.6",
          "rotaciona-dir 30,20 #2 @avl-rebalanceia.7", "para 20 @avl-rebalanceia.8"}},
        {"avl_insere_direita_esquerda",
         "avl",
         0,
         "10 30",
         "inserir 20",
         {"compara 10 @abb-insere.9", "compara 30 @abb-insere.6", "liga 20,30 @abb-insere.7",
          "fator 30 @avl-rebalanceia.4", "fator 10 @avl-rebalanceia.4",
          "rotaciona-dir 30,20 #3 ~10 @avl-rebalanceia.10",
          "rotaciona-esq 10,20 #3 @avl-rebalanceia.11", "para 20 @avl-rebalanceia.12"}},
        // 20 (10 (5), 30): 25 leaves the root's height as it was, so the walk stops there.
        {"avl_insere_altura_igual_para",
         "avl",
         0,
         "20 10 30 5",
         "inserir 25",
         {"compara 20 @abb-insere.9", "compara 30 @abb-insere.6", "liga 25,30 @abb-insere.7",
          "fator 30 @avl-rebalanceia.4", "fator 20 @avl-rebalanceia.4",
          "para 20 @avl-rebalanceia.13"}},
        {"avl_insere_sobe_ate_a_raiz",
         "avl",
         0,
         "20 10 30",
         "inserir 5",
         {"compara 20 @abb-insere.6", "compara 10 @abb-insere.6", "liga 5,10 @abb-insere.7",
          "fator 10 @avl-rebalanceia.4", "fator 20 @avl-rebalanceia.4",
          "para 20 @avl-rebalanceia.14"}},
        // The four cases on deletion: 30 (20 (10), 40) and the like, the short side emptied.
        {"avl_deleta_esquerda_esquerda",
         "avl",
         0,
         "30 20 40 10",
         "deletar 40",
         {"compara 30 @abb-busca.8", "encontrado 40 @abb-busca.4", "remove 40 @avl-deleta.7",
          "fator 30 @avl-rebalanceia.4", "rotaciona-dir 30,20 #1 @avl-rebalanceia.7",
          "para 20 @avl-rebalanceia.14"}},
        {"avl_deleta_direita_direita",
         "avl",
         0,
         "20 10 30 40",
         "deletar 10",
         {"compara 20 @abb-busca.6", "encontrado 10 @abb-busca.4", "remove 10 @avl-deleta.7",
          "fator 20 @avl-rebalanceia.4", "rotaciona-esq 20,30 #4 @avl-rebalanceia.11",
          "para 30 @avl-rebalanceia.14"}},
        {"avl_deleta_esquerda_direita",
         "avl",
         0,
         "30 20 40 25",
         "deletar 40",
         {"compara 30 @abb-busca.8", "encontrado 40 @abb-busca.4", "remove 40 @avl-deleta.7",
          "fator 30 @avl-rebalanceia.4", "rotaciona-esq 20,25 #2 ~30 @avl-rebalanceia.6",
          "rotaciona-dir 30,25 #2 @avl-rebalanceia.7", "para 25 @avl-rebalanceia.14"}},
        {"avl_deleta_direita_esquerda",
         "avl",
         0,
         "20 10 30 25",
         "deletar 10",
         {"compara 20 @abb-busca.6", "encontrado 10 @abb-busca.4", "remove 10 @avl-deleta.7",
          "fator 20 @avl-rebalanceia.4", "rotaciona-dir 30,25 #3 ~20 @avl-rebalanceia.10",
          "rotaciona-esq 20,25 #3 @avl-rebalanceia.11", "para 25 @avl-rebalanceia.14"}},
        {"avl_deleta_com_dois_filhos",
         "avl",
         0,
         "20 10 30 25",
         "deletar 20",
         {"encontrado 20 @abb-busca.4", "substitui 25,25 @avl-deleta.4", "remove 25 @avl-deleta.7",
          "fator 30 @avl-rebalanceia.4", "fator 25 @avl-rebalanceia.4",
          "para 25 @avl-rebalanceia.14"}},
        // The Fibonacci tree 8 (5 (3 (2 (1), 4), 6 (-, 7)), 11 (10 (9), 12)): without 12, 11
        // turns and its subtree shortens, then the root turns too.
        {"avl_deleta_rebalanceia_dois_niveis",
         "avl",
         0,
         "8 5 11 3 6 10 12 2 4 7 9 1",
         "deletar 12",
         {"compara 8 @abb-busca.8", "compara 11 @abb-busca.8", "encontrado 12 @abb-busca.4",
          "remove 12 @avl-deleta.7", "fator 11 @avl-rebalanceia.4",
          "rotaciona-dir 11,10 #1 @avl-rebalanceia.7", "fator 8 @avl-rebalanceia.4",
          "rotaciona-dir 8,5 #1 @avl-rebalanceia.7", "para 5 @avl-rebalanceia.14"}},
        // ---- splay tree ----
        {"splay_insere_zig",
         "splay",
         0,
         "50",
         "inserir 30",
         {"compara 50 @abb-insere.6", "liga 30,50 @abb-insere.7", "zig 30,50 @splay.5"}},
        // 10 20 30 is the chain 30 (20 (10)).
        {"splay_busca_zig_zig",
         "splay",
         0,
         "10 20 30",
         "buscar 10",
         {"compara 30 @abb-busca.6", "compara 20 @abb-busca.6", "encontrado 10 @abb-busca.4",
          "zig-zig 10,20,30 @splay.7"}},
        {"splay_insere_zig_zag",
         "splay",
         0,
         "10 30",
         "inserir 20",
         {"compara 30 @abb-insere.6", "compara 10 @abb-insere.9", "liga 20,10 @abb-insere.10",
          "zig-zag 20,10,30 @splay.9"}},
        {"splay_busca_ausente_traz_o_ultimo",
         "splay",
         0,
         "10 20 30",
         "buscar 15",
         {"compara 30 @abb-busca.6", "compara 20 @abb-busca.6", "compara 10 @abb-busca.8",
          "ausente 10 @abb-busca.9", "zig-zig 10,20,30 @splay.7"}},
        {"splay_deleta_ausente_traz_o_ultimo",
         "splay",
         0,
         "10 20 30",
         "deletar 25",
         {"compara 30 @abb-busca.6", "compara 20 @abb-busca.8", "ausente 20 @abb-busca.9",
          "zig 20,30 @splay.5"}},
        // 50 (40 (30 (20 (10)))): 30 comes up, goes, and 20, the greatest on its left, takes
        // the right subtree 40 (-, 50).
        {"splay_deleta_zig_zig_e_junta",
         "splay",
         0,
         "10 20 30 40 50",
         "deletar 30",
         {"compara 50 @abb-busca.6", "compara 40 @abb-busca.6", "encontrado 30 @abb-busca.4",
          "zig-zig 30,40,50 @splay.7", "remove 30,20 @splay-deleta.7"}},
        // 9 (5): 5 comes up over 9 and goes; with no left subtree, 9 is the tree.
        {"splay_deleta_sem_subarvore_esquerda",
         "splay",
         0,
         "5 9",
         "deletar 5",
         {"compara 9 @abb-busca.6", "encontrado 5 @abb-busca.4", "zig 5,9 @splay.5",
          "remove 5,9 @splay-deleta.4"}},
    };
    return casos;
}

} // namespace passos_casos
