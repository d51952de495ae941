// SPDX-License-Identifier: GPL-3.0-or-later

// The treap's listings; its search, and the descent of its insertion and deletion, are the
// binary search tree's.
#include "listagens.h"

const std::vector<SListagem>& ListagensTreap() {
    static const std::vector<SListagem> l = {
        {"treap-insere",
         "Inserção na treap",
         {
             {"treap-insere.1", "InsereTreap(T, k)"},
             {"treap-insere.2", "  p ← um número sorteado de 0 a 99"},
             {"treap-insere.3",
              "  z ← Insere(T, k) com a prioridade p   ▹ como na árvore de busca"},
             {"treap-insere.4", "  enquanto z.pai ≠ nulo e z.prioridade > z.pai.prioridade:"},
             {"treap-insere.5", "    se z = z.pai.esq: RotaçãoDireita(T, z.pai)"},
             {"treap-insere.6", "    senão: RotaçãoEsquerda(T, z.pai)"},
             {"", "// Cada rotação sobe z um nível sem mudar a ordem das chaves; no fim"},
             {"", "// nenhum pai tem prioridade menor que a de um filho."},
         }},
        {"treap-deleta",
         "Remoção na treap",
         {
             {"treap-deleta.1", "DeletaTreap(T, z)      ▹ z ← Busca(T, k)"},
             {"treap-deleta.2", "  enquanto z tem filho:"},
             {"treap-deleta.3", "    se z.dir = nulo ou"},
             {"treap-deleta.4", "       (z.esq ≠ nulo e z.esq.prioridade ≥ z.dir.prioridade):"},
             {"treap-deleta.5", "      RotaçãoDireita(T, z)      ▹ z.esq sobe, z desce"},
             {"treap-deleta.6", "    senão:"},
             {"treap-deleta.7", "      RotaçãoEsquerda(T, z)     ▹ z.dir sobe, z desce"},
             {"treap-deleta.8", "  z é folha: retira z do pai; libera z"},
             {"", "// Sobe o filho de prioridade maior (o esquerdo no empate): a ordem de"},
             {"", "// heap continua valendo em volta do caminho de z."},
         }},
    };
    return l;
}
