// Captions of the steps, built only while an observer listens.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace legenda {

inline void Acrescenta(std::string&) {}

// Integers in decimal, everything else as text.
template <class T, class... R>
void Acrescenta(std::string& s, const T& v, const R&... resto) {
    if constexpr (std::is_integral_v<T>)
        s += std::to_string(static_cast<long long>(v));
    else
        s += std::string_view(v);
    Acrescenta(s, resto...);
}

template <class... A>
std::string Texto(const A&... partes) {
    std::string s;
    Acrescenta(s, partes...);
    return s;
}

} // namespace legenda
