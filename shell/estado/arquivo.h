// SPDX-License-Identifier: GPL-3.0-or-later

// The input file: the entry field's text in Windows-1252, no line-end translation, then one
// zero byte. Also the reading and writing every file of the program goes through (the input
// file, sessions, figures): regular files only, reads bounded, writes whole or not at all, and
// the reason of a failure in Portuguese. Qt-free, so it can be tested and fuzzed on its own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Largest text the entry field hands over (a 1000-byte buffer with its terminator).
constexpr int MaxTextoEntrada = 999;

// Why a file operation failed, in Portuguese, from an errno value.
std::string MotivoDoErro(int erro);

// The reason given for a path that exists and is not a regular file (a folder, a device, a
// FIFO, a socket), also through a symbolic link.
extern const char* const MotivoNaoComum;

// Reads at most `limite` + 1 bytes of `nome`, so that a caller can tell a file longer than
// `limite` from one that fits whatever size the file claims. Anything but a regular file (a
// FIFO, a device, a folder) is refused before it is opened, so nothing blocks or reads without
// end. False, with the reason in `motivo`, when the file cannot be read. With `recusaMaior` a
// file longer than `limite` (by its size, or by what a read finds) is refused instead, unread.
bool LeArquivo(const std::string& nome, std::size_t limite, std::string& bytes, std::string& motivo,
               bool recusaMaior = false);

// Writes `bytes` to a temporary file in the same folder, checks every write, syncs it and
// renames it over `nome` only when all of it is on the disk, so a failure leaves an existing
// file whole and no temporary one behind. A symbolic link is followed and kept; an existing
// target that is not a regular file is refused. False, with the reason in `motivo`.
bool GravaArquivo(const std::string& nome, std::string_view bytes, std::string& motivo);

// "Não foi possível gravar "nome": motivo." (UTF-8, as given).
std::string MensagemDeGravacao(const std::string& nome, const std::string& motivo);

// Reads `nome`: bytes up to the first zero byte (not taken), the end of the file or 999 bytes,
// whichever comes first. False, with `texto` unchanged, when the file cannot be read (the reason
// in `motivo` when given). `cortado`, when given, tells whether the file's text went on past
// the 999 bytes taken.
bool LeTextoDoArquivo(const std::string& nome, std::string& texto, std::string* motivo = nullptr,
                      bool* cortado = nullptr);

// Whether `nome` is a readable file whose text (the bytes before its first zero byte) is longer
// than the entry field holds: saving over it would lose the rest.
bool TemMaisTextoQueOCampo(const std::string& nome);

// Writes at most the first 999 bytes of `texto` up to any zero byte, then one zero byte, as
// GravaArquivo does. False when anything fails, with the reason in `motivo` when given.
bool SalvaTextoNoArquivo(const std::string& nome, const std::string& texto,
                         std::string* motivo = nullptr);
