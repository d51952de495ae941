// SPDX-License-Identifier: GPL-3.0-or-later

// Keys and columns of every tree are 16-bit signed: a wider result is taken as a 16-bit value,
// wrapping as 16-bit arithmetic does. Rows are 32-bit.
#pragma once

#include <cstdint>

// Any integer goes in: int, and the 64-bit products that must not overflow before the wrap.
constexpr std::int16_t W16(long long v) {
    return static_cast<std::int16_t>(v);
}
// Rows are 32-bit: a 64-bit sum or product taken as a 32-bit value.
constexpr std::int32_t W32(long long v) {
    return static_cast<std::int32_t>(v);
}
