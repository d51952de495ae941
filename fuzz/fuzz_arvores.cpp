// SPDX-License-Identifier: GPL-3.0-or-later

// Operation sequences on every tree kind, run as the tree window runs them: the input bytes
// choose the kind and then, step by step, insert a key, delete a key, delete the marked node,
// search and mark, click at a point or on a box, rotate about the mark, draw, or change kind.
// After every step the kind's invariants hold, the keys are those a std::multiset fed the same
// steps holds, the mark names a node of the tree (and only that node carries the flag), and no
// drawing object or surface is left alive. Every other tree made has a step observer attached,
// which checks that each step it is told names only nodes that exist at that moment.
#include "ambiente.h"
#include "arvobina.h"
#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "heap.h"
#include "listagens.h"
#include "passos.h"
#include "prefix.h"
#include "splay.h"
#include "support/bmais_dump.h"
#include "support/btree_dump.h"
#include "support/tree_dump.h"
#include "support/verifica.h"
#include "treap.h"

#include <QGuiApplication>
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// In the "Tipos" menu's order.
enum class Tipo : std::uint8_t { Binaria, VA, Heap, Prefix, BTree, AVL, BMais, Splay, Treap };
constexpr int kTipos = 9;
constexpr int kMaxPassos = 600;

const char* Nome(Tipo t) {
    switch (t) {
    case Tipo::Binaria:
        return "binaria";
    case Tipo::VA:
        return "verde-amarela";
    case Tipo::Heap:
        return "heap";
    case Tipo::Prefix:
        return "prefix";
    case Tipo::BTree:
        return "b-tree";
    case Tipo::BMais:
        return "b+";
    case Tipo::Treap:
        return "treap";
    case Tipo::AVL:
        return "avl";
    case Tipo::Splay:
        return "splay";
    }
    return "?";
}

std::int16_t Como16(int v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(v)));
}

struct Estado {
    Tipo tipo = Tipo::Binaria;
    std::unique_ptr<CArvoreBinaria> arvore;
    std::multiset<std::int16_t> chaves; // what the tree must hold
    bool coresValidas = true;           // green-yellow: no rotation since the tree was made
    bool balancoValido = true;          // AVL: no rotation since the tree was made
    bool heapForma = true;              // heap: no rotation since the tree was made
    bool layoutValido = false;          // the last drawing pass laid out the current shape
    bool prefixMontado = false;         // prefix: built just now, nothing changed since
    std::array<int, 256> contagens{};   // prefix: codes counted since the last build
    std::string log;                    // the steps so far, shown when a check fails
    bool observar = false;              // flips with every tree made: observed or not
    std::unique_ptr<CObservadorPassos> vigia;
};

[[noreturn]] void Falha(const Estado& e, const std::string& porque) {
    std::fprintf(stderr, "\n*** %s tree: %s\nsteps:%s\n", Nome(e.tipo), porque.c_str(),
                 e.log.c_str());
    if (e.tipo == Tipo::BMais && e.arvore)
        std::fprintf(stderr, "%s", bmais_dump::Dump(static_cast<CBMais&>(*e.arvore)).c_str());
    else if (e.tipo != Tipo::BTree && e.arvore)
        std::fprintf(stderr, "%s", tree_dump::Dump(*e.arvore).c_str());
    else if (e.arvore)
        std::fprintf(stderr, "%s", btree_dump::Dump(static_cast<CBTree&>(*e.arvore)).c_str());
    std::abort();
}

CBTree& B(Estado& e) {
    return static_cast<CBTree&>(*e.arvore);
}

// The keys a multi-key node holds, for either kind that has them; empty for a binary node.
std::vector<int> ChavesDoNo(const Estado& e, const CNo* n) {
    std::vector<int> v;
    if (e.tipo == Tipo::BTree) {
        const auto* b = static_cast<const CNoBTree*>(n);
        for (int i = 0; i < b->QtdChaves; ++i)
            v.push_back(b->ChaveAt(i));
    } else if (e.tipo == Tipo::BMais) {
        const auto* b = static_cast<const CNoBMais*>(n);
        for (int i = 0; i < b->QtdChaves; ++i)
            v.push_back(b->ChaveAt(i));
    }
    return v;
}

// Every node reachable from the root, through the links the kind uses.
std::vector<CNo*> Nos(const Estado& e) {
    std::vector<CNo*> nos;
    if (e.arvore->Raiz == nullptr)
        return nos;
    std::vector<CNo*> pilha{e.arvore->Raiz};
    while (!pilha.empty() && nos.size() < tree_dump::kDumpLimit) {
        CNo* n = pilha.back();
        pilha.pop_back();
        nos.push_back(n);
        if (e.tipo == Tipo::BTree) {
            auto* b = static_cast<CNoBTree*>(n);
            if (!b->Folha)
                for (int i = 0; i <= b->QtdChaves && i < CNoBTree::MaxFilhos; ++i)
                    if (b->Filhos[i] != nullptr)
                        pilha.push_back(b->Filhos[i]);
        } else if (e.tipo == Tipo::BMais) {
            auto* b = static_cast<CNoBMais*>(n);
            if (!b->Folha)
                for (int i = 0; i <= b->QtdChaves && i <= b->Capacidade(); ++i)
                    if (b->Filhos[i] != nullptr)
                        pilha.push_back(b->Filhos[i]);
        } else {
            if (n->FilhoDir != nullptr)
                pilha.push_back(n->FilhoDir);
            if (n->FilhoEsq != nullptr)
                pilha.push_back(n->FilhoEsq);
        }
    }
    return nos;
}

std::vector<std::int16_t> ChavesDaArvore(const Estado& e) {
    if (e.tipo == Tipo::BTree)
        return btree_dump::Chaves(static_cast<const CBTree&>(*e.arvore));
    if (e.tipo == Tipo::BMais)
        return bmais_dump::ChavesPelasFolhas(static_cast<const CBMais&>(*e.arvore));
    std::vector<std::int16_t> v;
    for (const CNo* n : Nos(e))
        v.push_back(n->Chave);
    std::sort(v.begin(), v.end());
    return v;
}

// Told every step of an observed tree: each node a step names is one of the tree's at that
// moment, with the exceptions the step vocabulary gives (a removed node is already unlinked; a
// prefix-code build draws from its forest while the tree has no root).
class CVigia : public CObservadorPassos {
public:
    explicit CVigia(Estado& e) : E(e) {}

    void Passo(const CArvoreBinaria& arvore, const SPasso& p) override {
        if (&arvore != E.arvore.get())
            Falha(E, std::string("step ") + IdentificadorDoPasso(p.Tipo) + " from another tree");
        std::set<const CNo*> vivos;
        for (const CNo* n : Nos(E))
            vivos.insert(n);
        if (!p.Floresta.empty()) {
            if (arvore.Raiz != nullptr)
                Falha(E, "a forest while the tree has a root");
            for (const CNo* raiz : p.Floresta)
                for (const CNo* n : tree_dump::PreOrder(raiz))
                    vivos.insert(n);
            if (p.Tipo == EPasso::Une)
                vivos.insert(p.Nos[2]);
        }
        const char* id = IdentificadorDoPasso(p.Tipo);
        for (int i = 0; i < 3; ++i) {
            const CNo* n = p.Nos[i];
            if (n == nullptr)
                continue;
            const bool ligado = vivos.count(n) > 0;
            if (p.Tipo == EPasso::Remove && i == 0) {
                if (ligado)
                    Falha(E, std::string(id) + ": the removed node is still linked");
            } else if (!ligado) {
                Falha(E, std::string(id) + " names a node that is not in the tree (place " +
                             std::to_string(i) + ")");
            }
        }
        for (const CNo* n : p.Outros)
            if (n != nullptr && vivos.count(n) == 0)
                Falha(E, std::string(id) + " looks at a node that is not in the tree");
        // A search of an empty tree, an empty build, and the green-yellow deletion's steps
        // about the place the stand-in holds may name no node.
        const bool primeiroObrigatorio = p.Tipo != EPasso::Ausente && p.Tipo != EPasso::Raiz &&
                                         p.Tipo != EPasso::Termina && p.Tipo != EPasso::Falta;
        if (primeiroObrigatorio && p.Nos[0] == nullptr)
            Falha(E, std::string(id) + " names no node");
        if (p.Linha == nullptr || ListagemDaLinha(p.Linha) == nullptr)
            Falha(E, std::string(id) + " names no line of any listing");
    }

private:
    Estado& E;
};

void Novo(Estado& e, Tipo tipo, int grau) {
    e.arvore.reset(); // the old tree goes first, as in the window
    e.tipo = tipo;
    switch (tipo) {
    case Tipo::Binaria:
        e.arvore = std::make_unique<CArvoreBinaria>();
        break;
    case Tipo::VA:
        e.arvore = std::make_unique<CArvoreVA>();
        break;
    case Tipo::Heap:
        e.arvore = std::make_unique<CHeap>();
        break;
    case Tipo::Prefix:
        e.arvore = std::make_unique<CPrefix>();
        break;
    case Tipo::BTree:
        e.arvore = std::make_unique<CBTree>(grau);
        if (B(e).GrauMinimo != std::clamp(grau, 2, 20))
            Falha(e,
                  "degree " + std::to_string(grau) + " became " + std::to_string(B(e).GrauMinimo));
        break;
    case Tipo::BMais:
        e.arvore = std::make_unique<CBMais>(grau);
        if (static_cast<CBMais&>(*e.arvore).GrauMinimo != std::clamp(grau, 2, 20))
            Falha(e, "B+ degree " + std::to_string(grau) + " out of range");
        break;
    case Tipo::Treap:
        // The seed from the input's degree: any 32-bit value is a seed.
        e.arvore = std::make_unique<CTreap>(static_cast<std::uint32_t>(grau));
        break;
    case Tipo::AVL:
        e.arvore = std::make_unique<CArvoreAVL>();
        break;
    case Tipo::Splay:
        e.arvore = std::make_unique<CArvoreSplay>();
        break;
    }
    e.observar = !e.observar;
    if (e.observar) {
        if (!e.vigia)
            e.vigia = std::make_unique<CVigia>(e);
        e.arvore->Observador = e.vigia.get();
    }
    e.chaves.clear();
    e.coresValidas = e.heapForma = e.balancoValido = true;
    e.layoutValido = false;
    e.prefixMontado = false;
    e.contagens.fill(0);
}

void Verifica(Estado& e, int objetos, int superficies) {
    std::string why;
    CArvoreBinaria& t = *e.arvore;

    if (GdiLiveObjects() != objetos)
        Falha(e, std::to_string(GdiLiveObjects() - objetos) + " drawing objects left alive");
    if (GdiLiveSurfaces() != superficies)
        Falha(e, "a surface left alive");

    switch (e.tipo) {
    case Tipo::Binaria:
        if (!Cumpre(VerificaBinaria(t, false), &why))
            Falha(e, why);
        break;
    case Tipo::VA:
        if (!Cumpre(VerificaBinaria(t, false), &why))
            Falha(e, why);
        if (e.coresValidas && !Cumpre(VerificaVA(static_cast<CArvoreVA&>(t)), &why))
            Falha(e, why);
        for (const CNo* n : Nos(e))
            if (dynamic_cast<const CNoVA*>(n) == nullptr)
                Falha(e, "a node that is not a CNoVA");
        break;
    case Tipo::Heap: {
        // After a rotation only the structure holds: every node linked, Ultimo one of them, not
        // necessarily the last even once the shape is complete again.
        const SVerificacao v = VerificaHeap(static_cast<CHeap&>(t), e.heapForma);
        const bool cumpre = e.heapForma ? Cumpre(v, &why)
                                        : Cumpre(v, &why, {regra::OrdemHeap, regra::Completa});
        if (!cumpre)
            Falha(e, why);
        break;
    }
    case Tipo::Prefix: {
        auto& p = static_cast<CPrefix&>(t);
        if (p.Heap != nullptr)
            Falha(e, "the build's heap outlived it");
        if (e.prefixMontado) {
            if (!Cumpre(VerificaPrefix(p, e.contagens), &why))
                Falha(e, why);
            e.prefixMontado = false;
            e.contagens.fill(0);
        }
        why = tree_dump::CheckLinks(t);
        if (!why.empty())
            Falha(e, "links: " + why);
        break;
    }
    case Tipo::BTree:
        if (!Cumpre(VerificaBTree(B(e)), &why))
            Falha(e, why);
        break;
    case Tipo::BMais:
        if (!Cumpre(VerificaBMais(static_cast<CBMais&>(t)), &why))
            Falha(e, why);
        break;
    case Tipo::Treap:
        // Rotations by hand may break the heap order, never the search order.
        if (!Cumpre(VerificaTreap(static_cast<CTreap&>(t)), &why,
                    {e.coresValidas ? "" : regra::OrdemPrioridade}))
            Falha(e, why);
        break;
    case Tipo::AVL: {
        // The window puts the heights right after every rotation; the balance holds until the
        // first rotation.
        const SVerificacao v = VerificaAVL(static_cast<CArvoreAVL&>(t));
        if (!(e.balancoValido ? Cumpre(v, &why) : Cumpre(v, &why, {regra::Balanco})))
            Falha(e, why);
        break;
    }
    case Tipo::Splay:
        if (!Cumpre(VerificaSplay(static_cast<CArvoreSplay&>(t)), &why))
            Falha(e, why);
        break;
    }

    // Rotations and every deletion keep the keys; a rotation never loses or adds a node.
    const std::vector<std::int16_t> tem = ChavesDaArvore(e);
    if (!std::equal(tem.begin(), tem.end(), e.chaves.begin(), e.chaves.end()))
        Falha(e, "the tree holds " + std::to_string(tem.size()) + " keys, the multiset " +
                     std::to_string(e.chaves.size()) + " (or different ones)");

    // The mark: null or a node of this tree, and the flag on that node alone.
    bool marcadoNaArvore = t.Marcado == nullptr;
    for (const CNo* n : Nos(e)) {
        if (n == t.Marcado)
            marcadoNaArvore = true;
        if (n->Marcado != 0 && n != t.Marcado)
            Falha(e, "a node carries the mark flag but is not the tree's Marcado");
    }
    if (!marcadoNaArvore)
        Falha(e, "Marcado names a node outside the tree");
    if (t.Marcado != nullptr && t.Marcado->Marcado != 1)
        Falha(e, "Marcado's own flag is not set");
}

// A key: mostly from a small range so that equal keys meet, sometimes any 16-bit value, a key
// the tree holds, or an int beyond 16 bits (which the trees take wrapped).
int EscolheChave(FuzzedDataProvider& d, const Estado& e) {
    switch (d.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return d.ConsumeIntegralInRange<int>(-8, 8);
    case 1:
        return d.ConsumeIntegral<std::int16_t>();
    case 2:
        if (!e.chaves.empty()) {
            auto it = e.chaves.begin();
            std::advance(it, d.ConsumeIntegralInRange<std::size_t>(0, e.chaves.size() - 1));
            return *it;
        }
        return 0;
    default:
        return d.ConsumeIntegral<int>();
    }
}

// Null, or the scroller at a position the input chooses (its products wrap in 16 bits).
TScroller* EscolheScroller(FuzzedDataProvider& d, TScroller& scroller) {
    if (d.ConsumeBool())
        return nullptr;
    scroller.ScrollTo(d.ConsumeIntegralInRange<long>(0, 3000),
                      d.ConsumeIntegralInRange<long>(0, 20));
    return &scroller;
}

int Desloc(TScroller* s, bool x) {
    if (s == nullptr)
        return 0;
    return x ? Como16(s->XPos * s->XUnit) : Como16(s->YPos * s->YUnit);
}

// Removes one key from the multiset, reporting a deletion of a key the tree should not hold.
void Tira(Estado& e, int chave) {
    auto it = e.chaves.find(Como16(chave));
    if (it == e.chaves.end())
        Falha(e, "deleted key " + std::to_string(Como16(chave)) + " that was not inserted");
    e.chaves.erase(it);
}

// A prefix-code tree is searched by character: the leaf of code k, if any.
const CNo* FolhaDe(const Estado& e, int k) {
    for (const CNo* n : Nos(e))
        if (n->EFolha() && k > 0 && k < 256 && n->Satelite.Indice == k)
            return n;
    return nullptr;
}

// Whether the deletion by key of a prefix-code tree removes a node: it descends over the
// counts as a search tree does.
bool DescidaAcha(Estado& e, int k) {
    CArvoreBinaria& t = *e.arvore;
    if (t.Raiz == nullptr)
        return false;
    CObservadorPassos* o = t.Observador;
    t.Observador = nullptr;
    const bool acha = t.Busca(t.Raiz, k)->Chave == Como16(k);
    t.Observador = o;
    return acha;
}

void Passo(FuzzedDataProvider& d, Estado& e, HDC dc, TScroller& scroller) {
    CArvoreBinaria& t = *e.arvore;
    const int op = d.ConsumeIntegralInRange<int>(0, 10);
    switch (op) {
    case 0:
    case 1: { // insert
        if (e.tipo == Tipo::Prefix) {
            // Mostly a character code (0 builds); now and then any int, taken wrapped.
            const int c = d.ConsumeIntegralInRange<int>(0, 7) != 0
                              ? d.ConsumeIntegral<std::uint8_t>()
                              : d.ConsumeIntegral<int>();
            e.log += " i" + std::to_string(c);
            const std::int16_t k = Como16(c);
            if (k > 0 && k < 256)
                ++e.contagens[k];
            t.Insere(c);
            if (k == 0) {
                e.prefixMontado = true;
                e.chaves.clear();
                for (const CNo* n : Nos(e))
                    e.chaves.insert(n->Chave);
                if (t.Marcado != nullptr)
                    Falha(e, "a mark survived the build");
                e.layoutValido = false;
            }
            break;
        }
        const int k = EscolheChave(d, e);
        e.log += " i" + std::to_string(k);
        CNo* novo = t.Insere(k);
        e.chaves.insert(Como16(k));
        e.layoutValido = false;
        if (e.tipo == Tipo::Splay && t.Raiz != novo)
            Falha(e, "the new node was not splayed to the root");
        break;
    }
    case 2: { // delete a key, as the window does when nothing is marked
        const int k = EscolheChave(d, e);
        e.log += " d" + std::to_string(k);
        int contido = 0;
        if (e.tipo == Tipo::Prefix) {
            contido = DescidaAcha(e, k) ? 1 : 0;
        } else {
            contido = t.EstaContido(k);
            const bool tem = e.chaves.count(Como16(k)) > 0;
            if (contido != (tem ? 1 : 0))
                Falha(e, "EstaContido(" + std::to_string(k) + ") is " + std::to_string(contido));
        }
        t.Deleta(k);
        if (contido == 1)
            Tira(e, k);
        e.layoutValido = false;
        break;
    }
    case 3: { // delete the marked node
        e.log += " dm";
        if (t.Marcado == nullptr)
            break;
        if (e.tipo == Tipo::BTree || e.tipo == Tipo::BMais) {
            // The window clears the mark, then deletes each key of that node by key.
            const std::vector<int> chaves = ChavesDoNo(e, t.Marcado);
            t.Marcado->Marcado = 0;
            t.Marcado = nullptr;
            for (int k : chaves) {
                t.Deleta(k);
                Tira(e, k);
            }
        } else {
            CNo* x = t.Marcado;
            const int k = x->Chave;
            t.Deleta(x);
            t.Marcado = nullptr;
            Tira(e, k);
        }
        e.layoutValido = false;
        break;
    }
    case 4: { // search and mark
        const int k = EscolheChave(d, e);
        TScroller* s = EscolheScroller(d, scroller);
        e.log += " b" + std::to_string(k);
        t.Desmarca(dc, s);
        if (t.Marcado != nullptr)
            Falha(e, "Desmarca left a mark");
        const int contido = t.EstaContido(k);
        const bool tem = e.tipo == Tipo::Prefix ? FolhaDe(e, k) != nullptr
                                                : e.chaves.count(Como16(k)) > 0;
        if (contido != (tem ? 1 : 0))
            Falha(e, "EstaContido(" + std::to_string(k) + ") is " + std::to_string(contido));
        if (e.tipo == Tipo::Splay) {
            // Every search splays: the node found is the root, and the layout is old.
            e.layoutValido = false;
            if (contido == 1 && t.Raiz->Chave != Como16(k))
                Falha(e, "the node found was not splayed to the root");
        }
        if (contido == 1) {
            t.Marca(dc, k, s);
            if (t.Marcado == nullptr)
                Falha(e, "Marca marked nothing");
            bool segura = t.Marcado->Chave == Como16(k);
            if (e.tipo == Tipo::Prefix)
                segura = t.Marcado == FolhaDe(e, k);
            if (e.tipo == Tipo::BTree || e.tipo == Tipo::BMais) {
                const std::vector<int> chaves = ChavesDoNo(e, t.Marcado);
                segura = std::find(chaves.begin(), chaves.end(), Como16(k)) != chaves.end();
            }
            if (!segura)
                Falha(e, "the marked node does not hold " + std::to_string(Como16(k)));
        }
        break;
    }
    case 5:
    case 6: { // a click: on the centre of a box of the last drawing pass, or anywhere
        TScroller* s = EscolheScroller(d, scroller);
        const std::vector<CNo*> nos = Nos(e);
        int cx = 0;
        int cy = 0;
        bool acerta = false;
        if (op == 5 && !nos.empty()) {
            CNo* alvo = nos[d.ConsumeIntegralInRange<std::size_t>(0, nos.size() - 1)];
            cx = alvo->Coord.Coluna;
            cy = alvo->Coord.Linha;
            // An empty B-tree root is not drawn, so its stale box is never hit.
            const bool vazio = (e.tipo == Tipo::BTree || e.tipo == Tipo::BMais) &&
                               alvo->QtdChaves <= 0;
            acerta = e.layoutValido && !vazio && alvo->CursorContido(cx, cy);
        } else {
            cx = d.ConsumeIntegralInRange<int>(-2000, 4000);
            cy = d.ConsumeIntegralInRange<int>(-100, 1000);
        }
        // Client coordinates that the scroll position brings back to (cx, cy).
        const int x = cx - Desloc(s, true);
        const int y = cy - Desloc(s, false);
        e.log += " c" + std::to_string(x) + "," + std::to_string(y);
        CNo* antes = t.Marcado;
        t.MarcaApontado(dc, x, y, s);
        if (acerta && t.Marcado == nullptr)
            Falha(e, "a click on a box marked nothing");
        // Redrawing the old mark lays out its children again; on a layout older than the
        // shape (a click before the repaint, which the window never sees) boxes may move.
        if (e.layoutValido && t.Marcado != antes &&
            (t.Marcado == nullptr || !t.Marcado->CursorContido(cx, cy)))
            Falha(e, "a click marked a node whose box is not under the point");
        break;
    }
    case 7:
    case 8: { // rotations about the mark, on a tree of any kind
        CNo* x = t.Marcado;
        const bool esquerda = op == 7;
        e.log += esquerda ? " rl" : " rr";
        const bool muda = x != nullptr && (esquerda ? x->FilhoDir : x->FilhoEsq) != nullptr;
        if (esquerda)
            t.LeftRotate(x);
        else
            t.RightRotate(x);
        // As the window does: the AVL heights follow the new shape.
        if (e.tipo == Tipo::AVL)
            static_cast<CArvoreAVL&>(t).AjustaAlturas(x);
        if (t.Marcado != x)
            Falha(e, "a rotation moved the mark");
        if (muda) {
            e.coresValidas = false;
            e.balancoValido = false;
            e.heapForma = false;
            e.prefixMontado = false;
            e.layoutValido = false;
        }
        break;
    }
    case 9: { // a drawing pass
        RECT r;
        if (d.ConsumeBool()) {
            // The window's rectangle: 10 to w * factor - 25, 25 below the top.
            r.left = 10;
            r.top = 0;
            r.right = static_cast<std::int16_t>(d.ConsumeIntegralInRange<int>(-25, 4000));
            r.bottom = 300;
        } else {
            r.left = d.ConsumeIntegral<std::int16_t>();
            r.top = d.ConsumeIntegral<std::int16_t>();
            r.right = d.ConsumeIntegral<std::int16_t>();
            r.bottom = d.ConsumeIntegral<std::int16_t>();
        }
        e.log += " m" + std::to_string(r.left) + ":" + std::to_string(r.right);
        t.Mostra(dc, r);
        e.layoutValido = true;
        break;
    }
    default: { // a new tree of a kind
        const auto tipo = static_cast<Tipo>(d.ConsumeIntegralInRange<int>(0, kTipos - 1));
        // The window offers 2 to 20; any other int checks that the tree brings it into range.
        const int grau = d.ConsumeIntegralInRange<int>(0, 15) != 0
                             ? d.ConsumeIntegralInRange<int>(2, 20)
                             : d.ConsumeIntegral<int>();
        e.log += std::string(" novo:") + Nome(tipo) + "/" + std::to_string(grau);
        Novo(e, tipo, grau);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts need an application object; nothing is ever shown.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    HDC dc = CreateRasterDC(400, 300);
    TScroller scroller(nullptr, 20, 20, 3000, 20);
    const int objetos = GdiLiveObjects();
    const int superficies = GdiLiveSurfaces();
    {
        Estado e;
        const auto tipo = static_cast<Tipo>(d.ConsumeIntegralInRange<int>(0, kTipos - 1));
        Novo(e, tipo, d.ConsumeIntegralInRange<int>(2, 20));
        for (int passo = 0; passo < kMaxPassos && d.remaining_bytes() > 0; ++passo) {
            Passo(d, e, dc, scroller);
            Verifica(e, objetos, superficies);
        }
    }
    DeleteDC(dc);
    return 0;
}
