// SPDX-License-Identifier: GPL-3.0-or-later

// "Onde entra?": where key K goes. The answer comes from the kind's own insertion, run on a copy
// of the tree the student sees.
#include "exercicio_interno.h"

#include "arvoreva.h"
#include "btree.h"
#include "heap.h"

#include <memory>

namespace exercicio {
namespace {

// The sides taken from the root down to n (-1 left, +1 right).
std::vector<int> Caminho(const CNo* n) {
    std::vector<int> lados;
    // Climbs by Pai and puts each side at the front, so the list reads from the root down. For the
    // right child of the root's left child it takes +1, then puts -1 before it: {-1, +1}. The
    // root, or a null n, gives an empty list.
    for (; n != nullptr && n->Pai != nullptr; n = n->Pai)
        lados.insert(lados.begin(), n == n->Pai->FilhoEsq ? -1 : 1);
    return lados;
}

// The model answer of the kind's insertion of K into a copy of the tree.
SResposta RespostaDaInsercao(const SExercicio& e) {
    SResposta r;
    // Only copia takes the insertion. original stays as the student sees it, and the answer must
    // be given in terms of its nodes.
    std::unique_ptr<CArvoreBinaria> original = ArvoreDoExercicio(e);
    std::unique_ptr<CArvoreBinaria> copia = ArvoreDoExercicio(e);
    switch (e.Codigo.Arvore) {
    case ETipoArvore::BTree: {
        // The leaf that takes K may be half of a leaf split on the way down; its other keys
        // name the leaf of the tree as the student sees it.
        auto* leaf = static_cast<CNoBTree*>(copia->Insere(e.Chave));
        // K is missing from the original tree, so another key of the same leaf has to lead back to
        // it. Searching that key in the original finds the leaf before any split, and its smallest
        // key becomes the leaf's name in r.No.
        for (int i = 0; i < leaf->QtdChaves; ++i)
            if (leaf->ChaveAt(i) != e.Chave) {
                auto& b = static_cast<CBTree&>(*original);
                r.No = b.Busca(b.RaizB(), leaf->ChaveAt(i))->MinimoChave();
                break;
            }
        return r;
    }
    case ETipoArvore::Heap: {
        copia->Insere(e.Chave);
        // The path, not a key, is what carries over between the two trees: sifting K up changes
        // which keys stand along the way, while the positions stay comparable.
        const std::vector<int> lados = Caminho(static_cast<CHeap&>(*copia).Procura(e.Chave));
        CNo* n = original->Raiz;
        // Follows K's final path in the original. With root 3 and children 5 and 8, inserting 4
        // ends at path {-1}, which is node 5, so No is 5 and Lado keeps its default. Inserting 9
        // ends at {-1, -1}: node 5 has no left child, so No is 5 and Lado is -1.
        for (std::size_t i = 0; i < lados.size(); ++i) {
            CNo* filho = lados[i] < 0 ? n->FilhoEsq : n->FilhoDir;
            if (filho == nullptr) {
                r.Lado = lados[i];
                break;
            }
            n = filho;
        }
        r.No = n->Chave;
        return r;
    }
    default: {
        // The search tree and the green-yellow tree before its repair: the plain descent.
        CNo* novo = copia->CArvoreBinaria::Insere(e.Chave);
        // The new node hangs from a parent that the original tree also has, so its key can name
        // the place. This needs at least one key in the tree, since a node linked as root has no
        // parent.
        r.No = novo->Pai->Chave;
        r.Lado = novo == novo->Pai->FilhoEsq ? -1 : 1;
        return r;
    }
    }
}

} // namespace

void GeraOnde(CSorteio& s, SExercicio& e) {
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade);
    // One key more than the tree needs is drawn. The keys are distinct, so the last one, taken as
    // K, is sure to be absent from the tree.
    std::vector<int> chaves = s.Chaves(n + 1);
    e.Chave = chaves.back();
    chaves.pop_back();
    e.Chaves = chaves;
    e.Grau = e.Codigo.Arvore == ETipoArvore::BTree
                 ? (e.Codigo.Dificuldade == EDificuldade::Dificil ? 3 : 2)
                 : 2;
    MontaOnde(e);
}

// Works out the tree, the model answer and the statements from Codigo, Chaves, Chave and Grau
// alone. It draws nothing, so the same fields lead to the same tree and answer.
void MontaOnde(SExercicio& e) {
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(e.Codigo.Arvore, e.Grau));
    for (const int c : e.Chaves)
        arvore->Insere(c);
    // Must come before the model answer, which is worked out on trees obtained from e.
    e.Arvore = EscreveArvore(*arvore);
    e.Modelo = RespostaDaInsercao(e);
    const std::string k = std::to_string(e.Chave);
    switch (e.Codigo.Arvore) {
    case ETipoArvore::BTree:
        e.Enunciado =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Em que folha entra a chave %1? Clique na folha."),
               {k});
        // The printed wording asks for a mark or a drawing where the screen asks for a click.
        e.EnunciadoImpresso = Tx(
            QT_TRANSLATE_NOOP("Exercicios", "Em que folha entra a chave %1? Marque a folha."), {k});
        break;
    case ETipoArvore::Heap:
        // Two sorts of place are possible here: an occupied node when K rises, an empty one when
        // it does not. The grading tells them apart by Lado.
        e.Enunciado = Tx(QT_TRANSLATE_NOOP("Exercicios",
                                           "Inserida a chave %1, onde ela para depois de subir? "
                                           "Clique no nó onde ela fica, ou no lugar vazio se ela "
                                           "não sobe."),
                         {k});
        e.EnunciadoImpresso =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Inserida a chave %1, onde ela para depois de "
                                               "subir? Marque o nó onde ela fica, ou desenhe-a "
                                               "no lugar vazio se ela não sobe."),
               {k});
        break;
    case ETipoArvore::VA:
        // Asking about the moment before the repair matches the model answer, which uses the plain
        // descent. Rotations could move K away from the place where it was hung.
        e.Enunciado = Tx(QT_TRANSLATE_NOOP("Exercicios",
                                           "Onde entra a chave %1, antes do conserto das cores? "
                                           "Clique no lugar vazio onde ela é pendurada."),
                         {k});
        e.EnunciadoImpresso =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Onde entra a chave %1, antes do conserto das "
                                               "cores? Desenhe-a no lugar vazio onde ela é "
                                               "pendurada."),
               {k});
        break;
    default:
        e.Enunciado =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Onde entra a chave %1? Clique no lugar vazio "
                                               "onde ela é pendurada."),
               {k});
        e.EnunciadoImpresso =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Onde entra a chave %1? Desenhe-a no lugar vazio "
                                               "onde ela é pendurada."),
               {k});
        break;
    }
}

SCorrecao CorrigeOnde(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    const std::string k = std::to_string(e.Chave);
    const SResposta& m = e.Modelo;
    if (e.Codigo.Arvore == ETipoArvore::BTree) {
        std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
        auto& b = static_cast<CBTree&>(*arvore);
        // Both keys are looked up and the nodes found are compared, so any key of the right leaf
        // is accepted. If the leaf is [20 | 30 | 40] and the model holds 20, an answer of 30
        // reaches the same node.
        const CNoBTree* escolhido = b.Busca(b.RaizB(), r.No);
        const CNoBTree* certo = b.Busca(b.RaizB(), m.No);
        c.Certa = escolhido != nullptr && escolhido == certo && escolhido->Folha == 1;
        c.Explicacao =
            Veredito(c.Certa, Tx(QT_TRANSLATE_NOOP("Exercicios", "a chave %1 desce até a folha que "
                                                                 "começa por %2"),
                                 {k, std::to_string(m.No)}));
        return c;
    }
    // Outside the B-tree, node and side must both match: a node has two possible empty places, and
    // in the heap Lado 0 means the node's own place.
    c.Certa = r.No == m.No && r.Lado == m.Lado;
    std::string onde;
    const std::string no = std::to_string(m.No);
    if (e.Codigo.Arvore == ETipoArvore::Heap)
        onde = m.Lado == 0
                   ? Tx(QT_TRANSLATE_NOOP("Exercicios", "a chave %1 sobe até o lugar do nó %2"),
                        {k, no})
               : m.Lado < 0 ? Tx(QT_TRANSLATE_NOOP("Exercicios", "a chave %1 fica no novo último "
                                                                 "lugar, à esquerda do nó %2"),
                                 {k, no})
                            : Tx(QT_TRANSLATE_NOOP("Exercicios", "a chave %1 fica no novo último "
                                                                 "lugar, à direita do nó %2"),
                                 {k, no});
    else
        onde = m.Lado < 0
                   ? Tx(QT_TRANSLATE_NOOP("Exercicios",
                                          "a chave %1 desce até o nó %2 e entra à esquerda dele"),
                        {k, no})
                   : Tx(QT_TRANSLATE_NOOP("Exercicios",
                                          "a chave %1 desce até o nó %2 e entra à direita dele"),
                        {k, no});
    c.Explicacao = Veredito(c.Certa, onde);
    return c;
}

std::string RespostaOnde(const SExercicio& e) {
    const SResposta& m = e.Modelo;
    if (e.Codigo.Arvore == ETipoArvore::BTree)
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Na folha que começa por %1."),
                  {std::to_string(m.No)});
    // Lado 0 comes only from the heap, when K takes the place of an existing node; the plain
    // descent sets -1 or +1.
    if (m.Lado == 0)
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "No lugar do nó %1."), {std::to_string(m.No)});
    return m.Lado < 0 ? Tx(QT_TRANSLATE_NOOP("Exercicios", "No lugar vazio à esquerda do nó %1."),
                           {std::to_string(m.No)})
                      : Tx(QT_TRANSLATE_NOOP("Exercicios", "No lugar vazio à direita do nó %1."),
                           {std::to_string(m.No)});
}

} // namespace exercicio
