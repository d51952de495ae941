// SPDX-License-Identifier: GPL-3.0-or-later

#include "traduzivel.h"

namespace {

// Returned by reference so that InstalaTraducao can assign through it; null until then.
FTraducao& Atual() {
    static FTraducao traducao = nullptr;
    return traducao;
}

} // namespace

void InstalaTraducao(FTraducao traducao) {
    Atual() = traducao;
}

bool HaTraducao() {
    return Atual() != nullptr;
}

std::string Traduzida(const char* contexto, const char* texto) {
    return Atual() != nullptr ? Atual()(contexto, texto) : std::string(texto);
}

std::string TraduzidaCom(const char* contexto, const char* modelo,
                         std::initializer_list<std::string> valores) {
    // Translated before the places are filled, since the lookup needs the unfilled source; a "%1"
    // inside a value is never expanded.
    const std::string t = Traduzida(contexto, modelo);
    std::string s;
    s.reserve(t.size() + 16);
    for (std::size_t i = 0; i < t.size(); ++i) {
        // One digit only: "%12" is place 1 followed by "2", while "%0" or a final '%' is copied.
        if (t[i] == '%' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(t[i + 1] - '1');
            // With two values, "%3" vanishes from the result.
            if (n < valores.size())
                s += valores.begin()[n];
            ++i;
        } else {
            s += t[i];
        }
    }
    return s;
}
