// Splitting the entry field's text into keys, free of any window system so that the tests and
// the fuzz targets can drive it directly.
#pragma once

#include <cstdint>
#include <functional>

// Scans `texto` up to and including its terminator. A blank (32) or the terminator ends the
// current token, which is converted as by atol and handed to `chave` as a 16-bit value
// (wrapping: 40000 gives -25536); every other character joins the token. A token keeps at most
// its first 9 characters. So an empty text gives the single key 0, and two blanks in a row, or
// a leading or trailing blank, give an extra 0.
void SeparaChaves(const char* texto, const std::function<void(std::int16_t)>& chave);

// The whole text converted as by atol and taken as a 16-bit value ("5 7" gives 5).
std::int16_t ChaveDoTexto(const char* texto);
