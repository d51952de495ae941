#include "arvoreva.h"

#include "ambiente.h"
#include "geral.h"
#include "legenda.h"

#include <string>
#include <utility>

namespace {

// Every node of a green-yellow tree is made by its CriaNo, hence a CNoVA.
CNoVA* VA(CNo* No) {
    return static_cast<CNoVA*>(No);
}

const char* NomeDaCor(ECor c) {
    return c == VERDE ? "verde" : "amarelo";
}

// Of two siblings, the left one first, so that a caption reads as the tree is drawn.
void EmOrdem(CNoVA*& A, CNoVA*& B) {
    if (A->Pai != nullptr && A->Pai->FilhoDir == A)
        std::swap(A, B);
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
    while (x != Raiz && Cor(VA(x->Pai)) == VERDE) {
        CNoVA* P = VA(x->Pai);
        if (P == Raiz) {
            // A VERDE root would get a VERDE child: only now does the root turn AMARELO.
            P->Cor = AMARELO;
            if (Observador != nullptr) [[unlikely]]
                ContaRecolore(legenda::Texto("Pai ", P->Chave, " é a raiz e é verde").c_str(), P);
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
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore("Tio verde", P, Tio, G);
                x = G;
            } else if (x == P->FilhoDir) {
                if (Observador != nullptr) [[unlikely]]
                    MotivoRotacao = legenda::Texto("Tio amarelo, ", x->Chave, " é filho de dentro");
                x = P;
                LeftRotate(x);
            } else {
                P->Cor = AMARELO;
                G->Cor = VERDE;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(
                        legenda::Texto("Tio amarelo, ", x->Chave, " é filho de fora").c_str(), P,
                        G);
                RightRotate(G);
            }
        } else {
            CNoVA* Tio = VA(G->FilhoEsq);
            if (Cor(Tio) == VERDE) {
                P->Cor = AMARELO;
                Tio->Cor = AMARELO;
                G->Cor = VERDE;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore("Tio verde", P, Tio, G);
                x = G;
            } else if (x == P->FilhoEsq) {
                if (Observador != nullptr) [[unlikely]]
                    MotivoRotacao = legenda::Texto("Tio amarelo, ", x->Chave, " é filho de dentro");
                x = P;
                RightRotate(x);
            } else {
                P->Cor = AMARELO;
                G->Cor = VERDE;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(
                        legenda::Texto("Tio amarelo, ", x->Chave, " é filho de fora").c_str(), P,
                        G);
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
        const std::int16_t antiga = x->Chave;
        x->Chave = Apagar->Chave;
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Substitui,
                       legenda::Texto(antiga, " tem dois filhos: recebe a chave do sucessor, ",
                                      Apagar->Chave),
                       x, Apagar, nullptr, antiga, Apagar->Chave);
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
    if (Observador != nullptr) [[unlikely]] {
        // The node the removed one leaves in its place, unless that is the placeholder.
        const CNo* Real = Filho == Provisorio ? nullptr : Filho;
        ContaPasso(EPasso::Remove,
                   Real != nullptr ? legenda::Texto("Retira o nó ", Apagar->Chave, "; ",
                                                    Real->Chave, " sobe para o seu lugar")
                                   : legenda::Texto("Retira o nó ", Apagar->Chave),
                   Apagar, Real, nullptr, Apagar->Chave);
    }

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
        DestroiNo(Provisorio);
        Provisorio = nullptr;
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
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave, " verde").c_str(), Irmao,
                                  Pai);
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
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave,
                                                 " e seus filhos são amarelos; a falta sobe para ",
                                                 Pai->Chave)
                                      .c_str(),
                                  Irmao);
                x = Pai;
            } else if (Cor(Dir) == AMARELO) {
                Esq->Cor = AMARELO;
                Irmao->Cor = VERDE;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave,
                                                 " amarelo com o filho de dentro verde")
                                      .c_str(),
                                  Esq, Irmao);
                RightRotate(Irmao);
            } else {
                Irmao->Cor = Pai->Cor;
                Pai->Cor = AMARELO;
                Dir->Cor = AMARELO;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave,
                                                 " amarelo com o filho de fora verde")
                                      .c_str(),
                                  Irmao, Pai, Dir);
                LeftRotate(Pai);
                x = VA(Raiz);
            }
        } else {
            CNoVA* Irmao = VA(Pai->FilhoEsq);
            if (Cor(Irmao) == VERDE) {
                Irmao->Cor = AMARELO;
                Pai->Cor = VERDE;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave, " verde").c_str(), Irmao,
                                  Pai);
                RightRotate(Pai);
                continue;
            }
            if (Irmao == nullptr)
                break;
            CNoVA* Esq = VA(Irmao->FilhoEsq);
            CNoVA* Dir = VA(Irmao->FilhoDir);
            if (Cor(Esq) == AMARELO && Cor(Dir) == AMARELO) {
                Irmao->Cor = VERDE;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave,
                                                 " e seus filhos são amarelos; a falta sobe para ",
                                                 Pai->Chave)
                                      .c_str(),
                                  Irmao);
                x = Pai;
            } else if (Cor(Esq) == AMARELO) {
                Dir->Cor = AMARELO;
                Irmao->Cor = VERDE;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave,
                                                 " amarelo com o filho de dentro verde")
                                      .c_str(),
                                  Dir, Irmao);
                LeftRotate(Irmao);
            } else {
                Irmao->Cor = Pai->Cor;
                Pai->Cor = AMARELO;
                Esq->Cor = AMARELO;
                if (Observador != nullptr) [[unlikely]]
                    ContaRecolore(legenda::Texto("Irmão ", Irmao->Chave,
                                                 " amarelo com o filho de fora verde")
                                      .c_str(),
                                  Irmao, Pai, Esq);
                RightRotate(Pai);
                x = VA(Raiz);
            }
        }
    }
    // A VERDE node that took a removed AMARELO node's place, and the root after the last case,
    // become AMARELO here.
    const ECor antes = x->Cor;
    x->Cor = AMARELO;
    if (Observador != nullptr && antes != AMARELO) [[unlikely]]
        ContaRecolore(legenda::Texto("Termina em ", x->Chave, ", que era verde").c_str(), x);
}

void CArvoreVA::ContaRecolore(const char* Caso, CNoVA* A, CNoVA* B, CNoVA* C) {
    // "Tio verde: recolore 20 e 40 de amarelo, 30 de verde": the nodes grouped by their new
    // colour, in the order given (the two siblings of the uncle case left first).
    if (B != nullptr && C != nullptr && A->Cor == B->Cor && A->Pai == B->Pai)
        EmOrdem(A, B);
    CNoVA* nos[3] = {A, B, C};
    std::string texto = legenda::Texto(Caso, ": recolore ");
    bool primeiraCor = true;
    for (ECor cor : {nos[0]->Cor, nos[0]->Cor == VERDE ? AMARELO : VERDE}) {
        std::string grupo;
        int quantos = 0;
        for (CNoVA* n : nos)
            if (n != nullptr && n->Cor == cor) {
                if (quantos > 0)
                    grupo += " e ";
                grupo += std::to_string(n->Chave);
                ++quantos;
            }
        if (quantos == 0)
            continue;
        if (!primeiraCor)
            texto += ", ";
        texto += legenda::Texto(grupo, " de ", NomeDaCor(cor));
        primeiraCor = false;
    }
    ContaPasso(EPasso::Recolore, std::move(texto), A, B, C, A->Chave, A->Cor);
}
