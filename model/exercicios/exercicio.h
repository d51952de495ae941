// SPDX-License-Identifier: GPL-3.0-or-later

// Exercises the program generates from a seed and grades with its own tree kinds and rule
// checks. Qt-free: the window, the command line and the printed sheets only present them.
//
// A code such as "VA-PINTE-2-81734" names the tree kind (the command line's name in capitals),
// the exercise type, the difficulty (1 "Fácil" up to 7 nodes, 2 "Médio" up to 15, 3 "Difícil" up
// to 31) and the seed; GeraExercicio of the same code gives the same exercise on every machine
// (the random numbers are std::mt19937's, which the standard fixes, taken without any library
// distribution).
#pragma once

#include "texto_arvore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class ETipoExercicio {
    Pinte,    // "Pinte a árvore": colour a search-tree shape green/yellow, or say "Impossível"
    Onde,     // "Onde entra?": the place where key K goes
    Percurso, // "Percurso": the nodes in in-order, pre-order, post-order or level order
    Proximo,  // "Qual o próximo passo?": an insertion paused at a step; choose the next one
    Sobe,     // "Qual chave sobe?": a full B-tree node met by an insertion; which key goes up
    Conserte, // "Conserte a árvore": a green-yellow tree before its repair; mend it by hand
    Empresta, // "Empresta ou junta?": a B-tree deletion enters a child with t - 1 keys
    Codigo,   // "Qual o código de c?": a character's code read off the code tree
    Una,      // "Una as duas menores": the code tree's build by hand, two subtrees a round
    Extraia,  // "Extraia o mínimo": the heap's sift down, exchange by exchange
    Insira,   // "Insira K": the heap's sift up, exchange by exchange
};

enum class EDificuldade { Facil = 1, Medio = 2, Dificil = 3 };

// The most nodes a tree of the difficulty has.
int NosDaDificuldade(EDificuldade d);

struct SCodigoExercicio {
    ETipoArvore Arvore = ETipoArvore::Binaria;
    ETipoExercicio Tipo = ETipoExercicio::Pinte;
    EDificuldade Dificuldade = EDificuldade::Facil;
    std::uint32_t Semente = 0; // 0 .. MaximaSemente
    bool operator==(const SCodigoExercicio&) const = default;
};
constexpr std::uint32_t MaximaSemente = 999999999;

// The type's name in codes and on the command line ("pinte", "onde", "percurso"), and its title
// ("Pinte a árvore").
const char* NomeDoExercicio(ETipoExercicio t);
const char* TituloDoExercicio(ETipoExercicio t);
bool ExercicioDoNome(const std::string& nome, ETipoExercicio& t);
// "facil", "medio", "dificil" (accents allowed, any case) or "1".."3".
bool DificuldadeDoNome(const std::string& nome, EDificuldade& d);
const char* TituloDaDificuldade(EDificuldade d); // "Fácil", "Médio", "Difícil"

// The kinds the exercises and their codes name (bst, va, heap, prefix, btree).
bool ArvoreDosExercicios(ETipoArvore arvore);
// Whether the type applies to the kind: Pinte to the green-yellow tree; Onde to the search,
// green-yellow, heap and B-tree kinds; Percurso to the search, green-yellow and heap kinds;
// Proximo to the green-yellow, heap and B-tree kinds (whose insertions have steps to guess);
// Sobe and Empresta to the B-tree; Conserte to the green-yellow tree; Codigo to the code tree;
// Extraia and Insira to the heap.
bool ExercicioSeAplica(ETipoArvore arvore, ETipoExercicio t);
// Every type, in the menu's order.
std::vector<ETipoExercicio> TodosOsExercicios();
// The types that apply to the kind, in the menu's order.
std::vector<ETipoExercicio> ExerciciosDoTipo(ETipoArvore arvore);

std::string EscreveCodigo(const SCodigoExercicio& c);
// The code of `texto` (blanks around it and lower case allowed); nullopt, with the reason in
// Portuguese in `erro`, when it is malformed, names an unknown kind or type, a type that does
// not apply to the kind, a difficulty outside 1..3 or a seed past MaximaSemente.
std::optional<SCodigoExercicio> LeCodigo(const std::string& texto, std::string& erro);

enum class EOrdemPercurso { EmOrdem, PreOrdem, PosOrdem, Nivel };
const char* NomeDaOrdem(EOrdemPercurso o);   // "em-ordem", "pre-ordem", "pos-ordem", "nivel"
const char* TituloDaOrdem(EOrdemPercurso o); // "em ordem", "em pré-ordem", ...

// An answer, the student's or the model's. Which fields count depends on the type:
// - Pinte: Impossivel, or Cores (key, ECor) for every node;
// - Onde: No and Lado. Search and green-yellow tree: the node under whose empty place K goes,
//   Lado -1 (left) or +1 (right). Heap: the node where K comes to rest after sifting up, Lado
//   0; or, when K stays in the new last place, that place's parent and side. B-tree: any key of
//   the leaf that takes K, Lado 0;
// - Percurso: Ordem, the keys in the order clicked (a prefix may be graded click by click);
// - Proximo, Sobe and Empresta: Opcao, the index of the choice in SExercicio::Opcoes (for Sobe,
//   one split per key of the full node; Modelo.No is also the median's key);
// - Conserte: Movimentos, the rotations and colour switches in the order made;
// - Codigo: Texto, the 0s and 1s typed;
// - Una: Ordem, two subtree ids a round (SSubarvore), in the order joined (a prefix of whole
//   rounds may be graded round by round);
// - Extraia and Insira: Ordem, the keys the moving key is exchanged with, in order (a prefix may
//   be graded click by click).
struct SMovimento {
    EPasso Tipo = EPasso::Recolore; // RotacionaEsq, RotacionaDir, or Recolore: a colour switch
    int Chave = 0;
    bool operator==(const SMovimento&) const = default;
};
// "Rotação à esquerda em 30", "Troca a cor de 12".
std::string TextoDoMovimento(const SMovimento& m);

struct SResposta {
    bool Impossivel = false;
    std::vector<std::pair<int, int>> Cores;
    int No = 0;
    int Lado = 0;
    std::vector<int> Ordem;
    int Opcao = -1;
    std::vector<SMovimento> Movimentos;
    std::string Texto;
};

// A choice of "Qual o próximo passo?": a step of the tree's vocabulary (EPasso) on keys, or the
// end of the operation. Chave is the node's key (rotation, recolouring), the median (split),
// the key placed (leaf); a heap's exchange is of Chave with Outra.
struct SOpcaoPasso {
    bool Fim = false; // "nada a consertar": the operation has ended
    EPasso Tipo = EPasso::Compara;
    int Chave = 0;
    int Outra = 0;
    bool operator==(const SOpcaoPasso&) const = default;
};
// The choice in words ("Rotação à esquerda em 30"), and its step identifier ("rotaciona-esq";
// "fim" for the end).
std::string TextoDaOpcao(const SOpcaoPasso& o);
const char* IdentificadorDaOpcao(const SOpcaoPasso& o);

struct SExercicio {
    SCodigoExercicio Codigo;
    int Grau = 2;            // B-tree's minimum degree
    std::vector<int> Chaves; // inserted in this order into an empty tree, they give the tree
    // The tree the student sees, in the text of texto_arvore.h. For Pinte every node is VERDE;
    // for Una (which shows the forest of leaves) the program's code tree, for the answer key.
    std::string Arvore;
    // Onde's K; Proximo's, Sobe's and Insira's key inserted; Conserte's key inserted (absent from
    // Chaves) or deleted (one of them); Empresta's key deleted; Codigo's character.
    int Chave = 0;
    EOrdemPercurso Ordem = EOrdemPercurso::EmOrdem; // Percurso
    std::vector<SOpcaoPasso> Opcoes;                // Proximo: three or four choices
    std::string Texto;        // Codigo, Una: the text whose counts build the code tree
    std::string UltimoPasso;  // Proximo: the step the playback is paused after, in words
    std::string ProximoPasso; // Proximo: why the real next step comes
    SResposta Modelo;         // the program's answer
    std::string Enunciado;    // the question, in Portuguese
    // The question on a printed sheet, where Enunciado asks for clicks or typing; empty when
    // the two are the same. EnunciadoNoPapel reads it.
    std::string EnunciadoImpresso;
};

// The question as a printed sheet words it: written or drawn answers, no clicks.
const std::string& EnunciadoNoPapel(const SExercicio& e);

// The exercise of the code: always the same for the same code. The code's type must apply to
// its kind (LeCodigo makes sure).
SExercicio GeraExercicio(const SCodigoExercicio& c);

// An exercise of the code's kind and type on a tree given by its keys, inserted in this order
// into an empty tree (for "Pinte a árvore" by the plain search-tree insertion, whatever the
// kind): what the generator does after drawing its numbers, and what a teacher's own tree or a
// test's fixture uses. `chave` is Onde's K and Proximo's inserted key, `ordem` Percurso's,
// `grau` the B-tree's. For Proximo the pause is the first step worth guessing from the end
// (a recolouring, rotation, exchange, split or leaf placement, or the end itself) unless
// `passo` (the index of the step to guess, counted from 0; the number of steps for the end)
// says otherwise.
SExercicio MontaExercicio(const SCodigoExercicio& c, const std::vector<int>& chaves, int chave = 0,
                          EOrdemPercurso ordem = EOrdemPercurso::EmOrdem, int grau = 2,
                          int passo = -1);

// The moves applied in order to a green-yellow tree: rotations about the node of the key and
// colour switches. Stops at the first move that cannot be made and says why (empty when all
// were made).
std::string AplicaMovimentos(CArvoreBinaria& arvore, const std::vector<SMovimento>& movimentos);

// The operation whose playback shows the model answer: the kind's insertion, or deletion, of
// Chave on the tree of SExercicio::Chaves. None (Existe false) for "Pinte a árvore", "Percurso"
// and "Qual o código de c?", which ask about a tree as it is.
struct SOperacaoDoExercicio {
    bool Existe = false;
    bool Deleta = false;
    int Chave = 0;
};
SOperacaoDoExercicio OperacaoDoExercicio(const SExercicio& e);
// The tree that operation starts from: the kind's own tree of Chaves (degree Grau).
std::unique_ptr<CArvoreBinaria> ArvoreAntesDaOperacao(const SExercicio& e);

// "Una as duas menores": one subtree of the forest. A leaf is named by its character's code; the
// subtree a round r (from 0) made, by PrimeiraUniao + r. Arvore is a code tree of its own,
// drawn as the kind draws it.
constexpr int PrimeiraUniao = 256;
struct SSubarvore {
    int Id = 0;
    int Contagem = 0;
    std::unique_ptr<CArvoreBinaria> Arvore;
};
// The forest after the rounds of `pares` (two ids a round; a round naming a subtree not in the
// forest, and all after it, are left out): the leaves in the order of their characters, each
// new subtree in the place of the first of its two, the lesser count on the left (on a tie, the
// first named).
std::vector<SSubarvore> FlorestaDoExercicio(const SExercicio& e, const std::vector<int>& pares);
// "'a' (4)" for a leaf, "a subárvore 7 da rodada 2" for a subtree made by a round.
std::string NomeDaSubarvore(const SExercicio& e, int id, const std::vector<int>& pares);

// The tree the exercise shows, read back from SExercicio::Arvore.
std::unique_ptr<CArvoreBinaria> ArvoreDoExercicio(const SExercicio& e);

struct SCorrecao {
    bool Certa = false;
    // Why, in one Portuguese sentence: the rule that fails, the right place, the first wrong
    // click, the program's answer.
    std::string Explicacao;
    // Percurso: the position of the first wrong click (-1 when none); Pinte: the key of the node
    // where the first broken rule fails (0 when none).
    int Erro = -1;
    // Percurso: the answer is right so far but shorter than the whole order.
    bool Incompleta = false;
};

SCorrecao Corrige(const SExercicio& e, const SResposta& r);

// The model answer in words, for the answer key ("nó 12, à esquerda"; "Impossível"; the colours
// or the keys in order).
std::string RespostaEmTexto(const SExercicio& e);
