// SPDX-License-Identifier: GPL-3.0-or-later

// The command line. With --passos or --exportar the program does its work without opening any
// window (and without a display), prints or writes what was asked and ends; with no option it
// starts as the desktop program.
#pragma once

#include "monta_arvore.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

class CObservadorPassos;

// Parses argv. Returns -1 when no option asks for a mode without windows (the desktop program
// starts), else the exit status of the work done: 0 done, 1 a write failed, 2 bad arguments.
// Messages go to `out` and `err` in Portuguese.
int ExecutaLinhaDeComando(int argc, char** argv, std::ostream& out, std::ostream& err);

// The exercise code of "quelvo --exercicio CODIGO" (without --folha), checked, when
// ExecutaLinhaDeComando returned -1 for it: the desktop program starts and opens that exercise.
// Empty otherwise.
const std::string& ExercicioPedido();

// --passos COMANDO: builds the tree, runs the one command and prints its steps, one a line,
// "identificador<TAB>chaves<TAB>legenda", and with Codigo a fourth column, the id of the
// pseudo-code line the step ran; up to LimiteDaSaida bytes, the steps past it are counted and
// told on `err`. Exit status as above (1 when the output cannot be written).
constexpr std::size_t LimiteDaSaida = 64u << 20;
int ImprimePassos(const SOpcoesArvore& arvore, const std::string& comando, std::ostream& out,
                  std::ostream& err, std::size_t limite = LimiteDaSaida);

// Builds the tree and runs the one command with `observador` attached, as --passos does;
// `antes` is handed the tree just before the command, `depois` just after. Exit status as above.
int RodaComando(const SOpcoesArvore& arvore, const std::string& comando,
                CObservadorPassos& observador, std::ostream& err,
                const std::function<void(const CArvoreBinaria&)>& antes = {},
                const std::function<void(const CArvoreBinaria&)>& depois = {});
// --listagem OPERACAO: the pseudo-code the command OPERACAO (inserir, deletar, buscar,
// rotacionar-esq, rotacionar-dir) runs in a tree of kind `tipo`, each listing under its title,
// one line a line, "id<TAB>text" (a comment line has an empty id). Exit status as above.
int ImprimeListagem(const std::string& tipo, const std::string& operacao, std::ostream& out,
                    std::ostream& err);
