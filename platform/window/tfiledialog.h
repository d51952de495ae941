// The file dialogs: open ("Abrir Arquivo") and save ("Salvar Como"), with a name field, the
// current directory, the list of files that match the filter and the list of directories.
#pragma once

#include "tdialog.h"

#include <functional>
#include <string>

constexpr int SD_FILEOPEN = 32512;
constexpr int SD_FILESAVE = 32513;
constexpr int ID_FNAME = 4095;
constexpr int ID_FPATH = 4094;
constexpr int ID_FLIST = 4093;
constexpr int ID_DLIST = 4092;

class TFileDialog : public TDialog {
public:
    // `filePath` is what the dialog starts from: a name, or a filter such as "*.txt" that the
    // file list shows. After OK it holds the chosen file's full path; after Cancel it is
    // unchanged.
    TFileDialog(TWindowsObject* AParent, int resourceId, std::string& filePath,
                TModule* AModule = nullptr);

    BOOL Create() override;
    void Ok(TMessage& Msg) override;

    int ResourceId;
    std::string& FilePath;
    // The pattern the file list shows, such as "*.txt".
    std::string Filter = "*.txt";

private:
    std::function<void()> refreshList_;
};
