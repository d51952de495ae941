// The command line. With --passos or --exportar the program does its work without opening any
// window (and without a display), prints or writes what was asked and ends; with no option it
// starts as the desktop program.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

class CArvoreBinaria;
class CObservadorPassos;

// What the options say about the tree to build before the command runs.
struct SOpcoesArvore {
    std::string Tipo = "bst"; // bst, va, heap, prefix, btree
    int Grau = 2;             // btree only, 2 to 20
    std::string Chaves;       // keys (or, for prefix, the text) inserted one by one
};

// Parses argv. Returns -1 when no option asks for a mode without windows (the desktop program
// starts), else the exit status of the work done: 0 done, 1 a write failed, 2 bad arguments.
// Messages go to `out` and `err` in Portuguese.
int ExecutaLinhaDeComando(int argc, char** argv, std::ostream& out, std::ostream& err);

// --passos COMANDO: builds the tree, runs the one command and prints its steps, one a line,
// "identificador<TAB>chaves<TAB>legenda". Exit status as above.
int ImprimePassos(const SOpcoesArvore& arvore, const std::string& comando, std::ostream& out,
                  std::ostream& err);

// Builds the tree and runs the one command with `observador` attached, as --passos does;
// `antes` is handed the tree just before the command, `depois` just after. Exit status as above.
int RodaComando(const SOpcoesArvore& arvore, const std::string& comando,
                CObservadorPassos& observador, std::ostream& err,
                const std::function<void(const CArvoreBinaria&)>& antes = {},
                const std::function<void(const CArvoreBinaria&)>& depois = {});
