// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the interface: Qt's translators for the program's texts (translations/*.ts,
// compiled into the program) and for Qt's own dialog buttons, the help's pages and the
// numbers' decimal separator. Portuguese is the program's own language: with no language
// chosen nothing is installed and every text is the one in the sources.
#pragma once

#include <QStringList>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

enum class EIdioma { Portugues, Ingles };

// "pt" and "en", the names of the command line and of the remembered setting.
const char* NomeDoIdioma(EIdioma idioma);
std::optional<EIdioma> IdiomaDoNome(const std::string& nome);

// Installs the translators of `idioma` in the application object (which must exist), in place
// of the ones installed before; Qt tells every window with a LanguageChange event.
void InstalaIdioma(EIdioma idioma);
// Back to the program as written: no translator, the system's number format, the Portuguese
// help (the windows are told as by InstalaIdioma).
void DesinstalaIdioma();
// The language installed last; nullopt while none was (the program as written).
std::optional<EIdioma> IdiomaInstalado();

// "--idioma pt|en" of the command line, taken out of `argumentos` (argumentos[0] is the
// program): the language asked for, kept for IdiomaPedido. False, with the reason on `err`, for
// a missing or unknown name.
bool RetiraIdiomaPedido(QStringList& argumentos, std::ostream& err);
std::optional<EIdioma> IdiomaPedido();

// A text of the sources, in UTF-8, in the language installed; lupdate reads these calls as
// QCoreApplication::translate.
std::string Traduz(const char* contexto, const char* texto);

// `modelo` with %1, %2, ... replaced by `valores` in their order (a translation may put them in
// another order).
std::string Argumentos(const std::string& modelo, std::initializer_list<std::string> valores);

// A number with a fraction as the language chosen writes it: a decimal comma in Portuguese, a
// point in English; with no language chosen, as printf's "%g" writes it.
std::string NumeroNoIdioma(double valor);

// The texts of the resource scripts (menus and dialog captions), for lupdate and for the tests;
// kept in step with resources/ by scripts/textos_recursos.py.
struct STextoDeRecurso {
    const char* contexto;
    const char* texto;
};
extern const STextoDeRecurso TextosDosRecursos[];
extern const int QtdTextosDosRecursos;
