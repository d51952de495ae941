// SPDX-License-Identifier: GPL-3.0-or-later

// "Conserte a árvore": a green-yellow tree as the plain search-tree insertion or deletion leaves
// it, before the colour repair. The student mends it with rotations and colour switches; the
// answer is right when every rule holds, whatever the moves. The model answer is the repair the
// tree itself runs: its rotations as it tells them, then the switches that give each node the
// colour the repair left it with.
#include "exercicio_interno.h"

#include "arvoreva.h"
#include "regras.h"

#include <algorithm>
#include <memory>

namespace exercicio {
namespace {

bool Contem(const std::vector<int>& chaves, int chave) {
    return std::find(chaves.begin(), chaves.end(), chave) != chaves.end();
}

// Records the rotations of a repair in the order they happen. Each is kept by key and not by node
// pointer, because the moves are later replayed on another tree. Other steps are ignored;
// MontaConserte works out the colour switches by comparing trees.
struct CRotacoes : CObservadorPassos {
    std::vector<SMovimento> Movimentos;
    void Passo(const CArvoreBinaria&, const SPasso& p) override {
        if ((p.Tipo == EPasso::RotacionaEsq || p.Tipo == EPasso::RotacionaDir) &&
            p.Nos[0] != nullptr)
            Movimentos.push_back({p.Tipo, p.Nos[0]->Chave});
    }
};

} // namespace

// Tries keys one by one, building the whole exercise for each, until one leaves a tree that needs
// mending.
void GeraConserte(CSorteio& s, SExercicio& e) {
    // One key less than the difficulty allows, so that an insertion stays within it.
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade) - 1;
    // The first n keys form the tree and the rest are the pool for insertions. The two parts must
    // share no key, because MontaConserte tells a deletion from an insertion by whether e.Chave is
    // among e.Chaves.
    const std::vector<int> todas = s.Chaves(99);
    e.Chaves.assign(todas.begin(), todas.begin() + n);
    // An insertion or a deletion, as the seed says; when no key of that operation breaks a rule
    // (every place below a yellow node, every node green), the other one.
    const bool deleta = s.Ate(2) == 1;
    for (const bool remocao : {deleta, !deleta}) {
        std::vector<int> candidatas = remocao ? e.Chaves
                                              : std::vector<int>(todas.begin() + n, todas.end());
        // Shuffles the candidates so that the key chosen is not simply the first suitable one in
        // the order of e.Chaves or of the pool.
        for (int i = static_cast<int>(candidatas.size()) - 1; i > 0; --i)
            std::swap(candidatas[static_cast<std::size_t>(i)],
                      candidatas[static_cast<std::size_t>(s.Ate(i + 1))]);
        for (const int k : candidatas) {
            e.Chave = k;
            MontaConserte(e);
            // An empty move list is how MontaConserte says that the plain operation broke no rule,
            // so the next key is tried.
            if (!e.Modelo.Movimentos.empty())
                return;
        }
    }
}

// Runs the same operation on two trees built alike: crua gets only the plain search-tree step,
// consertada the step with its repair. The question shows the first; the model answer is what
// turns it into the second. It draws nothing, so e.Chaves and e.Chave settle the result.
void MontaConserte(SExercicio& e) {
    const bool remocao = Contem(e.Chaves, e.Chave);
    CArvoreVA crua, consertada;
    for (const int c : e.Chaves) {
        crua.Insere(c);
        consertada.Insere(c);
    }
    CRotacoes rotacoes;
    // Attached only after the keys are in, so rotations made while building the tree stay out of
    // the answer. It is detached below because rotacoes, declared after the trees, is destroyed
    // before them.
    consertada.Observador = &rotacoes;
    if (remocao) {
        // The qualified name calls the base class's deletion even if CArvoreVA overrides it, which
        // is what leaves the colours unrepaired. Each tree looks up its own node, as the two share
        // none.
        crua.CArvoreBinaria::Deleta(NoDaChave(crua.Raiz, e.Chave));
        consertada.Deleta(NoDaChave(consertada.Raiz, e.Chave));
    } else {
        crua.CArvoreBinaria::Insere(e.Chave);
        consertada.Insere(e.Chave);
    }
    consertada.Observador = nullptr;
    e.Arvore = EscreveArvore(crua);
    e.Modelo.Movimentos = rotacoes.Movimentos;
    // Rotations leave every colour as it was, so each node whose colour the repair changed takes
    // one switch, in pre-order of the repaired tree.
    for (CNo* no : PreOrdem(consertada.Raiz)) {
        // Nodes are matched by key because the repaired tree has other node objects and maybe
        // another shape. A node yellow in crua and green in consertada adds one Recolore; switches
        // name keys, so they still apply after the rotations listed before them.
        const CNo* antes = NoDaChave(crua.Raiz, no->Chave);
        if (antes != nullptr &&
            Cor(static_cast<const CNoVA*>(antes)) != Cor(static_cast<CNoVA*>(no)))
            e.Modelo.Movimentos.push_back({EPasso::Recolore, no->Chave});
    }
    // With no rule broken there is nothing to mend, so the list is emptied even if the repair
    // moved or recoloured something. GeraConserte relies on this to reject the key.
    if (VerificaVA(crua).Valida())
        e.Modelo.Movimentos.clear();
    const std::string k = std::to_string(e.Chave);
    e.Enunciado =
        remocao
            ? Tx(QT_TRANSLATE_NOOP("Exercicios",
                                   "A chave %1 foi deletada como numa árvore de busca, sem o "
                                   "conserto das cores. Conserte a árvore com rotações "
                                   "(Sucessor, Antecessor) e trocas de cor até que todas as "
                                   "regras valham."),
                 {k})
            : Tx(QT_TRANSLATE_NOOP("Exercicios",
                                   "A chave %1 foi inserida (um nó verde novo) como numa árvore "
                                   "de busca, sem o conserto das cores. Conserte a árvore com "
                                   "rotações (Sucessor, Antecessor) e trocas de cor até que "
                                   "todas as regras valham."),
                 {k});
}

// Replays the student's moves on a fresh copy of the unrepaired tree and judges only the final
// state. The model's moves are not compared; only their number appears in the explanation.
SCorrecao CorrigeConserte(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
    const std::string modelo = Tx(QT_TRANSLATE_NOOP("Exercicios", "o algoritmo usa %1"),
                                  {Quantos(static_cast<long long>(e.Modelo.Movimentos.size()),
                                           QT_TRANSLATE_NOOP("Exercicios", "%1 movimento"),
                                           QT_TRANSLATE_NOOP("Exercicios", "%1 movimentos"))});
    const std::string usados = Quantos(static_cast<long long>(r.Movimentos.size()),
                                       QT_TRANSLATE_NOOP("Exercicios", "%1 movimento"),
                                       QT_TRANSLATE_NOOP("Exercicios", "%1 movimentos"));
    // An impossible move ends the correction at once, with the reason as the explanation; the
    // rules are not checked on a half-mended tree.
    if (const std::string falha = AplicaMovimentos(*arvore, r.Movimentos); !falha.empty()) {
        c.Explicacao = Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: %1."), {falha});
        return c;
    }
    // The cast is unchecked: it holds only while ArvoreDoExercicio builds a CArvoreVA for this
    // exercise.
    const SVerificacao v = VerificaVA(static_cast<const CArvoreVA&>(*arvore));
    if (v.Valida()) {
        c.Certa = true;
        c.Explicacao =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: todas as regras valem, com %1; %2."),
               {usados, modelo});
        return c;
    }
    for (const SRegra& regra : v.Regras)
        if (!regra.Cumprida) {
            // Only the first broken rule is explained. Erro takes the key of the node at fault, or
            // 0 when the rule names no node.
            c.Erro = regra.No != nullptr ? regra.No->Chave : 0;
            c.Explicacao = Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: depois de %1, %2; %3."),
                              {usados, FalhaDaRegra(regra), modelo});
            break;
        }
    // Covers a tree judged invalid although no entry of Regras is marked as broken: the general
    // failure text is used instead.
    if (c.Explicacao.empty())
        c.Explicacao = Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: %1."), {v.Falha()});
    return c;
}

// Joins the moves with "; " and adds their count, as in "Rotação à direita em 30; Troca a cor de
// 20 (2 movimentos)."
std::string RespostaConserte(const SExercicio& e) {
    std::string s;
    for (const SMovimento& m : e.Modelo.Movimentos)
        s += (s.empty() ? "" : "; ") + TextoDoMovimento(m);
    return Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 (%2)."),
              {s, Quantos(static_cast<long long>(e.Modelo.Movimentos.size()),
                          QT_TRANSLATE_NOOP("Exercicios", "%1 movimento"),
                          QT_TRANSLATE_NOOP("Exercicios", "%1 movimentos"))});
}

} // namespace exercicio

// Applies the moves in order, changing the tree in place, and returns "" on success or the reason
// for the first impossible move. Moves made before a failure are not undone.
std::string AplicaMovimentos(CArvoreBinaria& arvore, const std::vector<SMovimento>& movimentos) {
    for (const SMovimento& m : movimentos) {
        // Searched again from the current root for each move, since an earlier rotation may have
        // put another node there.
        CNo* no = exercicio::NoDaChave(arvore.Raiz, m.Chave);
        if (no == nullptr)
            return exercicio::Tx(QT_TRANSLATE_NOOP("Exercicios", "a árvore não tem o nó %1"),
                                 {std::to_string(m.Chave)});
        switch (m.Tipo) {
        case EPasso::RotacionaEsq:
            // A left rotation lifts the right child into the node's place, so without one the move
            // is refused before the tree is touched; the right rotation is the mirror case.
            if (no->FilhoDir == nullptr)
                return exercicio::Tx(QT_TRANSLATE_NOOP("Exercicios",
                                                       "rotação à esquerda impossível: %1 "
                                                       "não tem filho à direita"),
                                     {std::to_string(m.Chave)});
            arvore.LeftRotate(no);
            break;
        case EPasso::RotacionaDir:
            if (no->FilhoEsq == nullptr)
                return exercicio::Tx(QT_TRANSLATE_NOOP("Exercicios",
                                                       "rotação à direita impossível: %1 "
                                                       "não tem filho à esquerda"),
                                     {std::to_string(m.Chave)});
            arvore.RightRotate(no);
            break;
        // Every kind other than the two rotations counts as a colour switch, and the cast needs
        // the tree's nodes to be CNoVA. Two switches of the same node cancel out.
        default: {
            auto* va = static_cast<CNoVA*>(no);
            va->Cor = va->Cor == VERDE ? AMARELO : VERDE;
            break;
        }
        }
    }
    return {};
}

// As in AplicaMovimentos, any kind that is not a rotation is taken as a colour switch, so the text
// and the effect of a move agree.
std::string TextoDoMovimento(const SMovimento& m) {
    const std::string k = std::to_string(m.Chave);
    switch (m.Tipo) {
    case EPasso::RotacionaEsq:
        return exercicio::Tx(QT_TRANSLATE_NOOP("Exercicios", "Rotação à esquerda em %1"), {k});
    case EPasso::RotacionaDir:
        return exercicio::Tx(QT_TRANSLATE_NOOP("Exercicios", "Rotação à direita em %1"), {k});
    default:
        break;
    }
    return exercicio::Tx(QT_TRANSLATE_NOOP("Exercicios", "Troca a cor de %1"), {k});
}
