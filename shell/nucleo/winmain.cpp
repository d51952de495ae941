#include "winmain.h"

#include "mdiframe.h"

HBITMAP GLFundo = nullptr;
HBITMAP GLSobre = nullptr;

TMyApp::TMyApp(const char* AName, HINSTANCE hInstance, HINSTANCE hPrevInstance,
               const char* lpCmdLine, int nCmdShow)
    : TApplication(AName, hInstance, hPrevInstance, lpCmdLine, nCmdShow) {}

void TMyApp::InitMainWindow() {
    GLFundo = LoadBitmap(hInstance, "Fundo");
    GLSobre = LoadBitmap(hInstance, "BMPSobre");
    MainWindow = new CMDIFrame;
}

void ApagaFiguras() {
    DeleteObject(GLFundo);
    GLFundo = nullptr;
    DeleteObject(GLSobre);
    GLSobre = nullptr;
}

int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, char* lpCmdLine, int nCmdShow) {
    TMyApp MyApp("Tree Quelvo", hInstance, hPrevInstance, lpCmdLine, nCmdShow);
    MyApp.Run();
    ApagaFiguras();
    return MyApp.Status;
}
