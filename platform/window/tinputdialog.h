// A modal prompt for one line of text: a title, a prompt, an edit field and the buttons "&OK"
// and "&Cancela".
#pragma once

#include "tdialog.h"

constexpr int SD_INPUTDIALOG = 32514;
constexpr int ID_INPUTTEXT = 4090;
constexpr int ID_PROMPT = 4091;

class TInputDialog : public TDialog {
public:
    // The field starts with the text in `buffer` and takes at most bufferSize - 1 characters;
    // after OK `buffer` holds the typed text (Windows-1252), after Cancel it is unchanged.
    TInputDialog(TWindowsObject* AParent, const char* ATitle, const char* APrompt, char* buffer,
                 int bufferSize, TModule* AModule = nullptr);

    BOOL Create() override;
    void Ok(TMessage& Msg) override;

    std::string Prompt;
    char* Buffer;
    int BufferSize;
};
