// SPDX-License-Identifier: GPL-3.0-or-later

// The limits of what one tree and one session may hold. The same numbers are checked on the way
// in (the window's insertion, the command line) and by the readers of saved trees, so that
// whatever the program writes it reads back.
#pragma once

#include <cstddef>

// Nodes of one tree (for the B-tree, keys: a B-tree never has more nodes than keys).
constexpr std::size_t MaximoDeNos = 200000;
// Nodes of a prefix-code tree: one leaf for each of the 255 character codes and the inner nodes
// that join them. Rotations and deletions never add one.
constexpr std::size_t MaximoDeNosDoCodigo = 2 * 255 - 1;
// Nodes of all the trees of a session's windows together.
constexpr std::size_t MaximoDeNosNaSessao = 1000000;
// Characters of a prefix-code tree's text, and of those counted since its last build.
constexpr std::size_t MaximoDoTexto = 65536;
