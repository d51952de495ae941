// SPDX-License-Identifier: GPL-3.0-or-later

#include "gera_chaves.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace {

const char* const Frases[] = {
    "o rato roeu a roupa do rei de roma",
    "árvores de busca crescem para um lado quando as chaves chegam em ordem",
    "a codificação de Huffman dá códigos curtos às letras mais frequentes",
    "cada nó verde tem pai amarelo e a raiz pode ser de qualquer cor",
    "uma B-tree guarda muitas chaves em cada nó e todas as folhas ficam no mesmo nível",
};

// Smallest, largest, second smallest, second largest...: a search tree built from them zigzags
// down to a single path.
std::vector<int> ZigueZague(std::vector<int> chaves) {
    std::sort(chaves.begin(), chaves.end());
    std::vector<int> saida;
    // The half-open range [a, b) holds the keys not yet taken, so an empty input gives an empty
    // result.
    std::size_t a = 0, b = chaves.size();
    while (a < b) {
        saida.push_back(chaves[a++]);
        // With an odd count the middle key is the last one left, and this test keeps it from being
        // taken twice: 1 2 3 4 5 comes out as 1 5 2 4 3.
        if (a < b)
            saida.push_back(chaves[--b]);
    }
    return saida;
}

} // namespace

SChavesGeradas GeraChaves(const SOpcoesChaves& opcoes, std::mt19937& aleatorio) {
    SChavesGeradas r;
    r.Pedidas = std::clamp(opcoes.Quantas, 1, 60);
    // The bounds may come in either order; the distribution below needs the smaller one first.
    const int minimo = std::clamp(std::min(opcoes.Minimo, opcoes.Maximo), -32768, 32767);
    const int maximo = std::clamp(std::max(opcoes.Minimo, opcoes.Maximo), -32768, 32767);
    std::uniform_int_distribution<int> faixa(minimo, maximo);
    const long tamanho = static_cast<long>(maximo) - minimo + 1;
    // Distinct keys can't outnumber the values in the range: 10 asked from 5 to 7 become 3.
    // Without this cap the loop below would never end.
    const int quantas = opcoes.Distintas ? static_cast<int>(std::min<long>(r.Pedidas, tamanho))
                                         : r.Pedidas;

    std::vector<int> chaves;
    std::set<int> usadas;
    while (static_cast<int>(chaves.size()) < quantas) {
        const int k = faixa(aleatorio);
        // A repeated key is dropped and drawn again, so the loop counts only keys kept.
        if (opcoes.Distintas && !usadas.insert(k).second)
            continue;
        chaves.push_back(k);
    }
    // What fits in the field: the first keys drawn, so that every order keeps its shape.
    std::size_t comprimento = 0, cabem = 0;
    for (; cabem < chaves.size(); ++cabem) {
        // Each key after the first also pays for its blank. With keys like -32768, 21 take 6 + 20
        // * 7 = 146 characters and a 22nd would pass 149.
        const std::size_t mais = std::to_string(chaves[cabem]).size() + (cabem > 0 ? 1 : 0);
        if (comprimento + mais > static_cast<std::size_t>(LimiteDaEntrada))
            break;
        comprimento += mais;
    }
    // Cutting before ordering is enough, since reordering the same keys leaves the text's length
    // unchanged.
    chaves.resize(cabem);
    switch (opcoes.Ordem) {
    case EOrdemChaves::Aleatoria:
        break;
    case EOrdemChaves::Crescente:
        std::sort(chaves.begin(), chaves.end());
        break;
    case EOrdemChaves::Decrescente:
        // Sorting ascending through reverse iterators leaves the largest key first.
        std::sort(chaves.rbegin(), chaves.rend());
        break;
    case EOrdemChaves::ZigueZague:
        chaves = ZigueZague(chaves);
        break;
    }
    for (std::size_t i = 0; i < chaves.size(); ++i) {
        if (i > 0)
            r.Texto += ' ';
        r.Texto += std::to_string(chaves[i]);
    }
    // Counted after both limits, so a caller can compare it with Pedidas to see whether keys were
    // left out.
    r.Geradas = static_cast<int>(chaves.size());
    return r;
}

std::string GeraPalavra(std::mt19937& aleatorio) {
    // A real word: its letters repeat unevenly, so the code tree has codes of several lengths.
    std::uniform_int_distribution<std::size_t> qual(0, QtdPalavrasAoAcaso - 1);
    return PalavrasAoAcaso[qual(aleatorio)];
}

std::string GeraFrase(std::mt19937& aleatorio) {
    // The bound follows the array's size, so a sentence added to Frases is drawn too.
    std::uniform_int_distribution<std::size_t> qual(0, std::size(Frases) - 1);
    return Frases[qual(aleatorio)];
}
