// SPDX-License-Identifier: GPL-3.0-or-later

#include "listagens.h"

#include <array>

namespace {

// Finds pseudo-code listings by name, by line id or by tree kind and operation. The lookups by
// name go through Tipos, an array of functions that each return one kind's table; ListagemDaLinha
// and ListagensDaOperacao both build on Listagem. Storing functions instead of table addresses
// leaves each table unbuilt until a lookup reaches it. When a kind is added, the array's size must
// grow with it: too large a size would leave a null entry that Listagem would call.
const std::array<const std::vector<SListagem>* (*)(), 9> Tipos = {
    [] { return &ListagensBusca(); }, [] { return &ListagensVA(); },
    [] { return &ListagensHeap(); },  [] { return &ListagensPrefix(); },
    [] { return &ListagensBTree(); }, [] { return &ListagensAVL(); },
    [] { return &ListagensBMais(); }, [] { return &ListagensSplay(); },
    [] { return &ListagensTreap(); },
};

} // namespace

// Linear scan in the order of Tipos, comparing whole names. The first match wins, so a name must
// be unique across the kinds, or the later listing can't be reached.
const SListagem* Listagem(std::string_view nome) {
    for (auto lista : Tipos)
        for (const SListagem& l : *lista())
            if (nome == l.Nome)
                return &l;
    return nullptr;
}

const SListagem* ListagemDaLinha(std::string_view id) {
    // The listing's name is the id up to its last dot.
    const auto ponto = id.rfind('.');
    // An id without a dot names no listing; the empty id of a comment line ends here too.
    if (ponto == std::string_view::npos)
        return nullptr;
    const SListagem* l = Listagem(id.substr(0, ponto));
    // The null test has to come first, since IndiceDaLinha takes a reference. A known name is not
    // enough: heap-insere.99 finds heap-insere but has no such line, so the result is null.
    return l != nullptr && IndiceDaLinha(*l, id) >= 0 ? l : nullptr;
}

int IndiceDaLinha(const SListagem& listagem, std::string_view id) {
    // Lines with an empty id are skipped; otherwise an empty id would match the first comment
    // line.
    for (std::size_t i = 0; i < listagem.Linhas.size(); ++i)
        if (*listagem.Linhas[i].Id != '\0' && id == listagem.Linhas[i].Id)
            return static_cast<int>(i);
    return -1;
}

std::vector<const SListagem*> ListagensDaOperacao(std::string_view tipo,
                                                  std::string_view operacao) {
    std::vector<const char*> nomes;
    const bool rotEsq = operacao == "rotacionar-esq", rotDir = operacao == "rotacionar-dir";
    // The B-tree and the B+ tree have no binary links to rotate.
    const bool binaria = tipo != "btree" && tipo != "bplus";
    // Rotations are settled before the branches by kind, so the binary kinds need not repeat them.
    // For btree and bplus they fall through to a branch that knows no rotation, and the names stay
    // empty.
    if (rotEsq && binaria)
        nomes = {"rotacao-esq"};
    else if (rotDir && binaria)
        nomes = {"rotacao-dir"};
    else if (tipo == "bst") {
        if (operacao == "inserir")
            nomes = {"abb-insere"};
        else if (operacao == "buscar")
            nomes = {"abb-busca"};
        else if (operacao == "deletar")
            nomes = {"abb-busca", "abb-deleta"};
    } else if (tipo == "va") {
        // The names follow the order in which the work runs: search, removal, then repair.
        if (operacao == "inserir")
            nomes = {"abb-insere", "va-conserta-insercao"};
        else if (operacao == "buscar")
            nomes = {"abb-busca"};
        else if (operacao == "deletar")
            nomes = {"abb-busca", "va-deleta", "va-conserta-delecao"};
    } else if (tipo == "heap") {
        if (operacao == "inserir")
            nomes = {"heap-insere"};
        else if (operacao == "buscar")
            nomes = {"heap-busca"};
        else if (operacao == "deletar")
            nomes = {"heap-busca", "heap-deleta"};
    } else if (tipo == "prefix") {
        if (operacao == "inserir")
            nomes = {"prefixo-monta"};
        else if (operacao == "buscar")
            nomes = {"prefixo-busca"};
        else if (operacao == "deletar") // the search tree's deletion, by count
            nomes = {"abb-busca", "abb-deleta"};
    } else if (tipo == "btree") {
        // Unlike the binary kinds, the deletion lists no separate search.
        if (operacao == "inserir")
            nomes = {"b-insere"};
        else if (operacao == "buscar")
            nomes = {"b-busca"};
        else if (operacao == "deletar")
            nomes = {"b-deleta", "b-garante"};
    } else if (tipo == "avl") {
        if (operacao == "inserir")
            nomes = {"abb-insere", "avl-rebalanceia"};
        else if (operacao == "buscar")
            nomes = {"abb-busca"};
        else if (operacao == "deletar")
            nomes = {"abb-busca", "avl-deleta", "avl-rebalanceia"};
    } else if (tipo == "splay") {
        // Every access ends by splaying the node it reached.
        if (operacao == "inserir")
            nomes = {"abb-insere", "splay"};
        else if (operacao == "buscar")
            nomes = {"abb-busca", "splay"};
        else if (operacao == "deletar")
            nomes = {"abb-busca", "splay", "splay-deleta"};
    } else if (tipo == "bplus") {
        if (operacao == "inserir")
            nomes = {"bmais-insere"};
        else if (operacao == "buscar") // one key, or a range
            nomes = {"bmais-busca", "bmais-intervalo"};
        else if (operacao == "deletar")
            nomes = {"bmais-deleta"};
    } else if (tipo == "treap") {
        if (operacao == "inserir")
            nomes = {"abb-insere", "treap-insere"};
        else if (operacao == "buscar")
            nomes = {"abb-busca"};
        else if (operacao == "deletar")
            nomes = {"abb-busca", "treap-deleta"};
    }
    std::vector<const SListagem*> out;
    // A name that no table holds is left out, so the result contains no null pointers.
    for (const char* n : nomes)
        if (const SListagem* l = Listagem(n))
            out.push_back(l);
    return out;
}
