// SPDX-License-Identifier: GPL-3.0-or-later

#include "chaves.h"

#include <QCoreApplication>

#include <cstddef>

namespace {

// A long token or a long list would not fit one line of the status bar.
constexpr std::size_t MaxCaracteresToken = 12;
constexpr std::size_t MaxTokensPorMotivo = 4;

// Compares the range by hand, so the answer depends neither on the locale nor on the sign of char.
bool Digito(char c) {
    return c >= '0' && c <= '9';
}

// A token of the message: cut, with an ellipsis (0x85 in Windows-1252), when it is long.
std::string Curto(const std::string& token) {
    if (token.size() <= MaxCaracteresToken)
        return token;
    // Twelve characters pass whole; thirteen become eleven and the ellipsis, so the result never
    // exceeds twelve.
    std::string curto = token.substr(0, MaxCaracteresToken - 1);
    curto += '\x85';
    return curto;
}

// A text of the status bar's line in the language chosen, in Windows-1252 (its letters are all
// in Latin-1, where the two agree).
std::string T(const char* utf8) {
    return QCoreApplication::translate("Chaves", utf8).toLatin1().toStdString();
}

// Appends one reason's group to the line, as in "a, b (não são números)": `um` is the wording for
// a single token, `varios` for more.
void Lista(std::string& linha, const std::vector<std::string>& tokens, const std::string& um,
           const std::string& varios) {
    if (tokens.empty())
        return;
    // The heading ends in a blank, so a line ending otherwise already holds a group and needs the
    // separator. A translated heading has to keep that blank, and the line must not be empty,
    // since back() needs a character.
    if (linha.back() != ' ')
        linha += "; ";
    for (std::size_t i = 0; i < tokens.size() && i < MaxTokensPorMotivo; ++i) {
        if (i != 0)
            linha += ", ";
        linha += Curto(tokens[i]);
    }
    // Six tokens show the first four and then " e mais 2".
    if (tokens.size() > MaxTokensPorMotivo) {
        linha += QCoreApplication::translate("Chaves", " e mais %1")
                     .arg(tokens.size() - MaxTokensPorMotivo)
                     .toLatin1()
                     .toStdString();
    }
    linha += " (";
    linha += tokens.size() == 1 ? um : varios;
    linha += ')';
}

// Calls `token` with every maximal run of characters that are not white space.
template <typename F>
void Tokens(const char* texto, F token) {
    const char* p = texto;
    for (;;) {
        while (*p != '\0' && SeparaToken(*p))
            ++p;
        if (*p == '\0')
            return;
        const char* inicio = p;
        while (*p != '\0' && !SeparaToken(*p))
            ++p;
        // The view points into `texto` and has no terminator of its own; whoever keeps a token
        // must copy it, as Anota does.
        token(std::string_view(inicio, static_cast<std::size_t>(p - inicio)));
    }
}

// Any reason but NaoNumero lands in foraDoIntervalo, so this is only for a token that gave no key.
void Anota(Ignorados& ignorados, std::string_view token, Recusa porque) {
    (porque == Recusa::NaoNumero ? ignorados.naoNumeros : ignorados.foraDoIntervalo)
        .emplace_back(token);
}

} // namespace

// The characters are listed one by one because isspace depends on the locale and must not be given
// a negative char, which '\xA0' is where char is signed.
bool SeparaToken(char c) {
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case '\xA0':
        return true;
    default:
        return false;
    }
}

// Starts from the refusal NaoNumero and replaces it only when the digits were read to the end, so
// an empty token, a lone sign and "12a" all leave with that reason.
std::optional<std::int16_t> ChaveDoToken(std::string_view token, Recusa* porque) {
    Recusa motivo = Recusa::NaoNumero;
    std::optional<std::int16_t> chave;
    std::size_t i = 0;
    const bool negativo = !token.empty() && token[0] == '-';
    if (!token.empty() && (token[0] == '-' || token[0] == '+'))
        i = 1;
    bool numero = i < token.size();
    // Accumulated as far as 32768 at most, so that any number of digits is read without overflow.
    long valor = 0;
    for (; numero && i < token.size(); ++i) {
        if (!Digito(token[i])) {
            numero = false;
            break;
        }
        // The value may pass 32768 by one digit, up to 327689, which a 32-bit long holds. Later
        // digits are still checked but no longer added: "99999999" stays at 99999, and "99999999x"
        // is still refused as no number.
        if (valor <= 32768)
            valor = valor * 10 + (token[i] - '0');
    }
    if (numero) {
        if (negativo)
            valor = -valor;
        // Tested after the sign is applied, because the range is lopsided: "-32768" is a key and
        // "32768" is not.
        if (valor >= -32768 && valor <= 32767) {
            chave = static_cast<std::int16_t>(valor);
            motivo = Recusa::Nenhuma;
        } else {
            motivo = Recusa::ForaDoIntervalo;
        }
    }
    if (porque != nullptr)
        *porque = motivo;
    return chave;
}

// Each key is handed over while the scan is still under way, so `chave` must not change the buffer
// behind `texto`. A null text gives no key and nothing skipped.
Ignorados SeparaChaves(const char* texto, const std::function<void(std::int16_t)>& chave) {
    Ignorados ignorados;
    if (texto == nullptr)
        return ignorados;
    Tokens(texto, [&](std::string_view token) {
        // ChaveDoToken writes the reason on every call, key or not, so it needs no starting value.
        Recusa porque;
        if (const std::optional<std::int16_t> k = ChaveDoToken(token, &porque))
            chave(*k);
        else
            Anota(ignorados, token, porque);
    });
    return ignorados;
}

// The scan goes on after the first key so that the rest can be reported: "7 x 9" returns 7, with x
// under naoNumeros and 9 under alemDaPrimeira.
std::optional<std::int16_t> ChaveDeBusca(const char* texto, Ignorados* ignorados) {
    std::optional<std::int16_t> primeira;
    Ignorados resto;
    if (texto != nullptr)
        Tokens(texto, [&](std::string_view token) {
            Recusa porque;
            const std::optional<std::int16_t> k = ChaveDoToken(token, &porque);
            if (!k)
                Anota(resto, token, porque);
            else if (primeira)
                resto.alemDaPrimeira.emplace_back(token);
            else
                primeira = k;
        });
    // Replaces what the caller's record held rather than adding to it, also when the text is null.
    if (ignorados != nullptr)
        *ignorados = std::move(resto);
    return primeira;
}

std::string AvisoIgnorados(const Ignorados& ignorados) {
    if (ignorados.Vazio())
        return {};
    // The heading counts the three lists together while Lista words each group by its own count:
    // "abc 40000" gives "Ignorados: abc (não é número); 40000 (fora de -32768 a 32767)".
    const std::size_t total = ignorados.naoNumeros.size() + ignorados.foraDoIntervalo.size() +
                              ignorados.alemDaPrimeira.size();
    // Windows-1252: \xE3 is "ã", \xE9 "é", \xFA "ú", \xF3 "ó".
    std::string linha = total == 1 ? T(QT_TRANSLATE_NOOP("Chaves", "Ignorado: "))
                                   : T(QT_TRANSLATE_NOOP("Chaves", "Ignorados: "));
    Lista(linha, ignorados.naoNumeros, T(QT_TRANSLATE_NOOP("Chaves", "não é número")),
          T(QT_TRANSLATE_NOOP("Chaves", "não são números")));
    const std::string fora = T(QT_TRANSLATE_NOOP("Chaves", "fora de -32768 a 32767"));
    Lista(linha, ignorados.foraDoIntervalo, fora, fora);
    const std::string primeira = T(QT_TRANSLATE_NOOP("Chaves", "a busca usa só a primeira chave"));
    Lista(linha, ignorados.alemDaPrimeira, primeira, primeira);
    return linha;
}
