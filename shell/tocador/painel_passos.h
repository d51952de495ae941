// The player's panel: a small tool window over the frame, near its bottom edge, with the
// buttons (start, back, play/pause, forward, end), the speed, "Passo 3 de 12" and the caption
// of the step shown. It drives the player of the tree window that played last or took a key.
#pragma once

#include "gdi.h"

class CTocador;
class QWidget;

// Shows the panel over the frame `frame` (made the first time) or hides it.
void MostraPainel(HWND frame, bool mostra);
// The panel now shows and drives `tocador` (null: none).
void PainelSegue(CTocador* tocador);
// What `tocador` shows changed; the panel follows when it shows that player.
void PainelAtualiza(CTocador* tocador);
// `tocador` is going away.
void PainelEsquece(CTocador* tocador);
// The panel's widget, null until made; for tests.
QWidget* PainelPassos();
