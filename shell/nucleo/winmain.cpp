// SPDX-License-Identifier: GPL-3.0-or-later

#include "winmain.h"

#include "mdiframe.h"

TMyApp::TMyApp(const char* AName, HINSTANCE hInstance, HINSTANCE hPrevInstance,
               const char* lpCmdLine, int nCmdShow)
    : TApplication(AName, hInstance, hPrevInstance, lpCmdLine, nCmdShow) {}

void TMyApp::InitMainWindow() {
    Carrega(hInstance);
    auto* frame = new CMDIFrame;
    // Each factory receives the finished frame, with the pictures already loaded; MainWindow is
    // set only after the last feature is plugged in.
    for (const FazExtensao& faz : Extensoes)
        frame->Anexa(faz(*frame));
    MainWindow = frame;
}
