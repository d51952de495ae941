// SPDX-License-Identifier: GPL-3.0-or-later

// Turning the entry field's text into keys, free of any window system so that the tests and the
// fuzz targets can drive it directly. Every command that reads keys goes through ChaveDoToken,
// so one token always gives the same key, whatever the command.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why a token is not a key.
enum class Recusa {
    Nenhuma,
    NaoNumero,       // not an optional sign followed by decimal digits only
    ForaDoIntervalo, // a whole number, but outside -32768..32767
};

// The key a token stands for: an optional '+' or '-' followed by one or more decimal digits and
// nothing else, of a value within -32768..32767 (leading zeros allowed, however many). Anything
// else gives no key, and `porque`, when given, says why.
std::optional<std::int16_t> ChaveDoToken(std::string_view token, Recusa* porque = nullptr);

// The tokens a command did not use, in the order they were met, by reason.
struct Ignorados {
    std::vector<std::string> naoNumeros;
    std::vector<std::string> foraDoIntervalo;
    // A search looks for one key: the valid keys after the first.
    std::vector<std::string> alemDaPrimeira;

    bool Vazio() const {
        return naoNumeros.empty() && foraDoIntervalo.empty() && alemDaPrimeira.empty();
    }
};

// Blanks, tabs, line ends (and the other ASCII white space, and the no-break space 0xA0 of
// Windows-1252): any run of them separates two tokens and none is part of one.
bool SeparaToken(char c);

// Splits `texto` at runs of white space and hands the key of every valid token to `chave`, in
// the order they appear; returns the tokens skipped. An empty or blank text gives no key.
Ignorados SeparaChaves(const char* texto, const std::function<void(std::int16_t)>& chave);

// The key a search looks for: the first valid token of `texto`, none when there is no valid
// token. The other tokens go into `ignorados` when given.
std::optional<std::int16_t> ChaveDeBusca(const char* texto, Ignorados* ignorados = nullptr);

// One short Portuguese line, in Windows-1252, naming the skipped tokens and why, for example
// "Ignorados: esta, Contido (não são números)"; empty when nothing was skipped. Long tokens
// are cut and long lists end in "e mais N".
std::string AvisoIgnorados(const Ignorados& ignorados);
