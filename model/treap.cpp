// SPDX-License-Identifier: GPL-3.0-or-later

#include "treap.h"

#include "ambiente.h"
#include "geral.h"
#include "w16.h"

#include <algorithm>
#include <charconv>

namespace {

int Prioridade(const CNo* No) {
    return No->Satelite.Indice;
}

// The priority's figures: height 12, under the left half of the box, clear of the shadow and
// above the children's boxes, 20 pixels lower (all at 100 %; the key size scales them).
RECT LinhaDaPrioridade(const RECT& r) {
    const int meio = r.left + (r.right - r.left) / 2;
    return RECT{W16(r.left - Escala(8)), r.bottom + Escala(3), W16(meio), r.bottom + Escala(16)};
}

} // namespace

CNoTreap::CNoTreap(int Chave, int PPrioridade) : CNo(Chave) {
    SetaPrioridade(PPrioridade);
}

void CNoTreap::SetaPrioridade(int p) {
    Satelite.Indice = W16(std::clamp(p, 0, CTreap::PrioridadeMax));
}

void CNoTreap::DesenhaNo(HDC DC, const char* Str, RECT r) {
    CNo::DesenhaNo(DC, Str, r);
    char texto[8];
    *std::to_chars(texto, texto + sizeof texto - 1, Prioridade()).ptr = '\0';
    const RECT p = LinhaDaPrioridade(r);
    MostraTexto(DC, texto, p.left, p.top, p.right, p.bottom, Ambiente->CorBinariaT, Escala(12), 0,
                Ambiente->CorBinariaF);
}

RECT CNoTreap::CaixaVisivel(RECT r) const {
    const RECT p = LinhaDaPrioridade(r);
    return RECT{std::min(r.left, p.left), r.top, r.right, std::max(r.bottom, p.bottom)};
}

CTreap::CTreap(std::uint32_t Semente) : Estado(Semente) {}

int CTreap::SorteiaPrioridade() {
    // Numerical Recipes' constants; the high bits are the well mixed ones.
    Estado = Estado * 1664525u + 1013904223u;
    return static_cast<int>((Estado >> 16) % (PrioridadeMax + 1));
}

CNo* CTreap::CriaNo(int Chave) {
    if (EsteTipo<CTreap>())
        return NovoNo<CNoTreap>(Chave, PrioridadeDaVez);
    return new CNoTreap(Chave, PrioridadeDaVez);
}

CNo* CTreap::CriaNo(int Chave, SSatelite Satelite) {
    CNo* n = CriaNo(Chave);
    n->Satelite.Ponteiro = Satelite.Ponteiro;
    return n;
}

CNo* CTreap::Insere(int Chave) {
    return Insere(Chave, SorteiaPrioridade());
}

CNo* CTreap::Insere(int Chave, int Prioridade) {
    PrioridadeDaVez = std::clamp(Prioridade, 0, PrioridadeMax);
    CNo* x = CArvoreBinaria::Insere(Chave);
    PrioridadeDaVez = 0;
    if (Observador == nullptr) [[likely]] {
        SobeSemContar(x);
        return x;
    }
    // Up while the heap order breaks at x's parent: each rotation lifts x one level.
    while (x->Pai != nullptr && ::Prioridade(x) > ::Prioridade(x->Pai)) {
        CNo* pai = x->Pai;
        const bool esquerdo = x == pai->FilhoEsq;
        MotivoRotacao.Linha = esquerdo ? "treap-insere.5" : "treap-insere.6";
        if (esquerdo)
            RightRotate(pai);
        else
            LeftRotate(pai);
    }
    return x;
}

void CTreap::SobeSemContar(CNo* x) {
    // The rotations of LeftRotate and RightRotate, x going up over its parent each time, with
    // the side chosen by selects rather than branches: the side is random, and a mispredicted
    // branch per rotation cost more than the rotation.
    const int px = ::Prioridade(x);
    for (CNo* p = x->Pai; p != nullptr && px > ::Prioridade(p); p = x->Pai) {
        CNo* g = p->Pai;
        const bool esq = x == p->FilhoEsq;
        CNo* b = esq ? x->FilhoDir : x->FilhoEsq; // the subtree that changes sides
        CNo*& lugarB = esq ? p->FilhoEsq : p->FilhoDir;
        CNo*& lugarP = esq ? x->FilhoDir : x->FilhoEsq;
        lugarB = b;
        if (b != nullptr)
            b->Pai = p;
        lugarP = p;
        p->Pai = x;
        x->Pai = g;
        CNo*& lugarX = g == nullptr ? Raiz : (g->FilhoEsq == p ? g->FilhoEsq : g->FilhoDir);
        lugarX = x;
    }
}

void CTreap::Deleta(CNo* x) {
    if (x == nullptr)
        return;
    x->Marcado = 0;
    if (Marcado == x)
        Marcado = nullptr;
    // Down to a leaf: the child of greater priority takes x's place each time, so the heap
    // order holds around x's path.
    while (x->FilhoEsq != nullptr || x->FilhoDir != nullptr) {
        const bool esquerdo =
            x->FilhoDir == nullptr ||
            (x->FilhoEsq != nullptr && ::Prioridade(x->FilhoEsq) >= ::Prioridade(x->FilhoDir));
        if (Observador != nullptr) [[unlikely]] {
            // The child that stays below, when there are two, is the one the step looks at.
            MotivoRotacao.Linha = esquerdo ? "treap-deleta.5" : "treap-deleta.7";
            MotivoRotacao.Outros[0] = esquerdo ? x->FilhoDir : x->FilhoEsq;
        }
        if (esquerdo)
            RightRotate(x);
        else
            LeftRotate(x);
    }
    CNo* pai = x->Pai;
    if (pai == nullptr)
        Raiz = nullptr;
    else if (pai->FilhoEsq == x)
        pai->FilhoEsq = nullptr;
    else
        pai->FilhoDir = nullptr;
    if (Observador != nullptr) [[unlikely]]
        ContaPasso(EPasso::Remove, "treap-deleta.8", x, nullptr, nullptr, x->Chave);
    LiberaNo(x);
}
