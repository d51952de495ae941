/*
 * Builds a tree from a kind name and a text of keys, without a window. MontaArvore first makes the
 * empty tree of the requested kind, then fills it: the prefix kind takes the text character by
 * character, the others take the numbers that ChavesDaLista reads from it. Failures come back as a
 * null pointer with a message in erro.
 */
#include "monta_arvore.h"

#include "arvoreva.h"
#include "avl.h"
#include "btree.h"
#include "chaves.h"
#include "heap.h"
#include "prefix.h"
#include "splay.h"

#include <cctype>

namespace {

// The entry field holds at most 999 characters, so no count of the prefix-code tree can pass
// 16 bits; the command line keeps to the same text.
constexpr std::size_t kTextoMaximo = 999;

} // namespace

// Splits the list at white space: " 12  -3" gives 12 and -3. An empty or blank list gives an empty
// vector, not a failure. The first bad word rejects the whole list and is copied to invalida,
// which may be null.
std::optional<std::vector<std::int16_t>> ChavesDaLista(std::string_view lista,
                                                       std::string* invalida) {
    std::vector<std::int16_t> chaves;
    std::size_t i = 0;
    while (i < lista.size()) {
        // The cast matters because isspace is undefined for negative values, which a plain char
        // can hold for accented bytes.
        while (i < lista.size() && std::isspace(static_cast<unsigned char>(lista[i])))
            ++i;
        // Trailing spaces end here, before an empty word could be taken for a bad key.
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
        i = fim;
    }
    return chaves;
}

std::unique_ptr<CArvoreBinaria> MontaArvore(const SOpcoesArvore& opcoes, std::string& erro) {
    std::unique_ptr<CArvoreBinaria> arvore;
    const std::string& tipo = opcoes.Tipo;
    if (tipo == "bst") {
        arvore = std::make_unique<CArvoreBinaria>();
    } else if (tipo == "va") {
        arvore = std::make_unique<CArvoreVA>();
    } else if (tipo == "heap") {
        arvore = std::make_unique<CHeap>();
    } else if (tipo == "prefix") {
        arvore = std::make_unique<CPrefix>();
    } else if (tipo == "avl") {
        arvore = std::make_unique<CArvoreAVL>();
    } else if (tipo == "splay") {
        arvore = std::make_unique<CArvoreSplay>();
    } else if (tipo == "btree") {
        // The degree is checked before a CBTree is built with it; both limits are themselves
        // accepted.
        if (opcoes.Grau < CBTree::GrauMinimoMin || opcoes.Grau > CBTree::GrauMinimoMax) {
            erro = "o grau mínimo deve estar entre " + std::to_string(CBTree::GrauMinimoMin) +
                   " e " + std::to_string(CBTree::GrauMinimoMax) + " (não " +
                   std::to_string(opcoes.Grau) + ")";
            return nullptr;
        }
        arvore = std::make_unique<CBTree>(opcoes.Grau);
    } else {
        erro = "tipo de árvore desconhecido: \"" + tipo + "\" (use bst, va, heap, prefix, btree, avl ou splay)";
        return nullptr;
    }

    if (tipo == "prefix") {
        // Converted before measuring, so the limit counts Windows-1252 characters: "é" is two
        // bytes in UTF-8 but counts as one.
        const std::string texto = Cp1252FromUtf8(opcoes.Chaves);
        if (texto.size() > kTextoMaximo) {
            erro = "o texto da árvore de prefixo tem mais de " + std::to_string(kTextoMaximo) +
                   " caracteres";
            return nullptr;
        }
        // Zero is kept for the closing Insere(0), so one inside the text is skipped: "ab" inserts
        // 97, 98, then 0.
        for (const char c : texto)
            if (c != '\0')
                arvore->Insere(static_cast<unsigned char>(c));
        arvore->Insere(0);
        return arvore;
    }
    std::string invalida;
    const auto chaves = ChavesDaLista(opcoes.Chaves, &invalida);
    if (!chaves) {
        erro = "chave inválida: \"" + invalida + "\" (as chaves são inteiros de -32768 a 32767)";
        return nullptr;
    }
    // Every key has been read by now, so a bad list inserts nothing. Keys go in by list order,
    // repeated ones included.
    for (const std::int16_t chave : *chaves)
        arvore->Insere(chave);
    return arvore;
}
