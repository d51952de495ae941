// SPDX-License-Identifier: GPL-3.0-or-later

// "Mostrar Resposta" played: a tree window of the frame opens with the tree the exercise's
// operation starts from, and the window's step player ("Passo a Passo") plays the operation as
// the program itself does it.
#pragma once

#include "exercicio.h"

class CMDIFrame;
class CQuelvoArvore;

// The new tree window, playing; null when the exercise has no operation to play (it asks about
// a tree as it is) or no window could be made.
CQuelvoArvore* TocaResposta(CMDIFrame& frame, const SExercicio& e);
