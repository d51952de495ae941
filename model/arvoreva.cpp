#include "arvoreva.h"

#include "ambiente.h"
#include "geral.h"

namespace {

// Every node of a green-yellow tree is made by its CriaNo, hence a CNoVA.
CNoVA* VA(CNo* No) {
    return static_cast<CNoVA*>(No);
}

} // namespace

CNoVA::CNoVA(int Chave) : CNo(Chave) {}

void CNoVA::DesenhaNo(HDC DC, const char* Str, RECT r) {
    const COLORREF claro = Cor == VERDE ? Ambiente->CorVF : Ambiente->CorAF;
    const COLORREF escuro = Cor == VERDE ? Ambiente->CorVT : Ambiente->CorAT;
    const COLORREF texto = Marcado ? claro : escuro;
    const COLORREF fundo = Marcado ? escuro : claro;
    MostraTexto(DC, Str, r.left, r.top, r.right, r.bottom, texto, 16, 1, fundo);
}

ECor Cor(const CNoVA* No) {
    return No == nullptr ? AMARELO : No->Cor;
}

CNo* CArvoreVA::CriaNo(int Chave) {
    return new CNoVA(Chave);
}

CNo* CArvoreVA::Insere(int Chave) {
    CNoVA* x = VA(CArvoreBinaria::Insere(Chave));
    while (x != Raiz && Cor(VA(x->Pai)) == VERDE) {
        CNoVA* P = VA(x->Pai);
        if (P == Raiz) {
            // A VERDE root would get a VERDE child: only now does the root turn AMARELO.
            P->Cor = AMARELO;
            break;
        }
        CNoVA* G = VA(P->Pai);
        if (G == nullptr)
            break;
        if (P == G->FilhoEsq) {
            CNoVA* Tio = VA(G->FilhoDir);
            if (Cor(Tio) == VERDE) {
                P->Cor = AMARELO;
                Tio->Cor = AMARELO;
                G->Cor = VERDE;
                x = G;
            } else if (x == P->FilhoDir) {
                x = P;
                LeftRotate(x);
            } else {
                P->Cor = AMARELO;
                G->Cor = VERDE;
                RightRotate(G);
            }
        } else {
            CNoVA* Tio = VA(G->FilhoEsq);
            if (Cor(Tio) == VERDE) {
                P->Cor = AMARELO;
                Tio->Cor = AMARELO;
                G->Cor = VERDE;
                x = G;
            } else if (x == P->FilhoEsq) {
                x = P;
                RightRotate(x);
            } else {
                P->Cor = AMARELO;
                G->Cor = VERDE;
                LeftRotate(G);
            }
        }
    }
    return x;
}

void CArvoreVA::Deleta(CNo* x) {
    if (x == nullptr)
        return;
    CNo* Apagar = x;
    x->Marcado = 0;
    if (Marcado == x)
        Marcado = nullptr;
    if (x->FilhoEsq != nullptr && x->FilhoDir != nullptr) {
        // Only the key moves: x keeps its colour, satellite data and place.
        Apagar = Sucessor(x);
        x->Chave = Apagar->Chave;
    }
    CNo* Filho = Apagar->FilhoDir != nullptr ? Apagar->FilhoDir : Apagar->FilhoEsq;
    // Where the removed node leaves no child, a provisional AMARELO node stands in its place
    // so that the repair has a node with a parent to start from.
    CNoVA* Provisorio = nullptr;
    if (Filho == nullptr) {
        Provisorio = new CNoVA(0);
        Provisorio->Cor = AMARELO;
        Filho = Provisorio;
    }
    Filho->Pai = Apagar->Pai;
    if (Apagar->Pai == nullptr)
        Raiz = Filho;
    else if (Apagar == Apagar->Pai->FilhoEsq)
        Apagar->Pai->FilhoEsq = Filho;
    else
        Apagar->Pai->FilhoDir = Filho;

    if (Cor(VA(Apagar)) == AMARELO)
        AjustaDelecao(VA(Filho));

    if (Provisorio != nullptr) {
        // The repair never rotates about the provisional node itself, so it is still a leaf,
        // but its rotations may have moved it under another parent.
        CNo* p = Provisorio->Pai;
        if (p == nullptr)
            Raiz = nullptr;
        else if (p->FilhoEsq == Provisorio)
            p->FilhoEsq = nullptr;
        else
            p->FilhoDir = nullptr;
        delete Provisorio;
    }
    LiberaNo(Apagar);
}

void CArvoreVA::AjustaDelecao(CNoVA* x) {
    if (x == nullptr)
        return;
    while (x != Raiz && Cor(x) == AMARELO) {
        CNoVA* Pai = VA(x->Pai);
        if (Pai == nullptr)
            break;
        if (x == Pai->FilhoEsq) {
            CNoVA* Irmao = VA(Pai->FilhoDir);
            if (Cor(Irmao) == VERDE) {
                Irmao->Cor = AMARELO;
                Pai->Cor = VERDE;
                LeftRotate(Pai);
                continue;
            }
            // Only a tree whose colours the rotation commands broke lacks the sibling; the
            // repair stops there and leaves the colours as they are.
            if (Irmao == nullptr)
                break;
            CNoVA* Esq = VA(Irmao->FilhoEsq);
            CNoVA* Dir = VA(Irmao->FilhoDir);
            if (Cor(Esq) == AMARELO && Cor(Dir) == AMARELO) {
                Irmao->Cor = VERDE;
                x = Pai;
            } else if (Cor(Dir) == AMARELO) {
                Esq->Cor = AMARELO;
                Irmao->Cor = VERDE;
                RightRotate(Irmao);
            } else {
                Irmao->Cor = Pai->Cor;
                Pai->Cor = AMARELO;
                Dir->Cor = AMARELO;
                LeftRotate(Pai);
                x = VA(Raiz);
            }
        } else {
            CNoVA* Irmao = VA(Pai->FilhoEsq);
            if (Cor(Irmao) == VERDE) {
                Irmao->Cor = AMARELO;
                Pai->Cor = VERDE;
                RightRotate(Pai);
                continue;
            }
            if (Irmao == nullptr)
                break;
            CNoVA* Esq = VA(Irmao->FilhoEsq);
            CNoVA* Dir = VA(Irmao->FilhoDir);
            if (Cor(Esq) == AMARELO && Cor(Dir) == AMARELO) {
                Irmao->Cor = VERDE;
                x = Pai;
            } else if (Cor(Esq) == AMARELO) {
                Dir->Cor = AMARELO;
                Irmao->Cor = VERDE;
                LeftRotate(Irmao);
            } else {
                Irmao->Cor = Pai->Cor;
                Pai->Cor = AMARELO;
                Esq->Cor = AMARELO;
                RightRotate(Pai);
                x = VA(Raiz);
            }
        }
    }
    // A VERDE node that took a removed AMARELO node's place, and the root after the last case,
    // become AMARELO here.
    x->Cor = AMARELO;
}
