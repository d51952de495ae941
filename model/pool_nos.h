// SPDX-License-Identifier: GPL-3.0-or-later

// The memory of one tree's nodes: blocks of equal slots, handed out one at a time and taken
// back into a free list, all of it released with the pool. A tree's nodes then lie together
// instead of scattered among every other allocation of the program, and making or releasing
// one costs a few instructions instead of a call into the allocator.
//
// Every slot of a pool has the size of its first request; a request of another size gets
// null, and the caller then allocates the usual way. Possui tells whether an address is one of
// the pool's slots, so that a tree holding nodes of both origins releases each the right way.
//
// Under AddressSanitizer a slot that is not handed out is poisoned: a node used after its
// release, or released twice, is reported as for any freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CPoolNos {
public:
    CPoolNos() = default;
    CPoolNos(const CPoolNos&) = delete;
    CPoolNos& operator=(const CPoolNos&) = delete;
    // Releases every block, whatever is still handed out.
    ~CPoolNos();

    // Room for one object of Bytes bytes, aligned for any node; null when the pool's slots
    // have another size. Throws std::bad_alloc as operator new does.
    void* Aloca(std::size_t Bytes) {
        if (Livre != nullptr && Bytes == Pedido) [[likely]] {
            SLivre* s = Livre;
            Desenvenena(s);
            Livre = s->Proximo;
            ++Vivos;
            return s;
        }
        return AlocaDeNovoBloco(Bytes);
    }
    // Takes back a slot from Aloca whose object has been destroyed.
    void Devolve(void* p);
    // True when p is a slot of this pool (handed out or not). Inline and without branches on
    // the address: every release of a tree asks it.
    bool Possui(const void* p) const {
        if (Blocos.empty())
            return false;
        const auto* c = static_cast<const unsigned char*>(p);
        // The last block that starts at or before p (or the first block).
        const SBloco* b = Blocos.data();
        for (std::size_t n = Blocos.size(); n > 1;) {
            const std::size_t metade = n / 2;
            b = b[metade].Inicio <= c ? b + metade : b;
            n -= metade;
        }
        if (c < b->Inicio || c >= b->Fim)
            return false;
        // A pointer into the middle of a slot is no slot: the offset must be a multiple of
        // Passo, tested by one multiplication (offsets within a block stay below 2^32).
        const auto deslocamento = static_cast<std::uint64_t>(c - b->Inicio);
        return deslocamento * Inverso <= Inverso - 1;
    }

    // Slots handed out and not given back.
    std::size_t NosVivos() const { return Vivos; }
    // Slots in all the blocks, handed out or not.
    std::size_t Capacidade() const { return Slots; }
    // Bytes of the blocks.
    std::size_t Bytes() const { return Slots * Passo; }

private:
    struct SLivre {
        SLivre* Proximo;
    };
    struct SBloco {
        unsigned char* Inicio;
        unsigned char* Fim;
    };

    void* AlocaDeNovoBloco(std::size_t Bytes);
    static void Envenena(void* p, std::size_t n);
    void Desenvenena(void* p) const;

    SLivre* Livre = nullptr;
    std::size_t Pedido = 0;    // the size every request must have; 0 until the first one
    std::size_t Passo = 0;     // bytes from one slot to the next
    std::uint64_t Inverso = 0; // 2^64 / Passo rounded up, for the multiple test of Possui
    std::size_t Vivos = 0;
    std::size_t Slots = 0;
    std::vector<SBloco> Blocos; // by address, for Possui
};
