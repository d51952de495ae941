// SPDX-License-Identifier: GPL-3.0-or-later

// "Qual o próximo passo?": the kind's own insertion, told step by step to a recorder that keeps
// each step and the tree after it; the playback pauses before a step worth guessing, and the
// choices are that step and plausible others from the same vocabulary.
#include "exercicio_interno.h"

#include "arvoreva.h"
#include "btree.h"
#include "heap.h"

#include <algorithm>
#include <memory>

namespace exercicio {
namespace {

// Turns the insertion of a key into a multiple-choice question. MontaProximo runs the insertion
// with a CGravador observing the tree; each step it keeps becomes a record with its option, its
// wording from Descreve and the text of the tree after it. One point of that recording is chosen,
// the tree at that point is shown, and Distratores supplies wrong options to shuffle in with the
// right one. GeraSobe and MontaSobe ask instead which key rises in a B-tree split, using the same
// option list. Grading compares option indexes, so a Monta function must have filled the exercise
// first.
struct SGravado {
    bool Vale = false; // a step worth guessing
    SOpcaoPasso Opcao;
    std::string Titulo; // the step in the exercise's words: what happens
    std::string Motivo; // and why, or what it leaves; empty when the title says it all
    std::string Depois; // the tree after the step, as text
};

// Gives a B-tree node's keys as "[3 | 7]", or "[]" for null. The cast is unchecked, so the node
// must come from a B-tree.
std::string Chaves(const CNo* no) {
    const auto* b = static_cast<const CNoBTree*>(no);
    std::string texto;
    for (int i = 0; b != nullptr && i < b->QtdChaves; ++i)
        texto += (i == 0 ? "" : " | ") + std::to_string(b->ChaveAt(i));
    return "[" + texto + "]";
}

// The exercise's own sentences for a step, from its kind, the keys of its nodes and its
// values: the statement names the step the playback stopped after, the feedback tells why
// the next one comes.
void Descreve(const SPasso& p, ETipoArvore arvore, SGravado& g) {
    // Reads the node without a null test, so each case has to check the nodes it names before
    // calling this, or rely on the step always having them.
    const auto chave = [&p](int i) { return std::to_string(p.Nos[i]->Chave); };
    const std::string k = std::to_string(p.Chave);
    switch (p.Tipo) {
    case EPasso::Compara:
        // Leaving by break, here and in the cases below, leads to the generic title at the end of
        // the function; a case that has written its sentences returns.
        if (p.Nos[0] == nullptr)
            break;
        if (arvore == ETipoArvore::BTree) {
            const auto* b = static_cast<const CNoBTree*>(p.Nos[0]);
            const int n = b->QtdChaves;
            g.Titulo =
                Tx(QT_TRANSLATE_NOOP("Exercicios", "Compara %1 com o nó %2"), {k, Chaves(b)});
            // For a B-tree, Valor is the index of the child the descent follows: 0 is the first, n
            // the last, and any other lies between keys Valor - 1 and Valor. With [10 | 20 | 30],
            // K = 25 and Valor 2, the text says 25 lies between 20 and 30.
            if (n == 0)
                g.Motivo = Tx(QT_TRANSLATE_NOOP("Exercicios", "segue pelo único filho"));
            else if (p.Valor <= 0)
                g.Motivo = Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 ≤ %2, segue pelo primeiro filho"),
                              {k, std::to_string(b->ChaveAt(0))});
            else if (p.Valor >= n)
                g.Motivo = Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 > %2, segue pelo último filho"),
                              {k, std::to_string(b->ChaveAt(n - 1))});
            else
                g.Motivo =
                    Tx(QT_TRANSLATE_NOOP("Exercicios",
                                         "%1 fica entre %2 e %3, segue pelo filho entre eles"),
                       {k, std::to_string(b->ChaveAt(p.Valor - 1)),
                        std::to_string(b->ChaveAt(p.Valor))});
            return;
        }
        g.Titulo = Tx(QT_TRANSLATE_NOOP("Exercicios", "Compara %1 com %2"), {k, chave(0)});
        // With Lado 0 no side is followed and Motivo stays empty.
        if (p.Lado < 0)
            g.Motivo =
                Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 < %2, segue à esquerda"), {k, chave(0)});
        else if (p.Lado > 0)
            g.Motivo =
                Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 > %2, segue à direita"), {k, chave(0)});
        return;
    case EPasso::Liga:
        if (p.Nos[0] == nullptr)
            break;
        // Nos[1] is the parent, null when the new node is the root. The side is read from the
        // parent's own pointer, so the text is right only if the node is already linked when the
        // step is told.
        if (p.Nos[1] == nullptr)
            g.Titulo = Tx(QT_TRANSLATE_NOOP("Exercicios", "Liga %1 como raiz"), {chave(0)});
        else if (p.Nos[1]->FilhoEsq == p.Nos[0])
            g.Titulo = Tx(QT_TRANSLATE_NOOP("Exercicios", "Liga %1 à esquerda de %2"),
                          {chave(0), chave(1)});
        else
            g.Titulo = Tx(QT_TRANSLATE_NOOP("Exercicios", "Liga %1 à direita de %2"),
                          {chave(0), chave(1)});
        return;
    case EPasso::Recolore:
        if (!g.Vale)
            break;
        // Taking the title from TextoDaOpcao makes a step read the same in the statement as it
        // does among the choices.
        g.Titulo = TextoDaOpcao(g.Opcao);
        // Lists the colours the nodes have at the time the step is told, as in "12 fica verde, 20
        // fica amarelo". Null entries are skipped.
        for (const CNo* no : p.Nos)
            if (no != nullptr)
                g.Motivo += (g.Motivo.empty() ? "" : ", ") +
                            Tx(static_cast<const CNoVA*>(no)->Cor == VERDE
                                   ? QT_TRANSLATE_NOOP("Exercicios", "%1 fica verde")
                                   : QT_TRANSLATE_NOOP("Exercicios", "%1 fica amarelo"),
                               {std::to_string(no->Chave)});
        return;
    case EPasso::RotacionaEsq:
    case EPasso::RotacionaDir:
        if (!g.Vale)
            break;
        g.Titulo = TextoDaOpcao(g.Opcao);
        // The rotation is named after Nos[0], the node that goes down; Nos[1] is the one that
        // takes its place.
        if (p.Nos[1] != nullptr)
            g.Motivo = Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 sobe para o lugar de %2"),
                          {chave(1), chave(0)});
        return;
    case EPasso::Troca:
        if (!g.Vale)
            break;
        g.Titulo = TextoDaOpcao(g.Opcao);
        // After the exchange the smaller key is the one above.
        g.Motivo =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 < %2, a menor sobe"), {chave(0), chave(1)});
        return;
    case EPasso::Divide:
        // Nos[0] is the half that stays in the old node, Nos[2] the new half, and Valor the key
        // that goes up between them. Vale needs no test, as the recorder sets it for every split.
        g.Titulo = TextoDaOpcao(g.Opcao);
        g.Motivo =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "o nó cheio fica %1 e %2, e %3 sobe para o pai"),
               {Chaves(p.Nos[0]), Chaves(p.Nos[2]), std::to_string(p.Valor)});
        return;
    case EPasso::InsereFolha:
        g.Titulo = TextoDaOpcao(g.Opcao);
        g.Motivo = Tx(QT_TRANSLATE_NOOP("Exercicios", "a folha fica %1"), {Chaves(p.Nos[0])});
        return;
    case EPasso::Raiz:
        // A new root is recorded but never marked as worth guessing, so it can be the last step
        // shown but not the right choice.
        g.Titulo = Tx(QT_TRANSLATE_NOOP("Exercicios", "A árvore cresce"));
        if (p.Nos[0] != nullptr)
            g.Motivo = Tx(QT_TRANSLATE_NOOP("Exercicios", "a nova raiz é %1"), {Chaves(p.Nos[0])});
        return;
    default:
        break;
    }
    // The fallback for step kinds without a sentence of their own and for cases left early: the
    // step's identifier followed by K.
    g.Titulo = IdentificadorDoPasso(p.Tipo) + std::string(" ") + k;
}

// Observer for a single insertion. It appends to Passos in the order the tree reports, and keeps
// the kind of tree for the wording and K to tell the two sides of an exchange apart.
class CGravador : public CObservadorPassos {
public:
    CGravador(ETipoArvore arvore, int chave) : arvore_(arvore), chave_(chave) {}
    void Passo(const CArvoreBinaria& arvore, const SPasso& p) override {
        // What only narrates (the repair goes on, nothing to mend, a sift stops, the walk to a
        // successor, a missing yellow) is no move to choose: the end of the repair is the
        // exercise's own "Nada a consertar".
        switch (p.Tipo) {
        // Dropping these also affects the count: the size of Passos marks the end of the
        // insertion, so a closing step that only narrates does not hide that end.
        case EPasso::Continua:
        case EPasso::Termina:
        case EPasso::Para:
        case EPasso::Falta:
        case EPasso::Sucessor:
        case EPasso::PoucasChaves:
        case EPasso::Codigos:
            return;
        default:
            break;
        }
        SGravado g;
        // The text is taken at once, because the insertion goes on changing the same tree after
        // this call.
        g.Depois = EscreveArvore(arvore);
        g.Opcao.Tipo = p.Tipo;
        switch (p.Tipo) {
        case EPasso::Recolore:
        case EPasso::RotacionaEsq:
        case EPasso::RotacionaDir:
            // Without a node there is no key to name in the option, so such a step is recorded but
            // never asked about.
            g.Vale = p.Nos[0] != nullptr;
            g.Opcao.Chave = g.Vale ? p.Nos[0]->Chave : 0;
            break;
        case EPasso::Troca:
            g.Vale = p.Nos[0] != nullptr && p.Nos[1] != nullptr;
            if (g.Vale) {
                g.Opcao.Chave = chave_;
                // K is put first whichever way round the nodes come, because options are compared
                // and worded by Chave and Outra. For K = 4, the pairs (4, 9) and (9, 4) both give
                // "Troca de 4 com 9".
                g.Opcao.Outra = p.Nos[0]->Chave == chave_ ? p.Nos[1]->Chave : p.Nos[0]->Chave;
            }
            break;
        case EPasso::Divide:
        case EPasso::InsereFolha:
            g.Vale = true;
            // Valor is the rising key in a split and the entering key in a leaf insertion.
            g.Opcao.Chave = p.Valor;
            break;
        default:
            break;
        }
        // Has to follow the switch above: Descreve reads both Vale and Opcao.
        Descreve(p, arvore_, g);
        Passos.push_back(std::move(g));
    }
    std::vector<SGravado> Passos;

private:
    ETipoArvore arvore_;
    int chave_;
};

// Tells whether a tree text can be read back. The tree read is freed at once and the error text
// dropped, since only success matters. MontaProximo uses it to avoid showing a state from
// mid-insertion that could not be rebuilt.
bool Legivel(const std::string& texto) {
    std::size_t pos = 0;
    std::string erro;
    return std::unique_ptr<CArvoreBinaria>(LeArvore(texto, pos, erro)) != nullptr;
}

// The plausible wrong choices for the tree shown (the one before the step to guess).
std::vector<SOpcaoPasso> Distratores(const SExercicio& e, const SOpcaoPasso& certa) {
    std::vector<SOpcaoPasso> pool;
    const std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
    // "Nothing to mend" is put in the pool for every kind of tree. When it is the right answer,
    // the filter at the end takes it out.
    SOpcaoPasso fim;
    fim.Fim = true;
    pool.push_back(fim);
    switch (e.Codigo.Arvore) {
    case ETipoArvore::VA: {
        // Rotations and recolourings are offered on nodes near the action: K, the node of the
        // right step, K's parent and its grandparent. With four nodes and three moves that makes
        // up to 12 options, some of which may repeat.
        std::vector<int> chaves{e.Chave};
        if (!certa.Fim)
            chaves.push_back(certa.Chave);
        // K may not be in the tree shown yet, or may be its root; then there is no parent to draw
        // on.
        if (const CNo* k = NoDaChave(arvore->Raiz, e.Chave); k != nullptr && k->Pai != nullptr) {
            chaves.push_back(k->Pai->Chave);
            if (k->Pai->Pai != nullptr)
                chaves.push_back(k->Pai->Pai->Chave);
        }
        for (const int c : chaves)
            for (const EPasso t : {EPasso::RotacionaEsq, EPasso::RotacionaDir, EPasso::Recolore})
                pool.push_back({false, t, c, 0});
        break;
    }
    case ETipoArvore::Heap: {
        const CNo* k = static_cast<CHeap&>(*arvore).Procura(e.Chave);
        // Exchanges of K with its parent, its sibling, the root and its children. When K is a
        // child of the root, the parent and the root give the same option, which is removed below.
        if (k != nullptr && k->Pai != nullptr) {
            pool.push_back({false, EPasso::Troca, e.Chave, k->Pai->Chave});
            const CNo* irmao = k->Pai->FilhoEsq == k ? k->Pai->FilhoDir : k->Pai->FilhoEsq;
            if (irmao != nullptr)
                pool.push_back({false, EPasso::Troca, e.Chave, irmao->Chave});
        }
        if (k != nullptr && arvore->Raiz != k)
            pool.push_back({false, EPasso::Troca, e.Chave, arvore->Raiz->Chave});
        for (const CNo* f :
             {k != nullptr ? k->FilhoEsq : nullptr, k != nullptr ? k->FilhoDir : nullptr})
            if (f != nullptr)
                pool.push_back({false, EPasso::Troca, e.Chave, f->Chave});
        break;
    }
    case ETipoArvore::BTree: {
        pool.push_back({false, EPasso::InsereFolha, e.Chave, 0});
        // A split of another node: each node's middle key.
        std::vector<const CNoBTree*> pilha{static_cast<CBTree&>(*arvore).RaizB()};
        while (!pilha.empty()) {
            const CNoBTree* n = pilha.back();
            pilha.pop_back();
            // The middle key is the one a full node would send up: for [10 | 20 | 30], 3 / 2 = 1
            // picks 20. Nodes that are not full are offered too, as wrong answers.
            if (n->QtdChaves > 0)
                pool.push_back({false, EPasso::Divide, n->ChaveAt(n->QtdChaves / 2), 0});
            // An inner node has one child more than it has keys, hence the <=.
            if (n->Folha == 0)
                for (int i = 0; i <= n->QtdChaves; ++i)
                    pilha.push_back(n->Filhos[i]);
        }
        break;
    }
    default:
        break;
    }
    std::vector<SOpcaoPasso> unicos;
    // Removes repeats, and also the right answer, so that the caller can add it exactly once.
    for (const SOpcaoPasso& o : pool)
        if (!(o == certa) && std::find(unicos.begin(), unicos.end(), o) == unicos.end())
            unicos.push_back(o);
    return unicos;
}

std::string Aspas(const std::string& s) {
    return "\"" + s + "\"";
}

} // namespace

void GeraProximo(CSorteio& s, SExercicio& e) {
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade);
    std::vector<int> chaves = s.Chaves(n + 1);
    e.Chave = chaves.back();
    chaves.pop_back();
    e.Chaves = chaves;
    e.Grau = e.Codigo.Arvore == ETipoArvore::BTree
                 ? (e.Codigo.Dificuldade == EDificuldade::Dificil ? 3 : 2)
                 : 2;
    // -2 minus 0 .. 999 falls in -1001 .. -2, the range MontaProximo reads as a pick among the
    // candidates. For example, -7 gives 5, and with 3 candidates 5 % 3 = 2 selects the third.
    MontaProximo(e, -2 - s.Ate(1000), static_cast<std::uint32_t>(s.Ate(1 << 30)));
}

// `passo` >= 0: that step; -1: the last one worth guessing; below -1: one of them chosen by
// (-2 - passo).
void MontaProximo(SExercicio& e, int passo, std::uint32_t mistura) {
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(e.Codigo.Arvore, e.Grau));
    for (const int c : e.Chaves)
        arvore->Insere(c);
    // Kept as the tree to show when no step comes before the question or when the chosen state
    // cannot be read back.
    const std::string antes = EscreveArvore(*arvore);
    CGravador gravador(e.Codigo.Arvore, e.Chave);
    // Attached only once the starting keys are in, so the recording holds nothing but K's steps.
    // It is detached afterwards because gravador, declared later, is destroyed before arvore.
    arvore->Observador = &gravador;
    arvore->Insere(e.Chave);
    arvore->Observador = nullptr;
    const std::vector<SGravado>& passos = gravador.Passos;
    const int total = static_cast<int>(passos.size());
    // The step to guess is p (p == total: the end); the tree shown is the one after p - 1.
    std::vector<int> candidatos;
    // p is the number of steps already played. It qualifies when step p is worth guessing or when
    // the insertion is over; testing p == total first avoids reading past the end. With Compara,
    // Compara, Liga, Recolore the candidates are 3, before the recolouring, and 4, the end.
    for (int p = 1; p <= total; ++p)
        if ((p == total || passos[static_cast<std::size_t>(p)].Vale) &&
            Legivel(passos[static_cast<std::size_t>(p - 1)].Depois))
            candidatos.push_back(p);
    // Without a candidate the question falls on the end of the insertion.
    int p = total;
    if (passo >= 0 && passo <= total && passo >= 1)
        p = passo;
    else if (!candidatos.empty())
        p = passo == -1 ? candidatos.back()
                        : candidatos[static_cast<std::size_t>(-2 - passo) % candidatos.size()];
    e.Arvore = p >= 1 ? passos[static_cast<std::size_t>(p - 1)].Depois : antes;
    // A step asked for by number has not gone through the candidates' test, so the text is checked
    // again here.
    if (!Legivel(e.Arvore))
        e.Arvore = antes;
    if (p >= 1) {
        const SGravado& ultimo = passos[static_cast<std::size_t>(p - 1)];
        e.UltimoPasso = ultimo.Motivo.empty() ? ultimo.Titulo
                                              : ultimo.Titulo + ": " + ultimo.Motivo;
    } else {
        e.UltimoPasso.clear();
    }
    SOpcaoPasso certa;
    // Nothing follows the last step, so the right choice is the closing option and there is no
    // record to take a reason from.
    if (p >= total) {
        certa.Fim = true;
        e.ProximoPasso = Tx(QT_TRANSLATE_NOOP("Exercicios", "a inserção termina aí"));
    } else {
        certa = passos[static_cast<std::size_t>(p)].Opcao;
        const SGravado& proximo = passos[static_cast<std::size_t>(p)];
        // The reason is preferred because the feedback already quotes the option, whose text is
        // the same as the title.
        e.ProximoPasso = proximo.Motivo.empty() ? proximo.Titulo : proximo.Motivo;
    }
    // The shuffle has its own generator, seeded only by mistura, so the same step and mistura on
    // the same exercise put the choices in the same order.
    CSorteio s(mistura);
    // Needs e.Arvore already set, as the wrong choices are taken from the tree shown.
    std::vector<SOpcaoPasso> outras = Distratores(e, certa);
    // Swaps each position, from the last down, with a random one at or before it. Shuffling before
    // the cut below makes the three options kept a random pick and not the first ones of the pool.
    for (int i = static_cast<int>(outras.size()) - 1; i > 0; --i)
        std::swap(outras[static_cast<std::size_t>(i)],
                  outras[static_cast<std::size_t>(s.Ate(i + 1))]);
    // The minimum matters when fewer than three wrong options exist: a plain resize to 3 would add
    // default ones.
    outras.resize(std::min<std::size_t>(outras.size(), 3));
    // Ate(size + 1) also allows the position after the last, so with three wrong options the right
    // one can land in any of four places.
    outras.insert(outras.begin() + s.Ate(static_cast<int>(outras.size()) + 1), certa);
    e.Opcoes = outras;
    // Looking up by equality finds the right index because Distratores has removed every option
    // equal to certa.
    e.Modelo.Opcao =
        static_cast<int>(std::find(e.Opcoes.begin(), e.Opcoes.end(), certa) - e.Opcoes.begin());
    e.Enunciado =
        e.UltimoPasso.empty()
            ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Inserindo a chave %1, antes do primeiro passo. "
                                                 "Qual é o próximo passo?"),
                 {std::to_string(e.Chave)})
            : Tx(QT_TRANSLATE_NOOP("Exercicios", "Inserindo a chave %1, a reprodução parou depois "
                                                 "do passo %2. Qual é o próximo passo?"),
                 {std::to_string(e.Chave), Aspas(e.UltimoPasso)});
}

SCorrecao CorrigeProximo(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    // An exercise without a valid model option gets the default correction, with no explanation,
    // and the index below is never out of range.
    if (e.Modelo.Opcao < 0 || e.Modelo.Opcao >= static_cast<int>(e.Opcoes.size()))
        return c;
    c.Certa = r.Opcao == e.Modelo.Opcao;
    const SOpcaoPasso& certa = e.Opcoes[static_cast<std::size_t>(e.Modelo.Opcao)];
    c.Explicacao = Veredito(
        c.Certa, certa.Fim ? Tx(QT_TRANSLATE_NOOP("Exercicios", "o próximo passo é %1, pois %2"),
                                {Aspas(TextoDaOpcao(certa)), e.ProximoPasso})
                           : Tx(QT_TRANSLATE_NOOP("Exercicios", "o próximo passo é %1 (%2)"),
                                {Aspas(TextoDaOpcao(certa)), e.ProximoPasso}));
    return c;
}

std::string RespostaProximo(const SExercicio& e) {
    if (e.Modelo.Opcao < 0 || e.Modelo.Opcao >= static_cast<int>(e.Opcoes.size()))
        return {};
    // The letter is counted from 'a': index 2 gives "c) " and the option's text.
    return std::string(1, static_cast<char>('a' + e.Modelo.Opcao)) + ") " +
           TextoDaOpcao(e.Opcoes[static_cast<std::size_t>(e.Modelo.Opcao)]) + ".";
}

// "Qual chave sobe?": the first split the insertion of K makes, the tree shown as it is just
// before it. The tree starts with a few keys less than the difficulty allows and takes the keys
// drawn one by one until the insertion of the next one, K, splits a node.
void GeraSobe(CSorteio& s, SExercicio& e) {
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade);
    const std::size_t maximo = static_cast<std::size_t>(NosDaDificuldade(e.Codigo.Dificuldade));
    // All the keys from 1 to 99 in random order: the first ones fill the tree and the rest are
    // candidates for K.
    const std::vector<int> chaves = s.Chaves(99);
    e.Grau = e.Codigo.Dificuldade == EDificuldade::Dificil ? 3 : 2;
    // Starts with at least 2 * Grau - 1 keys, enough to fill one node: 3 for Grau 2, 5 for Grau 3.
    // With Grau 3 and n = 12 it is max(5, 8) = 8.
    std::size_t usadas = static_cast<std::size_t>(std::max(2 * e.Grau - 1, n - 4));
    e.Chaves.assign(chaves.begin(), chaves.begin() + static_cast<std::ptrdiff_t>(usadas));
    // K: the first of the other keys, in the order drawn, whose descent meets a full node; when
    // none does, the tree takes one more key.
    for (;;) {
        // Each try rebuilds the whole exercise for one K. MontaSobe leaves Opcoes empty when the
        // insertion splits nothing, and that is the signal to go on to the next key.
        for (std::size_t i = usadas; i < chaves.size(); ++i) {
            e.Chave = chaves[i];
            MontaSobe(e);
            if (!e.Opcoes.empty())
                return;
        }
        // Stops at the largest size for the difficulty, or when the keys run out. Opcoes is then
        // still empty, which CorrigeSobe checks for.
        if (e.Chaves.size() >= maximo || usadas >= chaves.size())
            return;
        // Advancing usadas along with the tree keeps a key already inserted from being tried as K.
        e.Chaves.push_back(chaves[usadas++]);
    }
}

void MontaSobe(SExercicio& e) {
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(ETipoArvore::BTree, e.Grau));
    for (const int c : e.Chaves)
        arvore->Insere(c);
    e.Arvore = EscreveArvore(*arvore);
    // Cleared before the insertion so that options from an earlier try cannot be taken for a split
    // in this one.
    e.Opcoes.clear();
    // The full node's keys, from the split itself: the half it keeps, the median, the new half.
    // Nothing changes the tree before the first split (the descent only compares), so the tree
    // shown is the one before the insertion.
    struct CDivisao : CObservadorPassos {
        std::vector<int> Chaves;
        int Mediana = 0;
        void Passo(const CArvoreBinaria&, const SPasso& p) override {
            // A non-empty Chaves means the first split has been seen; later splits of the same
            // insertion are ignored.
            if (!Chaves.empty() || p.Tipo != EPasso::Divide)
                return;
            Mediana = p.Valor;
            // Puts the full node back together from its parts, with the risen key between the
            // halves: [10], 20 and [30] give 10, 20, 30.
            for (const CNo* no : {p.Nos[0], p.Nos[2]}) {
                const auto* b = static_cast<const CNoBTree*>(no);
                for (int i = 0; b != nullptr && i < b->QtdChaves; ++i)
                    Chaves.push_back(b->ChaveAt(i));
                if (no == p.Nos[0])
                    Chaves.push_back(p.Valor);
            }
        }
    } divisao;
    arvore->Observador = &divisao;
    arvore->Insere(e.Chave);
    arvore->Observador = nullptr;
    if (divisao.Chaves.empty())
        return;
    // Every key of the node is a choice, in the node's order, so an option's index is also the
    // key's position there.
    for (const int c : divisao.Chaves)
        e.Opcoes.push_back({false, EPasso::Divide, c, 0});
    // The median is kept as a key too, because the feedback names it.
    e.Modelo.No = divisao.Mediana;
    e.Modelo.Opcao =
        static_cast<int>(std::find(divisao.Chaves.begin(), divisao.Chaves.end(), divisao.Mediana) -
                         divisao.Chaves.begin());
    std::string no;
    for (const int c : divisao.Chaves)
        no += (no.empty() ? "" : " | ") + std::to_string(c);
    e.Enunciado =
        Tx(QT_TRANSLATE_NOOP("Exercicios", "Inserindo a chave %1, a descida encontra o nó "
                                           "cheio [%2], que se divide. Qual chave sobe "
                                           "para o pai?"),
           {std::to_string(e.Chave), no});
    // The full node has an odd number of keys, so integer division gives the size of both halves:
    // with 3 keys, 3 / 2 = 1 smaller and 1 larger. With 5 there are 2 on each side.
    e.ProximoPasso =
        Tx(QT_TRANSLATE_NOOP("Exercicios", "a chave do meio das %1 sobe; as %2 menores "
                                           "e as %2 maiores ficam em dois nós"),
           {std::to_string(divisao.Chaves.size()), std::to_string(divisao.Chaves.size() / 2)});
}

SCorrecao CorrigeSobe(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    if (e.Modelo.Opcao < 0 || e.Modelo.Opcao >= static_cast<int>(e.Opcoes.size()))
        return c;
    c.Certa = r.Opcao == e.Modelo.Opcao;
    c.Explicacao = Veredito(c.Certa, Tx(QT_TRANSLATE_NOOP("Exercicios", "sobe %1, pois %2"),
                                        {std::to_string(e.Modelo.No), e.ProximoPasso}));
    return c;
}

} // namespace exercicio

std::string TextoDaOpcao(const SOpcaoPasso& o) {
    // Tested first because the closing option stands for no step, so its Tipo and Chave have no
    // meaning.
    if (o.Fim)
        return exercicio::Tx(
            QT_TRANSLATE_NOOP("Exercicios", "Nada a consertar: a inserção termina"));
    const std::string k = std::to_string(o.Chave);
    using exercicio::Tx;
    switch (o.Tipo) {
    case EPasso::RotacionaEsq:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Rotação à esquerda em %1"), {k});
    case EPasso::RotacionaDir:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Rotação à direita em %1"), {k});
    case EPasso::Recolore:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Recoloração a partir de %1"), {k});
    case EPasso::Troca:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Troca de %1 com %2"),
                  {k, std::to_string(o.Outra)});
    case EPasso::Divide:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Divisão de um nó cheio, subindo %1"), {k});
    case EPasso::InsereFolha:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 entra na folha"), {k});
    // Borrowing and merging are worded without a key, so two such options of the same kind read
    // alike whatever their Chave.
    case EPasso::EmprestaEsq:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Empresta do irmão à esquerda"));
    case EPasso::EmprestaDir:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Empresta do irmão à direita"));
    case EPasso::Junta:
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Junta com um irmão"));
    default:
        break;
    }
    // Kinds without a sentence show their identifier and key, the same form Descreve falls back
    // on.
    return IdentificadorDoPasso(o.Tipo) + std::string(" ") + k;
}

const char* IdentificadorDaOpcao(const SOpcaoPasso& o) {
    // Unlike TextoDaOpcao, this does not go through the translation: the closing option is "fim"
    // in every language.
    return o.Fim ? "fim" : IdentificadorDoPasso(o.Tipo);
}
