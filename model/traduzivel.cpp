// SPDX-License-Identifier: GPL-3.0-or-later

#include "traduzivel.h"

namespace {

// Returned by reference so that InstalaTraducao can replace it; null until then.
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

// With nothing installed, contexto is ignored and texto, which must not be null, is copied
// unchanged.
std::string Traduzida(const char* contexto, const char* texto) {
    return Atual() != nullptr ? Atual()(contexto, texto) : std::string(texto);
}
