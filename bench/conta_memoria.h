// SPDX-License-Identifier: GPL-3.0-or-later

// A counting operator new for a benchmark that reports memory: every allocation of the program
// goes through it, counted by what the allocator hands out. Include it in one source of the
// benchmark's program only (it replaces the global operators).
#pragma once

#include <malloc.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace conta_memoria {

inline std::size_t Agora = 0; // bytes handed out and not yet given back
inline std::size_t Pico = 0;  // the most Agora has been since the last reset

inline void* Aloca(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr)
        throw std::bad_alloc();
    Agora += malloc_usable_size(p);
    if (Agora > Pico)
        Pico = Agora;
    return p;
}

inline void Libera(void* p) noexcept {
    if (p == nullptr)
        return;
    Agora -= malloc_usable_size(p);
    std::free(p);
}

} // namespace conta_memoria

void* operator new(std::size_t n) {
    return conta_memoria::Aloca(n);
}
void* operator new[](std::size_t n) {
    return conta_memoria::Aloca(n);
}
void operator delete(void* p) noexcept {
    conta_memoria::Libera(p);
}
void operator delete[](void* p) noexcept {
    conta_memoria::Libera(p);
}
void operator delete(void* p, std::size_t) noexcept {
    conta_memoria::Libera(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    conta_memoria::Libera(p);
}
