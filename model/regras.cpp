// SPDX-License-Identifier: GPL-3.0-or-later

#include "regras.h"

#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "heap.h"
#include "prefix.h"
#include "splay.h"
#include "treap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <queue>

namespace {

std::string Num(int v) {
    return std::to_string(v);
}

// A rule's detail in the language installed, its places %1, %2, ... filled.
std::string Tr(const char* modelo, std::initializer_list<std::string> valores) {
    // QT_TRANSLATE_NOOP at the call sites only marks the literal for Qt's string extraction and
    // yields it unchanged; the lookup happens here, at run time. The context "Regras" must match
    // the one in those macros, or the text would not be found.
    return TraduzidaCom("Regras", modelo, valores);
}

// The singular is used for exactly 1; zero takes the plural, as in "0 chaves", and so does a
// negative count read from a damaged node.
std::string NumChaves(int q) {
    return q == 1 ? Tr(QT_TRANSLATE_NOOP("Regras", "1 chave"), {})
                  : Tr(QT_TRANSLATE_NOOP("Regras", "%1 chaves"), {Num(q)});
}

// The first fault found is the one reported; later ones would only follow from it.
void FalhaEstrutura(SVerificacao& v, const std::string& texto) {
    if (v.Estrutura.empty())
        v.Estrutura = texto;
}

// Keeps the first break of each rule, so the order in which a caller visits the nodes decides
// which node is reported. No may be null when the break belongs to no node, as for a character of
// the text that has no leaf.
void Quebra(SRegra& r, CNo* No, std::string Detalhe) {
    if (!r.Cumprida)
        return;
    r.Cumprida = false;
    r.No = No;
    r.Detalhe = std::move(Detalhe);
}

// Sets only the name and leaves the other fields at SRegra's defaults. A rule counts as kept until
// Quebra clears Cumprida.
SRegra Nova(const char* Nome) {
    SRegra r;
    r.Nome = Nome;
    return r;
}

// One node of a binary pre-order walk. Lo and Hi bound the key as the ancestors allow it
// (inclusive, in int so that "less than" is Hi = key - 1 without overflow).
struct SItem {
    CNo* No;
    // A parent is stored before its children, so Pai is smaller than the item's own index. The
    // bottom-up passes over the walk depend on this.
    int Pai;  // index of the parent in the walk's order; -1 for the root
    int Prof; // 0 at the root
    bool Esq; // the parent's left child
    int Lo;
    int Hi;
};

// The nodes reachable from Raiz in pre-order (node, left, right), through links whose Pai is
// right: a child whose Pai names another node is reported and not entered, so a cycle or a
// shared node cannot make the walk go on for ever. Counts the nodes and the levels into v.
//
// The walk's order goes into one buffer per thread, kept between checks: the status bar checks
// after every command, and a fresh buffer for a big tree costs more in page faults than the walk.
const std::vector<SItem>& PreOrdem(CNo* Raiz, bool IguaisADireita, SVerificacao& v) {
    // The caller gets a reference to this buffer, and the next PreOrdem on the same thread clears
    // it. A check must finish with one walk before starting another.
    thread_local std::vector<SItem> ordem;
    ordem.clear();
    if (Raiz == nullptr)
        return ordem;
    if (Raiz->Pai != nullptr)
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "a raiz %1 tem Pai"), {Num(Raiz->Chave)}));
    // INT_MIN and INT_MAX stand for "no bound on this side"; VerificaOrdem tests for them when it
    // words a fault.
    std::vector<SItem> pilha{{Raiz, -1, 0, false, INT_MIN, INT_MAX}};
    while (!pilha.empty()) {
        // Copied rather than referenced: pop_back ends the stack's element, and the pushes below
        // may move the stack's storage.
        const SItem it = pilha.back();
        pilha.pop_back();
        const int indice = static_cast<int>(ordem.size());
        ordem.push_back(it);
        v.Altura = std::max(v.Altura, it.Prof + 1);
        CNo* n = it.No;
        // Right first on the stack, so the left subtree comes out first.
        if (CNo* d = n->FilhoDir) {
            // The right child must be at least this key and inherits the upper bound, so a key
            // equal to its ancestor's is accepted on the right whatever IguaisADireita says.
            if (d->Pai != n)
                FalhaEstrutura(
                    v, Tr(QT_TRANSLATE_NOOP("Regras", "o filho direito %1 de %2 tem outro Pai"),
                          {Num(d->Chave), Num(n->Chave)}));
            else
                pilha.push_back({d, indice, it.Prof + 1, false, n->Chave, it.Hi});
        }
        // The left child inherits the lower bound. Under a node of key 50 its upper bound is 49
        // when equal keys must go right, and 50 when they may stand on either side.
        if (CNo* e = n->FilhoEsq) {
            if (e->Pai != n)
                FalhaEstrutura(
                    v, Tr(QT_TRANSLATE_NOOP("Regras", "o filho esquerdo %1 de %2 tem outro Pai"),
                          {Num(e->Chave), Num(n->Chave)}));
            else
                pilha.push_back({e, indice, it.Prof + 1, true, it.Lo,
                                 IguaisADireita ? n->Chave - 1 : n->Chave});
        }
    }
    // A binary node holds one key, so both counts are the same. Subtrees that were not entered
    // because of a wrong Pai are missing from them.
    v.Nos = v.Chaves = static_cast<int>(ordem.size());
    return ordem;
}

// Compares each key with the bounds gathered from all its ancestors, not just with its parent.
// With root 50, left child 30 and 60 as the right child of 30, the pair 30 and 60 looks right, but
// 60 carries the bounds 30 to 50 and is reported.
void VerificaOrdem(const std::vector<SItem>& ordem, SRegra& r) {
    for (const SItem& it : ordem) {
        const int k = it.No->Chave;
        if (k < it.Lo || k > it.Hi) {
            std::string detalhe;
            // Chooses the wording by the bounds that really exist. A key with neither bound cannot
            // fail the test above, so the last branch always has an upper bound to show.
            if (it.Lo != INT_MIN && it.Hi != INT_MAX)
                detalhe = Tr(QT_TRANSLATE_NOOP("Regras", "%1 fora de ordem (entre %2 e %3)"),
                             {Num(k), Num(it.Lo), Num(it.Hi)});
            else if (it.Lo != INT_MIN)
                detalhe = Tr(QT_TRANSLATE_NOOP("Regras", "%1 fora de ordem (a partir de %2)"),
                             {Num(k), Num(it.Lo)});
            else
                detalhe = Tr(QT_TRANSLATE_NOOP("Regras", "%1 fora de ordem (até %2)"),
                             {Num(k), Num(it.Hi)});
            Quebra(r, it.No, detalhe);
            return;
        }
    }
}

// Cost in bits of an optimal code for these weights. Each merge puts one more bit on every leaf
// below it, so the sum of the merged weights equals the sum of weight times depth. For 1, 2, 3 the
// merges are 1+2=3 and 3+3=6, cost 9, which is also 1*2 + 2*2 + 3*1. With no weight or a single
// one nothing is merged and the cost is 0.
long long Huffman(std::vector<long long> pesos) {
    std::priority_queue<long long, std::vector<long long>, std::greater<>> fila(std::greater<>{},
                                                                                std::move(pesos));
    long long custo = 0;
    while (fila.size() > 1) {
        const long long a = fila.top();
        fila.pop();
        const long long b = fila.top();
        fila.pop();
        custo += a + b;
        fila.push(a + b);
    }
    return custo;
}

// Codes 33 to 126 are shown as the character in quotes. The blank gets a word, and control codes
// and everything from 127 up are shown by number, so the message does not depend on a character
// set.
std::string Caractere(int c) {
    if (c == ' ')
        return Tr(QT_TRANSLATE_NOOP("Regras", "espaço"), {});
    if (c > ' ' && c < 127)
        return std::string("'") + static_cast<char>(c) + "'";
    return Tr(QT_TRANSLATE_NOOP("Regras", "código %1"), {Num(c)});
}

} // namespace

// A structure fault makes the result invalid even if no rule was broken, because a walk cut short
// may not have reached the node that breaks one. The early returns of some checks leave their
// rules untouched in just this way.
bool SVerificacao::Valida() const {
    if (!Estrutura.empty())
        return false;
    return std::all_of(Regras.begin(), Regras.end(), [](const SRegra& r) { return r.Cumprida; });
}

// Compares the text of the names, not their addresses. The pointer returned leads into Regras, so
// it lasts only as long as this result and its vector stay unchanged; null means that the check
// made does not include the rule.
const SRegra* SVerificacao::Regra(const char* Nome) const {
    for (const SRegra& r : Regras)
        if (std::string_view(r.Nome) == Nome)
            return &r;
    return nullptr;
}

// One message for the whole result: the structure fault if there is one, else the first broken
// rule in the order of Regras, else an empty string. The rule's name is translated here, while its
// Detalhe was already translated when the fault was found.
std::string SVerificacao::Falha() const {
    if (!Estrutura.empty())
        return Tr(QT_TRANSLATE_NOOP("Regras", "estrutura: %1"), {Estrutura});
    for (const SRegra& r : Regras)
        if (!r.Cumprida)
            return Traduzida("Regras", r.Nome) + ": " + r.Detalhe;
    return "";
}

// IguaisADireita demands that equal keys stand on the right. Trees that rotate need false: turning
// a 50 with a right child 50 to the left leaves the old parent as the left child of an equal key.
SVerificacao VerificaBinaria(const CArvoreBinaria& Arvore, bool IguaisADireita) {
    SVerificacao v;
    v.Regras.push_back(Nova(regra::EmOrdem));
    const std::vector<SItem>& ordem = PreOrdem(Arvore.Raiz, IguaisADireita, v);
    VerificaOrdem(ordem, v.Regras[0]);
    return v;
}

SVerificacao VerificaVA(const CArvoreVA& Arvore) {
    SVerificacao v;
    v.Regras = {Nova(regra::EmOrdem), Nova(regra::SemVerdeVerde), Nova(regra::Amarelos)};
    // These references point into v.Regras, so the list must be complete before they are taken;
    // adding a rule later could move the elements and leave them dangling. The other checks take
    // theirs under the same condition.
    SRegra& verdes = v.Regras[1];
    SRegra& amarelos = v.Regras[2];
    const std::vector<SItem>& ordem = PreOrdem(Arvore.Raiz, false, v);
    VerificaOrdem(ordem, v.Regras[0]);

    // The colour of every node, read once; a node of another class counts as AMARELO, as a
    // missing one does, and is a fault of the structure.
    thread_local std::vector<std::int16_t> cores; // kept as PreOrdem keeps its order
    cores.assign(ordem.size(), 0);
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const auto* no = dynamic_cast<const CNoVA*>(ordem[i].No);
        if (no == nullptr)
            FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "o nó %1 não é um CNoVA"),
                                 {Num(ordem[i].No->Chave)}));
        cores[i] = no == nullptr ? AMARELO : no->Cor;
    }
    // The earliest VERDE parent of a VERDE child in pre-order: a right child comes after its
    // parent's whole left subtree, so the first child found may belong to a later parent.
    int primeiro = -1;
    // Takes the smallest parent index instead of stopping at the first pair. If node 1 is VERDE
    // with a VERDE right child at 5, and its left subtree holds the VERDE pair 3 and 4, the scan
    // meets child 4 first and records 3, then child 5 replaces it with 1.
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const int pai = ordem[i].Pai;
        if (pai >= 0 && cores[i] == VERDE && cores[pai] == VERDE &&
            (primeiro < 0 || pai < primeiro))
            primeiro = pai;
    }
    if (primeiro >= 0)
        Quebra(verdes, ordem[primeiro].No,
               Tr(QT_TRANSLATE_NOOP("Regras", "o VERDE %1 tem filho VERDE"),
                  {Num(ordem[primeiro].No->Chave)}));

    // AMARELO counts from the bottom up: reverse pre-order meets every child before its
    // parent. A missing child counts 0; a node counts its own colour plus its left side.
    thread_local std::vector<int> lado; // [2i] left side, [2i + 1] right side
    lado.assign(ordem.size() * 2, 0);
    int quebra = -1;
    int total = 0;
    // The first unequal node met in this direction has no unequal node below it, since its
    // descendants have larger indices and were already compared. The fault is therefore reported
    // where it begins and not at an ancestor that merely inherits it.
    for (std::size_t j = ordem.size(); j-- > 0;) {
        const int esq = lado[2 * j];
        const int dir = lado[2 * j + 1];
        if (esq != dir && quebra < 0)
            quebra = static_cast<int>(j);
        // When the sides differ, the left count is the one passed up, so the pass can go on to the
        // root. The total it then gives is not stored.
        const int meu = (cores[j] == AMARELO ? 1 : 0) + esq;
        // Each node writes its count into its parent's slot for the side it hangs on: a right
        // child of node 3 writes lado[7], a left one lado[6]. The root has no parent, and its
        // count is the tree's total.
        if (ordem[j].Pai >= 0)
            lado[2 * ordem[j].Pai + (ordem[j].Esq ? 0 : 1)] = meu;
        else
            total = meu;
    }
    // A count of AMARELO nodes per path has a meaning only when all sides agree, so v.Amarelos is
    // set only then. On a break, lado still holds both counts of the node for the message.
    if (quebra >= 0) {
        Quebra(
            amarelos, ordem[quebra].No,
            Tr(QT_TRANSLATE_NOOP("Regras", "sob %1: %2 AMARELOS à esquerda, %3 à direita"),
               {Num(ordem[quebra].No->Chave), Num(lado[2 * quebra]), Num(lado[2 * quebra + 1])}));
    } else {
        v.Amarelos = total;
    }
    // The walk starts at the root, so index 0 is its colour; an empty tree has no such entry and
    // leaves CorDaRaiz as it was.
    if (!ordem.empty())
        v.CorDaRaiz = cores[0];
    return v;
}

// Walks the heap level by level and checks order, completeness and the Ultimo pointer. UltimoNoFim
// also demands that Ultimo be the last node in level order; without it, Ultimo need only be some
// node of the tree.
SVerificacao VerificaHeap(const CHeap& Arvore, bool UltimoNoFim) {
    SVerificacao v;
    v.Regras = {Nova(regra::OrdemHeap), Nova(regra::Completa)};
    SRegra& ordemHeap = v.Regras[0];
    SRegra& completa = v.Regras[1];
    if ((Arvore.Raiz == nullptr) != (Arvore.Ultimo == nullptr))
        FalhaEstrutura(
            v, Tr(QT_TRANSLATE_NOOP("Regras", "Raiz e Ultimo discordam sobre a árvore vazia"), {}));
    if (Arvore.Raiz == nullptr)
        return v;
    if (Arvore.Raiz->Pai != nullptr)
        FalhaEstrutura(
            v, Tr(QT_TRANSLATE_NOOP("Regras", "a raiz %1 tem Pai"), {Num(Arvore.Raiz->Chave)}));

    struct SNivel {
        CNo* No;
        int Prof;
    };
    thread_local std::vector<SNivel> fila; // kept as PreOrdem keeps its order
    // The vector is both queue and record: entries are read by index and never removed, so at the
    // end it holds every node reached, and its last entry lies on the deepest level.
    fila.assign(1, {Arvore.Raiz, 0});
    // Set at the first missing child in level order; a child found after that proves a gap. A root
    // with only a right child fails at once, as its empty left place is seen just before.
    bool lacuna = false;
    bool ultimoVisto = false;
    for (std::size_t i = 0; i < fila.size(); ++i) {
        // A copy, because the push_back below may reallocate the vector and would invalidate a
        // reference into it.
        const SNivel it = fila[i];
        CNo* n = it.No;
        if (n == Arvore.Ultimo)
            ultimoVisto = true;
        for (CNo* filho : {n->FilhoEsq, n->FilhoDir}) {
            if (filho == nullptr) {
                lacuna = true;
                continue;
            }
            // A child with a wrong Pai is not queued, which keeps the walk finite when links form
            // a cycle. It does not count as an empty place either, so completeness is not blamed
            // for it.
            if (filho->Pai != n) {
                FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "o filho %1 de %2 tem outro Pai"),
                                     {Num(filho->Chave), Num(n->Chave)}));
                continue;
            }
            if (lacuna)
                Quebra(completa, filho,
                       Tr(QT_TRANSLATE_NOOP("Regras", "%1 vem depois de um lugar vazio"),
                          {Num(filho->Chave)}));
            // The smallest key belongs at the top, and a child equal to its parent is allowed. The
            // parent is the node reported here, whereas the completeness rule reports the child.
            if (filho->Chave < n->Chave)
                Quebra(ordemHeap, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "%1 é maior que o filho %2"),
                          {Num(n->Chave), Num(filho->Chave)}));
            fila.push_back({filho, it.Prof + 1});
        }
    }
    v.Nos = v.Chaves = static_cast<int>(fila.size());
    v.Altura = fila.back().Prof + 1;
    // This test must come first: a null Ultimo is never seen in the walk, so it ends here and the
    // next branch can read Ultimo->Chave. That branch also waits for a complete tree, since the
    // last place says little about a heap with gaps.
    if (!ultimoVisto)
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "Ultimo não é um nó da árvore"), {}));
    else if (UltimoNoFim && completa.Cumprida && fila.back().No != Arvore.Ultimo)
        FalhaEstrutura(
            v, Tr(QT_TRANSLATE_NOOP("Regras",
                                    "Ultimo guarda %1, o último nó em ordem de nível guarda %2"),
                  {Num(Arvore.Ultimo->Chave), Num(fila.back().No->Chave)}));
    return v;
}

// Checks a built code tree against the character counts it should represent: sums in the inner
// nodes, one leaf per character, and the least total length. Contagens is indexed by character
// code, and entry 0 is expected to be zero because no leaf may carry code 0.
SVerificacao VerificaPrefix(const CPrefix& Arvore, const std::array<int, 256>& Contagens) {
    SVerificacao v;
    v.Regras = {Nova(regra::Somas), Nova(regra::Folhas), Nova(regra::Minimo)};
    SRegra& somas = v.Regras[0];
    SRegra& folhas = v.Regras[1];
    SRegra& minimo = v.Regras[2];
    if (Arvore.Heap != nullptr)
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "um heap sobreviveu à construção"), {}));
    // MontaArvore clears the counts at its end, so a nonzero one means that characters were
    // inserted after the build and still wait for the next. One is enough to report, as only the
    // first structure fault is kept.
    for (int c = 0; c < 256; ++c)
        if (Arvore.Freq[c] != 0) {
            FalhaEstrutura(
                v, Tr(QT_TRANSLATE_NOOP("Regras",
                                        "a contagem do código %1 ficou pendente após a construção"),
                      {Num(c)}));
            break;
        }

    // Only the nodes and their depths are wanted here. The key bounds in the items are ignored,
    // because a code tree is not ordered by Chave.
    const std::vector<SItem>& ordem = PreOrdem(Arvore.Raiz, false, v);
    std::array<int, 256> vistos{};
    std::vector<long long> pesos;
    long long comprimento = 0;
    for (const SItem& it : ordem) {
        CNo* n = it.No;
        if (dynamic_cast<const CNoPrefix*>(n) == nullptr)
            FalhaEstrutura(
                v, Tr(QT_TRANSLATE_NOOP("Regras", "o nó %1 não é um CNoPrefix"), {Num(n->Chave)}));
        if (n->EFolha()) {
            const int c = static_cast<unsigned char>(n->Satelite.Indice);
            // Must be tested before the leaf's own fields, which such a node would fail as a
            // structure fault. Its weight goes into both the length and the weights for the
            // optimum, so that the two still describe the same set of leaves.
            if (n->Satelite.Indice == 0 && n->Satelite.Ponteiro == n) {
                // An inner node whose children were deleted: a leaf of no character.
                Quebra(
                    folhas, n,
                    Tr(QT_TRANSLATE_NOOP("Regras", "%1 é folha sem caractere"), {Num(n->Chave)}));
                pesos.push_back(n->Chave);
                comprimento += static_cast<long long>(n->Chave) * it.Prof;
                continue;
            }
            // c is only the low byte of Indice, so the comparison catches codes outside 0 to 255:
            // 300 gives c = 44 and fails. The leaf is then left out of both the length and the
            // weights, which keeps them comparable.
            if (n->Satelite.Indice != c || c == 0 || n->Satelite.Ponteiro != nullptr) {
                FalhaEstrutura(
                    v, Tr(QT_TRANSLATE_NOOP("Regras", "a folha %1 leva (%2, um ponteiro ou nulo)"),
                          {Num(n->Chave), Num(n->Satelite.Indice)}));
                continue;
            }
            // At most one fault is raised per leaf, the most basic first: a repeated character,
            // then one the text lacks, then a wrong count.
            if (++vistos[c] > 1)
                Quebra(folhas, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "duas folhas de %1"), {Caractere(c)}));
            else if (Contagens[c] == 0)
                Quebra(folhas, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "%1 não está no texto"), {Caractere(c)}));
            else if (n->Chave != Contagens[c])
                Quebra(folhas, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "%1: %2, o texto tem %3"),
                          {Caractere(c), Num(n->Chave), Num(Contagens[c])}));
            pesos.push_back(n->Chave);
            // The leaf's depth is the length of its code, so this adds the bits its character
            // takes in the whole text. A leaf that is also the root has depth 0 and adds nothing,
            // matching Huffman for a single weight.
            comprimento += static_cast<long long>(n->Chave) * it.Prof;
            continue;
        }
        const int c = static_cast<unsigned char>(n->Satelite.Indice);
        if (n->Satelite.Indice == c && c != 0 && n->Satelite.Ponteiro == nullptr)
            // A leaf a rotation moved above another node.
            Quebra(folhas, n,
                   Tr(QT_TRANSLATE_NOOP("Regras", "%1 não é mais folha"), {Caractere(c)}));
        else if (n->Satelite.Indice != 0 || n->Satelite.Ponteiro != n)
            FalhaEstrutura(
                v, Tr(QT_TRANSLATE_NOOP("Regras", "o nó interno %1 não leva (0, ele mesmo)"),
                      {Num(n->Chave)}));
        // Deleting a leaf leaves its parent with one child: the count is not of two children.
        const int soma = (n->FilhoEsq != nullptr ? n->FilhoEsq->Chave : 0) +
                         (n->FilhoDir != nullptr ? n->FilhoDir->Chave : 0);
        // The sum is cut to 16 bits before comparing, because MontaArvore stores it that way:
        // children of 20000 each add up to 40000, kept as -25536. A missing child is reported
        // first, as the sum of one child proves nothing.
        if (n->FilhoEsq == nullptr || n->FilhoDir == nullptr)
            Quebra(somas, n,
                   Tr(QT_TRANSLATE_NOOP("Regras", "%1 tem um filho só"), {Num(n->Chave)}));
        else if (n->Chave != static_cast<std::int16_t>(soma))
            Quebra(somas, n,
                   Tr(QT_TRANSLATE_NOOP("Regras", "%1 não é a soma %2 dos filhos"),
                      {Num(n->Chave), Num(soma)}));
    }
    // The reverse test: the walk finds leaves without a character in the text, this loop finds
    // characters without a leaf. There is no node to point at, so null is passed.
    for (int c = 1; c < 256; ++c)
        if (Contagens[c] > 0 && vistos[c] == 0) {
            Quebra(folhas, nullptr,
                   Tr(QT_TRANSLATE_NOOP("Regras", "%1 do texto não tem folha"), {Caractere(c)}));
            break;
        }
    // Optimal for the tree's own leaf counts: with the leaves those of the text, the text's.
    const long long otimo = Huffman(std::move(pesos));
    // For counts 1, 2 and 3 the optimum is 9 bits; a tree with the 1 just below the root and the
    // other two a level deeper takes 1 + 4 + 6 = 11 and breaks the rule. Several tree shapes can
    // reach the minimum, so the totals are compared and not the shapes.
    if (comprimento != otimo)
        Quebra(minimo, Arvore.Raiz,
               Tr(QT_TRANSLATE_NOOP("Regras", "%1 bits, o mínimo é %2"),
                  {Num(static_cast<int>(comprimento)), Num(static_cast<int>(otimo))}));
    return v;
}

// The counts come from the text kept with the tree, since Freq is zeroed by the build and can no
// longer tell what the tree was made from.
SVerificacao VerificaPrefix(const CPrefix& Arvore) {
    return VerificaPrefix(Arvore, ContagensDe(Arvore.Texto));
}

// Checks a B-tree in one walk from the root: key order, keys per node, equal leaf depth and the
// presence of all children. Faults that make a node unreadable stop the descent there, while
// broken rules are noted and the walk goes on.
SVerificacao VerificaBTree(const CBTree& Arvore) {
    SVerificacao v;
    v.Regras = {Nova(regra::EmOrdem), Nova(regra::ChavesPorNo), Nova(regra::MesmoNivel),
                Nova(regra::Filhos)};
    SRegra& emOrdem = v.Regras[0];
    SRegra& chavesPorNo = v.Regras[1];
    SRegra& mesmoNivel = v.Regras[2];
    SRegra& filhos = v.Regras[3];

    // The limits on the keys of a node follow from t, so a value out of range ends the check
    // before any node is judged. With t = 3 a node other than the root holds 2 to 5 keys.
    const int t = Arvore.GrauMinimo;
    if (t < CBTree::GrauMinimoMin || t > CBTree::GrauMinimoMax) {
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "GrauMinimo %1 fora de 2..20"), {Num(t)}));
        return v;
    }
    CNoBTree* raiz = Arvore.RaizB();
    if (raiz == nullptr) {
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "raiz nula"), {}));
        return v;
    }
    if (raiz->Pai != nullptr)
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "a raiz tem Pai"), {}));

    struct SItemB {
        CNoBTree* No;
        // The node through which this one was reached, to be compared with the Pai the node itself
        // stores.
        CNoBTree* Pai;
        int Prof;
        int Lo; // bounds from the ancestors' keys, inclusive
        int Hi;
    };
    std::vector<SItemB> pilha{{raiz, nullptr, 0, INT_MIN, INT_MAX}};
    // Each child's Pai must name the node it hangs from and the children of one node must
    // differ, so no node is reached twice. The depth limit is a last guard: a B-tree of degree
    // 2 or more is far shallower for any key count.
    constexpr int kProfundidadeMax = 64;
    int profundidadeFolhas = -1;
    // With no marked node there is nothing to look for, so the flag starts true. Otherwise Marcado
    // must turn up in the walk, or it points outside the tree.
    bool marcadoVisto = Arvore.Marcado == nullptr;
    while (!pilha.empty()) {
        const SItemB it = pilha.back();
        pilha.pop_back();
        CNoBTree* n = it.No;
        // Puts the place of the fault before its text. Both captures are references, so the node
        // number is the count of nodes at the moment of the call, and depth 0 is the root.
        const auto onde = [&v, &it](const std::string& texto) {
            return Tr(QT_TRANSLATE_NOOP("Regras", "nó %1 na profundidade %2: %3"),
                      {Num(v.Nos), Num(it.Prof), texto});
        };
        if (it.Prof > kProfundidadeMax) {
            FalhaEstrutura(
                v,
                onde(Tr(QT_TRANSLATE_NOOP("Regras", "mais fundo que qualquer árvore B: um ciclo?"),
                        {})));
            break;
        }
        if (n == Arvore.Marcado)
            marcadoVisto = true;
        // The qualified names read the links inherited from CNo. A B-tree node keeps its children
        // in Filhos and its keys in Elementos, so the binary links must be null and the inherited
        // key 0.
        if (n->CNo::FilhoEsq != nullptr || n->CNo::FilhoDir != nullptr)
            FalhaEstrutura(v,
                           onde(Tr(QT_TRANSLATE_NOOP("Regras", "ligação binária preenchida"), {})));
        if (n->Chave != 0)
            FalhaEstrutura(v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "a chave %1 do CNo não é 0"),
                                      {Num(n->Chave)})));
        // Done before any key or child is read. A node too small for 2t - 1 keys is counted but
        // not entered.
        if (n->CapacidadeChaves() < 2 * t - 1) {
            FalhaEstrutura(v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "espaço para só %1 chaves"),
                                      {Num(n->CapacidadeChaves())})));
            ++v.Nos;
            continue;
        }
        if (n != raiz && n->Pai != it.Pai)
            FalhaEstrutura(v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "Pai não é o seu pai"), {})));
        const int q = n->QtdChaves;
        // Too many keys for t breaks a rule, yet the keys can still be read if they fit the node's
        // capacity, and the walk continues. A negative count or one beyond the capacity cannot be
        // used as an index limit, so the node is skipped. The root has no minimum, except that it
        // needs a key if it has children.
        if (q < 0 || q > 2 * t - 1) {
            Quebra(chavesPorNo, n,
                   Tr(QT_TRANSLATE_NOOP("Regras", "%1, mais que 2t − 1 = %2"),
                      {NumChaves(q), Num(2 * t - 1)}));
            if (q < 0 || q > n->CapacidadeChaves()) {
                FalhaEstrutura(v,
                               onde(Tr(QT_TRANSLATE_NOOP("Regras", "%1 chaves, além do seu espaço"),
                                       {Num(q)})));
                ++v.Nos;
                continue;
            }
        } else if (n == raiz ? q == 0 && !n->Folha : q < t - 1) {
            Quebra(chavesPorNo, n,
                   n == raiz ? Tr(QT_TRANSLATE_NOOP("Regras", "raiz interna sem chaves"), {})
                             : Tr(QT_TRANSLATE_NOOP("Regras", "%1, menos que t − 1 = %2"),
                                  {NumChaves(q), Num(t - 1)}));
        }
        // The empty leaf root is the empty tree: no node, no level.
        if (n == raiz && q == 0 && n->Folha)
            break;
        ++v.Nos;
        v.Chaves += q;
        v.Altura = std::max(v.Altura, it.Prof + 1);
        for (int i = 0; i < q; ++i) {
            const int k = n->Elementos[i].Chave;
            // Neighbours are compared as well as the bounds, since a key can lie within the
            // ancestors' limits and still be smaller than the one before it. Equal keys are
            // accepted in both tests.
            if ((i > 0 && n->Elementos[i - 1].Chave > k) || k < it.Lo || k > it.Hi) {
                Quebra(emOrdem, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "a chave %1 está fora de ordem"), {Num(k)}));
                break;
            }
        }
        if (n->Folha) {
            // The leftmost leaf sets the depth, and every later leaf is measured against it. The
            // message counts levels from 1, the walk from 0.
            if (profundidadeFolhas < 0)
                profundidadeFolhas = it.Prof;
            else if (profundidadeFolhas != it.Prof)
                Quebra(mesmoNivel, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "folha no nível %1, a primeira no %2"),
                          {Num(it.Prof + 1), Num(profundidadeFolhas + 1)}));
            continue;
        }
        // Pushed from the last child to the first, so that child 0 is popped next and the nodes
        // come out from left to right.
        for (int c = q; c >= 0; --c) {
            CNoBTree* f = n->Filhos[c];
            if (f == nullptr) {
                Quebra(filhos, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "%1, falta o filho %2"),
                          {NumChaves(q), Num(c)}));
                continue;
            }
            bool repetido = false;
            // Looks only at the children to the right, already handled by this descending loop. Of
            // several equal links the rightmost is followed and the others are reported and
            // dropped.
            for (int d = c + 1; d <= q; ++d)
                repetido = repetido || n->Filhos[d] == f;
            if (repetido) {
                FalhaEstrutura(
                    v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "dois filhos são um só nó"), {})));
                continue;
            }
            // Child c lies between keys c - 1 and c. For keys 10 and 20, child 1 gets the bounds
            // 10 to 20, while child 0 keeps the inherited lower bound and child 2 the inherited
            // upper one.
            SItemB filho{f, n, it.Prof + 1, it.Lo, it.Hi};
            if (c > 0)
                filho.Lo = n->Elementos[c - 1].Chave;
            if (c < q)
                filho.Hi = n->Elementos[c].Chave;
            pilha.push_back(filho);
        }
    }
    if (!marcadoVisto)
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "Marcado não é um nó da árvore"), {}));
    return v;
}

// Walks a B+ tree like the B-tree check and adds two rules: a separator must equal the first key
// to its right, and the leaves must be chained from left to right.
SVerificacao VerificaBMais(const CBMais& Arvore) {
    SVerificacao v;
    v.Regras = {Nova(regra::EmOrdem), Nova(regra::ChavesPorNo), Nova(regra::MesmoNivel),
                Nova(regra::Separadores), Nova(regra::LigacoesFolhas)};
    SRegra& emOrdem = v.Regras[0];
    SRegra& chavesPorNo = v.Regras[1];
    SRegra& mesmoNivel = v.Regras[2];
    SRegra& separadores = v.Regras[3];
    SRegra& ligacoes = v.Regras[4];

    const int t = Arvore.GrauMinimo;
    if (t < CBMais::GrauMinimoMin || t > CBMais::GrauMinimoMax) {
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "GrauMinimo %1 fora de 2..20"), {Num(t)}));
        return v;
    }
    CNoBMais* raiz = Arvore.RaizB();
    if (raiz == nullptr) {
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "raiz nula"), {}));
        return v;
    }
    if (raiz->Pai != nullptr)
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "a raiz tem Pai"), {}));

    struct SItemB {
        CNoBMais* No;
        CNoBMais* Pai;
        int Prof;
        int Lo; // bounds from the ancestors' separators, inclusive
        int Hi;
    };
    // The smallest key of each subtree, wanted by the separator rule, is the first key of its
    // leftmost leaf; found by walking down child 0.
    const auto menor = [](const CNoBMais* n, int& chave) {
        for (int nivel = 0; nivel < 64 && n != nullptr; ++nivel) {
            if (n->Folha) {
                if (n->QtdChaves <= 0)
                    return false;
                chave = n->Chaves[0];
                return true;
            }
            n = n->Filhos[0];
        }
        return false;
    };
    std::vector<SItemB> pilha{{raiz, nullptr, 0, INT_MIN, INT_MAX}};
    std::vector<CNoBMais*> folhas; // in pre-order: left to right
    constexpr int kProfundidadeMax = 64;
    int profundidadeFolhas = -1;
    bool marcadoVisto = Arvore.Marcado == nullptr;
    while (!pilha.empty()) {
        const SItemB it = pilha.back();
        pilha.pop_back();
        CNoBMais* n = it.No;
        const auto onde = [&v, &it](const std::string& texto) {
            return Tr(QT_TRANSLATE_NOOP("Regras", "nó %1 na profundidade %2: %3"),
                      {Num(v.Nos), Num(it.Prof), texto});
        };
        if (it.Prof > kProfundidadeMax) {
            FalhaEstrutura(
                v,
                onde(Tr(QT_TRANSLATE_NOOP("Regras", "mais fundo que qualquer árvore B+: um ciclo?"),
                        {})));
            break;
        }
        if (n == Arvore.Marcado)
            marcadoVisto = true;
        if (n->CNo::FilhoEsq != nullptr || n->CNo::FilhoDir != nullptr)
            FalhaEstrutura(v,
                           onde(Tr(QT_TRANSLATE_NOOP("Regras", "ligação binária preenchida"), {})));
        if (n->Chave != 0)
            FalhaEstrutura(v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "a chave %1 do CNo não é 0"),
                                      {Num(n->Chave)})));
        if (n != raiz && n->Pai != it.Pai)
            FalhaEstrutura(v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "Pai não é o seu pai"), {})));
        const int q = n->QtdChaves;
        // An internal node may hold one key less than a leaf, because q keys go with q + 1 entries
        // in Filhos. The test precedes every read of the keys and children.
        if (q < 0 || q > n->Capacidade() - (n->Folha ? 0 : 1)) {
            FalhaEstrutura(v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "%1 chaves, além do seu espaço"),
                                      {Num(q)})));
            ++v.Nos;
            continue;
        }
        if (q > 2 * t - 1)
            Quebra(chavesPorNo, n,
                   Tr(QT_TRANSLATE_NOOP("Regras", "%1, mais que 2t − 1 = %2"),
                      {NumChaves(q), Num(2 * t - 1)}));
        else if (n == raiz ? q == 0 && !n->Folha : q < t - 1)
            Quebra(chavesPorNo, n,
                   n == raiz ? Tr(QT_TRANSLATE_NOOP("Regras", "raiz interna sem chaves"), {})
                             : Tr(QT_TRANSLATE_NOOP("Regras", "%1, menos que t − 1 = %2"),
                                  {NumChaves(q), Num(t - 1)}));
        // The empty tree's only leaf never enters folhas, so its link has to be checked here; the
        // loop over the leaves at the end would not see it.
        if (n == raiz && q == 0 && n->Folha) {
            if (n->Proxima != nullptr)
                Quebra(ligacoes, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "a única folha aponta para outra"), {}));
            break; // the empty tree
        }
        ++v.Nos;
        // Only leaves hold the tree's keys. Separators repeat keys found in the leaves, and
        // counting them would count those keys twice.
        if (n->Folha)
            v.Chaves += q;
        v.Altura = std::max(v.Altura, it.Prof + 1);
        for (int i = 0; i < q; ++i) {
            const int k = n->Chaves[i];
            if ((i > 0 && n->Chaves[i - 1] > k) || k < it.Lo || k > it.Hi) {
                Quebra(emOrdem, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "a chave %1 está fora de ordem"), {Num(k)}));
                break;
            }
        }
        if (n->Folha) {
            folhas.push_back(n);
            if (profundidadeFolhas < 0)
                profundidadeFolhas = it.Prof;
            else if (profundidadeFolhas != it.Prof)
                Quebra(mesmoNivel, n,
                       Tr(QT_TRANSLATE_NOOP("Regras", "folha no nível %1, a primeira no %2"),
                          {Num(it.Prof + 1), Num(profundidadeFolhas + 1)}));
            continue;
        }
        // All the children are looked at before one is used, because the separator rule and the
        // pushes below need every link usable. One bad link therefore skips the whole set.
        bool filhosBons = true;
        for (int c = 0; c <= q && filhosBons; ++c) {
            if (n->Filhos[c] == nullptr) {
                FalhaEstrutura(v,
                               onde(Tr(QT_TRANSLATE_NOOP("Regras", "falta o filho %1"), {Num(c)})));
                filhosBons = false;
            }
            for (int d = c + 1; d <= q && filhosBons; ++d)
                if (n->Filhos[d] == n->Filhos[c]) {
                    FalhaEstrutura(
                        v, onde(Tr(QT_TRANSLATE_NOOP("Regras", "dois filhos são um só nó"), {})));
                    filhosBons = false;
                }
        }
        if (!filhosBons)
            continue;
        // Separator c must be the smallest key of child c + 1. With separator 20, a right-hand
        // subtree whose leftmost leaf starts with 25 is reported, even though 25 is within the
        // order bounds.
        for (int c = 0; c < q; ++c) {
            int primeira = 0;
            if (menor(n->Filhos[c + 1], primeira) && primeira != n->Chaves[c]) {
                Quebra(separadores, n,
                       Tr(QT_TRANSLATE_NOOP("Regras",
                                            "o separador %1 e a primeira chave à direita, %2"),
                          {Num(n->Chaves[c]), Num(primeira)}));
                break;
            }
        }
        for (int c = q; c >= 0; --c) {
            SItemB filho{n->Filhos[c], n, it.Prof + 1, it.Lo, it.Hi};
            if (c > 0)
                filho.Lo = n->Chaves[c - 1];
            if (c < q)
                filho.Hi = n->Chaves[c];
            pilha.push_back(filho);
        }
    }
    // Follows the leaves as the walk collected them, not through Proxima, so links that form a
    // ring cannot trap the loop. Each leaf must point to the very next one, and the last to null.
    for (std::size_t i = 0; i < folhas.size(); ++i) {
        CNoBMais* esperada = i + 1 < folhas.size() ? folhas[i + 1] : nullptr;
        if (folhas[i]->Proxima != esperada) {
            Quebra(ligacoes, folhas[i],
                   esperada == nullptr
                       ? Tr(QT_TRANSLATE_NOOP("Regras", "a última folha aponta para outra"), {})
                       : Tr(QT_TRANSLATE_NOOP("Regras",
                                              "a folha não aponta para a sua vizinha à direita"),
                            {}));
            break;
        }
    }
    if (!marcadoVisto)
        FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "Marcado não é um nó da árvore"), {}));
    return v;
}

SVerificacao VerificaTreap(const CTreap& Arvore) {
    SVerificacao v;
    v.Regras = {Nova(regra::EmOrdem), Nova(regra::OrdemPrioridade)};
    const std::vector<SItem>& ordem = PreOrdem(Arvore.Raiz, false, v);
    VerificaOrdem(ordem, v.Regras[0]);
    // The class of every node is checked before the priorities, since the next loop uses
    // static_cast, which checks nothing at run time.
    for (const SItem& it : ordem)
        if (dynamic_cast<const CNoTreap*>(it.No) == nullptr) {
            FalhaEstrutura(v, Tr(QT_TRANSLATE_NOOP("Regras", "o nó %1 não é um CNoTreap"),
                                 {Num(it.No->Chave)}));
            return v;
        }
    for (const SItem& it : ordem) {
        const auto* n = static_cast<const CNoTreap*>(it.No);
        for (const CNo* f : {n->FilhoEsq, n->FilhoDir}) {
            const auto* filho = static_cast<const CNoTreap*>(f);
            // A parent's priority must be at least its child's; equal ones are allowed. The Pai
            // test leaves out children that PreOrdem did not enter, whose class the loop above
            // never checked, before Prioridade is called.
            if (filho != nullptr && filho->Pai == n && filho->Prioridade() > n->Prioridade()) {
                Quebra(
                    v.Regras[1], it.No,
                    Tr(QT_TRANSLATE_NOOP("Regras", "prioridade %1 de %2 abaixo da do filho %3, %4"),
                       {Num(n->Prioridade()), Num(n->Chave), Num(filho->Chave),
                        Num(filho->Prioridade())}));
                return v;
            }
        }
    }
    return v;
}

SVerificacao VerificaAVL(const CArvoreAVL& Arvore) {
    SVerificacao v;
    v.Regras = {Nova(regra::EmOrdem), Nova(regra::Balanco), Nova(regra::Alturas)};
    SRegra& balanco = v.Regras[1];
    SRegra& alturas = v.Regras[2];
    const std::vector<SItem>& ordem = PreOrdem(Arvore.Raiz, false, v);
    VerificaOrdem(ordem, v.Regras[0]);

    // Real heights from the bottom up: reverse pre-order meets every child before its parent.
    thread_local std::vector<int> lado; // [2i] left height, [2i + 1] right height
    lado.assign(ordem.size() * 2, 0);
    for (std::size_t j = ordem.size(); j-- > 0;) {
        // A missing child keeps the height 0 from the assign, so a leaf has height 1. The heights
        // come from the links alone, not from the stored Altura, which is what lets the stored
        // value be tested.
        const int altura = 1 + std::max(lado[2 * j], lado[2 * j + 1]);
        if (ordem[j].Pai >= 0)
            lado[2 * ordem[j].Pai + (ordem[j].Esq ? 0 : 1)] = altura;
    }
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        CNo* n = ordem[i].No;
        const auto* no = dynamic_cast<const CNoAVL*>(n);
        // A node of another class has no stored height to compare and is skipped here, but its
        // real height has already been counted for its ancestors.
        if (no == nullptr) {
            FalhaEstrutura(
                v, Tr(QT_TRANSLATE_NOOP("Regras", "o nó %1 não é um CNoAVL"), {Num(n->Chave)}));
            continue;
        }
        const int esq = lado[2 * i];
        const int dir = lado[2 * i + 1];
        // Right minus left must be -1, 0 or 1. This loop runs forward, so the break reported is
        // the first in pre-order, an ancestor before its descendants.
        if (dir - esq < -1 || dir - esq > 1)
            Quebra(balanco, n,
                   Tr(QT_TRANSLATE_NOOP("Regras", "sob %1: altura %2 à esquerda, %3 à direita"),
                      {Num(n->Chave), Num(esq), Num(dir)}));
        const int real = 1 + std::max(esq, dir);
        if (no->Altura != real)
            Quebra(alturas, n,
                   Tr(QT_TRANSLATE_NOOP("Regras", "%1 guarda a altura %2, a sua é %3"),
                      {Num(n->Chave), Num(no->Altura), Num(real)}));
    }
    return v;
}

// A splay tree stores no colour, height or priority to verify here, so key order is its whole
// check, with equal keys allowed on both sides because of its rotations.
SVerificacao VerificaSplay(const CArvoreSplay& Arvore) {
    return VerificaBinaria(Arvore, false);
}

// Picks the check by the tree's run-time class. dynamic_cast also accepts derived classes, so a
// class that derives from another one tested here must be tested before it. A tree that matches
// none gets the plain key order check.
SVerificacao Verifica(const CArvoreBinaria& Arvore) {
    if (const auto* b = dynamic_cast<const CBMais*>(&Arvore))
        return VerificaBMais(*b);
    if (const auto* tr = dynamic_cast<const CTreap*>(&Arvore))
        return VerificaTreap(*tr);
    if (const auto* b = dynamic_cast<const CBTree*>(&Arvore))
        return VerificaBTree(*b);
    if (const auto* p = dynamic_cast<const CPrefix*>(&Arvore))
        return VerificaPrefix(*p);
    // False, so this general entry does not demand that Ultimo be the last node in level order; a
    // caller that needs it calls VerificaHeap directly.
    if (const auto* h = dynamic_cast<const CHeap*>(&Arvore))
        return VerificaHeap(*h, false);
    if (const auto* va = dynamic_cast<const CArvoreVA*>(&Arvore))
        return VerificaVA(*va);
    if (const auto* avl = dynamic_cast<const CArvoreAVL*>(&Arvore))
        return VerificaAVL(*avl);
    if (const auto* splay = dynamic_cast<const CArvoreSplay*>(&Arvore))
        return VerificaSplay(*splay);
    return VerificaBinaria(Arvore);
}

// Zero counts are dropped because they would change the cost: 5 alone costs 0 bits, but 5 and 0
// would be merged once and cost 5.
long long CustoHuffman(const std::array<int, 256>& Contagens) {
    std::vector<long long> pesos;
    for (int c : Contagens)
        if (c > 0)
            pesos.push_back(c);
    return Huffman(std::move(pesos));
}

std::array<int, 256> ContagensDe(const std::string& Texto) {
    std::array<int, 256> contagens{};
    for (char ch : Texto) {
        // A plain char may be signed: byte 0xE7 would then be -25 and index before the array,
        // while as unsigned it is 231. Code 0 is skipped, since it asks for the build and is not a
        // character of the text.
        const auto c = static_cast<unsigned char>(ch);
        if (c != 0)
            ++contagens[c];
    }
    return contagens;
}
