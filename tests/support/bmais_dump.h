// SPDX-License-Identifier: GPL-3.0-or-later

// Test helpers for the B+ tree: build from a string of steps, print the shape level by level,
// list the keys along the leaf links. Every walk stops after a fixed number of nodes, so broken
// links cannot hang a test.
#pragma once

#include "bmais.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bmais_dump {

inline constexpr std::size_t kDumpLimit = 200000;

// Blank-separated steps: a number inserts it, "d" before a number deletes it ("10 20 d10").
inline void Aplica(CBMais& tree, std::string_view steps) {
    std::istringstream in{std::string(steps)};
    std::string tok;
    while (in >> tok) {
        if (tok[0] == 'd')
            tree.Deleta(std::stoi(tok.substr(1)));
        else
            tree.Insere(std::stoi(tok));
    }
}

inline std::string No(const CNoBMais& n) {
    std::string out = "[";
    for (int i = 0; i < n.QtdChaves && i < n.Capacidade(); ++i) {
        if (i > 0)
            out += ' ';
        out += std::to_string(n.Chaves[i]);
    }
    return out + "]";
}

// One line per level, nodes left to right: for t = 2 and 10 20 30 40, "[30]\n[10 20] [30 40]\n".
inline std::string Dump(const CBMais& tree) {
    std::vector<const CNoBMais*> nivel{tree.RaizB()};
    std::string out;
    std::size_t count = 0;
    while (!nivel.empty()) {
        std::vector<const CNoBMais*> prox;
        for (std::size_t i = 0; i < nivel.size(); ++i) {
            if (i > 0)
                out += ' ';
            const CNoBMais* n = nivel[i];
            if (n == nullptr) {
                out += "null";
                continue;
            }
            out += No(*n);
            if (!n->Folha)
                for (int c = 0; c <= n->QtdChaves && c <= n->Capacidade(); ++c)
                    prox.push_back(n->Filhos[c]);
        }
        out += '\n';
        count += nivel.size();
        if (count > kDumpLimit)
            break;
        nivel = std::move(prox);
    }
    return out;
}

// The keys met along the leaf links from the leftmost leaf.
inline std::vector<std::int16_t> ChavesPelasFolhas(const CBMais& tree) {
    std::vector<std::int16_t> out;
    std::size_t folhas = 0;
    for (const CNoBMais* f = tree.PrimeiraFolha(); f != nullptr && folhas < kDumpLimit;
         f = f->Proxima, ++folhas)
        for (int i = 0; i < f->QtdChaves; ++i)
            out.push_back(f->Chaves[i]);
    return out;
}

} // namespace bmais_dump
