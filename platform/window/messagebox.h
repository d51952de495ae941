// SPDX-License-Identifier: GPL-3.0-or-later

// The message box: Qt's modal note with a caption, an icon, a text and the button "&OK".
#pragma once

#include "tdialog.h"

#include <string>

constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;

class TMessageBox : public TDialog {
public:
    // Text and caption in Windows-1252; AType is MB_OK with at most one MB_ICON... value.
    TMessageBox(TWindowsObject* AParent, const char* AText, const char* ACaption, UINT AType,
                TModule* AModule = nullptr);

    // Returns IDOK however the box was closed: OK is its only button.
    int Execute() override;

    std::string Text; // Windows-1252
    UINT Type;
};

// Shows a message box owned by the window `owner` (null: no owner) and waits until it is
// closed; returns IDOK.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
