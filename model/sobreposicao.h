// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the boxes of a tree's last drawing pass overlap: what "Ajustar Largura" asks of every
// width it tries.
#pragma once

#include "arvobina.h"

#include <vector>

// One rectangle per node, as its kind paints the box in the last drawing pass (a B-tree node
// is one box for all its keys; a prefix-code leaf's label reaches past its box), in the tree's
// unscrolled coordinates. Empty for an empty tree.
std::vector<RECT> CaixasDesenhadas(CArvoreBinaria& arvore);

// True when some two of the rectangles share a pixel (touching edges do not count).
bool CaixasSeSobrepoem(std::vector<RECT> caixas);
