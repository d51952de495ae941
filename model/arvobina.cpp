// SPDX-License-Identifier: GPL-3.0-or-later

#include "arvobina.h"

#include "ambiente.h"
#include "geral.h"
#include "w16.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// XPos * XUnit of a scroller taken as a 16-bit value, as columns are; YPos * YUnit as a 32-bit
// one, as rows are. The products are formed in 64 bits so that a large position cannot
// overflow before the truncation.
std::int16_t DeslocX(const TScroller* s) {
    return W16(static_cast<long long>(s->XPos) * s->XUnit);
}
int DeslocY(const TScroller* s) {
    return W32(static_cast<long long>(s->YPos) * s->YUnit);
}

// A column held within 16 bits.
std::int16_t Faixa(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// What a node's drawing can touch around its box r: the box kinds draw their shadow 3 pixels
// off, widen it by a few pixels and write labels a text line below it; 32 pixels hold all that.
RECT Alcance(const RECT& r) {
    const int margem = Escala(32);
    return RECT{Faixa(r.left - margem), r.top - margem, Faixa(r.right + margem), r.bottom + margem};
}

// The rectangle holding a line's two ends.
RECT Entre(POINT a, POINT b) {
    auto limita = [](int v) { return static_cast<std::int16_t>(std::min(v, 32767)); };
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), limita(std::max(a.x, b.x) + 1),
                std::max(a.y, b.y) + 1};
}

// The node under which a new key k hangs, from the non-null o down: a key less than a node's
// goes left, any other right. The descent of an insertion that nobody listens to, with nothing
// else in its loop. Both children are asked for before the comparison picks one: the next
// node's line is on its way whichever side is taken.
CNo* PaiDaInsercao(CNo* o, std::int16_t k) {
    for (;;) {
        __builtin_prefetch(o->FilhoEsq);
        __builtin_prefetch(o->FilhoDir);
        CNo* prox = FilhoDoLado(o, o->Chave <= k);
        if (prox == nullptr)
            return o;
        o = prox;
    }
}

} // namespace

// ---- CNo --------------------------------------------------------------------------------------

void CNo::SetaCoord(int ColEsq, int ColDir, int Linha) {
    Coord.ColEsq = W16(ColEsq);
    Coord.ColDir = W16(ColDir);
    Coord.Linha = Linha;
}

void CNo::Coordenadas(RECT& r) {
    const std::int16_t esq = Coord.ColEsq;
    const std::int16_t dir = Coord.ColDir;
    // Each difference is a 16-bit value before it is halved; / truncates toward zero.
    std::int16_t col = W16(esq + W16(dir - esq) / 2);
    if (FilhoDir != nullptr && FilhoEsq == nullptr)
        col = W16(esq + W16(col - esq) / 2);
    if (FilhoEsq != nullptr && FilhoDir == nullptr)
        col = W16(col + W16(dir - col) / 2);
    Coord.Coluna = col;
    std::int16_t w = W16(W16(QtdChaves * Escala(30)) / 2);
    if (LarguraTexto > 2 * w)
        w = W16(std::min((LarguraTexto + 2 * FolgaTexto + 1) / 2, MeiaLarguraMaxima));
    r.left = W16(col - w);
    r.right = W16(col + w);
    r.top = Coord.Linha - Escala(10);
    r.bottom = Coord.Linha + Escala(10);
}

void CNo::AjustaCoordFilhos() {
    if (FilhoEsq != nullptr)
        FilhoEsq->SetaCoord(Coord.ColEsq, Coord.Coluna, Coord.Linha + Escala(40));
    if (FilhoDir != nullptr)
        FilhoDir->SetaCoord(Coord.Coluna, Coord.ColDir, Coord.Linha + Escala(40));
}

int CNo::LarguraNecessaria(HDC DC, const char* Str) {
    return LarguraDoTexto(DC, Str, Escala(16));
}

RECT CNo::CaixaVisivel(RECT r) const {
    return r;
}

void CNo::MedeTexto(HDC DC) {
    if (DC == nullptr)
        return;
    // The longest key, -32768, takes six characters and the terminator.
    char Str[10];
    *std::to_chars(Str, Str + sizeof Str - 1, Chave).ptr = '\0';
    LarguraTexto = W16(std::clamp(LarguraNecessaria(DC, Str), 0, 2 * MeiaLarguraMaxima));
}

void CNo::AjustaDevidoScroller(RECT& r, TScroller* Scroller) {
    const std::int16_t dx = DeslocX(Scroller);
    const int dy = DeslocY(Scroller);
    r.left = W16(r.left - dx);
    r.right = W16(r.right - dx);
    r.top = W32(static_cast<long long>(r.top) - dy);
    r.bottom = W32(static_cast<long long>(r.bottom) - dy);
}

void CNo::DesenhaNo(HDC DC, const char* Str, RECT r) {
    const COLORREF texto = Marcado ? Ambiente->CorBinariaF : Ambiente->CorBinariaT;
    const COLORREF fundo = Marcado ? Ambiente->CorBinariaT : Ambiente->CorBinariaF;
    MostraTexto(DC, Str, r.left, r.top, r.right, r.bottom, texto, Escala(16), 1, fundo);
}

void CNo::Mostra(HDC DC, TScroller* Scroller) {
    RECT r;
    Coordenadas(r); // the column, and the box as the last measure made it
    std::int16_t dx = 0;
    int dy = 0;
    if (Scroller != nullptr) {
        dx = DeslocX(Scroller);
        dy = DeslocY(Scroller);
    }
    // However wide its text, a box reaches at most MeiaLarguraMaxima from its column: a node
    // that could not touch the surface even so is neither measured nor drawn (its text is not
    // even written), and keeps its last measure. The reach covers what every kind draws around
    // its box (shadow, widened boxes, the "0"/"1" labels).
    const RECT maior =
        Alcance(RECT{Faixa(Coord.Coluna - MeiaLarguraMaxima - dx), W32(r.top - 1LL * dy),
                     Faixa(Coord.Coluna + MeiaLarguraMaxima - dx), W32(r.bottom - 1LL * dy)});
    if (RectVisible(DC, &maior)) {
        MedeTexto(DC);
        Coordenadas(r);
        if (Scroller != nullptr)
            AjustaDevidoScroller(r, Scroller);
        const RECT alcance = Alcance(r);
        if (RectVisible(DC, &alcance)) {
            // The longest key, -32768, takes six characters and the terminator.
            char Str[10];
            *std::to_chars(Str, Str + sizeof Str - 1, Chave).ptr = '\0';
            DesenhaNo(DC, Str, r);
        }
    }
    if (Pai != nullptr) {
        // From the bottom centre of the parent's box, where its last drawing put it, to the top
        // centre of this box, with whatever pen the surface holds.
        const int meia = Escala(10);
        const POINT de{W16(W16(Pai->Coord.Coluna) - dx),
                       W32(static_cast<long long>(Pai->Coord.Linha) + meia - dy)};
        const POINT ate{W16(W16(Coord.Coluna) - dx),
                        W32(static_cast<long long>(Coord.Linha) - meia - dy)};
        const RECT aresta = Entre(de, ate);
        if (RectVisible(DC, &aresta)) {
            const CCanetaAresta caneta(DC);
            MoveTo(DC, de.x, de.y);
            LineTo(DC, ate.x, ate.y);
        }
    }
    AjustaCoordFilhos();
}

int CNo::CursorContido(int x, int y) {
    RECT r;
    Coordenadas(r);
    return PtInRect(&r, POINT{W16(x), y}) ? 1 : 0;
}

int CNo::EFolha() const {
    return FilhoEsq == nullptr && FilhoDir == nullptr ? 1 : 0;
}
int CNo::TemEsq() const {
    return FilhoEsq != nullptr ? 1 : 0;
}
int CNo::TemDir() const {
    return FilhoDir != nullptr ? 1 : 0;
}

// ---- CArvoreBinaria ---------------------------------------------------------------------------

CNo* CArvoreBinaria::Insere(int Chave) {
    CNo* n = CriaNo(Chave);
    if (Raiz == nullptr) {
        Raiz = n;
        if (Observador != nullptr) [[unlikely]]
            ContaPasso(EPasso::Liga, "abb-insere.3", n, nullptr, nullptr, n->Chave);
        return n;
    }
    // Not Busca: that descent stops at an equal key, and hanging the new node there would cut
    // off the equal node's right subtree. An equal key goes right like any greater one.
    const std::int16_t k = W16(Chave);
    if (Observador == nullptr) [[likely]] {
        CNo* o = PaiDaInsercao(Raiz, k);
        (o->Chave > k ? o->FilhoEsq : o->FilhoDir) = n;
        n->Pai = o;
        return n;
    }
    // The same descent, telling each comparison.
    CNo* o = Raiz;
    for (;;) {
        const int lado = o->Chave > k ? -1 : 1;
        SPasso p;
        p.Tipo = EPasso::Compara;
        p.Nos[0] = o;
        p.Chave = k;
        p.Lado = lado;
        p.Linha = lado < 0 ? "abb-insere.6" : "abb-insere.9";
        ContaPasso(p);
        CNo*& filho = lado < 0 ? o->FilhoEsq : o->FilhoDir;
        if (filho == nullptr) {
            filho = n;
            break;
        }
        o = filho;
    }
    n->Pai = o;
    SPasso p;
    p.Tipo = EPasso::Liga;
    p.Nos[0] = n;
    p.Nos[1] = o;
    p.Chave = k;
    p.Lado = n == o->FilhoEsq ? -1 : 1;
    p.Linha = p.Lado < 0 ? "abb-insere.7" : "abb-insere.10";
    ContaPasso(p);
    return n;
}

void CArvoreBinaria::Deleta(int Chave) {
    // One search, told once: the node it ends at is deleted when it holds the key.
    if (Raiz == nullptr) {
        if (Observador != nullptr) [[unlikely]]
            ContaResultado(nullptr, Chave, false, "abb-busca.9");
        return;
    }
    CNo* n = Busca(Raiz, Chave);
    if (n->Chave == W16(Chave))
        Deleta(n);
}

void CArvoreBinaria::Deleta(CNo* x) {
    if (x == nullptr)
        return;
    x->Marcado = 0;
    // The flag of x is gone, so the tree no longer names it as marked either.
    if (Marcado == x)
        Marcado = nullptr;
    CNo* a = x;
    if (x->FilhoEsq != nullptr && x->FilhoDir != nullptr) {
        // Only the key moves; x keeps its satellite data and its place.
        a = SucessorContado(x, "abb-deleta.4", "abb-deleta.5");
        const std::int16_t antiga = x->Chave;
        x->Chave = a->Chave;
        if (Observador != nullptr) [[unlikely]] {
            SPasso p;
            p.Tipo = EPasso::Substitui;
            p.Nos[0] = x;
            p.Nos[1] = a;
            p.Chave = antiga;
            p.Valor = a->Chave;
            p.Caso = 3;
            p.Linha = "abb-deleta.6";
            ContaPasso(p);
        }
    }
    CNo* f = a->FilhoDir != nullptr ? a->FilhoDir : a->FilhoEsq;
    if (f != nullptr)
        f->Pai = a->Pai;
    if (a->Pai == nullptr)
        Raiz = f;
    else if (a == a->Pai->FilhoEsq)
        a->Pai->FilhoEsq = f;
    else
        a->Pai->FilhoDir = f;
    if (Observador != nullptr) [[unlikely]] {
        SPasso p;
        p.Tipo = EPasso::Remove;
        p.Nos[0] = a;
        p.Nos[1] = f;
        p.Chave = a->Chave;
        // The case of the node as it came to the removal: the one with two children is case 3.
        p.Caso = a != x ? 3 : (f != nullptr ? 2 : 1);
        p.Linha = "abb-deleta.8";
        ContaPasso(p);
    }
    // The successor's node may be the marked one.
    LiberaNo(a);
}

void CArvoreBinaria::PreOrderMostra(HDC DC, CNo* x) {
    // Node, left subtree, right subtree, with an explicit stack: a node is drawn only after its
    // parent, whose drawing gave it its cell.
    if (x == nullptr)
        return;
    std::vector<CNo*> pilha{x};
    while (!pilha.empty()) {
        CNo* n = pilha.back();
        pilha.pop_back();
        n->Mostra(DC, nullptr);
        if (n->FilhoDir != nullptr)
            pilha.push_back(n->FilhoDir);
        if (n->FilhoEsq != nullptr)
            pilha.push_back(n->FilhoEsq);
    }
}

CNo* CArvoreBinaria::CriaNo(int Chave) {
    if (EsteTipo<CArvoreBinaria>())
        return NovoNo<CNo>(Chave);
    return new CNo(Chave);
}

CNo* CArvoreBinaria::CriaNo(int Chave, SSatelite Satelite) {
    if (EsteTipo<CArvoreBinaria>())
        return NovoNo<CNo>(Chave, Satelite);
    return new CNo(Chave, Satelite);
}

CNo* CArvoreBinaria::PreOrderCursorContido(int x, int y, CNo* No) {
    if (No == nullptr)
        return nullptr;
    std::vector<CNo*> pilha{No};
    while (!pilha.empty()) {
        CNo* n = pilha.back();
        pilha.pop_back();
        if (n->CursorContido(x, y))
            return n;
        if (n->FilhoDir != nullptr)
            pilha.push_back(n->FilhoDir);
        if (n->FilhoEsq != nullptr)
            pilha.push_back(n->FilhoEsq);
    }
    return nullptr;
}

int CArvoreBinaria::EstaContido(int Chave) {
    if (Raiz == nullptr) {
        if (Observador != nullptr) [[unlikely]]
            ContaResultado(nullptr, Chave, false, "abb-busca.9");
        return 0;
    }
    return Busca(Raiz, Chave)->Chave == W16(Chave) ? 1 : 0;
}

void CArvoreBinaria::Marca(HDC DC, int Chave, TScroller* Scroller) {
    if (Raiz == nullptr)
        return;
    // The search that found the key has been told already.
    CNo* x = Desce<false>(Raiz, W16(Chave));
    x->Marcado = 1;
    Marcado = x;
    x->Mostra(DC, Scroller);
}

CArvoreBinaria::~CArvoreBinaria() {
    LimpaTudo(Raiz);
    // The pool's memory goes with it: a node it still counts was lost from the tree without a
    // release, which with plain new the leak check would have reported.
    assert(Pool.NosVivos() == 0);
}

CNo* CArvoreBinaria::Busca(CNo* x, int Chave) {
    // Two copies of one descent: the one that nobody listens to tests nothing more.
    if (Observador != nullptr) [[unlikely]]
        return Desce<true>(x, W16(Chave));
    return Desce<false>(x, W16(Chave));
}

template <bool Contar>
CNo* CArvoreBinaria::Desce(CNo* x, std::int16_t k) {
    for (;;) {
        if (x->Chave == k) {
            if constexpr (Contar)
                ContaResultado(x, k, true, "abb-busca.4");
            return x;
        }
        const int lado = k < x->Chave ? -1 : 1;
        if constexpr (Contar) {
            SPasso p;
            p.Tipo = EPasso::Compara;
            p.Nos[0] = x;
            p.Chave = k;
            p.Lado = lado;
            p.Linha = lado < 0 ? "abb-busca.6" : "abb-busca.8";
            ContaPasso(p);
        }
        // A branch here, not the mask of the insertion: a search that guesses its way runs
        // ahead into the next node's line while the comparison is still waiting for its key.
        CNo* prox = lado < 0 ? x->FilhoEsq : x->FilhoDir;
        if (prox == nullptr) {
            if constexpr (Contar)
                ContaResultado(x, k, false, "abb-busca.9");
            return x;
        }
        x = prox;
    }
}

void CArvoreBinaria::ContaPasso(const SPasso& Passo) {
    Observador->Passo(*this, Passo);
}

void CArvoreBinaria::ContaPasso(EPasso Tipo, const char* Linha, const CNo* A, const CNo* B,
                                const CNo* C, int Chave, int Valor) {
    SPasso p;
    p.Tipo = Tipo;
    p.Nos[0] = A;
    p.Nos[1] = B;
    p.Nos[2] = C;
    p.Chave = Chave;
    p.Valor = Valor;
    p.Linha = Linha;
    Observador->Passo(*this, p);
}

void CArvoreBinaria::ContaResultado(const CNo* No, int Chave, bool Achou, const char* Linha) {
    ContaPasso(Achou ? EPasso::Encontrado : EPasso::Ausente, Linha, No, nullptr, nullptr,
               W16(Chave));
}

CNo* CArvoreBinaria::SucessorContado(CNo* x, const char* LinhaDir, const char* LinhaEsq) {
    if (Observador == nullptr)
        return Sucessor(x);
    CNo* y = x->FilhoDir;
    SPasso p;
    p.Tipo = EPasso::Sucessor;
    p.Chave = x->Chave;
    p.Lado = 1;
    p.Linha = LinhaDir;
    for (;;) {
        p.Nos[0] = y;
        p.Valor = y->FilhoEsq == nullptr ? 1 : 0;
        ContaPasso(p);
        if (y->FilhoEsq == nullptr)
            return y;
        y = y->FilhoEsq;
        p.Lado = -1;
        p.Linha = LinhaEsq;
    }
}

CNo* CArvoreBinaria::Minimo(CNo* x) {
    while (x->FilhoEsq != nullptr)
        x = x->FilhoEsq;
    return x;
}

CNo* CArvoreBinaria::Maximo(CNo* x) {
    while (x->FilhoDir != nullptr)
        x = x->FilhoDir;
    return x;
}

CNo* CArvoreBinaria::Sucessor(CNo* x) {
    return Minimo(x->FilhoDir);
}

void CArvoreBinaria::Desmarca(HDC DC, TScroller* Scroller) {
    if (Marcado == nullptr)
        return;
    Marcado->Marcado = 0;
    Marcado->Mostra(DC, Scroller);
    Marcado = nullptr;
}

void CArvoreBinaria::MarcaApontado(HDC DC, int x, int y, TScroller* Scroller) {
    // Client coordinates to drawing coordinates.
    const int dx = Scroller != nullptr ? DeslocX(Scroller) : 0;
    const int dy = Scroller != nullptr ? DeslocY(Scroller) : 0;
    CNo* No = PreOrderCursorContido(W16(x + dx), W32(static_cast<long long>(y) + dy), Raiz);
    if (No == nullptr)
        return;
    if (Marcado != nullptr)
        Desmarca(DC, Scroller);
    Marcado = No;
    No->Marcado = 1;
    No->Mostra(DC, Scroller);
}

void CArvoreBinaria::Mostra(HDC DC, RECT r) {
    if (Raiz == nullptr)
        return;
    Raiz->SetaCoord(r.left, r.right, W32(static_cast<long long>(r.top) + Escala(25)));
    PreOrderMostra(DC, Raiz);
}

void CArvoreBinaria::LimpaTudo(CNo* x) {
    // Children before their parent, left subtree before right: the reverse of the order node,
    // right, left. The nodes are gathered first, so no node is read after its release.
    if (x == nullptr)
        return;
    std::vector<CNo*> ordem;
    std::vector<CNo*> pilha{x};
    while (!pilha.empty()) {
        CNo* n = pilha.back();
        pilha.pop_back();
        ordem.push_back(n);
        if (n->FilhoEsq != nullptr)
            pilha.push_back(n->FilhoEsq);
        if (n->FilhoDir != nullptr)
            pilha.push_back(n->FilhoDir);
    }
    for (auto it = ordem.rbegin(); it != ordem.rend(); ++it)
        DestroiNo(*it);
}

void CArvoreBinaria::LiberaNo(CNo* No) {
    if (No == nullptr)
        return;
    if (Marcado == No)
        Marcado = nullptr;
    DestroiNo(No);
}

void CArvoreBinaria::LeftRotate(CNo* x) {
    if (x == nullptr || x->FilhoDir == nullptr)
        return;
    CNo* y = x->FilhoDir;
    x->FilhoDir = y->FilhoEsq;
    if (y->FilhoEsq != nullptr)
        y->FilhoEsq->Pai = x;
    y->Pai = x->Pai;
    if (x->Pai == nullptr)
        Raiz = y;
    else if (x == x->Pai->FilhoEsq)
        x->Pai->FilhoEsq = y;
    else
        x->Pai->FilhoDir = y;
    y->FilhoEsq = x;
    x->Pai = y;
    if (Observador != nullptr) [[unlikely]]
        ContaRotacao(EPasso::RotacionaEsq, x, y);
}

void CArvoreBinaria::RightRotate(CNo* x) {
    if (x == nullptr || x->FilhoEsq == nullptr)
        return;
    CNo* y = x->FilhoEsq;
    x->FilhoEsq = y->FilhoDir;
    if (y->FilhoDir != nullptr)
        y->FilhoDir->Pai = x;
    y->Pai = x->Pai;
    if (x->Pai == nullptr)
        Raiz = y;
    else if (x == x->Pai->FilhoEsq)
        x->Pai->FilhoEsq = y;
    else
        x->Pai->FilhoDir = y;
    y->FilhoDir = x;
    x->Pai = y;
    if (Observador != nullptr) [[unlikely]]
        ContaRotacao(EPasso::RotacionaDir, x, y);
}

void CArvoreBinaria::ContaRotacao(EPasso Tipo, const CNo* x, const CNo* y) {
    SPasso p = MotivoRotacao;
    MotivoRotacao = SPasso{};
    p.Tipo = Tipo;
    p.Nos[0] = x;
    p.Nos[1] = y;
    p.Nos[2] = nullptr;
    p.Chave = x->Chave;
    if (p.Linha == nullptr)
        p.Linha = Tipo == EPasso::RotacionaEsq ? "rotacao-esq.9" : "rotacao-dir.9";
    ContaPasso(p);
}
