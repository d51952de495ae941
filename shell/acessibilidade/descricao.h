// SPDX-License-Identifier: GPL-3.0-or-later

// The tree of a window told in words (UTF-8, Portuguese), for a screen reader and for "Descrever
// Árvore": a summary, one node, and the whole tree as an indented outline; and the moves of the
// mark by keyboard, which follow the tree as drawn.
#pragma once

#include "arvobina.h"

#include <string>
#include <vector>

// A node's children as drawn, left to right: a B-tree node's Filhos, else the binary links.
std::vector<CNo*> FilhosDesenhados(const CNo* No);

// "Árvore verde-amarela com 7 nós, altura 3, raiz 20 amarela; regras: todas valem". `nome` is
// the kind's name as the sentence starts ("Árvore verde-amarela", "Heap").
std::string ResumoDaArvore(const CArvoreBinaria& Arvore, const std::string& Nome);

// "20 amarelo, pai 10, filhos 15 e 30": a B-tree node by its keys ("10 20"), the root and a
// leaf said so.
std::string DescreveNo(const CNo* No);

// One line a node in pre-order, two blanks of indent a level; a binary node's child says which
// side it hangs on when it has no sibling. "(vazia)" for an empty tree.
std::string ContornoDaArvore(const CArvoreBinaria& Arvore);

enum class EMovimento {
    Pai,        // Up
    Esquerda,   // Left: the first child
    Direita,    // Right: the last child
    VizinhoEsq, // Ctrl+Left: the node before on the same level
    VizinhoDir, // Ctrl+Right: the node after on the same level
};

// Where the mark goes from `De` (null: nothing marked, every move goes to the root); null when
// the move leads nowhere (the mark then stays).
CNo* MoveMarca(const CArvoreBinaria& Arvore, const CNo* De, EMovimento Movimento);
