// SPDX-License-Identifier: GPL-3.0-or-later

// The model's rule checks in the tests' habit: a yes or no, with the first fault in *why for
// the failure message.
#pragma once

#include "regras.h"

#include <initializer_list>
#include <string>
#include <string_view>

// True when the structure and every rule hold, except the rules named in Ignora (a heap after
// the deletion of a node other than the root may break its order, say); otherwise false, with
// the fault in *why when why is not null.
inline bool Cumpre(const SVerificacao& v, std::string* why,
                   std::initializer_list<const char*> Ignora = {}) {
    std::string falha;
    if (!v.Estrutura.empty())
        falha = "structure: " + v.Estrutura;
    for (const SRegra& r : v.Regras) {
        if (!falha.empty())
            break;
        bool ignorada = false;
        for (const char* nome : Ignora)
            ignorada = ignorada || std::string_view(nome) == r.Nome;
        if (!ignorada && !r.Cumprida)
            falha = std::string(r.Nome) + ": " + r.Detalhe;
    }
    if (why != nullptr)
        *why = falha;
    return falha.empty();
}
