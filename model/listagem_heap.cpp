// SPDX-License-Identifier: GPL-3.0-or-later

// The linked min-heap's listings.
#include "listagens.h"
#include "traduzivel.h"

// Holds the heap's pseudo-code as constant data: insertion, search and deletion, with a name, a
// title and lines for each. Nothing is computed here; Listagem finds a listing by comparing names,
// and ListagemDaLinha gets from a line's id back to its listing. The insertion listing also spells
// out Sobe, which the deletion listing calls without repeating it, so a change to those lines has
// to suit both. The deletion listing starts from a node x that is already found, which is why
// ListagensDaOperacao puts the search listing before it.
const std::vector<SListagem>& ListagensHeap() {
    // Built on the first call and kept until the program exits, so pointers to its elements stay
    // good. The part of an id before its last dot must equal the listing's name, or
    // ListagemDaLinha misses it: heap-deleta.10 is cut to heap-deleta. As an example of
    // heap-deleta.5, take the level order 1, 10, 2, 11, 12, 3 and delete 11: the last key, 3,
    // takes its place, is less than its parent 10 and rises, which gives 1, 3, 2, 10, 12.
    static const std::vector<SListagem> l = {
        {"heap-insere",
         QT_TRANSLATE_NOOP("Listagens", "Inserção no heap"),
         {
             {"heap-insere.1", QT_TRANSLATE_NOOP("Listagens", "InsereHeap(H, k)")},
             {"heap-insere.2", QT_TRANSLATE_NOOP("Listagens", "  n ← novo nó com a chave k")},
             {"heap-insere.3",
              QT_TRANSLATE_NOOP("Listagens", "  se H está vazio: H.raiz ← n; fim")},
             {"heap-insere.4",
              QT_TRANSLATE_NOOP("Listagens", "  liga n na primeira vaga, em ordem de nível")},
             {"heap-insere.5", QT_TRANSLATE_NOOP("Listagens", "  Sobe(H, n)")},
             {"heap-insere.6", QT_TRANSLATE_NOOP("Listagens", "Sobe(H, x)")},
             {"heap-insere.7", QT_TRANSLATE_NOOP("Listagens", "  enquanto x ≠ H.raiz:")},
             {"heap-insere.8", QT_TRANSLATE_NOOP("Listagens", "    se x.pai.chave ≤ x.chave: fim")},
             {"heap-insere.9", QT_TRANSLATE_NOOP("Listagens", "    troca x.chave com x.pai.chave")},
             {"heap-insere.10", QT_TRANSLATE_NOOP("Listagens", "    x ← x.pai")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// A vaga vem do último nó: ao seu lado, ou abaixo do nó mais à esquerda")},
             {"",
              QT_TRANSLATE_NOOP("Listagens",
                                "// do nível seguinte. Uma chave igual à do pai para de subir.")},
         }},
        {"heap-busca",
         QT_TRANSLATE_NOOP("Listagens", "Busca no heap"),
         {
             {"heap-busca.1", QT_TRANSLATE_NOOP("Listagens", "ProcuraHeap(H, k)")},
             {"heap-busca.2", QT_TRANSLATE_NOOP("Listagens", "  fila ← [H.raiz]")},
             {"heap-busca.3", QT_TRANSLATE_NOOP("Listagens", "  enquanto a fila não está vazia:")},
             {"heap-busca.4", QT_TRANSLATE_NOOP("Listagens", "    x ← o primeiro da fila")},
             {"heap-busca.5", QT_TRANSLATE_NOOP("Listagens", "    se x.chave = k: devolve x")},
             {"heap-busca.6",
              QT_TRANSLATE_NOOP("Listagens", "    põe os filhos de x no fim da fila")},
             {"heap-busca.7",
              QT_TRANSLATE_NOOP("Listagens", "  devolve nulo   ▹ k não está no heap")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// Percorre nível a nível, sem pular a subárvore de uma chave maior:")},
             {"", QT_TRANSLATE_NOOP("Listagens",
                                    "// depois de rotações à mão a ordem do heap pode não valer.")},
         }},
        {"heap-deleta",
         QT_TRANSLATE_NOOP("Listagens", "Remoção no heap"),
         {
             {"heap-deleta.1",
              QT_TRANSLATE_NOOP("Listagens",
                                "DeletaHeap(H, x)     ▹ x = H.raiz: a extração do mínimo")},
             {"heap-deleta.2",
              QT_TRANSLATE_NOOP("Listagens", "  u ← o último nó, em ordem de nível")},
             {"heap-deleta.3", QT_TRANSLATE_NOOP("Listagens", "  x.chave ← u.chave")},
             {"heap-deleta.4", QT_TRANSLATE_NOOP("Listagens", "  retira u")},
             {"heap-deleta.5",
              QT_TRANSLATE_NOOP("Listagens",
                                "  se x ≠ H.raiz e x.chave < x.pai.chave: Sobe(H, x)")},
             {"heap-deleta.6", QT_TRANSLATE_NOOP("Listagens", "  senão: Desce(H, x)")},
             {"heap-deleta.7", QT_TRANSLATE_NOOP("Listagens", "Desce(H, x)")},
             {"heap-deleta.8", QT_TRANSLATE_NOOP("Listagens", "  enquanto x tem filho:")},
             {"heap-deleta.9",
              QT_TRANSLATE_NOOP("Listagens", "    m ← o filho menor de x (o esquerdo, se iguais)")},
             {"heap-deleta.10", QT_TRANSLATE_NOOP("Listagens", "    se x.chave ≤ m.chave: fim")},
             {"heap-deleta.11", QT_TRANSLATE_NOOP("Listagens", "    troca x.chave com m.chave")},
             {"heap-deleta.12", QT_TRANSLATE_NOOP("Listagens", "    x ← m")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// Sobe é a da inserção. Abaixo da raiz, a última chave pode ser menor")},
             {"", QT_TRANSLATE_NOOP("Listagens", "// que o pai de x: então sobe; senão desce.")},
         }},
    };
    // Returned by reference because Listagem hands out addresses of these elements. Comment lines
    // take up positions although they have no id: in heap-insere the line heap-insere.10 is at
    // index 9 and the two comments are at 10 and 11.
    return l;
}
