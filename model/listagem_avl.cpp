// SPDX-License-Identifier: GPL-3.0-or-later

// The AVL tree's listings; its search, and the descent of its insertion and deletion, are the
// binary search tree's.
#include "listagens.h"

const std::vector<SListagem>& ListagensAVL() {
    static const std::vector<SListagem> l = {
        {"avl-deleta",
         "Remoção na árvore AVL",
         {
             {"avl-deleta.1", "DeletaAVL(T, z)        ▹ z ← Busca(T, k)"},
             {"avl-deleta.2", "  se z tem dois filhos:"},
             {"avl-deleta.3", "    y ← o sucessor de z (o mínimo de z.dir)"},
             {"avl-deleta.4", "    z.chave ← y.chave; z ← y"},
             {"avl-deleta.5", "  f ← o filho de z, ou nulo"},
             {"avl-deleta.6", "  p ← z.pai"},
             {"avl-deleta.7", "  põe f no lugar de z; libera z"},
             {"avl-deleta.8", "  Rebalanceia(T, p)"},
             {"", "// Só a chave do sucessor sobe: o nó z fica no seu lugar, com a sua altura."},
         }},
        {"avl-rebalanceia",
         "Rebalanceamento da árvore AVL",
         {
             {"avl-rebalanceia.1", "Rebalanceia(T, p)     ▹ p: o pai do nó ligado ou retirado"},
             {"avl-rebalanceia.2", "  enquanto p ≠ nulo:"},
             {"avl-rebalanceia.3", "    antes ← p.altura"},
             {"avl-rebalanceia.4", "    p.altura ← 1 + max(altura(p.esq), altura(p.dir))"},
             {"avl-rebalanceia.5", "    se fator(p) < −1:                   ▹ pesa à esquerda"},
             {"avl-rebalanceia.6", "      se fator(p.esq) > 0: RotaçãoEsquerda(T, p.esq)"},
             {"avl-rebalanceia.7", "      RotaçãoDireita(T, p); p ← p.pai"},
             {"avl-rebalanceia.8", "      se p.altura = antes: fim"},
             {"avl-rebalanceia.9", "    senão se fator(p) > 1:              ▹ pesa à direita"},
             {"avl-rebalanceia.10", "      se fator(p.dir) < 0: RotaçãoDireita(T, p.dir)"},
             {"avl-rebalanceia.11", "      RotaçãoEsquerda(T, p); p ← p.pai"},
             {"avl-rebalanceia.12", "      se p.altura = antes: fim"},
             {"avl-rebalanceia.13", "    senão se p.altura = antes: fim"},
             {"avl-rebalanceia.14", "    se p.pai = nulo: fim               ▹ chegou à raiz"},
             {"avl-rebalanceia.15", "    p ← p.pai"},
             {"", "// fator(x) = altura(x.dir) − altura(x.esq); um nó ausente tem altura 0."},
             {"", "// Cada rotação refaz as alturas dos dois nós que giraram."},
         }},
    };
    return l;
}
