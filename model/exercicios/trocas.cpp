// SPDX-License-Identifier: GPL-3.0-or-later

// The heap by hand, "Insira K" and "Extraia o mínimo": the student clicks, in order, the keys the
// moving key is exchanged with, as the program's own sift up or sift down does them.
#include "exercicio_interno.h"

#include "heap.h"

#include <memory>

namespace exercicio {
namespace {

// The keys `movida` is exchanged with by the sifts of the operation (the deletion's move of the
// last key into the root's place is no exchange the student clicks).
struct CTrocas : CObservadorPassos {
    // Must be set before the observer is attached, since each recorded exchange is read against
    // it.
    int Movida = 0;
    std::vector<int> Com;
    // Lets through the exchanges that have a side and two nodes. Lado 0 marks the move the student
    // doesn't click, so it is dropped here rather than after the fact.
    void Passo(const CArvoreBinaria&, const SPasso& p) override {
        if (p.Tipo != EPasso::Troca || p.Lado == 0 || p.Nos[0] == nullptr || p.Nos[1] == nullptr)
            return;
        // Records the partner, whichever of the two nodes holds it, so it makes no difference on
        // which side of the exchange the step is reported. With Movida 12 and nodes holding 12 and
        // 7, either order gives 7.
        Com.push_back(p.Nos[0]->Chave == Movida ? p.Nos[1]->Chave : p.Nos[0]->Chave);
    }
};

// The last key in level order, the one the extraction moves to the root.
int UltimaChave(const CArvoreBinaria& arvore) {
    // Walks the tree breadth first, with the vector as the queue. Null children are queued too and
    // skipped when reached, and an empty tree gives 0.
    std::vector<const CNo*> fila{arvore.Raiz};
    int ultima = 0;
    // An index is used because push_back inside the loop may reallocate the vector, which would
    // invalidate an iterator.
    for (std::size_t i = 0; i < fila.size(); ++i)
        if (const CNo* n = fila[i]) {
            // Overwritten at each node visited, so the value left at the end belongs to the
            // deepest level's rightmost node.
            ultima = n->Chave;
            fila.push_back(n->FilhoEsq);
            fila.push_back(n->FilhoDir);
        }
    return ultima;
}

} // namespace

// Draws the keys and leaves the rest to MontaTrocas. An extraction works on a heap of n keys; an
// insertion starts from n - 1, so that the new key brings it to n.
void GeraTrocas(CSorteio& s, SExercicio& e) {
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade);
    // The 20 spare keys are further candidates for K. With n = 8, 28 keys are asked for: 7 build
    // the heap and the 21 from index 7 on can be tried.
    std::vector<int> chaves = s.Chaves(n + 20);
    e.Chaves.assign(chaves.begin(), chaves.begin() + (n - 1));
    if (e.Codigo.Tipo == ETipoExercicio::Extraia) {
        e.Chaves.push_back(chaves[static_cast<std::size_t>(n - 1)]);
        MontaTrocas(e);
        return;
    }
    // K: the first of the other keys, in the order drawn, that climbs at least one level.
    for (std::size_t i = static_cast<std::size_t>(n - 1); i < chaves.size(); ++i) {
        e.Chave = chaves[i];
        MontaTrocas(e);
        // Each try overwrites the tree, the model and the texts, so nothing of a rejected
        // candidate remains. If no candidate climbs, the last one stays with an empty model, which
        // CorrigeTrocas accepts as zero exchanges.
        if (!e.Modelo.Ordem.empty())
            return;
    }
}

// Derives the tree, the model answer and both texts from e.Chaves and the type. An insertion also
// needs e.Chave set beforehand; an extraction fills it in here.
void MontaTrocas(SExercicio& e) {
    CHeap arvore;
    for (const int c : e.Chaves)
        arvore.Insere(c);
    // Written before the operation runs, so the exercise shows the heap as the student must find
    // it.
    e.Arvore = EscreveArvore(arvore);
    CTrocas trocas;
    const bool extrai = e.Codigo.Tipo == ETipoExercicio::Extraia;
    // Has to be read before Deleta, which changes which key is last.
    trocas.Movida = extrai ? UltimaChave(arvore) : e.Chave;
    // From here on both types keep the moving key in e.Chave, where CorrigeTrocas looks for it.
    if (extrai)
        e.Chave = trocas.Movida;
    // Attached after the heap is built; earlier, the exchanges of the building insertions would
    // end up in the model answer too.
    arvore.Observador = &trocas;
    if (extrai)
        arvore.Deleta(arvore.Raiz);
    else
        arvore.Insere(e.Chave);
    arvore.Observador = nullptr;
    e.Modelo.Ordem = trocas.Com;
    const std::string k = std::to_string(e.Chave);
    e.Enunciado =
        extrai ? Tx(QT_TRANSLATE_NOOP("Exercicios",
                                      "Extraia o mínimo: a raiz sai e a última chave, %1, vai para "
                                      "o lugar dela. Clique, em ordem, nas chaves com que %1 troca "
                                      "de lugar ao descer (Conferir quando ela parar)."),
                    {k})
               : Tx(QT_TRANSLATE_NOOP("Exercicios",
                                      "Insira %1: a chave entra no último lugar. Clique, em ordem, "
                                      "nas chaves com que %1 troca de lugar ao subir (Conferir "
                                      "quando ela parar)."),
                    {k});
    // The same question for paper, with no mention of clicking or of the check button.
    e.EnunciadoImpresso =
        extrai
            ? Tx(QT_TRANSLATE_NOOP("Exercicios",
                                   "Extraia o mínimo: a raiz sai e a última chave, %1, vai para "
                                   "o lugar dela. Escreva, em ordem, as chaves com que %1 troca "
                                   "de lugar ao descer."),
                 {k})
            : Tx(QT_TRANSLATE_NOOP("Exercicios",
                                   "Insira %1: a chave entra no último lugar. Escreva, em ordem, "
                                   "as chaves com que %1 troca de lugar ao subir."),
                 {k});
}

// Compares the clicks with the model from the start and stops at the first difference. Erro is the
// zero-based position of that click, while the messages count from 1.
SCorrecao CorrigeTrocas(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    const std::vector<int>& m = e.Modelo.Ordem;
    const bool extrai = e.Codigo.Tipo == ETipoExercicio::Extraia;
    const std::string k = std::to_string(e.Chave);
    for (std::size_t i = 0; i < r.Ordem.size(); ++i) {
        // Tested before m[i] is read, as it guards that access. With model 7, 3 and clicks 7, 3,
        // 1, the third click gives Erro 2 and the text says the key stops after 2 exchanges.
        if (i >= m.size()) {
            c.Erro = static_cast<int>(i);
            c.Explicacao =
                extrai ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: %1 para depois de %2: "
                                                            "nenhum filho é menor que ela."),
                            {k, Quantos(static_cast<long long>(m.size()),
                                        QT_TRANSLATE_NOOP("Exercicios", "%1 troca"),
                                        QT_TRANSLATE_NOOP("Exercicios", "%1 trocas"))})
                       : Tx(QT_TRANSLATE_NOOP("Exercicios",
                                              "Errado: %1 para depois de %2: o pai já é menor."),
                            {k, Quantos(static_cast<long long>(m.size()),
                                        QT_TRANSLATE_NOOP("Exercicios", "%1 troca"),
                                        QT_TRANSLATE_NOOP("Exercicios", "%1 trocas"))});
            return c;
        }
        if (r.Ordem[i] != m[i]) {
            c.Erro = static_cast<int>(i);
            c.Explicacao = Tx(
                extrai ? QT_TRANSLATE_NOOP("Exercicios", "Errado: a troca %1 é com %2, não com "
                                                         "%3 (desce para o lugar do filho menor).")
                       : QT_TRANSLATE_NOOP("Exercicios", "Errado: a troca %1 é com %2, não com "
                                                         "%3 (sobe para o lugar do pai)."),
                {std::to_string(i + 1), std::to_string(m[i]), std::to_string(r.Ordem[i])});
            return c;
        }
    }
    // Every click given was right, but the key has further to go. With model 7, 3, 1 and the
    // single click 7, Erro is 1, the first missing position, and 2 exchanges are reported missing.
    if (r.Ordem.size() < m.size()) {
        c.Erro = static_cast<int>(r.Ordem.size());
        // Whole sentences are kept for singular and plural because the verb changes too, Falta or
        // Faltam, not just the noun that Quantos picks.
        c.Explicacao =
            Tx(extrai ? (m.size() - r.Ordem.size() == 1
                             ? QT_TRANSLATE_NOOP("Exercicios", "Errado: %1 ainda não parou; um "
                                                               "filho é menor que ela. Falta %2.")
                             : QT_TRANSLATE_NOOP("Exercicios", "Errado: %1 ainda não parou; um "
                                                               "filho é menor que ela. Faltam %2."))
                      : (m.size() - r.Ordem.size() == 1
                             ? QT_TRANSLATE_NOOP("Exercicios", "Errado: %1 ainda não parou; o pai "
                                                               "é maior que ela. Falta %2.")
                             : QT_TRANSLATE_NOOP("Exercicios", "Errado: %1 ainda não parou; o pai "
                                                               "é maior que ela. Faltam %2.")),
               {k, Quantos(static_cast<long long>(m.size() - r.Ordem.size()),
                           QT_TRANSLATE_NOOP("Exercicios", "%1 troca"),
                           QT_TRANSLATE_NOOP("Exercicios", "%1 trocas"))});
        return c;
    }
    // Also reached with no clicks at all when the model is empty, hence the separate sentence for
    // a key that stays put.
    c.Certa = true;
    c.Explicacao =
        m.empty()
            ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: %1 troca com nenhuma chave e para."), {k})
            : Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: %1 troca com %2 e para."), {k, Lista(m)});
    return c;
}

std::string RespostaTrocas(const SExercicio& e) {
    return e.Modelo.Ordem.empty()
               ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Nenhuma troca."))
               : Tx(QT_TRANSLATE_NOOP("Exercicios", "Trocas com %1."), {Lista(e.Modelo.Ordem)});
}

} // namespace exercicio
