// SPDX-License-Identifier: GPL-3.0-or-later

#include "avl.h"

#include "gdi.h"
#include "w16.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Every node of an AVL tree is made by its CriaNo, hence a CNoAVL.
CNoAVL* AVL(CNo* No) {
    return static_cast<CNoAVL*>(No);
}
const CNoAVL* AVL(const CNo* No) {
    return static_cast<const CNoAVL*>(No);
}

// The height from the children's: what a node's height must be.
void AtualizaAltura(CNoAVL* No) {
    No->Altura = W16(1 + std::max(Altura(AVL(No->FilhoEsq)), Altura(AVL(No->FilhoDir))));
}

// "+1", "0", "-1": the sign written as the drawing's font has it.
std::string TextoFator(int Fator) {
    return Fator > 0 ? "+" + std::to_string(Fator) : std::to_string(Fator);
}

} // namespace

int Altura(const CNoAVL* No) {
    return No == nullptr ? 0 : No->Altura;
}

int FatorDeBalanco(const CNoAVL* No) {
    return Altura(AVL(No->FilhoDir)) - Altura(AVL(No->FilhoEsq));
}

void CNoAVL::DesenhaNo(HDC DC, const char* Str, RECT r) {
    CNo::DesenhaNo(DC, Str, r);
    const std::string fator = TextoFator(FatorDeBalanco(this));
    // With the font, text colour and background mode the box's drawing leaves behind.
    TextOut(DC, W16(r.right + 4), r.top - 2, fator.c_str(), static_cast<int>(fator.size()));
}

CNo* CArvoreAVL::CriaNo(int Chave) {
    if (EsteTipo<CArvoreAVL>())
        return NovoNo<CNoAVL>(Chave);
    return new CNoAVL(Chave);
}

CNo* CArvoreAVL::Insere(int Chave) {
    CNo* n = CArvoreBinaria::Insere(Chave);
    Rebalanceia(n->Pai);
    return n;
}

void CArvoreAVL::Deleta(CNo* x) {
    if (x == nullptr)
        return;
    x->Marcado = 0;
    if (Marcado == x)
        Marcado = nullptr;
    CNo* a = x;
    if (x->FilhoEsq != nullptr && x->FilhoDir != nullptr) {
        // Only the key moves; x keeps its place and height.
        a = Sucessor(x);
        const std::int16_t antiga = x->Chave;
        x->Chave = a->Chave;
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Substitui, "avl-deleta.4", x, a, nullptr, antiga, a->Chave);
    }
    CNo* f = a->FilhoDir != nullptr ? a->FilhoDir : a->FilhoEsq;
    CNo* p = a->Pai;
    if (f != nullptr)
        f->Pai = p;
    if (p == nullptr)
        Raiz = f;
    else if (a == p->FilhoEsq)
        p->FilhoEsq = f;
    else
        p->FilhoDir = f;
    if (Observador != nullptr) [[unlikely]]
        ContaPasso(EPasso::Remove, "avl-deleta.7", a, f, nullptr, a->Chave);
    LiberaNo(a);
    Rebalanceia(p);
}

void CArvoreAVL::AjustaAlturas(CNo* x) {
    for (; x != nullptr; x = x->Pai)
        AtualizaAltura(AVL(x));
}

void CArvoreAVL::Rebalanceia(CNo* p) {
    while (p != nullptr) {
        CNoAVL* no = AVL(p);
        const int antes = no->Altura;
        AtualizaAltura(no);
        const int fator = FatorDeBalanco(no);
        if (Observador != nullptr) [[unlikely]]
            ContaFator(no);
        if (fator < -1 || fator > 1) {
            no = AVL(Balanceia(no));
            // In a balanced tree the rotation after an insertion always gives the subtree back
            // the height it had before the new key, and the one after a deletion may leave it a
            // level shorter; after rotation commands neither is sure, so the height decides.
            if (no->Altura == antes) {
                if (Observador != nullptr) [[unlikely]]
                    ContaParada(no, fator < 0 ? "avl-rebalanceia.8" : "avl-rebalanceia.12", false);
                return;
            }
        } else if (no->Altura == antes) {
            if (Observador != nullptr) [[unlikely]]
                ContaParada(no, "avl-rebalanceia.13", false);
            return;
        }
        if (no->Pai == nullptr) {
            if (Observador != nullptr) [[unlikely]]
                ContaParada(no, "avl-rebalanceia.14", true);
            return;
        }
        p = no->Pai;
    }
}

CNo* CArvoreAVL::Balanceia(CNo* x) {
    if (FatorDeBalanco(AVL(x)) < 0) {
        CNo* y = x->FilhoEsq;
        if (FatorDeBalanco(AVL(y)) <= 0) {
            Gira(x, false, CasoEsquerdaEsquerda, "avl-rebalanceia.7", x);
        } else {
            Gira(y, true, CasoEsquerdaDireita, "avl-rebalanceia.6", x);
            Gira(x, false, CasoEsquerdaDireita, "avl-rebalanceia.7", x);
        }
    } else {
        CNo* y = x->FilhoDir;
        if (FatorDeBalanco(AVL(y)) >= 0) {
            Gira(x, true, CasoDireitaDireita, "avl-rebalanceia.11", x);
        } else {
            Gira(y, false, CasoDireitaEsquerda, "avl-rebalanceia.10", x);
            Gira(x, true, CasoDireitaEsquerda, "avl-rebalanceia.11", x);
        }
    }
    return x->Pai;
}

void CArvoreAVL::Gira(CNo* x, bool Esquerda, std::uint8_t Caso, const char* Linha,
                      const CNo* Desbalanceado) {
    // The rotation is told here, with its case, once the heights are right again.
    CObservadorPassos* observador = Observador;
    Observador = nullptr;
    if (Esquerda)
        LeftRotate(x);
    else
        RightRotate(x);
    Observador = observador;
    AtualizaAltura(AVL(x));
    AtualizaAltura(AVL(x->Pai));
    if (Observador == nullptr) [[likely]]
        return;
    SPasso p;
    p.Tipo = Esquerda ? EPasso::RotacionaEsq : EPasso::RotacionaDir;
    p.Nos[0] = x;
    p.Nos[1] = x->Pai;
    p.Chave = x->Chave;
    p.Caso = Caso;
    p.Linha = Linha;
    // The first rotation of a double one turns the child: the node out of balance is looked at.
    if (Desbalanceado != x)
        p.Outros[0] = Desbalanceado;
    ContaPasso(p);
}

void CArvoreAVL::ContaFator(const CNo* x) {
    const CNoAVL* no = AVL(x);
    ContaPasso(EPasso::Fator, "avl-rebalanceia.4", no, nullptr, nullptr, no->Altura,
               FatorDeBalanco(no));
}

void CArvoreAVL::ContaParada(const CNo* x, const char* Linha, bool NaRaiz) {
    SPasso p;
    p.Tipo = EPasso::Para;
    p.Nos[0] = x;
    p.Chave = x->Chave;
    p.Valor = NaRaiz ? 1 : 0;
    p.Linha = Linha;
    ContaPasso(p);
}
