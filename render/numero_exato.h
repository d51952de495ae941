// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers as the SVG and TikZ writers put them in their documents. The drawing holds whole
// pixels, halves and, in points, quarters and tenths: four decimals write each one exactly, at
// any size, and the zeros that end it are left out.
#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

inline void NumeroExato(std::string& out, double v) {
    char buffer[48];
    const auto [fim, erro] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 4);
    if (erro != std::errc{}) {
        out += '0';
        return;
    }
    char* f = fim;
    if (std::find(buffer, f, '.') != f) {
        while (f[-1] == '0')
            --f;
        if (f[-1] == '.')
            --f;
    }
    out.append(buffer, f);
}

inline std::string NumeroExato(double v) {
    std::string out;
    NumeroExato(out, v);
    return out;
}
