// SPDX-License-Identifier: GPL-3.0-or-later

// The splay tree's listings; its search, and the descent of its insertion and deletion, are
// the binary search tree's.
#include "listagens.h"

const std::vector<SListagem>& ListagensSplay() {
    static const std::vector<SListagem> l = {
        {"splay",
         "Splay: o nó sobe até a raiz",
         {
             {"splay.1", "Splay(T, x, a)        ▹ x sobe até ser filho de a (a raiz, se a = nulo)"},
             {"splay.2", "  enquanto x.pai ≠ a:"},
             {"splay.3", "    p ← x.pai; g ← p.pai"},
             {"splay.4", "    se g = a:                              ▹ zig"},
             {"splay.5", "      rotação em p, que sobe x"},
             {"splay.6", "    senão se x e p são filhos do mesmo lado:  ▹ zig-zig"},
             {"splay.7", "      rotação em g, que sobe p; depois em p, que sobe x"},
             {"splay.8", "    senão:                                 ▹ zig-zag"},
             {"splay.9", "      rotação em p, que sobe x; depois em g, que sobe x"},
             {"", "// A busca leva à raiz o nó que achou, ou o último que viu; a inserção,"},
             {"", "// o nó novo; a remoção, o nó que sai."},
         }},
        {"splay-deleta",
         "Remoção na árvore splay",
         {
             {"splay-deleta.1", "DeletaSplay(T, x)      ▹ x ← Busca(T, k)"},
             {"splay-deleta.2", "  Splay(T, x, nulo)     ▹ x vai à raiz"},
             {"splay-deleta.3", "  e ← x.esq; d ← x.dir"},
             {"splay-deleta.4", "  se e = nulo: T.raiz ← d"},
             {"splay-deleta.5", "  senão:"},
             {"splay-deleta.6", "    m ← o maior de e; Splay(T, m, x)  ▹ m, sem filho à direita"},
             {"splay-deleta.7", "    m.dir ← d; T.raiz ← m"},
             {"splay-deleta.8", "  libera x"},
             {"", "// Com k ausente, a busca leva à raiz o último nó que viu, e nada sai."},
         }},
    };
    return l;
}
