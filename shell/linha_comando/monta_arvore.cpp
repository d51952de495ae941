// SPDX-License-Identifier: GPL-3.0-or-later

#include "monta_arvore.h"

#include "chaves.h"
#include "limites.h"
#include "tipos_arvore.h"
#include "traduzivel.h"

#include <cctype>

namespace {

// The entry field holds at most 999 characters, so no count of the prefix-code tree can pass
// 16 bits; the command line keeps to the same text.
constexpr std::size_t kTextoMaximo = 999;

} // namespace

// Two inner loops walk the list: one skips blanks up to the start of a word, the other finds its
// end. For " 10 -3" the words span positions 1 to 3 and 4 to 6. The result is all or nothing: one
// bad word discards the keys already read. An empty or blank list is valid and gives an empty
// vector, not nullopt.
std::optional<std::vector<std::int16_t>> ChavesDaLista(std::string_view lista,
                                                       std::string* invalida) {
    std::vector<std::int16_t> chaves;
    std::size_t i = 0;
    while (i < lista.size()) {
        // The cast matters because isspace is undefined for a negative char, which a byte of UTF-8
        // text above 127 can be.
        while (i < lista.size() && std::isspace(static_cast<unsigned char>(lista[i])))
            ++i;
        if (i >= lista.size())
            break;
        std::size_t fim = i;
        while (fim < lista.size() && !std::isspace(static_cast<unsigned char>(lista[fim])))
            ++fim;
        const std::string_view palavra = lista.substr(i, fim - i);
        // Read as the tree window reads a token, so that a list gives the keys the field would.
        const std::optional<std::int16_t> chave = ChaveDoToken(palavra);
        if (!chave) {
            if (invalida != nullptr)
                *invalida = std::string(palavra);
            return std::nullopt;
        }
        chaves.push_back(*chave);
        // fim is past i here, so each pass moves forward and the loop ends.
        i = fim;
    }
    return chaves;
}

// Each check returns before the next step, so a null result comes with the first reason found. On
// success the caller owns the tree and erro is left untouched.
std::unique_ptr<CArvoreBinaria> MontaArvore(const SOpcoesArvore& opcoes, std::string& erro) {
    const STipoArvore* tipo = TipoDeNome(opcoes.Tipo);
    if (tipo == nullptr) {
        erro = TraduzidaCom(
            "LinhaDeComando",
            QT_TRANSLATE_NOOP("LinhaDeComando", "tipo de árvore desconhecido: \"%1\" (use %2)"),
            {opcoes.Tipo, NomesCurtos()});
        return nullptr;
    }
    // For a kind without a degree, Grau is not checked at all.
    if (tipo->TemGrau && (opcoes.Grau < tipo->GrauMinimo || opcoes.Grau > tipo->GrauMaximo)) {
        erro = TraduzidaCom(
            "LinhaDeComando",
            QT_TRANSLATE_NOOP("LinhaDeComando", "o grau mínimo deve estar entre %1 e %2 (não %3)"),
            {std::to_string(tipo->GrauMinimo), std::to_string(tipo->GrauMaximo),
             std::to_string(opcoes.Grau)});
        return nullptr;
    }
    std::unique_ptr<CArvoreBinaria> arvore = NovaArvoreDoTipo(*tipo, opcoes.Grau, opcoes.Semente);

    if (tipo->Texto) {
        // The length is measured after conversion, when a character takes one byte: "é" counts as
        // 1, not as its 2 bytes in UTF-8.
        const std::string texto = Cp1252FromUtf8(opcoes.Chaves);
        if (texto.size() > kTextoMaximo) {
            erro = TraduzidaCom(
                "LinhaDeComando",
                QT_TRANSLATE_NOOP("LinhaDeComando",
                                  "o texto da árvore de prefixo tem mais de %1 caracteres"),
                {std::to_string(kTextoMaximo)});
            return nullptr;
        }
        // A zero within the text is skipped because 0 is the signal that ends the text, and it
        // must come once, after the last character.
        for (const char c : texto)
            if (c != '\0')
                arvore->Insere(static_cast<unsigned char>(c));
        arvore->Insere(0);
        return arvore;
    }
    std::string invalida;
    const auto chaves = ChavesDaLista(opcoes.Chaves, &invalida);
    if (!chaves) {
        erro = TraduzidaCom(
            "LinhaDeComando",
            QT_TRANSLATE_NOOP("LinhaDeComando",
                              "chave inválida: \"%1\" (as chaves são inteiros de -32768 a 32767)"),
            {invalida});
        return nullptr;
    }
    // The same limit as in the window: a tree of more nodes could not be saved and read back.
    if (chaves->size() > MaximoDeNos) {
        erro = TraduzidaCom(
            "LinhaDeComando",
            QT_TRANSLATE_NOOP("LinhaDeComando", "chaves demais: uma árvore tem no máximo %1 nós"),
            {std::to_string(MaximoDeNos)});
        return nullptr;
    }
    // Keys go in as listed, repeats included, since the order of insertion can decide the shape of
    // the tree.
    for (const std::int16_t chave : *chaves)
        arvore->Insere(chave);
    return arvore;
}
