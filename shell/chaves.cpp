#include "chaves.h"

#include <cstdlib>

namespace {

// The token buffer holds 9 characters and the terminator; a longer token is cut there.
constexpr int TamanhoToken = 10;

std::int16_t Como16Bits(long valor) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned long>(valor)));
}

} // namespace

std::int16_t ChaveDoTexto(const char* texto) {
    // Nine digits at most reach atol from a token, but a search reads the whole text: strtoll
    // saturates instead of overflowing, and the wrap keeps only the low 16 bits anyway.
    const long long valor = std::strtoll(texto, nullptr, 10);
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned long long>(valor)));
}

void SeparaChaves(const char* texto, const std::function<void(std::int16_t)>& chave) {
    char token[TamanhoToken];
    int tamanho = 0;
    for (const char* p = texto;; ++p) {
        if (*p == ' ' || *p == '\0') {
            token[tamanho] = '\0';
            chave(Como16Bits(std::atol(token)));
            tamanho = 0;
            if (*p == '\0')
                break;
        } else if (tamanho < TamanhoToken - 1) {
            token[tamanho++] = *p;
        }
    }
}
