// SPDX-License-Identifier: GPL-3.0-or-later

#include "sobre.h"

#include "geral.h"
#include "imagens.h"

CSobre::CSobre(TWindowsObject* AParent) : TDialog(AParent, "SOBRE") {
    RespondTo(WM_PAINT, &CSobre::WMPaint);
}

void CSobre::WMPaint(TMessage& /*Msg*/) {
    PAINTSTRUCT ps;
    BeginPaint(HWindow, &ps);
    // A surface of the whole window, not only of the part that needed painting.
    HDC DC = GetDC(HWindow);
    RECT r;
    GetClientRect(HWindow, &r);
    if (FiguraSobre() != nullptr)
        MostraBitMap(DC, FiguraSobre(), r.left, r.top, r.right, r.bottom, 0, 0);
    ReleaseDC(HWindow, DC);
    EndPaint(HWindow, &ps);
}
