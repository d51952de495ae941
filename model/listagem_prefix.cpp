// SPDX-License-Identifier: GPL-3.0-or-later

// The prefix-code tree's listings.
#include "listagens.h"

const std::vector<SListagem>& ListagensPrefix() {
    static const std::vector<SListagem> l = {
        {"prefixo-monta",
         "Montagem do código de prefixo",
         {
             {"prefixo-monta.1", "MontaCódigo(texto)"},
             {"prefixo-monta.2", "  conta quantas vezes cada caractere aparece"},
             {"prefixo-monta.3", "  para cada caractere c contado, em ordem de código:"},
             {"prefixo-monta.4", "    Insere(H, folha(c, conta[c]))"},
             {"prefixo-monta.5", "  enquanto H tem mais de uma árvore:"},
             {"prefixo-monta.6", "    x ← ExtraiMínimo(H)   ▹ vira o filho do bit 0"},
             {"prefixo-monta.7", "    y ← ExtraiMínimo(H)   ▹ vira o filho do bit 1"},
             {"prefixo-monta.8", "    z ← nó(x, y) com z.conta ← x.conta + y.conta"},
             {"prefixo-monta.9", "    Insere(H, z)"},
             {"prefixo-monta.10", "  raiz ← ExtraiMínimo(H)   ▹ nulo se nada foi contado"},
             {"prefixo-monta.11", "  lê os códigos: 0 à esquerda, 1 à direita"},
             {"", "// Contagens iguais: sai antes a que o heap entrega antes (uma chave só"},
             {"", "// sobe se for menor que a do pai e, ao descer, vai ao filho esquerdo"},
             {"", "// entre filhos iguais); as folhas entram em ordem de código."},
         }},
        {"prefixo-busca",
         "Busca de um caractere",
         {
             {"prefixo-busca.1", "ProcuraCaractere(T, c)"},
             {"prefixo-busca.2", "  fila ← [T.raiz]"},
             {"prefixo-busca.3", "  enquanto a fila não está vazia:"},
             {"prefixo-busca.4", "    x ← o primeiro da fila"},
             {"prefixo-busca.5", "    se x é a folha de c: devolve x e o seu código"},
             {"prefixo-busca.6", "    põe os filhos de x no fim da fila"},
             {"prefixo-busca.7", "  devolve nulo   ▹ c não está no texto"},
             {"", "// A árvore não é ordenada por caractere: olha nó por nó, nível a nível."},
             {"", "// O código é o caminho da raiz: 0 a cada esquerda, 1 a cada direita."},
         }},
    };
    return l;
}
