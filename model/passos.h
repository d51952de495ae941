// What a tree tells about its own work, step by step, to whoever listens: the window's player,
// the command line, the tests. A tree holds at most one observer and none by default; with none
// attached a step costs one test of a null pointer, and nothing is built for it.
//
// Every step is told right after the tree has carried it out, while the nodes it names are
// still alive (a removal is told just before the node is released), so a listener may look at
// the whole tree, and draw it, from inside Passo. A listener must not change the tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CNo;
class CArvoreBinaria;

enum class EPasso : std::uint8_t {
    Compara,      // "compara": a key, or a B-tree node, compared on the way down; Lado is the
                  // direction taken (-1 left or a lower child, +1 right or a higher child,
                  // 0 stops here)
    Liga,         // "liga": a new node linked; Nos[0] the node, Nos[1] its parent (null for the
                  // root)
    Recolore,     // "recolore": Nos[0] takes a new colour; Valor is the ECor it now has
    RotacionaEsq, // "rotaciona-esq": left rotation about Nos[0]
    RotacionaDir, // "rotaciona-dir": right rotation about Nos[0]
    Troca,        // "troca": the heap exchanged the contents of Nos[0] and Nos[1]
    Substitui,    // "substitui": Nos[0] takes the key of Nos[1], its successor (or, in a
                  // B-tree, its predecessor or successor key Valor)
    Remove,       // "remove": Nos[0] is unlinked and about to be released
    Encontrado,   // "encontrado": the search found Nos[0]
    Ausente,      // "ausente": the search ended without the key; Nos[0] is the last node seen
                  // (null in an empty tree)
    Divide,       // "divide": the full B-tree node Nos[0] split; Valor is the median that went
                  // up into Nos[1]; Nos[0] keeps the lower half
    InsereFolha,  // "insere-folha": the B-tree key Valor placed in the leaf Nos[0]
    EmprestaEsq,  // "empresta-esq": the B-tree child Nos[0] borrowed a key from its left
                  // sibling Nos[1] through the parent
    EmprestaDir,  // "empresta-dir": the same from its right sibling Nos[1]
    Junta,        // "junta": the B-tree children were merged into Nos[0] with a key from the
                  // parent Nos[1]
    Raiz,         // "raiz": the root changed (grew or shrank); Nos[0] the new root, or null
    Conta,        // "conta": the prefix-code tree counted character Valor, Nos empty; Chave its
                  // count so far
    Une,          // "une": the prefix-code build joined the subtrees Nos[0] and Nos[1] under the
                  // new inner node Nos[2]
};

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
    // Why, in Portuguese (UTF-8), as the player and the command line show it:
    // "35 < 50: desce à esquerda", "Rotação à esquerda em 30".
    std::string Legenda;
    // Prefix-code build: the roots of the subtrees not yet joined, in the order the heap would
    // yield them, the two being joined first. Empty for other steps.
    std::vector<const CNo*> Floresta;
};

class CObservadorPassos {
public:
    virtual ~CObservadorPassos() = default;
    // Told once per step, in the order the tree performs them. `arvore` is the tree telling.
    virtual void Passo(const CArvoreBinaria& arvore, const SPasso& passo) = 0;
};
