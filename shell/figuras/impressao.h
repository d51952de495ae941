// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a tree window: "Imprimir ..." (Ctrl+P) through Qt's print dialog and "Visualizar
// Impressão" through its preview. The active tree's figure is fitted to the page under the
// window's caption; when the window has a recorded playback the user may print the handout of
// its steps instead (two a page).
#pragma once

class CQuelvoArvore;
class QPrinter;

// Draws the window's tree (or, with `folheto` and a playback, the handout of its steps) on the
// printer, already set up; false when nothing could be drawn.
bool ImprimeNaImpressora(QPrinter& impressora, CQuelvoArvore& janela, bool folheto);

// The two menu items on the window. Bound when the window is made (CFiguras).
void InstalaComandosDeImpressao(CQuelvoArvore& janela);
