#include "splay.h"

#include "legenda.h"
#include "w16.h"

#include <string>

namespace {

const char* Lado(const CNo* x) {
    return x == x->Pai->FilhoEsq ? "à esquerda" : "à direita";
}

// The rotation that brings x up over its parent: right when x is a left child.
const char* Rotacao(const CNo* x) {
    return x == x->Pai->FilhoEsq ? "à direita" : "à esquerda";
}

} // namespace

void CArvoreSplay::GiraCalado(CNo* x) {
    // x is the child that comes up: its parent turns.
    CObservadorPassos* observador = Observador;
    Observador = nullptr;
    if (x == x->Pai->FilhoEsq)
        RightRotate(x->Pai);
    else
        LeftRotate(x->Pai);
    Observador = observador;
}

void CArvoreSplay::Splay(CNo* x, const CNo* Ate) {
    if (x == nullptr)
        return;
    while (x->Pai != Ate) {
        CNo* p = x->Pai;
        CNo* g = p->Pai;
        if (g == Ate) {
            std::string texto;
            if (Observador != nullptr) [[unlikely]]
                texto = legenda::Texto("zig: ", x->Chave, " é filho ", Lado(x), " de ", p->Chave,
                                       ": rotação ", Rotacao(x), " em ", p->Chave);
            GiraCalado(x);
            if (Observador != nullptr) [[unlikely]]
                ContaPasso(EPasso::Zig, std::move(texto), x, p, nullptr, x->Chave);
        } else if ((x == p->FilhoEsq) == (p == g->FilhoEsq)) {
            std::string texto;
            if (Observador != nullptr) [[unlikely]]
                texto = legenda::Texto("zig-zig: ", x->Chave, " e o pai ", p->Chave,
                                       " são filhos ", Lado(x), ": rotação ", Rotacao(x), " em ",
                                       g->Chave, ", depois em ", p->Chave);
            // The grandparent first, then the parent: the path folds in two.
            GiraCalado(p);
            GiraCalado(x);
            if (Observador != nullptr) [[unlikely]]
                ContaPasso(EPasso::ZigZig, std::move(texto), x, p, g, x->Chave);
        } else {
            std::string texto;
            if (Observador != nullptr) [[unlikely]]
                texto = legenda::Texto("zig-zag: ", x->Chave, " é filho ", Lado(x), " de ",
                                       p->Chave, ", que é filho ", Lado(p), " de ", g->Chave,
                                       ": rotação ", Rotacao(x), " em ", p->Chave, ", depois ",
                                       Rotacao(p), " em ", g->Chave);
            GiraCalado(x);
            GiraCalado(x);
            if (Observador != nullptr) [[unlikely]]
                ContaPasso(EPasso::ZigZag, std::move(texto), x, p, g, x->Chave);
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
                                   : legenda::Texto("Retira a raiz ", x->Chave, "; sem subárvore "
                                                    "esquerda, a direita, ", dir->Chave,
                                                    ", fica sendo a árvore");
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
