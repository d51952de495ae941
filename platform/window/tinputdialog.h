// A modal prompt for one line of text: Qt's input dialog with a title, a prompt, the field and
// the buttons "&OK" and "&Cancela".
#pragma once

#include "tdialog.h"

class TInputDialog : public TDialog {
public:
    // The field starts with the text in `buffer` and takes at most bufferSize - 1 characters;
    // after OK `buffer` holds the typed text (Windows-1252), after Cancel it is unchanged.
    TInputDialog(TWindowsObject* AParent, const char* ATitle, const char* APrompt, char* buffer,
                 int bufferSize, TModule* AModule = nullptr);

    int Execute() override;

    std::string Prompt;
    char* Buffer;
    int BufferSize;
};
