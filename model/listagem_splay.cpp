// SPDX-License-Identifier: GPL-3.0-or-later

// The splay tree's listings; its search, and the descent of its insertion and deletion, are
// the binary search tree's.
#include "listagens.h"
#include "traduzivel.h"

// Keeps the pseudo-code for splaying a node and for the deletion built on it. The loop in the
// first listing stops below a given node a, and the deletion uses both forms: it splays x with a
// null to make it the root, then splays the largest node of the left subtree with a = x, so that
// it ends up directly under x. ListagensDaOperacao places the splay listing after the binary
// tree's search or insertion, and before splay-deleta in a deletion.
const std::vector<SListagem>& ListagensSplay() {
    // The name splay is also the beginning of splay-deleta, so lookups have to compare whole
    // names: splay-deleta.2 is cut at its last dot to splay-deleta and does not match splay. To
    // follow the deletion, remove 3 from the keys 1 to 5: with 3 at the root, m is 2, which has no
    // right child since no key lies between 2 and 3, so the subtree with 4 and 5 can hang there.
    static const std::vector<SListagem> l = {
        {"splay",
         QT_TRANSLATE_NOOP("Listagens", "Splay: o nó sobe até a raiz"),
         {
             {"splay.1",
              QT_TRANSLATE_NOOP(
                  "Listagens",
                  "Splay(T, x, a)        ▹ x sobe até ser filho de a (a raiz, se a = nulo)")},
             {"splay.2", QT_TRANSLATE_NOOP("Listagens", "  enquanto x.pai ≠ a:")},
             {"splay.3", QT_TRANSLATE_NOOP("Listagens", "    p ← x.pai; g ← p.pai")},
             {"splay.4",
              QT_TRANSLATE_NOOP("Listagens", "    se g = a:                              ▹ zig")},
             {"splay.5", QT_TRANSLATE_NOOP("Listagens", "      rotação em p, que sobe x")},
             {"splay.6",
              QT_TRANSLATE_NOOP("Listagens",
                                "    senão se x e p são filhos do mesmo lado:  ▹ zig-zig")},
             {"splay.7",
              QT_TRANSLATE_NOOP("Listagens",
                                "      rotação em g, que sobe p; depois em p, que sobe x")},
             {"splay.8", QT_TRANSLATE_NOOP("Listagens",
                                           "    senão:                                 ▹ zig-zag")},
             {"splay.9",
              QT_TRANSLATE_NOOP("Listagens",
                                "      rotação em p, que sobe x; depois em g, que sobe x")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// A busca leva à raiz o nó que achou, ou o último que viu; a inserção,")},
             {"", QT_TRANSLATE_NOOP("Listagens", "// o nó novo; a remoção, o nó que sai.")},
         }},
        {"splay-deleta",
         QT_TRANSLATE_NOOP("Listagens", "Remoção na árvore splay"),
         {
             {"splay-deleta.1",
              QT_TRANSLATE_NOOP("Listagens", "DeletaSplay(T, x)      ▹ x ← Busca(T, k)")},
             {"splay-deleta.2",
              QT_TRANSLATE_NOOP("Listagens", "  Splay(T, x, nulo)     ▹ x vai à raiz")},
             {"splay-deleta.3", QT_TRANSLATE_NOOP("Listagens", "  e ← x.esq; d ← x.dir")},
             {"splay-deleta.4", QT_TRANSLATE_NOOP("Listagens", "  se e = nulo: T.raiz ← d")},
             {"splay-deleta.5", QT_TRANSLATE_NOOP("Listagens", "  senão:")},
             {"splay-deleta.6",
              QT_TRANSLATE_NOOP("Listagens",
                                "    m ← o maior de e; Splay(T, m, x)  ▹ m, sem filho à direita")},
             {"splay-deleta.7", QT_TRANSLATE_NOOP("Listagens", "    m.dir ← d; T.raiz ← m")},
             {"splay-deleta.8", QT_TRANSLATE_NOOP("Listagens", "  libera x")},
             {"", QT_TRANSLATE_NOOP(
                      "Listagens",
                      "// Com k ausente, a busca leva à raiz o último nó que viu, e nada sai.")},
         }},
    };
    // Same table on each call, so an SListagem pointer taken from it can be kept and compared by
    // address.
    return l;
}
