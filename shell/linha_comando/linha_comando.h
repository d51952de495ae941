// The command line. With --passos or --exportar the program does its work without opening any
// window (and without a display), prints or writes what was asked and ends; with no option it
// starts as the desktop program.
#pragma once

#include "monta_arvore.h"

#include <iosfwd>
#include <string>

// Parses argv. Returns -1 when no option asks for a mode without windows (the desktop program
// starts), else the exit status of the work done: 0 done, 1 a write failed, 2 bad arguments.
// Messages go to `out` and `err` in Portuguese.
int ExecutaLinhaDeComando(int argc, char** argv, std::ostream& out, std::ostream& err);

// The exercise code of "quelvo --exercicio CODIGO" (without --folha), checked, when
// ExecutaLinhaDeComando returned -1 for it: the desktop program starts and opens that exercise.
// Empty otherwise.
const std::string& ExercicioPedido();

// --passos COMANDO: builds the tree, runs the one command and prints its steps, one a line,
// "identificador<TAB>chaves<TAB>legenda", up to LimiteDaSaida bytes; the steps past it are
// counted and told on `err`. Exit status as above (1 when the output cannot be written).
constexpr std::size_t LimiteDaSaida = 64u << 20;
int ImprimePassos(const SOpcoesArvore& arvore, const std::string& comando, std::ostream& out,
                  std::ostream& err, std::size_t limite = LimiteDaSaida);
