// SPDX-License-Identifier: GPL-3.0-or-later

// The tree the command line describes, built as the tree window builds it: an empty tree of the
// kind, then each key inserted one by one (for the prefix-code tree, each character's
// Windows-1252 code and then 0, which builds the code tree).
#pragma once

#include "arvobina.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the options say about the tree to build before the command runs.
struct SOpcoesArvore {
    std::string Tipo = "bst";  // a kind's name in tipos_arvore.h
    int Grau = 2;              // a kind with a degree only (btree, bplus), 2 to 20
    std::uint32_t Semente = 1; // a kind with a seed only (treap): its generator's seed
    std::string Chaves;        // keys (or, for prefix, the text) inserted one by one
    bool Codigo = false;       // --codigo: --passos adds the pseudo-code line of each step
};

// The keys of a blank-separated list, each a whole decimal number of 16 bits; nullopt, with the
// offending word in `invalida`, when one is not.
std::optional<std::vector<std::int16_t>> ChavesDaLista(std::string_view lista,
                                                       std::string* invalida = nullptr);

// Null, with a one-line Portuguese reason in `erro`, when the kind, the degree or the keys are
// not what SOpcoesArvore allows.
std::unique_ptr<CArvoreBinaria> MontaArvore(const SOpcoesArvore& opcoes, std::string& erro);
