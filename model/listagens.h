// SPDX-License-Identifier: GPL-3.0-or-later

// The pseudo-code of every operation of every tree kind, as data: the listings the player's code
// pane shows and `--listagem` prints. A step names the line it ran by its id (SPasso::Linha);
// ids are written out in the listings and never renumbered, so that a step and its line cannot
// drift apart. One file per kind (listagem_*.cpp) holds that kind's listings.
#pragma once

#include <string_view>
#include <vector>

struct SLinhaCodigo {
    const char* Id;    // "abb-insere.3"; empty for a comment line, which no step names
    const char* Texto; // UTF-8, indented two blanks a level
};

struct SListagem {
    const char* Nome;   // "abb-insere": the ids of its lines begin with it and a dot
    const char* Titulo; // "Inserção na árvore de busca"
    std::vector<SLinhaCodigo> Linhas;
};

// Each kind's listings, in the order a command meets them.
const std::vector<SListagem>& ListagensBusca(); // binary search tree and the rotations
const std::vector<SListagem>& ListagensVA();    // green-yellow repairs
const std::vector<SListagem>& ListagensHeap();
const std::vector<SListagem>& ListagensPrefix();
const std::vector<SListagem>& ListagensBTree();
const std::vector<SListagem>& ListagensAVL(); // what the AVL tree adds to the search tree's
const std::vector<SListagem>& ListagensBMais();
const std::vector<SListagem>& ListagensSplay(); // what the splay tree adds to the search tree's
const std::vector<SListagem>& ListagensTreap(); // what the treap adds to the search tree's

// The listing named `nome`, or null.
const SListagem* Listagem(std::string_view nome);
// The listing holding the line `id`, or null when no listing has it.
const SListagem* ListagemDaLinha(std::string_view id);
// The listings one command runs through: `tipo` as the command line names kinds (bst, va,
// heap, prefix, btree, avl, bplus, splay, treap), `operacao` as it names commands (inserir,
// deletar, buscar, rotacionar-esq, rotacionar-dir); empty for an unknown pair.
std::vector<const SListagem*> ListagensDaOperacao(std::string_view tipo, std::string_view operacao);
// The index of line `id` in `listagem`, -1 when it is not there.
int IndiceDaLinha(const SListagem& listagem, std::string_view id);
