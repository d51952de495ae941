// SPDX-License-Identifier: GPL-3.0-or-later

// "Empresta ou junta?": a B-tree deletion whose descent is about to enter a child with only
// t - 1 keys, before anything in the tree changed. The choices are the three the algorithm
// knows; a borrowing from the other sibling, when that sibling too can lend, also counts.
#include "exercicio_interno.h"

#include "btree.h"

#include <algorithm>
#include <memory>

namespace exercicio {
namespace {

std::string ChavesDoNo(const CNoBTree* b) {
    std::string texto;
    for (int i = 0; b != nullptr && i < b->QtdChaves; ++i)
        texto += (i == 0 ? "" : " | ") + std::to_string(b->ChaveAt(i));
    return "[" + texto + "]";
}

// The first child with t - 1 keys the descent meets, its siblings' key counts, and what the
// tree did about it; Achou false when the descent met none, or changed the tree before it.
struct CPoucas : CObservadorPassos {
    bool Achou = false, Mudou = false, Decidido = false;
    std::string Filho, Esquerdo, Direito;
    int ChavesEsq = -1, ChavesDir = -1; // -1: no such sibling
    EPasso Feito = EPasso::Junta;
    int Desce = 0, Sobe = 0; // the keys of the borrowing or of the merge
    void Passo(const CArvoreBinaria&, const SPasso& p) override {
        if (Decidido || Mudou)
            return;
        if (!Achou) {
            if (p.Tipo == EPasso::PoucasChaves) {
                Achou = true;
                const auto* filho = static_cast<const CNoBTree*>(p.Nos[0]);
                const auto* pai = static_cast<const CNoBTree*>(p.Nos[1]);
                Filho = ChavesDoNo(filho);
                for (int i = 0; pai != nullptr && i <= pai->QtdChaves; ++i)
                    if (pai->Filhos[i] == filho) {
                        if (i > 0) {
                            ChavesEsq = pai->Filhos[i - 1]->QtdChaves;
                            Esquerdo = ChavesDoNo(pai->Filhos[i - 1]);
                        }
                        if (i < pai->QtdChaves) {
                            ChavesDir = pai->Filhos[i + 1]->QtdChaves;
                            Direito = ChavesDoNo(pai->Filhos[i + 1]);
                        }
                    }
            } else if (p.Tipo != EPasso::Compara) {
                Mudou = true;
            }
            return;
        }
        if (p.Tipo == EPasso::EmprestaEsq || p.Tipo == EPasso::EmprestaDir ||
            p.Tipo == EPasso::Junta) {
            Decidido = true;
            Feito = p.Tipo;
            Desce = p.Valor;
            Sobe = p.Valor2;
        }
    }
};

} // namespace

void GeraEmpresta(CSorteio& s, SExercicio& e) {
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade);
    e.Grau = e.Codigo.Dificuldade == EDificuldade::Dificil ? 3 : 2;
    // K: the first key, in the order drawn, whose deletion meets such a child at once; when no
    // key of the tree does (every child on the way has keys to spare), other keys.
    for (int tentativa = 0; tentativa < 50; ++tentativa) {
        e.Chaves = s.Chaves(n);
        std::vector<int> candidatas = e.Chaves;
        for (int i = static_cast<int>(candidatas.size()) - 1; i > 0; --i)
            std::swap(candidatas[static_cast<std::size_t>(i)],
                      candidatas[static_cast<std::size_t>(s.Ate(i + 1))]);
        for (const int k : candidatas) {
            e.Chave = k;
            MontaEmpresta(e);
            if (!e.Opcoes.empty())
                return;
        }
    }
}

void MontaEmpresta(SExercicio& e) {
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(ETipoArvore::BTree, e.Grau));
    for (const int c : e.Chaves)
        arvore->Insere(c);
    e.Arvore = EscreveArvore(*arvore);
    e.Opcoes.clear();
    CPoucas poucas;
    arvore->Observador = &poucas;
    arvore->Deleta(e.Chave);
    arvore->Observador = nullptr;
    if (!poucas.Achou || poucas.Mudou || !poucas.Decidido)
        return;
    for (const EPasso t : {EPasso::EmprestaEsq, EPasso::EmprestaDir, EPasso::Junta})
        e.Opcoes.push_back({false, t, 0, 0});
    e.Modelo.Opcao = poucas.Feito == EPasso::EmprestaEsq   ? 0
                     : poucas.Feito == EPasso::EmprestaDir ? 1
                                                           : 2;
    // Modelo.No and Lado keep the siblings' key counts for the grader (-1: no such sibling).
    e.Modelo.No = poucas.ChavesEsq;
    e.Modelo.Lado = poucas.ChavesDir;
    e.Enunciado = Tx(
        QT_TRANSLATE_NOOP("Exercicios", "Deletando a chave %1, a descida vai entrar no filho %2, "
                                        "que tem só t − 1 = %3. O que se faz antes de descer: "
                                        "empresta do irmão à esquerda, empresta do irmão à "
                                        "direita, ou junta?"),
        {std::to_string(e.Chave), poucas.Filho,
         Quantos(static_cast<long long>(e.Grau - 1), QT_TRANSLATE_NOOP("Exercicios", "%1 chave"),
                 QT_TRANSLATE_NOOP("Exercicios", "%1 chaves"))});
    const std::string esquerdo =
        poucas.ChavesEsq < 0
            ? Tx(QT_TRANSLATE_NOOP("Exercicios", "não há irmão à esquerda"))
            : Tx(QT_TRANSLATE_NOOP("Exercicios", "o irmão à esquerda %1 tem %2"),
                 {poucas.Esquerdo, Quantos(static_cast<long long>(poucas.ChavesEsq),
                                           QT_TRANSLATE_NOOP("Exercicios", "%1 chave"),
                                           QT_TRANSLATE_NOOP("Exercicios", "%1 chaves"))});
    const std::string direito =
        poucas.ChavesDir < 0
            ? Tx(QT_TRANSLATE_NOOP("Exercicios", "não há irmão à direita"))
            : Tx(QT_TRANSLATE_NOOP("Exercicios", "o irmão à direita %1 tem %2"),
                 {poucas.Direito, Quantos(static_cast<long long>(poucas.ChavesDir),
                                          QT_TRANSLATE_NOOP("Exercicios", "%1 chave"),
                                          QT_TRANSLATE_NOOP("Exercicios", "%1 chaves"))});
    switch (poucas.Feito) {
    case EPasso::EmprestaEsq:
    case EPasso::EmprestaDir:
        e.ProximoPasso =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 e %2: %3 desce do pai e %4 sobe do irmão"),
               {esquerdo, direito, std::to_string(poucas.Desce), std::to_string(poucas.Sobe)});
        break;
    default:
        e.ProximoPasso =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 e %2, nenhum pode emprestar: o filho, a chave "
                                               "%3 do pai e um irmão viram um só nó"),
               {esquerdo, direito, std::to_string(poucas.Desce)});
        break;
    }
}

SCorrecao CorrigeEmpresta(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    if (e.Modelo.Opcao < 0 || e.Modelo.Opcao >= static_cast<int>(e.Opcoes.size()))
        return c;
    const int t = e.Grau;
    // A sibling with t keys or more can lend; the program asks the left one first.
    const bool podeEsq = e.Modelo.No >= t, podeDir = e.Modelo.Lado >= t;
    const bool outra = (r.Opcao == 0 && podeEsq) || (r.Opcao == 1 && podeDir);
    c.Certa = r.Opcao == e.Modelo.Opcao || outra;
    const std::string certa = e.Modelo.Opcao >= 0 &&
                                      e.Modelo.Opcao < static_cast<int>(e.Opcoes.size())
                                  ? TextoDaOpcao(e.Opcoes[static_cast<std::size_t>(e.Modelo.Opcao)])
                                  : std::string();
    if (c.Certa && r.Opcao != e.Modelo.Opcao)
        c.Explicacao =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: esse irmão também pode emprestar; o "
                                               "programa faz \"%1\" (%2)."),
               {certa, e.ProximoPasso});
    else
        c.Explicacao = c.Certa ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: \"%1\", pois %2."),
                                    {certa, e.ProximoPasso})
                               : Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: \"%1\", pois %2."),
                                    {certa, e.ProximoPasso});
    return c;
}

} // namespace exercicio
