// SPDX-License-Identifier: GPL-3.0-or-later

#include "splay.h"

#include "w16.h"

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
            ContaSplay(EPasso::Zig, "splay.5", x, p, nullptr, xEsq);
        } else if (xEsq == pEsq) {
            // The grandparent first, then the parent: the path folds in two.
            GiraCalado(p);
            GiraCalado(x);
            ContaSplay(EPasso::ZigZig, "splay.7", x, p, g, xEsq);
        } else {
            GiraCalado(x);
            GiraCalado(x);
            ContaSplay(EPasso::ZigZag, "splay.9", x, p, g, xEsq);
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
            ContaResultado(nullptr, Chave, false, "abb-busca.9");
        return 0;
    }
    CNo* n = Busca(Raiz, Chave);
    Splay(n);
    return n->Chave == W16(Chave) ? 1 : 0;
}

void CArvoreSplay::Deleta(int Chave) {
    if (Raiz == nullptr) {
        if (Observador != nullptr) [[unlikely]]
            ContaResultado(nullptr, Chave, false, "abb-busca.9");
        return;
    }
    CNo* n = Busca(Raiz, Chave);
    if (n->Chave == W16(Chave))
        Deleta(n);
    else
        Splay(n);
}

void CArvoreSplay::ContaSplay(EPasso Tipo, const char* Linha, const CNo* x, const CNo* p,
                              const CNo* g, bool xEsq) {
    SPasso passo;
    passo.Tipo = Tipo;
    passo.Nos[0] = x;
    passo.Nos[1] = p;
    passo.Nos[2] = g;
    passo.Chave = x->Chave;
    // The side x hung on before the step; p's follows from the step (the same in a zig-zig,
    // the other in a zig-zag).
    passo.Lado = xEsq ? -1 : 1;
    passo.Linha = Linha;
    ContaPasso(passo);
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
    if (Observador != nullptr) [[unlikely]]
        ContaPasso(EPasso::Remove, esq == nullptr ? "splay-deleta.4" : "splay-deleta.7", x, nova,
                   nullptr, x->Chave);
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
