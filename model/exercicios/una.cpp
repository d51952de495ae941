// SPDX-License-Identifier: GPL-3.0-or-later

// "Una as duas menores": the code tree's build by hand. Each round the student joins two
// subtrees of the forest; a round is right when their counts are the two smallest, whichever
// subtrees hold them. The program's own build, told step by step, gives the model rounds and
// says which subtree its heap's order takes on a tie.
#include "exercicio_interno.h"

#include "prefix.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace exercicio {
namespace {

struct SRaiz {
    // The character code for a leaf, or PrimeiraUniao plus the zero-based round for a joined
    // subtree. Character codes must stay below PrimeiraUniao for the two kinds to be told apart.
    int Id;
    int Contagem;
};

// The leaves of the text, in the order of their characters.
std::vector<SRaiz> Folhas(const SExercicio& e) {
    std::array<int, 256> n{};
    // The mask keeps the index within the array even for a negative value.
    for (const int c : e.Chaves)
        ++n[static_cast<std::size_t>(c & 255)];
    std::vector<SRaiz> folhas;
    // Starts at 1, so code 0, which MontaUna inserts after the text, does not become a leaf of the
    // exercise.
    for (int c = 1; c < 256; ++c)
        if (n[static_cast<std::size_t>(c)] > 0)
            folhas.push_back({c, n[static_cast<std::size_t>(c)]});
    return folhas;
}

// Gives end() when the id is not in the forest, either because it was never there or because an
// earlier round joined it. The iterator does not survive an erase at or before its position.
std::vector<SRaiz>::iterator Acha(std::vector<SRaiz>& f, int id) {
    return std::find_if(f.begin(), f.end(), [id](const SRaiz& r) { return r.Id == id; });
}

// The program's rounds: the two subtrees each "une" joins, by id.
struct CUnioes : CObservadorPassos {
    // Ids of the nodes made by earlier rounds, filled by Passo as the build goes on; leaves are
    // not in it.
    std::map<const CNo*, int> Ids;
    std::vector<int> Pares;
    // A leaf carries its character in Satelite.Indice; an inner node has its id looked up, with 0
    // for one that was not seen being made.
    int Id(const CNo* n) const {
        if (n->FilhoEsq == nullptr && n->FilhoDir == nullptr)
            return n->Satelite.Indice;
        const auto it = Ids.find(n);
        return it == Ids.end() ? 0 : it->second;
    }
    void Passo(const CArvoreBinaria&, const SPasso& p) override {
        if (p.Tipo != EPasso::Une || p.Nos[2] == nullptr)
            return;
        Pares.push_back(Id(p.Nos[0]));
        Pares.push_back(Id(p.Nos[1]));
        // The pair is already stored, so half the size is the number of rounds so far: after the
        // first, 2 / 2 - 1 gives PrimeiraUniao + 0, after the second PrimeiraUniao + 1. CorrigeUna
        // numbers the student's rounds the same way, which makes the ids comparable.
        Ids[p.Nos[2]] = PrimeiraUniao + static_cast<int>(Pares.size() / 2) - 1;
    }
};

} // namespace

void GeraUna(CSorteio& s, SExercicio& e) {
    SorteiaTexto(s, e);
    e.Chave = 0;
    MontaUna(e);
}

// Rebuilds the text, the tree, the model rounds and both statements from e.Chaves.
void MontaUna(SExercicio& e) {
    CPrefix arvore;
    // Emptied first because the loop appends; a second call on the same exercise would otherwise
    // double the text.
    e.Texto.clear();
    for (const int c : e.Chaves) {
        arvore.Insere(c);
        e.Texto += static_cast<char>(c);
    }
    CUnioes unioes;
    // The observer covers the Insere(0) call alone, so the recorded pairs are the joins made
    // during it.
    arvore.Observador = &unioes;
    arvore.Insere(0);
    arvore.Observador = nullptr;
    // Written after the joins, so e.Arvore holds the finished tree, unlike MontaTrocas, which
    // stores the starting one.
    e.Arvore = EscreveArvore(arvore);
    e.Modelo.Ordem = unioes.Pares;
    std::string contagens;
    for (const SRaiz& f : Folhas(e))
        contagens += (contagens.empty() ? "" : ", ") + std::string(1, static_cast<char>(f.Id)) +
                     " " + std::to_string(f.Contagem);
    e.Enunciado =
        Tx(QT_TRANSLATE_NOOP("Exercicios", "As contagens do texto \"%1\" são %2. Monte a árvore de "
                                           "códigos: a cada rodada, clique nas duas subárvores de "
                                           "menores contagens, que se unem, até sobrar uma só "
                                           "árvore."),
           {e.Texto, contagens});
    e.EnunciadoImpresso =
        Tx(QT_TRANSLATE_NOOP("Exercicios", "As contagens do texto \"%1\" são %2. Desenhe a árvore "
                                           "de códigos: a cada rodada, unem-se as duas subárvores "
                                           "de menores contagens, até sobrar uma só árvore."),
           {e.Texto, contagens});
}

// Replays the student's pairs on a forest of counts and judges each round by counts, not by ids.
// Any pair with the two smallest counts passes, and later rounds are judged on the forest the
// student really made.
SCorrecao CorrigeUna(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    std::vector<SRaiz> floresta = Folhas(e);
    // An odd last click, a round half chosen, is left out by the integer division.
    const std::size_t rodadas = r.Ordem.size() / 2;
    // The first round where the student's pair is not the program's, for the tie note.
    int diferente = -1;
    std::vector<int> feitos;
    for (std::size_t i = 0; i < rodadas; ++i) {
        const int a = r.Ordem[2 * i], b = r.Ordem[2 * i + 1];
        const auto ia = Acha(floresta, a), ib = Acha(floresta, b);
        const std::string rodada = std::to_string(i + 1);
        // Must come before the iterators are dereferenced. Once it passes, the forest has at least
        // two subtrees, so contagens[0] and contagens[1] exist.
        if (a == b || ia == floresta.end() || ib == floresta.end()) {
            c.Erro = static_cast<int>(i);
            c.Explicacao = Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado na rodada %1: escolha duas "
                                                              "subárvores diferentes da floresta."),
                              {rodada});
            return c;
        }
        std::vector<int> contagens;
        for (const SRaiz& f : floresta)
            contagens.push_back(f.Contagem);
        std::sort(contagens.begin(), contagens.end());
        const int ca = ia->Contagem, cb = ib->Contagem;
        // With counts 2, 2, 2, 5 any two of the three 2s pass; with 1, 2, 2 the pair 2 and 2
        // fails, since its smaller count is not 1.
        if (std::min(ca, cb) != contagens[0] || std::max(ca, cb) != contagens[1]) {
            c.Erro = static_cast<int>(i);
            c.Explicacao =
                Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado na rodada %1: as duas menores "
                                                   "contagens são %2 e %3, e %4 com %5 "
                                                   "somam %6."),
                   {rodada, std::to_string(contagens[0]), std::to_string(contagens[1]),
                    NomeDaSubarvore(e, a, feitos), NomeDaSubarvore(e, b, feitos),
                    std::to_string(ca + cb)});
            return c;
        }
        // Compared as unordered pairs, so clicking the same two subtrees in the other order is no
        // difference.
        const bool igual = 2 * i + 1 < e.Modelo.Ordem.size() &&
                           std::minmax(a, b) ==
                               std::minmax(e.Modelo.Ordem[2 * i], e.Modelo.Ordem[2 * i + 1]);
        // Just the first difference is kept: after it the same id may stand for different subtrees
        // in the two builds.
        if (!igual && diferente < 0)
            diferente = static_cast<int>(i);
        const int soma = ca + cb;
        // The union takes the earlier place and the later one is erased, so the saved index stays
        // valid. Joining places 1 and 3 erases 3 and writes at 1. FlorestaDoExercicio places its
        // unions by the same rule.
        const auto primeira = std::min(ia, ib) - floresta.begin();
        floresta.erase(std::max(ia, ib));
        floresta[static_cast<std::size_t>(primeira)] = {PrimeiraUniao + static_cast<int>(i), soma};
        feitos.push_back(a);
        feitos.push_back(b);
    }
    // Each round removes one subtree, so the rounds left are the size minus 1. A text with a
    // single distinct character needs none.
    if (floresta.size() > 1) {
        c.Incompleta = true;
        c.Explicacao =
            floresta.size() == 2
                ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Até aqui, certo; falta 1 rodada."))
                : Tx(QT_TRANSLATE_NOOP("Exercicios", "Até aqui, certo; faltam %1 rodadas."),
                     {std::to_string(floresta.size() - 1)});
        return c;
    }
    c.Certa = true;
    c.Explicacao =
        Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: cada rodada uniu as duas menores contagens."));
    if (diferente >= 0) {
        const std::size_t i = static_cast<std::size_t>(diferente);
        // The program's rounds before the difference, which match the student's, so both subtrees
        // get names the student can recognise.
        const std::vector<int> antes(e.Modelo.Ordem.begin(),
                                     e.Modelo.Ordem.begin() + static_cast<std::ptrdiff_t>(2 * i));
        c.Explicacao +=
            Tx(QT_TRANSLATE_NOOP("Exercicios", " Na rodada %1, empatada, o programa, pela "
                                               "ordem do seu heap, uniria %2 com %3."),
               {std::to_string(i + 1), NomeDaSubarvore(e, e.Modelo.Ordem[2 * i], antes),
                NomeDaSubarvore(e, e.Modelo.Ordem[2 * i + 1], antes)});
    }
    return c;
}

// Lists the model rounds in order; antes grows after each one, so a subtree is named from the
// rounds that came before it.
std::string RespostaUna(const SExercicio& e) {
    std::string s;
    std::vector<int> antes;
    for (std::size_t i = 0; i + 1 < e.Modelo.Ordem.size(); i += 2) {
        s += (s.empty() ? "" : "; ") + Tx(QT_TRANSLATE_NOOP("Exercicios", "%1 com %2"),
                                          {NomeDaSubarvore(e, e.Modelo.Ordem[i], antes),
                                           NomeDaSubarvore(e, e.Modelo.Ordem[i + 1], antes)});
        antes.push_back(e.Modelo.Ordem[i]);
        antes.push_back(e.Modelo.Ordem[i + 1]);
    }
    return s + ".";
}

} // namespace exercicio

using namespace exercicio;

std::string NomeDaSubarvore(const SExercicio& e, int id, const std::vector<int>& pares) {
    std::vector<SRaiz> floresta = Folhas(e);
    if (id < PrimeiraUniao) {
        for (const SRaiz& f : floresta)
            if (f.Id == id)
                return "'" + std::string(1, static_cast<char>(id)) + "' (" +
                       std::to_string(f.Contagem) + ")";
        // A character that is not in the text is named without a count.
        return "'" + std::string(1, static_cast<char>(id)) + "'";
    }
    // A subtree made by a round: its count is the sum of what that round joined.
    std::map<int, int> contagem;
    for (const SRaiz& f : floresta)
        contagem[f.Id] = f.Contagem;
    // The pairs must be in round order, as a round may use an earlier sum. With a 1, b 1, c 2 and
    // the rounds a with b, then that union with c, the sums are 2 and 4, and the last is named as
    // subtree 4 of round 2.
    for (std::size_t i = 0; i + 1 < pares.size(); i += 2)
        contagem[PrimeiraUniao + static_cast<int>(i / 2)] =
            contagem[pares[i]] + contagem[pares[i + 1]];
    return Tx(QT_TRANSLATE_NOOP("Exercicios", "a subárvore %1 da rodada %2"),
              {std::to_string(contagem[id]), std::to_string(id - PrimeiraUniao + 1)});
}

// Builds the forest as real trees after the given rounds. The counts are not checked here, so a
// pair that CorrigeUna rejects for its counts is still joined.
std::vector<SSubarvore> FlorestaDoExercicio(const SExercicio& e, const std::vector<int>& pares) {
    std::vector<SSubarvore> floresta;
    for (const SRaiz& f : Folhas(e)) {
        auto arvore = std::make_unique<CPrefix>();
        arvore->Raiz =
            arvore->CriaNo(f.Contagem, SSatelite{static_cast<std::int16_t>(f.Id), nullptr});
        floresta.push_back({f.Id, f.Contagem, std::move(arvore)});
    }
    for (std::size_t i = 0; i + 1 < pares.size(); i += 2) {
        const auto acha = [&floresta](int id) {
            return std::find_if(floresta.begin(), floresta.end(),
                                [id](const SSubarvore& s) { return s.Id == id; });
        };
        auto ia = acha(pares[i]), ib = acha(pares[i + 1]);
        // Stops at the first pair that cannot be joined and returns the forest reached so far.
        if (ia == floresta.end() || ib == floresta.end() || ia == ib)
            break;
        const std::size_t lugar = static_cast<std::size_t>(std::min(ia, ib) - floresta.begin());
        // The smaller count goes to the left; on a tie, the subtree named first in the pair does.
        SSubarvore& esq = ib->Contagem < ia->Contagem ? *ib : *ia;
        SSubarvore& dir = &esq == &*ia ? *ib : *ia;
        auto arvore = std::make_unique<CPrefix>();
        CNo* no = arvore->CriaNo(esq.Contagem + dir.Contagem);
        no->Satelite.Ponteiro = no;
        no->FilhoEsq = esq.Arvore->Raiz;
        no->FilhoDir = dir.Arvore->Raiz;
        no->FilhoEsq->Pai = no;
        no->FilhoDir->Pai = no;
        // The new tree takes over these nodes, so the old trees must let go of them before they
        // are destroyed below; otherwise two trees would claim the same nodes.
        esq.Arvore->Raiz = nullptr;
        dir.Arvore->Raiz = nullptr;
        arvore->Raiz = no;
        // Completed before the erase, because esq and dir refer to elements of floresta that the
        // erase shifts or removes.
        SSubarvore nova{PrimeiraUniao + static_cast<int>(i / 2), esq.Contagem + dir.Contagem,
                        std::move(arvore)};
        floresta.erase(std::max(ia, ib));
        floresta[lugar] = std::move(nova);
    }
    return floresta;
}
