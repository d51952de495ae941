// The main frame "Quelvo de Árvores": the menu, the toolbar, the numbered tree windows, the
// routing of the toolbar's requests to the active window, the background switch and the About
// box.
#pragma once

#include "tmdiframe.h"

#include <QString>
#include <QUndoGroup>

#include <cstdint>
#include <string>
#include <vector>

class CBarraEstado;
class CQuelvoArvore;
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
    // The tree commands are on while a tree window is open; the status bar and the code
    // tables follow the active window.
    void UpdateMenus() override;
    // With "Em Todas as Janelas" on, 101 to 103 go to every tree window; then, as after every
    // command, DepoisDoComando.
    void MenuCommand(UINT id) override;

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
    // The input file's dialogs start in the folder each was last in (remembered under `chave`).
    std::string NaPastaLembrada(const std::string& nome, const QString& chave) const;
    void LembraPastaDe(const std::string& arquivo, const QString& chave) const;
    // 211: "Mostrar Passos" on or off, with the player's panel; off ends every playback.
    void TrataMostraPassos(TMessage& Msg);
    void AplicaMostraPassos(bool ligado);
    // 250: the About box, modal.
    void TrataSobre(TMessage& Msg);

    // The open tree windows: the child objects less the toolbar.
    int GetChildCount();

    // The rest lives in comparacao.cpp. The tree windows in the window list's order.
    std::vector<CQuelvoArvore*> JanelasDeArvore() const;
    // A command may have changed trees: the status bar and the code tables catch up.
    void DepoisDoComando(UINT id);
    // Command 101, 102 or 103 for every tree window in turn, each reading the same entry text;
    // a search answers with the number of windows that hold the key.
    void ParaTodas(UINT id);
    // 108: the same keys into every window, on or off. 260: one new window per kind, tiled,
    // with 108 on. 110: marks the active window's first violation. 109: the code table.
    void TrataEmTodas(TMessage& Msg);
    void TrataComparaTipos(TMessage& Msg);
    void TrataMostraViolacao(TMessage& Msg);
    void TrataTabelaCodigos(TMessage& Msg);

    bool EmTodas = false;
    CBarraEstado* Barra = nullptr;
    // 226, 227: every tree window, exactly, to a session file and back. Opening replaces the
    // open windows; a file this version cannot read is refused whole with the reason.
    void TrataSalvaSessao(TMessage& Msg);
    void TrataAbreSessao(TMessage& Msg);
    bool SalvaSessao(const QString& arquivo);
    bool AbreSessao(const QString& arquivo);
    // Some tree changed since the session was last saved (or since the start).
    bool ArvoresMudaram() const;
    // Closing with changed trees asks whether to save them first.
    BOOL CanClose() override;

    // 113: "Gerar Chaves" fills the entry field, with a text for a prefix-code tree.
    void TrataGeraChaves(TMessage& Msg);
    // Ctrl+Z undoes the most recent thing the user did: the typing in the entry field when it
    // came after the last tree command, else the window's last command; redo goes back the
    // same way.
    void Desfaz(CQuelvoArvore& janela);
    void Refaz(CQuelvoArvore& janela);
    // A tree command has run: the entry field's typing is older now.
    void ComandoDeArvore();
    // The texts and states of "Desfazer" and "Refazer" after any change.
    void AtualizaDesfazer();

    // The undo stacks of the tree windows; the active window's is the one the menu shows.
    QUndoGroup Desfazeres;


    std::string FileName;
    // The last save to FileName failed: "Salvar" asks for a name, as for an unnamed file.
    bool SalvarFalhou = false;
    TFerramentas* Ferramentas;
    std::int16_t Timbrado;
    std::int16_t ArvoreSelecionada;

private:
    // The entry field as the last tree command left it, and as the user's typing left it
    // before "Desfazer" put it back.
    std::string EntradaDoComando;
    std::string EntradaDesfeita;
    // What the undos since the last command took back, newest last: true for typing.
    std::vector<bool> Desfeitos;
    bool Restaurando = false;
    std::string TextoDaEntrada() const;
    void PoeNaEntrada(const std::string& texto);
};

// A feature outside the core that gives the frame commands of its own registers here, before
// the frame exists; each frame calls every registered function at the end of its constructor.
using FInstalaNoQuadro = void (*)(CMDIFrame&);
void AoCriarQuadro(FInstalaNoQuadro instala);

// ForEach callbacks: adds one to the int at CountPtr; tells every child after the first (the
// toolbar) to switch its background, counting in the int at par.
void CountChild(void* Filho, void* CountPtr);
void TrataTimbradoFilho(void* Filho, void* par);
