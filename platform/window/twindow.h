// SPDX-License-Identifier: GPL-3.0-or-later

// A window with a client area of its own: creation attributes, an optional scroller with its
// scroll bars, a window class, and the painting of WM_PAINT through Paint.
#pragma once

#include "tscroller.h"
#include "twindowsobject.h"

struct TWindowAttr {
    DWORD Style = 0;
    int X = CW_USEDEFAULT;
    int Y = 0;
    int W = CW_USEDEFAULT;
    int H = 0;
};

class TWindow : public TWindowsObject, public TScrollerHost {
public:
    TWindow(TWindowsObject* AParent, const char* ATitle, TModule* AModule = nullptr);
    // Releases the scroller.
    ~TWindow() override;

    // A child of an MDI frame becomes one of its MDI children; a window without parent a
    // top-level window.
    BOOL Create() override;
    // An MDI child also leaves its frame's list of children.
    void Destroy() override;
    virtual void GetWindowClass(WNDCLASS& AWndClass);
    virtual const char* GetClassName();

    // Default WM_SIZE: the scroll bars follow the new client size.
    void WMSize(TMessage& Msg);
    // Default WM_PAINT: BeginPaint, Scroller->BeginView, Paint, Scroller->EndView, EndPaint.
    void WMPaint(TMessage& Msg);

    void ScrollerChanged(TScroller& scroller) override;

    TWindowAttr Attr;
    TScroller* Scroller = nullptr;
};
