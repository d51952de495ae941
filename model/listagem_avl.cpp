// SPDX-License-Identifier: GPL-3.0-or-later

// The AVL tree's listings; its search, and the descent of its insertion and deletion, are the
// binary search tree's.
#include "listagens.h"
#include "traduzivel.h"

// Supplies the pseudocode of AVL deletion and of the rebalancing it ends with, as data rather than
// as running code. A listing pairs a key and a title with its lines, and a numbered line has an
// identifier made of that key, a dot and its position, the same form as the line names the heap
// attaches to its steps. Lines with an empty identifier are closing notes, so no step can name
// them. Titles and texts are kept as Portuguese source strings marked for translation under the
// context "Listagens"; the marking translates nothing by itself, so a lookup has to use that same
// context.
const std::vector<SListagem>& ListagensAVL() {
    // Built once, on the first call. When a line is inserted or removed, the identifiers after it
    // must be renumbered along with whatever names them. The rebalancing text can be checked with
    // keys 30, 10, 20 inserted in that order: at 30, antes is 2, the new height is 3 and the
    // factor is 0 − 2 = −2; node 10 has factor +1, so it rotates left before 30 rotates right.
    // Then p moves up to 20, whose height 2 equals antes, and the loop ends.
    static const std::vector<SListagem> l = {
        {"avl-deleta",
         QT_TRANSLATE_NOOP("Listagens", "Remoção na árvore AVL"),
         {
             {"avl-deleta.1",
              QT_TRANSLATE_NOOP("Listagens", "DeletaAVL(T, z)        ▹ z ← Busca(T, k)")},
             {"avl-deleta.2", QT_TRANSLATE_NOOP("Listagens", "  se z tem dois filhos:")},
             {"avl-deleta.3",
              QT_TRANSLATE_NOOP("Listagens", "    y ← o sucessor de z (o mínimo de z.dir)")},
             {"avl-deleta.4", QT_TRANSLATE_NOOP("Listagens", "    z.chave ← y.chave; z ← y")},
             {"avl-deleta.5", QT_TRANSLATE_NOOP("Listagens", "  f ← o filho de z, ou nulo")},
             {"avl-deleta.6", QT_TRANSLATE_NOOP("Listagens", "  p ← z.pai")},
             {"avl-deleta.7", QT_TRANSLATE_NOOP("Listagens", "  põe f no lugar de z; libera z")},
             {"avl-deleta.8", QT_TRANSLATE_NOOP("Listagens", "  Rebalanceia(T, p)")},
             {"",
              QT_TRANSLATE_NOOP(
                  "Listagens",
                  "// Só a chave do sucessor sobe: o nó z fica no seu lugar, com a sua altura.")},
         }},
        {"avl-rebalanceia",
         QT_TRANSLATE_NOOP("Listagens", "Rebalanceamento da árvore AVL"),
         {
             {"avl-rebalanceia.1",
              QT_TRANSLATE_NOOP("Listagens",
                                "Rebalanceia(T, p)     ▹ p: o pai do nó ligado ou retirado")},
             {"avl-rebalanceia.2", QT_TRANSLATE_NOOP("Listagens", "  enquanto p ≠ nulo:")},
             {"avl-rebalanceia.3", QT_TRANSLATE_NOOP("Listagens", "    antes ← p.altura")},
             {"avl-rebalanceia.4",
              QT_TRANSLATE_NOOP("Listagens",
                                "    p.altura ← 1 + max(altura(p.esq), altura(p.dir))")},
             {"avl-rebalanceia.5",
              QT_TRANSLATE_NOOP("Listagens",
                                "    se fator(p) < −1:                   ▹ pesa à esquerda")},
             {"avl-rebalanceia.6",
              QT_TRANSLATE_NOOP("Listagens",
                                "      se fator(p.esq) > 0: RotaçãoEsquerda(T, p.esq)")},
             {"avl-rebalanceia.7",
              QT_TRANSLATE_NOOP("Listagens", "      RotaçãoDireita(T, p); p ← p.pai")},
             {"avl-rebalanceia.8",
              QT_TRANSLATE_NOOP("Listagens", "      se p.altura = antes: fim")},
             {"avl-rebalanceia.9",
              QT_TRANSLATE_NOOP("Listagens",
                                "    senão se fator(p) > 1:              ▹ pesa à direita")},
             {"avl-rebalanceia.10",
              QT_TRANSLATE_NOOP("Listagens",
                                "      se fator(p.dir) < 0: RotaçãoDireita(T, p.dir)")},
             {"avl-rebalanceia.11",
              QT_TRANSLATE_NOOP("Listagens", "      RotaçãoEsquerda(T, p); p ← p.pai")},
             {"avl-rebalanceia.12",
              QT_TRANSLATE_NOOP("Listagens", "      se p.altura = antes: fim")},
             {"avl-rebalanceia.13",
              QT_TRANSLATE_NOOP("Listagens", "    senão se p.altura = antes: fim")},
             {"avl-rebalanceia.14",
              QT_TRANSLATE_NOOP("Listagens",
                                "    se p.pai = nulo: fim               ▹ chegou à raiz")},
             {"avl-rebalanceia.15", QT_TRANSLATE_NOOP("Listagens", "    p ← p.pai")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// fator(x) = altura(x.dir) − altura(x.esq); um nó ausente tem altura 0.")},
             {"", QT_TRANSLATE_NOOP("Listagens",
                                    "// Cada rotação refaz as alturas dos dois nós que giraram.")},
         }},
    };
    // The reference stays valid after the return because the vector is static; callers share this
    // one constant object.
    return l;
}
