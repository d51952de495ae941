// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of the steps: the one place where a step's data (passos.h) becomes the sentence
// the player and the command line show. One function per step identifier, each wording whole
// sentences with numbered places ("Caso %1 — o tio %2 é verde"), so that a translation can
// reorder them.
#pragma once

#include "arvobina.h"
#include "passos.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The caption of `passo`, in Portuguese (UTF-8), made from its data and from `arvore` as it
// stands while the step is told: call it from inside CObservadorPassos::Passo.
std::string LegendaDoPasso(const CArvoreBinaria& arvore, const SPasso& passo);

// `modelo` with %1 .. %9 replaced by the texts given, in order.
std::string Frase(const char* modelo, std::initializer_list<std::string_view> partes);
// "6", "6 e 16", "6, 16 e 3".
std::string Lista(std::initializer_list<std::string_view> itens);
