// SPDX-License-Identifier: GPL-3.0-or-later

// The main frame "Quelvo de Árvores": the menu, the toolbar, the numbered tree windows, the
// routing of the toolbar's requests to the active window, the background switch and the About
// box.
#pragma once

#include "dono.h"
#include "extensao.h"
#include "ferramen.h"
#include "tmdiframe.h"

#include <QPointer>
#include <QString>
#include <QUndoGroup>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

class CQuelvoArvore;

class CMDIFrame : public TMDIFrame, public CDonoDasJanelas, public CAlvoFerramentas {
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
    void TrataInsere() override;
    void TrataDeleta() override;
    void TrataBusca() override;
    void ComandoDoBotao(UINT id) override { MenuCommand(id); }
    TWindowsObject* JanelaAtiva() const override { return ActiveChild; }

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
    // 280, "Janelas → Entrada de Dados": the toolbar shown again, or hidden; its close button
    // hides it too. The item is checked while the toolbar shows.
    void TrataEntradaDeDados(TMessage& Msg);
    void VigiaFerramentas();
    void MarcaEntradaDeDados();
    // What watches the toolbar's window for the above; it goes before the frame does, since
    // the toolbar, destroyed after it, still hides.
    QPointer<QObject> VigiaDaBarra;
    // 250: the About box, modal.
    void TrataSobre(TMessage& Msg);

    // The open tree windows: the child objects less the toolbar.
    int GetChildCount();

    // A feature plugged into this frame (before its window is made); they are told of what
    // happens in the order they were added, and go with the frame.
    void Anexa(std::unique_ptr<CExtensao> extensao);
    const std::vector<std::unique_ptr<CExtensao>>& Extensoes() const override { return Extensoes_; }
    // This frame's feature of type T, null when it has none.
    template <class T>
    T* Extensao() const {
        for (const auto& e : Extensoes_)
            if (auto* t = dynamic_cast<T*>(e.get()))
                return t;
        return nullptr;
    }

    // The rest lives in mdiframe_todas.cpp. The tree windows in the window list's order.
    std::vector<CQuelvoArvore*> JanelasDeArvore() const override;
    // A command may have changed trees: the features catch up (CExtensao::DepoisDoComando).
    void DepoisDoComando(UINT id);
    // Command 101, 102 or 103 for every tree window in turn, each reading the same entry text;
    // a search answers with the number of windows that hold the key.
    void ParaTodas(UINT id);
    // 108: the same keys into every window, on or off.
    void TrataEmTodas(TMessage& Msg);

    bool EmTodas = false;
    // 274, "Tipos → Manter as Chaves": when on, a kind command rebuilds the new tree from the
    // keys the window held, in the order they were inserted, instead of starting empty. Off at
    // the start.
    void TrataMantemChaves(TMessage& Msg);
    bool MantemChaves = false;
    bool MantemAsChaves() const override { return MantemChaves; }
    // Closing asks every feature first (sessions ask whether to save changed trees).
    BOOL CanClose() override;

    // 113: "Gerar Chaves" fills the entry field, with a text for a prefix-code tree.
    void TrataGeraChaves(TMessage& Msg);
    // Its generator: a new draw at every press, from a seed taken when the frame is made.
    std::mt19937 Aleatorio;
    // Ctrl+Z undoes the most recent thing the user did: the typing in the entry field when it
    // came after the last tree command, else the window's last command; redo goes back the
    // same way.
    void Desfaz(CQuelvoArvore& janela) override;
    void Refaz(CQuelvoArvore& janela) override;
    // A tree command has run: the entry field's typing is older now.
    void ComandoDeArvore() override;
    // The texts and states of "Desfazer" and "Refazer" after any change.
    void AtualizaDesfazer() override;

    // What the tree windows read of the frame.
    std::int16_t TimbradoDasJanelas() const override { return Timbrado; }
    std::int16_t TipoDasNovasJanelas() const override { return ArvoreSelecionada; }
    void MudaTipoDasNovasJanelas(std::int16_t tipo) override { ArvoreSelecionada = tipo; }
    QUndoGroup& GrupoDesfazer() override { return Desfazeres; }
    HWND JanelaDoMenu() const override { return HWindow; }

    // The entry field's whole text, however long.
    std::string TextoDaEntrada() const;

    // The undo stacks of the tree windows; the active window's is the one the menu shows.
    QUndoGroup Desfazeres;

    std::string FileName;
    // The last save to FileName failed: "Salvar" asks for a name, as for an unnamed file.
    bool SalvarFalhou = false;
    TFerramentas* Ferramentas;
    std::int16_t Timbrado;
    std::int16_t ArvoreSelecionada;

private:
    std::vector<std::unique_ptr<CExtensao>> Extensoes_;
    // The entry field as the last tree command left it, and as the user's typing left it
    // before "Desfazer" put it back.
    std::string EntradaDoComando;
    std::string EntradaDesfeita;
    // What the undos since the last command took back, newest last: true for typing.
    std::vector<bool> Desfeitos;
    bool Restaurando = false;
    void PoeNaEntrada(const std::string& texto);
};

// ForEach callbacks: adds one to the int at CountPtr; tells every child after the first (the
// toolbar) to switch its background, counting in the int at par.
void CountChild(void* Filho, void* CountPtr);
void TrataTimbradoFilho(void* Filho, void* par);
