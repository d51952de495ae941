// SPDX-License-Identifier: GPL-3.0-or-later

// What a tree tells about its own work, step by step, to whoever listens: the window's player,
// the command line, the tests. A tree holds at most one observer and none by default; with none
// attached a step costs one test of a null pointer, and nothing is built for it.
//
// Every step is told right after the tree has carried it out, while the nodes it names are
// still alive (a removal is told just before the node is released), so a listener may look at
// the whole tree, and draw it, from inside Passo. A listener must not change the tree.
//
// A step is data: what the tree did and to which nodes, the case of the algorithm and the line
// of pseudo-code that ran. The words a person reads are made from it outside the model.
//
// A search (EstaContido, and the search of a deletion by key) tells one "compara" per node it
// looks at and ends with "encontrado" or "ausente"; marking (Marca) repeats the search without
// telling it again. A B-tree deletion tells "encontrado" each time it meets the key it is after:
// the key, then the predecessor or successor that took its place. A green-yellow deletion's repair
// may run with its placeholder node in the tree (CArvoreVA::NoProvisorio). In a splay tree the
// search, the insertion's "liga" and a deletion's search are followed by the splay steps of the
// node reached; an AVL tree's rotations are told as "rotaciona-esq" and "rotaciona-dir", each with
// its case.
#pragma once

#include <cstdint>
#include <vector>

class CNo;
class CArvoreBinaria;

enum class EPasso : std::uint8_t {
    Compara,      // "compara": a key, or a B-tree node, compared on the way down. Lado is the
                  // direction taken: -1 left, +1 right, 0 none (a heap or prefix-code walk, which
                  // looks at every node in level order). In a B-tree Lado is +1 and Valor is the
                  // index of the child taken; after a split on the way down the node is compared
                  // again, with the median that came up.
    Liga,         // "liga": a new node linked; Nos[0] the node, Nos[1] its parent (null for the
                  // root); Lado -1 for a left child, +1 for a right one
    Recolore,     // "recolore": one case of a green-yellow repair, told once per case after its
                  // recolouring: Nos holds the nodes its rule recolours (one to three), each of
                  // which now has its new Cor, and Mudaram those whose colour changed; Valor is
                  // the ECor of Nos[0]
    RotacionaEsq, // "rotaciona-esq": left rotation about Nos[0]; Nos[1] took its place
    RotacionaDir, // "rotaciona-dir": right rotation about Nos[0]; Nos[1] took its place
    Troca,        // "troca": the heap exchanged the contents of Nos[0] and Nos[1] (a sift step:
                  // Lado -1 up, +1 down, Outros[0] the child not taken; or, Lado 0, a deletion
                  // moving the last key into the deleted node's place)
    Substitui,    // "substitui": Nos[0] takes the key of Nos[1], its successor; in a B-tree
                  // Nos[0] is the node whose key Chave gives way to Valor, the predecessor (from
                  // the child Nos[1] left of it, Lado -1) or the successor (from the child
                  // right of it, Lado +1)
    Remove,       // "remove": Nos[0] is unlinked and about to be released; Nos[1] is the node
                  // that took its place, if any
    Encontrado,   // "encontrado": the search found Nos[0]
    Ausente,      // "ausente": the search ended without the key; Nos[0] is the last node seen
                  // (null in an empty tree). After a B-tree deletion's descent Valor counts
                  // the merges and Valor2 the borrowings it made, which stay
    Divide,       // "divide": the full B-tree node Nos[0] split; Valor is the median that went
                  // up into the parent Nos[1]; Nos[0] keeps the lower half, the new node Nos[2]
                  // holds the upper half
    InsereFolha,  // "insere-folha": the B-tree key Valor placed in the leaf Nos[0]
    RemoveFolha,  // "remove-folha": the B-tree key Valor taken out of the leaf Nos[0]
    EmprestaEsq,  // "empresta-esq": the B-tree child Nos[0] borrowed a key from its left
                  // sibling Nos[1] through the parent Nos[2]: Valor came down from the parent,
                  // Valor2 went up from the sibling (in a B+ tree, Valor the separator after it)
    EmprestaDir,  // "empresta-dir": the same from its right sibling Nos[1]
    Junta,        // "junta": the B-tree children were merged into Nos[0] with the key Valor
                  // from the parent Nos[1] (null when the merge emptied the root, which went)
    Raiz,         // "raiz": the root changed (a B-tree grew or shrank, a prefix-code build
                  // ended); Nos[0] the new root, or null
    Conta,        // "conta": the prefix-code build counted character Valor (its
                  // Windows-1252 code); Chave its count, Nos[0] its new leaf
    Une,          // "une": the prefix-code build joined the subtrees Nos[0] and Nos[1] under the
                  // new inner node Nos[2]. Valor tells the ties the heap's order decided: bit 1
                  // when the next subtree it holds, Outros[0], has the count of Nos[1], bit 2
                  // when Nos[0] and Nos[1] have equal counts
    // AVL and splay trees.
    Fator,  // "fator": on the way up after an AVL insertion or deletion, the height of
            // Nos[0] was updated; Chave is its height, Valor its balance factor
            // (height of the right subtree minus that of the left)
    Para,   // "para": a walk that restores the kind's order stops at Nos[0]. A heap
            // sift: Lado -1 for a sift up (Nos[1] the parent whose key is not greater,
            // null at the root), +1 for a sift down (Nos[1] the smaller child, whose key
            // is not less, null at a leaf). The AVL rebalancing on the way up: Lado 0,
            // Valor 1 when it got to the root, 0 when the height of Nos[0] came out as
            // before
    Zig,    // "zig": the splayed node Nos[0], a child of the root Nos[1] (or of the node
            // it is splayed up to), rotated up one level. In the three splay steps Lado
            // is -1 when Nos[0] was a left child, +1 a right one
    ZigZig, // "zig-zig": Nos[0] and its parent Nos[1] children on the same side; the
            // grandparent Nos[2] rotated first, then Nos[1]
    ZigZag, // "zig-zag": Nos[0] and its parent Nos[1] children on opposite sides; Nos[1]
            // rotated first, then the grandparent Nos[2]

    // B+ tree
    SegueFolha, // "segue-folha": a range search followed the link from one leaf to the next,
                // Nos[0]; Chave the range's first key, Valor the keys found so far

    // Cases, ends and walks that the captions and the code pane tell apart
    Continua,     // "continua": a green-yellow repair goes on one level up, at Nos[0] (the
                  // grandparent after an insertion's case 1, the parent after a deletion's
                  // case 2)
    Termina,      // "termina": a repair ends with nothing (more) to mend. Valor says why:
                  // FimRaiz (Nos[0] is the root), FimPaiAmarelo (the parent Nos[1] of Nos[0] is
                  // yellow), FimRetiradoVerde (the node removed, key Chave, was green)
    Sucessor,     // "sucessor": the walk to the successor of a node with two children reached
                  // Nos[0]: Lado +1 for the first step, to the right child, -1 for each step
                  // left; Valor is 1 at the last node, the one without a left child
    PoucasChaves, // "poucas-chaves": the B-tree child Nos[0] of Nos[1], which a deletion is
                  // about to enter, has only t - 1 keys (Valor)
    Codigos,      // "codigos": the prefix-code build ended; the codes are read off the tree
                  // whose root is Nos[0]
    Falta,        // "falta": a green-yellow deletion removed a yellow node (key Chave): a yellow
                  // is missing at Outros[1], possibly the stand-in (Nos[0] when it is real)
    // "Primeiro" and "Ultimo": the walk to the smallest or the largest key
    DesceExtremo, // "desce-extremo": from Nos[0] one step down towards the extreme: Lado -1 to
                  // the left (the first child of a B-tree or B+ node), +1 to the right (the last
                  // child, index Valor)
    Extremo,      // "extremo": the extreme reached, Nos[0] holding key Chave; Lado -1 the
                  // smallest, +1 the largest; Valor where it lies (EOndeExtremo)
};

// Where "extremo" found its key, for its caption.
enum EOndeExtremo : int {
    ExtremoSemFilho = 0,     // a search tree's node without a child on that side
    ExtremoFolha = 1,        // a prefix-code tree's first or last leaf
    ExtremoRaizDoHeap = 2,   // the heap's root, its smallest key
    ExtremoUltimoDoHeap = 3, // the heap's last position
    ExtremoBTree = 4,        // the first or last key of a B-tree
    ExtremoBMais = 5,        // the first or last key of a B+ tree, in its first or last leaf
};

// Why a repair ended ("termina").
constexpr int FimRaiz = 0;
constexpr int FimPaiAmarelo = 1;
constexpr int FimRetiradoVerde = 2;

// The step's identifier as the command line and the tests write it ("compara", "rotaciona-esq").
const char* IdentificadorDoPasso(EPasso tipo);

struct SPasso {
    EPasso Tipo = EPasso::Compara;
    // The nodes the step acts on, the first one being the one to highlight; unused places are
    // null.
    const CNo* Nos[3] = {nullptr, nullptr, nullptr};
    int Chave = 0; // the key the operation works with (searched, inserted, deleted)
    int Lado = 0;  // Compara: direction taken
    int Valor = 0; // per kind: new colour, median, placed key, counted character
    // A second value: the key a B-tree borrowing takes up from the sibling (the key coming
    // down from the parent is Valor); the outer child's key in a green-yellow insertion's
    // case 3; the borrowings of the descent in a B-tree deletion's "ausente" (Valor: its
    // merges); the range's last key at the end of a B+ range search (Valor: the keys found).
    int Valor2 = 0;
    // The nodes the step looks at without acting on them, drawn with a lighter highlight: the
    // uncle of an insertion repair (null when missing), the sibling of a deletion repair and,
    // in Outros[1], the node that carries the missing yellow; the other child of a heap sift
    // down; the sibling of a B-tree or B+ borrowing; the child that stays below when a treap
    // deletion rotates a node with two children down.
    const CNo* Outros[2] = {nullptr, nullptr};
    // The case of the algorithm, as textbooks number them (0 where it has none); SubCaso is its
    // letter ('a', 'b', 'c') where the B-tree deletion's cases have one.
    std::uint8_t Caso = 0;
    char SubCaso = 0;
    // "recolore": bit i set when Nos[i] changed colour (a rule may name a node that already
    // had the colour it gives).
    std::uint8_t Mudaram = 0;
    // The line of pseudo-code the step ran (listagens.h), or null. A literal: comparing it costs
    // nothing and it lives as long as the program.
    const char* Linha = nullptr;
    // Prefix-code build: the roots of the subtrees not yet joined. For "conta", the leaves made
    // so far, in the order of their codes; for "une", the two being joined first (Nos[0], then
    // Nos[1]) and then the others in the order the heap would yield them. While the build runs
    // the tree's Raiz is null: these roots, each a whole subtree with a null Pai (but for the
    // two just joined), are what there is to draw. Empty for other steps.
    std::vector<const CNo*> Floresta;
};

class CObservadorPassos {
public:
    virtual ~CObservadorPassos() = default;
    // Told once per step, in the order the tree performs them. `arvore` is the tree telling.
    virtual void Passo(const CArvoreBinaria& arvore, const SPasso& passo) = 0;
};
