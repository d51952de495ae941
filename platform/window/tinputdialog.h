// SPDX-License-Identifier: GPL-3.0-or-later

// A modal prompt for one line of text: Qt's input dialog with a title, a prompt, the field and
// the buttons "&OK" and "&Cancela".
#pragma once

#include "tdialog.h"

class TInputDialog : public TDialog {
public:
    // The dialog is at least as wide as its title's text plus this, in pixels, so that a
    // window manager's frame shows the title whole beside its buttons.
    static constexpr int LarguraAlemDoTitulo = 140;

    // The field starts with the text in `buffer` and takes at most bufferSize - 1 characters;
    // after OK `buffer` holds the typed text (Windows-1252), after Cancel it is unchanged.
    TInputDialog(TWindowsObject* AParent, const char* ATitle, const char* APrompt, char* buffer,
                 int bufferSize, TModule* AModule = nullptr);

    int Execute() override;

    std::string Prompt;
    char* Buffer;
    int BufferSize;
};
