// Start-up: the application object, the two pictures every window shares, and the entry point.
#pragma once

#include "tapplication.h"

class TMyApp : public TApplication {
public:
    TMyApp(const char* AName, HINSTANCE hInstance, HINSTANCE hPrevInstance, const char* lpCmdLine,
           int nCmdShow);
    // Loads "Fundo" and "BMPSobre", then makes the frame the main window.
    void InitMainWindow() override;
};

// The background picture behind the trees and the About picture; null until InitMainWindow
// loads them, deleted when the message loop has ended.
extern HBITMAP GLFundo;
extern HBITMAP GLSobre;

// Deletes both pictures (after the last window is gone) and sets them back to null.
void ApagaFiguras();

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow);
