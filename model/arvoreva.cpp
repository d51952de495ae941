// SPDX-License-Identifier: GPL-3.0-or-later

#include "arvoreva.h"

#include "ambiente.h"
#include "geral.h"

#include <utility>

namespace {

// Every node of a green-yellow tree is made by its CriaNo, hence a CNoVA.
CNoVA* VA(CNo* No) {
    // The cast is unchecked, and a null link stays null, so an absent child can go straight from
    // here into Cor.
    return static_cast<CNoVA*>(No);
}

} // namespace

void CNoVA::DesenhaNo(HDC DC, const char* Str, RECT r) {
    const COLORREF claro = Cor == VERDE ? Ambiente->CorVF : Ambiente->CorAF;
    const COLORREF escuro = Cor == VERDE ? Ambiente->CorVT : Ambiente->CorAT;
    const COLORREF texto = Marcado ? claro : escuro;
    const COLORREF fundo = Marcado ? escuro : claro;
    // A yellow node (black in the textbook's terms) has a double border, so that the two
    // colours are told apart without seeing them.
    if (Cor == AMARELO)
        MostraTextoMoldura(DC, Str, r.left, r.top, r.right, r.bottom, texto, Escala(16), fundo,
                           Escala(3));
    else
        MostraTexto(DC, Str, r.left, r.top, r.right, r.bottom, texto, Escala(16), 1, fundo);
}

// A missing child counts as AMARELO. A VERDE answer therefore also proves that the node exists,
// and the repairs rely on this before writing to an uncle or nephew.
ECor Cor(const CNoVA* No) {
    return No == nullptr ? AMARELO : No->Cor;
}

CNo* CArvoreVA::CriaNo(int Chave) {
    if (EsteTipo<CArvoreVA>())
        return NovoNo<CNoVA>(Chave);
    return new CNoVA(Chave);
}

CNo* CArvoreVA::Insere(int Chave) {
    CNoVA* x = VA(CArvoreBinaria::Insere(Chave));
    const bool contar = Observador != nullptr;
    while (x != Raiz && Cor(VA(x->Pai)) == VERDE) {
        CNoVA* P = VA(x->Pai);
        if (P == Raiz) {
            // A VERDE root would get a VERDE child: only now does the root turn AMARELO.
            P->Cor = AMARELO;
            if (contar) [[unlikely]]
                ContaRecolore("va-conserta-insercao.4", 0, VERDE, P);
            return x;
        }
        CNoVA* G = VA(P->Pai);
        if (G == nullptr)
            return x;
        const bool esq = P == G->FilhoEsq;
        CNoVA* Tio = VA(esq ? G->FilhoDir : G->FilhoEsq);
        if (Cor(Tio) == VERDE) {
            const ECor antes[3] = {P->Cor, Tio->Cor, G->Cor};
            P->Cor = AMARELO;
            Tio->Cor = AMARELO;
            G->Cor = VERDE;
            if (contar) [[unlikely]] {
                // The two siblings left first, so that a caption reads as the tree is drawn.
                CNoVA* A = P;
                CNoVA* B = Tio;
                ECor ca = antes[0], cb = antes[1];
                if (!esq) {
                    std::swap(A, B);
                    std::swap(ca, cb);
                }
                SPasso p = Recolore("va-conserta-insercao.7", 1, A, ca, B, cb, G, antes[2]);
                p.Outros[0] = Tio;
                ContaPasso(p);
            }
            x = G;
            if (contar) [[unlikely]] {
                SPasso p;
                p.Tipo = EPasso::Continua;
                p.Nos[0] = G;
                p.Chave = G->Chave;
                p.Caso = 1;
                p.Linha = "va-conserta-insercao.8";
                ContaPasso(p);
            }
        } else if (esq ? x == P->FilhoDir : x == P->FilhoEsq) {
            if (contar) [[unlikely]] {
                MotivoRotacao.Caso = 2;
                MotivoRotacao.Linha = "va-conserta-insercao.11";
                MotivoRotacao.Outros[0] = Tio;
            }
            x = P;
            if (esq)
                LeftRotate(x);
            else
                RightRotate(x);
        } else {
            const ECor antes[2] = {P->Cor, G->Cor};
            P->Cor = AMARELO;
            G->Cor = VERDE;
            if (contar) [[unlikely]] {
                SPasso p = Recolore("va-conserta-insercao.12", 3, P, antes[0], G, antes[1]);
                p.Outros[0] = Tio;
                p.Valor2 = x->Chave;
                ContaPasso(p);
                MotivoRotacao.Caso = 3;
                MotivoRotacao.Linha = "va-conserta-insercao.13";
                MotivoRotacao.Outros[0] = Tio;
            }
            if (esq)
                RightRotate(G);
            else
                LeftRotate(G);
        }
    }
    if (contar) [[unlikely]] {
        SPasso p;
        p.Tipo = EPasso::Termina;
        p.Nos[0] = x;
        p.Nos[1] = x == Raiz ? nullptr : x->Pai;
        p.Chave = x->Chave;
        p.Valor = x == Raiz ? FimRaiz : FimPaiAmarelo;
        p.Linha = "va-conserta-insercao.14";
        ContaPasso(p);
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
        Apagar = SucessorContado(x, "va-deleta.3", "va-deleta.4");
        const std::int16_t antiga = x->Chave;
        x->Chave = Apagar->Chave;
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Substitui, "va-deleta.5", x, Apagar, nullptr, antiga, Apagar->Chave);
    }
    CNo* Filho = Apagar->FilhoDir != nullptr ? Apagar->FilhoDir : Apagar->FilhoEsq;
    // Where the removed node leaves no child, a provisional AMARELO node stands in its place
    // so that the repair has a node with a parent to start from.
    Provisorio = nullptr;
    if (Filho == nullptr) {
        Provisorio = EsteTipo<CArvoreVA>() ? NovoNo<CNoVA>(0) : new CNoVA(0);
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
    // The node the removed one leaves in its place, unless that is the placeholder: a step
    // names only nodes that hold keys.
    const CNo* Real = Filho == Provisorio ? nullptr : Filho;
    if (Observador != nullptr) [[unlikely]]
        ContaPasso(EPasso::Remove, "va-deleta.7", Apagar, Real, nullptr, Apagar->Chave);

    if (Cor(VA(Apagar)) == AMARELO) {
        if (Observador != nullptr) [[unlikely]] {
            SPasso p;
            p.Tipo = EPasso::Falta;
            p.Nos[0] = Real;
            p.Outros[1] = Filho;
            p.Chave = Apagar->Chave;
            p.Linha = "va-deleta.8";
            ContaPasso(p);
        }
        AjustaDelecao(VA(Filho));
    } else if (Observador != nullptr) [[unlikely]] {
        SPasso p;
        p.Tipo = EPasso::Termina;
        p.Nos[0] = Real;
        p.Chave = Apagar->Chave;
        p.Valor = FimRetiradoVerde;
        p.Linha = "va-deleta.9";
        ContaPasso(p);
    }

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
        DestroiNo(Provisorio);
        Provisorio = nullptr;
    }
    LiberaNo(Apagar);
}

void CArvoreVA::AjustaDelecao(CNoVA* x) {
    if (x == nullptr)
        return;
    const bool contar = Observador != nullptr;
    // The sibling and the node that carries the missing yellow, for the lighter highlight.
    auto Motivo = [&](CNoVA* Irmao, std::uint8_t Caso, const char* Linha) {
        MotivoRotacao.Caso = Caso;
        MotivoRotacao.Linha = Linha;
        MotivoRotacao.Outros[0] = Irmao;
        MotivoRotacao.Outros[1] = x;
    };
    while (x != Raiz && Cor(x) == AMARELO) {
        CNoVA* Pai = VA(x->Pai);
        if (Pai == nullptr)
            break;
        const bool esq = x == Pai->FilhoEsq;
        CNoVA* Irmao = VA(esq ? Pai->FilhoDir : Pai->FilhoEsq);
        if (Cor(Irmao) == VERDE) {
            const ECor antes[2] = {Irmao->Cor, Pai->Cor};
            Irmao->Cor = AMARELO;
            Pai->Cor = VERDE;
            if (contar) [[unlikely]] {
                SPasso p = Recolore("va-conserta-delecao.5", 1, Irmao, antes[0], Pai, antes[1]);
                p.Outros[0] = Irmao;
                p.Outros[1] = x;
                ContaPasso(p);
                Motivo(Irmao, 1, "va-conserta-delecao.6");
            }
            if (esq)
                LeftRotate(Pai);
            else
                RightRotate(Pai);
            continue;
        }
        // Only a tree whose colours the rotation commands broke lacks the sibling; the
        // repair stops there and leaves the colours as they are.
        if (Irmao == nullptr)
            break;
        CNoVA* Fora = VA(esq ? Irmao->FilhoDir : Irmao->FilhoEsq);
        CNoVA* Dentro = VA(esq ? Irmao->FilhoEsq : Irmao->FilhoDir);
        if (Cor(Fora) == AMARELO && Cor(Dentro) == AMARELO) {
            const ECor antes = Irmao->Cor;
            Irmao->Cor = VERDE;
            if (contar) [[unlikely]] {
                SPasso p = Recolore("va-conserta-delecao.8", 2, Irmao, antes);
                p.Outros[0] = Irmao;
                p.Outros[1] = x;
                ContaPasso(p);
            }
            x = Pai;
            if (contar) [[unlikely]] {
                SPasso p;
                p.Tipo = EPasso::Continua;
                p.Nos[0] = Pai;
                p.Outros[1] = Pai;
                p.Chave = Pai->Chave;
                p.Caso = 2;
                p.Linha = "va-conserta-delecao.9";
                ContaPasso(p);
            }
        } else if (Cor(Fora) == AMARELO) {
            const ECor antes[2] = {Dentro->Cor, Irmao->Cor};
            Dentro->Cor = AMARELO;
            Irmao->Cor = VERDE;
            if (contar) [[unlikely]] {
                SPasso p = Recolore("va-conserta-delecao.11", 3, Dentro, antes[0], Irmao, antes[1]);
                p.Outros[0] = Irmao;
                p.Outros[1] = x;
                ContaPasso(p);
                Motivo(Irmao, 3, "va-conserta-delecao.12");
            }
            if (esq)
                RightRotate(Irmao);
            else
                LeftRotate(Irmao);
        } else {
            const ECor antes[3] = {Irmao->Cor, Pai->Cor, Fora->Cor};
            Irmao->Cor = Pai->Cor;
            Pai->Cor = AMARELO;
            Fora->Cor = AMARELO;
            if (contar) [[unlikely]] {
                SPasso p = Recolore("va-conserta-delecao.14", 4, Irmao, antes[0], Pai, antes[1],
                                    Fora, antes[2]);
                p.Outros[0] = Irmao;
                p.Outros[1] = x;
                ContaPasso(p);
                Motivo(Irmao, 4, "va-conserta-delecao.15");
            }
            if (esq)
                LeftRotate(Pai);
            else
                RightRotate(Pai);
            x = VA(Raiz);
        }
    }
    // A VERDE node that took a removed AMARELO node's place, and the root after the last case,
    // become AMARELO here.
    const ECor antes = x->Cor;
    x->Cor = AMARELO;
    if (contar && antes != AMARELO) [[unlikely]]
        ContaRecolore("va-conserta-delecao.16", 0, antes, x);
}

SPasso CArvoreVA::Recolore(const char* Linha, std::uint8_t Caso, CNoVA* A, ECor CorA, CNoVA* B,
                           ECor CorB, CNoVA* C, ECor CorC) {
    SPasso p;
    p.Tipo = EPasso::Recolore;
    p.Nos[0] = A;
    p.Nos[1] = B;
    p.Nos[2] = C;
    p.Chave = A->Chave;
    p.Valor = A->Cor;
    p.Caso = Caso;
    p.Linha = Linha;
    p.Mudaram = static_cast<std::uint8_t>((A->Cor != CorA ? 1 : 0) |
                                          (B != nullptr && B->Cor != CorB ? 2 : 0) |
                                          (C != nullptr && C->Cor != CorC ? 4 : 0));
    return p;
}

void CArvoreVA::ContaRecolore(const char* Linha, std::uint8_t Caso, ECor Antes, CNoVA* A) {
    ContaPasso(Recolore(Linha, Caso, A, Antes));
}
