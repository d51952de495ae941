// The main frame "Quelvo de Árvores": the menu, the toolbar, the numbered tree windows, the
// routing of the toolbar's requests to the active window, the background switch and the About
// box.
#pragma once

#include "tmdiframe.h"

#include <cstdint>
#include <string>

class TFerramentas;

class CMDIFrame : public TMDIFrame {
public:
    CMDIFrame();
    ~CMDIFrame() override;

    // The framework's setup (which creates the toolbar and with it the colour scheme), the
    // scheme from the frame if there is still none, then the first tree window.
    void SetupWindow() override;
    // A tree window numbered one above the open ones, sharing the toolbar's entry field.
    TWindowsObject* CreateChild() override;
    // The tree commands are on while a tree window is open.
    void UpdateMenus() override;

    // Called by the toolbar: commands 101, 102 and 103 for the active tree window, if any.
    virtual void TrataInsere();
    virtual void TrataDeleta();
    virtual void TrataBusca();

    // 209: the background picture of every tree window on or off.
    void TrataTimbrado(TMessage& Msg);
    // 220 to 222: the input file, which arrives with the file commands.
    void TrataAbrir(TMessage& Msg);
    void TrataSalvar(TMessage& Msg);
    void TrataSalvarComo(TMessage& Msg);
    // The save dialog on FileName: 1 when confirmed (FileName then holds the chosen path, with
    // ".txt" added when the file's own name has no '.'), 0 when cancelled (FileName unchanged).
    int LeNomeArquivo();
    // 250: the About box, modal.
    void TrataSobre(TMessage& Msg);

    // The open tree windows: the child objects less the toolbar.
    int GetChildCount();

    std::string FileName;
    // The last save to FileName failed: "Salvar" asks for a name, as for an unnamed file.
    bool SalvarFalhou = false;
    TFerramentas* Ferramentas;
    std::int16_t Timbrado;
    std::int16_t ArvoreSelecionada;
};

// ForEach callbacks: adds one to the int at CountPtr; tells every child after the first (the
// toolbar) to switch its background, counting in the int at par.
void CountChild(void* Filho, void* CountPtr);
void TrataTimbradoFilho(void* Filho, void* par);
