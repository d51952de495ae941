// SPDX-License-Identifier: GPL-3.0-or-later

// Every kind of tree the program offers, named once. The tree window's kind commands, its
// caption, the status bar's name, the session reader, the command line and "Comparar Tipos" all
// read this table; a new kind is its model code (a class, its ETipoArvore with the model's
// factory, session tag and rules), one row here, its command in comandos.h and the menu
// resource, and its help page.
#pragma once

#include "texto_arvore.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CArvoreBinaria;

struct STipoArvore {
    // The kind's command of the "Tipos" menu (comandos.h), also a window's ArvoreSelecionada.
    unsigned Comando;
    // The model's kind: the factory, and the name the session file and the command line's
    // --tipo use (NomeDoTipo: "bst", "va", ...).
    ETipoArvore Tipo;
    // The window's caption, UTF-8 (TituloDoTipo gives it in Windows-1252, translated),
    // printf-style with the window's number; a kind with a degree has it first.
    const char* Titulo;
    // The kind as the status bar and the summaries name it, UTF-8; with a degree, followed by it.
    const char* Nome;
    // Asks for the minimum degree (2 to 20) when chosen.
    bool TemGrau = false;
    // The limits of that degree; GrauMaximo 0 for a kind without one.
    int GrauMinimo = 0;
    int GrauMaximo = 0;
    // Its priorities come from a generator seeded per window (--semente on the command line).
    bool TemSemente = false;
    // The entry is a text whose characters are counted (the prefix-code tree), not keys.
    bool Texto = false;
    // Whether "Comparar Tipos" opens a window of this kind.
    bool Comparado = true;
    // Changing a window to this kind repaints it with erase.
    bool ApagaAoTrocar = false;
    // Why a rotation is refused on the command line (UTF-8); null: the kind rotates.
    const char* SemRotacoes = nullptr;
    // The keys are in search order, so a search finds a key's node (else the first in level
    // order holding it is taken).
    bool Ordenada = false;
    // What --help says of the name, in parentheses after it (UTF-8); null for nothing.
    const char* Ajuda = nullptr;
};

// Every kind, in the menu's order.
std::span<const STipoArvore> TiposDeArvore();
// The kind of a command, of the model's kind, of a tree, of a command-line or session name;
// null (the first two: the binary search tree) when there is none.
const STipoArvore* TipoDoComando(unsigned comando);
const STipoArvore& TipoDoModelo(ETipoArvore tipo);
const STipoArvore& TipoDe(const CArvoreBinaria& arvore);
const STipoArvore* TipoDeNome(std::string_view nome);
// The command-line and session name of the kind.
inline const char* NomeCurto(const STipoArvore& tipo) {
    return NomeDoTipo(tipo.Tipo);
}
// Every name the command line takes, as "bst, va, heap, prefix ou btree".
std::string NomesCurtos();
// The names of the kinds with a degree, as "btree ou bplus".
std::string NomesComGrau();
// The same with what --help says of each: "bst (árvore de busca binária, ...), va (...)".
std::string NomesCurtosComAjuda();

// A new empty tree of the kind; `grau` only for a kind with a degree, `semente` for one with a
// seed.
std::unique_ptr<CArvoreBinaria> NovaArvoreDoTipo(const STipoArvore& tipo, int grau = 2,
                                                 std::uint32_t semente = 1);
// The minimum degree of a tree of a kind with a degree; 2 for any other.
int GrauDaArvore(const CArvoreBinaria& arvore);
// The window's caption for a tree of the kind (Windows-1252).
std::string TituloDoTipo(const STipoArvore& tipo, int numeroDaJanela, int grau = 2);
// The status bar's name of a tree (UTF-8): "B-Tree GM=2" with its degree.
std::string NomeDoTipo(const CArvoreBinaria& arvore);
