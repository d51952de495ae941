// SPDX-License-Identifier: GPL-3.0-or-later

// A session: every open tree window with its exact tree, and the entry field's text, as a
// versioned text file a person can read (extension .quelvo). The format, version 1:
//   quelvo-sessao 1
//   janela NUMERO            one block per tree window, in window-list order
//   fator F                  the width factor (a number greater than 0)
//   timbrado 0|1             the background picture switch of the window
//   geometria X Y L A        the window's place and size in the frame, in pixels (for a
//                            minimised or maximised window, the place it goes back to)
//   estado minimizada|maximizada   only for a window that is not shown normally
//   arvore ...               the tree, as texto_arvore.h describes, up to its "fim"
//   entrada TEXTO            the entry field's text, UTF-8, with \n, \r, \t and \\ escaped
//   fim
// Reading checks everything before anything changes: a damaged file, one from a newer
// version, or one past the limits the windows keep (limites.h, MaximoDaEntrada) is refused
// whole with a Portuguese reason. The AVL tree, the B+ tree, the splay tree and the treap came
// without a new version: they are new tree names ("avl", "bplus", "splay", "treap"), which no
// older file holds.
//
// The command line writes the same format: --exportar ARQUIVO.quelvo gives a session of one
// window (numbered 1, at 0 0 with the --tamanho size, the --largura factor, timbrado from
// --fundo, an empty entry) holding the tree it built, so that trees built from the command line
// can be compared as text.
#pragma once

#include "arvobina.h"

#include <memory>
#include <string>
#include <vector>

struct SJanelaSessao {
    int Numero = 1;
    float Fator = 1.0f;
    int Timbrado = 1;
    int X = 0, Y = 0, Largura = 0, Altura = 0;
    enum class EEstado { Normal, Minimizada, Maximizada };
    EEstado Estado = EEstado::Normal;
    std::unique_ptr<CArvoreBinaria> Arvore;
    // For writing only: a window's own tree, written in place of Arvore when that is empty.
    const CArvoreBinaria* Vista = nullptr;
};

struct SSessao {
    std::vector<SJanelaSessao> Janelas;
    std::string Entrada; // Windows-1252, as the entry field holds it
};

constexpr int VersaoDaSessao = 1;
// The longest entry text the field holds: 999 characters, each lone line end shown as two.
constexpr std::size_t MaximoDaEntrada = 2 * 999;
// The largest file taken as a session; anything larger is not one of ours.
constexpr std::size_t MaximoDoArquivoDeSessao = 256u << 20;

std::string EscreveSessao(const SSessao& sessao);
// False, with the reason in `erro`, when `texto` is not a session this version can open.
bool LeSessao(const std::string& texto, SSessao& sessao, std::string& erro);
