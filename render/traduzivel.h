// SPDX-License-Identifier: GPL-3.0-or-later

// Texts of the Qt-free layers that the interface shows in the language chosen: marked where
// they are written with QT_TRANSLATE_NOOP (the name Qt's lupdate looks for; here it does
// nothing), and turned into the language by the translation the shell installs.
#pragma once

#include <initializer_list>
#include <string>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The text in the language chosen (UTF-8), from its Portuguese source and context.
using FTraducao = std::string (*)(const char* contexto, const char* texto);

// Installed by the shell with a language; null, the Portuguese sources as written.
void InstalaTraducao(FTraducao traducao);

// Whether a translation is installed (without one, a text needs no copy).
bool HaTraducao();
// `texto` of `contexto` in the language installed; the text itself with none.
std::string Traduzida(const char* contexto, const char* texto);

// `modelo` of `contexto` in the language installed, with %1, %2, ... replaced by `valores` in
// their order (a translation may put them in another order).
std::string TraduzidaCom(const char* contexto, const char* modelo,
                         std::initializer_list<std::string> valores);
