// SPDX-License-Identifier: GPL-3.0-or-later

// The linked min-heap's listings.
#include "listagens.h"

const std::vector<SListagem>& ListagensHeap() {
    static const std::vector<SListagem> l = {
        {"heap-insere",
         "Inserção no heap",
         {
             {"heap-insere.1", "InsereHeap(H, k)"},
             {"heap-insere.2", "  n ← novo nó com a chave k"},
             {"heap-insere.3", "  se H está vazio: H.raiz ← n; fim"},
             {"heap-insere.4", "  liga n na primeira vaga, em ordem de nível"},
             {"heap-insere.5", "  Sobe(H, n)"},
             {"heap-insere.6", "Sobe(H, x)"},
             {"heap-insere.7", "  enquanto x ≠ H.raiz:"},
             {"heap-insere.8", "    se x.pai.chave ≤ x.chave: fim"},
             {"heap-insere.9", "    troca x.chave com x.pai.chave"},
             {"heap-insere.10", "    x ← x.pai"},
             {"", "// A vaga vem do último nó: ao seu lado, ou abaixo do nó mais à esquerda"},
             {"", "// do nível seguinte. Uma chave igual à do pai para de subir."},
         }},
        {"heap-busca",
         "Busca no heap",
         {
             {"heap-busca.1", "ProcuraHeap(H, k)"},
             {"heap-busca.2", "  fila ← [H.raiz]"},
             {"heap-busca.3", "  enquanto a fila não está vazia:"},
             {"heap-busca.4", "    x ← o primeiro da fila"},
             {"heap-busca.5", "    se x.chave = k: devolve x"},
             {"heap-busca.6", "    põe os filhos de x no fim da fila"},
             {"heap-busca.7", "  devolve nulo   ▹ k não está no heap"},
             {"", "// Percorre nível a nível, sem pular a subárvore de uma chave maior:"},
             {"", "// depois de rotações à mão a ordem do heap pode não valer."},
         }},
        {"heap-deleta",
         "Remoção no heap",
         {
             {"heap-deleta.1", "DeletaHeap(H, x)     ▹ x = H.raiz: a extração do mínimo"},
             {"heap-deleta.2", "  u ← o último nó, em ordem de nível"},
             {"heap-deleta.3", "  x.chave ← u.chave"},
             {"heap-deleta.4", "  retira u"},
             {"heap-deleta.5", "  se x ≠ H.raiz e x.chave < x.pai.chave: Sobe(H, x)"},
             {"heap-deleta.6", "  senão: Desce(H, x)"},
             {"heap-deleta.7", "Desce(H, x)"},
             {"heap-deleta.8", "  enquanto x tem filho:"},
             {"heap-deleta.9", "    m ← o filho menor de x (o esquerdo, se iguais)"},
             {"heap-deleta.10", "    se x.chave ≤ m.chave: fim"},
             {"heap-deleta.11", "    troca x.chave com m.chave"},
             {"heap-deleta.12", "    x ← m"},
             {"", "// Sobe é a da inserção. Abaixo da raiz, a última chave pode ser menor"},
             {"", "// que o pai de x: então sobe; senão desce."},
         }},
    };
    return l;
}
