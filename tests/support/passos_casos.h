// The steps the trees tell, worked out by hand for small cases: one table read by the model's
// tests (through an observer) and by the command line's tests (through ImprimePassos), so both
// describe the same steps. A step is written "identifier keys", the keys of the nodes it names
// comma-separated, a B-tree node's keys joined by '|', as the command line prints them.
#pragma once

#include "arvobina.h"
#include "arvoreva.h"
#include "btree.h"
#include "heap.h"
#include "passos.h"
#include "prefix.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace passos_casos {

inline std::string ChavesDoNo(const CNo* No) {
    if (const auto* b = dynamic_cast<const CNoBTree*>(No)) {
        std::string s;
        for (int i = 0; i < b->QtdChaves; ++i)
            s += (i > 0 ? "|" : "") + std::to_string(b->ChaveAt(i));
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
    return std::make_unique<CArvoreBinaria>();
}

struct Caso {
    const char* nome;
    const char* tipo;  // bst, va, heap, prefix, btree
    int grau;          // btree only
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
                // Rotations about the node the search finds, found with nobody listening.
                arvore.Observador = nullptr;
                CNo* No = arvore.Busca(arvore.Raiz, k);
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
    };
    return casos;
}

} // namespace passos_casos
