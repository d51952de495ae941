// SPDX-License-Identifier: GPL-3.0-or-later

#include "codigos.h"

#include "prefix.h"
#include "regras.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Windows-1252's 0x80..0x9F; 0 where the code page leaves a hole.
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, so c must stay below 0x10000, as each kAlto entry does; 0x20AC
// becomes E2 82 AC.
std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

} // namespace

std::string FormaVisivel(unsigned char c) {
    switch (c) {
    case ' ':
        return "␣";
    case '\t':
        return "⇥";
    case '\n':
        return "↵";
    case '\r':
        return "␍";
    default:
        break;
    }
    char numero[16];
    std::snprintf(numero, sizeof numero, "[%d]", c);
    if (c < ' ' || c == 127)
        return numero;
    if (c >= 0x80 && c < 0xA0)
        return kAlto[c - 0x80] != 0 ? Utf8(kAlto[c - 0x80]) : numero;
    return Utf8(c);
}

STabelaCodigos TabelaDeCodigos(const CPrefix& Arvore) {
    STabelaCodigos t;
    const std::array<int, 256> contagens = ContagensDe(Arvore.Texto);

    // Every leaf's path from the root in one walk with one shared path: a node's bit is pushed
    // on the way down and popped on the way back, so a tall rotated tree costs its size, not
    // its size times its height. An explicit stack: the tree may be tall.
    std::array<std::string, 256> codigos;
    std::array<bool, 256> temFolha{};
    struct SItem {
        const CNo* No;
        std::size_t Profundidade; // the path's length at this node
        char Bit;                 // the bit of the edge into it ('\0' for the root)
    };
    std::string caminho;
    std::vector<SItem> pilha;
    if (Arvore.Raiz != nullptr)
        pilha.push_back({Arvore.Raiz, 0, '\0'});
    while (!pilha.empty()) {
        const SItem it = pilha.back();
        pilha.pop_back();
        caminho.resize(it.Profundidade);
        if (it.Bit != '\0')
            caminho.back() = it.Bit;
        if (it.No->EFolha()) {
            const auto c = static_cast<unsigned char>(it.No->Satelite.Indice);
            if (!temFolha[c]) {
                temFolha[c] = true;
                codigos[c] = caminho;
            }
            continue;
        }
        if (it.No->FilhoDir != nullptr)
            pilha.push_back({it.No->FilhoDir, it.Profundidade + 1, '1'});
        if (it.No->FilhoEsq != nullptr)
            pilha.push_back({it.No->FilhoEsq, it.Profundidade + 1, '0'});
    }

    for (int c = 1; c < 256; ++c) {
        if (contagens[c] == 0)
            continue;
        SLinhaCodigo l;
        l.Caractere = static_cast<unsigned char>(c);
        l.Contagem = contagens[c];
        l.Codigo = codigos[c];
        l.TemFolha = temFolha[c];
        t.Linhas.push_back(l);
        t.Caracteres += l.Contagem;
        t.BitsCodigo +=
            static_cast<long long>(l.Contagem) * static_cast<long long>(l.Codigo.size());
    }
    std::stable_sort(
        t.Linhas.begin(), t.Linhas.end(),
        [](const SLinhaCodigo& a, const SLinhaCodigo& b) { return a.Contagem > b.Contagem; });
    t.BitsFixos = 8LL * t.Caracteres;
    for (const SLinhaCodigo& l : t.Linhas) {
        const double p = static_cast<double>(l.Contagem) / t.Caracteres;
        t.Entropia -= p * std::log2(p);
    }
    t.Entropia = std::max(t.Entropia, 0.0); // one character: log2(1) would print as -0
    if (t.Caracteres > 0)
        t.Media = static_cast<double>(t.BitsCodigo) / t.Caracteres;
    t.Definida = t.BitsCodigo > 0;
    if (t.Definida)
        t.Razao = static_cast<double>(t.BitsCodigo) / static_cast<double>(t.BitsFixos);
    for (char ch : Arvore.Texto) {
        const auto c = static_cast<unsigned char>(ch);
        if (c != 0)
            t.Codificado += codigos[c];
    }
    return t;
}
