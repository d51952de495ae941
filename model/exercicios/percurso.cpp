// SPDX-License-Identifier: GPL-3.0-or-later

// "Percurso": the nodes in one of the four orders, graded click by click.
#include "exercicio_interno.h"

#include <deque>
#include <memory>

namespace exercicio {
namespace {

// Builds a tree from keys inserted in the order drawn, lists its keys in one of four traversal
// orders and grades the student's list against that one from the start. GeraPercurso draws the
// keys and the order; MontaPercurso then makes the tree, its text and the model list, walking the
// tree with a stack or a queue. Grading and the printed answer read e.Modelo.Ordem, so
// MontaPercurso must run before them.
std::vector<int> Ordem(CNo* raiz, EOrdemPercurso o) {
    std::vector<int> chaves;
    switch (o) {
    case EOrdemPercurso::PreOrdem:
        for (const CNo* n : PreOrdem(raiz))
            chaves.push_back(n->Chave);
        break;
    case EOrdemPercurso::EmOrdem: {
        std::vector<CNo*> pilha;
        // The stack holds nodes whose left side is still being visited. For 5 with children 3 and
        // 8 it stacks 5 and 3, takes 3, takes 5, then moves to 8: 3, 5, 8.
        for (CNo* n = raiz; n != nullptr || !pilha.empty();) {
            for (; n != nullptr; n = n->FilhoEsq)
                pilha.push_back(n);
            n = pilha.back();
            pilha.pop_back();
            chaves.push_back(n->Chave);
            n = n->FilhoDir;
        }
        break;
    }
    case EOrdemPercurso::PosOrdem: {
        // Node, right, left, reversed.
        std::vector<CNo*> pilha;
        if (raiz != nullptr)
            pilha.push_back(raiz);
        while (!pilha.empty()) {
            CNo* n = pilha.back();
            pilha.pop_back();
            // Inserting at the front does the reversing. The right child is pushed last and so
            // popped first: 5, 8, 3 are visited and the list becomes 3, 8, 5.
            chaves.insert(chaves.begin(), n->Chave);
            if (n->FilhoEsq != nullptr)
                pilha.push_back(n->FilhoEsq);
            if (n->FilhoDir != nullptr)
                pilha.push_back(n->FilhoDir);
        }
        break;
    }
    case EOrdemPercurso::Nivel: {
        std::deque<CNo*> fila;
        if (raiz != nullptr)
            fila.push_back(raiz);
        while (!fila.empty()) {
            CNo* n = fila.front();
            fila.pop_front();
            chaves.push_back(n->Chave);
            // Left before right, so each level comes out from left to right.
            for (CNo* f : {n->FilhoEsq, n->FilhoDir})
                if (f != nullptr)
                    fila.push_back(f);
        }
        break;
    }
    }
    return chaves;
}

} // namespace

void GeraPercurso(CSorteio& s, SExercicio& e) {
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade);
    e.Chaves = s.Chaves(n);
    // The cast relies on the four orders being numbered 0 to 3.
    e.Ordem = static_cast<EOrdemPercurso>(s.Ate(4));
    MontaPercurso(e);
}

void MontaPercurso(SExercicio& e) {
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(e.Codigo.Arvore, 2));
    for (const int c : e.Chaves)
        arvore->Insere(c);
    e.Arvore = EscreveArvore(*arvore);
    e.Modelo.Ordem = Ordem(arvore->Raiz, e.Ordem);
    e.Enunciado =
        Tx(QT_TRANSLATE_NOOP("Exercicios", "Clique nos nós %1."), {Tx(TituloDaOrdem(e.Ordem))});
    e.EnunciadoImpresso = Tx(QT_TRANSLATE_NOOP("Exercicios", "Escreva as chaves dos nós %1."),
                             {Tx(TituloDaOrdem(e.Ordem))});
}

SCorrecao CorrigePercurso(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    const std::vector<int>& m = e.Modelo.Ordem;
    for (std::size_t i = 0; i < r.Ordem.size(); ++i) {
        // The first mismatch ends the grading. The length test comes first, so m[i] is never read
        // past the end. With model 3, 5, 8 and answer 3, 8, Erro is 1 and the text says the 2nd
        // node is 5, not 8.
        if (i >= m.size() || r.Ordem[i] != m[i]) {
            c.Erro = static_cast<int>(i);
            c.Explicacao =
                i >= m.size()
                    ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: a árvore tem só %1 nós."),
                         {std::to_string(m.size())})
                    : Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: o %1º nó %2 é %3, não %4."),
                         {std::to_string(i + 1), Tx(TituloDaOrdem(e.Ordem)), std::to_string(m[i]),
                          std::to_string(r.Ordem[i])});
            return c;
        }
    }
    // A correct but short list is reported as incomplete, not wrong, which lets the answer be
    // graded after each click.
    if (r.Ordem.size() < m.size()) {
        c.Incompleta = true;
        const std::size_t faltam = m.size() - r.Ordem.size();
        c.Explicacao = faltam == 1
                           ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Até aqui, certo; falta 1 nó."))
                           : Tx(QT_TRANSLATE_NOOP("Exercicios", "Até aqui, certo; faltam %1 nós."),
                                {std::to_string(faltam)});
        return c;
    }
    c.Certa = true;
    c.Explicacao = Veredito(true, Lista(m));
    return c;
}

std::string RespostaPercurso(const SExercicio& e) {
    return Lista(e.Modelo.Ordem) + ".";
}

} // namespace exercicio
