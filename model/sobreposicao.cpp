// SPDX-License-Identifier: GPL-3.0-or-later

#include "sobreposicao.h"

#include "btree.h"

#include <algorithm>
#include <climits>

std::vector<RECT> CaixasDesenhadas(CArvoreBinaria& arvore) {
    std::vector<RECT> caixas;
    // An explicit stack: a chain of 30,000 nodes is deeper than the call stack likes.
    std::vector<CNo*> pilha;
    if (arvore.Raiz != nullptr)
        pilha.push_back(arvore.Raiz);
    while (!pilha.empty()) {
        CNo* no = pilha.back();
        pilha.pop_back();
        RECT r;
        no->Coordenadas(r);
        caixas.push_back(no->CaixaVisivel(r));
        if (auto* b = dynamic_cast<CNoBTree*>(no)) {
            if (b->Folha == 0)
                for (int i = 0; i <= b->QtdChaves; ++i)
                    if (b->Filhos[i] != nullptr)
                        pilha.push_back(b->Filhos[i]);
            continue;
        }
        if (no->FilhoEsq != nullptr)
            pilha.push_back(no->FilhoEsq);
        if (no->FilhoDir != nullptr)
            pilha.push_back(no->FilhoDir);
    }
    return caixas;
}

namespace {

// Boxes sorted by left edge: some box starts before the right edge of an earlier one.
bool SobrepoeNaLinha(const std::vector<RECT>& linha) {
    int direita = INT_MIN;
    for (const RECT& r : linha) {
        if (r.left < direita)
            return true;
        direita = std::max<int>(direita, r.right);
    }
    return false;
}

// Two rows that share some height, each sorted by left edge: a box of one starts before the
// right edge of an earlier box of the other.
bool SobrepoemEntreLinhas(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    int direitaA = INT_MIN, direitaB = INT_MIN;
    std::size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (j == b.size() || (i < a.size() && a[i].left <= b[j].left)) {
            if (a[i].left < direitaB)
                return true;
            direitaA = std::max<int>(direitaA, a[i++].right);
        } else {
            if (b[j].left < direitaA)
                return true;
            direitaB = std::max<int>(direitaB, b[j++].right);
        }
    }
    return false;
}

} // namespace

bool CaixasSeSobrepoem(std::vector<RECT> caixas) {
    // Rows of boxes with the same top, each sorted by left edge; a sweep of each row and of each
    // pair of rows close enough to share height stays near linear even for a long chain, where
    // every box lies over the next.
    std::sort(caixas.begin(), caixas.end(), [](const RECT& a, const RECT& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    struct Linha {
        std::vector<RECT> caixas;
        int fundo = INT_MIN;
    };
    std::vector<Linha> linhas;
    for (const RECT& r : caixas) {
        if (r.right <= r.left || r.bottom <= r.top)
            continue;
        if (linhas.empty() || linhas.back().caixas.front().top != r.top)
            linhas.emplace_back();
        linhas.back().caixas.push_back(r);
        linhas.back().fundo = std::max<int>(linhas.back().fundo, r.bottom);
    }
    for (std::size_t a = 0; a < linhas.size(); ++a) {
        if (SobrepoeNaLinha(linhas[a].caixas))
            return true;
        for (std::size_t b = a + 1;
             b < linhas.size() && linhas[b].caixas.front().top < linhas[a].fundo; ++b)
            if (SobrepoemEntreLinhas(linhas[a].caixas, linhas[b].caixas))
                return true;
    }
    return false;
}
