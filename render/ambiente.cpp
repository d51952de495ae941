/*
 * Fixes the drawing palette: CriaAmbiente borrows a surface of the given window, reads its colour
 * count and passes it to the constructor, which fills in one of two colour sets. Code that reads
 * colours through Ambiente has to run after the first CriaAmbiente, because the pointer is null
 * until then.
 */
#include "ambiente.h"

CAmbiente* Ambiente = nullptr;

CAmbiente::CAmbiente(int QtdCores) {
    // Only these two exact counts select the basic set; a count of 256, for example, takes the
    // full palette.
    if (QtdCores == 16 || QtdCores == 20) {
        // 16-colour displays and 256-colour palette displays (20 reserved colours): pure
        // colours only, and no background picture.
        CorBinariaF = RGB(0, 255, 255);
        CorBinariaT = RGB(0, 0, 255);
        CorVF = RGB(0, 255, 0);
        CorVT = RGB(0, 128, 0);
        CorAF = RGB(255, 255, 0);
        CorAT = RGB(255, 0, 0);
        CorHeapF = RGB(0, 0, 0);
        CorHeapT = RGB(255, 255, 255);
        CorPrefixFolhaF = RGB(255, 0, 0);
        CorPrefixFolhaT = RGB(255, 255, 0);
        CorPrefixNoF = RGB(0, 255, 255);
        CorPrefixNoT = RGB(0, 0, 255);
        CorBTreeF = RGB(0, 255, 0);
        CorBTreeT = RGB(0, 186, 0);
        CorFundo = RGB(0, 128, 0);
        PermiteTimbrado = 0;
    } else {
        // The prefix-code tree reuses the green-yellow pairs: leaves green, inner nodes yellow.
        CorBinariaF = RGB(149, 188, 255);
        CorBinariaT = RGB(96, 75, 255);
        CorVF = RGB(10, 240, 10);
        CorVT = RGB(10, 100, 10);
        CorAF = RGB(250, 250, 5);
        CorAT = RGB(240, 180, 10);
        CorHeapF = RGB(0, 0, 0);
        CorHeapT = RGB(255, 255, 255);
        CorPrefixFolhaF = RGB(10, 240, 10);
        CorPrefixFolhaT = RGB(10, 100, 10);
        CorPrefixNoF = RGB(250, 250, 5);
        CorPrefixNoT = RGB(240, 180, 10);
        CorBTreeF = RGB(130, 180, 140);
        CorBTreeT = RGB(160, 255, 200);
        CorFundo = RGB(3, 97, 35);
        PermiteTimbrado = 1;
    }
    // Set after the branch, so both palettes share it.
    CorFundoEntrada = RGB(0, 128, 128);
}

void CriaAmbiente(HWND window) {
    // A later call leaves the first window's palette in force, and pointers to it stay valid.
    if (Ambiente != nullptr)
        return;
    HDC DC = GetDC(window);
    const int QtdCores = GetDeviceCaps(DC, NUMCOLORS);
    Ambiente = new CAmbiente(QtdCores);
    ReleaseDC(window, DC);
}
