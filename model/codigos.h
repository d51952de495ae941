// SPDX-License-Identifier: GPL-3.0-or-later

// The code table of a prefix-code tree: each character of the tree's text with its count and
// its code (the path from the root, 0 to the left, 1 to the right), and the figures a lesson on
// Huffman coding compares: 8 bits a character against the encoded length, the average code
// length against the text's entropy.
#pragma once

#include <string>
#include <vector>

class CPrefix;

struct SLinhaCodigo {
    unsigned char Caractere = 0; // the character code (Windows-1252)
    int Contagem = 0;            // occurrences in the text
    std::string Codigo;          // '0' and '1'; empty for the root alone
    bool TemFolha = true;        // false when no leaf of the tree carries the character
};

struct STabelaCodigos {
    // One row per character of the text, the most frequent first, equal counts by code.
    std::vector<SLinhaCodigo> Linhas;
    int Caracteres = 0;       // the text's length
    long long BitsFixos = 0;  // 8 bits per character
    long long BitsCodigo = 0; // the text encoded: the sum of count x code length
    // BitsCodigo / BitsFixos; meaningless (Definida false) for an empty text or a one-node tree,
    // whose code is empty.
    bool Definida = false;
    double Razao = 0;
    double Media = 0;       // bits per character of the encoding
    double Entropia = 0;    // -sum p log2 p, bits per character: the bound no prefix code beats
    std::string Codificado; // the text's codes one after the other
};

// The table of the tree as it is now (rotations included) for the text it was built from.
STabelaCodigos TabelaDeCodigos(const CPrefix& Arvore);

// A character as the table shows it, in UTF-8: blank, tab and line ends by a visible sign,
// other control characters by their code, the rest from Windows-1252.
std::string FormaVisivel(unsigned char Caractere);
