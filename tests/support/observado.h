// SPDX-License-Identifier: GPL-3.0-or-later

// Listened to or not, a tree goes through the same shapes: the steps told are those taken. A
// random stream of insertions, deletions and searches runs on two trees of kind T, one with a
// recorder of its steps, and the two must be equal after every operation.
#pragma once

#include "passos_casos.h"
#include "texto_arvore.h"

#include <gtest/gtest.h>

#include <random>

namespace observado {

template <class T>
void MesmaArvoreComOuSemObservador(unsigned semente) {
    std::mt19937 rng(semente);
    std::uniform_int_distribution<int> chave(-40, 40);
    T a, b;
    passos_casos::CGravador g;
    b.Observador = &g;
    for (int passo = 0; passo < 2000; ++passo) {
        const int op = static_cast<int>(rng() % 3);
        const int k = chave(rng);
        for (CArvoreBinaria* t :
             {static_cast<CArvoreBinaria*>(&a), static_cast<CArvoreBinaria*>(&b)}) {
            if (op == 0)
                t->Insere(k);
            else if (op == 1)
                t->Deleta(k);
            else
                t->EstaContido(k);
        }
        ASSERT_EQ(EscreveArvore(b), EscreveArvore(a)) << "step " << passo;
    }
    b.Observador = nullptr;
    EXPECT_GT(g.Passos.size(), 2000u);
}

} // namespace observado
