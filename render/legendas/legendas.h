// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of the steps: the one place where a step's data (passos.h) becomes the sentence
// the player and the command line show. One function per step identifier, each wording whole
// sentences with numbered places ("Caso %1 — o tio %2 é verde"), so that a translation can
// reorder them.
#pragma once

#include "arvobina.h"
#include "passos.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The caption of `passo`, in Portuguese (UTF-8), made from its data and from `arvore` as it
// stands while the step is told: call it from inside CObservadorPassos::Passo.
std::string LegendaDoPasso(const CArvoreBinaria& arvore, const SPasso& passo);

// A caption whose words are chosen and not yet put together: its sentence and the numbers and
// fixed words of its places, read from the tree while the step is told. A recording that shows
// its captions later keeps them this way without making a string for every step, and shows them
// in the language chosen when they are shown; a caption with other parts (a B-tree node's keys,
// a list of nodes, a character) or with more than three places is kept worded.
class CLegenda {
public:
    // One place: a fixed word (a literal, which lives as long as the program, put in the
    // language installed when worded) or a number.
    class CParte {
    public:
        CParte(int Numero) : Numero(Numero) {}
        CParte(const char* Palavra) : Palavra(Palavra) {}

    private:
        friend class CLegenda;
        const char* Palavra = nullptr;
        int Numero = 0;
    };

    CLegenda() = default;
    // A caption already worded.
    explicit CLegenda(std::string Texto) : Pronta(std::move(Texto)) {}
    // The sentence Modelo (a literal, as for Frase) and at most three places.
    CLegenda(const char* Modelo, std::initializer_list<CParte> Partes);

    // The sentence Modelo with the places after the first, set as the last place of Moldura
    // ("Caso %1 — %2"), whose first place is the first one.
    static CLegenda Emoldurada(const char* Moldura, const char* Modelo,
                               std::initializer_list<CParte> Partes);

    // The words, as LegendaDoPasso gives them, in the language installed now: a caption kept
    // as data is worded anew after the language changes; one kept worded stays as it was.
    std::string Texto() const&;
    std::string Texto() &&; // a worded caption given up, not copied
    // What it takes in memory beyond its own size (a worded caption too long for the string).
    std::size_t BytesAMais() const;

private:
    const char* Modelo = nullptr;
    const char* Moldura = nullptr;
    // Each place a word or a number, as bit i of Palavras says: kept in one word each, so that
    // a recording of thousands of steps keeps its captions small.
    union ULugar {
        const char* Palavra;
        int Numero;
    } Lugares[3] = {{nullptr}, {nullptr}, {nullptr}};
    std::uint8_t Quantas = 0, Palavras = 0;
    std::string Pronta;
};

// The caption of `passo` as LegendaDoPasso words it, kept as data where it can be: call it from
// inside CObservadorPassos::Passo, and Texto() whenever the caption is shown.
CLegenda LegendaAdiada(const CArvoreBinaria& arvore, const SPasso& passo);

// `modelo` with %1 .. %9 replaced by the texts given, in order.
std::string Frase(const char* modelo, std::initializer_list<std::string_view> partes);
// "6", "6 e 16", "6, 16 e 3".
std::string Lista(std::initializer_list<std::string_view> itens);
