// SPDX-License-Identifier: GPL-3.0-or-later

// The session reader on any bytes: it never crashes, leaks or reads out of bounds; what it
// accepts it writes back as text that reads again to the same text; and the trees it accepts
// stand up to further insertions, deletions and rotations.
#include "sessao.h"

#include "texto_arvore.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texto(reinterpret_cast<const char*>(data), size);
    SSessao sessao;
    std::string erro;
    if (!LeSessao(texto, sessao, erro))
        return 0;
    const std::string escrita = EscreveSessao(sessao);
    SSessao relida;
    if (!LeSessao(escrita, relida, erro) || EscreveSessao(relida) != escrita) {
        std::fprintf(stderr, "\n*** session: written text does not read back: %s\n%s", erro.c_str(),
                     escrita.c_str());
        std::abort();
    }
    for (SJanelaSessao& j : sessao.Janelas) {
        CArvoreBinaria& t = *j.Arvore;
        for (int k = -3; k < 12; ++k) {
            t.Insere(k * 7);
            if (t.Raiz != nullptr && (k & 1) != 0)
                t.LeftRotate(t.Raiz);
            t.Deleta(k * 5);
            if (t.Raiz != nullptr)
                t.RightRotate(t.Raiz);
        }
        if (t.Marcado != nullptr)
            t.Deleta(t.Marcado);
    }
    return 0;
}
