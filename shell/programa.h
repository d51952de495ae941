// SPDX-License-Identifier: GPL-3.0-or-later

// Where the program is put together: the core (shell/nucleo) with every feature plugged into
// its frame.
#pragma once

#include "winmain.h"

// Plugs the program's features into every frame `app` makes.
void MontaPrograma(TMyApp& app);

// The program's entry point: the application object, put together, run to its end.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow);
