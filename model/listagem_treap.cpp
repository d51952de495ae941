// SPDX-License-Identifier: GPL-3.0-or-later

// The treap's listings; its search, and the descent of its insertion and deletion, are the
// binary search tree's.
#include "listagens.h"
#include "traduzivel.h"

// Gives the pseudo-code for a treap's insertion and deletion, two loops that mirror each other.
// Insertion links z as in a search tree and rotates it up while its priority is greater than its
// parent's; deletion rotates z down until it is a leaf, which can be removed without moving other
// nodes. Both listings rely on the search tree's own, which ListagensDaOperacao puts in front of
// them.
const std::vector<SListagem>& ListagensTreap() {
    // The insertion test is strict: with priority 70, z rises above a parent with 40 but stops
    // below one that also has 70. In the deletion, one condition spans treap-deleta.3 and
    // treap-deleta.4, so it has two ids. If only the left child exists the first half decides; if
    // only the right one exists both halves fail and the left rotation is taken; with 30 on both
    // sides the left child rises.
    static const std::vector<SListagem> l = {
        {"treap-insere",
         QT_TRANSLATE_NOOP("Listagens", "Inserção na treap"),
         {
             {"treap-insere.1", QT_TRANSLATE_NOOP("Listagens", "InsereTreap(T, k)")},
             {"treap-insere.2",
              QT_TRANSLATE_NOOP("Listagens", "  p ← um número sorteado de 0 a 99")},
             {"treap-insere.3",
              QT_TRANSLATE_NOOP(
                  "Listagens",
                  "  z ← Insere(T, k) com a prioridade p   ▹ como na árvore de busca")},
             {"treap-insere.4",
              QT_TRANSLATE_NOOP("Listagens",
                                "  enquanto z.pai ≠ nulo e z.prioridade > z.pai.prioridade:")},
             {"treap-insere.5",
              QT_TRANSLATE_NOOP("Listagens", "    se z = z.pai.esq: RotaçãoDireita(T, z.pai)")},
             {"treap-insere.6",
              QT_TRANSLATE_NOOP("Listagens", "    senão: RotaçãoEsquerda(T, z.pai)")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// Cada rotação sobe z um nível sem mudar a ordem das chaves; no fim")},
             {"", QT_TRANSLATE_NOOP("Listagens",
                                    "// nenhum pai tem prioridade menor que a de um filho.")},
         }},
        {"treap-deleta",
         QT_TRANSLATE_NOOP("Listagens", "Remoção na treap"),
         {
             {"treap-deleta.1",
              QT_TRANSLATE_NOOP("Listagens", "DeletaTreap(T, z)      ▹ z ← Busca(T, k)")},
             {"treap-deleta.2", QT_TRANSLATE_NOOP("Listagens", "  enquanto z tem filho:")},
             {"treap-deleta.3", QT_TRANSLATE_NOOP("Listagens", "    se z.dir = nulo ou")},
             {"treap-deleta.4",
              QT_TRANSLATE_NOOP("Listagens",
                                "       (z.esq ≠ nulo e z.esq.prioridade ≥ z.dir.prioridade):")},
             {"treap-deleta.5",
              QT_TRANSLATE_NOOP("Listagens",
                                "      RotaçãoDireita(T, z)      ▹ z.esq sobe, z desce")},
             {"treap-deleta.6", QT_TRANSLATE_NOOP("Listagens", "    senão:")},
             {"treap-deleta.7",
              QT_TRANSLATE_NOOP("Listagens",
                                "      RotaçãoEsquerda(T, z)     ▹ z.dir sobe, z desce")},
             {"treap-deleta.8",
              QT_TRANSLATE_NOOP("Listagens", "  z é folha: retira z do pai; libera z")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// Sobe o filho de prioridade maior (o esquerdo no empate): a ordem de")},
             {"",
              QT_TRANSLATE_NOOP("Listagens", "// heap continua valendo em volta do caminho de z.")},
         }},
    };
    // The caller must not free or change what it gets; the vector is const and belongs to this
    // function.
    return l;
}
