// The input file: the entry field's text in Windows-1252, no line-end translation, then one
// zero byte. Qt-free, so the file format can be tested and fuzzed on its own.
#pragma once

#include <string>

// Largest text the entry field hands over (a 1000-byte buffer with its terminator).
constexpr int MaxTextoEntrada = 999;

// Reads `nome`: bytes up to the first zero byte (not taken), the end of the file or 999 bytes,
// whichever comes first. False, with `texto` unchanged, when the file cannot be opened.
bool LeTextoDoArquivo(const std::string& nome, std::string& texto);

// Writes at most the first 999 bytes of `texto` up to any zero byte, then one zero byte.
// Writes a temporary file in the same folder and renames it over `nome` only when every byte
// is written, so a failure leaves an existing file whole. False when anything fails.
bool SalvaTextoNoArquivo(const std::string& nome, const std::string& texto);
