// SPDX-License-Identifier: GPL-3.0-or-later

// The file dialogs: Qt's, to open ("Abrir Arquivo") and to save ("Salvar Como") a text file.
#pragma once

#include "tdialog.h"

#include <string>

constexpr int SD_FILEOPEN = 32512;
constexpr int SD_FILESAVE = 32513;

class TFileDialog : public TDialog {
public:
    // `filePath` (Windows-1252) is what the dialog starts from: a file, whose folder it opens
    // and whose name it offers, or a pattern such as "*.txt", which opens the current folder
    // (or the folder before it: "/home/ana/*.txt").
    // After OK it holds the chosen file's full path; after Cancel it is unchanged. Opening
    // takes only a file that exists; the process's working folder never changes.
    TFileDialog(TWindowsObject* AParent, int resourceId, std::string& filePath,
                TModule* AModule = nullptr);

    int Execute() override;

    int ResourceId;
    std::string& FilePath;
    // FilePath in UTF-8 instead of Windows-1252, so that any file name the dialog gives
    // reaches the file system as it is.
    bool Utf8Path = false;
};
