// SPDX-License-Identifier: GPL-3.0-or-later

#include "pool_nos.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUELVO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVO_ASAN 1
#endif
#endif

#ifdef QUELVO_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// The first block holds a small tree; each next one doubles, up to 64 KiB, so that the room left
// unused at the end of a large tree stays a few per cent of it, whatever the size of its nodes.
constexpr std::size_t PrimeiroBloco = 32;
constexpr std::size_t MaiorBloco = 64 * 1024;

constexpr std::size_t Alinhamento = alignof(std::max_align_t);

// Blocks of released trees, kept for the next tree up to a few of the largest trees' worth. A
// block given back to the allocator goes back to the system at once (it is larger than
// anything the allocator keeps for reuse), and the next tree would then pay a page fault for
// every few nodes; the allocator keeps a released node of the usual kind for the next one.
class CBlocosGuardados {
public:
    ~CBlocosGuardados() {
        for (const SGuardado& g : Guardados)
            ::operator delete (g.Bloco, std::align_val_t{Alinhamento});
    }
    void* Toma(std::size_t Bytes) {
        {
            std::lock_guard<std::mutex> trava(Trava);
            for (std::size_t i = Guardados.size(); i-- > 0;)
                if (Guardados[i].Bytes == Bytes) {
                    void* b = Guardados[i].Bloco;
                    Guardados.erase(Guardados.begin() + static_cast<std::ptrdiff_t>(i));
                    Total -= Bytes;
                    return b;
                }
        }
        return ::operator new (Bytes, std::align_val_t{Alinhamento});
    }
    void Guarda(void* Bloco, std::size_t Bytes) {
        {
            std::lock_guard<std::mutex> trava(Trava);
            if (Total + Bytes <= Limite) {
                Guardados.push_back({Bloco, Bytes});
                Total += Bytes;
                return;
            }
        }
        ::operator delete (Bloco, std::align_val_t{Alinhamento});
    }

private:
    struct SGuardado {
        void* Bloco;
        std::size_t Bytes;
    };
    static constexpr std::size_t Limite = 8u << 20;
    std::mutex Trava;
    std::vector<SGuardado> Guardados;
    std::size_t Total = 0;
};

CBlocosGuardados& Guardados() {
    static CBlocosGuardados g;
    return g;
}

} // namespace

CPoolNos::~CPoolNos() {
    for (const SBloco& b : Blocos) {
#ifdef QUELVO_ASAN
        ASAN_UNPOISON_MEMORY_REGION(b.Inicio, static_cast<std::size_t>(b.Fim - b.Inicio));
#endif
        Guardados().Guarda(b.Inicio, static_cast<std::size_t>(b.Fim - b.Inicio));
    }
}

void CPoolNos::Envenena([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#ifdef QUELVO_ASAN
    ASAN_POISON_MEMORY_REGION(p, n);
#endif
}

void CPoolNos::Desenvenena([[maybe_unused]] void* p) const {
#ifdef QUELVO_ASAN
    ASAN_UNPOISON_MEMORY_REGION(p, Passo);
#endif
}

void* CPoolNos::AlocaDeNovoBloco(std::size_t Bytes) {
    if (Pedido == 0) {
        Pedido = Bytes;
        Passo = (std::max(Bytes, sizeof(SLivre)) + alignof(SLivre) - 1) / alignof(SLivre) *
                alignof(SLivre);
        Inverso = UINT64_MAX / Passo + 1;
    }
    if (Bytes != Pedido)
        return nullptr;
    if (Livre == nullptr) {
        const std::size_t n = std::max<std::size_t>(
            1, std::min(Slots == 0 ? PrimeiroBloco : Slots, MaiorBloco / Passo));
        auto* inicio = static_cast<unsigned char*>(Guardados().Toma(n * Passo));
        const SBloco bloco{inicio, inicio + n * Passo};
        Blocos.insert(
            std::upper_bound(Blocos.begin(), Blocos.end(), bloco,
                             [](const SBloco& a, const SBloco& b) { return a.Inicio < b.Inicio; }),
            bloco);
        Slots += n;
        // Handed out from the block's start, so that nodes made one after another lie in
        // address order.
        for (std::size_t i = n; i-- > 0;) {
            auto* s = reinterpret_cast<SLivre*>(inicio + i * Passo);
            s->Proximo = Livre;
            Livre = s;
        }
        Envenena(inicio, n * Passo);
    }
    SLivre* s = Livre;
    Desenvenena(s);
    Livre = s->Proximo;
    ++Vivos;
    return s;
}

void CPoolNos::Devolve(void* p) {
    assert(Possui(p));
#ifdef QUELVO_ASAN
    // A slot already given back is poisoned: a second release is a double free.
    if (__asan_address_is_poisoned(p)) {
        std::fprintf(stderr, "CPoolNos: um nó devolvido duas vezes (%p)\n", p);
        std::abort();
    }
#endif
    auto* s = static_cast<SLivre*>(p);
    s->Proximo = Livre;
    Livre = s;
    --Vivos;
    Envenena(s, Passo);
}
