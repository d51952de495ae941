// SPDX-License-Identifier: GPL-3.0-or-later

// "Qual o código de c?": the code tree of a short text, built by the program's own prefix-code
// tree; the student types the code of one of its characters, 0 for each step left and 1 for
// each step right from the root.
#include "exercicio_interno.h"

#include "prefix.h"

#include <memory>

namespace exercicio {
namespace {

// The path from the root to the leaf of the character, in 0s and 1s; "" when it is missing.
std::string CodigoDe(const CNo* raiz, int caractere) {
    // Entries pair a node with the path that led to it. Left and right children are pushed without
    // a null test, and the null ones are dropped when popped, so an empty tree also ends in the
    // final return.
    std::vector<std::pair<const CNo*, std::string>> pilha{{raiz, ""}};
    while (!pilha.empty()) {
        auto [n, codigo] = pilha.back();
        pilha.pop_back();
        if (n == nullptr)
            continue;
        // Only a leaf's Indice is compared. A tree whose root is itself the matching leaf gives
        // "", the same result as a missing character.
        if (n->FilhoEsq == nullptr && n->FilhoDir == nullptr && n->Satelite.Indice == caractere)
            return codigo;
        // Each child gets its own copy of the path plus one digit, so nothing has to be undone on
        // backtracking: the leaf reached by left, right, right carries "011".
        pilha.emplace_back(n->FilhoEsq, codigo + "0");
        pilha.emplace_back(n->FilhoDir, codigo + "1");
    }
    return {};
}

// The leaf the path leads to, or where it leaves the tree.
std::string Destino(const CNo* raiz, const std::string& codigo) {
    // The root is dereferenced without a test, so the caller must pass a tree with at least one
    // node.
    const CNo* n = raiz;
    for (std::size_t i = 0; i < codigo.size(); ++i) {
        // The leaf test comes before the step, so i is the number of bits already used. With 'a'
        // at "0" and "011" typed, the second pass finds the leaf with i = 1 and reports 'a' after
        // 1 bit.
        if (n->FilhoEsq == nullptr && n->FilhoDir == nullptr)
            return Tx(QT_TRANSLATE_NOOP("Exercicios",
                                        "esse caminho chega à folha '%1' com %2 e sobram bits"),
                      {std::string(1, static_cast<char>(n->Satelite.Indice)),
                       Quantos(static_cast<long long>(i), QT_TRANSLATE_NOOP("Exercicios", "%1 bit"),
                               QT_TRANSLATE_NOOP("Exercicios", "%1 bits"))});
        n = codigo[i] == '0' ? n->FilhoEsq : n->FilhoDir;
        if (n == nullptr)
            return Tx(QT_TRANSLATE_NOOP("Exercicios", "esse caminho sai da árvore"));
    }
    if (n->FilhoEsq != nullptr || n->FilhoDir != nullptr)
        return Tx(QT_TRANSLATE_NOOP(
            "Exercicios", "esse caminho para num nó interno, antes de chegar a uma folha"));
    return Tx(QT_TRANSLATE_NOOP("Exercicios", "esse é o código de '%1'"),
              {std::string(1, static_cast<char>(n->Satelite.Indice))});
}

} // namespace

// Leaves the text in e.Chaves as character codes, and the character to ask about in e.Chave;
// MontaCodigo reads both. The order of the draws from s is part of the result: moving one changes
// the exercise a seed gives.
void SorteiaTexto(CSorteio& s, SExercicio& e) {
    // Leaves: a code tree of m characters has 2m - 1 nodes.
    const int m = e.Codigo.Dificuldade == EDificuldade::Facil   ? s.Entre(3, 4)
                  : e.Codigo.Dificuldade == EDificuldade::Medio ? s.Entre(5, 8)
                                                                : s.Entre(9, 16);
    const std::vector<int> letras = s.Chaves(m, 26);
    std::vector<int> texto;
    // The repeat count is drawn once per letter, in the loop's initialiser. Letter number 3 with a
    // draw of 2 appends 'c' twice, since 'a' + 3 - 1 is 'c'.
    for (const int l : letras)
        for (int i = s.Entre(1, 9); i > 0; --i)
            texto.push_back('a' + l - 1);
    // Shuffles from the end, swapping place i with one of the places 0 to i; without it equal
    // letters would stand together in runs.
    for (int i = static_cast<int>(texto.size()) - 1; i > 0; --i)
        std::swap(texto[static_cast<std::size_t>(i)],
                  texto[static_cast<std::size_t>(s.Ate(i + 1))]);
    e.Chaves = texto;
    // Drawn from the distinct letters and not from the text, so a frequent letter is no likelier
    // to be asked than a rare one.
    e.Chave = 'a' + letras[static_cast<std::size_t>(s.Ate(m))] - 1;
}

void GeraCodigo(CSorteio& s, SExercicio& e) {
    SorteiaTexto(s, e);
    MontaCodigo(e);
}

// Draws nothing: the tree, the question and the model answer all follow from e.Chaves and e.Chave,
// which must be set before the call.
void MontaCodigo(SExercicio& e) {
    CPrefix arvore;
    e.Texto.clear();
    for (const int c : e.Chaves) {
        arvore.Insere(c);
        e.Texto += static_cast<char>(c);
    }
    // The zero goes in after the last character and stays out of e.Texto; the tree is written and
    // searched only after this call.
    arvore.Insere(0);
    e.Arvore = EscreveArvore(arvore);
    e.Modelo.Texto = CodigoDe(arvore.Raiz, e.Chave);
    const std::string c(1, static_cast<char>(e.Chave));
    e.Enunciado = Tx(QT_TRANSLATE_NOOP("Exercicios",
                                       "A árvore de códigos do texto \"%1\". Qual o código de "
                                       "'%2'? Digite 0 para cada passo à esquerda e 1 para cada "
                                       "passo à direita, a partir da raiz."),
                     {e.Texto, c});
    e.EnunciadoImpresso =
        Tx(QT_TRANSLATE_NOOP("Exercicios", "A árvore de códigos do texto \"%1\". Qual o código "
                                           "de '%2'? Escreva 0 para cada passo à esquerda e 1 "
                                           "para cada passo à direita, a partir da raiz."),
           {e.Texto, c});
}

// The answer is compared as text with the model code; the tree is rebuilt only to explain a wrong
// path.
SCorrecao CorrigeCodigo(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    std::string digitado;
    // Blanks and tabs are dropped, so "0 1 1" counts as "011".
    for (const char ch : r.Texto)
        if (ch != ' ' && ch != '\t')
            digitado += ch;
    const std::string letra = "'" + std::string(1, static_cast<char>(e.Chave)) + "'";
    // This must come before Destino, which takes any character other than '0' as a step to the
    // right.
    if (digitado.find_first_not_of("01") != std::string::npos) {
        c.Explicacao =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: um código só tem 0s e 1s; o de %1 é %2."),
               {letra, e.Modelo.Texto});
        return c;
    }
    c.Certa = digitado == e.Modelo.Texto;
    if (c.Certa) {
        c.Explicacao =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: da raiz até a folha %1 o caminho é %2 "
                                               "(0 à esquerda, 1 à direita)."),
               {letra, e.Modelo.Texto});
        return c;
    }
    const std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
    // An empty answer gets the bare correction, since Destino would have no step to follow and
    // would only describe the root.
    c.Explicacao = digitado.empty()
                       ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: o código de %1 é %2."),
                            {letra, e.Modelo.Texto})
                       : Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: o código de %1 é %2; %3."),
                            {letra, e.Modelo.Texto, Destino(arvore->Raiz, digitado)});
    return c;
}

} // namespace exercicio
