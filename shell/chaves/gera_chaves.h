// SPDX-License-Identifier: GPL-3.0-or-later

// Keys for the entry field, made up for the student: how many, from which range, distinct or
// not, and in which order; or, for the prefix-code tree, a text. Nothing here inserts: the
// result goes into the entry field, which holds at most 149 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

enum class EOrdemChaves { Aleatoria, Crescente, Decrescente, ZigueZague };

struct SOpcoesChaves {
    int Quantas = 10; // 1 to 60
    int Minimo = 1;   // the range, both ends included, within -32768 .. 32767
    int Maximo = 99;
    bool Distintas = true;
    EOrdemChaves Ordem = EOrdemChaves::Aleatoria;
};

struct SChavesGeradas {
    std::string Texto; // the keys separated by single blanks
    int Pedidas = 0;   // how many were asked for (after bringing the count into 1 .. 60)
    int Geradas = 0;   // how many the text holds: fewer when the field or the range is too small
};

// The most characters the entry field takes.
constexpr int LimiteDaEntrada = 149;

SChavesGeradas GeraChaves(const SOpcoesChaves& opcoes, std::mt19937& aleatorio);

// For the prefix-code tree: a Portuguese word drawn from PalavrasAoAcaso, or one of a few
// sample sentences in Portuguese (UTF-8).
std::string GeraPalavra(std::mt19937& aleatorio);

// The words GeraPalavra draws from, made at build time from a word list (UTF-8).
extern const char* const PalavrasAoAcaso[];
extern const std::size_t QtdPalavrasAoAcaso;
std::string GeraFrase(std::mt19937& aleatorio);
