// SPDX-License-Identifier: GPL-3.0-or-later

// The prefix-code tree's listings.
#include "listagens.h"
#include "traduzivel.h"

// Supplies the pseudo-code for building a prefix code and for finding a character in its tree, as
// constant data looked up by name. The build listing works on a heap of subtrees: each round takes
// out the two with the smallest counts and puts back their union, so n leaves need n - 1 rounds.
// There is no deletion listing here; for that operation ListagensDaOperacao names the binary
// search tree's listings.
const std::vector<SListagem>& ListagensPrefix() {
    // The names begin with prefixo, while the kind is called prefix in ListagensDaOperacao, so the
    // two spellings must not be mixed. To follow prefixo-monta, take the text aab: a counts 2 and
    // b counts 1, so b comes out first as x and gets bit 0, a becomes y with bit 1, and z counts
    // 3. With one distinct character the loop does not run and the root is that leaf; with an
    // empty text the root is null.
    static const std::vector<SListagem> l = {
        {"prefixo-monta",
         QT_TRANSLATE_NOOP("Listagens", "Montagem do código de prefixo"),
         {
             {"prefixo-monta.1", QT_TRANSLATE_NOOP("Listagens", "MontaCódigo(texto)")},
             {"prefixo-monta.2",
              QT_TRANSLATE_NOOP("Listagens", "  conta quantas vezes cada caractere aparece")},
             {"prefixo-monta.3",
              QT_TRANSLATE_NOOP("Listagens",
                                "  para cada caractere c contado, em ordem de código:")},
             {"prefixo-monta.4",
              QT_TRANSLATE_NOOP("Listagens", "    Insere(H, folha(c, conta[c]))")},
             {"prefixo-monta.5",
              QT_TRANSLATE_NOOP("Listagens", "  enquanto H tem mais de uma árvore:")},
             {"prefixo-monta.6",
              QT_TRANSLATE_NOOP("Listagens", "    x ← ExtraiMínimo(H)   ▹ vira o filho do bit 0")},
             {"prefixo-monta.7",
              QT_TRANSLATE_NOOP("Listagens", "    y ← ExtraiMínimo(H)   ▹ vira o filho do bit 1")},
             {"prefixo-monta.8",
              QT_TRANSLATE_NOOP("Listagens", "    z ← nó(x, y) com z.conta ← x.conta + y.conta")},
             {"prefixo-monta.9", QT_TRANSLATE_NOOP("Listagens", "    Insere(H, z)")},
             {"prefixo-monta.10",
              QT_TRANSLATE_NOOP("Listagens",
                                "  raiz ← ExtraiMínimo(H)   ▹ nulo se nada foi contado")},
             {"prefixo-monta.11",
              QT_TRANSLATE_NOOP("Listagens", "  lê os códigos: 0 à esquerda, 1 à direita")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// Contagens iguais: sai antes a que o heap entrega antes (uma chave só")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// sobe se for menor que a do pai e, ao descer, vai ao filho esquerdo")},
             {"",
              QT_TRANSLATE_NOOP("Listagens",
                                "// entre filhos iguais); as folhas entram em ordem de código.")},
         }},
        {"prefixo-busca",
         QT_TRANSLATE_NOOP("Listagens", "Busca de um caractere"),
         {
             {"prefixo-busca.1", QT_TRANSLATE_NOOP("Listagens", "ProcuraCaractere(T, c)")},
             {"prefixo-busca.2", QT_TRANSLATE_NOOP("Listagens", "  fila ← [T.raiz]")},
             {"prefixo-busca.3",
              QT_TRANSLATE_NOOP("Listagens", "  enquanto a fila não está vazia:")},
             {"prefixo-busca.4", QT_TRANSLATE_NOOP("Listagens", "    x ← o primeiro da fila")},
             {"prefixo-busca.5",
              QT_TRANSLATE_NOOP("Listagens", "    se x é a folha de c: devolve x e o seu código")},
             {"prefixo-busca.6",
              QT_TRANSLATE_NOOP("Listagens", "    põe os filhos de x no fim da fila")},
             {"prefixo-busca.7",
              QT_TRANSLATE_NOOP("Listagens", "  devolve nulo   ▹ c não está no texto")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// A árvore não é ordenada por caractere: olha nó por nó, nível a nível.")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// O código é o caminho da raiz: 0 a cada esquerda, 1 a cada direita.")},
         }},
    };
    // The texts are still the Portuguese literals: QT_TRANSLATE_NOOP marks them for extraction
    // under the context Listagens and translates nothing at run time.
    return l;
}
