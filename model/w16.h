// SPDX-License-Identifier: GPL-3.0-or-later

// Keys and layout values of every tree are 16-bit signed: a wider result is taken as a 16-bit
// value, wrapping as 16-bit arithmetic does.
#pragma once

#include <cstdint>

// Any integer goes in: int, and the 64-bit products that must not overflow before the wrap.
constexpr std::int16_t W16(long long v) {
    return static_cast<std::int16_t>(v);
}
