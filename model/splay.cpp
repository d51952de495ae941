#include "splay.h"

#include "legenda.h"
#include "w16.h"

#include <string>

namespace {

const char* Lado(bool Esquerda) {
    return Esquerda ? "à esquerda" : "à direita";
}

// The rotation that brings a child up over its parent: right for a left child.
const char* Rotacao(bool Esquerda) {
    return Esquerda ? "à direita" : "à esquerda";
}

} // namespace

void CArvoreSplay::GiraCalado(CNo* x) {
    // x comes up over its parent, which turns; nothing is told: each splay step tells its
    // rotations as one. The links as LeftRotate and RightRotate leave them, without their
    // tests and their observer.
    CNo* p = x->Pai;
    CNo* g = p->Pai;
    if (x == p->FilhoEsq) {
        p->FilhoEsq = x->FilhoDir;
        if (x->FilhoDir != nullptr)
            x->FilhoDir->Pai = p;
        x->FilhoDir = p;
    } else {
        p->FilhoDir = x->FilhoEsq;
        if (x->FilhoEsq != nullptr)
            x->FilhoEsq->Pai = p;
        x->FilhoEsq = p;
    }
    p->Pai = x;
    x->Pai = g;
    if (g == nullptr)
        Raiz = x;
    else if (g->FilhoEsq == p)
        g->FilhoEsq = x;
    else
        g->FilhoDir = x;
}

void CArvoreSplay::SobeDois(CNo* x, CNo* p, CNo* g) {
    CNo* acima = g->Pai;
    if (p == g->FilhoEsq) {
        if (x == p->FilhoEsq) {
            // zig-zig: g (p (x (a, b), c), d) becomes x (a, p (b, g (c, d))).
            CNo* b = x->FilhoDir;
            CNo* c = p->FilhoDir;
            g->FilhoEsq = c;
            if (c != nullptr)
                c->Pai = g;
            p->FilhoEsq = b;
            if (b != nullptr)
                b->Pai = p;
            p->FilhoDir = g;
            g->Pai = p;
            x->FilhoDir = p;
            p->Pai = x;
        } else {
            // zig-zag: g (p (a, x (b, c)), d) becomes x (p (a, b), g (c, d)).
            CNo* b = x->FilhoEsq;
            CNo* c = x->FilhoDir;
            p->FilhoDir = b;
            if (b != nullptr)
                b->Pai = p;
            g->FilhoEsq = c;
            if (c != nullptr)
                c->Pai = g;
            x->FilhoEsq = p;
            p->Pai = x;
            x->FilhoDir = g;
            g->Pai = x;
        }
    } else {
        if (x == p->FilhoDir) {
            // zig-zig: g (a, p (b, x (c, d))) becomes x (p (g (a, b), c), d).
            CNo* b = p->FilhoEsq;
            CNo* c = x->FilhoEsq;
            g->FilhoDir = b;
            if (b != nullptr)
                b->Pai = g;
            p->FilhoDir = c;
            if (c != nullptr)
                c->Pai = p;
            p->FilhoEsq = g;
            g->Pai = p;
            x->FilhoEsq = p;
            p->Pai = x;
        } else {
            // zig-zag: g (a, p (x (b, c), d)) becomes x (g (a, b), p (c, d)).
            CNo* b = x->FilhoEsq;
            CNo* c = x->FilhoDir;
            g->FilhoDir = b;
            if (b != nullptr)
                b->Pai = g;
            p->FilhoEsq = c;
            if (c != nullptr)
                c->Pai = p;
            x->FilhoEsq = g;
            g->Pai = x;
            x->FilhoDir = p;
            p->Pai = x;
        }
    }
    x->Pai = acima;
    if (acima == nullptr)
        Raiz = x;
    else if (acima->FilhoEsq == g)
        acima->FilhoEsq = x;
    else
        acima->FilhoDir = x;
}

void CArvoreSplay::Splay(CNo* x, const CNo* Ate) {
    if (x == nullptr)
        return;
    if (Observador == nullptr) [[likely]] {
        // The same steps with nothing to tell, each double step's links set at once.
        while (x->Pai != Ate) {
            CNo* p = x->Pai;
            CNo* g = p->Pai;
            if (g == Ate)
                GiraCalado(x);
            else
                SobeDois(x, p, g);
        }
        return;
    }
    // The same steps, each told once it is done, with the sides it found.
    while (x->Pai != Ate) {
        CNo* p = x->Pai;
        CNo* g = p->Pai;
        const bool xEsq = x == p->FilhoEsq;
        const bool pEsq = g != Ate && p == g->FilhoEsq;
        if (g == Ate) {
            GiraCalado(x);
            ContaSplay(EPasso::Zig, x, p, nullptr, xEsq, pEsq);
        } else if (xEsq == pEsq) {
            // The grandparent first, then the parent: the path folds in two.
            GiraCalado(p);
            GiraCalado(x);
            ContaSplay(EPasso::ZigZig, x, p, g, xEsq, pEsq);
        } else {
            GiraCalado(x);
            GiraCalado(x);
            ContaSplay(EPasso::ZigZag, x, p, g, xEsq, pEsq);
        }
    }
}

CNo* CArvoreSplay::Insere(int Chave) {
    CNo* n = CArvoreBinaria::Insere(Chave);
    Splay(n);
    return n;
}

int CArvoreSplay::EstaContido(int Chave) {
    if (Raiz == nullptr) {
        if (Observador != nullptr) [[unlikely]]
            ContaResultado(nullptr, Chave, false);
        return 0;
    }
    CNo* n = Busca(Raiz, Chave);
    Splay(n);
    return n->Chave == W16(Chave) ? 1 : 0;
}

void CArvoreSplay::Deleta(int Chave) {
    if (Raiz == nullptr) {
        if (Observador != nullptr) [[unlikely]]
            ContaResultado(nullptr, Chave, false);
        return;
    }
    CNo* n = Busca(Raiz, Chave);
    if (n->Chave == W16(Chave))
        Deleta(n);
    else
        Splay(n);
}

void CArvoreSplay::ContaSplay(EPasso Tipo, const CNo* x, const CNo* p, const CNo* g, bool xEsq,
                              bool pEsq) {
    std::string texto;
    if (Tipo == EPasso::Zig)
        texto = legenda::Texto("zig: ", x->Chave, " é filho ", Lado(xEsq), " de ", p->Chave,
                               ": rotação ", Rotacao(xEsq), " em ", p->Chave);
    else if (Tipo == EPasso::ZigZig)
        texto =
            legenda::Texto("zig-zig: ", x->Chave, " e o pai ", p->Chave, " são filhos ", Lado(xEsq),
                           ": rotação ", Rotacao(xEsq), " em ", g->Chave, ", depois em ", p->Chave);
    else
        texto = legenda::Texto("zig-zag: ", x->Chave, " é filho ", Lado(xEsq), " de ", p->Chave,
                               ", que é filho ", Lado(pEsq), " de ", g->Chave, ": rotação ",
                               Rotacao(xEsq), " em ", p->Chave, ", depois ", Rotacao(pEsq), " em ",
                               g->Chave);
    ContaPasso(Tipo, std::move(texto), x, p, g, x->Chave);
}

void CArvoreSplay::Deleta(CNo* x) {
    if (x == nullptr)
        return;
    x->Marcado = 0;
    if (Marcado == x)
        Marcado = nullptr;
    Splay(x);
    CNo* esq = x->FilhoEsq;
    CNo* dir = x->FilhoDir;
    CNo* nova = dir;
    if (esq != nullptr) {
        // The greatest key on the left comes up to the left subtree's root, where it has no
        // right child: the right subtree hangs there.
        CNo* maior = Maximo(esq);
        Splay(maior, x);
        maior->FilhoDir = dir;
        if (dir != nullptr)
            dir->Pai = maior;
        nova = maior;
    }
    if (nova != nullptr)
        nova->Pai = nullptr;
    Raiz = nova;
    x->FilhoEsq = x->FilhoDir = nullptr;
    if (Observador != nullptr) [[unlikely]] {
        std::string texto;
        if (esq == nullptr)
            texto = dir == nullptr ? legenda::Texto("Retira a raiz ", x->Chave)
                                   : legenda::Texto("Retira a raiz ", x->Chave,
                                                    "; sem subárvore "
                                                    "esquerda, a direita, ",
                                                    dir->Chave, ", fica sendo a árvore");
        else if (dir == nullptr)
            texto = legenda::Texto("Retira a raiz ", x->Chave, "; o maior da esquerda, ",
                                   nova->Chave, ", é a nova raiz");
        else
            texto = legenda::Texto("Retira a raiz ", x->Chave, "; o maior da esquerda, ",
                                   nova->Chave, ", é a nova raiz e recebe à direita ", dir->Chave);
        ContaPasso(EPasso::Remove, std::move(texto), x, nova, nullptr, x->Chave);
    }
    x->Pai = nullptr;
    LiberaNo(x);
}

CNo* CArvoreSplay::CriaNo(int Chave) {
    if (EsteTipo<CArvoreSplay>())
        return NovoNo<CNo>(Chave);
    return new CNo(Chave);
}

CNo* CArvoreSplay::CriaNo(int Chave, SSatelite Satelite) {
    if (EsteTipo<CArvoreSplay>())
        return NovoNo<CNo>(Chave, Satelite);
    return new CNo(Chave, Satelite);
}
