// SPDX-License-Identifier: GPL-3.0-or-later

#include "splay.h"

#include "w16.h"

#include <cstdint>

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

namespace {

// The link of No on the right when Direita, else on the left, chosen by a mask as FilhoDoLado
// chooses a child: the splay's sides follow the keys, and a branch on them misses half the time.
inline CNo** LigacaoDoLado(CNo* No, bool Direita) {
    const auto esq = reinterpret_cast<std::uintptr_t>(&No->FilhoEsq);
    const auto dir = reinterpret_cast<std::uintptr_t>(&No->FilhoDir);
    const std::uintptr_t mascara = std::uintptr_t{0} - static_cast<std::uintptr_t>(Direita);
    return reinterpret_cast<CNo**>(esq ^ ((esq ^ dir) & mascara));
}

// A when Escolhe, else B, by a mask.
inline CNo* Escolhido(bool Escolhe, CNo* A, CNo* B) {
    const auto a = reinterpret_cast<std::uintptr_t>(A);
    const auto b = reinterpret_cast<std::uintptr_t>(B);
    const std::uintptr_t mascara = std::uintptr_t{0} - static_cast<std::uintptr_t>(Escolhe);
    return reinterpret_cast<CNo*>(b ^ ((a ^ b) & mascara));
}

// Where the parent link of the subtree No goes: its Pai, or Lixo's when the subtree is empty,
// so that hanging it costs no branch.
inline CNo** PaiDe(CNo* No, CNo& Lixo) {
    return &Escolhido(No == nullptr, &Lixo, No)->Pai;
}

} // namespace

void CArvoreSplay::SplayCalado(CNo* x, const CNo* Ate) {
    // The steps of Splay with nothing to tell, each double step's links set at once, without a
    // branch on their sides. With x on side e of its parent p, p on side d of g, and S the node
    // that takes g below it (p in a zig-zig, x in a zig-zag):
    //   zig-zig  g (p (x (a, b), c), d)  becomes  x (a, p (b, g (c, d)))
    //   zig-zag  g (p (a, x (b, c)), d)  becomes  x (p (a, b), g (c, d))
    // b, the subtree of x away from e, goes to p on side e; c, the subtree of S away from d,
    // goes to g on side d; g hangs on S away from d, and p on x away from e.
    //
    // The link from the node above g down to x is written only once x stops rising: the next
    // double step rewrites that link anyway, and the side it needs (the new e) is the side g
    // hung on, known here. The new parent is kept too, so that nothing just written is read
    // back.
    CNo* p = x->Pai;
    if (p == Ate)
        return;
    bool e = x == p->FilhoDir;
    CNo lixo(0);
    for (;;) {
        CNo* g = p->Pai;
        if (g == Ate) {
            // zig: b goes to p on side e, p hangs on x away from e.
            CNo** xFora = LigacaoDoLado(x, !e);
            CNo* b = *xFora;
            *LigacaoDoLado(p, e) = b;
            *xFora = p;
            *PaiDe(b, lixo) = p;
            p->Pai = x;
            x->Pai = g;
            if (g == nullptr)
                Raiz = x;
            else
                *LigacaoDoLado(g, p == g->FilhoDir) = x;
            return;
        }
        CNo* acima = g->Pai;
        const bool d = p == g->FilhoDir;
        CNo* S = Escolhido(e == d, p, x);
        CNo** xFora = LigacaoDoLado(x, !e);
        CNo** sFora = LigacaoDoLado(S, !d);
        CNo* b = *xFora;
        CNo* c = *sFora;
        *LigacaoDoLado(p, e) = b;
        *LigacaoDoLado(g, d) = c;
        *sFora = g;
        *xFora = p;
        *PaiDe(b, lixo) = p;
        *PaiDe(c, lixo) = g;
        g->Pai = S;
        p->Pai = x;
        x->Pai = acima;
        if (acima == nullptr) {
            Raiz = x;
            return;
        }
        e = g == acima->FilhoDir;
        if (acima == Ate) {
            *LigacaoDoLado(acima, e) = x;
            return;
        }
        p = acima;
    }
}

void CArvoreSplay::Splay(CNo* x, const CNo* Ate) {
    if (x == nullptr)
        return;
    if (Observador == nullptr) [[likely]] {
        SplayCalado(x, Ate);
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
