// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the words "Gerar Chaves" draws for a prefix-code tree, as a C++ source, from a word
// list of one word a line (UTF-8): Debian's wbrazilian (/usr/share/dict/brazilian) where it is
// installed, else the short list kept in resources/palavras. Kept: common words of 6 to 14
// letters, lower case, no hyphen or apostrophe; from a long list, an even sample of about
// Alvo of them, so the program stays small.
//
//   gerar_palavras <word list> <output .cpp>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Alvo = 4000;

// The letters of a lower-case Portuguese word, counted; 0 when something else is in it.
std::size_t Letras(const std::string& palavra) {
    static const std::string acentuadas[] = {"á", "à", "â", "ã", "é", "ê", "í",
                                             "ó", "ô", "õ", "ú", "ü", "ç"};
    std::size_t n = 0;
    for (std::size_t i = 0; i < palavra.size();) {
        const char c = palavra[i];
        if (c >= 'a' && c <= 'z') {
            ++i;
            ++n;
            continue;
        }
        bool achou = false;
        for (const std::string& a : acentuadas)
            if (palavra.compare(i, a.size(), a) == 0) {
                i += a.size();
                ++n;
                achou = true;
                break;
            }
        if (!achou)
            return 0;
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: gerar_palavras <lista de palavras> <saída .cpp>\n";
        return 2;
    }
    std::ifstream entrada(argv[1]);
    if (!entrada) {
        std::cerr << "gerar_palavras: não foi possível ler " << argv[1] << "\n";
        return 1;
    }
    std::vector<std::string> palavras;
    for (std::string linha; std::getline(entrada, linha);) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        const std::size_t n = Letras(linha);
        if (n >= 6 && n <= 14)
            palavras.push_back(linha);
    }
    if (palavras.empty()) {
        std::cerr << "gerar_palavras: nenhuma palavra em " << argv[1] << "\n";
        return 1;
    }
    std::ofstream saida(argv[2]);
    saida << "// Made by gerar_palavras from " << argv[1] << "; not to be edited.\n"
          << "#include \"gera_chaves.h\"\n\n"
          << "const char* const PalavrasAoAcaso[] = {\n";
    const std::size_t passo = palavras.size() > Alvo ? palavras.size() / Alvo : 1;
    std::size_t escritas = 0;
    for (std::size_t i = 0; i < palavras.size(); i += passo, ++escritas)
        saida << "    \"" << palavras[i] << "\",\n";
    saida << "};\n\nconst std::size_t QtdPalavrasAoAcaso = " << escritas << ";\n";
    if (!saida) {
        std::cerr << "gerar_palavras: não foi possível gravar " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
